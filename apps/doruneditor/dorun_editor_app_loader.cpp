#include "dorun_editor_app_loader.h"

#include <QApplication>
#include <QThread>

#include "core/config_manager.h"
#include "core/file_md5_manager.h"
#include "core/log_manager.h"
#include "core/ui/message_box.h"
#include "core/ui/splash_form.h"
#include "model/file_manager.h"
#include "platform/exception.h"
#include "publish/ui/batch_upload_form.h"
#include "publish/ui/configuration_send_to_sign_form.h"
#include "publish/ui/configuration_send_to_web_form.h"
#include "publish/ui/configure_upload_lan_form.h"
#include "publish/ui/package_export_form.h"
#include "publish/ui/package_upload_ftp_form.h"
#include "publish/ui/package_upload_lan_form.h"
#include "publish/ui/send_to_sign_form.h"
#include "publish/ui/send_to_web_form.h"
#include "publish/ui/timed_play_send_to_web.h"
#include "publish/ui/upgrade_upload_lan_form.h"
#include "render/file_convert_manager.h"
#include "render/thumbnail_cache_manager.h"
#include "settings/dynamic_content_file.h"
#include "settings/led_file.h"
#include "settings/led_screen_parameter_file.h"
#include "settings/logo_file.h"
#include "settings/network_file.h"
#include "settings/play_control_file.h"
#include "settings/play_filter_file.h"
#include "settings/play_period_file.h"
#include "settings/power_file.h"
#include "settings/reboot_file.h"
#include "settings/sensor_file.h"
#include "settings/setting_managers.h"
#include "settings/timed_play_file.h"
#include "settings/timing_file.h"
#include "settings/touch_screen_file.h"
#include "settings/volume_file.h"
#include "settings/watchdog_file.h"
#include "settings/ui/dynamic_content_edit_form.h"
#include "settings/ui/led_edit_form.h"
#include "settings/ui/led_screen_parameter_edit_form.h"
#include "settings/ui/logo_edit_form.h"
#include "settings/ui/network_edit_form.h"
#include "settings/ui/play_control_edit_form.h"
#include "settings/ui/play_filter_edit_form.h"
#include "settings/ui/play_period_edit_form.h"
#include "settings/ui/power_edit_form.h"
#include "settings/ui/reboot_edit_form.h"
#include "settings/ui/sensor_edit_form.h"
#include "settings/ui/setting_package_senders.h"
#include "settings/ui/timed_play_edit_form.h"
#include "settings/ui/timing_edit_form.h"
#include "settings/ui/touch_screen_edit_form.h"
#include "settings/ui/volume_edit_form.h"
#include "settings/ui/watchdog_edit_form.h"
#include "workspace/dialogs/options_form.h"
#include "workspace/main_form.h"
#include "workspace/main_form_actions.h"

TDorunEditorAppLoader::TDorunEditorAppLoader() = default;

TDorunEditorAppLoader::~TDorunEditorAppLoader() { FreeForms(); }

void TDorunEditorAppLoader::FreeForms()
{
    FreeSettingForms();
    workspace::MainForm = nullptr;
    mainForm_.reset();
}

void TDorunEditorAppLoader::ShowProgress(core::TCustomManager *, const QString &message, int delay)
{
    if (splash_)
        splash_->SetText(message);
    QCoreApplication::processEvents();
    QThread::msleep(static_cast<unsigned long>(delay));
}

void TDorunEditorAppLoader::HandleException(const std::exception &e)
{
    if (core::LogManager)
        core::LogManager->WriteLog(QString::fromUtf8(e.what()));
    TCustomAppLoader::HandleException(e);
}

// The managers in their fixed order, each relying on those before it: the log
// first, so that every later failure can be logged, then the settings, the
// project file manager, the thumbnail, digest and conversion caches and the
// sixteen terminal-settings managers.
void TDorunEditorAppLoader::CreateManagers()
{
    CreateManager(core::LogManager);
    CreateManager(core::ConfigManager);
    CreateManager(model::FileManager);
    CreateManager(render::ThumbnailCacheManager);
    CreateManager(core::FileMD5Manager);
    CreateManager(render::FileConvertManager);
    // The terminal-settings managers follow, one line per kind in the order
    // of the kind table, each created into its slot of
    // settings::SettingManagers (which refuses any other order), so that the
    // loader frees them in reverse before the core managers.
    using namespace settings;
    CreateManager<TPlayControlManager>(SettingManagers.Slot(TPlayControlManager::Kind));
    CreateManager<TPlayPeriodManager>(SettingManagers.Slot(TPlayPeriodManager::Kind));
    CreateManager<TPlayFilterManager>(SettingManagers.Slot(TPlayFilterManager::Kind));
    CreateManager<TDynamicContentManager>(SettingManagers.Slot(TDynamicContentManager::Kind));
    CreateManager<TTimingManager>(SettingManagers.Slot(TTimingManager::Kind));
    CreateManager<TLogoManager>(SettingManagers.Slot(TLogoManager::Kind));
    CreateManager<TVolumeManager>(SettingManagers.Slot(TVolumeManager::Kind));
    CreateManager<TNetworkManager>(SettingManagers.Slot(TNetworkManager::Kind));
    CreateManager<TRebootManager>(SettingManagers.Slot(TRebootManager::Kind));
    CreateManager<TSensorManager>(SettingManagers.Slot(TSensorManager::Kind));
    CreateManager<TPowerManager>(SettingManagers.Slot(TPowerManager::Kind));
    CreateManager<TLedManager>(SettingManagers.Slot(TLedManager::Kind));
    CreateManager<TLedScreenParameterManager>(SettingManagers.Slot(TLedScreenParameterManager::Kind));
    CreateManager<TWatchDogManager>(SettingManagers.Slot(TWatchDogManager::Kind));
    CreateManager<TTouchScreenManager>(SettingManagers.Slot(TTouchScreenManager::Kind));
    CreateManager<TTimedPlayManager>(SettingManagers.Slot(TTimedPlayManager::Kind));
}

template <class TForm, class TManager>
void TDorunEditorAppLoader::CreateSettingForm(TForm *&global, const QString &action)
{
    auto form = std::make_unique<TForm>(settings::SettingManagers.Get<TManager>(), mainForm_.get());
    global = form.get();
    TForm **reference = &global;
    settingForms_.push_back({std::move(form), [reference] { *reference = nullptr; }});
    TForm *shown = global;
    mainForm_->Actions().Wire(action, [shown] { shown->ShowWindow(); });
}

// Hidden first, so that a window still shown saves as on any hide; then
// freed in the reverse order of their creation.
void TDorunEditorAppLoader::FreeSettingForms()
{
    workspace::ShowPlayControlSettings = nullptr;
    settings::ui::SettingPackageSenders = {};
    while (!settingForms_.empty()) {
        TSettingForm &last = settingForms_.back();
        last.form->hide();
        last.clearGlobal();
        settingForms_.pop_back();
    }
}

// The main window with the loader's language filter. The sixteen
// terminal-settings windows follow it, hidden, in the order of their
// managers.
void TDorunEditorAppLoader::CreateForms()
{
    mainForm_ = std::make_unique<workspace::TMainForm>(*model::FileManager, *core::ConfigManager);
    workspace::MainForm = mainForm_.get();
    mainForm_->SetLanguageFilter(&LanguageFilter());
    WirePublishing();
    CreateSettingForms();
}

// Send to WEB, Send to Sign and Export Package take the open project, saved
// first when it was modified and the user agrees; the upload dialogs send
// files that are already on disk.
void TDorunEditorAppLoader::WirePublishing()
{
    workspace::TMainForm *form = mainForm_.get();
    form->Actions().Wire("Act_SendToWeb", [form] {
        if (form->SaveCheck("SaveFileForPublish"))
            publish::ExecuteSendToWebForm(form, model::FileManager->GetFileName(), model::FileManager->FileDB());
    });
    form->Actions().Wire("Act_SendToSign", [form] {
        if (form->SaveCheck("SaveFileForPublish"))
            publish::ExecuteSendToSignForm(form, model::FileManager->GetFileName(), model::FileManager->FileDB());
    });
    form->Actions().Wire("Act_ExportPackage", [form] {
        if (form->SaveCheck("SaveFileForExport"))
            publish::ExecutePackageExportForm(form, model::FileManager->GetFileName(), model::FileManager->FileDB());
    });
    form->Actions().Wire("Act_UploadPackageLAN", [form] { publish::ExecutePackageUploadLANForm(form); });
    form->Actions().Wire("Act_BatchUploadPackageLAN", [form] { publish::ExecuteBatchUploadForm(form); });
    form->Actions().Wire("Act_UploadPackageFTP", [form] { publish::ExecutePackageUploadFTPForm(form); });
    form->Actions().Wire("Act_UploadConfigureLAN", [form] { publish::ExecuteConfigureUploadLANForm(form); });
    form->Actions().Wire("Act_UploadUpgradeLAN", [form] { publish::ExecuteUpgradeUploadLANForm(form); });
}

// The terminal-settings windows, hidden, in the order of their managers;
// their packages go to the setting-package send dialogs, the timed-play list
// to the web publishing dialog's timed-play mode.
void TDorunEditorAppLoader::CreateSettingForms()
{
    settings::ui::SettingPackageSenders.SendToWeb = publish::ExecuteConfigurationSendToWebForm;
    settings::ui::SettingPackageSenders.SendToSign = publish::ExecuteConfigurationSendToSignForm;
    settings::ui::SettingPackageSenders.SendTimedPlayToWeb = publish::ExecuteTimedPlaySendToWebForm;
    using namespace settings;
    using namespace settings::ui;
    CreateSettingForm<TPlayControlEditForm, TPlayControlManager>(PlayControlEditForm, "Act_PlayControlConfiguration");
    CreateSettingForm<TPlayPeriodEditForm, TPlayPeriodManager>(PlayPeriodEditForm, "Act_PlayPeriodConfiguration");
    CreateSettingForm<TPlayFilterEditForm, TPlayFilterManager>(PlayFilterEditForm, "Act_PlayFilterConfiguration");
    CreateSettingForm<TDynamicContentEditForm, TDynamicContentManager>(DynamicContentEditForm,
                                                                       "Act_DynamicContentConfiguration");
    CreateSettingForm<TTimingEditForm, TTimingManager>(TimingEditForm, "Act_TimingConfiguration");
    CreateSettingForm<TLogoEditForm, TLogoManager>(LogoEditForm, "Act_LogoConfiguration");
    CreateSettingForm<TVolumeEditForm, TVolumeManager>(VolumeEditForm, "Act_VolumeConfiguration");
    CreateSettingForm<TNetworkEditForm, TNetworkManager>(NetworkEditForm, "Act_NetworkConfiguration");
    CreateSettingForm<TRebootEditForm, TRebootManager>(RebootEditForm, "Act_RebootConfiguration");
    CreateSettingForm<TSensorEditForm, TSensorManager>(SensorEditForm, "Act_SensorConfiguration");
    CreateSettingForm<TPowerEditForm, TPowerManager>(PowerEditForm, "Act_PowerConfiguration");
    CreateSettingForm<TLedEditForm, TLedManager>(LedEditForm, "Act_LedConfiguration");
    CreateSettingForm<TLedScreenParameterEditForm, TLedScreenParameterManager>(LedScreenParameterEditForm,
                                                                               "Act_LedScreenParameterConfiguration");
    CreateSettingForm<TWatchDogEditForm, TWatchDogManager>(WatchDogEditForm, "Act_WatchDogConfiguration");
    CreateSettingForm<TTouchScreenEditForm, TTouchScreenManager>(TouchScreenEditForm,
                                                                 "Act_TouchScreenConfiguration");
    CreateSettingForm<TTimedPlayEditForm, TTimedPlayManager>(TimedPlayEditForm, "Act_TimedPlayConfiguration");
    workspace::ShowPlayControlSettings = [] { PlayControlEditForm->ShowWindow(); };
}

bool TDorunEditorAppLoader::Load()
{
    // The application title, as the name: a display name would be appended
    // to every window title on the desktop.
    QGuiApplication::setApplicationName("DorunEditor");
    splash_ = std::make_unique<core::TSplashForm>();
    struct FreeSplash {
        std::unique_ptr<core::TSplashForm> &splash;
        ~FreeSplash() { splash.reset(); }
    } freeSplash{splash_};
    try {
        splash_->show();
        ShowProgress(nullptr, "Starting...", 100);
        QThread::msleep(100);
        CreateManagers();
        ShowProgress(nullptr, "Loading forms...", 100);
        CreateForms();
        mainForm_->show();
        mainForm_->OpenStartupFile();
    } catch (const std::exception &e) {
        splash_.reset();
        FreeForms();
        core::ShowMessageBox(platform::ExceptionClassName(e) + ":\r\n" + QString::fromUtf8(e.what()), core::mkError);
        return false;
    }
    return true;
}
