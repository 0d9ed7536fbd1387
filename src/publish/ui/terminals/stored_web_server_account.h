// The management web-server account and addresses as the editor's settings
// hold them (ConfigManager's "WebServerSettings"), for the publishing dialogs.
#pragma once

#include "publish/web/web_server_client.h"

namespace publish {

TWebServerAccount StoredWebServerAccount();
// The address a web package names for its downloads: the media server's when
// it is enabled, else the web server's.
QString StoredDownloadServerUrl();

}  // namespace publish
