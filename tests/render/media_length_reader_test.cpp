// Media lengths of clips that ffmpeg makes for the test, and the silent 0 of
// every failure: a missing library, a missing file, a file that is no media.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "render/media_length_reader.h"
#include "support/test_media.h"

namespace render {
namespace {

class MediaLengthReaderTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = new QTemporaryDir;
        testsupport::RunFfmpeg(
            {"-f", "lavfi", "-i", "testsrc=size=64x48:rate=10:duration=2.5", "-c:v", "mpeg4", Clip()});
    }
    static void TearDownTestSuite()
    {
        delete folder_;
        folder_ = nullptr;
    }
    // A name outside ASCII, which the library must get as UTF-8.
    static QString Clip() { return folder_->path() + "/Clip \u00e9t\u00e9.mp4"; }

    static QTemporaryDir *folder_;
};

QTemporaryDir *MediaLengthReaderTest::folder_ = nullptr;

TEST_F(MediaLengthReaderTest, ReadsTheClipsDurationInMilliseconds)
{
    const int length = TMediaLengthReader::Instance().MediaLength(Clip());
    EXPECT_GE(length, 2400);
    EXPECT_LE(length, 2600);
}

TEST_F(MediaLengthReaderTest, MissingLibraryGivesZero)
{
    TMediaLengthReader reader(folder_->path() + "/libmediainfo-missing.so.0");
    EXPECT_EQ(reader.MediaLength(Clip()), 0);
    EXPECT_EQ(reader.MediaLength(Clip()), 0);
}

TEST_F(MediaLengthReaderTest, FilesWithoutALengthGiveZero)
{
    QFile text(folder_->path() + "/notes.txt");
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no media here\n");
    text.close();
    TMediaLengthReader &reader = TMediaLengthReader::Instance();
    EXPECT_EQ(reader.MediaLength(text.fileName()), 0);
    EXPECT_EQ(reader.MediaLength(folder_->path() + "/absent.mp4"), 0);
    EXPECT_EQ(reader.MediaLength(QString()), 0);
}

}  // namespace
}  // namespace render
