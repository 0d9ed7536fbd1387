/*
 * LibreOffice first writes a Word or Excel document from plain text or CSV, and the functions
 * under test then turn that document into RTF text or a bitmap. Each result is checked twice, as
 * the value handed back and as the file left on disk. The remaining tests cover failure: a
 * document that cannot be loaded, a PATH without LibreOffice and a file that cannot be read. Apart
 * from those, the conversions need a working LibreOffice on the PATH.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextDocument>

#include "render/office_conversion.h"
#include "render/office_errors.h"
#include "render/office_process.h"
#include "render/rtf_reader.h"
#include "support/test_files.h"

namespace render {
namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;


// Word and Excel documents that LibreOffice itself writes from text and CSV.
class OfficeConversionTest : public testing::Test {
protected:
    QString Path(const QString &name) const { return folder_.path() + "/" + name; }

    // The result is the path of the document LibreOffice wrote, in the same folder as its source.
    // It is empty when no file came out, so callers assert on it before going on.
    QString MakeDocument(const QString &name, const QByteArray &content, const QString &filter,
                         const QString &extension) const
    {
        WriteFile(Path(name), content);
        return TOfficeProcess::Convert(Path(name), filter, extension, folder_.path());
    }

    QTemporaryDir folder_;
};

TEST_F(OfficeConversionTest, WordDocumentBecomesRtfFileAndText)
{
    const QString doc = MakeDocument("letter.txt", "First line of the letter\nSecond line\n",
                                     "doc:MS Word 97", "doc");
    ASSERT_FALSE(doc.isEmpty());
    const QString rtfFile = Path("letter.rtf");
    QByteArray text;
    ConvertDocToRtf(doc, rtfFile, text);
    EXPECT_TRUE(TRtfReader::IsRtf(text));
    QFile file(rtfFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), text);

    QTextDocument document;
    // The RTF is read back into a document, because its raw bytes may split the text with control
    // words.
    TRtfReader::Read(text, QTextCharFormat(), document);
    EXPECT_TRUE(document.toPlainText().contains("First line of the letter"));
    EXPECT_TRUE(document.toPlainText().contains("Second line"));
    // LibreOffice's output folder is gone again.
    EXPECT_EQ(QDir(folder_.path()).entryList({".convert-*"}, QDir::AllEntries | QDir::Hidden).size(), 0);
}

TEST_F(OfficeConversionTest, DocumentThatCannotBeLoadedGivesNoRtfAndKeepsTheOldFile)
{
    const QString rtfFile = Path("missing.rtf");
    // The old file and the preset text show that a failed conversion changes neither: the new
    // result may replace them only once it exists.
    WriteFile(rtfFile, "{\\rtf1 from an earlier run}");
    QByteArray text = "kept";
    try {
        ConvertDocToRtf(Path("missing.doc"), rtfFile, text);
        FAIL() << "no exception";
    } catch (const EOfficeConvertError &e) {
        EXPECT_STREQ(e.what(), "Error when convert doc to rtf.");
    }
    QFile earlier(rtfFile);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "{\\rtf1 from an earlier run}");
    EXPECT_EQ(text, "kept");
}

TEST_F(OfficeConversionTest, FirstSheetBecomesA24BitBitmapOfItsCells)
{
    const QString xls =
        MakeDocument("sheet.csv", "Name,Value\nAlpha,1\nBeta,22\nGamma,333\n", "xls", "xls");
    ASSERT_FALSE(xls.isEmpty());
    const QString bitmapFile = Path("sheet.bmp");
    QImage bitmap;
    ConvertXlsToBitmap(xls, bitmapFile, bitmap);
    ASSERT_FALSE(bitmap.isNull());
    // Four rows and two columns of default cells at 96 dpi.
    EXPECT_GT(bitmap.width(), 60);
    EXPECT_LT(bitmap.width(), 400);
    EXPECT_GT(bitmap.height(), 40);
    EXPECT_LT(bitmap.height(), 200);
    // Pixels with a grey value below 128 are counted as ink. A blank white picture would give 0,
    // so more than 50 means that cell contents were drawn.
    int dark = 0;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            dark += qGray(bitmap.pixel(x, y)) < 128;
    EXPECT_GT(dark, 50);

    QFile file(bitmapFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Thirty bytes reach just past the bit depth of a BMP header, which sits at offset 28 as a
    // little-endian 16-bit number: the bytes 24 and 0 give 24 | (0 << 8) = 24.
    const QByteArray header = file.read(30);
    ASSERT_EQ(header.size(), 30);
    EXPECT_EQ(header.left(2), "BM");
    EXPECT_EQ(quint8(header[28]) | (quint8(header[29]) << 8), 24);
    EXPECT_EQ(QImage(bitmapFile).size(), bitmap.size());
}

TEST_F(OfficeConversionTest, EmptyFirstSheetStillGivesAPicture)
{
    // A sheet without cells has no used area to measure, yet the call must still give a picture
    // and write its file.
    const QString xls = MakeDocument("empty.csv", "", "xls", "xls");
    ASSERT_FALSE(xls.isEmpty());
    QImage bitmap;
    ConvertXlsToBitmap(xls, Path("empty.bmp"), bitmap);
    EXPECT_FALSE(bitmap.isNull());
    EXPECT_TRUE(QFileInfo::exists(Path("empty.bmp")));
}

TEST(OfficeProcessTest, MissingLibreOfficeNamesThePackagesToInstall)
{
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir emptyFolder;
    // The PATH is replaced and not extended, so an installed LibreOffice cannot be found either.
    // The source "a.xls" does not exist, and the missing program must still be the error reported.
    qputenv("PATH", emptyFolder.path().toLocal8Bit());
    QImage bitmap;
    try {
        ConvertXlsToBitmap(emptyFolder.path() + "/a.xls", emptyFolder.path() + "/a.bmp", bitmap);
        // FAIL would return at once and leave the empty PATH to the tests that follow; ADD_FAILURE
        // goes on to the line that restores it.
        ADD_FAILURE() << "no exception";
    } catch (const EOfficeNotInstalled &e) {
        EXPECT_NE(QString(e.what()).indexOf("libreoffice-writer-nogui"), -1);
        EXPECT_NE(QString(e.what()).indexOf("libreoffice-calc-nogui"), -1);
    }
    qputenv("PATH", path);
    EXPECT_FALSE(QFileInfo::exists(emptyFolder.path() + "/a.bmp"));
}

TEST(OfficeConversionFileTest, ReadFileToStringReturnsTheBytesOrRaises)
{
    QTemporaryDir folder;
    // The length is given because the bytes include a zero, at which a plain string constructor
    // would stop. The line break and 0xFF would show a text-mode read or a decoding step.
    const QByteArray content("a\0b\r\n\xff", 6);
    WriteFile(folder.path() + "/f.bin", content);
    QByteArray text;
    ReadFileToString(folder.path() + "/f.bin", text);
    EXPECT_EQ(text, content);
    EXPECT_THROW(ReadFileToString(folder.path() + "/none.bin", text), EOfficeFileError);
}

}  // namespace
}  // namespace render
