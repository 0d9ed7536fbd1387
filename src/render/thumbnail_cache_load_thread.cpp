/*
 * Makes thumbnails on a worker thread by running a converter program for one file at a time. run
 * takes a request from the queue, MakeThumbnail picks a new picture name and starts the converter,
 * and a finished picture goes to the loader, which must answer before the next request is taken.
 * mutex_ guards the queue and the converter settings; stopping_ is atomic because the loops also
 * read it without the lock.
 */
#include "render/thumbnail_cache_load_thread.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUuid>

#include <exception>

#include "render/thumbnail_cache_errors.h"
#include "render/thumbnail_cache_loader.h"
#include "render/thumbnail_cache_manager.h"

namespace render {

namespace {

constexpr int kPollMs = 100;

QString NewPictureName() { return QUuid::createUuid().toString(QUuid::Id128).toUpper(); }

}  // namespace

TThumbnailCacheLoadThread::TThumbnailCacheLoadThread(TThumbnailCacheLoader &loader) : loader_(loader) {}

// Waits here so that the queue and mutex outlive run. A worker blocked in HandOver would never
// finish this wait, which is why the loader serves its calls before it destroys the thread.
TThumbnailCacheLoadThread::~TThumbnailCacheLoadThread()
{
    RequestStop();
    wait();
}

void TThumbnailCacheLoadThread::Append(const std::deque<TRequest> &requests)
{
    {
        std::lock_guard lock(mutex_);
        queue_.insert(queue_.end(), requests.begin(), requests.end());
    }
    wake_.notify_one();
}

void TThumbnailCacheLoadThread::ClearQueue()
{
    std::lock_guard lock(mutex_);
    queue_.clear();
}

std::size_t TThumbnailCacheLoadThread::QueueCount() const
{
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void TThumbnailCacheLoadThread::RequestStop()
{
    {
        // Set under the lock so that the change cannot fall between the worker's test of the
        // condition and its wait, where the wake-up would be lost.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
}

void TThumbnailCacheLoadThread::SetConverter(const QString &fileName, int timeLimitMs)
{
    std::lock_guard lock(mutex_);
    converterFileName_ = fileName;
    converterTimeLimitMs_ = timeLimitMs;
}

bool TThumbnailCacheLoadThread::TakeRequest(TRequest &request)
{
    std::unique_lock lock(mutex_);
    if (queue_.empty())
        wake_.wait_for(lock, std::chrono::milliseconds(kPollMs), [this] { return stopping_ || !queue_.empty(); });
    // Stopping wins over a filled queue: requests still waiting are not started. After a time-out
    // the result is also false, and run simply tries again.
    if (stopping_ || queue_.empty())
        return false;
    request = std::move(queue_.front());
    queue_.pop_front();
    return true;
}

void TThumbnailCacheLoadThread::run()
{
    while (!stopping_) {
        TRequest request;
        if (!TakeRequest(request))
            continue;
        try {
            MakeThumbnail(request);
        } catch (const std::exception &) {
            // One lost thumbnail; the panel asks again when it next shows the file.
        }
    }
}

void TThumbnailCacheLoadThread::MakeThumbnail(const TRequest &request)
{
    // The file may have gone while the request stood in the queue.
    if (!QFileInfo::exists(request.FileName))
        throw EThumbnailCacheError("File does not exist.");
    QString pictureName;
    QString target;
    do {
        pictureName = NewPictureName();
        target = TThumbnailCacheManager::CachePath() + pictureName;
    } while (QFileInfo::exists(target));

    if (!RunConverter(request.FileName, target)) {
        QFile::remove(target);
        return;
    }
    loader_.HandOver(request.Item, request.FileName, pictureName);
}

bool TThumbnailCacheLoadThread::RunConverter(const QString &sourceFile, const QString &targetFile)
{
    QString converter;
    int timeLimitMs = 0;
    {
        // Copied under the lock, so SetConverter can change the settings while this conversion
        // goes on with the old ones.
        std::lock_guard lock(mutex_);
        converter = converterFileName_;
        timeLimitMs = converterTimeLimitMs_;
    }
    QProcess process;
    process.setProgram(converter);
    process.setArguments({sourceFile, targetFile});
    process.setWorkingDirectory(QFileInfo(converter).absolutePath());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted())
        throw EThumbnailCacheError("Can not open framewell process.");

    const QDeadlineTimer deadline(timeLimitMs);
    // Waits in steps of 100 ms so that a stop request or the deadline is noticed soon, even while
    // the converter hangs.
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(kPollMs)) {
        if (stopping_ || deadline.hasExpired()) {
            process.kill();
            // The process must have ended before the caller deletes its target file.
            process.waitForFinished();
            return false;
        }
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

}  // namespace render
