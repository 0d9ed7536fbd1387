// The editor's main window "DORUNEDITOR": the menu bar and toolbar of every
// command (TMainFormActions), the workspace panes and a status bar with the
// maker's line.
//
// Panes, each filling its place, split by splitters:
//   left     the project tree above the schedule calendar
//   centre   the window editor above the play-list area, which shows the
//            welcome pane, or the play-list editor of the window selected
//            in the tree
//   right    the file explorer, shown 100 ms after the window is created
// The tree's selection goes to the window editor and the calendar and picks
// the play-list editor; the calendar's schedule selects the tree's node;
// files from the explorer go to the play-list editor.
//
// The title follows the project (application name, version, shortened file
// name and " *" while modified), the File menu the recent projects, Tools ›
// Languages the language files. A hand-over of a second start (front, open
// a file, quit) arrives at ReceiveInstanceMessage. Closing asks the file
// manager to close the project (its save prompt may cancel), except after a
// quit hand-over, which closes without asking; Closed tells the program.
//
// Uses the file manager and the settings it is given, which outlive it; it
// hooks the file manager's three events and clears them when freed.
// Interface thread only.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <memory>

#include "core/oem_controller.h"
#include "platform/single_instance_message.h"

class QLabel;
class QSplitter;
class QStackedWidget;

namespace core {
class TConfigManager;
class TFormTranslator;
}  // namespace core

namespace model {
class TFileManager;
class TProgramItem;
class TRegionItem;
class TScriptItem;
class TWindowItem;
}  // namespace model

namespace platform {
class TLanguageFilter;
}

namespace workspace {

class TBackgroundForm;
class TCalendarForm;
class TFileExplorerForm;
class TMainFormActions;
class TPlayEditForm;
class TWindowEditForm;
class TWindowSelectForm;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    TMainForm(model::TFileManager &fileManager, core::TConfigManager &config, QWidget *parent = nullptr);
    ~TMainForm() override;

    // Stores the filter and fills the language entries.
    void SetLanguageFilter(platform::TLanguageFilter *filter);
    // Opens the start-up project (the file after "-open", else the first
    // recent one, else the default project) and builds the tree.
    void OpenStartupFile();

    // The file manager's events.
    void UpdateTitle(const QString &fileName, bool modified);
    void ClearProjectTree();
    void UpdateRecentFilesMenu(const QStringList &list);

    // The file commands; each rebuilds the tree when the file manager
    // reports success.
    bool NewFile();
    bool OpenWithDialog();
    bool OpenFile(const QString &fileName, bool ask);
    bool OpenRecent(int index);

    // Before publishing or exporting: a modified project is saved first, when
    // the user agrees to the text of `key` ("SaveFileForPublish" or
    // "SaveFileForExport"). False stops the action: the box answered other
    // than OK, or the save failed. An unmodified project goes straight on.
    bool SaveCheck(const QString &key);

    // Options on the first page. A root region on the default screen before
    // moves to the new default screen when the dialog is confirmed.
    void ShowOptions();
    // Opens the help file beside the program; a missing one is named in an
    // error box.
    void ShowHelp();

    void HandleTreeSelectionChange(model::TRegionItem *region, model::TScriptItem *script,
                                   model::TProgramItem *program, model::TWindowItem *window);

    void ReceiveInstanceMessage(const platform::TSingleInstanceMessage &message);
    void BringToFront();

    // Shortens a path to at most about 40 characters: the folders that fit
    // after the first, ".../" and the file name. A leading "/" stays.
    static QString ShortenPath(const QString &fileName);

    TMainFormActions &Actions() const { return *actions_; }
    QString HelpFileName() const;
    QLabel *StatusText() const { return statusText_; }
    TWindowSelectForm *WindowSelectForm() const { return windowSelectForm_; }
    TCalendarForm *CalendarForm() const { return calendarForm_; }
    TBackgroundForm *BackgroundForm() const { return backgroundForm_; }
    TFileExplorerForm *FileExplorerForm() const { return fileExplorerForm_; }
    // The play-list area: the welcome pane, or the play-list editor.
    QStackedWidget *PlayArea() const { return playArea_; }
    // The play-list editor of the shown window; null while none is shown.
    TPlayEditForm *PlayEditForm() const { return playEditForm_; }
    TWindowEditForm *WindowEditForm() const { return windowEditForm_; }
    model::TWindowItem *ShownWindow() const { return shownWindow_; }

signals:
    // The window has closed; the program ends its event loop.
    void Closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void CreatePanes();
    void WireActions();
    void WireEditAction(const char *name, bool (TWindowSelectForm::*command)());
    // The pane fills its place.
    static void Dock(QWidget *place, QWidget *pane);
    void CreatePlayEditForm(model::TWindowItem &window, model::TScriptItem *script);
    void FreePlayEditForm();
    void Preview();
    void SelectLanguage(int index);
    void CheckCurrentLanguage();
    void AfterLanguageChange();
    void ApplyManufacturerName();
    QString ApplicationTitle() const;
    bool Rebuilt(bool opened);
    QString Text(const char *key, const char *englishDefault) const;

    model::TFileManager &fileManager_;
    core::TConfigManager &config_;
    core::TOemController oem_;
    platform::TLanguageFilter *languageFilter_ = nullptr;
    std::unique_ptr<TMainFormActions> actions_;
    std::unique_ptr<core::TFormTranslator> translator_;
    QString fileName_;
    bool modified_ = false;
    bool quitting_ = false;
    model::TWindowItem *shownWindow_ = nullptr;

    QSplitter *mainSplitter_ = nullptr;
    QSplitter *leftSplitter_ = nullptr;
    QSplitter *centreSplitter_ = nullptr;
    QWidget *windowEditPlace_ = nullptr;
    TWindowEditForm *windowEditForm_ = nullptr;
    QStackedWidget *playArea_ = nullptr;
    QLabel *statusText_ = nullptr;
    TWindowSelectForm *windowSelectForm_ = nullptr;
    TCalendarForm *calendarForm_ = nullptr;
    TBackgroundForm *backgroundForm_ = nullptr;
    TFileExplorerForm *fileExplorerForm_ = nullptr;
    TPlayEditForm *playEditForm_ = nullptr;
};

}  // namespace workspace
