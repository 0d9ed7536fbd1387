/*
 * Edits the spots of a window in a list and shows beside it the timeline of plays that results
 * from them. Commands from buttons, menus and drops change the window's spots; the project
 * notifier reports added, changed and deleted spots back, and the handlers update the list row,
 * rebuild the timeline and write the plays to the window. Moving a spot is different: MoveSpot
 * refreshes the form itself. The list follows the order of the window's spots, so a row number
 * serves as a spot index throughout.
 */
#include "workspace/spots/spot_play_edit_form.h"

#include "core/clock.h"
#include "core/date_time_text.h"
#include "core/ui/file_drops.h"
#include "core/ui/form_translator.h"
#include "core/ui/named.h"
#include "core/ui/shown_errors.h"
#include "model/project_notifier.h"
#include "model/script_item.h"
#include "model/spot_item.h"
#include "model/window_item.h"
#include "render/media_length_reader.h"
#include "workspace/new_items/new_play_items.h"
#include "workspace/play_list/play_list_errors.h"
#include "workspace/spots/spot_timeline_model.h"

#include <QDragEnterEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QSplitter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

namespace workspace {

using core::Named;

namespace {

// Wraps the timeline at midnight and turns milliseconds into a fraction of a day.
constexpr qint64 kDayMs = 86400000;

// The entries carry their leading dot, the form in which AddFileSpot passes an extension.
const char *const kVideoExtensions[] = {".mpg", ".mpeg", ".avi", ".wmv", ".rmvb", ".vob", ".mkv", ".mp4", ".mov"};
const char *const kImageExtensions[] = {".bmp", ".jpg", ".jpeg", ".png"};

// N comes from the array itself, so a list can grow without a count or an end mark. Case is
// ignored, so ".MP4" matches ".mp4"; an empty extension matches no entry.
template <std::size_t N>
bool HasExtension(const QString &extension, const char *const (&list)[N])
{
    for (const char *candidate : list)
        if (extension.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Cells of the data rows, the first column aside: the selection colour or
// the row's spot colour, the text 2 pixels in, a frame in the fill colour.
class TTimelineCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QVariant colour = index.data(Qt::BackgroundRole);
        // The first column and rows without a background colour keep the standard painting.
        if (index.column() == 0 || !colour.isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QColor fill = option.state & QStyle::State_Selected ? option.palette.color(QPalette::Highlight)
                                                                   : colour.value<QColor>();
        // The view uses the same painter for other cells, so the clip and the pen set below have
        // to be undone by restore.
        painter->save();
        painter->fillRect(option.rect, fill);
        painter->setClipRect(option.rect);
        painter->setPen(option.state & QStyle::State_Selected ? option.palette.color(QPalette::HighlightedText)
                                                              : QColor(Qt::black));
        painter->drawText(option.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                          index.data(Qt::DisplayRole).toString());
        painter->setPen(fill);
        // An outline drawn with a one-pixel pen is one pixel wider and higher than its rectangle.
        // For a cell of 80 x 18 the rectangle is 79 x 17, which keeps the frame inside the cell.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

}  // namespace

// The order matters: the controls exist before the translator is made, AfterLanguageChange needs
// both, and the start time is set before the timeline is built from it. The script may be null.
TSpotPlayEditForm::TSpotPlayEditForm(QWidget *owner, model::TWindowItem &window, model::TScriptItem *script,
                                     const TPlayEditServices &services)
    : TCustomPlayEditForm(owner, window, script, services)
{
    setObjectName(QStringLiteral("TSpotPlayEditForm"));
    setWindowTitle(QStringLiteral("Edit Play..."));
    setAcceptDrops(true);
    BuildControls();
    translator_ = std::make_unique<core::TFormTranslator>(this, QStringLiteral("TSpotPlayEditForm"));
    translator_->AfterLanguageChange = [this] { AfterLanguageChange(); };
    AfterLanguageChange();

    services.Notifier.Follow(window);
    connect(&services.Notifier, &model::TProjectNotifier::Changed, this, &TSpotPlayEditForm::HandleModelChange);

    // Only the first period counts, and only when its TimeType is 1; otherwise the timeline starts
    // at midnight.
    QTime start(0, 0, 0);
    if (script && script->GetPeriodCount() > 0 && script->GetPeriod(0)->TimeType() == 1)
        start = core::DaysToTime(script->GetPeriod(0)->StartTime());
    {
        // Unblocked, the change would reach the timeChanged handler and run BuildTimeline(true),
        // which writes plays to the window merely because the form was opened.
        const QSignalBlocker quiet(startTime_);
        startTime_->setTime(start);
    }
    FillSpotList();
    // Passing false shows the timeline without touching the window's plays. If the build fails
    // with an error that is shown, the form still opens, with an empty grid.
    core::RunShowingErrors([this] { BuildTimeline(false); });
    UpdateButtons();
}

TSpotPlayEditForm::~TSpotPlayEditForm() { ReleaseWindow(); }

// Stops listening to the notifier. The attached_ flag makes a second call do nothing, which
// matters because the destructor calls this as well.
void TSpotPlayEditForm::ReleaseWindow()
{
    if (!attached_)
        return;
    attached_ = false;
    disconnect(&services_.Notifier, nullptr, this, nullptr);
}

// Creates the controls first and connects them at the end, so no signal reaches a handler while a
// control it uses is still missing.
void TSpotPlayEditForm::BuildControls()
{
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    auto *left = new QWidget(splitter);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(2, 2, 2, 2);
    auto *timeRow = new QHBoxLayout;
    auto *timeLabel = Named(new QLabel(QStringLiteral("Start Time:"), left), "lbl1");
    startTime_ = Named(new QTimeEdit(left), "dtp1");
    startTime_->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    timeRow->addWidget(timeLabel);
    timeRow->addWidget(startTime_);
    timeRow->addStretch();
    leftLayout->addLayout(timeRow);

    timeline_ = new TSpotTimelineModel(this);
    grid_ = Named(new QTableView(left), "grd1");
    grid_->setModel(timeline_);
    // A view does not take ownership of its delegate, so the grid is given as parent to have it
    // deleted with the grid.
    grid_->setItemDelegate(new TTimelineCellDelegate(grid_));
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(18);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setStretchLastSection(false);
    grid_->setColumnWidth(0, 80);
    grid_->setColumnWidth(1, 120);
    // The file name column takes the width the other three leave over.
    grid_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    grid_->setColumnWidth(3, 80);
    leftLayout->addWidget(grid_);

    auto *right = new QWidget(splitter);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(2, 2, 2, 2);
    auto *bar = new QHBoxLayout;
    bar->setSpacing(1);
    QToolButton *video = AddButton("btn1", QStringLiteral("Video File..."), QStyle::SP_MediaPlay);
    QToolButton *flash = AddButton("btn2", QStringLiteral("Flash File..."), QStyle::SP_MediaSeekForward);
    QToolButton *image = AddButton("btn3", QStringLiteral("Image File..."), QStyle::SP_DesktopIcon);
    QToolButton *modify = AddButton("btn4", QStringLiteral("Modify Item..."), QStyle::SP_FileDialogDetailedView);
    QToolButton *remove = AddButton("btn5", QStringLiteral("Delete Item"), QStyle::SP_TrashIcon);
    QToolButton *up = AddButton("btn6", QStringLiteral("Move Item Up"), QStyle::SP_ArrowUp);
    QToolButton *down = AddButton("btn7", QStringLiteral("Move Item Down"), QStyle::SP_ArrowDown);
    QToolButton *spotMode = AddButton("btn8", QStringLiteral("Normal Editor..."), -1);
    spotMode->setText(QStringLiteral("Spot Mode"));
    spotMode->setCheckable(true);
    spotMode->setChecked(true);
    spotMode->setAutoRaise(false);
    spotMode->setFixedWidth(94);
    for (QToolButton *button : {video, flash, image, modify, remove, up, down})
        bar->addWidget(button);
    bar->addStretch();
    bar->addWidget(spotMode);
    rightLayout->addLayout(bar);

    spotList_ = Named(new QTreeWidget(right), "lsv1");
    spotList_->setRootIsDecorated(false);
    spotList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    spotList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    spotList_->setHeaderLabels({QStringLiteral("Caption"), QStringLiteral("File Name"), QStringLiteral("Stay Time"),
                                QStringLiteral("Repeat Times"), QStringLiteral("Status")});
    const int widths[] = {80, 140, 80, 80, 80};
    for (int i = 0; i < 5; ++i)
        spotList_->setColumnWidth(i, widths[i]);
    // With this policy the list emits customContextMenuRequested, which opens the popup menu
    // further down.
    spotList_->setContextMenuPolicy(Qt::CustomContextMenu);
    rightLayout->addWidget(spotList_);
    right->setMinimumWidth(200);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setSizes({400, 475});

    popupMenu_ = Named(new QMenu(this), "PopupMenu1");
    QMenu *newItems = popupMenu_->addMenu(QStringLiteral("New Item"));
    Named(newItems->menuAction(), "NewItem1");
    QAction *newVideo = Named(newItems->addAction(QStringLiteral("&Video File...")), "VideoFile1");
    QAction *newFlash = Named(newItems->addAction(QStringLiteral("&Flash File...")), "FlashFile1");
    QAction *newImage = Named(newItems->addAction(QStringLiteral("&Image File...")), "ImageFile1");
    QAction *modifyAction = Named(popupMenu_->addAction(QStringLiteral("Modify Item...")), "ModifyItem1");
    QAction *deleteAction = Named(popupMenu_->addAction(QStringLiteral("Delete Item")), "DeleteItem1");
    popupMenu_->addSeparator();
    QAction *upAction = Named(popupMenu_->addAction(QStringLiteral("Move Item Up")), "MoveItemUp1");
    QAction *downAction = Named(popupMenu_->addAction(QStringLiteral("Move Item Down")), "MoveItemDown1");
    // These make sense only with a selected spot, and UpdateButtons switches them together. Tool
    // buttons and menu actions share no base but QObject, hence the list's element type. The
    // commands for new items stay out, as they need no selection.
    selectionControls_ = {modify, remove, up, down, modifyAction, deleteAction, upAction, downAction};

    // One lambda serves both the tool button and the menu action of a command, and each runs
    // inside RunShowingErrors, so a failure ends in a message. The empty file name makes
    // AddNewSpot open the spot's editor.
    const auto addVideo = [this] { core::RunShowingErrors([this] { AddVideoSpot(QString()); }); };
    const auto addFlash = [this] { core::RunShowingErrors([this] { AddFlashSpot(QString()); }); };
    const auto addImage = [this] { core::RunShowingErrors([this] { AddImageSpot(QString()); }); };
    // The selection is read at the time of the click. With nothing selected the index is -1, which
    // ModifySpot, DeleteSpot and MoveSpot ignore.
    const auto modifySpot = [this] { core::RunShowingErrors([this] { ModifySpot(SelectedSpot()); }); };
    const auto deleteSpot = [this] { core::RunShowingErrors([this] { DeleteSpot(SelectedSpot()); }); };
    const auto moveUp = [this] { core::RunShowingErrors([this] { MoveSpot(SelectedSpot(), -1); }); };
    const auto moveDown = [this] { core::RunShowingErrors([this] { MoveSpot(SelectedSpot(), 1); }); };
    connect(video, &QToolButton::clicked, this, addVideo);
    connect(newVideo, &QAction::triggered, this, addVideo);
    connect(flash, &QToolButton::clicked, this, addFlash);
    connect(newFlash, &QAction::triggered, this, addFlash);
    connect(image, &QToolButton::clicked, this, addImage);
    connect(newImage, &QAction::triggered, this, addImage);
    connect(modify, &QToolButton::clicked, this, modifySpot);
    connect(modifyAction, &QAction::triggered, this, modifySpot);
    connect(spotList_, &QTreeWidget::itemDoubleClicked, this, modifySpot);
    connect(remove, &QToolButton::clicked, this, deleteSpot);
    connect(deleteAction, &QAction::triggered, this, deleteSpot);
    connect(up, &QToolButton::clicked, this, moveUp);
    connect(upAction, &QAction::triggered, this, moveUp);
    connect(down, &QToolButton::clicked, this, moveDown);
    connect(downAction, &QAction::triggered, this, moveDown);
    connect(spotMode, &QToolButton::clicked, this, [this, spotMode] {
        // The click has just unchecked the button, so the check is put back before the swap is
        // asked for. setChecked does not emit clicked, so the handler is not entered again.
        spotMode->setChecked(true);
        PostEditorSwap(false);
    });
    connect(spotList_, &QTreeWidget::itemSelectionChanged, this, &TSpotPlayEditForm::UpdateButtons);
    connect(spotList_, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        UpdateButtons();
        // The position comes in the viewport's coordinates, not the list's own, so the viewport
        // has to map it; otherwise the menu would be off by the height of the header.
        popupMenu_->popup(spotList_->viewport()->mapToGlobal(pos));
    });
    // A new start time shifts the rows and is written through to the window's plays at once.
    connect(startTime_, &QTimeEdit::timeChanged, this, [this] { core::RunShowingErrors([this] { BuildTimeline(true); }); });
    connect(grid_, &QTableView::clicked, this, [this](const QModelIndex &index) { ClickGridRow(index.row()); });
}

// Sets the column titles of both tables. The constructor calls it once by hand, since the callback
// runs only on a later change of language.
void TSpotPlayEditForm::AfterLanguageChange()
{
    const platform::TTranslator &tr = translator_->Translator();
    timeline_->SetHeaders({tr.Lookup(QStringLiteral("Time"), QStringLiteral("Time")),
                           tr.Lookup(QStringLiteral("Caption"), QStringLiteral("Caption")),
                           tr.Lookup(QStringLiteral("FileName"), QStringLiteral("File Name")),
                           tr.Lookup(QStringLiteral("StayTime"), QStringLiteral("Stay Time"))});
    static const QString defaults[] = {QStringLiteral("Caption"), QStringLiteral("File Name"),
                                       QStringLiteral("Stay Time"), QStringLiteral("Repeat Times"),
                                       QStringLiteral("Status")};
    // The column number is part of the key, so the second title is looked up as "lsv1.Columns[1]".
    // The defaults must stay in column order.
    for (int i = 0; i < 5; ++i)
        spotList_->headerItem()->setText(i, tr.Lookup(QStringLiteral("lsv1.Columns[%1]").arg(i), defaults[i]));
}

// The list keeps the default single selection, so the first selected row is the only one. Without
// a selection the answer is -1.
int TSpotPlayEditForm::SelectedSpot() const
{
    const QList<QTreeWidgetItem *> selected = spotList_->selectedItems();
    return selected.isEmpty() ? -1 : spotList_->indexOfTopLevelItem(selected.first());
}

void TSpotPlayEditForm::UpdateButtons()
{
    const bool selected = SelectedSpot() >= 0;
    for (QObject *control : selectionControls_) {
        // An entry is either a widget or an action, and each has its own setEnabled, so the cast
        // decides which one to call.
        if (auto *widget = qobject_cast<QWidget *>(control))
            widget->setEnabled(selected);
        else if (auto *action = qobject_cast<QAction *>(control))
            action->setEnabled(selected);
    }
}

// A spot counts as coming first, then as finished, and as valid when it is neither. FillRow picks
// the status colour by the same tests in the same order, so the two have to change together.
QString TSpotPlayEditForm::SpotStatusText(const model::TSpotItem &spot) const
{
    const platform::TTranslator &tr = translator_->Translator();
    const double now = core::Clock().Now();
    if (spot.IsComing(now))
        return tr.Lookup(QStringLiteral("Iscoming"), QStringLiteral("Is coming"));
    if (spot.IsFinished(now))
        return tr.Lookup(QStringLiteral("Finished"), QStringLiteral("Finished"));
    return tr.Lookup(QStringLiteral("Valid"), QStringLiteral("Valid"));
}

// Writes all five columns anew, which lets it serve new rows as well as changed ones. The spot
// must already belong to the window, because its colour is found by its index there.
void TSpotPlayEditForm::FillRow(QTreeWidgetItem &row, const model::TSpotItem &spot)
{
    const QString status = SpotStatusText(spot);
    row.setText(0, spot.Caption());
    row.setText(1, spot.FileName());
    row.setText(2, TSpotTimeline::FormatDuration(spot.StayTime()));
    row.setText(3, QString::number(spot.RepeatTimes()));
    row.setText(4, status);
    // The timeline asks for its colour by the same index, so a spot and its plays can be matched
    // by eye.
    const QColor colour = TSpotTimeline::SpotColor(Window().IndexOfSpot(&spot));
    for (int i = 0; i < 5; ++i) {
        row.setBackground(i, colour);
        row.setForeground(i, QColor(Qt::black));
    }
    const double now = core::Clock().Now();
    // Must come after the loop, which sets the text of this column to black like the others:
    // yellow for coming, red for finished, green for valid.
    row.setForeground(4, spot.IsComing(now)     ? QColor(255, 255, 0)
                         : spot.IsFinished(now) ? QColor(255, 0, 0)
                                                : QColor(0, 128, 0));
}

// Refills the list in the window's order. Clearing it drops the selection, so a caller that wants
// to keep one has to set it again.
void TSpotPlayEditForm::FillSpotList()
{
    spotList_->setUpdatesEnabled(false);
    spotList_->clear();
    // A row created with the list as its parent is appended to it and owned by it.
    for (int i = 0; i < Window().GetSpotCount(); ++i)
        FillRow(*new QTreeWidgetItem(spotList_), *Window().GetSpot(i));
    spotList_->setUpdatesEnabled(true);
}

// Changes of other windows are left out here, before the handlers run. Only the three spot changes
// act; any other change of this window, such as one to its plays, does not rebuild the timeline.
void TSpotPlayEditForm::HandleModelChange(const model::TChangeEvent &change)
{
    using TKind = model::TChangeEvent::TKind;
    if (change.Source != &Window())
        return;
    if (change.Kind == TKind::SpotAdded)
        HandleSpotAdded(change.Sender, change.Item, change.Spot);
    else if (change.Kind == TKind::SpotChanged)
        HandleSpotChanged(change.Sender, change.Item, change.Index);
    else if (change.Kind == TKind::SpotDeleted)
        HandleSpotDeleted(change.Sender, change.Item, change.Index);
}

// The row goes to the end of the list, which fits a spot appended to the window. The colour and
// the timeline read the window, so the spot must be in it when this runs.
void TSpotPlayEditForm::HandleSpotAdded(model::TItem *, model::TItem *window, model::TSpotItem *spot)
{
    if (window != &Window())
        throw EWrongWindow();
    FillRow(*new QTreeWidgetItem(spotList_), *spot);
    BuildTimeline(true);
    UpdateButtons();
}

void TSpotPlayEditForm::HandleSpotChanged(model::TItem *, model::TItem *window, int index)
{
    if (window != &Window())
        throw EWrongWindow();
    // For an index outside the list topLevelItem gives null; the row is then skipped, while the
    // timeline is still rebuilt.
    if (QTreeWidgetItem *row = spotList_->topLevelItem(index))
        FillRow(*row, *Window().GetSpot(index));
    BuildTimeline(true);
    UpdateButtons();
}

void TSpotPlayEditForm::HandleSpotDeleted(model::TItem *, model::TItem *, int index)
{
    // takeTopLevelItem passes the row to the caller, so it has to be deleted here. For an index
    // outside the list it gives null, and deleting null does nothing.
    delete spotList_->takeTopLevelItem(index);
    BuildTimeline(true);
    UpdateButtons();
}

// Computes the sequence of plays from the window's spots and shows one row for each, with the time
// of day it starts. With apply the sequence is also written to the window; only the first build,
// on opening, goes without.
void TSpotPlayEditForm::BuildTimeline(bool apply)
{
    // Cleared first, so that a failing build leaves an empty grid instead of rows that no longer
    // match the spots.
    timeline_->SetRows({});
    const platform::TTranslator &tr = translator_->Translator();
    const TPlayEditServices &services = services_;
    TSpotTimelineEntries entries =
        TSpotTimeline::Build(Window(), [&services, &tr](const model::TSpotItem &spot) {
            // A text-file spot plays as a text-file item of the new-item defaults.
            auto item = TNewPlayItems::Standard().Make(model::TPlayItemType::TextFile, spot.FileName(),
                                                       MakeNewItemContext(services, tr));
            item->SetCaption(spot.Caption());
            return item;
        });
    std::vector<TSpotTimelineModel::TRow> rows;
    rows.reserve(entries.size());
    const QTime start = startTime_->time();
    // Milliseconds since midnight: a start at 08:00:10 gives 28800000 + 10000 = 28810000. The sum
    // is 64 bits wide, as a long sequence may run over many days.
    qint64 at = qint64(start.hour()) * 3600000 + start.minute() * 60000 + start.second() * 1000;
    for (const TTemporaryPlayItem &entry : entries) {
        // Only the shown time wraps, not the running sum. A first spot of 20 seconds at 23:59:50
        // starts at 86390000; the next gets 86410000, which leaves 10000 and reads as 00:00:10.
        const qint64 ofDay = at % kDayMs;
        rows.push_back({core::FormatDateTime(QString::fromLatin1(core::kLongTimeFormat), double(ofDay) / kDayMs),
                        entry.Play->Caption(), entry.Play->FileName(),
                        TSpotTimeline::FormatDuration(entry.Spot->StayTime()),
                        TSpotTimeline::SpotColor(Window().IndexOfSpot(entry.Spot))});
        // Added after the row is made, so a row shows the start of its play and not the end.
        // StayTime must therefore be in milliseconds.
        at += entry.Spot->StayTime();
    }
    // The rows are complete before Apply receives the entries they were read from.
    timeline_->SetRows(std::move(rows));
    if (apply)
        TSpotTimeline::Apply(Window(), entries);
}

// The grid row is used as the index of the window's play. The opening build is not applied, so the
// grid can have more rows than the window has plays; a click on such a row is ignored.
void TSpotPlayEditForm::ClickGridRow(int row)
{
    if (row < 0 || row >= Window().GetPlayCount())
        return;
    DoSelectionChange({Window().GetPlay(row)});
}

// The position is not used, as new spots are not inserted at a place. The first unsupported file
// throws and ends the loop; files before it stay added.
void TSpotPlayEditForm::AddFiles(const QStringList &files, int)
{
    for (const QString &file : files)
        AddFileSpot(file);
}

void TSpotPlayEditForm::AddFile(const QString &fileName, int) { AddFileSpot(fileName); }

// Chooses the kind of spot by the extension alone, without looking into the file. "Intro.MP4"
// gives ".MP4" and becomes a video spot; a name without extension matches nothing and throws
// EUnsupportedFile.
void TSpotPlayEditForm::AddFileSpot(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    const QString extension = suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
    if (HasExtension(extension, kVideoExtensions))
        AddVideoSpot(fileName);
    else if (extension.compare(QLatin1String(".swf"), Qt::CaseInsensitive) == 0)
        AddFlashSpot(fileName);
    else if (HasExtension(extension, kImageExtensions))
        AddImageSpot(fileName);
    else if (extension.compare(QLatin1String(".txt"), Qt::CaseInsensitive) == 0)
        AddTextSpot(fileName);
    else
        throw EUnsupportedFile(fileName, translator_->Translator());
}

// The type is 1 for video, 2 for Flash, 3 for an image and 4 for a text file, as the callers below
// pass it. The caption loses only the last extension, so "promo.v2.mp4" becomes "promo.v2".
std::unique_ptr<model::TSpotItem> TSpotPlayEditForm::NewSpot(const QString &fileName, int type) const
{
    auto spot = std::make_unique<model::TSpotItem>();
    spot->SetSpotItemType(std::uint8_t(type));
    spot->SetFileName(fileName);
    spot->SetCaption(QFileInfo(fileName).completeBaseName());
    spot->SetRepeatTimes(10);
    return spot;
}

// An existing file is added without asking. Otherwise the spot's editor opens, and if Edit answers
// false the spot is dropped and the window stays as it was. The list is not touched here; its row
// comes with the SpotAdded change.
bool TSpotPlayEditForm::AddNewSpot(std::unique_ptr<model::TSpotItem> spot)
{
    if (!QFileInfo(spot->FileName()).isFile() && !spot->Edit())
        return false;
    Window().AddSpot(std::move(spot));
    return true;
}

int TSpotPlayEditForm::ReadMediaDuration(const QString &fileName) { return services_.MediaLength.MediaLength(fileName); }

bool TSpotPlayEditForm::AddVideoSpot(const QString &fileName)
{
    auto spot = NewSpot(fileName, 1);
    spot->SetAspectRatio(1);
    // Without a file there is no length to read, so the stay time keeps the new spot's own value
    // until the editor sets it.
    if (QFileInfo(fileName).isFile())
        spot->SetStayTime(ReadMediaDuration(fileName));
    return AddNewSpot(std::move(spot));
}

// The length is read from the file when there is one; otherwise the spot starts with 10000, which
// is ten seconds.
bool TSpotPlayEditForm::AddFlashSpot(const QString &fileName)
{
    auto spot = NewSpot(fileName, 2);
    spot->SetAspectRatio(1);
    spot->SetStayTime(QFileInfo(fileName).isFile() ? ReadMediaDuration(fileName) : 10000);
    return AddNewSpot(std::move(spot));
}

// An image has no length of its own, so it gets ten seconds whether the file exists or not.
bool TSpotPlayEditForm::AddImageSpot(const QString &fileName)
{
    auto spot = NewSpot(fileName, 3);
    spot->SetAspectRatio(1);
    spot->SetStayTime(10000);
    spot->SetEntryEffect(1);
    spot->SetEntrySpeed(50);
    return AddNewSpot(std::move(spot));
}

// Keeps the aspect ratio and stay time of a new spot, unlike the three kinds above.
bool TSpotPlayEditForm::AddTextSpot(const QString &fileName) { return AddNewSpot(NewSpot(fileName, 4)); }

// Nothing is refreshed here: the row and the timeline follow when the window reports SpotChanged.
// An index outside the spots, such as -1 for no selection, answers false.
bool TSpotPlayEditForm::ModifySpot(int index)
{
    if (index < 0 || index >= Window().GetSpotCount())
        return false;
    return Window().GetSpot(index)->Edit();
}

// The list row is removed by HandleSpotDeleted. Removing it here as well would take away the row
// of the next spot.
bool TSpotPlayEditForm::DeleteSpot(int index)
{
    if (index < 0 || index >= Window().GetSpotCount())
        return false;
    return Window().DeleteSpot(index);
}

// Moves a spot by delta places, where the callers use -1 for up and 1 for down. Of three spots the
// last has index 2, and moving it down gives target 3, so nothing happens.
void TSpotPlayEditForm::MoveSpot(int index, int delta)
{
    const int target = index + delta;
    if (index < 0 || target < 0 || target >= Window().GetSpotCount())
        return;
    Window().MoveSpot(index, target);
    // HandleModelChange has no case for a move, so the form refreshes itself. The whole list is
    // refilled because row colours go by index, and a move changes more than one.
    FillSpotList();
    // Refilling dropped the selection. Selecting the spot at its new place lets a repeated click
    // move the same one further.
    spotList_->topLevelItem(target)->setSelected(true);
    BuildTimeline(true);
    UpdateButtons();
}

// A drag is judged on entering by the same rule as while it moves.
void TSpotPlayEditForm::dragEnterEvent(QDragEnterEvent *event) { dragMoveEvent(event); }

void TSpotPlayEditForm::dragMoveEvent(QDragMoveEvent *event)
{
    core::AcceptLinkOrCopy(*event, event->mimeData()->hasUrls());
}

void TSpotPlayEditForm::dropEvent(QDropEvent *event)
{
    // The test is repeated for the drop itself, and data without URLs adds nothing.
    if (!core::AcceptLinkOrCopy(*event, event->mimeData()->hasUrls()))
        return;
    const QStringList files = core::LocalFiles(*event->mimeData());
    // A file that fails ends in a message, and the files after it are not added. The position -1
    // has no effect, as AddFiles ignores it.
    core::RunShowingErrors([this, &files] { AddFiles(files, -1); });
}

}  // namespace workspace
