/*
 * Edits the play items related to one window of a program. The combo box picks the window, and its
 * blank entry 0 means none; the table shows the items held in plays_, row n for plays_[n], so each
 * change must be made to both. LoadRelatedPlays fills the form with copies, the buttons change
 * those copies, and SaveRelatedPlays moves them out after OK. Choosing entry 0 empties table and
 * list and disables the item controls.
 */
#include "editors/related_play_edit_form.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

#include "core/clock.h"
#include "core/config_manager.h"
#include "core/misc_settings.h"
#include "core/ui/form_translator.h"
#include "core/ui/named.h"
#include "editors/new_related_plays.h"
#include "model/play_item.h"
#include "model/program_item.h"
#include "model/window_item.h"
#include "platform/format_args.h"

namespace editors {

using core::Named;

// The window may be null; the combo box then has only its blank entry, and items are edited with a
// null related window.
TRelatedPlayEditForm::TRelatedPlayEditForm(model::TWindowItem *window, QWidget *parent)
    : TCustomEditForm(parent), window_(window)
{
    setWindowTitle("Related Play...");
    cbo1 = Named(new QComboBox(this), "cbo1");
    lsv1 = Named(new QTableWidget(0, 3, this), "lsv1");
    // The original titles are kept because TranslateColumns starts from them at each language
    // change.
    columns_ = QStringList{"Caption", "Play Item Type", "File Name"};
    lsv1->setHorizontalHeaderLabels(columns_);
    lsv1->setColumnWidth(0, 80);
    lsv1->setColumnWidth(1, 140);
    lsv1->setColumnWidth(2, 180);
    lsv1->horizontalHeader()->setStretchLastSection(true);
    lsv1->verticalHeader()->hide();
    lsv1->setShowGrid(true);
    lsv1->setSelectionBehavior(QAbstractItemView::SelectRows);
    lsv1->setSelectionMode(QAbstractItemView::SingleSelection);
    lsv1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lsv1->setMinimumSize(420, 200);
    btn1 = Named(new QPushButton("New", this), "btn1");
    btn2 = Named(new QPushButton("Edit", this), "btn2");
    btn3 = Named(new QPushButton("Delete", this), "btn3");
    btn4 = Named(new QPushButton("Move Up", this), "btn4");
    btn5 = Named(new QPushButton("Move Down", this), "btn5");
    PopupMenu1 = Named(new QMenu(this), "PopupMenu1");
    for (const TRelatedPlayKind &kind : kRelatedPlayKinds) {
        QAction *entry = Named(PopupMenu1->addAction(QString::fromLatin1(kind.Entry)), kind.Name);
        // The kind is captured by value because the menu entry fires long after this loop has
        // ended.
        const model::TPlayItemType code = kind.Kind;
        connect(entry, &QAction::triggered, this, [this, code] { NewPlay(code); });
    }

    auto *grid = new QGridLayout;
    grid->addWidget(Named(new QLabel("Related Window:", this), "lbl1"), 0, 0);
    grid->addWidget(cbo1, 0, 1);
    // The table spans grid rows 1 to 6, while the five buttons take rows 1 to 5; the stretch on
    // row 6 takes the spare height and keeps the buttons together at the top.
    grid->addWidget(lsv1, 1, 0, 6, 2);
    int row = 1;
    for (QPushButton *button : {btn1, btn2, btn3, btn4, btn5}) {
        button->setAutoDefault(false);
        grid->addWidget(button, row++, 2);
    }
    grid->setRowStretch(6, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(NewButtonRow());

    // activated is emitted for the user's choices only, so LoadRelatedPlays, which sets the index
    // in code, has to call cbo1Change itself.
    connect(cbo1, &QComboBox::activated, this, &TRelatedPlayEditForm::cbo1Change);
    connect(btn1, &QPushButton::clicked, this, &TRelatedPlayEditForm::btn1Click);
    connect(btn2, &QPushButton::clicked, this, &TRelatedPlayEditForm::btn2Click);
    connect(btn3, &QPushButton::clicked, this, &TRelatedPlayEditForm::btn3Click);
    connect(btn4, &QPushButton::clicked, this, &TRelatedPlayEditForm::btn4Click);
    connect(btn5, &QPushButton::clicked, this, &TRelatedPlayEditForm::btn5Click);
    connect(lsv1, &QTableWidget::cellDoubleClicked, this, &TRelatedPlayEditForm::EditSelectedPlay);

    FillWindowList();
    FinishForm(TSizing::Fixed);
    FormTranslator().AfterLanguageChange = [this] { TranslateColumns(); };
    TranslateColumns();
}

TRelatedPlayEditForm::~TRelatedPlayEditForm() = default;

// Looks each title up under a key such as lsv1.Columns[0] and passes the text from columns_, not
// the header's present text, which may already be translated.
void TRelatedPlayEditForm::TranslateColumns()
{
    for (int i = 0; i < columns_.size(); ++i)
        lsv1->horizontalHeaderItem(i)->setText(FormTranslator().Translator().Lookup(
            QStringLiteral("lsv1.Columns[%1]").arg(i), columns_[i]));
}

// The blank entry goes in first, so entry n stands for window n - 1; GetRelatedWindow relies on
// this shift. The list must be filled before LoadRelatedPlays checks its index against the entry
// count.
void TRelatedPlayEditForm::FillWindowList()
{
    cbo1->clear();
    cbo1->addItem(QString());
    const model::TProgramItem *program = window_ ? window_->Program() : nullptr;
    if (!program)
        return;
    const QString format = platform::TTranslator("TRelatedPlayEditForm")
                               .Lookup(QStringLiteral("Window"), QStringLiteral("Window %s (%d,%d,%d,%d)"));
    for (int i = 0; i < program->GetWindowCount(); ++i) {
        const model::TWindowItem *window = program->GetWindow(i);
        // Windows are lettered from A (65), so i = 1 gives B. With the default format, a second
        // window with left 16, top 0, right 80 and bottom 32 reads "Window B (16,0,64,32)":
        // position first, then width and height.
        const QChar letter(char16_t(65 + i));
        cbo1->addItem(platform::FormatArgs(
            format, {QString(letter), QString::number(window->Left()), QString::number(window->Top()),
                     QString::number(window->Right() - window->Left()),
                     QString::number(window->Bottom() - window->Top())}));
    }
}

// Entry 1 gives window 0. The blank entry and an unset index (-1) both give null.
model::TWindowItem *TRelatedPlayEditForm::GetRelatedWindow() const
{
    const int entry = cbo1->currentIndex();
    if (entry <= 0 || !window_ || !window_->Program())
        return nullptr;
    return window_->Program()->GetWindow(entry - 1);
}

void TRelatedPlayEditForm::EnableItemControls(bool enabled)
{
    // The casts give the list one element type; a table and a button pointer would not deduce to a
    // common one.
    for (QWidget *control : {static_cast<QWidget *>(lsv1), static_cast<QWidget *>(btn1),
                             static_cast<QWidget *>(btn2), static_cast<QWidget *>(btn3),
                             static_cast<QWidget *>(btn4), static_cast<QWidget *>(btn5)})
        control->setEnabled(enabled);
}

// The index counts combo entries, not windows. With three windows there are four entries, so an
// index of 5 selects nothing (-1), while loadedIndex_ keeps the 5 for SaveRelatedPlays to return
// if the user picks no window.
void TRelatedPlayEditForm::LoadRelatedPlays(int index, const model::TPlayItemCopies &plays)
{
    loadedIndex_ = index;
    cbo1->setCurrentIndex(index >= 0 && index < cbo1->count() ? index : -1);
    lsv1->setRowCount(0);
    plays_.clear();
    for (const auto &source : plays) {
        plays_.push_back(std::make_unique<model::TPlayItem>());
        plays_.back()->Assign(*source);
        AddRow(*plays_.back());
    }
    // Sets the controls for the loaded index. For index 0 it also drops the items just copied, as
    // items are kept only with a window entry.
    cbo1Change();
}

// Moves the items out and leaves plays_ empty while the table still has its rows, so this has to
// be the last step before the form goes.
void TRelatedPlayEditForm::SaveRelatedPlays(int &index, model::TPlayItemCopies &plays)
{
    index = cbo1->currentIndex() >= 0 ? cbo1->currentIndex() : loadedIndex_;
    plays = std::move(plays_);
    plays_.clear();
}

QString TRelatedPlayEditForm::GetPlayItemTypeText(std::uint8_t code) const
{
    return editors::GetPlayItemTypeText(code, FormTranslator().Translator());
}

void TRelatedPlayEditForm::cbo1Change()
{
    // An unset index (-1) counts as chosen, so items loaded with an index outside the list stay
    // and can be edited.
    const bool chosen = cbo1->currentIndex() != 0;
    EnableItemControls(chosen);
    if (chosen)
        return;
    lsv1->setRowCount(0);
    plays_.clear();
}

void TRelatedPlayEditForm::btn1Click() { PopupMenu1->popup(btn1->mapToGlobal(QPoint(0, btn1->height()))); }

void TRelatedPlayEditForm::AddRow(const model::TPlayItem &play)
{
    const int row = lsv1->rowCount();
    lsv1->insertRow(row);
    for (int column = 0; column < 3; ++column)
        lsv1->setItem(row, column, new QTableWidgetItem);
    FillRow(row, play);
}

void TRelatedPlayEditForm::FillRow(int row, const model::TPlayItem &play)
{
    lsv1->item(row, 0)->setText(play.Caption());
    lsv1->item(row, 1)->setText(GetPlayItemTypeText(play.PlayItemType()));
    lsv1->item(row, 2)->setText(play.FileName());
}

int TRelatedPlayEditForm::SelectedRow() const
{
    // Selecting a row selects its three cells, all with the same row number, so the first is
    // enough.
    const QList<QTableWidgetItem *> selected = lsv1->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->row();
}

void TRelatedPlayEditForm::NewPlay(model::TPlayItemType kind)
{
    core::TConfigManager &config = *core::ConfigManager;
    const platform::TTranslator translator("TRelatedPlayEditForm");
    const workspace::TNewItemContext context{config.DefaultParameterSettings(), translator,
                                             config.MiscSettings().WeatherServer,
                                             workspace::HasCallingCode1(QLocale()), std::floor(core::Clock().Now())};
    std::unique_ptr<model::TPlayItem> play = NewRelatedPlays().Make(kind, QString(), context);
    // The item joins the list only after its editor is accepted; otherwise the unique_ptr frees it
    // here and the table stays as it was.
    if (!play || !play->Edit(nullptr, GetRelatedWindow()))
        return;
    plays_.push_back(std::move(play));
    AddRow(*plays_.back());
}

void TRelatedPlayEditForm::EditSelectedPlay()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    model::TPlayItem &play = *plays_[row];
    if (play.Edit(nullptr, GetRelatedWindow()))
        FillRow(row, play);
}

void TRelatedPlayEditForm::DeleteSelectedPlay()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    // List and table lose the same row, so the later items move up together in both.
    plays_.erase(plays_.begin() + row);
    lsv1->removeRow(row);
}

// Needs its own test for a missing selection: row -1 with step 1 gives target 0, which looks
// valid. At row 0 a step of -1 gives target -1 and nothing moves.
void TRelatedPlayEditForm::MoveSelectedPlay(int step)
{
    const int row = SelectedRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= lsv1->rowCount())
        return;
    std::swap(plays_[row], plays_[target]);
    FillRow(row, *plays_[row]);
    FillRow(target, *plays_[target]);
    // The selection follows the moved item, so pressing the button again moves the same one
    // further.
    lsv1->selectRow(target);
}

// The first argument is ignored; the active window becomes the parent. On Cancel, index and plays
// keep their values, since the form worked on copies.
bool ExecuteRelatedPlayEditForm(QObject *, model::TWindowItem *window, int &index, model::TPlayItemCopies &plays)
{
    TRelatedPlayEditForm form(window, QApplication::activeWindow());
    form.LoadRelatedPlays(index, plays);
    if (form.exec() != QDialog::Accepted)
        return false;
    form.SaveRelatedPlays(index, plays);
    return true;
}

}  // namespace editors
