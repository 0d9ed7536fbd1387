// The file commands of the file fields ("Edit File...", "Show In Folder..."),
// handed to the desktop: the path goes as a file URL or a D-Bus argument,
// never through a shell. A desktop that cannot do it shows nothing and
// reports nothing.
#pragma once

#include <QString>

namespace core {

// Opens the file in the program the desktop gives its type.
void OpenFileInDesktop(const QString &fileName);
// Asks the desktop's file manager to show the file selected in its folder;
// without one, opens the folder.
void ShowFileInFolder(const QString &fileName);

}  // namespace core
