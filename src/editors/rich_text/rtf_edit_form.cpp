/*
 * Keeps a formatting toolbar and a rich-text editor in step, in both directions. Editor signals
 * lead to UpdateToolbar, which copies the format at the cursor into the buttons and boxes. Toolbar
 * signals lead to the handlers, which merge a format holding just the one changed attribute, or
 * set the paragraph alignment. The flag updating_ breaks the loop between the two directions, and
 * shown_ holds the copying back until the first show. Loading and saving work directly on the
 * editor's own document, through the RTF reader and writer.
 */
#include "editors/rich_text/rtf_edit_form.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCollator>
#include <QComboBox>
#include <QFontDatabase>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

#include "core/ui/color_box.h"
#include "core/ui/named.h"
#include "editors/rich_text/rich_edit_ex.h"
#include "render/color_value.h"
#include "render/rtf_reader.h"
#include "render/rtf_writer.h"

namespace editors {

using core::Named;

namespace {

constexpr int kDefaultSize = 28;
constexpr int kWhite = 0xFFFFFF;
constexpr int kMaxSize = 300;

// The alignment tags of the buttons: 0 left, 1 right, 2 centre.
Qt::Alignment AlignmentOfTag(int tag)
{
    // The tags do not follow the order on the toolbar: Left, Center and Right carry 0, 2 and 1. A
    // tag other than 1 or 2 gives left.
    return tag == 1 ? Qt::AlignRight : tag == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
}

// Holds the flag true for one scope, so it is cleared on every way out. It resets to false, not to
// the earlier value, so guards on one flag must not nest; UpdateToolbar keeps to that by returning
// when the flag is already set.
class TUpdatingGuard {
public:
    explicit TUpdatingGuard(bool &updating) : updating_(updating) { updating_ = true; }
    ~TUpdatingGuard() { updating_ = false; }

private:
    bool &updating_;
};

}  // namespace

TRtfEditForm::TRtfEditForm(QWidget *owner, int editorWidth) : QWidget(owner)
{
    setObjectName("RtfEditForm");
    setWindowTitle("Rtf...");
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    toolBar_ = Named(new QToolBar(this), "StandardToolBar");
    toolBar_->setFloatable(false);
    toolBar_->setMovable(false);
    fontNameBox_ = Named(new QComboBox(toolBar_), "FontName");
    fontNameBox_->setEditable(true);
    fontNameBox_->setInsertPolicy(QComboBox::NoInsert);
    fontNameBox_->setMaxVisibleItems(10);
    fontNameBox_->setToolTip("Font Name");
    QStringList families = QFontDatabase::families();
    // The collator compares by locale and ignores case, so names differing only in case stay
    // together instead of capitals coming first.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(families.begin(), families.end(), collator);
    fontNameBox_->addItems(families);
    fontSizeEdit_ = Named(new QSpinBox(toolBar_), "FontSize");
    // Zero must be in the range: Qt reports a point size of 0 for a format that sets none, and
    // UpdateToolbar shows that value here.
    fontSizeEdit_->setRange(0, kMaxSize);
    fontSizeEdit_->setToolTip("Font Size");
    fontColorBox_ = Named(new core::TColorBox(toolBar_), "FontColor");
    fontColorBox_->setToolTip("Font Color");
    toolBar_->addWidget(fontNameBox_);
    toolBar_->addWidget(fontSizeEdit_);
    toolBar_->addWidget(fontColorBox_);
    toolBar_->addSeparator();
    const auto check = [this](const char *name, const char *text, const char *hint) {
        QAction *action = Named(toolBar_->addAction(text), name);
        action->setCheckable(true);
        action->setToolTip(hint);
        return action;
    };
    boldButton_ = check("BoldButton", "B", "Bold");
    italicButton_ = check("ItalicButton", "I", "Italic");
    underlineButton_ = check("UnderlineButton", "U", "Underline");
    toolBar_->addSeparator();
    leftAlignButton_ = check("LeftAlign", "Left", "Align Left");
    centerAlignButton_ = check("CenterAlign", "Center", "Center");
    rightAlignButton_ = check("RightAlign", "Right", "Align Right");
    leftAlignButton_->setData(0);
    centerAlignButton_->setData(2);
    rightAlignButton_->setData(1);
    auto *alignGroup = new QActionGroup(this);
    // Checking one button unchecks the other two, which is why UpdateToolbar only ever checks a
    // button.
    alignGroup->setExclusive(true);
    for (QAction *button : {leftAlignButton_, centerAlignButton_, rightAlignButton_})
        alignGroup->addAction(button);
    layout->addWidget(toolBar_);

    editorPanel_ = Named(new QWidget(this), "pnl1");
    auto *panel = new QVBoxLayout(editorPanel_);
    panel->setContentsMargins(0, 0, 0, 0);
    editor_ = Named(new TRichEditEx(editorPanel_), "editor");
    panel->addWidget(editor_);
    layout->addWidget(editorPanel_, 1);
    editor_->SetEditorWidth(editorWidth);
    SetEditorColor(0);

    // Typed text starts in these; loaded text that names nothing takes them.
    defaultFormat_.setFontFamilies({QApplication::font().family()});
    defaultFormat_.setFontPointSize(kDefaultSize);
    defaultFormat_.setForeground(render::ColorFromValue(kWhite));
    // The default font serves text without a font of its own; the current format serves what is
    // typed next and also carries the colour, which a font cannot.
    editor_->document()->setDefaultFont(defaultFormat_.font());
    editor_->setCurrentCharFormat(defaultFormat_);
    UpdateToolbar();
    // The toolbar gets its first values here directly, because UpdateToolbar does nothing before
    // the form is shown. The handlers are not connected yet, so setting the size does not run
    // FontSizeChange.
    fontNameBox_->setEditText(QApplication::font().family());
    fontSizeEdit_->setValue(kDefaultSize);
    fontColorBox_->SetColor(kWhite);
    setFocusProxy(editor_);

    // Both signals are needed: moving to a paragraph with the same character format but another
    // alignment changes only the position, while a format change need not move the cursor.
    connect(editor_, &QTextEdit::cursorPositionChanged, this, &TRtfEditForm::UpdateToolbar);
    connect(editor_, &QTextEdit::currentCharFormatChanged, this, &TRtfEditForm::UpdateToolbar);
    // The callback is looked up at each change, so it may be set after construction or left empty;
    // calling an empty std::function would throw.
    connect(editor_, &QTextEdit::textChanged, this, [this] {
        if (OnTextChange)
            OnTextChange(this, editor_->toPlainText());
    });
    connect(fontNameBox_, &QComboBox::activated, this, &TRtfEditForm::FontNameChange);
    connect(fontSizeEdit_, &QSpinBox::valueChanged, this, &TRtfEditForm::FontSizeChange);
    connect(fontColorBox_, &QComboBox::activated, this, &TRtfEditForm::FontColorChange);
    // An action's triggered signal comes from activation, not from setChecked, so UpdateToolbar
    // can set the buttons without running these handlers.
    connect(boldButton_, &QAction::triggered, this, &TRtfEditForm::BoldButtonClick);
    connect(italicButton_, &QAction::triggered, this, &TRtfEditForm::ItalicButtonClick);
    connect(underlineButton_, &QAction::triggered, this, &TRtfEditForm::UnderlineButtonClick);
    connect(alignGroup, &QActionGroup::triggered, this, &TRtfEditForm::AlignButtonClick);
}

void TRtfEditForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt sends a show event each time the form appears. Only the first needs a refresh, as the
    // editor's signals keep the toolbar current from then on.
    if (!shown_) {
        shown_ = true;
        UpdateToolbar();
    }
}

void TRtfEditForm::SetRtfText(const QByteArray &text)
{
    // The default format is passed along so that text without formatting of its own comes out as
    // typed text does.
    render::TRtfReader::Read(text, defaultFormat_, *editor_->document());
    // Without this, Undo could step back past the load into the previous content.
    editor_->document()->clearUndoRedoStacks();
    editor_->moveCursor(QTextCursor::Start);
}

QByteArray TRtfEditForm::GetRtfText() const { return render::TRtfWriter::Write(*editor_->document()); }

void TRtfEditForm::SetEditorColor(int color)
{
    // Changes only the Base role, the background behind the text, in a copy of the palette; the
    // colours of the characters stay as they are.
    QPalette palette = editor_->palette();
    palette.setColor(QPalette::Base, render::ColorFromValue(color));
    editor_->setPalette(palette);
}

void TRtfEditForm::UpdateToolbar()
{
    // Also turns away a nested call, which would otherwise end with its guard clearing the flag
    // while the outer call is still setting controls.
    if (!shown_ || updating_)
        return;
    TUpdatingGuard guard(updating_);
    const QTextCharFormat format = editor_->currentCharFormat();
    const QFont font = format.font();
    boldButton_->setChecked(font.bold());
    italicButton_->setChecked(font.italic());
    underlineButton_->setChecked(font.underline());
    // The fraction is dropped for display: 10.5 points shows as 10. The spin box signals this
    // change like a user's, and only updating_ keeps FontSizeChange from writing the 10 back into
    // the text.
    fontSizeEdit_->setValue(int(format.fontPointSize()));
    fontNameBox_->setEditText(font.family());
    // A family that is not in the list gives index -1, which FontNameChange refuses to apply.
    fontNameBox_->setCurrentIndex(fontNameBox_->findText(font.family()));
    fontColorBox_->SetColor(render::ColorToValue(format.foreground().color()));
    const Qt::Alignment alignment = editor_->alignment() & Qt::AlignHorizontal_Mask;
    if (alignment & Qt::AlignHCenter)
        centerAlignButton_->setChecked(true);
    else if (alignment & (Qt::AlignRight | Qt::AlignTrailing))
        rightAlignButton_->setChecked(true);
    else if (!(alignment & Qt::AlignJustify))
        leftAlignButton_->setChecked(true);
}

// Only the properties set in the given format are replaced, so a handler that sets the size leaves
// font, colour and weight alone, even across a selection of mixed formats.
void TRtfEditForm::MergeCurrentAttributes(const QTextCharFormat &format)
{
    editor_->mergeCurrentCharFormat(format);
}

void TRtfEditForm::FontNameChange()
{
    if (updating_ || !shown_ || fontNameBox_->currentIndex() < 0)
        return;
    QTextCharFormat format;
    format.setFontFamilies({fontNameBox_->currentText()});
    MergeCurrentAttributes(format);
}

void TRtfEditForm::FontSizeChange()
{
    // A size of 0 names no size: nothing changes.
    if (updating_ || !shown_ || fontSizeEdit_->value() <= 0)
        return;
    QTextCharFormat format;
    format.setFontPointSize(fontSizeEdit_->value());
    MergeCurrentAttributes(format);
}

void TRtfEditForm::FontColorChange()
{
    if (updating_)
        return;
    QTextCharFormat format;
    format.setForeground(render::ColorFromValue(fontColorBox_->Color()));
    MergeCurrentAttributes(format);
}

void TRtfEditForm::BoldButtonClick()
{
    if (updating_)
        return;
    QTextCharFormat format;
    // Qt toggles a checkable action before it emits triggered, so isChecked is already the state
    // the user wants.
    format.setFontWeight(boldButton_->isChecked() ? QFont::Bold : QFont::Normal);
    MergeCurrentAttributes(format);
}

void TRtfEditForm::ItalicButtonClick()
{
    if (updating_)
        return;
    QTextCharFormat format;
    format.setFontItalic(italicButton_->isChecked());
    MergeCurrentAttributes(format);
}

void TRtfEditForm::UnderlineButtonClick()
{
    if (updating_)
        return;
    QTextCharFormat format;
    format.setFontUnderline(underlineButton_->isChecked());
    MergeCurrentAttributes(format);
}

void TRtfEditForm::AlignButtonClick(QAction *button)
{
    if (updating_)
        return;
    // Alignment belongs to the paragraph, not to the characters, so it bypasses
    // MergeCurrentAttributes.
    editor_->setAlignment(AlignmentOfTag(button->data().toInt()));
}

}  // namespace editors
