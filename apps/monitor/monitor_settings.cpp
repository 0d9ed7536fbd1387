/*
 * Ties three public strings to keys of the settings file and lets a dialog edit them. Loading and
 * saving both go through the same bindings, so a key is named in one place only.
 */
#include "monitor_settings.h"

#include <QDialog>
#include <QLineEdit>

#include "core/config_manager.h"
#include "core/web_server_settings.h"
#include "options_form.h"
#include "platform/ini_file.h"

namespace monitor {

TSettings::TSettings()
    : bindings_(QStringLiteral("WebServerSettings")), protector_(core::TConfigManager::SecretKeyFileName())
{
    // The bindings keep the addresses of the members, so they must be made before Load can fill
    // anything.
    bindings_.Bind(QStringLiteral("Url"), &Url, core::TWebServerSettings::DefaultUrl);
    bindings_.Bind(QStringLiteral("Username"), &Username, QString());
    bindings_.BindSecret(QStringLiteral("Password"), &Password);
    Load();
    optionsForm_ = std::make_unique<TOptionsForm>();
}

// Defined here, where TOptionsForm is a complete type, as unique_ptr needs for deleting it.
TSettings::~TSettings() = default;

void TSettings::Load()
{
    const platform::TIniFile ini(core::TConfigManager::SettingsFileName());
    bindings_.Load(ini, protector_);
}

void TSettings::Save()
{
    platform::TIniFile ini(core::TConfigManager::SettingsFileName());
    bindings_.Save(ini, protector_);
}

publish::TWebServerAccount TSettings::Account() const
{
    publish::TWebServerAccount account;
    account.Url = Url;
    account.Username = Username;
    account.Password = Password;
    return account;
}

bool TSettings::Execute()
{
    TOptionsForm &form = *optionsForm_;
    // Refilled on each run, so text typed before an earlier Cancel doesn't come back.
    form.edt1->setText(Url);
    form.edt2->setText(Username);
    form.edt3->setText(Password);
    if (form.exec() != QDialog::Accepted)
        return false;
    Url = form.edt1->text();
    Username = form.edt2->text();
    Password = form.edt3->text();
    Save();
    return true;
}

}  // namespace monitor
