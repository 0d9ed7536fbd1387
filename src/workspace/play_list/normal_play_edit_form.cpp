/*
 * Builds the play-list editor and carries commands from its buttons, menus, dialogs and drops to
 * the panel, which changes the window. Methods that add plays note the count first, so
 * SelectNewItems can select what really went in. The panel answers through callbacks: selection
 * reports switch the commands and go on to the base class, scroll requests move the scroll bar,
 * and drags run through DragOver and DragDrop. Drags beside the tiles reach those two through the
 * viewport's event filter. Handlers that can throw are wrapped in RunShowingErrors, while AddFiles
 * lets exceptions out.
 */
#include "workspace/play_list/normal_play_edit_form.h"

#include "core/config_manager.h"
#include "core/ui/file_drops.h"
#include "core/ui/file_open_utility_dialogs.h"
#include "core/ui/form_translator.h"
#include "core/ui/message_box.h"
#include "core/ui/named.h"
#include "core/ui/shown_errors.h"
#include "model/clipboard_controller.h"
#include "model/window_item.h"
#include "workspace/play_list/media_list.h"
#include "workspace/play_list/statistics_form.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace workspace {

using core::Named;

namespace {

using model::TPlayItemType;

struct TKindMenuItem {
    const char *name;
    const char *text;
    TPlayItemType kind;
    // Offered whatever the window's kind filter says.
    bool always;
    // In the kind menu only, not in the popup's "New Item".
    bool kindMenuOnly;
};

// BuildMenus walks this table from top to bottom, so its order is the order of the entries in both
// menus.
constexpr TKindMenuItem kKindMenu[] = {
    {"mniVideoFile", "&Video File...", TPlayItemType::VideoFile, false, false},
    {"mniVideoStream", "Video Str&eam...", TPlayItemType::VideoStream, false, false},
    {"mniVideoSignal", "Video Sig&nal...", TPlayItemType::VideoSignal, false, false},
    {"mniFlashFile", "&Flash File...", TPlayItemType::FlashFile, false, false},
    {"mniWeb", "&Web...", TPlayItemType::Web, false, false},
    {"mniImageFile", "&Image File...", TPlayItemType::ImageFile, false, false},
    {"mniGifImageFile", "&Gif Image File...", TPlayItemType::GifImageFile, false, false},
    {"mniTextFile", "&Text File...", TPlayItemType::TextFile, false, false},
    {"mniText", "T&ext...", TPlayItemType::Text, false, false},
    {"mniPixelText", "&Pixel Text...", TPlayItemType::PixelText, true, false},
    {"mniMSWordFile", "&MS Word File...", TPlayItemType::MSWordFile, false, false},
    {"mniMSExcelFile", "MS &Excel File...", TPlayItemType::MSExcelFile, false, false},
    {"mniSubtitleTextFile", "&Subtitle Text File...", TPlayItemType::SubtitleTextFile, false, false},
    {"mniMultiLineTextFile", "M&ulti Line Text File...", TPlayItemType::MultiLineTextFile, true, false},
    {"mniRSSText", "&RSS Text...", TPlayItemType::RSSText, false, false},
    {"mniDatabase", "&Database...", TPlayItemType::Database, false, false},
    {"mniClock", "&Clock...", TPlayItemType::Clock, false, false},
    {"mniTimer", "Time&r...", TPlayItemType::Timer, false, false},
    {"mniWeather", "Weat&her...", TPlayItemType::Weather, false, false},
    {"mniSensor", "Sens&or...", TPlayItemType::Sensor, false, false},
    {"mniNoise", "&Noise...", TPlayItemType::Noise, true, false},
    {"mniExternalProgram", "External &Program...", TPlayItemType::ExternalProgram, true, false},
    {"mniPis", "PIS...", TPlayItemType::Pis, true, true},
};

// The filter is a bit mask indexed by the kind's number: a filter of 5 (binary 101) allows kinds 0
// and 2 and refuses 1. Codes of 31 and above are refused before the shift, since shifting a 32-bit
// int by its width or more is undefined; such a kind can only be offered through the always flag.
bool KindAllowed(const TKindMenuItem &item, int filterType)
{
    const int code = static_cast<int>(item.kind);
    return item.always || (code < 31 && ((filterType >> code) & 1) != 0);
}

}  // namespace

// The order of steps matters: BuildToolBar adds its row to the layout made here, BuildMenus hooks
// the popup to the scroll box, and Rebuild fires the selection callback, which needs the panel and
// the buttons in place.
TNormalPlayEditForm::TNormalPlayEditForm(QWidget *owner, model::TWindowItem &window, model::TScriptItem *script,
                                         const TPlayEditServices &services)
    : TCustomPlayEditForm(owner, window, script, services)
{
    setObjectName(QStringLiteral("TNormalPlayEditForm"));
    setWindowTitle(QStringLiteral("Edit Play..."));
    setAcceptDrops(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildToolBar();

    scrollBox_ = Named(new QScrollArea(this), "scl1");
    scrollBox_->setWidgetResizable(true);
    scrollBox_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scrollBox_->setBackgroundRole(QPalette::Base);
    scrollBox_->setFocusPolicy(Qt::StrongFocus);
    // The panel is only as high as its tiles, so below a short list the pointer is over the
    // viewport. It takes drops and sends its events to eventFilter, so that this free space
    // follows the panel's drag rules.
    scrollBox_->viewport()->setAcceptDrops(true);
    scrollBox_->viewport()->installEventFilter(this);
    layout->addWidget(scrollBox_);

    panel_ = new TPlayItemEditPanel(window, services, scrollBox_);
    panel_->OnSelectionChange = [this](TPlayItemEditPanel *, const TPlayItemEditPanel::TPlays &plays) {
        HandleSelectionChange(plays);
    };
    panel_->OnEnsureVisible = [this](TPlayItemEditPanel *, int top, int bottom) { HandleEnsureVisible(top, bottom); };
    panel_->OnDragOver = [this](QDragMoveEvent *event) { PanelDragEvent(event, true); };
    panel_->OnDragDrop = [this](QDropEvent *event) { PanelDropEvent(event, true); };
    scrollBox_->setWidget(panel_);

    BuildMenus();
    translator_ = std::make_unique<core::TFormTranslator>(this, QStringLiteral("TNormalPlayEditForm"));
    // Other programs can change the clipboard too, so Paste follows its signal and not just the
    // form's own copies.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TNormalPlayEditForm::UpdatePaste);
    panel_->Rebuild();
    UpdateButtons();
}

// Defined here because the header only forward-declares TFormTranslator, and the unique_ptr needs
// the whole type to destroy it.
TNormalPlayEditForm::~TNormalPlayEditForm() = default;

// From here on the panel follows neither model changes nor finished thumbnails, though the form
// still exists.
void TNormalPlayEditForm::ReleaseWindow() { panel_->Detach(); }

// Needs the form's vertical layout and sets the four buttons that UpdateButtons switches. The
// handlers read panel_ and kindMenu_ only when clicked, so they can be connected before either is
// created.
void TNormalPlayEditForm::BuildToolBar()
{
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(2, 2, 2, 2);
    bar->setSpacing(1);
    QToolButton *newFile = AddButton("btn1", QStringLiteral("New File Item..."), QStyle::SP_FileIcon);
    QToolButton *newItem = AddButton("btn2", QStringLiteral("New Item..."), QStyle::SP_FileDialogNewFolder);
    QToolButton *import = AddButton("btn3", QStringLiteral("Import Media List..."), QStyle::SP_DialogOpenButton);
    modifyButton_ = AddButton("btn4", QStringLiteral("Modify Item..."), QStyle::SP_FileDialogDetailedView);
    deleteButton_ = AddButton("btn5", QStringLiteral("Delete Item"), QStyle::SP_TrashIcon);
    upButton_ = AddButton("btn6", QStringLiteral("Move Item Up"), QStyle::SP_ArrowUp);
    downButton_ = AddButton("btn7", QStringLiteral("Move Item Down"), QStyle::SP_ArrowDown);
    QToolButton *spotMode = AddButton("btn8", QStringLiteral("Spot Editor..."), -1);
    spotMode->setText(QStringLiteral("Spot Mode"));
    spotMode->setFixedWidth(94);
    spotMode->setAutoRaise(false);
    for (QToolButton *button : {newFile, newItem, import, modifyButton_, deleteButton_, upButton_, downButton_})
        bar->addWidget(button);
    bar->addStretch();
    bar->addWidget(spotMode);
    static_cast<QVBoxLayout *>(layout())->addLayout(bar);

    connect(newFile, &QToolButton::clicked, this, &TNormalPlayEditForm::ChooseFiles);
    connect(newItem, &QToolButton::clicked, this,
            [this, newFile] { kindMenu_->popup(newFile->mapToGlobal(newFile->rect().bottomLeft())); });
    connect(import, &QToolButton::clicked, this, &TNormalPlayEditForm::ChooseMediaListToImport);
    // Editing can throw, and Qt does not support exceptions that leave a slot, so the wrapper
    // catches and shows them.
    connect(modifyButton_, &QToolButton::clicked, this,
            [this] { core::RunShowingErrors([this] { panel_->EditSelected(); }); });
    connect(deleteButton_, &QToolButton::clicked, this, [this] { panel_->DeleteSelected(); });
    connect(upButton_, &QToolButton::clicked, this, [this] { panel_->MoveSelectedUp(); });
    connect(downButton_, &QToolButton::clicked, this, [this] { panel_->MoveSelectedDown(); });
    connect(spotMode, &QToolButton::clicked, this, [this] { PostEditorSwap(true); });
}

QAction *TNormalPlayEditForm::AddAction(QMenu &menu, const char *name, const QString &text)
{
    return Named(menu.addAction(text), name);
}

// Fills the tool bar's kind menu and the popup's submenu from one table, so a kind has the same
// state in both. The filter is read once, when the form is built.
void TNormalPlayEditForm::BuildMenus()
{
    kindMenu_ = Named(new QMenu(this), "PlayItemSelectMenu");
    popupMenu_ = Named(new QMenu(this), "PopupMenu1");

    connect(AddAction(*popupMenu_, "NewFileItem1", QStringLiteral("New File Item...")), &QAction::triggered, this,
            &TNormalPlayEditForm::ChooseFiles);
    QMenu *newItems = popupMenu_->addMenu(QStringLiteral("New Item"));
    Named(newItems->menuAction(), "NewItem1");
    const int filter = Window().FilterType();
    for (const TKindMenuItem &item : kKindMenu) {
        const QString text = QString::fromLatin1(item.text);
        for (QMenu *menu : {kindMenu_, newItems}) {
            if (menu == newItems && item.kindMenuOnly)
                continue;
            QAction *action = AddAction(*menu, menu == kindMenu_ ? item.name : "", text);
            // The popup's copies get a 2 after the name, such as mniClock2, so that a search by
            // object name can tell them from the kind menu's entries.
            if (menu == newItems)
                action->setObjectName(QString::fromLatin1(item.name) + QStringLiteral("2"));
            action->setEnabled(KindAllowed(item, filter));
            connect(action, &QAction::triggered, this, [this, kind = item.kind] { NewKindItem(kind); });
        }
    }
    connect(AddAction(*popupMenu_, "ImportMediaList1", QStringLiteral("Import Media List...")), &QAction::triggered,
            this, &TNormalPlayEditForm::ChooseMediaListToImport);
    connect(AddAction(*popupMenu_, "ExportMediaList1", QStringLiteral("Export Media List...")), &QAction::triggered,
            this, &TNormalPlayEditForm::ChooseMediaListToExport);
    modifyAction_ = AddAction(*popupMenu_, "ModifyItem1", QStringLiteral("Modify Item..."));
    connect(modifyAction_, &QAction::triggered, this,
            [this] { core::RunShowingErrors([this] { panel_->EditSelected(); }); });
    deleteAction_ = AddAction(*popupMenu_, "DeleteItem1", QStringLiteral("Delete Item"));
    connect(deleteAction_, &QAction::triggered, this, [this] { panel_->DeleteSelected(); });
    popupMenu_->addSeparator();
    connect(AddAction(*popupMenu_, "Statistics1", QStringLiteral("Statistics...")), &QAction::triggered, this,
            &TNormalPlayEditForm::ShowStatistics);
    popupMenu_->addSeparator();
    cutAction_ = AddAction(*popupMenu_, "Cut1", QStringLiteral("Cut"));
    copyAction_ = AddAction(*popupMenu_, "Copy1", QStringLiteral("Copy"));
    pasteAction_ = AddAction(*popupMenu_, "Paste1", QStringLiteral("Paste"));
    const std::pair<QAction *, QKeySequence> keys[] = {{cutAction_, QKeySequence(Qt::CTRL | Qt::Key_X)},
                                                        {copyAction_, QKeySequence(Qt::CTRL | Qt::Key_C)},
                                                        {pasteAction_, QKeySequence(Qt::CTRL | Qt::Key_V)}};
    // Adding the actions to the form as well makes the keys work while the popup is closed. The
    // shortcut context limits them to focus inside this form, so other windows keep these keys for
    // themselves.
    for (const auto &[action, key] : keys) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }
    connect(cutAction_, &QAction::triggered, this,
            [this] { core::RunShowingErrors([this] { panel_->CopySelected(true); }); });
    connect(copyAction_, &QAction::triggered, this,
            [this] { core::RunShowingErrors([this] { panel_->CopySelected(false); }); });
    connect(pasteAction_, &QAction::triggered, this,
            [this] { core::RunShowingErrors([this] { panel_->Paste(); }); });
    connect(popupMenu_, &QMenu::aboutToShow, this, &TNormalPlayEditForm::UpdatePaste);

    scrollBox_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(scrollBox_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { popupMenu_->popup(scrollBox_->mapToGlobal(pos)); });
    UpdatePaste();
}

// The buttons and the panel must exist, but the actions may still be null, which lets this run
// before BuildMenus.
void TNormalPlayEditForm::UpdateButtons()
{
    const bool selected = !panel_->GetSelectedPlays().empty();
    for (QToolButton *button : {modifyButton_, deleteButton_, upButton_, downButton_})
        button->setEnabled(selected);
    for (QAction *action : {modifyAction_, deleteAction_, cutAction_, copyAction_})
        if (action)
            action->setEnabled(selected);
}

void TNormalPlayEditForm::UpdatePaste()
{
    if (pasteAction_)
        pasteAction_->setEnabled(model::TClipboardController::GetClipboardKind() == model::TClipboardKind::Play);
}

void TNormalPlayEditForm::HandleSelectionChange(const TPlayItemEditPanel::TPlays &plays)
{
    UpdateButtons();
    DoSelectionChange(plays);
}

// Scrolls no further than needed, and not at all if the strip is in view. With a view 300 high at
// position 0, the strip 340 to 430 gives 430 - 300 = 130; from position 400 the strip 170 to 260
// gives its top, 170.
void TNormalPlayEditForm::HandleEnsureVisible(int top, int bottom)
{
    QScrollBar *bar = scrollBox_->verticalScrollBar();
    const int position = bar->value();
    const int height = scrollBox_->viewport()->height();
    int target = position;
    bool moved = false;
    if (position + height < bottom) {
        // A strip higher than the view cannot fit, so its top is shown and its end stays out of
        // sight.
        target = height < bottom - top ? top : bottom - height;
        moved = true;
    }
    if (position > top) {
        target = top;
        moved = true;
    }
    if (moved)
        bar->setValue(target);
}

// Counts the added plays in the model, not by the files asked for, because a cancelled dialog adds
// nothing. With 5 plays before and 2 added, index -1 selects 5 to 6 and index 2 selects 2 to 3. If
// nothing was added, the old selection stays.
void TNormalPlayEditForm::SelectNewItems(int oldCount, int index)
{
    const int added = Window().GetPlayCount() - oldCount;
    if (added == 0)
        return;
    const int first = index < 0 ? oldCount : index;
    panel_->SelectRange(first, first + added - 1);
}

// A negative index appends each file; otherwise the place moves on after each one, which keeps
// their order: from index 2, three files are inserted at 2, 3 and 4.
void TNormalPlayEditForm::AddFiles(const QStringList &files, int index)
{
    const int count = Window().GetPlayCount();
    try {
        int at = index;
        for (const QString &file : files) {
            panel_->AddFile(file, at);
            if (at >= 0)
                ++at;
        }
    } catch (...) {
        // The files before the failing one stay in the list, so they are selected before the
        // exception goes on.
        SelectNewItems(count, index);
        throw;
    }
    SelectNewItems(count, index);
}

void TNormalPlayEditForm::AddFile(const QString &fileName, int index) { AddFiles({fileName}, index); }

// NewItem answers false when, for instance, the dialog is cancelled; the selection is then left
// alone.
void TNormalPlayEditForm::NewKindItem(model::TPlayItemType kind)
{
    core::RunShowingErrors([this, kind] {
        const int count = Window().GetPlayCount();
        if (panel_->NewItem(kind, QString(), -1))
            SelectNewItems(count, -1);
    });
}

// Pairs of a label and its patterns, joined by "|", with semicolons between the patterns. Each
// pair but the last must end in "|", or the next label would be read as part of the patterns.
QString TNormalPlayEditForm::OpenFilter() const
{
    const platform::TTranslator &tr = translator_->Translator();
    return tr.Lookup(QStringLiteral("AllSupportedFiles"), QStringLiteral("All Supported Files")) +
           QStringLiteral("|*.avi;*.mpg;*.mpeg;*.wmv;*.rmvb;*.vob;*.mkv;*.mp4;*.m4v;*.mov;*.swf;*.jpg;*.jpeg;*.bmp;"
                          "*.gif;*.png;*.txt;*.rtf;*.doc;*.xls;*.ppt;*.pps;*.mdb|") +
           tr.Lookup(QStringLiteral("VideoFiles"), QStringLiteral("Video Files")) +
           QStringLiteral(" (*.avi;*.mpg;*.mpeg;*.wmv;*.rmvb;*.vob;*.mkv;*.mp4;*.mov)|*.avi;*.mpg;*.mpeg;*.wmv;*.rmvb;"
                          "*.vob;*.mkv;*.mp4;*.m4v;*.mov|") +
           tr.Lookup(QStringLiteral("FlashFiles"), QStringLiteral("Flash Files")) + QStringLiteral(" (*.swf)|*.swf|") +
           tr.Lookup(QStringLiteral("ImageFiles"), QStringLiteral("Image Files")) +
           QStringLiteral(" (*.jpg;*.jpeg;*.bmp;*.png)|*.jpg;*.jpeg;*.bmp;*.png|") +
           tr.Lookup(QStringLiteral("GifImageFiles"), QStringLiteral("Gif Image Files")) +
           QStringLiteral(" (*.gif)|*.gif|") + tr.Lookup(QStringLiteral("TextFiles"), QStringLiteral("Text Files")) +
           QStringLiteral(" (*.txt)|*.txt|") + tr.Lookup(QStringLiteral("AllFiles"), QStringLiteral("All Files")) +
           QStringLiteral(" (*.*)|*.*");
}

void TNormalPlayEditForm::ChooseFiles()
{
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters(core::TFileOpenUtilityDialogs::NameFilters(OpenFilter()));
    if (dialog.exec() == QDialog::Accepted)
        AddChosenFiles(dialog.selectedFiles());
}

// Each file has its own error handler, so a failure costs only that file: of three files with a
// bad second one, two are appended. The selection is set once, after the loop.
void TNormalPlayEditForm::AddChosenFiles(const QStringList &files)
{
    const int count = Window().GetPlayCount();
    for (const QString &file : files)
        core::RunShowingErrors([this, &file] { panel_->AddFile(file, -1); }, core::mkWarning);
    SelectNewItems(count, -1);
}

void TNormalPlayEditForm::ChooseMediaListToImport()
{
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("OpenDialog2"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The list is tested first because first() must not be called on an empty one.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        ImportMediaListFile(dialog.selectedFiles().first());
}

void TNormalPlayEditForm::ImportMediaListFile(const QString &fileName)
{
    QStringList names;
    core::RunShowingErrors([&] { names = ImportMediaList(fileName, services_.Config.MediaSearchPath); });
    // If reading failed, the error has been shown and names is still empty, so this call adds
    // nothing and keeps the selection.
    AddChosenFiles(names);
}

void TNormalPlayEditForm::ChooseMediaListToExport()
{
    const platform::TTranslator &tr = translator_->Translator();
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(core::TFileOpenUtilityDialogs::NameFilters(
        tr.Lookup(QStringLiteral("TextFiles"), QStringLiteral("Text Files")) + QStringLiteral(" (*.txt)|*.txt|") +
        tr.Lookup(QStringLiteral("AllFiles"), QStringLiteral("All Files")) + QStringLiteral(" (*.*)|*.*")));
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        ExportMediaListFile(dialog.selectedFiles().first());
}

void TNormalPlayEditForm::ExportMediaListFile(const QString &fileName)
{
    // False means the export threw and its error has been shown; the success message must not
    // follow it.
    if (!core::RunShowingErrors([&] { ExportMediaList(fileName, Window()); }))
        return;
    core::ShowMessageBox(
        translator_->Translator().Lookup(QStringLiteral("ExportComplete"), QStringLiteral("Export Complete!")),
        core::mkInformation);
}

void TNormalPlayEditForm::ShowStatistics() { ExecuteStatisticsForm(this, Window(), services_.MediaLength); }

// One handler surrounds the whole batch, so the first failure ends it with a single message.
// AddFiles has by then selected the files that went in.
void TNormalPlayEditForm::HandleDrop(const QStringList &files)
{
    core::RunShowingErrors([this, &files] { AddFiles(files, -1); });
}

// Only answers what a drop here would do and moves the mark; the plays are untouched. Each way out
// sets the highlight anew, so an old mark goes when the pointer leaves its tile.
Qt::DropAction TNormalPlayEditForm::DragOver(const QMimeData &data, QObject *source, const QPoint &point, bool onPanel,
                                             Qt::DropActions possible)
{
    const Qt::DropAction action = core::LinkOrCopy(possible);
    const int index = onPanel ? panel_->TileIndexAt(point) : -1;
    TEditItem *tile = index >= 0 ? &panel_->Tile(index) : nullptr;
    // Dragged tiles need a tile as their target, so gaps and free space are refused. The source
    // test keeps out tiles of another panel, whose selection this one does not hold.
    if (action != Qt::IgnoreAction && data.hasFormat(TPlayItemEditPanel::TileMimeType) && source == panel_ && tile) {
        panel_->HighlightTile(tile);
        return action;
    }
    if (action != Qt::IgnoreAction && data.hasUrls() && source != panel_) {
        // From this program's file explorer the tile under the pointer is
        // the place; from another program the files are appended.
        panel_->HighlightTile(source ? tile : nullptr);
        return action;
    }
    panel_->HighlightTile(nullptr);
    return Qt::IgnoreAction;
}

// Works out the target again from the drop point and first clears the mark that DragOver left.
void TNormalPlayEditForm::DragDrop(const QMimeData &data, QObject *source, const QPoint &point, bool onPanel)
{
    panel_->HighlightTile(nullptr);
    const int index = onPanel ? panel_->TileIndexAt(point) : -1;
    if (data.hasFormat(TPlayItemEditPanel::TileMimeType) && source == panel_) {
        // A drop between tiles or on the dragged tile itself does nothing. The data names only the
        // tile where the drag began, yet all selected tiles move, to the place after the target:
        // on tile 2 they go in before position 3.
        if (index < 0 || panel_->Tile(index).Id() == data.data(TPlayItemEditPanel::TileMimeType).toULongLong())
            return;
        panel_->MoveSelectedTo(index + 1);
        return;
    }
    if (!data.hasUrls())
        return;
    const QStringList files = core::LocalFiles(data);
    if (!source) {
        HandleDrop(files);
        return;
    }
    // A drop on tile 2 inserts from index 3, just after it; without a tile under the pointer the
    // files are appended.
    core::RunShowingErrors([&] { AddFiles(files, index >= 0 ? index + 1 : -1); });
}

// Positions arrive in the coordinates of the widget that got the event, so those of the viewport
// are mapped to the panel, which may be scrolled.
void TNormalPlayEditForm::PanelDragEvent(QDragMoveEvent *event, bool onPanel)
{
    const QPoint point = onPanel ? event->position().toPoint()
                                 : panel_->mapFrom(scrollBox_->viewport(), event->position().toPoint());
    const Qt::DropAction action =
        DragOver(*event->mimeData(), event->source(), point, onPanel, event->possibleActions());
    if (action == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    // Set explicitly because the source may have proposed a move, after which it could remove its
    // files.
    event->setDropAction(action);
    event->accept();
}

// The viewport's point is passed on unmapped, since DragDrop reads the point only when onPanel is
// true.
void TNormalPlayEditForm::PanelDropEvent(QDropEvent *event, bool onPanel)
{
    if (core::AcceptLinkOrCopy(*event, true))
        DragDrop(*event->mimeData(), event->source(), event->position().toPoint(), onPanel);
}

bool TNormalPlayEditForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != scrollBox_->viewport())
        return TCustomPlayEditForm::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // A press beside the tiles clears the selection and gives the panel the focus, so that its
        // keys work next; the event is then passed on.
        panel_->ItemAction(nullptr, TPlayItemEditPanel::taClear);
        panel_->setFocus(Qt::MouseFocusReason);
        return false;
    // QDragEnterEvent derives from QDragMoveEvent, so both run the same check. Returning true
    // keeps the viewport from handling the drag as well.
    case QEvent::DragEnter:
    case QEvent::DragMove:
        PanelDragEvent(static_cast<QDragMoveEvent *>(event), false);
        return true;
    case QEvent::Drop:
        PanelDropEvent(static_cast<QDropEvent *>(event), false);
        return true;
    default:
        return false;
    }
}

// Qt sends moves and drops only after the entering drag was accepted, so entering has to pass the
// same test.
void TNormalPlayEditForm::dragEnterEvent(QDragEnterEvent *event) { dragMoveEvent(event); }

// Covers the form outside the list, such as the tool bar, where only files from another program,
// with no source object, are taken.
void TNormalPlayEditForm::dragMoveEvent(QDragMoveEvent *event)
{
    core::AcceptLinkOrCopy(*event, !event->source() && event->mimeData()->hasUrls());
}

// The drop is an event of its own and must be tested and accepted again; its files go to the end.
void TNormalPlayEditForm::dropEvent(QDropEvent *event)
{
    if (core::AcceptLinkOrCopy(*event, !event->source() && event->mimeData()->hasUrls()))
        HandleDrop(core::LocalFiles(*event->mimeData()));
}

}  // namespace workspace
