// The play list panel's Rebuild and one paint of a 1000 x 800 view, against a
// QListView whose delegate paints the same texts and pictures from the same
// play items (setModel and one paint), at 1,000 and 10,000 items; and the
// spot editor's BuildTimeline with apply for 20 spots x 1,000 repetitions
// against filling its grid with the same rows and appending the same play
// items. Ratios are printed; each figure is the best of several runs.
#include "bench_measure.h"
#include "core/app_data_utility.h"
#include "core/config_manager.h"
#include "core/date_time_text.h"
#include "core/log_manager.h"
#include "model/play_item.h"
#include "model/project_notifier.h"
#include "model/spot_item.h"
#include "model/window_item.h"
#include "platform/translator.h"
#include "render/media_length_reader.h"
#include "render/thumbnail_cache_manager.h"
#include "workspace/play_list/edit_item.h"
#include "workspace/play_list/play_item_edit_panel.h"
#include "workspace/play_list/sys_thumbnail_cache.h"
#include "workspace/play_list/tile_kinds.h"
#include "workspace/spots/spot_play_edit_form.h"
#include "workspace/spots/spot_timeline.h"
#include "workspace/spots/spot_timeline_model.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

using model::TPlayItemType;

// Keeps the smallest of the runs, so a run slowed by other load does not count. BenchPanel relies
// on the default of five runs when it divides its flush count by 5, so the two must change
// together.
double Milliseconds(const std::function<void()> &work, int runs = 5)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i)
        best = std::min(best, bench::Milliseconds(work));
    return best;
}

void FillWindow(model::TWindowItem &window, int count)
{
    const TPlayItemType kinds[] = {TPlayItemType::ImageFile, TPlayItemType::VideoFile, TPlayItemType::Text,
                                   TPlayItemType::Clock, TPlayItemType::SubtitleTextFile};
    // The kinds repeat in a cycle of five: item 7 gets kinds[7 % 5], which is Text. Caption and
    // path carry the index, so no two items share them.
    for (int i = 0; i < count; ++i) {
        auto play = std::make_unique<model::TPlayItem>();
        play->SetPlayItemType(std::uint8_t(kinds[i % 5]));
        play->SetCaption(QStringLiteral("Item number %1").arg(i));
        play->SetFileName(QStringLiteral("/media/missing/file%1.jpg").arg(i));
        play->SetStayTime(10);
        window.InsertPlay(std::move(play), -1);
    }
}

// The same data for the list view: the caption line with the details, and
// the kind picture.
class TPlayListModel : public QAbstractListModel {
public:
    // Keeps only a reference, so the window has to outlive the model.
    explicit TPlayListModel(model::TWindowItem &window) : window_(window) {}
    // A flat list has rows only under the invalid root index; a valid parent is an item and has no
    // children.
    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : window_.GetPlayCount(); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const model::TPlayItem &item = *window_.GetPlay(index.row());
        if (role == Qt::DisplayRole) {
            // Rows count from 0 and the shown numbers from 1, so the first item made by FillWindow
            // reads "1. Item number 0", then an empty line, then the details.
            QString text = QString::number(index.row() + 1) + QLatin1String(". ") + item.Caption() + "\n\n";
            // Both checks are needed: with no kind found, or a kind without a Details function,
            // the text ends after the caption.
            const workspace::TTileKind *kind = workspace::TTileKinds::Standard().Find(item.PlayItemType());
            if (kind && kind->Details)
                for (const QString &line : kind->Details(item, translator_))
                    text += line + QLatin1Char('\n');
            return text;
        }
        if (role == Qt::DecorationRole)
            return workspace::TSysThumbnailCache::Instance().GetIcon(item.PlayItemType());
        // An invalid variant for the other roles leaves the view to its defaults.
        return {};
    }

private:
    model::TWindowItem &window_;
    platform::TTranslator translator_{QStringLiteral("TPlayItemEditPanel")};
};

class TPlayListDelegate : public QStyledItemDelegate {
public:
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Of a row 85 pixels high this leaves a tile of 80 (2 off the top, 3 off the bottom), so
        // neighbouring tiles stay 5 pixels apart.
        const QRect r = option.rect.adjusted(5, 2, -5, -3);
        p->fillRect(r, QColor(245, 228, 156));
        p->fillRect(QRect(r.left() + 5, r.top() + 5, 100, 70), Qt::white);
        const QImage picture = index.data(Qt::DecorationRole).value<QImage>();
        // The picture sits centred in the white box of 100 x 70: (100 - 68) / 2 = 16 pixels in
        // from its left edge and (70 - 68) / 2 = 1 from its top.
        if (!picture.isNull())
            p->drawImage(QRect(r.left() + 21, r.top() + 6, 68, 68), picture);
        QFont font = p->font();
        font.setBold(true);
        p->setFont(font);
        // Starts 5 pixels right of the white box and ends 5 before the tile's edge. Lines beyond
        // the 65 pixels of height are clipped.
        p->drawText(QRect(r.left() + 110, r.top() + 5, r.width() - 115, 65), Qt::TextWordWrap,
                    index.data(Qt::DisplayRole).toString());
    }
    // Every row has the same size, as setUniformItemSizes in BenchPanel requires.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return {1000, 85}; }
};

void BenchPanel(int count, const workspace::TPlayEditServices &services)
{
    model::TWindowItem window(nullptr);
    FillWindow(window, count);

    QScrollArea area;
    area.resize(1000, 800);
    area.setWidgetResizable(true);
    auto *panel = new workspace::TPlayItemEditPanel(window, services);
    // Set before the panel is placed in the area and shown, so that the first paint already finds
    // this converter path.
    panel->ThumbnailLoader().SetConverter(QStringLiteral("/nonexistent/converter"), 1000);
    // The scroll area owns the panel from here until takeWidget gives it back.
    area.setWidget(panel);
    area.show();
    // Handles the pending show and layout events now, so that they fall neither into the timing
    // nor into the flush count taken next.
    QApplication::processEvents();
    const int flushes = panel->ThumbnailFlushCount();
    const double ours = Milliseconds([&] {
        panel->Rebuild();
        // grab paints into a pixmap before it returns, so the paint is inside the timed call and
        // does not wait for the event loop.
        area.grab();
    });
    // The average over the five timed runs, in whole numbers: 12 flushes would give 2.
    const int perRebuild = (panel->ThumbnailFlushCount() - flushes) / 5;

    TPlayListModel model(window);
    TPlayListDelegate delegate;
    QListView view;
    view.resize(1000, 800);
    view.setUniformItemSizes(true);
    // The view takes ownership of neither delegate nor model; both are declared before it and so
    // are destroyed after it.
    view.setItemDelegate(&delegate);
    view.show();
    QApplication::processEvents();
    const double reference = Milliseconds([&] {
        // Detaching first makes each run attach the model afresh, instead of setting one that is
        // already in place.
        view.setModel(nullptr);
        view.setModel(&model);
        view.grab();
    });
    std::printf("Rebuild and paint, %5d items: %.2f ms; QListView setModel and paint: %.2f ms; ratio %.2f "
                "(goal <= 1.5); Flush calls per Rebuild: %d\n",
                count, ours, reference, ours / reference, perRebuild);
    // takeWidget hands ownership back to the caller, so the panel is deleted here, while the
    // window it refers to still exists.
    delete area.takeWidget();
}

void BenchTimeline(const workspace::TPlayEditServices &services)
{
    model::TWindowItem window(nullptr);
    for (int i = 0; i < 20; ++i) {
        auto spot = std::make_unique<model::TSpotItem>();
        spot->SetSpotItemType(std::uint8_t(1 + i % 3));
        spot->SetCaption(QStringLiteral("Spot %1").arg(i));
        spot->SetFileName(QStringLiteral("/media/spot%1.avi").arg(i));
        // Stay times cycle through 5000, 6000, 7000 and 8000 ms, so one pass over the 20 spots
        // lasts 130,000 ms.
        spot->SetStayTime(5000 + 1000 * (i % 4));
        spot->SetRepeatTimes(1000);
        window.AddSpot(std::move(spot));
    }
    workspace::TSpotPlayEditForm editor(nullptr, window, nullptr, services);
    const double ours = Milliseconds(
        [&] {
            // Emptying the window first makes each run build the whole timeline, not update the
            // one left by the run before.
            window.DeleteAllPlays();
            editor.BuildTimeline(true);
        },
        3);

    int deleted = 0;
    int added = 0;
    // The counters are attached only after the full builds were timed, so they add nothing to that
    // figure. They add up over all three runs of the second build, which starts with the play
    // items of the last full build in place.
    window.OnPlayDeleted.Assign([&](model::TItem *, model::TItem *, int) { ++deleted; });
    window.OnPlayAdded.Assign([&](model::TItem *, model::TItem *, int) { ++added; });
    const double unchanged = Milliseconds([&] { editor.BuildTimeline(true); }, 3);

    // The floor: the same rows into the grid and the same play items appended.
    const workspace::TSpotTimelineEntries order = workspace::TSpotTimeline::Build(window, nullptr);
    // The order is worked out before the clock starts, so the floor covers only making, listing
    // and appending the items. The pointers do not own the spots; the window does.
    std::vector<model::TSpotItem *> spots;
    for (const auto &entry : order)
        spots.push_back(entry.Spot);
    model::TWindowItem target(nullptr);
    workspace::TSpotTimelineModel grid;
    const double floor = Milliseconds(
        [&] {
            target.DeleteAllPlays();
            std::vector<workspace::TSpotTimelineModel::TRow> rows;
            rows.reserve(spots.size());
            qint64 at = 0;
            for (model::TSpotItem *spot : spots) {
                auto play = workspace::TSpotTimeline::MakePlayItem(*spot, nullptr);
                // The row has to be filled before the play item is moved into the target below,
                // since its caption and file name are read from it. The start time wraps at
                // midnight: 130,000,000 ms, a thousand passes, leaves 43,600,000 ms and would show
                // as 12:06:40.
                rows.push_back({core::FormatDateTime(QStringLiteral("hh:nn:ss"), double(at % 86400000) / 86400000),
                                play->Caption(), play->FileName(), workspace::TSpotTimeline::FormatDuration(spot->StayTime()),
                                workspace::TSpotTimeline::SpotColor(window.IndexOfSpot(spot))});
                at += spot->StayTime();
                target.InsertPlay(std::move(play), -1);
            }
            grid.SetRows(std::move(rows));
        },
        3);
    std::printf("BuildTimeline with apply, 20 spots x 1000: %.2f ms; grid fill and append: %.2f ms; ratio %.2f "
                "(goal <= 1.5)\n",
                ours, floor, ours / floor);
    std::printf("Unchanged second build: %.2f ms, %d play items deleted, %d added\n", unchanged, deleted, added);
}

}  // namespace

int main(int argc, char **argv)
{
    // The platform plugin is chosen while QApplication is constructed, so this must be set before
    // it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    // Points the home and data folders into a temporary directory before any of the managers below
    // is created; the directory is removed when main returns.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    QApplication app(argc, argv);
    core::TAppDataUtilityScope data;
    core::TLogManager log;
    log.Load();
    // The global pointers refer to objects on this stack frame and do not own them.
    core::LogManager = &log;
    render::TThumbnailCacheManager thumbnails;
    thumbnails.Load();
    render::ThumbnailCacheManager = &thumbnails;
    core::TConfigManager config;
    core::ConfigManager = &config;
    render::TMediaLengthReader media(QStringLiteral("libnothing-here.so.0"));
    model::TProjectNotifier notifier;
    const workspace::TPlayEditServices services{config, media, notifier};

    BenchPanel(1000, services);
    BenchPanel(10000, services);
    BenchTimeline(services);

    // Cleared before the managers are destroyed at the end of main, so that no global is left
    // pointing at a dead object.
    core::ConfigManager = nullptr;
    render::ThumbnailCacheManager = nullptr;
    core::LogManager = nullptr;
    return 0;
}
