/*
 * Arranges the calendar pane's controls and passes week, region and schedule on to the panel. The
 * buttons change the week through SetWeekStart, and SetRegion changes the other two; both hand all
 * three stored values to the panel, so one can change without losing the rest. The popup commands
 * read the shown region and the selected schedule back from the panel. A pressed block travels the
 * other way, through the panel's callback to the form's own.
 */
#include "workspace/calendar/calendar_form.h"

#include "core/clock.h"
#include "core/date_time_text.h"
#include "core/ui/form_translator.h"
#include "core/ui/named.h"
#include "core/ui/shown_errors.h"
#include "model/region_item.h"
#include "workspace/calendar/calendar_layout.h"
#include "workspace/calendar/calendar_panel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace workspace {

using core::Named;

namespace {

// The panel's place below the buttons.
constexpr int kPanelTop = 32;
// The week range starts after "<"; ">" sits after it at its design place.
constexpr int kLabelLeft = 88;
constexpr int kNextLeft = 240;
constexpr int kArrowWidth = 16;
// The smallest type the week range shrinks to in a narrow pane.
constexpr int kSmallestLabelPoints = 6;

}  // namespace

TCalendarForm::TCalendarForm(model::TProjectNotifier &notifier, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CalendarForm"));
    setWindowTitle(QStringLiteral("Calendar..."));
    // The widget is not shown yet, so Qt holds back the resize event until it is; resizeEvent uses
    // next_ and panel_, which are still null here.
    resize(300, 260);

    picture_ = Named(new QLabel(this), "CalendarPicture");
    picture_->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(16, 16));
    picture_->setGeometry(0, 0, 20, 28);
    weekLabel_ = Named(new QLabel(this), "WeekLabel");
    weekLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPushButton *today = AddButton("TodayButton", QStringLiteral("Today"), QRect(24, 4, 46, 24));
    QPushButton *previous =
        AddButton("PreviousButton", QStringLiteral("<"), QRect(kLabelLeft - kArrowWidth, 4, kArrowWidth, 24));
    next_ = AddButton("NextButton", QStringLiteral(">"), QRect(kNextLeft, 4, kArrowWidth, 24));
    connect(today, &QPushButton::clicked, this, [this] { SetWeekStart(CalendarWeekStart(core::Clock().Now())); });
    // Dates count in days, so steps of 7 keep the week starting on the same weekday.
    connect(previous, &QPushButton::clicked, this, [this] { SetWeekStart(weekStart_ - 7); });
    connect(next_, &QPushButton::clicked, this, [this] { SetWeekStart(weekStart_ + 7); });
    // Needs both next_ and weekLabel_, so it follows their creation.
    PlaceWeekControls();

    panel_ = new TCalendarPanel(notifier, this);
    panel_->setGeometry(0, kPanelTop, width(), height() - kPanelTop);
    panel_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The form's callback is looked up at each press, so an owner may set it at any time after
    // construction.
    panel_->OnScriptSelected = [this](TCalendarPanel *, model::TScriptItem *script) {
        if (OnScriptSelected)
            OnScriptSelected(this, script);
    };

    popup_ = Named(new QMenu(this), "PopupMenu");
    QAction *newScript = Named(popup_->addAction(QStringLiteral("New Script...")), "NewScriptItem");
    // Exceptions must not leave a slot into Qt's event loop, so each command runs inside
    // RunHandlingErrors.
    connect(newScript, &QAction::triggered, this, [this] { core::RunHandlingErrors([this] { NewScript(); }); });
    QAction *modifyScript = Named(popup_->addAction(QStringLiteral("Modify Script...")), "ModifyScriptItem");
    connect(modifyScript, &QAction::triggered, this, [this] { core::RunHandlingErrors([this] { ModifyScript(); }); });
    QAction *deleteScript = Named(popup_->addAction(QStringLiteral("Delete Script")), "DeleteScriptItem");
    connect(deleteScript, &QAction::triggered, this, [this] { core::RunHandlingErrors([this] { DeleteScript(); }); });
    // The requested position is in the panel's coordinates, while a popup is placed in global
    // ones.
    connect(panel_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { popup_->popup(panel_->mapToGlobal(pos)); });

    translator_ = std::make_unique<core::TFormTranslator>(this, QStringLiteral("TCalendarForm"));
    // Comes last because it writes the label and calls the panel; with no region set yet, the
    // panel shows an empty week.
    SetWeekStart(CalendarWeekStart(core::Clock().Now()));
}

TCalendarForm::~TCalendarForm() = default;

QPushButton *TCalendarForm::AddButton(const char *name, const QString &caption, const QRect &geometry)
{
    auto *button = Named(new QPushButton(caption, this), name);
    button->setGeometry(geometry);
    return button;
}

void TCalendarForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    PlaceWeekControls();
    panel_->setGeometry(0, kPanelTop, width(), std::max(0, height() - kPanelTop));
}

void TCalendarForm::PlaceWeekControls()
{
    // A pane narrower than the design keeps ">" at its right edge.
    const int nextLeft = std::clamp(width() - kArrowWidth, kLabelLeft, kNextLeft);
    // In a pane 300 wide the button stays at 240, at 200 it moves to 184, and from 104 down it
    // stops at 88, where the label begins.
    next_->move(nextLeft, next_->y());
    // The label is 153 pixels wide at the design place and 1 at the narrowest.
    weekLabel_->setGeometry(kLabelLeft, 10, nextLeft - kLabelLeft + 1, 16);
    FitWeekLabel();
}

void TCalendarForm::FitWeekLabel()
{
    // Starts again from the form's own font, not the label's shrunken one, so the text grows back
    // when the pane widens or the range gets shorter.
    QFont face = font();
    // A font sized in pixels reports a point size of -1, so the loop leaves it as it is.
    while (face.pointSize() > kSmallestLabelPoints
           && QFontMetrics(face).horizontalAdvance(weekLabel_->text()) > weekLabel_->width())
        face.setPointSize(face.pointSize() - 1);
    weekLabel_->setFont(face);
}

void TCalendarForm::SetRegion(model::TRegionItem *region, model::TScriptItem *script)
{
    region_ = region;
    script_ = script;
    panel_->SetRegion(region_, script_, weekStart_);
}

void TCalendarForm::SetWeekStart(double weekStart)
{
    weekStart_ = weekStart;
    const QString format = QStringLiteral("ddddd");
    weekLabel_->setText(core::FormatDateTime(format, weekStart_) + QStringLiteral(" - ") +
                        core::FormatDateTime(format, weekStart_ + 6));
    // The new range may be wider or narrower than the last, so the type is fitted again without a
    // resize.
    FitWeekLabel();
    panel_->SetRegion(region_, script_, weekStart_);
}

model::TScriptItem *TCalendarForm::NewScript()
{
    model::TRegionItem *region = panel_->Region();
    if (!region)
        return nullptr;
    model::TScriptItem *script = region->Content()->AddScriptWithDialog(panel_);
    // Null means no schedule was made, so there is nothing to give a program to.
    if (script)
        script->AddNewProgram(QStringLiteral("New Program"));
    return script;
}

bool TCalendarForm::ModifyScript()
{
    model::TScriptItem *script = panel_->SelectedScript();
    // False stands both for no selected schedule and for an Edit that returns false.
    return script && script->Edit(panel_);
}

bool TCalendarForm::DeleteScript()
{
    model::TScriptItem *script = panel_->SelectedScript();
    if (!script)
        return false;
    // The content is fetched from the schedule first, and the schedule is not used again once
    // DeleteScript has been called.
    model::TContentItem *content = script->Content();
    return content->DeleteScript(content->IndexOfScript(script));
}

}  // namespace workspace
