// What the libcurl clients of this layer (THttpClient, TFtpClient) share:
// curl's one initialisation per process, the easy handle, the options every
// transfer gets, and the event pump of a transfer on the interface thread.
#pragma once

#include <curl/curl.h>
#include <memory>

namespace platform::curl {

using THandle = std::unique_ptr<CURL, void (*)(CURL *)>;

// A new easy handle, curl being initialised first; empty when curl cannot
// make one.
THandle NewHandle();
// Failure texts into ErrorText (CURL_ERROR_SIZE bytes), no signals, 30 s to
// connect, and a transfer that stalls for two minutes is given up instead of
// hanging.
void SetTransferDefaults(CURL *handle, char *errorText);
// Processes the pending Qt events when called on the application's thread;
// does nothing on any other.
void PumpEvents();

}  // namespace platform::curl
