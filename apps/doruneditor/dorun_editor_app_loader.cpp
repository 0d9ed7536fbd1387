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
#include "publish/ui/upload/batch_upload_form.h"
#include "publish/ui/configuration/configuration_send_to_sign_form.h"
#include "publish/ui/configuration/configuration_send_to_web_form.h"
#include "publish/ui/upload/configure_upload_lan_form.h"
#include "publish/ui/export/package_export_form.h"
#include "publish/ui/upload/package_upload_ftp_form.h"
#include "publish/ui/upload/package_upload_lan_form.h"
#include "publish/ui/send/send_to_sign_form.h"
#include "publish/ui/send/send_to_web_form.h"
#include "publish/ui/send/timed_play_send_to_web.h"
#include "publish/ui/upload/upgrade_upload_lan_form.h"
#include "render/file_convert_manager.h"
#include "render/thumbnail_cache_manager.h"
#include "settings/setting_managers.h"
#include "settings/standard_setting_managers.h"
#include "settings/ui/setting_edit_form.h"
#include "settings/ui/setting_package_senders.h"
#include "settings/ui/setting_windows.h"
#include "settings/ui/standard_setting_windows.h"
#include "workspace/dialogs/workspace_dialogs.h"
#include "workspace/main_form.h"
#include "workspace/main_form_actions.h"

TDorunEditorAppLoader::TDorunEditorAppLoader() = default;

TDorunEditorAppLoader::~TDorunEditorAppLoader() { FreeForms(); }

void TDorunEditorAppLoader::FreeForms()
{
    FreeSettingForms();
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
    // The terminal-settings managers follow, each created into its slot of
    // settings::SettingManagers in the order of the kind table, so that the
    // loader frees them in reverse before the core managers.
    settings::CreateSettingManagers(*this);
}

// The Options dialog lets go of the play-control window first; the windows
// are then hidden, so that one still shown saves as on any hide, and freed in
// the reverse order of their creation.
void TDorunEditorAppLoader::FreeSettingForms()
{
    workspace::RegisterOptionsDialog({});
    settingForms_.reset();
}

// The main window with the loader's language filter. The sixteen
// terminal-settings windows follow it, hidden, in the order of their
// managers.
void TDorunEditorAppLoader::CreateForms()
{
    mainForm_ = std::make_unique<workspace::TMainForm>(*model::FileManager, *core::ConfigManager);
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

// The terminal-settings windows, hidden, in the order of their managers,
// each shown by its Sign Configuration action and the play-control window
// also from the Options dialog; their packages go to the setting-package
// send dialogs, the timed-play list to the web publishing dialog's
// timed-play mode.
void TDorunEditorAppLoader::CreateSettingForms()
{
    settingSenders_.SendToWeb = publish::ExecuteConfigurationSendToWebForm;
    settingSenders_.SendToSign = publish::ExecuteConfigurationSendToSignForm;
    settingSenders_.SendTimedPlayToWeb = publish::ExecuteTimedPlaySendToWebForm;
    settingForms_ = std::make_unique<settings::ui::TSettingWindows>(
        settings::ui::StandardSettingWindows(), settings::SettingManagers, settingSenders_, mainForm_.get());
    workspace::TMainFormActions &actions = mainForm_->Actions();
    settingForms_->WireActions(
        [&actions](const QString &action, std::function<void()> show) { actions.Wire(action, std::move(show)); });
    settings::ui::TSettingEditForm *playControl = &settingForms_->Window(settings::TSettingKind::PlayControl);
    workspace::RegisterOptionsDialog([playControl] { playControl->ShowWindow(); });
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
