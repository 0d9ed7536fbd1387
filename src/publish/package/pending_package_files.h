// Package files written under temporary names beside their final names and
// moved into place only together, once the whole package has succeeded: an
// export that fails leaves the package files of an earlier export as they
// were. Files not committed are deleted when the object is freed.
#pragma once

#include <QString>
#include <vector>

namespace publish {

class TPendingPackageFiles {
public:
    TPendingPackageFiles();
    ~TPendingPackageFiles();
    TPendingPackageFiles(const TPendingPackageFiles &) = delete;
    TPendingPackageFiles &operator=(const TPendingPackageFiles &) = delete;

    // The temporary name under which FinalName is to be written.
    QString Add(const QString &FinalName);
    // Renames every temporary file over its final name, in order. Raises
    // EPackageFileError when a rename fails.
    void Commit();

private:
    struct TEntry {
        QString temporaryName;
        QString finalName;
    };

    QString token_;
    std::vector<TEntry> entries_;
};

}  // namespace publish
