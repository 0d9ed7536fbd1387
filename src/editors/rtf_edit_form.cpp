/*
 * Joins a rich-text editor to a formatting toolbar so that each reflects the other. When the
 * cursor or the current format changes, UpdateToolbar reads the editor and sets the controls. When
 * the user works a control, its handler sends one attribute to the editor, by merging a format or
 * by setting the alignment. While updating_ is set the handlers return at once, which stops the
 * two directions from feeding each other, and until shown_ is set the toolbar keeps its starting
 * values. RTF text is read into and written from the editor's document.
 */
#include "editors/rtf_edit_form.h"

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
#include "editors/rich_edit_ex.h"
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
    // Tags and toolbar positions differ: the middle button has tag 2 and the last has tag 1. Tags
    // other than these two fall to left.
    return tag == 1 ? Qt::AlignRight : tag == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
}

// Sets the flag for the life of the object and clears it on any exit from the scope. The earlier
// value is not remembered, so an inner guard would clear the flag too soon; UpdateToolbar never
// creates one while the flag is set.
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

    StandardToolBar = Named(new QToolBar(this), "StandardToolBar");
    StandardToolBar->setFloatable(false);
    StandardToolBar->setMovable(false);
    FontName = Named(new QComboBox(StandardToolBar), "FontName");
    FontName->setEditable(true);
    // A name typed into the box is not added to the list, which stays the set of families the font
    // database gave.
    FontName->setInsertPolicy(QComboBox::NoInsert);
    FontName->setMaxVisibleItems(10);
    FontName->setToolTip("Font Name");
    QStringList families = QFontDatabase::families();
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // QCollator serves as the comparison itself and ignores case, so lower-case names are not
    // pushed behind the capitals.
    std::sort(families.begin(), families.end(), collator);
    FontName->addItems(families);
    FontSize = Named(new QSpinBox(StandardToolBar), "FontSize");
    // The lower bound of 0 lets the box show a format without a point size, which Qt reports as 0.
    FontSize->setRange(0, kMaxSize);
    FontSize->setToolTip("Font Size");
    FontColor = Named(new core::TColorBox(StandardToolBar), "FontColor");
    FontColor->setToolTip("Font Color");
    StandardToolBar->addWidget(FontName);
    StandardToolBar->addWidget(FontSize);
    StandardToolBar->addWidget(FontColor);
    StandardToolBar->addSeparator();
    const auto check = [this](const char *name, const char *text, const char *hint) {
        QAction *action = Named(StandardToolBar->addAction(text), name);
        action->setCheckable(true);
        action->setToolTip(hint);
        return action;
    };
    BoldButton = check("BoldButton", "B", "Bold");
    ItalicButton = check("ItalicButton", "I", "Italic");
    UnderlineButton = check("UnderlineButton", "U", "Underline");
    StandardToolBar->addSeparator();
    LeftAlign = check("LeftAlign", "Left", "Align Left");
    CenterAlign = check("CenterAlign", "Center", "Center");
    RightAlign = check("RightAlign", "Right", "Align Right");
    LeftAlign->setData(0);
    CenterAlign->setData(2);
    RightAlign->setData(1);
    auto *alignGroup = new QActionGroup(this);
    // The group unchecks the other buttons when one is checked, so UpdateToolbar need not clear
    // them.
    alignGroup->setExclusive(true);
    for (QAction *button : {LeftAlign, CenterAlign, RightAlign})
        alignGroup->addAction(button);
    layout->addWidget(StandardToolBar);

    pnl1 = Named(new QWidget(this), "pnl1");
    auto *panel = new QVBoxLayout(pnl1);
    panel->setContentsMargins(0, 0, 0, 0);
    editor_ = Named(new TRichEditEx(pnl1), "editor");
    panel->addWidget(editor_);
    // The stretch of 1 gives the panel the spare height, while the toolbar keeps its own.
    layout->addWidget(pnl1, 1);
    editor_->SetEditorWidth(editorWidth);
    SetEditorColor(0);

    // Typed text starts in these; loaded text that names nothing takes them.
    defaultFormat_.setFontFamilies({QApplication::font().family()});
    defaultFormat_.setFontPointSize(kDefaultSize);
    defaultFormat_.setForeground(render::ColorFromValue(kWhite));
    // Two defaults are needed: the document's font for text that names none, and the current
    // format for the next typed characters, including their colour.
    editor_->document()->setDefaultFont(defaultFormat_.font());
    editor_->setCurrentCharFormat(defaultFormat_);
    UpdateToolbar();
    // These starting values are set directly, since UpdateToolbar returns early until the form is
    // shown. They come before the connections below, so no handler runs.
    FontName->setEditText(QApplication::font().family());
    FontSize->setValue(kDefaultSize);
    FontColor->SetColor(kWhite);
    setFocusProxy(editor_);

    // The position signal covers a move between paragraphs that differ only in alignment; the
    // format signal covers changes made without moving the cursor.
    connect(editor_, &QTextEdit::cursorPositionChanged, this, &TRtfEditForm::UpdateToolbar);
    connect(editor_, &QTextEdit::currentCharFormatChanged, this, &TRtfEditForm::UpdateToolbar);
    // OnTextChange is tested at each change, so an owner may set it late or not at all.
    connect(editor_, &QTextEdit::textChanged, this, [this] {
        if (OnTextChange)
            OnTextChange(this, editor_->toPlainText());
    });
    connect(FontName, &QComboBox::activated, this, &TRtfEditForm::FontNameChange);
    connect(FontSize, &QSpinBox::valueChanged, this, &TRtfEditForm::FontSizeChange);
    connect(FontColor, &QComboBox::activated, this, &TRtfEditForm::FontColorChange);
    // These use triggered, which setChecked does not emit, so a toolbar refresh does not reach the
    // click handlers through them.
    connect(BoldButton, &QAction::triggered, this, &TRtfEditForm::BoldButtonClick);
    connect(ItalicButton, &QAction::triggered, this, &TRtfEditForm::ItalicButtonClick);
    connect(UnderlineButton, &QAction::triggered, this, &TRtfEditForm::UnderlineButtonClick);
    connect(alignGroup, &QActionGroup::triggered, this, &TRtfEditForm::AlignButtonClick);
}

void TRtfEditForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Later shows skip the refresh: once shown_ is set, the editor's signals keep the toolbar up
    // to date, even while the form is hidden.
    if (!shown_) {
        shown_ = true;
        UpdateToolbar();
    }
}

void TRtfEditForm::SetRtfText(const QByteArray &text)
{
    render::TRtfReader::Read(text, defaultFormat_, *editor_->document());
    // Makes the loaded text the starting point for Undo, so the user cannot undo the load itself.
    editor_->document()->clearUndoRedoStacks();
    editor_->moveCursor(QTextCursor::Start);
}

QByteArray TRtfEditForm::GetRtfText() const { return render::TRtfWriter::Write(*editor_->document()); }

void TRtfEditForm::SetEditorColor(int color)
{
    // Starts from the editor's present palette so that every role but Base, the text background,
    // keeps its colour.
    QPalette palette = editor_->palette();
    palette.setColor(QPalette::Base, render::ColorFromValue(color));
    editor_->setPalette(palette);
}

void TRtfEditForm::UpdateToolbar()
{
    // The updating_ test keeps guards from nesting when setting a control leads back here.
    if (!shown_ || updating_)
        return;
    TUpdatingGuard guard(updating_);
    const QTextCharFormat format = editor_->currentCharFormat();
    const QFont font = format.font();
    BoldButton->setChecked(font.bold());
    ItalicButton->setChecked(font.italic());
    UnderlineButton->setChecked(font.underline());
    // Conversion to int cuts the fraction, so 12.75 shows as 12. Setting the value emits
    // valueChanged; updating_ makes FontSizeChange ignore it, or merely placing the cursor would
    // resize text.
    FontSize->setValue(int(format.fontPointSize()));
    FontName->setEditText(font.family());
    // findText returns -1 for a family the list does not have, and FontNameChange does nothing at
    // a negative index.
    FontName->setCurrentIndex(FontName->findText(font.family()));
    FontColor->SetColor(render::ColorToValue(format.foreground().color()));
    const Qt::Alignment alignment = editor_->alignment() & Qt::AlignHorizontal_Mask;
    if (alignment & Qt::AlignHCenter)
        CenterAlign->setChecked(true);
    else if (alignment & (Qt::AlignRight | Qt::AlignTrailing))
        RightAlign->setChecked(true);
    else if (!(alignment & Qt::AlignJustify))
        LeftAlign->setChecked(true);
}

// A merge touches only the properties present in the format, so each handler starts from an empty
// one and sets a single attribute.
void TRtfEditForm::MergeCurrentAttributes(const QTextCharFormat &format)
{
    editor_->mergeCurrentCharFormat(format);
}

void TRtfEditForm::FontNameChange()
{
    if (updating_ || !shown_ || FontName->currentIndex() < 0)
        return;
    QTextCharFormat format;
    format.setFontFamilies({FontName->currentText()});
    MergeCurrentAttributes(format);
}

void TRtfEditForm::FontSizeChange()
{
    // A size of 0 names no size: nothing changes.
    if (updating_ || !shown_ || FontSize->value() <= 0)
        return;
    QTextCharFormat format;
    format.setFontPointSize(FontSize->value());
    MergeCurrentAttributes(format);
}

void TRtfEditForm::FontColorChange()
{
    if (updating_)
        return;
    QTextCharFormat format;
    format.setForeground(render::ColorFromValue(FontColor->Color()));
    MergeCurrentAttributes(format);
}

void TRtfEditForm::BoldButtonClick()
{
    if (updating_)
        return;
    QTextCharFormat format;
    // By the time triggered arrives the button has already been toggled, so its checked state is
    // the new one. Unchecking sets Normal explicitly, since a merge cannot remove bold by leaving
    // the weight out.
    format.setFontWeight(BoldButton->isChecked() ? QFont::Bold : QFont::Normal);
    MergeCurrentAttributes(format);
}

void TRtfEditForm::ItalicButtonClick()
{
    if (updating_)
        return;
    QTextCharFormat format;
    format.setFontItalic(ItalicButton->isChecked());
    MergeCurrentAttributes(format);
}

void TRtfEditForm::UnderlineButtonClick()
{
    if (updating_)
        return;
    QTextCharFormat format;
    format.setFontUnderline(UnderlineButton->isChecked());
    MergeCurrentAttributes(format);
}

void TRtfEditForm::AlignButtonClick(QAction *button)
{
    if (updating_)
        return;
    // Applies to whole paragraphs, so it goes straight to the editor rather than through a
    // character format.
    editor_->setAlignment(AlignmentOfTag(button->data().toInt()));
}

}  // namespace editors
