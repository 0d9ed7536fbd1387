#include "core/temporary_file_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/file_md5.h"
#include "core/file_md5_manager.h"
#include "core/md5_digest.h"

namespace core {

namespace {

// The extension as the original platform takes it: from the last dot of the
// file name part, dot included; empty when the name has no dot.
QString FileExtension(const QString &fileName)
{
    const qsizetype slash = fileName.lastIndexOf('/');
    const qsizetype dot = fileName.lastIndexOf('.');
    return dot > slash ? fileName.mid(dot) : QString();
}

// Through the digest cache when the program runs one.
QString FileDigest(const QString &source)
{
    return FileMD5Manager ? FileMD5Manager->GetFileMD5(source) : ComputeFileMD5(source);
}

}  // namespace

TTemporaryFileList::TTemporaryFileList(const QString &Folder) : folder_(Folder)
{
    if (!folder_.endsWith('/'))
        folder_ += '/';
    if (!QFileInfo(folder_).isDir() && !QDir().mkdir(folder_))
        throw TTemporaryFileError(QStringLiteral("Error when create temporary path."));
}

TTemporaryFileList::~TTemporaryFileList()
{
    for (const QString &name : fileNames_) {
        if (QFileInfo::exists(name))
            QFile::remove(name);
    }
}

QString TTemporaryFileList::Remember(const QString &fileName)
{
    // File names are case-sensitive here: "a.JPG" and "a.jpg" are two files
    // and each must be deleted.
    if (!fileNames_.contains(fileName, Qt::CaseSensitive))
        fileNames_.append(fileName);
    return fileName;
}

QString TTemporaryFileList::GetDigestFileName(const QString &Source)
{
    return Remember(folder_ + FileDigest(Source) + FileExtension(Source));
}

QString TTemporaryFileList::GetStreamDigestFileName(QIODevice &Stream)
{
    return Remember(folder_ + MD5DigestToHex(MD5OfStream(Stream)));
}

QString TTemporaryFileList::GetFileName(const QString &Name)
{
    return Remember(folder_ + Name);
}

void TTemporaryFileList::CopyFileOnce(const QString &Source, const QString &Target)
{
    if (copiedFiles_.contains(Source, Qt::CaseSensitive))
        return;
    copiedFiles_.append(Source);
    if (QFileInfo::exists(Target))
        QFile::remove(Target);
    QFile source(Source);
    if (!source.copy(Target)) {
        throw TTemporaryFileError(
            QStringLiteral("Error when copy file \"%1\": %2").arg(Source, source.errorString().left(255)));
    }
}

}  // namespace core
