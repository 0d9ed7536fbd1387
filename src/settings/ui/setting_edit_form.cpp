/*
 * Gives a settings window its frame: actions, menus, toolbar, title, translation, and the ways a
 * document leaves it. The constructor makes the actions, but the manager's hooks, the translator
 * and any first fill wait for Start, when the derived window's controls exist. After that the
 * manager drives the window: OnChange leads through Reload to LoadDocument, and OnFileState to
 * UpdateCaption. Export and the two send commands test busy_ and then work inside RunBusy, which
 * sets that flag and disables the commands until the work ends.
 */
#include "settings/ui/setting_edit_form.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHideEvent>
#include <QMenuBar>
#include <QShowEvent>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>

#include "core/config_manager.h"
#include "core/file_open_utility_prompts.h"
#include "core/ui/form_translator.h"
#include "core/ui/message_box.h"
#include "settings/custom_setting_manager.h"
#include "settings/ui/setting_package_senders.h"

namespace settings::ui {

namespace {

// The name is the key that Action looks up. The plain caption serves the icon text and tip, while
// menuCaption carries the accelerator's ampersand.
struct TActionRow {
    const char *name;
    const char *caption;
    const char *menuCaption;
    QStyle::StandardPixmap icon;
};

const TActionRow kFileActions[] = {
    {"Act_NewFile", "New File", "&New File", QStyle::SP_FileIcon},
    {"Act_OpenFile", "Open File...", "&Open File...", QStyle::SP_DialogOpenButton},
    {"Act_SaveFile", "Save File", "&Save File", QStyle::SP_DialogSaveButton},
    {"Act_SaveAsFile", "Save File As...", "S&ave File As...", QStyle::SP_DialogSaveButton},
    {"Act_Exit", "Exit", "Exit", QStyle::SP_DialogCloseButton},
};
const TActionRow kToolsActions[] = {
    {"Act_SendToWeb", "Send to WEB...", "&Send to WEB...", QStyle::SP_DriveNetIcon},
    {"Act_SendToSign", "Send to Sign...", "S&end to Sign...", QStyle::SP_ComputerIcon},
    {"Act_Export", "Export...", "E&xport...", QStyle::SP_ArrowRight},
};

// Shows the busy cursor for its lifetime.
struct TBusyCursor {
    TBusyCursor() { QGuiApplication::setOverrideCursor(Qt::BusyCursor); }
    // Runs also when the export throws, so each override is matched by one restore.
    ~TBusyCursor() { QGuiApplication::restoreOverrideCursor(); }
};

}  // namespace

// The manager and senders are kept as references, and the destructor still writes to the manager,
// so both must outlive the window.
TSettingEditForm::TSettingEditForm(TCustomSettingManager &manager, const TSettingPackageSenders &senders,
                                   TSettingEditFormOptions options, TExportConfigure exportConfigure, QWidget *parent)
    : QMainWindow(parent),
      manager_(manager),
      senders_(senders),
      options_(std::move(options)),
      exportConfigure_(std::move(exportConfigure))
{
    setObjectName(options_.Section);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(options_.TitleWord);
    CreateActions();
}

TSettingEditForm::~TSettingEditForm()
{
    // Both callbacks capture this window; left in place, the manager would call into a destroyed
    // object.
    manager_.OnFileState = nullptr;
    manager_.OnChange = nullptr;
}

// Menu and toolbar share the same QAction objects, so enabling, hiding or renaming an action
// reaches both places.
void TSettingEditForm::CreateActions()
{
    QMenuBar *bar = menuBar();
    QToolBar *toolBar = addToolBar(QStringLiteral("ToolBar"));
    toolBar->setObjectName(QStringLiteral("ToolBar1"));
    toolBar->setMovable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    auto addMenu = [this, bar](const char *caption, int tag) {
        QMenu *menu = bar->addMenu(QString::fromUtf8(caption));
        // The English title is kept beside the tag as the fallback for later translations, since
        // the menu's own title gets overwritten.
        menus_ << TMenu{menu, tag, menu->title()};
        return menu;
    };
    auto addAction = [this](QMenu *menu, const TActionRow &row) {
        auto *action = new QAction(style()->standardIcon(row.icon), QString::fromUtf8(row.caption), this);
        action->setObjectName(QString::fromLatin1(row.name));
        action->setIconText(QString::fromUtf8(row.caption));
        menu->addAction(action);
        actions_ << action;
        return action;
    };
    QMenu *file = addMenu("&File", 1);
    for (const TActionRow &row : kFileActions) {
        if (QLatin1String(row.name) == QLatin1String("Act_Exit"))
            file->addSeparator();
        addAction(file, row);
    }
    QMenu *tools = addMenu("&Tools", options_.ToolsMenuTag);
    toolsMenu_ = tools;
    for (const TActionRow &row : kToolsActions)
        addAction(tools, row);
    // The menus show the accelerated captions; the toolbar shows the icons
    // with the plain captions as tips.
    for (QAction *action : actions_)
        action->setToolTip(action->text());
    // Has to follow the tips: they are copied from the action's text, which would otherwise
    // already hold the ampersands.
    for (const TActionRow &row : kFileActions)
        Action(QString::fromLatin1(row.name))->setText(QString::fromUtf8(row.menuCaption));
    for (const TActionRow &row : kToolsActions)
        Action(QString::fromLatin1(row.name))->setText(QString::fromUtf8(row.menuCaption));

    toolBar->addAction(Action("Act_NewFile"));
    toolBar->addAction(Action("Act_OpenFile"));
    toolBar->addAction(Action("Act_SaveFile"));
    toolBar->addSeparator();
    toolBar->addAction(Action("Act_SendToWeb"));
    toolBar->addAction(Action("Act_SendToSign"));
    toolBar->addAction(Action("Act_Export"));

    connect(Action("Act_NewFile"), &QAction::triggered, this, [this] { manager_.NewFile(); });
    connect(Action("Act_OpenFile"), &QAction::triggered, this, [this] { manager_.OpenWithDialog(); });
    connect(Action("Act_SaveFile"), &QAction::triggered, this, [this] { manager_.SaveFile(); });
    connect(Action("Act_SaveAsFile"), &QAction::triggered, this, [this] { manager_.SaveFileAs(); });
    connect(Action("Act_Exit"), &QAction::triggered, this, [this] { close(); });
    connect(Action("Act_SendToWeb"), &QAction::triggered, this, [this] { SendToWeb(); });
    connect(Action("Act_SendToSign"), &QAction::triggered, this, [this] { SendToSign(); });
    connect(Action("Act_Export"), &QAction::triggered, this, [this] { Export(); });
    Action("Act_SendToWeb")->setVisible(options_.OffersSendToWeb);
    Action("Act_SendToSign")->setVisible(options_.OffersSendToSign);
}

// Gives null for an unknown name. The calls in this class use the result unchecked, so their names
// must match the action tables exactly.
QAction *TSettingEditForm::Action(const QString &name) const
{
    for (QAction *action : actions_)
        if (action->objectName() == name)
            return action;
    return nullptr;
}

void TSettingEditForm::Start()
{
    // Here, not in the base's constructor, so that the kind's CanSendToWeb
    // is the one asked.
    EnableCommands(true);
    // Windows that fill on show skip this and are loaded by showEvent instead.
    if (!options_.FillOnShow)
        Reload();
    // Assigning replaces any callback already set, so a manager can report to just one window at a
    // time.
    manager_.OnFileState = [this](TCustomSettingManager *, const QString &fileName, bool modified) {
        UpdateCaption(fileName, modified);
    };
    manager_.OnChange = [this](TCustomSettingManager *) { Reload(); };
    // Made once the controls exist: it remembers their English texts.
    translator_ = std::make_unique<core::TFormTranslator>(this, options_.Section);
    translator_->AfterLanguageChange = [this] { AfterLanguageChange(); };
    // The hook reports later changes only, so the first full title is set here, after the
    // translator it looks the word up in.
    UpdateCaption(manager_.GetFileName(), manager_.GetModified());
}

void TSettingEditForm::Reload()
{
    TUpdating updating(*this);
    LoadDocument();
}

// The captions are read from the header as they stand and become the English fallbacks, so call
// this before any translation has changed them.
void TSettingEditForm::AddTranslatedList(QTreeWidget *list)
{
    QStringList captions;
    for (int i = 0; i < list->columnCount(); ++i)
        captions << list->headerItem()->text(i);
    lists_ << TList{list, captions};
}

// The caption passed in is kept as the English fallback. AfterLanguageChange looks the menu up by
// tag, so a tag of 5 gives the key "Menu_5".
QMenu *TSettingEditForm::AddMenu(QMenu *parent, const QString &caption, int tag)
{
    auto *menu = new QMenu(caption, parent ? static_cast<QWidget *>(parent) : menuBar());
    if (parent)
        parent->addMenu(menu);
    else
        menuBar()->insertMenu(toolsMenu_->menuAction(), menu);
    menus_ << TMenu{menu, tag, caption};
    return menu;
}

// Until Start has made the translator, the English text is returned.
QString TSettingEditForm::Translated(const QString &key, const QString &english) const
{
    return translator_ ? translator_->Translator().Lookup(key, english) : english;
}

void TSettingEditForm::UpdateCaption(const QString &FileName, bool Modified)
{
    const QString word = translator_ ? translator_->Translator().Lookup("self.Caption", options_.TitleWord)
                                     : options_.TitleWord;
    // With the title word "Reboot" and a modified document "a.xml" this gives "Reboot - a.xml *".
    setWindowTitle(word + " - " + FileName + (Modified ? " *" : ""));
}

void TSettingEditForm::AfterLanguageChange()
{
    const platform::TTranslator &translator = translator_->Translator();
    for (const TMenu &menu : menus_)
        menu.menu->setTitle(translator.Lookup("Menu_" + QString::number(menu.tag), menu.caption));
    for (const TList &list : lists_)
        for (int i = 0; i < list.captions.size(); ++i)
            list.list->headerItem()->setText(
                i, translator.Lookup(list.list->objectName() + ".Columns[" + QString::number(i) + "]",
                                     list.captions[i]));
    // This must come last, as it puts the file name and the modified mark back behind the newly
    // translated word.
    if (options_.RebuildTitleOnLanguageChange)
        UpdateCaption(manager_.GetFileName(), manager_.GetModified());
}

void TSettingEditForm::ShowWindow()
{
    // Centring happens once, and only with a parent; later calls leave the window where the user
    // moved it.
    if (!shownBefore_ && parentWidget()) {
        shownBefore_ = true;
        QRect frame = frameGeometry();
        frame.moveCenter(parentWidget()->frameGeometry().center());
        move(frame.topLeft());
    }
    // Shown from a modal dialog (the options' verification button), the
    // window would be blocked by it: it becomes modal itself until hidden.
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != this && windowModality() == Qt::NonModal) {
        // Qt applies a new modality only when the window is next shown, so it is hidden first. If
        // it was visible, that runs hideEvent, which saves the document and resets the modality to
        // NonModal; the modality must therefore be set after hiding.
        hide();
        setWindowModality(Qt::ApplicationModal);
    }
    show();
    raise();
    activateWindow();
}

void TSettingEditForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // A spontaneous event comes from the window system, such as a restore after minimising, and
    // must not refill the controls.
    if (options_.FillOnShow && !event->spontaneous())
        Reload();
}

void TSettingEditForm::hideEvent(QHideEvent *event)
{
    QMainWindow::hideEvent(event);
    // When the window system hides the window, nothing is saved and the modality stays.
    if (event->spontaneous())
        return;
    // Drops the modality ShowWindow may have set, so the next showing decides afresh.
    setWindowModality(Qt::NonModal);
    manager_.SaveFile();
}

QString TSettingEditForm::PackageName() const
{
    // Only the last suffix is replaced: "a.b.xml" becomes "a.b.configure".
    return QFileInfo(manager_.GetFileName()).completeBaseName() + options_.PackageExtension;
}

void TSettingEditForm::EnableCommands(bool enable)
{
    for (const char *name : {"Act_NewFile", "Act_OpenFile", "Act_SaveFile", "Act_SaveAsFile", "Act_Export"})
        Action(name)->setEnabled(enable);
    // Asks the virtual CanSendToWeb, so a derived window can apply its own condition.
    Action("Act_SendToWeb")->setEnabled(enable && CanSendToWeb());
    Action("Act_SendToSign")->setEnabled(enable && options_.OffersSendToSign && bool(senders_.SendToSign));
}

void TSettingEditForm::RunBusy(const std::function<void()> &work)
{
    // Restoring in a destructor also covers work that throws: the commands come back and the
    // exception passes on to the caller.
    struct TRestore {
        TSettingEditForm &form;
        ~TRestore()
        {
            form.busy_ = false;
            form.EnableCommands(true);
        }
    } restore{*this};
    // Disabling the actions does not stop direct calls to the public Export, SendToWeb and
    // SendToSign; those test this flag. RunBusy itself does not, so a caller must check before
    // entering.
    busy_ = true;
    EnableCommands(false);
    work();
}

void TSettingEditForm::WritePackage(const QString &TargetFile)
{
    // The busy cursor covers the writing alone; it is gone before a sender is called.
    TBusyCursor cursor;
    exportConfigure_(TargetFile);
}

void TSettingEditForm::Export()
{
    if (busy_)
        return;
    QString fileName = core::ConfigManager->GetExportFileName(PackageName());
    // Cancelling leaves before RunBusy, so nothing is written and the commands were never
    // disabled.
    if (!core::FileOpenUtilityPrompts->ExecuteSaveDialog(options_.PackageFilter, "*" + options_.PackageExtension,
                                                          fileName))
        return;
    RunBusy([this, &fileName] { WritePackage(fileName); });
    // Reached only if the export did not throw, and by then the commands are enabled again.
    core::ShowMessageBox("File " + fileName + " been packed.", core::mkInformation, this);
}

bool TSettingEditForm::CanSendToWeb() const
{
    return options_.OffersSendToWeb && bool(senders_.SendToWeb);
}

void TSettingEditForm::SendDocumentToWeb()
{
    const QString fileName = core::ConfigManager->GetExportFileName(PackageName());
    // The package must be complete on disk before the sender gets its name; an exception here
    // means nothing is sent.
    WritePackage(fileName);
    senders_.SendToWeb(this, fileName);
}

void TSettingEditForm::SendToWeb()
{
    if (busy_ || !CanSendToWeb())
        return;
    RunBusy([this] { SendDocumentToWeb(); });
}

void TSettingEditForm::SendToSign()
{
    if (busy_ || !options_.OffersSendToSign || !senders_.SendToSign)
        return;
    const QString fileName = core::ConfigManager->GetExportFileName(PackageName());
    // Capturing fileName by reference works because RunBusy finishes the work before it returns.
    RunBusy([this, &fileName] {
        WritePackage(fileName);
        senders_.SendToSign(this, fileName, options_.SendToSignMode);
    });
}

}  // namespace settings::ui
