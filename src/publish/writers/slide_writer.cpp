/*
 * Turns a play item into the script lines of a slide: a derived kind's Render draws the picture,
 * SaveSlide stores it as a package member, and WriteAttributes puts the returned name between the
 * head and the colour and movement lines. The temporary file list and the package's file list come
 * from the write context, through which items with equal pictures end up sharing one member.
 */
#include "publish/writers/slide_writer.h"

#include <QBuffer>
#include <QFileInfo>

#include <array>

#include "core/temporary_file_list.h"
#include "model/play_item.h"
#include "model/window_item.h"
#include "publish/media/media_convert_errors.h"
#include "publish/package/file_info_list.h"
#include "publish/package/package_member_file.h"
#include "publish/writers/package_write_context.h"
#include "publish/writers/play_item_attributes.h"

namespace publish {

TAttributes TSlideWriter::ExtraLine(const TPlayItemAttributes &) const
{
    return {};
}

// Encodes in memory first because the file name depends on the encoded bytes; only the bare name,
// without its folder, goes back to the script.
QString TSlideWriter::SaveSlide(TPlayItemAttributes &a, const QImage &Picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!Picture.save(&buffer, "PNG"))
        throw ESlideError(QStringLiteral("Error when save slide of \"%1\".").arg(a.Item.Caption()));
    // Reopening puts the read position back at the start; otherwise the digest would begin behind
    // the last byte written.
    buffer.close();
    // Named by the digest of the bytes themselves, so that two slides
    // rendered one after the other can never share a name.
    buffer.open(QIODevice::ReadOnly);
    core::TTemporaryFileList &temporaryFiles = a.Context.TemporaryFiles();
    const QString slide = temporaryFiles.GetFileName(
        QFileInfo(temporaryFiles.GetStreamDigestFileName(buffer)).fileName() + QStringLiteral(".png"));
    // A name that is already listed was written by an earlier item with the same bytes, so the
    // write is skipped.
    if (a.Context.Files().AddMediaFile(slide, 0))
        WritePackageMember(slide, png);
    return QFileInfo(slide).fileName();
}

void TSlideWriter::WriteAttributes(TPlayItemAttributes &a) const
{
    static constexpr std::array<const char *, 5> kDirections = {"stay", "right_to_left", "left_to_right",
                                                                "bottom_to_top", "top_to_bottom"};
    const model::TPlayItem &item = a.Item;
    a.Line(a.Head());
    QImage picture;
    if (Render(a, a.Window.Right() - a.Window.Left(), picture))
        a.Line({{"filename", SaveSlide(a, picture)},
                {"origfilename", TPlayItemAttributes::FileNameOf(item.FileName())}});
    else
        a.Line({{"filename", item.FileName()}});
    a.Line({{"backgroundcolor", TPlayItemAttributes::ColorValue(item.BackgroundColor1())}});
    a.Line(ExtraLine(a));
    // Direction 3 writes "bottom_to_top"; values from 5 up have no word and write no line.
    if (item.MoveDirection() < kDirections.size())
        a.Line({{"movedirection", kDirections[item.MoveDirection()]}});
    a.Line({{"staytime", item.StayTime()}, {"movespeed", item.MoveSpeed()}});
}

}  // namespace publish
