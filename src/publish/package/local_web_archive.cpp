/*
 * Turns a semicolon-separated text into a list of files, picks the name of the default one, and
 * packs the listed files into an archive in the temporary folder. The archive step first writes
 * the paths to a list file and then hands that file to the compressor.
 */
#include "publish/package/local_web_archive.h"

#include <QFileInfo>
#include <QUuid>

#include "core/compress_utility.h"
#include "core/config_manager.h"
#include "core/temporary_file_list.h"
#include "publish/package/package_member_file.h"

namespace publish {

QStringList TLocalWebArchive::ParseFileList(const QString &Files)
{
    QStringList entries;
    QString entry;
    bool quoted = false;
    // Tells an empty quoted entry at the end from no entry: a;"" gives "a" and an empty entry,
    // while a; gives only "a".
    bool any = false;
    for (qsizetype i = 0; i < Files.size(); ++i) {
        const QChar c = Files[i];
        if (quoted) {
            // Inside quotes a semicolon is plain text and a doubled quote stands for one: "b;c" is
            // one entry, and "x""y" gives x"y.
            if (c != QLatin1Char('"'))
                entry += c;
            else if (i + 1 < Files.size() && Files[i + 1] == QLatin1Char('"'))
                entry += Files[++i];
            else
                quoted = false;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            any = true;
        } else if (c == QLatin1Char(';')) {
            entries << entry;
            entry.clear();
            any = false;
        } else {
            entry += c;
            any = true;
        }
    }
    if (any || !entry.isEmpty())
        entries << entry;
    return entries;
}

QString TLocalWebArchive::DefaultFileName(const QStringList &Files, int DefaultIndex)
{
    if (Files.isEmpty())
        return QString();
    // An index outside the list falls back to the first file, which exists because the empty list
    // has already returned.
    const QString &file = DefaultIndex >= 0 && DefaultIndex < Files.size() ? Files[DefaultIndex] : Files.first();
    return QFileInfo(file).fileName();
}

QString TLocalWebArchive::ZipLocalWebFiles(core::TTemporaryFileList &TemporaryFiles, const QStringList &Files)
{
    const QString guid = QUuid::createUuid().toString(QUuid::Id128);
    const QString listFile = TemporaryFiles.GetFileName(guid + QStringLiteral(".list"));
    QByteArray list;
    for (const QString &file : Files)
        list += file.toUtf8() + "\r\n";
    // The list must be on disk before Compress is called with its path.
    WritePackageMember(listFile, list);
    const QString archive = TemporaryFiles.GetFileName(guid + QStringLiteral(".zip"));
    core::TCompressUtility::Compress(listFile, archive, core::TConfigManager::CurrentContentPackagePassword());
    return archive;
}

}  // namespace publish
