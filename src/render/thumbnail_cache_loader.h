// TThumbnailCacheLoader: the thumbnail requests of one play list panel. A
// cached picture is answered at once (TThumbnailCacheManager); a miss joins
// the pending list, which Flush hands to the loader's worker thread
// (TThumbnailCacheLoadThread, started with the loader). For every picture the
// worker made, the loader stores it in the global ThumbnailCacheManager and
// then calls OnLoaded (Sender, Item, FileName), both on the interface
// thread; the panel then asks again and gets the cached picture.
//
// Create, use and free it on the interface thread, while the global
// ThumbnailCacheManager exists. Freeing it stops the worker and kills a
// converter still running; a picture the worker is handing over meanwhile is
// still stored, but OnLoaded is no longer called.
//
// The converter is framewell beside the program, with a time limit of
// TThumbnailCacheLoadThread::DefaultConverterTimeLimitMs; SetConverter
// changes both for the conversions that start afterwards.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <deque>
#include <functional>
#include <memory>

#include "render/thumbnail_cache_load_thread.h"

namespace render {

class TThumbnailCacheLoader : public QObject {
    Q_OBJECT

public:
    using TLoadedEvent =
        std::function<void(TThumbnailCacheLoader *sender, model::TPlayItem *item, const QString &fileName)>;

    explicit TThumbnailCacheLoader(QObject *parent = nullptr);
    ~TThumbnailCacheLoader() override;

    // True with the cached picture; otherwise the request joins the pending list.
    bool GetThumbnail(model::TPlayItem *item, const QString &fileName, QImage &bitmap);
    bool LoadFromCache(const QString &fileName, QImage &bitmap);
    // Hands every pending request to the worker; the pending list stays.
    void Flush();
    // Empties the pending list and, when `queued`, the worker's queue (a
    // conversion already running finishes).
    void Clear(bool queued);
    std::size_t PendingCount() const { return pending_.size(); }
    // Requests the worker has not yet started.
    std::size_t QueuedCount() const;

    void SetConverter(const QString &fileName, int timeLimitMs);

    TLoadedEvent OnLoaded;

private:
    friend class TThumbnailCacheLoadThread;
    // Called by the worker; runs the store and the event on the interface
    // thread and returns when they are done.
    void HandOver(model::TPlayItem *item, const QString &fileName, const QString &pictureName);

    std::deque<TThumbnailCacheLoadThread::TRequest> pending_;
    std::unique_ptr<TThumbnailCacheLoadThread> thread_;
    bool destroying_ = false;
};

}  // namespace render
