// What every terminal-settings window shares: a top-level window, kept on
// top, resizable but not minimisable, made once at start and kept until
// exit, that edits the open document of its kind's manager.
//  - Eight actions ("Act_NewFile" ... "Act_Export"), the menus "&File" and
//    "&Tools" (translated under "Menu_<tag>", as the kinds' own menus are)
//    and the toolbar.
//  - The title: the title word (key "self.Caption"), " - ", the document's
//    file name, and " *" while it is modified. It follows the manager's
//    OnFileState; the manager's OnChange reloads the controls.
//  - Updating: set while the controls are filled from the document; the
//    kinds' change handlers do nothing then.
//  - Hiding (Exit, the close button) saves through the manager's SaveFile;
//    a new document asks for a name, and cancelling still hides.
//  - Export asks for the package file (preset in the export folder) and
//    writes it; Send to WEB and Send to Sign write the package into the
//    export folder without asking and hand it to the window's senders
//    (setting_package_senders.h), which must outlive it. A kind that publishes its document itself
//    (timed play) replaces Send to WEB's two halves, CanSendToWeb and
//    SendDocumentToWeb. While a package is written or sent (the archiver
//    and the transfers pump events) the file, export and send commands are
//    disabled.
//  - After a language change: the menus, the registered lists' column
//    captions ("<list>.Columns[<i>]"), then the title unless the kind's
//    options say otherwise.
// A kind builds its controls in its constructor and then calls Start, which
// fills them, hooks the manager and sets the title. Exceptions of exporting
// and sending reach the application's exception handler.
#pragma once

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>

class QAction;
class QMenu;
class QTreeWidget;

namespace core {
class TFormTranslator;
}

namespace settings {
class TCustomSettingManager;
}

namespace settings::ui {

struct TSettingPackageSenders;

struct TSettingEditFormOptions {
    // The window's section in the language files ("TPlayControlEditForm").
    QString Section;
    // The first word of the title ("PlayControl").
    QString TitleWord;
    // The kinds that keep their title after a language change.
    bool RebuildTitleOnLanguageChange = true;
    // The kinds whose controls are filled each time the window is shown
    // (and on the manager's OnChange) instead of at creation.
    bool FillOnShow = false;
    // The Tools menu's translation tag ("Menu_<tag>").
    int ToolsMenuTag = 2;
    // The LED configure package goes to players only: no Send to WEB.
    bool OffersSendToWeb = true;
    // The timed-play list goes to no sign: no Send to Sign.
    bool OffersSendToSign = true;
    // What the sign dialog is told the package is.
    int SendToSignMode = 0;
    // The package's extension and the export dialog's filter.
    QString PackageExtension = QStringLiteral(".configure");
    QString PackageFilter = QStringLiteral("Configure File (*.configure)|*.configure");
};

class TSettingEditForm : public QMainWindow {
public:
    using TExportConfigure = std::function<void(const QString &TargetFile)>;

    ~TSettingEditForm() override;

    TCustomSettingManager &Manager() const { return manager_; }
    bool Updating() const { return updating_; }
    QAction *Action(const QString &name) const;

    // Makes the window visible (centred on its parent the first time) or
    // brings it to the front; over a modal dialog it is modal until hidden.
    void ShowWindow();
    void UpdateCaption(const QString &FileName, bool Modified);

    void Export();
    void SendToWeb();
    void SendToSign();

    // The package's name: the document's file name with the package
    // extension (".configure") in place of its extension.
    QString PackageName() const;

protected:
    TSettingEditForm(TCustomSettingManager &manager, const TSettingPackageSenders &senders,
                     TSettingEditFormOptions options, TExportConfigure exportConfigure, QWidget *parent);

    // Sets Updating for its lifetime, restoring it also after a failure.
    class TUpdating {
    public:
        explicit TUpdating(TSettingEditForm &form) : form_(form), old_(form.updating_) { form.updating_ = true; }
        ~TUpdating() { form_.updating_ = old_; }
        TUpdating(const TUpdating &) = delete;
        TUpdating &operator=(const TUpdating &) = delete;

    private:
        TSettingEditForm &form_;
        bool old_;
    };

    // Puts every control to the document's values; run under Updating.
    virtual void LoadDocument() = 0;

    // The last step of a kind's constructor.
    void Start();
    // Send to WEB may run now: offered and its sender set.
    virtual bool CanSendToWeb() const;
    // Send to WEB's work, run with the commands disabled: the package,
    // written into the export folder, goes to the senders' SendToWeb.
    virtual void SendDocumentToWeb();
    const TSettingPackageSenders &Senders() const { return senders_; }
    // A list whose column captions are translated after a language change.
    void AddTranslatedList(QTreeWidget *list);
    // A kind's own menu, translated by its tag like File and Tools: on the
    // menu bar before Tools when parent is null, else a submenu of parent.
    QMenu *AddMenu(QMenu *parent, const QString &caption, int tag);
    // A text of the window's section in the active language ("Reboot").
    QString Translated(const QString &key, const QString &english) const;

    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void CreateActions();
    void Reload();
    void AfterLanguageChange();
    void WritePackage(const QString &TargetFile);
    void EnableCommands(bool enable);
    // Runs work with the file, export and send commands disabled.
    void RunBusy(const std::function<void()> &work);

    TCustomSettingManager &manager_;
    const TSettingPackageSenders &senders_;
    TSettingEditFormOptions options_;
    TExportConfigure exportConfigure_;
    bool updating_ = false;
    bool shownBefore_ = false;
    bool busy_ = false;
    QList<QAction *> actions_;
    struct TMenu {
        QMenu *menu;
        int tag;
        QString caption;
    };
    QList<TMenu> menus_;
    QMenu *toolsMenu_ = nullptr;
    struct TList {
        QTreeWidget *list;
        QStringList captions;
    };
    QList<TList> lists_;
    std::unique_ptr<core::TFormTranslator> translator_;
};

// A kind's window over its manager TManager (TVolumeManager): the typed
// document and, unless the kind packs its document itself, the manager's
// ExportConfigure as the export.
template <class TManager>
class TKindEditForm : public TSettingEditForm {
public:
    using TKindManager = TManager;

protected:
    TKindEditForm(TManager &manager, const TSettingPackageSenders &senders, TSettingEditFormOptions options,
                  QWidget *parent)
        : TKindEditForm(manager, senders, std::move(options),
                        [&manager](const QString &target) { manager.ExportConfigure(target); }, parent)
    {
    }
    TKindEditForm(TManager &manager, const TSettingPackageSenders &senders, TSettingEditFormOptions options,
                  TExportConfigure exportConfigure, QWidget *parent)
        : TSettingEditForm(manager, senders, std::move(options), std::move(exportConfigure), parent)
    {
    }

    typename TManager::TDocument &Document() const { return static_cast<TManager &>(Manager()).SettingsFile(); }
};

}  // namespace settings::ui
