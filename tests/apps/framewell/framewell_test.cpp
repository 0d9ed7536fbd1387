// The converter as the editor runs it: a whole process with a source and a
// target, judged by its exit code, its standard output and the file it wrote.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <memory>

#include "support/test_folders.h"
#include "support/test_files.h"
#include "support/test_media.h"

namespace {

using testsupport::ReadFile;
using testsupport::RunFfmpeg;
using testsupport::WriteFile;

// Compared byte for byte with standard output, on success and on failure alike, so a further
// message printed there breaks the tests.
const QByteArray kBanner =
    "framewell - still-image converter\n"
    "Writes a thumbnail of a video, picture, office, rich-text or text file.\n"
    "\n";

struct TRun {
    int exitCode = -1;
    QByteArray output;
};

// Waits up to three minutes for the converter to end. A crash is reported here through the exit
// status, so callers need to look only at the code and the output.
TRun RunConverter(const QStringList &arguments)
{
    QProcess process;
    process.start(testsupport::ProgramDir() + "/framewell", arguments);
    EXPECT_TRUE(process.waitForStarted());
    EXPECT_TRUE(process.waitForFinished(180000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardOutput()};
}



// One solid colour, so that scaling leaves it unchanged and a look at the centre pixel is enough
// to judge the result.
QImage Filled(int width, int height, QColor colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// The sources of every case, made once: pictures by Qt, pictures and clips
// by ffmpeg, texts by hand, office documents from the fixtures.
class FramewellTest : public testing::Test {
protected:
    // Made once for all suites of the program.
    static void SetUpTestSuite()
    {
        // The suites derived from this fixture run this function again, but share the one static
        // folder. The check keeps them from making the sources anew; the folder goes when the
        // program ends.
        if (sources_)
            return;
        sources_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(sources_->isValid());
        ASSERT_TRUE(Filled(100, 50, Qt::green).save(Source("small.bmp"), "BMP"));
        ASSERT_TRUE(Filled(400, 100, Qt::green).save(Source("wide.jpg"), "JPEG"));
        ASSERT_TRUE(Filled(300, 150, Qt::green).save(Source("capitals.JPG"), "JPEG"));
        ASSERT_TRUE(Filled(100, 400, Qt::green).save(Source("tall.bmp"), "BMP"));
        ASSERT_TRUE(Filled(250, 199, Qt::green).save(Source("odd.PNG"), "PNG"));
        // Qt reads GIF files but does not write them, so ffmpeg makes this one.
        RunFfmpeg({"-f", "lavfi", "-i", "color=c=lime:s=300x300", "-frames:v", "1", Source("square.gif")});
        RunFfmpeg({"-f", "lavfi", "-i", "color=c=lime:s=300x100", "-frames:v", "1", Source("still.tif")});
        // Red for three seconds, then blue: the frame at 3 s is blue.
        RunFfmpeg({"-f", "lavfi", "-i", "color=c=red:s=400x100:r=25:d=3", "-f", "lavfi", "-i",
                   "color=c=blue:s=400x100:r=25:d=3", "-filter_complex", "[0][1]concat=n=2:v=1", "-c:v",
                   "libx264", "-pix_fmt", "yuv420p", Source("clip.mp4")});
        RunFfmpeg({"-f", "lavfi", "-i", "color=c=lime:s=320x240:r=25:d=1", "-c:v", "mpeg4", Source("short.avi")});
        // The format is named because ffmpeg would otherwise take it from the extension, and this
        // file has none.
        RunFfmpeg({"-f", "lavfi", "-i", "color=c=lime:s=120x90:r=25:d=4", "-c:v", "mpeg4", "-f", "avi", Source("clip")});
        // Sound without a video stream: a sound file with no frame to grab, used by the failing
        // cases.
        RunFfmpeg({"-f", "lavfi", "-i", "sine=d=2", Source("sound.wav")});
        WriteFile(Source("note.txt"), "Hello\r\nWorld\r\n");
        WriteFile(Source("one.txt"), "A");
        // UTF-16 text, little-endian, after its byte order mark. The lengths are given because the
        // zero bytes would otherwise end the string after "H".
        WriteFile(Source("unicode.txt"), QByteArray("\xFF\xFE", 2) + QByteArray("H\0i\0", 4));
        // "Grüße" in UTF-8 after its byte order mark. The literal is split before the last "e",
        // which would otherwise be read as a further hex digit of the escape.
        WriteFile(Source("utf8.txt"), "\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F""e");
        WriteFile(Source("bom-only.txt"), "\xFF\xFE");
        WriteFile(Source("plain.rtf"), "{\\rtf1\\ansi{\\fonttbl{\\f0 Liberation Sans;}}\\f0\\fs20 Plain text\\par}");
        WriteFile(Source("coloured.rtf"),
                  "{\\rtf1\\ansi{\\colortbl;\\red255\\green0\\blue0;}\\cf1\\fs24 Red text\\par}");
        for (const char *name : {"letter.doc", "sheet.xls"})
            ASSERT_TRUE(QFile::copy(testsupport::FixturesDir() + "/framewell/" + name, Source(name)));
        WriteFile(Source("empty.png"), "");
        WriteFile(Source("empty.mp4"), "");
        for (const char *name : {"empty.jpg", "empty.txt", "empty.rtf", "empty.doc", "empty.xls", "empty"})
            WriteFile(Source(name), "");
        // Computed rather than random, so the damaged files are the same in each run: the bytes
        // begin with 13 and 151 and stay below 251.
        QByteArray noise(4096, '\0');
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919 + 13) % 251);
        // The JPEG and PNG files begin with a genuine signature, so a check of the first bytes
        // accepts them and the failure has to come from decoding. The MP4 file is noise from its
        // first byte.
        WriteFile(Source("damaged.jpg"), "\xFF\xD8\xFF\xE0" + noise);
        WriteFile(Source("damaged.png"), "\x89PNG\r\n\x1A\n" + noise);
        WriteFile(Source("damaged.mp4"), noise);
        // A folder named like a video: the path exists, but there is no file to read.
        ASSERT_TRUE(QDir(sources_->path()).mkdir("folder.mp4"));
    }

    // Static because SetUpTestSuite uses it before there is a fixture object.
    static QString Source(const QString &name) { return sources_->path() + "/" + name; }
    QString Target(const QString &name) const { return targets_.path() + "/" + name; }

    static std::unique_ptr<QTemporaryDir> sources_;
    // Belongs to the single test, as a fixture object is made for each one, so it starts empty.
    // FailsTest relies on this when it counts what is left in the folder.
    QTemporaryDir targets_;
};

std::unique_ptr<QTemporaryDir> FramewellTest::sources_;

// What the written picture must show.
enum class TLook { Green, Blue, SomeWhite, SomeRed, AllBlack, WhiteCorner };

// One source and the thumbnail expected from it; width and height are those of the written
// picture, not of the source.
struct TWrittenCase {
    const char *source;
    int width;
    int height;
    TLook look;
};

// GoogleTest finds this by the argument's type and names a failing case by its source instead of
// dumping its bytes. It has to stay in the namespace of TWrittenCase.
void PrintTo(const TWrittenCase &c, std::ostream *os) { *os << c.source; }

// Lossy pictures and video shift colours a little, so each channel may be off by up to 39: a green
// of 216 still passes for 255, 215 does not.
bool Near(QRgb pixel, int red, int green, int blue)
{
    return qAbs(qRed(pixel) - red) < 40 && qAbs(qGreen(pixel) - green) < 40 && qAbs(qBlue(pixel) - blue) < 40;
}

// One matching pixel is enough, since the place and shape of drawn text depend on the fonts.
bool AnyPixel(const QImage &picture, int red, int green, int blue)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (Near(picture.pixel(x, y), red, green, blue))
                return true;
    return false;
}

void ExpectLook(const QImage &picture, TLook look)
{
    const QRgb centre = picture.pixel(picture.width() / 2, picture.height() / 2);
    switch (look) {
    case TLook::Green:
        EXPECT_TRUE(Near(centre, 0, 255, 0)) << std::hex << centre;
        break;
    case TLook::Blue:
        EXPECT_TRUE(Near(centre, 0, 0, 255)) << std::hex << centre;
        break;
    case TLook::SomeWhite:
        EXPECT_TRUE(AnyPixel(picture, 255, 255, 255));
        break;
    case TLook::SomeRed:
        EXPECT_TRUE(AnyPixel(picture, 255, 0, 0));
        break;
    case TLook::AllBlack:
        // Exact, unlike the other colours: a faint trace of text must fail too. ASSERT stops at
        // the first wrong pixel instead of reporting thousands.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                ASSERT_EQ(picture.pixel(x, y), qRgb(0, 0, 0));
        break;
    // Tells a sheet on a white ground from text on black: the corner must be pure white, and
    // something near black must be drawn.
    case TLook::WhiteCorner:
        EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 255, 255));
        EXPECT_TRUE(AnyPixel(picture, 0, 0, 0));
        break;
    }
}

class WritesPictureTest : public FramewellTest, public testing::WithParamInterface<TWrittenCase> {};

TEST_P(WritesPictureTest, WritesBitmapOfTheSource)
{
    const TWrittenCase &c = GetParam();
    // The editor's target names have no extension.
    const QString target = Target("thumbnail");
    const TRun run = RunConverter({Source(c.source), target});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, kBanner);

    const QByteArray bytes = ReadFile(target);
    // 14 bytes of file header and 40 of information header. This must hold before the fields at 28
    // and 30 are read below.
    ASSERT_GE(bytes.size(), 54);
    EXPECT_EQ(bytes.left(2), "BM");
    // Bits per pixel, then the compression, where 0 means none. Both are stored little-endian, and
    // the second is not aligned to four bytes.
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 28), 24);
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 30), 0u);
    const QImage picture(target, "BMP");
    // ExpectLook reads pixels, which a null picture does not have.
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), c.width);
    EXPECT_EQ(picture.height(), c.height);
    ExpectLook(picture, c.look);
}

// Pictures and videos are fitted into 200 x 200 with their proportions kept, fractions dropped and
// small ones not enlarged: 250 x 199 gives 199 * 200 / 250 = 159.2, so 159, and 300 x 100 gives
// 66. Texts and office documents come out as 98 x 68 whatever their content.
INSTANTIATE_TEST_SUITE_P(
    Sources, WritesPictureTest,
    testing::Values(TWrittenCase{"small.bmp", 100, 50, TLook::Green}, TWrittenCase{"wide.jpg", 200, 50, TLook::Green},
                    TWrittenCase{"capitals.JPG", 200, 100, TLook::Green},
                    TWrittenCase{"tall.bmp", 50, 200, TLook::Green},
                    TWrittenCase{"square.gif", 200, 200, TLook::Green},
                    TWrittenCase{"odd.PNG", 200, 159, TLook::Green},
                    // Not a picture kind of the converter: grabbed as a video.
                    TWrittenCase{"still.tif", 200, 66, TLook::Green},
                    TWrittenCase{"clip.mp4", 200, 50, TLook::Blue},
                    // Shorter than the 3 s of the grab.
                    TWrittenCase{"short.avi", 200, 150, TLook::Green},
                    // No extension at all: a video too.
                    TWrittenCase{"clip", 120, 90, TLook::Green},
                    TWrittenCase{"note.txt", 98, 68, TLook::SomeWhite},
                    TWrittenCase{"one.txt", 98, 68, TLook::SomeWhite},
                    TWrittenCase{"unicode.txt", 98, 68, TLook::SomeWhite},
                    TWrittenCase{"utf8.txt", 98, 68, TLook::SomeWhite},
                    TWrittenCase{"bom-only.txt", 98, 68, TLook::AllBlack},
                    TWrittenCase{"plain.rtf", 98, 68, TLook::SomeWhite},
                    TWrittenCase{"coloured.rtf", 98, 68, TLook::SomeRed},
                    TWrittenCase{"letter.doc", 98, 68, TLook::SomeWhite},
                    TWrittenCase{"sheet.xls", 98, 68, TLook::WhiteCorner}));

class FailsTest : public FramewellTest, public testing::WithParamInterface<const char *> {};

TEST_P(FailsTest, ExitsWithOneAndWritesNothing)
{
    const QString target = Target("thumbnail");
    const TRun run = RunConverter({Source(GetParam()), target});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, kBanner);
    EXPECT_FALSE(QFile::exists(target));
    // Looks at the whole folder, hidden entries included, so a temporary file left beside the
    // target is noticed as well.
    EXPECT_EQ(QDir(targets_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 0);
}

// The two "missing" names are never made by SetUpTestSuite; the others exist but yield no picture.
INSTANTIATE_TEST_SUITE_P(Sources, FailsTest,
                         testing::Values("missing.mp4", "missing.png", "empty.png", "empty.jpg", "empty.mp4", "empty.txt",
                                         "empty.rtf", "empty.doc", "empty.xls", "empty",
                                         "damaged.jpg", "damaged.png", "damaged.mp4", "sound.wav", "folder.mp4"));

TEST_F(FramewellTest, FewerThanTwoArgumentsWriteTheBannerAndExitWithOne)
{
    // No argument at all, then a good source without a target.
    for (const QStringList &arguments : {QStringList{}, QStringList{Source("small.bmp")}}) {
        const TRun run = RunConverter(arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.output, kBanner);
    }
}

TEST_F(FramewellTest, FurtherArgumentsAreIgnored)
{
    const TRun run = RunConverter({Source("small.bmp"), Target("a"), Target("b")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(QFile::exists(Target("a")));
    EXPECT_FALSE(QFile::exists(Target("b")));
}

TEST_F(FramewellTest, ArgumentsThatLookLikeQtOptionsAreFileNames)
{
    // A Qt GUI program normally takes "-platform" and the word after it out of its arguments,
    // which would leave the converter without source and target. An absolute path would not start
    // with a dash, so the test needs a relative name and sets the working folder itself instead of
    // using RunConverter.
    ASSERT_TRUE(QFile::copy(Source("small.bmp"), targets_.path() + "/-platform"));
    QProcess process;
    process.setWorkingDirectory(targets_.path());
    process.start(testsupport::ProgramDir() + "/framewell", {"-platform", "thumbnail"});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(Target("thumbnail")));
}

TEST_F(FramewellTest, TargetIsBitmapFileWhateverItsExtension)
{
    ASSERT_EQ(RunConverter({Source("wide.jpg"), Target("thumbnail.png")}).exitCode, 0);
    EXPECT_EQ(ReadFile(Target("thumbnail.png")).left(2), "BM");
}

TEST_F(FramewellTest, ExistingTargetIsReplacedOnSuccessAndKeptOnFailure)
{
    // The failing run must come first: it has to leave the old content in place, which the
    // successful run then replaces.
    WriteFile(Target("thumbnail"), "old content");
    EXPECT_EQ(RunConverter({Source("damaged.png"), Target("thumbnail")}).exitCode, 1);
    EXPECT_EQ(ReadFile(Target("thumbnail")), "old content");
    EXPECT_EQ(RunConverter({Source("small.bmp"), Target("thumbnail")}).exitCode, 0);
    EXPECT_EQ(ReadFile(Target("thumbnail")).left(2), "BM");
}

TEST_F(FramewellTest, TargetInMissingFolderFails)
{
    EXPECT_EQ(RunConverter({Source("small.bmp"), Target("missing/thumbnail")}).exitCode, 1);
}

// Rows bottom-up, blue-green-red, padded to four bytes; headers as Windows
// writes them for a 24-bit bitmap without compression.
TEST_F(FramewellTest, BitmapFileHasExactBytes)
{
    // Three pixels take 9 bytes, so a row needs 3 bytes of padding to reach 12, and two rows make
    // 24. The channel values all differ, so swapped colours, columns or rows show up.
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(0x10, 0x20, 0x30));
    picture.setPixel(1, 0, qRgb(0x40, 0x50, 0x60));
    picture.setPixel(2, 0, qRgb(0x70, 0x80, 0x90));
    picture.setPixel(0, 1, qRgb(0xA0, 0xB0, 0xC0));
    picture.setPixel(1, 1, qRgb(0xD0, 0xE0, 0xF0));
    picture.setPixel(2, 1, qRgb(0x01, 0x02, 0x03));
    // PNG keeps the colours exactly, and a picture this small is not scaled, so the pixels arrive
    // unchanged.
    ASSERT_TRUE(picture.save(Target("tiny.png"), "PNG"));
    ASSERT_EQ(RunConverter({Target("tiny.png"), Target("tiny")}).exitCode, 0);

    // Numbers are little-endian: "4e000000" is 78 and "36000000" is 54. The pixels begin with the
    // bottom row, so "c0b0a0" is the pixel at (0, 1), blue first, and each row ends in three zero
    // bytes.
    const QByteArray expected = QByteArray::fromHex(
        // File header: "BM", file size 78, reserved, pixels at 54.
        "424d" "4e000000" "00000000" "36000000"
        // Information header: 40 bytes, 3 x 2, one plane, 24 bits, no
        // compression, 24 bytes of pixels, no resolution, no colour table.
        "28000000" "03000000" "02000000" "0100" "1800" "00000000" "18000000"
        "00000000" "00000000" "00000000" "00000000"
        "c0b0a0f0e0d0030201000000"
        "302010605040908070000000");
    // Compared as hex text, so a failure prints readable bytes.
    EXPECT_EQ(ReadFile(Target("tiny")).toHex().toStdString(), expected.toHex().toStdString());
}

TEST_F(FramewellTest, OfficeConversionsLeaveNoTemporaryFiles)
{
    for (const char *source : {"letter.doc", "sheet.xls"})
        ASSERT_EQ(RunConverter({Source(source), Target("thumbnail")}).exitCode, 0) << source;
    // The converter inherits the environment of this process, so both arrive at the same data
    // folder.
    const QDir data(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                    "/Quorvantis/DORUNEDITOR");
    // A missing folder would list no files either and let the check below pass without having
    // looked anywhere.
    EXPECT_TRUE(data.exists());
    EXPECT_EQ(data.entryList({"*.rtf", "*.bmp"}, QDir::Files).size(), 0);
}

}  // namespace
