// Times, in one run and each as the median of several passes:
// - BuildTree of a project with 100 schedules x 10 programs x 10 windows
//   (about 11,000 nodes) against a bare QTreeWidget filled with the same
//   texts and icons in the same shape, expanded, in one update bracket;
// - SetRegion and one paint of a 1000 x 600 calendar panel showing 100
//   schedules x 10 periods that apply every day (7,000 blocks), in
//   milliseconds and against one QPainter pass that draws the same 7,000
//   filled, framed and captioned rectangles.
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
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using bench::Median;
using bench::Milliseconds;

constexpr int kPasses = 11;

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
    struct Node {
        QString text;
        int image;
        std::vector<Node> children;
    };

    explicit TBareTree(const model::TRegionItem &root)
    {
        QStyle *style = tree.style();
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
                scriptNode.children.push_back(std::move(programNode));
            }
            content.children.push_back(std::move(scriptNode));
        }
        shape.children.push_back(std::move(content));
    }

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
    workspace::TWindowSelectForm form(project);
    form.resize(300, 700);
    form.show();
    TBareTree bare(*project.Root());
    bare.tree.resize(300, 670);
    bare.tree.show();

    std::vector<double> ours, theirs;
    for (int i = 0; i < kPasses; ++i) {
        ours.push_back(Milliseconds([&] { form.BuildTree(); }));
        theirs.push_back(Milliseconds([&] { bare.Fill(); }));
        QApplication::processEvents();
    }
    int nodes = 0;
    for (QTreeWidgetItemIterator it(form.Tree()); *it; ++it)
        ++nodes;
    std::printf("BuildTree, %d nodes: %.2f ms; bare QTreeWidget fill: %.2f ms; ratio %.2f (goal <= 1.5)\n", nodes,
                Median(ours), Median(theirs), Median(ours) / Median(theirs));
}

void FillCalendarRegion(model::TRegionItem &root)
{
    for (int s = 0; s < 100; ++s) {
        model::TScriptItem *script = root.Content()->AddNewScript();
        for (int p = 0; p < 10; ++p) {
            model::TPeriodItem *period = script->AddNewPeriod();
            period->SetTimeType(1);
            const int hour = (p * 2 + s % 2) % 24;
            period->SetStartTime(hour / 24.0);
            period->SetStopTime((hour + 1.5) / 24.0);
        }
    }
}

void PaintReference(QImage &image, const std::vector<std::pair<QRect, QString>> &blocks, const QFont &font)
{
    QPainter painter(&image);
    painter.setFont(font);
    painter.fillRect(image.rect(), Qt::white);
    const QColor fill(187, 206, 246);
    const QColor frame(130, 130, 130);
    for (const auto &[rect, text] : blocks) {
        painter.fillRect(rect, fill);
        painter.setPen(frame);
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
    const double weekStart = workspace::CalendarWeekStart(core::NowDays());
    const QSize size(1000, 600);

    std::vector<double> ours, theirs;
    std::vector<std::pair<QRect, QString>> blocks;
    QFont font;
    for (int i = 0; i < kPasses; ++i) {
        workspace::TCalendarPanel panel(notifier);
        panel.resize(size);
        font = panel.font();
        QImage image(size, QImage::Format_RGB32);
        ours.push_back(Milliseconds([&] {
            panel.SetRegion(&root, root.Content()->GetScript(0), weekStart);
            panel.render(&image);
        }));
        if (blocks.empty())
            for (int s = 0; s < panel.ScriptItemCount(); ++s)
                for (const workspace::TCalendarDrawItem &block : panel.ScriptItem(s).Blocks())
                    blocks.emplace_back(block.Rect, block.Text);
        QImage reference(size, QImage::Format_RGB32);
        theirs.push_back(Milliseconds([&] { PaintReference(reference, blocks, font); }));
    }
    std::printf("Calendar SetRegion and paint, %zu blocks: %.2f ms (goal < 16 ms); one QPainter pass: %.2f ms; "
                "ratio %.2f (goal <= 1.5)\n",
                blocks.size(), Median(ours), Median(theirs), Median(ours) / Median(theirs));
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchTree();
    BenchCalendar();
    return 0;
}
