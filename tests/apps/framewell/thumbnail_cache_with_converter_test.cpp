// The editor's road to a thumbnail: the cache's loader runs the real
// converter (through a wrapper that counts its starts) and keeps its picture.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "core/app_data_utility.h"
#include "render/thumbnail_cache_loader.h"
#include "render/thumbnail_cache_manager.h"
#include "support/test_folders.h"
#include "support/test_media.h"

namespace {

using render::TThumbnailCacheLoader;
using render::TThumbnailCacheManager;

class ThumbnailCacheWithConverterTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The order counts: the data scope comes before the manager that loads, and the global
        // pointer is set before the loader is made. TearDown goes the other way round.
        scope_ = std::make_unique<core::TAppDataUtilityScope>();
        manager_ = std::make_unique<TThumbnailCacheManager>();
        manager_->Load();
        render::ThumbnailCacheManager = manager_.get();

        QFile wrapper(Path("framewell"));
        ASSERT_TRUE(wrapper.open(QIODevice::WriteOnly));
        // Adds one line to the log per start, then exec puts the converter in the shell's place,
        // so its exit code and output reach the loader unchanged. "$@" keeps arguments with spaces
        // whole.
        wrapper.write("#!/bin/sh\necho start >> '" + Path("starts.log").toUtf8() + "'\nexec '" +
                      (testsupport::ProgramDir() + "/framewell").toUtf8() + "' \"$@\"\n");
        // Closed before its first start: that writes out the buffered script, and Linux refuses to
        // execute a file still open for writing.
        wrapper.close();
        wrapper.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        testsupport::RunFfmpeg({"-f", "lavfi", "-i", "testsrc=s=640x360:r=25:d=4", "-c:v", "libx264", "-pix_fmt",
                                "yuv420p", Path("clip.mp4")});

        loader_ = std::make_unique<TThumbnailCacheLoader>();
        loader_->SetConverter(Path("framewell"), 60000);
        loader_->OnLoaded = [this](TThumbnailCacheLoader *, model::TPlayItem *, const QString &) { ++loaded_; };
    }

    void TearDown() override
    {
        // The loader goes first, while the global manager is still there; the pointer is cleared
        // before the manager it points to is deleted.
        loader_.reset();
        render::ThumbnailCacheManager = nullptr;
        manager_.reset();
        scope_.reset();
    }

    QString Path(const QString &name) const { return folder_.path() + "/" + name; }

    int Starts() const
    {
        QFile log(Path("starts.log"));
        return log.open(QIODevice::ReadOnly) ? int(log.readAll().count('\n')) : 0;
    }

    // Asks for the clip's thumbnail; on a miss waits for the converter and asks again.
    QImage Thumbnail()
    {
        QImage bitmap;
        if (loader_->GetThumbnail(nullptr, Path("clip.mp4"), bitmap))
            return bitmap;
        // Remembered before the request is set going, so that its callback is counted as the one
        // awaited.
        const int before = loaded_;
        loader_->Flush();
        loader_->Clear(false);
        const QDeadlineTimer deadline(60000);
        // Runs the event loop while waiting, since a callback delivered through it could not
        // arrive during a plain sleep.
        while (loaded_ == before && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(loaded_, before + 1);
        EXPECT_TRUE(loader_->LoadFromCache(Path("clip.mp4"), bitmap));
        return bitmap;
    }

    QTemporaryDir folder_;
    std::unique_ptr<core::TAppDataUtilityScope> scope_;
    std::unique_ptr<TThumbnailCacheManager> manager_;
    std::unique_ptr<TThumbnailCacheLoader> loader_;
    int loaded_ = 0;
};

TEST_F(ThumbnailCacheWithConverterTest, SecondRequestUsesCacheAndChangedFileIsConvertedAgain)
{
    // 360 * 200 / 640 is 112.5, and the fraction is dropped.
    EXPECT_EQ(Thumbnail().size(), QSize(200, 112));
    EXPECT_EQ(Starts(), 1);

    EXPECT_EQ(Thumbnail().size(), QSize(200, 112));
    EXPECT_EQ(Starts(), 1);

    QFile clip(Path("clip.mp4"));
    ASSERT_TRUE(clip.open(QIODevice::ReadWrite));
    // Sets the time an hour back and leaves the content alone: a changed time has to count as a
    // change even when it is older than the one before.
    ASSERT_TRUE(clip.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    clip.close();
    EXPECT_EQ(Thumbnail().size(), QSize(200, 112));
    EXPECT_EQ(Starts(), 2);
}

}  // namespace
