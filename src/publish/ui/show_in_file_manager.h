// Shows a file selected in the desktop's file manager
// (org.freedesktop.FileManager1.ShowItems over the session bus); without a
// file manager answering there, opens the file's folder with the desktop's
// default program instead. Dialogs hold the opener as a replaceable function
// so that tests can watch it.
#pragma once

#include <QString>
#include <functional>

namespace publish {

using TShowInFileManager = std::function<void(const QString &fileName)>;

void ShowInFileManager(const QString &fileName);

}  // namespace publish
