// One (file, player) pair of the package and batch upload dialogs. A project
// file (extension ".dsc", in any letter case) is opened and written anew to
// a content package for signs in the temporary folder, named after the file
// with ".package"; any other file is sent unchanged. Then the player is
// connected, its information read, the media files it already holds left
// out, every other media file uploaded and the package uploaded under the
// file's name without folder and extension. A new package writer and
// uploader serve each pair; the writer's media copies live until the pair is
// done. Failures are raised.
#pragma once

#include <QString>
#include <functional>

namespace core {
class TConfigManager;
}

namespace publish {

struct TLanPackageUpload {
    QString FileName;
    QString Address;
    quint16 Port;
    // Receives the writer's and the uploader's lines (a failure with
    // succeeded false) and the media check's; empty: no lines.
    std::function<void(const QString &text, bool succeeded)> Log;
    std::function<void(int percent)> Progress;

    void Run(core::TConfigManager &config) const;

    static bool IsProjectFile(const QString &fileName);
};

}  // namespace publish
