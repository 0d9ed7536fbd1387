/*
 * Edits a file name and shows by its background colour whether the text is empty, starts with an
 * allowed prefix, names an existing file or is none of these. A change of the text, typed or set
 * by code, runs edt1Change, which reports a caption to the owner and then updates the file
 * commands and the colour. Reading the name through GetFileName applies the same tests and throws
 * when they fail, while Text returns whatever is there.
 */
#include "editors/controls/file_name_edit_form.h"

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

// The flag tested in protocols_, the text a name must start with, and the background shown for it.
struct TPrefix {
    int bit;
    QLatin1String text;
    QColor color;
};

// No text here is the start of another, so at most one entry matches and their order does not
// matter.
const TPrefix kPrefixes[] = {
    {TFileNameEditForm::ppDynamic, QLatin1String("dynamic://"), QColor(200, 219, 255)},
    {TFileNameEditForm::ppNotify, QLatin1String("notify://"), QColor(255, 233, 127)},
    {TFileNameEditForm::ppLocal, QLatin1String("local://"), QColor(165, 255, 127)},
};

const QColor kEmptyColor(255, 255, 255);
const QColor kFileColor(196, 241, 255);
const QColor kBadColor(255, 199, 198);

// A folder does not count, and a relative name is looked up from the current directory.
bool IsExistingFile(const QString &text) { return !text.isEmpty() && QFileInfo(text).isFile(); }

}  // namespace

TFileNameEditForm::TFileNameEditForm(QWidget *parent) : QWidget(parent)
{
    setObjectName("TFileNameEditForm");
    fileNameEdit_ = Named(new QLineEdit(this), "edt1");
    browseButton_ = Named(new QToolButton(this), "btn1");
    browseButton_->setText("...");
    browseButton_->setAutoRaise(true);
    browseButton_->setFixedSize(22, 22);
    menuButton_ = Named(new QToolButton(this), "btn2");
    menuButton_->setArrowType(Qt::DownArrow);
    menuButton_->setAutoRaise(true);
    menuButton_->setFixedSize(16, 22);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(fileNameEdit_, 1);
    row->addSpacing(2);
    row->addWidget(browseButton_);
    row->addWidget(menuButton_);

    fileMenu_ = Named(new QMenu(this), "PopupMenu1");
    selectFileAction_ = Named(fileMenu_->addAction("Select File..."), "SelectFile1");
    editFileAction_ = Named(fileMenu_->addAction("Edit File..."), "EditFile1");
    showInFolderAction_ = Named(fileMenu_->addAction("Show In Folder..."), "ShowInFolder1");
    fileMenu_->setDefaultAction(selectFileAction_);

    connect(fileNameEdit_, &QLineEdit::textChanged, this, &TFileNameEditForm::edt1Change);
    connect(browseButton_, &QToolButton::clicked, this, &TFileNameEditForm::btn1Click);
    connect(menuButton_, &QToolButton::clicked, this, &TFileNameEditForm::btn2Click);
    connect(selectFileAction_, &QAction::triggered, this, &TFileNameEditForm::SelectFile1Click);
    connect(editFileAction_, &QAction::triggered, this, &TFileNameEditForm::EditFile1Click);
    connect(showInFolderAction_, &QAction::triggered, this, &TFileNameEditForm::ShowInFolder1Click);

    translator_ = std::make_unique<core::TFormTranslator>(this, "TFileNameEditForm");
    resize(476, 22);
    // The empty box has sent no change yet; this sets the starting colour and turns the file
    // commands off.
    edt1Change();
}

TFileNameEditForm::~TFileNameEditForm() = default;

void TFileNameEditForm::SetFilter(const QString &filter) { filter_ = filter; }

// A different text sends textChanged, so colour, commands and callback follow; setting the same
// text again does nothing.
void TFileNameEditForm::SetFileName(const QString &fileName) { fileNameEdit_->setText(fileName); }

QString TFileNameEditForm::Text() const { return fileNameEdit_->text(); }

// An empty text throws too, although its background is white: it has no prefix and names no file.
QString TFileNameEditForm::GetFileName() const
{
    if (!IsValidFileName())
        throw EFileNameInput(
            translator_->Translator().Lookup("CheckProtocol", "File name input format is incorrect."));
    return fileNameEdit_->text();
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
    const QString text = fileNameEdit_->text();
    return AllowedPrefix(text) != 0 || IsExistingFile(text);
}

void TFileNameEditForm::EnableFileCommands(bool enabled)
{
    editFileAction_->setEnabled(enabled);
    showInFolderAction_->setEnabled(enabled);
}

// Takes what follows the last "/", "\" or ":" and drops the last extension:
// "C:\clips\intro.v2.mp4" gives "intro.v2". Without a separator the cut starts at 0, and
// ".profile" gives an empty name.
QString TFileNameEditForm::CaptionName(const QString &text)
{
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
        OnFileNameChange(this, CaptionName(fileNameEdit_->text()));
}

void TFileNameEditForm::edt1Change()
{
    DoFileNameChange();
    // Off first, so that only the branch for an existing file turns them on.
    EnableFileCommands(false);
    const QString text = fileNameEdit_->text();
    // Stays for a text that no branch accepts, such as a folder or a prefix missing from
    // protocols_.
    QColor color = kBadColor;
    if (text.isEmpty()) {
        color = kEmptyColor;
    } else if (const int bit = AllowedPrefix(text)) {
        // AllowedPrefix returns only the bit, so the table is searched again for its colour.
        for (const TPrefix &prefix : kPrefixes)
            if (prefix.bit == bit)
                color = prefix.color;
    } else if (IsExistingFile(text)) {
        color = kFileColor;
        EnableFileCommands(true);
    }
    // Starts from the current palette so that only the background changes.
    QPalette palette = fileNameEdit_->palette();
    palette.setColor(QPalette::Base, color);
    fileNameEdit_->setPalette(palette);
}

void TFileNameEditForm::btn1Click() { SelectFile1Click(); }

void TFileNameEditForm::btn2Click()
{
    // Opens under the browse button, not under the arrow. popup() returns at once, and the chosen
    // entry arrives through its triggered signal.
    fileMenu_->popup(browseButton_->mapToGlobal(QPoint(0, browseButton_->height())));
}

void TFileNameEditForm::SelectFile1Click()
{
    QString fileName = fileNameEdit_->text();
    // A cancelled choice leaves the text alone; a new name goes through setText, so edt1Change
    // checks it like a typed one.
    if (core::Choosers().ChooseOpenFile(this, filter_, fileName))
        fileNameEdit_->setText(fileName);
}

// edt1Change enables this entry for a text that named a file when it was entered; the file may
// have gone since.
void TFileNameEditForm::EditFile1Click() { core::OpenFileInDesktop(fileNameEdit_->text()); }

void TFileNameEditForm::ShowInFolder1Click() { core::ShowFileInFolder(fileNameEdit_->text()); }

}  // namespace editors
