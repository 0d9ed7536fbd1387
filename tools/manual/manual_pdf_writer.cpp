// Renders the operator's manual, a Markdown file and the pictures it names
// beside it, into an A4 PDF with page numbers:
//   manual_pdf_writer SOURCE.md TARGET.pdf
// It needs no display. Every top-level heading but the first starts a page.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <cstdio>

namespace {

int Fail(const QString &message)
{
    std::fprintf(stderr, "manual_pdf_writer: %s\n", qPrintable(message));
    return 1;
}

// The width of the text on an A4 page with margins of 2 cm, in pixels of
// 96 dpi, the unit of a picture's width in the document.
constexpr qreal kTextWidth = (210 - 2 * 20) / 25.4 * 96;

// Reads the pictures the document names from `folder` into it, which its
// copy for printing keeps, and draws every picture wider than the text at the
// text's width (a screenshot stays sharp on paper that way). Gives the first
// picture that cannot be read, or an empty text.
QString FitPictures(QTextDocument &document, const QString &folder)
{
    struct Picture {
        int position;
        int length;
        QTextImageFormat format;
    };
    QList<Picture> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                pictures.append({it.fragment().position(), it.fragment().length(),
                                 it.fragment().charFormat().toImageFormat()});
    for (Picture &picture : pictures) {
        const QImage image(folder + picture.format.name());
        if (image.isNull())
            return picture.format.name();
        document.addResource(QTextDocument::ImageResource, QUrl(picture.format.name()), image);
        if (image.width() <= kTextWidth)
            continue;
        picture.format.setWidth(kTextWidth);
        picture.format.setHeight(kTextWidth * image.height() / image.width());
        QTextCursor cursor(&document);
        cursor.setPosition(picture.position);
        cursor.setPosition(picture.position + picture.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(picture.format);
    }
    return {};
}

void BreakPageBeforeChapters(QTextDocument &document)
{
    bool first = true;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 1)
            continue;
        if (!first) {
            QTextBlockFormat format = block.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(block).setBlockFormat(format);
        }
        first = false;
    }
}

// Tables get single thin rules and some room in their cells.
void RuleTables(QTextDocument &document)
{
    for (QTextFrame *frame : document.rootFrame()->childFrames())
        if (auto *table = qobject_cast<QTextTable *>(frame)) {
            QTextTableFormat format = table->format();
            format.setBorderCollapse(true);
            format.setBorder(1);
            format.setBorderBrush(Qt::darkGray);
            format.setCellPadding(3);
            format.setCellSpacing(0);
            table->setFormat(format);
        }
}

}  // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3)
        return Fail("usage: manual_pdf_writer SOURCE.md TARGET.pdf");
    const QString sourceName = QString::fromLocal8Bit(argv[1]);
    const QString targetName = QString::fromLocal8Bit(argv[2]);

    QFile source(sourceName);
    if (!source.open(QIODevice::ReadOnly))
        return Fail("cannot read " + sourceName);
    const QString folder = QFileInfo(sourceName).absolutePath() + '/';
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    document.setMarkdown(QString::fromUtf8(source.readAll()), QTextDocument::MarkdownDialectGitHub);
    const QString missing = FitPictures(document, folder);
    if (!missing.isEmpty())
        return Fail("cannot read the picture " + missing);
    BreakPageBeforeChapters(document);
    RuleTables(document);

    QFile target(targetName);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Fail("cannot write " + targetName);
    QPdfWriter writer(&target);
    writer.setTitle(QStringLiteral("DORUNEDITOR operator's manual"));
    writer.setCreator(QStringLiteral("Dorun signage suite"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    // A document without a page size of its own is laid out on the whole
    // page with margins of 2 cm and gets a page number at the foot of each.
    document.print(&writer);
    return 0;
}
