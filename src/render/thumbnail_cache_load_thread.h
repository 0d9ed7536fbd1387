// TThumbnailCacheLoadThread: the worker of one TThumbnailCacheLoader. It takes
// the requests of its locked queue in order and makes one thumbnail at a
// time: it runs the still-image converter as a child process with the source
// and a new picture path in the cache folder, and when the converter ends
// normally with exit code 0 it hands (item, source, picture name) to the
// loader on the interface thread and waits there until the loader has stored
// it. A converter that crashes, ends with another code or runs past the time
// limit (then it is killed) stores nothing; its picture file, if any, is
// deleted. Every failure with one request is swallowed and the next one is
// taken.
//
// RequestStop ends the loop within about 100 ms; a converter still running is
// killed. The loader owns the thread and waits for it.
#pragma once

#include <QString>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace model {
class TPlayItem;
}

namespace render {

class TThumbnailCacheLoader;

class TThumbnailCacheLoadThread : public QThread {
public:
    // Above the LibreOffice limit of the office conversions.
    static constexpr int DefaultConverterTimeLimitMs = 180000;

    struct TRequest {
        model::TPlayItem *Item = nullptr;
        QString FileName;
    };

    explicit TThumbnailCacheLoadThread(TThumbnailCacheLoader &loader);
    ~TThumbnailCacheLoadThread() override;

    void Append(const std::deque<TRequest> &requests);
    void ClearQueue();
    std::size_t QueueCount() const;
    void RequestStop();

    // The converter program and its time limit for the conversions that
    // start after the call.
    void SetConverter(const QString &fileName, int timeLimitMs);

protected:
    void run() override;

private:
    bool TakeRequest(TRequest &request);
    void MakeThumbnail(const TRequest &request);
    // Runs the converter; true when it ended normally with exit code 0.
    bool RunConverter(const QString &sourceFile, const QString &targetFile);

    TThumbnailCacheLoader &loader_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<TRequest> queue_;
    QString converterFileName_;
    int converterTimeLimitMs_ = DefaultConverterTimeLimitMs;
    std::atomic<bool> stopping_ = false;
};

}  // namespace render
