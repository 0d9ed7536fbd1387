/*
 * Answers thumbnail requests from the cache and passes misses to a worker thread. GetThumbnail
 * collects misses in pending_, Flush copies them to the worker, and HandOver brings each result
 * back to the loader's own thread. Cache access and the event thus stay on one thread, so they
 * need no lock.
 */
#include "render/thumbnail_cache_loader.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include "platform/program_folder.h"
#include "render/thumbnail_cache_manager.h"

namespace render {

namespace {

constexpr int kStopWaitStepMs = 10;

}  // namespace

TThumbnailCacheLoader::TThumbnailCacheLoader(QObject *parent)
    : QObject(parent), thread_(std::make_unique<TThumbnailCacheLoadThread>(*this))
{
    thread_->SetConverter(platform::ProgramDir() + QStringLiteral("framewell"),
                          TThumbnailCacheLoadThread::DefaultConverterTimeLimitMs);
    thread_->start();
}

TThumbnailCacheLoader::~TThumbnailCacheLoader()
{
    // Set before any waiting call is served below, so that such a call still stores its picture
    // but raises no event.
    destroying_ = true;
    thread_->RequestStop();
    // A worker inside the hand-over waits for this thread; serve it.
    while (!thread_->wait(QDeadlineTimer(kStopWaitStepMs)))
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    thread_.reset();
}

void TThumbnailCacheLoader::SetConverter(const QString &fileName, int timeLimitMs)
{
    thread_->SetConverter(fileName, timeLimitMs);
}

bool TThumbnailCacheLoader::GetThumbnail(model::TPlayItem *item, const QString &fileName, QImage &bitmap)
{
    if (LoadFromCache(fileName, bitmap))
        return true;
    pending_.push_back({item, fileName});
    return false;
}

bool TThumbnailCacheLoader::LoadFromCache(const QString &fileName, QImage &bitmap)
{
    return ThumbnailCacheManager->GetThumbnail(fileName, bitmap);
}

// Append copies the list, so a second Flush without Clear in between queues the same requests
// again.
void TThumbnailCacheLoader::Flush() { thread_->Append(pending_); }

void TThumbnailCacheLoader::Clear(bool queued)
{
    pending_.clear();
    if (queued)
        thread_->ClearQueue();
}

std::size_t TThumbnailCacheLoader::QueuedCount() const { return thread_->QueueCount(); }

// Must be called from the worker: a blocking queued call from the loader's own thread would
// deadlock. The store comes before the event, so a handler that asks again finds the entry.
void TThumbnailCacheLoader::HandOver(model::TPlayItem *item, const QString &fileName, const QString &pictureName)
{
    QMetaObject::invokeMethod(
        this,
        [this, item, fileName, pictureName] {
            ThumbnailCacheManager->StoreItem(fileName, pictureName);
            if (OnLoaded && !destroying_)
                OnLoaded(this, item, fileName);
        },
        Qt::BlockingQueuedConnection);
}

}  // namespace render
