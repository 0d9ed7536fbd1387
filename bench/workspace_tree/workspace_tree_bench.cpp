// Times, in one run and each as the median of several passes:
// - BuildTree of a project with 100 schedules x 10 programs x 10 windows
//   (about 11,000 nodes) against a bare QTreeWidget filled with the same
//   texts and icons in the same shape, expanded, in one update bracket;
// - SetRegion and one paint of a 1000 x 600 calendar panel showing 100
//   schedules x 10 periods that apply every day (7,000 blocks), in
//   milliseconds and against one QPainter pass that paints what the panel
//   paints: the grid with its captions and the blocks that can be seen (a
//   block wholly under a later one is never painted), filled, framed and
//   captioned, from the bottom up.
#include "bench_measure.h"
#include "core/date_time_text.h"
#include "model/file_db.h"
#include "platform/translator.h"
#include "workspace/calendar/calendar_layout.h"
#include "workspace/calendar/calendar_panel.h"
#include "workspace/calendar/calendar_period.h"
#include "workspace/calendar/calendar_script_item.h"
#include "workspace/tree/project_tree_texts.h"
#include "workspace/tree/window_select_form.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using bench::Median;
using bench::Milliseconds;

// An odd number of passes leaves one middle value once they are sorted.
constexpr int kPasses = 11;

// The loops add 100 schedules, 1,000 programs and 10,000 windows, 11,100 items in all; the nodes
// of the region and of its content come on top of that.
void FillProject(model::TRegionItem &root)
{
    root.SetRegionName("All");
    root.SetUseParentScreenSettings(false);
    model::TRegionScreenProperty screen;
    screen.ScreenWidth = 1920;
    screen.ScreenHeight = 1080;
    root.SetScreenProperty(screen);
    for (int s = 0; s < 100; ++s) {
        model::TScriptItem *script = root.Content()->AddNewScript();
        model::TPeriodItem *period = script->AddNewPeriod();
        period->SetTimeType(1);
        // Times are fractions of a day: schedule 25 runs from 1/24 to 2/24, that is 01:00 to
        // 02:00. For s = 23 the stop is 1.0, the end of the day, and not 0.
        period->SetStartTime((s % 24) / 24.0);
        period->SetStopTime((s % 24 + 1) / 24.0);
        for (int p = 0; p < 10; ++p) {
            model::TProgramItem *program = script->AddNewProgram(QStringLiteral("Program %1").arg(p));
            for (int w = 0; w < 10; ++w)
                program->AddNewWindow({w * 10, w * 10, 640 + w, 480 + w}, model::TWindowItem::kAllKinds);
        }
    }
}

// The same shape, texts and icons as the project tree, filled directly.
struct TBareTree {
    // One node of the prepared shape. The image is an index into the images array, and the
    // children are held by value, so the root node owns the whole shape.
    struct Node {
        QString text;
        int image;
        std::vector<Node> children;
    };

    // Works out every text once, before any timing starts, so that Fill measures the work of the
    // widget and not the making of captions.
    explicit TBareTree(const model::TRegionItem &root)
    {
        QStyle *style = tree.style();
        // The order matters, as nodes refer to these by index: 0 region, 1 content, 2 schedule, 3
        // program, 4 window.
        images = {style->standardIcon(QStyle::SP_ComputerIcon), style->standardIcon(QStyle::SP_DirIcon),
                  style->standardIcon(QStyle::SP_FileDialogDetailedView), style->standardIcon(QStyle::SP_MediaPlay),
                  style->standardIcon(QStyle::SP_TitleBarNormalButton)};
        tree.setHeaderHidden(true);
        const platform::TTranslator translator(QStringLiteral("TWindowSelectForm"));
        shape = {workspace::RegionNodeText(root), 0, {}};
        Node content{root.Content()->Caption(), 1, {}};
        for (int s = 0; s < root.Content()->GetScriptCount(); ++s) {
            const model::TScriptItem *script = root.Content()->GetScript(s);
            Node scriptNode{workspace::ScheduleNodeText(*script, translator), 2, {}};
            for (int p = 0; p < script->GetProgramCount(); ++p) {
                const model::TProgramItem *program = script->GetProgram(p);
                Node programNode{program->Caption(), 3, {}};
                for (int w = 0; w < program->GetWindowCount(); ++w)
                    programNode.children.push_back(
                        {workspace::WindowNodeText(*program->GetWindow(w), w, translator), 4, {}});
                // Moved in only once its windows are complete, so the finished subtree is handed
                // over without copying its strings.
                scriptNode.children.push_back(std::move(programNode));
            }
            content.children.push_back(std::move(scriptNode));
        }
        shape.children.push_back(std::move(content));
    }

    // Builds the item for a node and, by recursion, everything below it. The result has no owner
    // yet: addChildren gives it to its parent item, and Fill gives the topmost one to the tree.
    // Because nothing is attached to the tree until the end, the tree takes in the whole structure
    // in one insertion.
    QTreeWidgetItem *Make(const Node &node)
    {
        auto *item = new QTreeWidgetItem;
        item->setText(0, node.text);
        item->setIcon(0, images[node.image]);
        QList<QTreeWidgetItem *> children;
        for (const Node &child : node.children)
            children << Make(child);
        item->addChildren(children);
        return item;
    }

    // Repeatable: clear deletes the items of the previous pass, so each pass fills an empty tree.
    // Expanding has to follow the insertion, since it acts on the items the tree holds at that
    // moment.
    void Fill()
    {
        tree.setUpdatesEnabled(false);
        tree.clear();
        tree.addTopLevelItem(Make(shape));
        tree.expandAll();
        tree.setUpdatesEnabled(true);
    }

    QTreeWidget tree;
    std::array<QIcon, 5> images;
    Node shape;
};

void BenchTree()
{
    model::TFileDB project;
    FillProject(*project.Root());
    // The form is built on the project, which is declared first and therefore outlives it.
    workspace::TWindowSelectForm form(project);
    form.resize(300, 700);
    form.show();
    TBareTree bare(*project.Root());
    bare.tree.resize(300, 670);
    bare.tree.show();

    std::vector<double> ours, theirs, ratios;
    for (int i = 0; i < kPasses; ++i) {
        // Both fills are timed within the same pass, so each ratio compares two measurements taken
        // close together, under much the same load.
        ours.push_back(Milliseconds([&] { form.BuildTree(); }));
        theirs.push_back(Milliseconds([&] { bare.Fill(); }));
        ratios.push_back(ours.back() / theirs.back());
        // Lets pending paint and layout events run outside both timings, so that they do not pile
        // up from pass to pass.
        QApplication::processEvents();
    }
    int nodes = 0;
    // Without flags the iterator visits every item at every depth, so this counts what BuildTree
    // really made.
    for (QTreeWidgetItemIterator it(form.Tree()); *it; ++it)
        ++nodes;
    // Taken over the ratios of the single passes, so the result need not equal the quotient of the
    // two medians printed beside it.
    const bench::TSpread ratio = bench::Spread(ratios);
    std::printf("BuildTree, %d nodes: %.2f ms; bare QTreeWidget fill: %.2f ms; ratio %.2f [%.2f, %.2f] (goal <= 1.5)\n",
                nodes, Median(ours), Median(theirs), ratio.Median, ratio.Lowest, ratio.Highest);
}

void FillCalendarRegion(model::TRegionItem &root)
{
    for (int s = 0; s < 100; ++s) {
        model::TScriptItem *script = root.Content()->AddNewScript();
        for (int p = 0; p < 10; ++p) {
            model::TPeriodItem *period = script->AddNewPeriod();
            period->SetTimeType(1);
            // Even schedules start at 0, 2, ... 18 and odd ones at 1, 3, ... 19. With a length of
            // 1.5 hours, the periods of one schedule leave half-hour gaps, while those of
            // neighbouring schedules overlap by half an hour: 0:00 to 1:30 against 1:00 to 2:30.
            // Schedules of equal parity cover the same hours, which is what hides many blocks
            // under later ones.
            const int hour = (p * 2 + s % 2) % 24;
            period->SetStartTime(hour / 24.0);
            period->SetStopTime((hour + 1.5) / 24.0);
        }
    }
}

// The panel's grid: day columns from Sunday, two-hour rows, their captions.
struct TGridPicture {
    QRect Today;
    std::vector<QLine> Lines;
    std::vector<std::pair<QRect, QString>> Captions;
};

// Works out the grid once, ahead of the timings. Column 0 holds the hours and columns 1 to 7 the
// days; rows 0 and 1 hold the day names and dates, and rows 2 to 13 the two-hour bands.
TGridPicture GridPicture(QSize size, double weekStart)
{
    TGridPicture picture;
    const workspace::TCalendarGrid grid(size);
    // Column 0 means there is no day to mark; Today then stays a null rectangle, which
    // PaintReference skips.
    if (const int today = workspace::CalendarTodayColumn(weekStart, core::NowDays()))
        picture.Today = QRect(QPoint(grid.X(today), 0), QPoint(grid.X(today + 1), grid.Y(14)));
    for (int i = 0; i <= 8; ++i)
        picture.Lines.emplace_back(grid.X(i), 0, grid.X(i), grid.Y(14));
    // Fifteen boundaries enclose fourteen rows. Boundary 1 is left out, so no line separates a
    // day's name from its date.
    for (int i = 0; i <= 14; ++i)
        if (i != 1)
            picture.Lines.emplace_back(0, grid.Y(i), grid.X(8), grid.Y(i));
    static const char *const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (int d = 0; d < 7; ++d) {
        picture.Captions.emplace_back(grid.Cell(d + 1, 0), QString::fromLatin1(days[d]));
        picture.Captions.emplace_back(grid.Cell(d + 1, 1), core::FormatDateTime(QStringLiteral("m/d"), weekStart + d));
    }
    // Band 5, for example, is captioned "10:00" and sits in row 7, below the two header rows.
    for (int band = 0; band < 12; ++band)
        picture.Captions.emplace_back(grid.Cell(0, band + 2), QString::number(2 * band) + QStringLiteral(":00"));
    return picture;
}

// The blocks the panel paints, from the bottom up: the script items in the
// order their blocks were made, the later on top, leaving out every block
// whose rectangle lies inside one painted above it on its day.
std::vector<std::pair<QRect, QString>> VisibleBlocks(const workspace::TCalendarPanel &panel)
{
    std::vector<std::pair<QRect, QString>> shown;
    // The rectangles kept so far for each day, indexed by the block's column from 0 to 6; the at()
    // below throws for a column outside that range.
    std::array<std::vector<QRect>, 7> above;
    // Runs from the topmost block down, so whatever is already in the day's list is painted above
    // the block being tested.
    for (int s = panel.ScriptItemCount() - 1; s >= 0; --s) {
        const std::vector<workspace::TCalendarDrawItem> &blocks = panel.ScriptItem(s).Blocks();
        for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) {
            if (block->Rect.isEmpty())
                continue;
            std::vector<QRect> &day = above.at(std::size_t(block->Column));
            // Tests against one rectangle at a time: a block covered only by several others
            // together still counts as seen. Of two equal rectangles the lower is dropped, since
            // contains accepts equality.
            if (std::any_of(day.begin(), day.end(), [&](const QRect &r) { return r.contains(block->Rect); }))
                continue;
            // Only kept blocks need recording. A dropped one lies inside a recorded rectangle, so
            // anything it would cover is covered by that rectangle too.
            day.push_back(block->Rect);
            shown.emplace_back(block->Rect, block->Text);
        }
    }
    // Collected from the top down, but PaintReference paints in list order and needs the lowest
    // block first.
    std::reverse(shown.begin(), shown.end());
    return shown;
}

// Paints in layers, each over the one before: background, today's column, grid lines, captions,
// then the blocks in the order given.
void PaintReference(QImage &image, const TGridPicture &grid, const std::vector<std::pair<QRect, QString>> &blocks,
                    const QFont &font)
{
    QPainter painter(&image);
    painter.setFont(font);
    painter.fillRect(image.rect(), Qt::white);
    if (!grid.Today.isNull())
        painter.fillRect(grid.Today, QColor(223, 223, 223));
    // A pen of width 0 is cosmetic: it draws one pixel wide under any transformation.
    painter.setPen(QPen(QColor(192, 192, 192), 0, Qt::DotLine));
    for (const QLine &line : grid.Lines)
        painter.drawLine(line);
    painter.setPen(Qt::black);
    for (const auto &[rect, text] : grid.Captions)
        painter.drawText(rect, Qt::AlignCenter, text);
    const QColor fill(187, 206, 246);
    const QColor frame(130, 130, 130);
    for (const auto &[rect, text] : blocks) {
        painter.fillRect(rect, fill);
        painter.setPen(frame);
        // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's width and
        // height. A block of 100 x 30 is therefore drawn as 99 x 29, which keeps the frame on the
        // block's own edge pixels.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        painter.drawText(rect.adjusted(1, 1, -1, -1), Qt::TextWordWrap | Qt::TextWrapAnywhere, text);
    }
}

void BenchCalendar()
{
    model::TProjectNotifier notifier;
    model::TRegionItem root(nullptr);
    FillCalendarRegion(root);
    // Used for both the panel and the reference grid, so that the two show the same week.
    const double weekStart = workspace::CalendarWeekStart(core::NowDays());
    const QSize size(1000, 600);
    const TGridPicture grid = GridPicture(size, weekStart);

    std::vector<double> ours, theirs, ratios;
    std::vector<std::pair<QRect, QString>> blocks;
    std::size_t made = 0;
    QFont font;
    for (int i = 0; i < kPasses; ++i) {
        // A new panel for each pass makes SetRegion start from the same state every time; its
        // construction and sizing stay outside the timing.
        workspace::TCalendarPanel panel(notifier);
        panel.resize(size);
        // The reference draws with the panel's font, so that text costs the same on both sides.
        font = panel.font();
        QImage image(size, QImage::Format_RGB32);
        // render paints into the image before it returns, even though the panel is never shown, so
        // the timing includes the painting itself.
        ours.push_back(Milliseconds([&] {
            panel.SetRegion(&root, root.Content()->GetScript(0), weekStart);
            panel.render(&image);
        }));
        // Done after the first timing only: region, size and week are the same in every pass, so
        // the list of seen blocks serves them all.
        if (blocks.empty()) {
            blocks = VisibleBlocks(panel);
            for (int s = 0; s < panel.ScriptItemCount(); ++s)
                made += panel.ScriptItem(s).Blocks().size();
        }
        QImage reference(size, QImage::Format_RGB32);
        theirs.push_back(Milliseconds([&] { PaintReference(reference, grid, blocks, font); }));
        ratios.push_back(ours.back() / theirs.back());
    }
    const bench::TSpread ratio = bench::Spread(ratios);
    std::printf("Calendar SetRegion and paint, %zu blocks (%zu seen): %.2f ms (goal < 16 ms); painting what it "
                "paints in one QPainter pass: %.2f ms; ratio %.2f [%.2f, %.2f] (goal <= 1.5)\n",
                made, blocks.size(), Median(ours), Median(theirs), ratio.Median, ratio.Lowest, ratio.Highest);
}

}  // namespace

int main(int argc, char **argv)
{
    // Must precede the QApplication, which chooses its platform plugin when constructed; with this
    // one no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchTree();
    BenchCalendar();
    return 0;
}
