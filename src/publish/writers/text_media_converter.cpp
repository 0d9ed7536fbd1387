/*
 * Turns the text of an item into a UTF-8 file for the package and returns the name the script
 * uses. TextMember chooses the way: stored text goes through SaveTextAsUtf8, a file through
 * ConvertTextFileToUtf8, and an address is passed on unchanged. Both copying methods name the file
 * by a digest of its final bytes, so equal texts taken the same way share one name.
 */
#include "publish/writers/text_media_converter.h"

#include <QBuffer>
#include <QFileInfo>

#include "core/md5_digest.h"
#include "core/temporary_file_list.h"
#include "core/text_file_reader.h"
#include "model/play_item.h"
#include "model/play_item_fields.h"
#include "publish/media/media_convert_errors.h"
#include "publish/package/file_info_list.h"
#include "publish/package/package_member_file.h"
#include "publish/writers/package_write_context.h"
#include "publish/writers/play_item_attributes.h"

namespace publish {

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);

}  // namespace

QString TTextMediaConverter::ConvertTextFileToUtf8(core::TTemporaryFileList &TemporaryFiles, const QString &Path)
{
    // The mark is put in front before the digest is taken, so the name covers every byte that is
    // written.
    QByteArray bytes = kUtf8Bom + core::TTextFileReader::ReadTextFile(Path).toUtf8();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QString member = TemporaryFiles.GetStreamDigestFileName(buffer);
    WritePackageMember(member, bytes);
    return member;
}

QString TTextMediaConverter::SaveTextAsUtf8(core::TTemporaryFileList &TemporaryFiles, const QString &Text)
{
    const QByteArray bytes = kUtf8Bom + Text.toUtf8();
    core::TMD5Context digest;
    digest.Update(bytes.constData(), std::size_t(bytes.size()));
    const QString member = TemporaryFiles.GetFileName(core::MD5DigestToHex(digest.Final()) + QStringLiteral(".txt"));
    WritePackageMember(member, bytes);
    return member;
}

QString TTextMediaConverter::TextMember(TPlayItemAttributes &Attributes, const QString &StoredText)
{
    TPackageWriteContext &writer = Attributes.Context;
    const model::TPlayItem &item = Attributes.Item;
    // Tested before FileName is looked at, so stored text wins even if FileName holds a path or an
    // address.
    if (model::IsTextKeptInProject(item)) {
        writer.ReportMessage(QStringLiteral("Copying text \"%1\"...").arg(StoredText));
        const QString member = SaveTextAsUtf8(writer.TemporaryFiles(), StoredText);
        writer.Files().AddMediaFile(member, 0);
        return QFileInfo(member).fileName();
    }
    const QString &fileName = item.FileName();
    // Nothing is copied, reported or listed for an address.
    if (fileName.contains(QLatin1String("://")))
        return fileName;
    writer.ReportMessage(QStringLiteral("Copying file \"%1\"...").arg(fileName));
    const QString member = ConvertTextFileToUtf8(writer.TemporaryFiles(), fileName);
    // Exclusion compares the source path without regard to case and stops only the listing: the
    // copy is already written, and its name still goes into the script.
    if (!writer.ExcludedFiles().contains(fileName, Qt::CaseInsensitive))
        writer.Files().AddMediaFile(member, 0);
    return QFileInfo(member).fileName();
}

QStringList TTextMediaConverter::SourceFiles(const model::TPlayItem &Item)
{
    if (model::IsTextKeptInProject(Item))
        return {};
    // The list can hold an address, since FileName is not tested for one here.
    return {Item.FileName()};
}

}  // namespace publish
