/*
 * A one-line file name field with a browse button and a drop-down menu, which judges its text on
 * each change. Text counts as valid if it starts with a permitted protocol prefix or names an
 * existing file, and the background colour shows which case applies. Typing, SetFileName and the
 * file chooser all end in the line edit's textChanged signal, so edt1Change is the one place that
 * refreshes colour, menu commands and the change callback. GetFileName enforces the same rule by
 * throwing, while Text returns the raw content.
 */
#include "editors/file_name_edit_form.h"

#include <QAction>
#include <algorithm>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include "core/ui/editor_choosers.h"
#include "core/ui/form_translator.h"
#include "core/ui/named.h"
#include "core/ui/shell_file_commands.h"

namespace editors {

using core::Named;

namespace {

// Ties a permission bit to its prefix and background colour. The bit must not be 0, because
// AllowedPrefix returns 0 for "no match".
struct TPrefix {
    int bit;
    QLatin1String text;
    QColor color;
};

// No prefix here is the start of another, so the order of the rows does not affect the match. A
// new row is picked up by both the validity check and the colouring.
const TPrefix kPrefixes[] = {
    {TFileNameEditForm::ppDynamic, QLatin1String("dynamic://"), QColor(200, 219, 255)},
    {TFileNameEditForm::ppNotify, QLatin1String("notify://"), QColor(255, 233, 127)},
    {TFileNameEditForm::ppLocal, QLatin1String("local://"), QColor(165, 255, 127)},
};

// Colours for text without a permitted prefix: white when empty, light blue for an existing file,
// light red for the rest.
const QColor kEmptyColor(255, 255, 255);
const QColor kFileColor(196, 241, 255);
const QColor kBadColor(255, 199, 198);

// A directory does not count as a file, and a relative path is resolved against the current
// working directory.
bool IsExistingFile(const QString &text) { return !text.isEmpty() && QFileInfo(text).isFile(); }

}  // namespace

TFileNameEditForm::TFileNameEditForm(QWidget *parent) : QWidget(parent)
{
    setObjectName("TFileNameEditForm");
    edt1 = Named(new QLineEdit(this), "edt1");
    btn1 = Named(new QToolButton(this), "btn1");
    btn1->setText("...");
    btn1->setAutoRaise(true);
    btn1->setFixedSize(22, 22);
    btn2 = Named(new QToolButton(this), "btn2");
    btn2->setArrowType(Qt::DownArrow);
    btn2->setAutoRaise(true);
    btn2->setFixedSize(16, 22);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(edt1, 1);
    row->addSpacing(2);
    row->addWidget(btn1);
    row->addWidget(btn2);

    PopupMenu1 = Named(new QMenu(this), "PopupMenu1");
    SelectFile1 = Named(PopupMenu1->addAction("Select File..."), "SelectFile1");
    EditFile1 = Named(PopupMenu1->addAction("Edit File..."), "EditFile1");
    ShowInFolder1 = Named(PopupMenu1->addAction("Show In Folder..."), "ShowInFolder1");
    PopupMenu1->setDefaultAction(SelectFile1);

    // textChanged, unlike textEdited, also fires for setText, so names set by code or by the
    // chooser are coloured and reported like typed ones.
    connect(edt1, &QLineEdit::textChanged, this, &TFileNameEditForm::edt1Change);
    connect(btn1, &QToolButton::clicked, this, &TFileNameEditForm::btn1Click);
    connect(btn2, &QToolButton::clicked, this, &TFileNameEditForm::btn2Click);
    connect(SelectFile1, &QAction::triggered, this, &TFileNameEditForm::SelectFile1Click);
    connect(EditFile1, &QAction::triggered, this, &TFileNameEditForm::EditFile1Click);
    connect(ShowInFolder1, &QAction::triggered, this, &TFileNameEditForm::ShowInFolder1Click);

    translator_ = std::make_unique<core::TFormTranslator>(this, "TFileNameEditForm");
    resize(476, 22);
    // The empty start text emits no signal, so the first colour and the disabled menu commands
    // have to be set by hand.
    edt1Change();
}

// Defined here, where core::TFormTranslator is a complete type, as the unique_ptr needs for
// deleting it.
TFileNameEditForm::~TFileNameEditForm() = default;

void TFileNameEditForm::SetFilter(const QString &filter) { filter_ = filter; }

void TFileNameEditForm::SetFileName(const QString &fileName) { edt1->setText(fileName); }

QString TFileNameEditForm::Text() const { return edt1->text(); }

QString TFileNameEditForm::GetFileName() const
{
    // Empty text is refused too: it has no prefix and names no file. Callers that must accept
    // unfinished input use Text instead.
    if (!IsValidFileName())
        throw EFileNameInput(
            translator_->Translator().Lookup("CheckProtocol", "File name input format is incorrect."));
    return edt1->text();
}

int TFileNameEditForm::AllowedPrefix(const QString &text) const
{
    for (const TPrefix &prefix : kPrefixes)
        if ((protocols_ & prefix.bit) && text.startsWith(prefix.text, Qt::CaseSensitive))
            return prefix.bit;
    return 0;
}

bool TFileNameEditForm::IsValidFileName() const
{
    const QString text = edt1->text();
    return AllowedPrefix(text) != 0 || IsExistingFile(text);
}

void TFileNameEditForm::EnableFileCommands(bool enabled)
{
    EditFile1->setEnabled(enabled);
    ShowInFolder1->setEnabled(enabled);
}

QString TFileNameEditForm::CaptionName(const QString &text)
{
    // Starting at -1 makes mid(0) keep the whole text when there is no separator. For
    // "C:\media\clip.v2.swf" the last separator is at 8, which leaves "clip.v2.swf", and cutting
    // at the last dot gives "clip.v2".
    qsizetype separator = -1;
    for (const QChar c : {QChar('/'), QChar('\\'), QChar(':')})
        separator = std::max(separator, text.lastIndexOf(c));
    QString name = text.mid(separator + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    return name;
}

void TFileNameEditForm::DoFileNameChange()
{
    if (OnFileNameChange)
        OnFileNameChange(this, CaptionName(edt1->text()));
}

void TFileNameEditForm::edt1Change()
{
    // The callback hears of each change, whether the text is valid or not, and gets the shortened
    // caption, not the path.
    DoFileNameChange();
    // Switched off first, so that the existing-file branch is the only one that has to switch them
    // on; a prefixed name has no local file to open.
    EnableFileCommands(false);
    const QString text = edt1->text();
    QColor color = kBadColor;
    // Tested before validity so that an empty field looks neutral, although GetFileName would
    // still reject it.
    if (text.isEmpty()) {
        color = kEmptyColor;
    } else if (const int bit = AllowedPrefix(text)) {
        for (const TPrefix &prefix : kPrefixes)
            if (prefix.bit == bit)
                color = prefix.color;
    } else if (IsExistingFile(text)) {
        color = kFileColor;
        EnableFileCommands(true);
    }
    QPalette palette = edt1->palette();
    palette.setColor(QPalette::Base, color);
    edt1->setPalette(palette);
}

void TFileNameEditForm::btn1Click() { SelectFile1Click(); }

// The menu opens under the left edge of btn1, so it lines up with the pair of buttons and not with
// the narrow arrow.
void TFileNameEditForm::btn2Click() { PopupMenu1->popup(btn1->mapToGlobal(QPoint(0, btn1->height()))); }

void TFileNameEditForm::SelectFile1Click()
{
    QString fileName = edt1->text();
    if (core::Choosers().ChooseOpenFile(this, filter_, fileName))
        edt1->setText(fileName);
}

void TFileNameEditForm::EditFile1Click() { core::OpenFileInDesktop(edt1->text()); }

void TFileNameEditForm::ShowInFolder1Click() { core::ShowFileInFolder(edt1->text()); }

}  // namespace editors
