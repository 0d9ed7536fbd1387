/*
 * Creates curl handles, sets their shared options and lets Qt handle pending events.
 */
#include "platform/curl_transfer.h"

#include <QCoreApplication>
#include <QThread>
#include <mutex>

namespace platform::curl {

THandle NewHandle()
{
    static std::once_flag once;
    // Global setup must finish before the first handle is made, even when several threads ask at
    // once.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    return THandle(curl_easy_init(), curl_easy_cleanup);
}

void SetTransferDefaults(CURL *handle, char *errorText)
{
    // Curl keeps this pointer, so the buffer must outlive the handle's use of it.
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, 30L);
    // A transfer below 1 byte per second for 120 seconds is aborted; a slow but moving one
    // continues.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, 120L);
}

void PumpEvents()
{
    // Does nothing on worker threads or without an application object.
    if (QCoreApplication *app = QCoreApplication::instance(); app && app->thread() == QThread::currentThread())
        QCoreApplication::processEvents();
}

}  // namespace platform::curl
