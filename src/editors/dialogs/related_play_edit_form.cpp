/*
 * Edits a related window and its list of play items on private copies, which replace the caller's
 * data only after OK. The table and plays_ run in parallel: row n shows plays_[n], so whatever
 * adds, removes or swaps an item does the same to its row. The window box steers the rest:
 * cbo1Change enables the controls or, for the empty entry, discards the items, and
 * GetRelatedWindow turns the entry into the window passed to each item's own dialog.
 */
#include "editors/dialogs/related_play_edit_form.h"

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
#include "editors/dialogs/new_related_plays.h"
#include "core/ui/named.h"
#include "model/play_item.h"
#include "model/program_item.h"
#include "model/window_item.h"
#include "platform/format_args.h"

namespace editors {

using core::Named;

TRelatedPlayEditForm::TRelatedPlayEditForm(model::TWindowItem *window, QWidget *parent)
    : TCustomEditForm(parent), window_(window)
{
    setWindowTitle("Related Play...");
    windowBox_ = Named(new QComboBox(this), "cbo1");
    playList_ = Named(new QTableWidget(0, 3, this), "lsv1");
    // The English texts are kept so that each translation starts from them and not from a header
    // already translated.
    columns_ = QStringList{"Caption", "Play Item Type", "File Name"};
    playList_->setHorizontalHeaderLabels(columns_);
    playList_->setColumnWidth(0, 80);
    playList_->setColumnWidth(1, 140);
    playList_->setColumnWidth(2, 180);
    playList_->horizontalHeader()->setStretchLastSection(true);
    playList_->verticalHeader()->hide();
    playList_->setShowGrid(true);
    playList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    playList_->setSelectionMode(QAbstractItemView::SingleSelection);
    playList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    playList_->setMinimumSize(420, 200);
    newButton_ = Named(new QPushButton("New", this), "btn1");
    editButton_ = Named(new QPushButton("Edit", this), "btn2");
    deleteButton_ = Named(new QPushButton("Delete", this), "btn3");
    moveUpButton_ = Named(new QPushButton("Move Up", this), "btn4");
    moveDownButton_ = Named(new QPushButton("Move Down", this), "btn5");
    kindMenu_ = Named(new QMenu(this), "PopupMenu1");
    for (const TRelatedPlayKind &kind : kRelatedPlayKinds) {
        QAction *entry = Named(kindMenu_->addAction(QString::fromLatin1(kind.Entry)), kind.Name);
        const model::TPlayItemType code = kind.Kind;
        connect(entry, &QAction::triggered, this, [this, code] { NewPlay(code); });
    }

    auto *grid = new QGridLayout;
    grid->addWidget(Named(new QLabel("Related Window:", this), "lbl1"), 0, 0);
    grid->addWidget(windowBox_, 0, 1);
    // The list spans rows 1 to 6 while the five buttons take rows 1 to 5; the stretch on row 6
    // absorbs spare height and keeps the buttons together at the top.
    grid->addWidget(playList_, 1, 0, 6, 2);
    int row = 1;
    for (QPushButton *button : {newButton_, editButton_, deleteButton_, moveUpButton_, moveDownButton_}) {
        // Otherwise a focused list button would become the dialog's default and Enter would press
        // it.
        button->setAutoDefault(false);
        grid->addWidget(button, row++, 2);
    }
    grid->setRowStretch(6, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(NewButtonRow());

    // activated fires for user choices only, not for setCurrentIndex, so LoadRelatedPlays has to
    // call cbo1Change itself.
    connect(windowBox_, &QComboBox::activated, this, &TRelatedPlayEditForm::cbo1Change);
    connect(newButton_, &QPushButton::clicked, this, &TRelatedPlayEditForm::btn1Click);
    connect(editButton_, &QPushButton::clicked, this, &TRelatedPlayEditForm::btn2Click);
    connect(deleteButton_, &QPushButton::clicked, this, &TRelatedPlayEditForm::btn3Click);
    connect(moveUpButton_, &QPushButton::clicked, this, &TRelatedPlayEditForm::btn4Click);
    connect(moveDownButton_, &QPushButton::clicked, this, &TRelatedPlayEditForm::btn5Click);
    connect(playList_, &QTableWidget::cellDoubleClicked, this, &TRelatedPlayEditForm::EditSelectedPlay);

    // The entries must exist before LoadRelatedPlays, which checks the stored index against their
    // count.
    FillWindowList();
    FinishForm(TSizing::Fixed);
    FormTranslator().AfterLanguageChange = [this] { TranslateColumns(); };
    TranslateColumns();
}

TRelatedPlayEditForm::~TRelatedPlayEditForm() = default;

void TRelatedPlayEditForm::TranslateColumns()
{
    // The keys are numbered from 0: "Caption" is looked up as lsv1.Columns[0].
    for (int i = 0; i < columns_.size(); ++i)
        playList_->horizontalHeaderItem(i)->setText(FormTranslator().Translator().Lookup(
            QStringLiteral("lsv1.Columns[%1]").arg(i), columns_[i]));
}

void TRelatedPlayEditForm::FillWindowList()
{
    windowBox_->clear();
    // The empty entry comes first and shifts the windows by one. Without a window or program it
    // stays the only entry.
    windowBox_->addItem(QString());
    const model::TProgramItem *program = window_ ? window_->Program() : nullptr;
    if (!program)
        return;
    const QString format = platform::TTranslator("TRelatedPlayEditForm")
                               .Lookup(QStringLiteral("Window"), QStringLiteral("Window %s (%d,%d,%d,%d)"));
    for (int i = 0; i < program->GetWindowCount(); ++i) {
        const model::TWindowItem *window = program->GetWindow(i);
        // Window 0 gets the letter A, window 2 gets C. The last two numbers are sizes: left 100
        // and right 420 give a width of 320.
        const QChar letter(char16_t(65 + i));
        windowBox_->addItem(platform::FormatArgs(
            format, {QString(letter), QString::number(window->Left()), QString::number(window->Top()),
                     QString::number(window->Right() - window->Left()),
                     QString::number(window->Bottom() - window->Top())}));
    }
}

model::TWindowItem *TRelatedPlayEditForm::GetRelatedWindow() const
{
    // Entry 1 is window 0. Both the empty entry and -1 (no entry) give null.
    const int entry = windowBox_->currentIndex();
    if (entry <= 0 || !window_ || !window_->Program())
        return nullptr;
    return window_->Program()->GetWindow(entry - 1);
}

void TRelatedPlayEditForm::EnableItemControls(bool enabled)
{
    for (QWidget *control : {static_cast<QWidget *>(playList_), static_cast<QWidget *>(newButton_),
                             static_cast<QWidget *>(editButton_), static_cast<QWidget *>(deleteButton_),
                             static_cast<QWidget *>(moveUpButton_), static_cast<QWidget *>(moveDownButton_)})
        control->setEnabled(enabled);
}

void TRelatedPlayEditForm::LoadRelatedPlays(int index, const model::TPlayItemCopies &plays)
{
    loadedIndex_ = index;
    // With three windows the box has four entries: index 3 selects the last one, while 5 selects
    // none and survives only in loadedIndex_.
    windowBox_->setCurrentIndex(index >= 0 && index < windowBox_->count() ? index : -1);
    playList_->setRowCount(0);
    plays_.clear();
    for (const auto &source : plays) {
        plays_.push_back(std::make_unique<model::TPlayItem>());
        plays_.back()->Assign(*source);
        AddRow(*plays_.back());
    }
    // Runs after the items are loaded, so a stored index of 0 discards them at once and disables
    // the controls.
    cbo1Change();
}

void TRelatedPlayEditForm::SaveRelatedPlays(int &index, model::TPlayItemCopies &plays)
{
    index = windowBox_->currentIndex() >= 0 ? windowBox_->currentIndex() : loadedIndex_;
    // The moved-from list is cleared to give it a known state. The table still shows its rows, so
    // this has to be the last step before the dialog goes.
    plays = std::move(plays_);
    plays_.clear();
}

QString TRelatedPlayEditForm::GetPlayItemTypeText(std::uint8_t code) const
{
    return editors::GetPlayItemTypeText(code, FormTranslator().Translator());
}

void TRelatedPlayEditForm::cbo1Change()
{
    // -1 counts as chosen: items loaded with an index that names no window stay editable and are
    // not discarded.
    const bool chosen = windowBox_->currentIndex() != 0;
    EnableItemControls(chosen);
    if (chosen)
        return;
    playList_->setRowCount(0);
    plays_.clear();
}

// Opens the menu just below the button; the chosen entry then calls NewPlay.
void TRelatedPlayEditForm::btn1Click() { kindMenu_->popup(newButton_->mapToGlobal(QPoint(0, newButton_->height()))); }

void TRelatedPlayEditForm::AddRow(const model::TPlayItem &play)
{
    const int row = playList_->rowCount();
    playList_->insertRow(row);
    // FillRow writes into existing cells, and item() returns null for a cell never set, so they
    // are created first.
    for (int column = 0; column < 3; ++column)
        playList_->setItem(row, column, new QTableWidgetItem);
    FillRow(row, play);
}

void TRelatedPlayEditForm::FillRow(int row, const model::TPlayItem &play)
{
    playList_->item(row, 0)->setText(play.Caption());
    playList_->item(row, 1)->setText(GetPlayItemTypeText(play.PlayItemType()));
    playList_->item(row, 2)->setText(play.FileName());
}

int TRelatedPlayEditForm::SelectedRow() const
{
    // Row selection in single mode puts the selected cells in one row, so the first cell is
    // enough.
    const QList<QTableWidgetItem *> selected = playList_->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->row();
}

void TRelatedPlayEditForm::NewPlay(model::TPlayItemType kind)
{
    core::TConfigManager &config = *core::ConfigManager;
    const platform::TTranslator translator("TRelatedPlayEditForm");
    // std::floor drops the fraction of the clock value, for example 45000.75 becomes 45000.
    const workspace::TNewItemContext context{config.DefaultParameterSettings(), translator,
                                             config.MiscSettings().WeatherServer,
                                             workspace::HasCallingCode1(QLocale()), std::floor(core::Clock().Now())};
    std::unique_ptr<model::TPlayItem> play = NewRelatedPlays().Make(kind, QString(), context);
    // On Cancel the unique_ptr frees the new item, and neither the list nor the table has been
    // touched.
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
    // Using the row as index holds only while the table is unsorted; turning on column sorting
    // would break it.
    model::TPlayItem &play = *plays_[row];
    if (play.Edit(nullptr, GetRelatedWindow()))
        FillRow(row, play);
}

void TRelatedPlayEditForm::DeleteSelectedPlay()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    plays_.erase(plays_.begin() + row);
    playList_->removeRow(row);
}

void TRelatedPlayEditForm::MoveSelectedPlay(int step)
{
    const int row = SelectedRow();
    // With nothing selected, row is -1 and a step of 1 gives target 0, a valid row; hence the
    // separate test of row.
    const int target = row + step;
    if (row < 0 || target < 0 || target >= playList_->rowCount())
        return;
    // The items change places and both rows are rewritten from them. Selecting the target lets
    // repeated clicks carry the same item further.
    std::swap(plays_[row], plays_[target]);
    FillRow(row, *plays_[row]);
    FillRow(target, *plays_[target]);
    playList_->selectRow(target);
}

bool ExecuteRelatedPlayEditForm(QObject *, model::TWindowItem *window, int &index, model::TPlayItemCopies &plays)
{
    TRelatedPlayEditForm form(window, QApplication::activeWindow());
    form.LoadRelatedPlays(index, plays);
    // On Cancel index and plays keep their values, and the edited copies are freed with the form.
    if (form.exec() != QDialog::Accepted)
        return false;
    form.SaveRelatedPlays(index, plays);
    return true;
}

}  // namespace editors
