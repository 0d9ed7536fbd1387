/*
 * Lets the user edit the layout of a program's windows through a drawn panel, a toolbar, a popup
 * menu and two groups of fields. SetItems brings in the current region, program and window;
 * ShowProgram and ShowWindow copy them to the fields, and ApplyProgram and ApplyWindow write edits
 * back to the model. The model's change events return through HandleModelChange and refill the
 * fields, with Updating_ stopping that refill from being applied as an edit. Commands are passed
 * to Panel_. A selection made here is merely reported through OnSelect and takes effect when
 * SetItems is called.
 */
#include "workspace/window_editor/window_edit_form.h"

#include "core/config_manager.h"
#include "core/time_utility.h"
#include "core/ui/field_color.h"
#include "core/ui/form_translator.h"
#include "core/ui/named.h"
#include "core/ui/shown_errors.h"
#include "core/ui/time_edit.h"
#include "model/clipboard_controller.h"
#include "model/model_errors.h"
#include "model/program_item.h"
#include "model/project_notifier.h"
#include "model/region_item.h"
#include "model/value_text.h"
#include "model/window_item.h"
#include "workspace/window_editor/window_edit_panel.h"
#include "workspace/window_editor/window_zoom.h"
#include "workspace/window_editor/window_zoom_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCursor>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <array>
#include <optional>

namespace workspace {

using core::Named;

using model::TProgramItem;
using model::TWindowItem;

namespace {

const QString kTemplateFilter = QStringLiteral("Window template File (*.tpl);;All Files (*)");
constexpr int kFieldColumnWidth = 217;

// Refilling a field with its own text keeps the cursor where the user is;
// a field refilled while the user is elsewhere shows the start of its text.
void SetText(QLineEdit *edit, const QString &text)
{
    if (edit->text() == text)
        return;
    edit->setText(text);
    if (!edit->hasFocus())
        edit->setCursorPosition(0);
}

// A time field that already reads the stored time keeps the text typed
// ("99:90:04" is not rewritten to "100:30:04" under the user's cursor).
void SetTime(core::TTimeEdit *edit, int seconds)
{
    try {
        if (edit->Seconds() == seconds)
            return;
    } catch (const core::TimeUtilityException &) {
        // A time being typed: shown anew from the stored one.
    }
    edit->SetSeconds(seconds);
}

// The number in a position or size field, or none while its text is no
// integer (emptied to be retyped, or half typed).
std::optional<int> FieldNumber(const QLineEdit *edit)
{
    try {
        return model::StrToInt(edit->text());
    } catch (const model::EConvertError &) {
        return std::nullopt;
    }
}

// Radio buttons of one parent exclude each other and so cannot both be
// cleared while they do.
void UncheckBoth(QRadioButton *a, QRadioButton *b)
{
    a->setAutoExclusive(false);
    b->setAutoExclusive(false);
    a->setChecked(false);
    b->setChecked(false);
    // Restored last, or both buttons could be checked together from then on. setChecked does not
    // emit clicked, so none of this reaches ApplyProgram.
    a->setAutoExclusive(true);
    b->setAutoExclusive(true);
}

}  // namespace

TWindowEditForm::TWindowEditForm(model::TProjectNotifier &Notifier, QWidget *parent,
                                 const preview::TPreviewServices &Services)
    : QWidget(parent), Notifier_(Notifier)
{
    // Before the panel's, so that a window's change reaches the fields first.
    connect(&Notifier_, &model::TProjectNotifier::Changed, this, &TWindowEditForm::HandleModelChange);
    setObjectName(QStringLiteral("WindowEditForm"));
    setWindowTitle(QStringLiteral("Edit Window..."));
    // Must come before the calls below: they fill, enable or set the controls made here, and
    // StartZoom also relies on the OnZoomChange callback.
    CreateControls(Services);
    Translator_ = std::make_unique<core::TFormTranslator>(this, QStringLiteral("TWindowEditForm"));
    ShowProgram();
    ShowWindow();
    StartZoom();
    UpdateButtons();
}

TWindowEditForm::~TWindowEditForm()
{
    // Disconnected first, so that no model change raised while the panel goes can reach the form.
    disconnect(&Notifier_, nullptr, this, nullptr);
    // Left to Qt, the panel would be deleted with the other children after this form's members are
    // gone. Its callbacks capture the form, so it goes while those members still exist.
    delete Panel_;
}

void TWindowEditForm::CreateControls(const preview::TPreviewServices &Services)
{
    QStyle *style = this->style();
    auto *tools = new QHBoxLayout;
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setSpacing(0);
    NewWindowButton_ = AddButton("btn1", QStringLiteral("New Window"), style->standardIcon(QStyle::SP_FileIcon),
                                 [this] { NewWindow(); });
    DeleteWindowButton_ = AddButton("btn2", QStringLiteral("Delete Window"),
                                    style->standardIcon(QStyle::SP_TrashIcon), [this] { DeleteWindow(); });
    MoveWindowUpButton_ = AddButton("btn3", QStringLiteral("Move Widow Up"), style->standardIcon(QStyle::SP_ArrowUp),
                                    [this] { MoveWindowUp(); });
    MoveWindowDownButton_ = AddButton("btn4", QStringLiteral("Move Window Down"),
                                      style->standardIcon(QStyle::SP_ArrowDown), [this] { MoveWindowDown(); });
    MaximizeWindowButton_ = AddButton("btn5", QStringLiteral("Maximize Window"),
                                      style->standardIcon(QStyle::SP_TitleBarMaxButton), [this] { MaximizeWindow(); });
    TileHorizontalButton_ =
        AddButton("btn6", QStringLiteral("Tile Window Horizontal"),
                  style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton), [this] { TileHorizontal(); });
    TileVerticalButton_ =
        AddButton("btn7", QStringLiteral("Tile Window Vertical"),
                  style->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton), [this] { TileVertical(); });
    LoadTemplateButton_ =
        AddButton("btn8", QStringLiteral("Load Window Template"), style->standardIcon(QStyle::SP_DialogOpenButton),
                  [this] { LoadTemplateWithDialog(); });
    SaveTemplateButton_ =
        AddButton("btn9", QStringLiteral("Save Window Template"), style->standardIcon(QStyle::SP_DialogSaveButton),
                  [this] { SaveTemplateWithDialog(); });
    ZoomButton_ =
        AddButton("btn10", QStringLiteral("Window Zoom"), style->standardIcon(QStyle::SP_FileDialogContentsView),
                  [this] { ZoomPanel_->Popup(ZoomButton_->mapTo(this, QPoint(0, 0))); });
    for (QToolButton *button : {NewWindowButton_, DeleteWindowButton_, MoveWindowUpButton_, MoveWindowDownButton_,
                                MaximizeWindowButton_, TileHorizontalButton_, TileVerticalButton_, LoadTemplateButton_,
                                SaveTemplateButton_, ZoomButton_})
        tools->addWidget(button);
    tools->addStretch();

    ScrollBox_ = Named(new QScrollArea, "scl1");
    // The panel keeps the size it gives itself, and the scroll bars appear when the viewport is
    // smaller.
    ScrollBox_->setWidgetResizable(false);
    ScrollBox_->setBackgroundRole(QPalette::Base);
    ScrollBox_->setContextMenuPolicy(Qt::CustomContextMenu);
    ScrollBox_->setFocusPolicy(Qt::ClickFocus);
    ScrollBox_->viewport()->installEventFilter(this);
    Panel_ = new TWindowEditPanel(Notifier_, nullptr, Services);
    ScrollBox_->setWidget(Panel_);
    Panel_->OnSelect = [this](QObject *, TProgramItem *program, TWindowItem *window) { DoSelect(program, window); };
    // OnDropFiles is tested at the moment of the drop, so it may be set or cleared long after this
    // runs.
    Panel_->OnDropFiles = [this](QObject *, const QStringList &files) {
        if (OnDropFiles)
            OnDropFiles(this, files);
    };
    Panel_->OnSelectedWindowDeleted = [this](QObject *) { HandleSelectedWindowDeleted(); };

    PopupMenu_ = Named(new QMenu(this), "PopupMenu1");
    NewWindowItem_ = AddMenuItem("NewWindowItem", QStringLiteral("New Window"), QKeySequence(Qt::Key_Insert),
                                 [this] { NewWindow(); });
    DeleteWindowItem_ = AddMenuItem("DeleteWindowItem", QStringLiteral("Delete Window"), QKeySequence(Qt::Key_Delete),
                                    [this] { DeleteWindow(); });
    PopupMenu_->addSeparator();
    MoveWindowUpItem_ = AddMenuItem("MoveWindowUpItem", QStringLiteral("Move Window Up"), QKeySequence(),
                                    [this] { MoveWindowUp(); });
    MoveWindowDownItem_ = AddMenuItem("MoveWindowDownItem", QStringLiteral("Move Window Down"), QKeySequence(),
                                      [this] { MoveWindowDown(); });
    MaximizeWindowItem_ = AddMenuItem("MaximizeWindowItem", QStringLiteral("Maximize Window"), QKeySequence(),
                                      [this] { MaximizeWindow(); });
    TileHorizontalItem_ = AddMenuItem("TileHorizontalItem", QStringLiteral("Tile Window Horizontal"), QKeySequence(),
                                      [this] { TileHorizontal(); });
    TileVerticalItem_ = AddMenuItem("TileVerticalItem", QStringLiteral("Tile Window Vertical"), QKeySequence(),
                                    [this] { TileVertical(); });
    PopupMenu_->addSeparator();
    CutItem_ = AddMenuItem("CutItem", QStringLiteral("Cut"), QKeySequence(Qt::CTRL | Qt::Key_X),
                           [this] { Panel_->CopySelectedWindows(true); });
    CopyItem_ = AddMenuItem("CopyItem", QStringLiteral("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C),
                            [this] { Panel_->CopySelectedWindows(false); });
    PasteItem_ = AddMenuItem("PasteItem", QStringLiteral("Paste"), QKeySequence(Qt::CTRL | Qt::Key_V),
                             [this] { Panel_->Paste(); });
    connect(PopupMenu_, &QMenu::aboutToShow, this, [this] { UpdatePopup(); });
    connect(ScrollBox_, &QWidget::customContextMenuRequested, this, [this] { PopupMenu_->popup(QCursor::pos()); });
    // A disabled action does not answer its shortcut either, so Paste has to follow the clipboard
    // even while the menu stays closed.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { UpdatePopup(); });
    // The arrow keys have no menu entry. As shortcuts they are taken before the scroll area sees
    // the key, so they go to the panel instead of scrolling.
    AddKey(QKeySequence(Qt::Key_Left), [this] { Panel_->NudgeLeft(); });
    AddKey(QKeySequence(Qt::Key_Up), [this] { Panel_->NudgeUp(); });
    AddKey(QKeySequence(Qt::Key_Right), [this] { Panel_->NudgeRight(); });
    AddKey(QKeySequence(Qt::Key_Down), [this] { Panel_->NudgeDown(); });

    auto *left = new QWidget;
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    leftLayout->addLayout(tools);
    leftLayout->addWidget(ScrollBox_);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(left);
    splitter->addWidget(CreateFields());
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setChildrenCollapsible(false);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    ZoomPanel_ = new TWindowZoomPanel(this);
    ZoomPanel_->OnZoomChange = [this](int percent) { HandleZoomChange(percent); };
}

QWidget *TWindowEditForm::CreateFields()
{
    auto *column = new QWidget;
    column->setFixedWidth(kFieldColumnWidth);

    ProgramBox_ = Named(new QGroupBox(QStringLiteral("Program:")), "gbx1");
    NameEdit_ = Named(new QLineEdit, "edt1_1");
    DetailButton_ = Named(new QPushButton(QStringLiteral("Detail...")), "btn1_1");
    RepeatTimesRadio_ = Named(new QRadioButton(QStringLiteral("Repeat times")), "rdo1_1");
    RepeatTimesEdit_ = Named(new QSpinBox, "edt1_2");
    RepeatTimesEdit_->setRange(1, 5000);
    PlayTimeRadio_ = Named(new QRadioButton(QStringLiteral("Play time:")), "rdo1_2");
    PlayTimeEdit_ = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked), "edt1_3");
    auto *program = new QGridLayout(ProgramBox_);
    program->addWidget(Named(new QLabel(QStringLiteral("Name:")), "lbl1_1"), 0, 0);
    program->addWidget(NameEdit_, 0, 1);
    program->addWidget(DetailButton_, 1, 1, Qt::AlignRight);
    program->addWidget(RepeatTimesRadio_, 2, 0);
    program->addWidget(RepeatTimesEdit_, 2, 1);
    program->addWidget(PlayTimeRadio_, 3, 0);
    program->addWidget(PlayTimeEdit_, 3, 1);
    // Exceptions must not leave a slot called by Qt, hence the wrapper. One handler serves the
    // whole group: it reads the fields together, whichever changed.
    const auto applyProgram = [this] { core::RunHandlingErrors([this] { ApplyProgram(); }); };
    connect(NameEdit_, &QLineEdit::textChanged, this, applyProgram);
    connect(RepeatTimesEdit_, &QSpinBox::valueChanged, this, applyProgram);
    connect(PlayTimeEdit_, &QLineEdit::textChanged, this, applyProgram);
    // clicked is emitted for the user's click and not for setChecked, unlike textChanged and
    // valueChanged, which also fire when ShowProgram fills the fields. The edit beside the chosen
    // button is enabled when the program's change event leads back to ShowProgram.
    connect(RepeatTimesRadio_, &QRadioButton::clicked, this, applyProgram);
    connect(PlayTimeRadio_, &QRadioButton::clicked, this, applyProgram);
    connect(DetailButton_, &QPushButton::clicked, this, [this] { core::RunHandlingErrors([this] { EditProgram(); }); });

    WindowBox_ = Named(new QGroupBox(QStringLiteral("Window:")), "gbx2");
    LeftEdit_ = Named(new QLineEdit, "edt2_1");
    TopEdit_ = Named(new QLineEdit, "edt2_2");
    WidthEdit_ = Named(new QLineEdit, "edt2_3");
    HeightEdit_ = Named(new QLineEdit, "edt2_4");
    MainWindowCheck_ = Named(new QCheckBox(QStringLiteral("Main Window")), "chk2_1");
    TransparentCheck_ = Named(new QCheckBox(QStringLiteral("Transparent (key out black)")), "chk2_2");
    auto *window = new QGridLayout(WindowBox_);
    const std::array<std::pair<const char *, const char *>, 4> labels = {
        {{"lbl2_1", "Left:"}, {"lbl2_2", "Top:"}, {"lbl2_3", "Width:"}, {"lbl2_4", "Height:"}}};
    // Labels and edits are paired by index, so both arrays must keep the same order.
    const std::array<QLineEdit *, 4> edits = {LeftEdit_, TopEdit_, WidthEdit_, HeightEdit_};
    for (int i = 0; i < 4; ++i) {
        window->addWidget(Named(new QLabel(QString::fromLatin1(labels[i].second)), labels[i].first), i, 0);
        window->addWidget(edits[i], i, 1);
        QLineEdit *edit = edits[i];
        connect(edit, &QLineEdit::textChanged, this, [this] { core::RunHandlingErrors([this] { ApplyWindow(); }); });
        // While typing, text that is no number just colours the field in ApplyWindow. The error
        // itself is raised here, when Return or leaving the field ends the edit.
        connect(edit, &QLineEdit::editingFinished, this,
                [this, edit] { core::RunHandlingErrors([this, edit] { CheckWindowField(edit); }); });
    }
    window->addWidget(MainWindowCheck_, 4, 0, 1, 2);
    window->addWidget(TransparentCheck_, 5, 0, 1, 2);
    const auto applyWindow = [this] { core::RunHandlingErrors([this] { ApplyWindow(); }); };
    connect(MainWindowCheck_, &QCheckBox::clicked, this, applyWindow);
    connect(TransparentCheck_, &QCheckBox::clicked, this, applyWindow);

    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(ProgramBox_);
    layout->addWidget(WindowBox_);
    layout->addStretch();
    return column;
}

QToolButton *TWindowEditForm::AddButton(const char *name, const QString &hint, const QIcon &icon,
                                        const std::function<void()> &command)
{
    auto *button = Named(new QToolButton(this), name);
    button->setToolTip(hint);
    button->setIcon(icon);
    button->setAutoRaise(true);
    connect(button, &QToolButton::clicked, this, [command] { core::RunHandlingErrors(command); });
    return button;
}

QAction *TWindowEditForm::AddMenuItem(const char *name, const QString &caption, const QKeySequence &shortcut,
                                      const std::function<void()> &command)
{
    QAction *action = PopupMenu_->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        // The play list has the same keys: each view answers them only for itself.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // The shortcut's range is measured from the widgets that hold the action. Held by
        // ScrollBox_, it works with the focus there or in the panel, while Delete or Ctrl+C in one
        // of the text fields keeps its editing meaning.
        ScrollBox_->addAction(action);
    }
    connect(action, &QAction::triggered, this, [command] { core::RunHandlingErrors(command); });
    return action;
}

// For a shortcut without a menu entry. The returned action stays enabled, as UpdatePopup does not
// handle it, so its command runs without a selected window too.
QAction *TWindowEditForm::AddKey(const QKeySequence &shortcut, const std::function<void()> &command)
{
    auto *action = new QAction(this);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    ScrollBox_->addAction(action);
    connect(action, &QAction::triggered, this, [command] { core::RunHandlingErrors(command); });
    return action;
}

// --- Selection ----------------------------------------------------------------

void TWindowEditForm::SetItems(model::TRegionItem *Region, TProgramItem *Program, TWindowItem *Window)
{
    // Compares pointers: the same object set again is neither followed anew nor shown anew, since
    // its changes arrive as events.
    if (Region != Region_) {
        Region_ = Region;
        if (Region_)
            Notifier_.Follow(*Region_);
    }
    if (Program != Program_) {
        Program_ = Program;
        if (Program_)
            Notifier_.Follow(*Program_);
        ShowProgram();
    }
    if (Window != Window_) {
        Window_ = Window;
        if (Window_)
            Notifier_.Follow(*Window_);
        ShowWindow();
    }
    Panel_->SetItems(Region, Program, Window);
    // The preview starts with an empty list of plays; the caller can supply them through
    // UpdatePreview.
    Panel_->UpdatePreview(Window, {});
    UpdateButtons();
}

void TWindowEditForm::UpdatePreview(TWindowItem *Window, const QList<model::TPlayItem *> &Plays)
{
    Panel_->UpdatePreview(Window, Plays);
}

void TWindowEditForm::HandleModelChange(const model::TChangeEvent &Change)
{
    if (Change.Kind != model::TChangeEvent::TKind::Changed)
        return;
    // The source decides which part is refreshed; an event from another object is ignored, for
    // example one from a window selected earlier.
    if (Change.Source == Region_)
        HandleRegionChange(Change.Sender, Change.Item);
    else if (Change.Source == Program_)
        HandleProgramChange(Change.Sender, Change.Item);
    else if (Change.Source == Window_)
        HandleWindowChange(Change.Sender, Change.Item);
}

void TWindowEditForm::HandleRegionChange(model::TItem *, model::TItem *) { Panel_->UpdateScreenSize(); }

// An edit in the form comes back here as well: ApplyProgram sets the program, and its change event
// returns. SetText and SetTime leave a field alone that already shows the value, so the user's
// typing is not disturbed.
void TWindowEditForm::HandleProgramChange(model::TItem *, model::TItem *) { ShowProgram(); }

void TWindowEditForm::HandleWindowChange(model::TItem *, model::TItem *) { ShowWindow(); }

void TWindowEditForm::HandleSelectedWindowDeleted()
{
    // The window is freed right after: keep nothing of it.
    Window_ = nullptr;
    // ShowWindow reads Window_, so it may run only with the pointer cleared; it then empties and
    // disables the fields.
    ShowWindow();
    UpdateButtons();
}

// Reports a selection and leaves Program_ and Window_ untouched; they change when SetItems is
// called.
void TWindowEditForm::DoSelect(TProgramItem *Program, TWindowItem *Window)
{
    if (OnSelect)
        OnSelect(this, Program, Window);
}

// --- Commands -----------------------------------------------------------------

TWindowItem *TWindowEditForm::NewWindow()
{
    TWindowItem *window = Panel_->NewWindow();
    // A further window can enable the tile buttons and Move Window Up.
    UpdateButtons();
    return window;
}

bool TWindowEditForm::DeleteWindow()
{
    const bool deleted = Panel_->DeleteSelectedWindows();
    UpdateButtons();
    return deleted;
}

void TWindowEditForm::MoveWindowUp()
{
    Panel_->MoveSelectedWindowsUp();
    // The place in the list decides whether a further move is possible, so the buttons are set
    // again after each move.
    UpdateButtons();
}

void TWindowEditForm::MoveWindowDown()
{
    Panel_->MoveSelectedWindowsDown();
    UpdateButtons();
}

void TWindowEditForm::MaximizeWindow() { Panel_->MaximizeSelectedWindows(); }

void TWindowEditForm::TileHorizontal() { Panel_->TileWindows(0); }

void TWindowEditForm::TileVertical() { Panel_->TileWindows(1); }

void TWindowEditForm::LoadTemplateWithDialog()
{
    QFileDialog dialog(this, QString(), QString(), kTemplateFilter);
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("tpl"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    Panel_->ApplyTemplate(dialog.selectedFiles().constFirst());
    UpdateButtons();
}

void TWindowEditForm::SaveTemplateWithDialog()
{
    QFileDialog dialog(this, QString(), QString(), kTemplateFilter);
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added to a name typed without an ending: wall becomes wall.tpl.
    dialog.setDefaultSuffix(QStringLiteral("tpl"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    Panel_->SaveTemplate(dialog.selectedFiles().constFirst());
}

// Works out in one place what the buttons and the menu items depend on. Up means towards the end
// of the list, because a later window is painted above an earlier one. With three windows, index 2
// can only go down, index 0 only up and index 1 both ways. With no window selected the index is
// -1, which allows neither.
TWindowEditForm::TCommandState TWindowEditForm::CommandState() const
{
    TCommandState state;
    state.program = Program_ != nullptr;
    state.window = Window_ != nullptr;
    state.count = state.program ? Program_->GetWindowCount() : 0;
    const int index = state.program && state.window ? Program_->IndexOfWindow(Window_) : -1;
    state.moveUp = state.window && index >= 0 && index < state.count - 1;
    state.moveDown = state.window && index > 0;
    return state;
}

void TWindowEditForm::UpdateButtons()
{
    const TCommandState state = CommandState();
    NewWindowButton_->setEnabled(state.program);
    DeleteWindowButton_->setEnabled(state.window);
    MaximizeWindowButton_->setEnabled(state.window);
    MoveWindowUpButton_->setEnabled(state.moveUp);
    MoveWindowDownButton_->setEnabled(state.moveDown);
    TileHorizontalButton_->setEnabled(state.program && state.count > 1);
    TileVerticalButton_->setEnabled(state.program && state.count > 1);
    LoadTemplateButton_->setEnabled(state.program);
    SaveTemplateButton_->setEnabled(state.program);
    ZoomButton_->setEnabled(state.program);
    // Each change of the buttons brings the menu along, whose items also switch their shortcuts on
    // and off.
    UpdatePopup();
}

void TWindowEditForm::UpdatePopup()
{
    const TCommandState state = CommandState();
    const bool program = state.program;
    const bool window = state.window;
    NewWindowItem_->setEnabled(program);
    DeleteWindowItem_->setEnabled(window);
    MaximizeWindowItem_->setEnabled(window);
    MoveWindowUpItem_->setEnabled(state.moveUp);
    MoveWindowDownItem_->setEnabled(state.moveDown);
    TileHorizontalItem_->setEnabled(program);
    TileVerticalItem_->setEnabled(program);
    CutItem_->setEnabled(window);
    CopyItem_->setEnabled(window);
    const model::TClipboardKind kind = model::TClipboardController::GetClipboardKind();
    // A copied window needs just a program to go into, while a copied play needs a selected
    // window.
    PasteItem_->setEnabled(
        (program && kind == model::TClipboardKind::Window) ||
        (window && (kind == model::TClipboardKind::Window || kind == model::TClipboardKind::Play)));
}

void TWindowEditForm::EditProgram()
{
    if (Program_)
        Program_->Edit(this);
}

// --- Program fields -----------------------------------------------------------

void TWindowEditForm::ShowProgram()
{
    // Setting a field emits the signal that runs ApplyProgram. Without the flag, the first field
    // filled would write the others, still showing the previous program, into the new one.
    Updating_ = true;
    EnableProgramFields(Program_ != nullptr);
    if (Program_) {
        SetText(NameEdit_, Program_->Caption());
        if (Program_->PlayTimeType() == 0)
            RepeatTimesRadio_->setChecked(true);
        else if (Program_->PlayTimeType() == 1)
            PlayTimeRadio_->setChecked(true);
        else
            UncheckBoth(RepeatTimesRadio_, PlayTimeRadio_);
        RepeatTimesEdit_->setValue(Program_->RepeatTimes());
        SetTime(PlayTimeEdit_, Program_->PlayTime());
        // Called a second time because the two edits are enabled by their radio buttons, which
        // have been set only since the first call.
        EnableProgramFields(true);
    }
    Updating_ = false;
}

// Needs Updating_ to be set by the caller: clearing the fields emits their change signals. Without
// a program the fields are emptied, both radio buttons cleared and the repeat count put at 1, the
// lowest value of its range.
void TWindowEditForm::EnableProgramFields(bool On)
{
    NameEdit_->setEnabled(On);
    DetailButton_->setEnabled(On);
    RepeatTimesRadio_->setEnabled(On);
    RepeatTimesEdit_->setEnabled(On && RepeatTimesRadio_->isChecked());
    PlayTimeRadio_->setEnabled(On);
    PlayTimeEdit_->setEnabled(On && PlayTimeRadio_->isChecked());
    for (QWidget *edit : std::initializer_list<QWidget *>{NameEdit_, RepeatTimesEdit_, PlayTimeEdit_})
        core::SetFieldColor(edit, On);
    if (!On) {
        NameEdit_->clear();
        PlayTimeEdit_->clear();
        UncheckBoth(RepeatTimesRadio_, PlayTimeRadio_);
        RepeatTimesEdit_->setValue(1);
    }
}

void TWindowEditForm::ApplyProgram()
{
    if (Updating_ || !Program_)
        return;
    // The fields are read before the first setter runs. A setter can raise a change event, and
    // ShowProgram would then put the program's old values over edits not yet read. If the caption
    // changed first, for example, a newly clicked radio button would jump back before its state
    // was taken.
    const QString caption = NameEdit_->text();
    const std::uint8_t playTimeType = RepeatTimesRadio_->isChecked() ? 0 : 1;
    const int repeatTimes = RepeatTimesEdit_->value();
    bool timeValid = true;
    int playTime = 0;
    try {
        playTime = PlayTimeEdit_->Seconds();
    } catch (const core::TimeUtilityException &) {
        // A time being typed: the program keeps its play time.
        timeValid = false;
    }
    // A change event may lead to another selection; the local pointer keeps the setters on the
    // program the values were read for.
    TProgramItem *program = Program_;
    program->SetCaption(caption);
    program->SetPlayTimeType(playTimeType);
    program->SetRepeatTimes(repeatTimes);
    if (timeValid)
        program->SetPlayTime(playTime);
}

// --- Window fields ------------------------------------------------------------

void TWindowEditForm::ShowWindow()
{
    Updating_ = true;
    EnableWindowFields(Window_ != nullptr);
    if (Window_) {
        SetText(LeftEdit_, QString::number(Window_->Left()));
        SetText(TopEdit_, QString::number(Window_->Top()));
        // The model stores edges, the fields show extents: left 100 and right 420 give a width of
        // 320. ApplyWindow turns this back.
        SetText(WidthEdit_, QString::number(Window_->Right() - Window_->Left()));
        SetText(HeightEdit_, QString::number(Window_->Bottom() - Window_->Top()));
        // Set after EnableWindowFields, which clears both boxes even when a window is there.
        MainWindowCheck_->setChecked(Window_->IsMainWindow());
        TransparentCheck_->setChecked(Window_->Transparent());
    }
    Updating_ = false;
}

// Like EnableProgramFields it runs under Updating_, since clear emits textChanged. The colour set
// here also replaces an error colour left by an earlier window's half-typed number.
void TWindowEditForm::EnableWindowFields(bool On)
{
    for (QLineEdit *edit : {LeftEdit_, TopEdit_, WidthEdit_, HeightEdit_}) {
        edit->setEnabled(On);
        core::SetFieldColor(edit, On);
        if (!On)
            edit->clear();
    }
    for (QCheckBox *check : {MainWindowCheck_, TransparentCheck_}) {
        check->setEnabled(On);
        check->setChecked(false);
    }
}

void TWindowEditForm::ApplyWindow()
{
    if (Updating_ || !Window_)
        return;
    const std::array<QLineEdit *, 4> edits = {LeftEdit_, TopEdit_, WidthEdit_, HeightEdit_};
    std::array<std::optional<int>, 4> numbers;
    bool complete = true;
    // The loop goes through the four fields even after a bad one, so that each gets its right
    // colour.
    for (std::size_t i = 0; i < edits.size(); ++i) {
        numbers[i] = FieldNumber(edits[i]);
        if (numbers[i])
            core::SetFieldColor(edits[i], true);
        else
            core::SetFieldErrorColor(edits[i]);
        complete = complete && numbers[i].has_value();
    }
    // Read before SetRect: its change event can run ShowWindow, which sets both boxes from the
    // model and would undo a click not yet stored.
    const bool main = MainWindowCheck_->isChecked();
    const bool transparent = TransparentCheck_->isChecked();
    TWindowItem *window = Window_;
    // While a field holds no number the window keeps its place and size.
    if (complete) {
        const int left = *numbers[0];
        const int top = *numbers[1];
        // Edges from place and size: top 50 and height 200 make a bottom of 250.
        const model::TWindowRect rect{left, top, left + *numbers[2], top + *numbers[3]};
        Panel_->MovePreview(window, rect);
        window->SetRect(rect);
    }
    // The two flags are stored even while a number is missing, since they do not depend on the
    // rectangle.
    window->SetMainWindow(main);
    window->SetTransparent(transparent);
}

// The number itself is not used: the call is there for the exception StrToInt throws on bad text,
// which RunHandlingErrors receives. While the fields are being filled, or without a window to
// edit, nothing is checked.
void TWindowEditForm::CheckWindowField(QLineEdit *edit)
{
    if (!Updating_ && Window_)
        model::StrToInt(edit->text());
}

// --- Zoom ---------------------------------------------------------------------

void TWindowEditForm::StartZoom()
{
    const int scale = core::ConfigManager ? core::ConfigManager->WindowScale : 20;
    // Set directly because the bar reports only when its value changes: at a scale of 400 it would
    // stay silent. At another scale the report follows through HandleZoomChange, which sets the
    // panel again and stores the bar's percentage in WindowScale.
    Panel_->SetZoom(scale);
    // The bar starts at 400 %: any other place reports its zoom.
    ZoomPanel_->TrackBar()->setValue(TWindowZoom::PositionOfPercent(scale));
}

void TWindowEditForm::HandleZoomChange(int Percent)
{
    Panel_->SetZoom(Percent);
    // StartZoom reads WindowScale, so a form made later opens with this zoom.
    if (core::ConfigManager)
        core::ConfigManager->WindowScale = Percent;
}

// --- Scroll box ---------------------------------------------------------------

bool TWindowEditForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ScrollBox_->viewport()) {
        // The viewport receives presses beside the panel, and also those the panel ignores, as Qt
        // passes them to the parent. The button is not checked, so a right click asks for a
        // selection without a window as well.
        if (event->type() == QEvent::MouseButtonPress) {
            core::RunHandlingErrors([this] { DoSelect(Program_, nullptr); });
            // The shortcuts belong to ScrollBox_, so it needs the focus; the event is consumed
            // here and gets no further handling.
            ScrollBox_->setFocus(Qt::MouseFocusReason);
            return true;
        }
        if (event->type() == QEvent::Wheel)
            return ScrollByWheel(static_cast<QWheelEvent *>(event));
    }
    return QWidget::eventFilter(watched, event);
}

bool TWindowEditForm::ScrollByWheel(QWheelEvent *event)
{
    const bool sideways = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    QScrollBar *bar = sideways ? ScrollBox_->horizontalScrollBar() : ScrollBox_->verticalScrollBar();
    const QPoint delta = event->angleDelta();
    // Some devices and modifier keys deliver the turn in x, which then stands in for y.
    const int amount = delta.y() != 0 ? delta.y() : delta.x();
    // A negative turn, towards the user, goes down or to the right. The size of the turn is not
    // used: -120 and -30 both move one single step.
    bar->triggerAction(amount < 0 ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
    // Accepted even at the end of the bar, so the turn is not passed on to an outer widget.
    event->accept();
    return true;
}

}  // namespace workspace
