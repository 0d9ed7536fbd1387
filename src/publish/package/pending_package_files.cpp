/*
 * Keeps pairs of temporary and final names that share one random token per object. Add only
 * records a pair; the caller creates the file.
 */
#include "publish/package/pending_package_files.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <cstdio>

#include "publish/package/package_export_errors.h"

namespace publish {

TPendingPackageFiles::TPendingPackageFiles()
    : token_(QUuid::createUuid().toString(QUuid::Id128).left(12))
{
}

TPendingPackageFiles::~TPendingPackageFiles()
{
    for (const TEntry &entry : entries_) {
        if (QFileInfo::exists(entry.temporaryName))
            QFile::remove(entry.temporaryName);
    }
}

QString TPendingPackageFiles::Add(const QString &FinalName)
{
    // The suffix follows the full name, so both names lie in one folder and the rename stays
    // within one file system.
    const QString temporaryName = QStringLiteral("%1.%2.partial").arg(FinalName, token_);
    entries_.push_back({temporaryName, FinalName});
    return temporaryName;
}

void TPendingPackageFiles::Commit()
{
    for (const TEntry &entry : entries_) {
        // rename() replaces an existing file in one step.
        if (std::rename(QFile::encodeName(entry.temporaryName).constData(),
                        QFile::encodeName(entry.finalName).constData()) != 0) {
            throw EPackageFileError(QStringLiteral("Error when create package file \"%1\".").arg(entry.finalName));
        }
    }
    // Reached only when each rename succeeded; after a throw the entries remain, and the
    // destructor deletes temporaries not yet renamed.
    entries_.clear();
}

}  // namespace publish
