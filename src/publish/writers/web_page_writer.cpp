/*
 * Writes the script lines of a web page, which is either an address passed on as it is or a set of
 * local files packed into one archive that joins the package.
 */
#include "publish/writers/web_page_writer.h"

#include <QFileInfo>

#include "model/play_item.h"
#include "publish/package/file_info_list.h"
#include "publish/package/local_web_archive.h"
#include "publish/writers/package_write_context.h"
#include "publish/writers/play_item_attributes.h"

namespace publish {

void TWebPageWriter::WriteAttributes(TPlayItemAttributes &a) const
{
    const model::TPlayItem &item = a.Item;
    a.Line(a.Head());
    // AspectRatio selects the form here; a value other than 0 or 1 leaves just the head and
    // "staytime".
    switch (item.AspectRatio()) {
    case 0:
        a.Line({{"type", "url"}, {"url", item.FileName()}});
        break;
    case 1: {
        // The same parsed list feeds the archive and the choice of the start page, for which
        // Orientation is passed along.
        const QStringList files = TLocalWebArchive::ParseFileList(item.InternalText());
        const QString archive = TLocalWebArchive::ZipLocalWebFiles(a.Context.TemporaryFiles(), files);
        a.Line({{"type", "localfile"},
                {"filename", QFileInfo(archive).fileName()},
                {"defaultfile", TLocalWebArchive::DefaultFileName(files, item.Orientation())}});
        a.Context.Files().AddMediaFile(archive, 0);
        break;
    }
    }
    a.Line({{"staytime", item.StayTime()}});
}

}  // namespace publish
