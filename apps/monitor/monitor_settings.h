// The monitor's account: "Url", "Username" and "Password" of section
// "WebServerSettings" in the editor's settings file (doruneditor.exe.ini in
// the data folder), the only keys the monitor touches. The password is kept
// protected there as the editor keeps it (TSecretProtector on the editor's
// key file); in memory it is plain text and travels only as its digest.
// Save writes only the values that changed since they were read (and a key
// the file lacks), so the editor's other keys and the changes it made to
// the account meanwhile stay. Needs AppDataUtility. Interface thread only.
#pragma once

#include <QString>
#include <memory>

#include "core/secret_protector.h"
#include "core/setting_bindings.h"
#include "publish/web/web_server_client.h"

namespace monitor {

class TOptionsForm;

class TSettings {
public:
    // Loads the account and creates the options dialog.
    TSettings();
    ~TSettings();
    TSettings(const TSettings &) = delete;
    TSettings &operator=(const TSettings &) = delete;

    // A file that cannot be read yields the defaults.
    void Load();
    // Raises the INI layer's write error when the file cannot be written.
    void Save();
    // Runs the options dialog with the three values; with OK takes the typed
    // texts, saves and returns true; Cancel changes nothing.
    bool Execute();

    TOptionsForm &OptionsForm() { return *optionsForm_; }
    // The three values as the web server client's account.
    publish::TWebServerAccount Account() const;

    QString Url;
    QString Username;
    QString Password;

private:
    core::TSettingBindings bindings_;
    core::TSecretProtector protector_;
    std::unique_ptr<TOptionsForm> optionsForm_;
};

}  // namespace monitor
