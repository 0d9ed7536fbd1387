/*
 * Copies the web-server settings field by field into the account that the web client is built
 * with, and picks the download address from the same settings. Both functions read ConfigManager
 * at each call, so it must exist by then.
 */
#include "publish/ui/terminals/stored_web_server_account.h"

#include "core/config_manager.h"
#include "core/web_server_settings.h"

namespace publish {

TWebServerAccount StoredWebServerAccount()
{
    const core::TWebServerSettings &settings = core::ConfigManager->WebServerSettings();
    TWebServerAccount account;
    account.Url = settings.Url;
    account.Username = settings.Username;
    account.Password = settings.Password;
    account.EnableMediaServer = settings.EnableMediaServer;
    account.MediaServerUrl = settings.MediaServerURL;
    return account;
}

QString StoredDownloadServerUrl()
{
    const core::TWebServerSettings &settings = core::ConfigManager->WebServerSettings();
    // The switch alone decides: an enabled media server with an empty address gives an empty
    // result, not Url.
    return settings.EnableMediaServer ? settings.MediaServerURL : settings.Url;
}

}  // namespace publish
