/*
 * Edits a timer item: a destination date and time, a text, its font and a stay time. The
 * destination is kept in the item's FileName as a day count written as a decimal number. Loading
 * parses that number once and splits it over the date and time fields; saving joins the two fields
 * into one number again.
 */
#include "editors/timer_play_edit_form.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTimeEdit>

#include <cmath>

#include "core/date_time_text.h"
#include "core/ui/named.h"
#include "core/ui/time_edit.h"
#include "editors/default_parameter_writer.h"
#include "editors/memo_text.h"
#include "editors/text_font_rows.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

TTimerPlayEditForm::TTimerPlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::Timer, "Timer...")
{
    dtp1 = Named(new QDateEdit(this), "dtp1");
    dtp1->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    dtp1->setCalendarPopup(true);
    dtp2 = Named(new QTimeEdit(this), "dtp2");
    dtp2->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    auto *destination = new QHBoxLayout;
    destination->addWidget(dtp1, 1);
    destination->addWidget(dtp2, 1);
    Fields()->addRow(Named(new QLabel("Destination:", this), "lblDestination"), destination);
    mem1 = Named(new QPlainTextEdit(this), "mem1");
    // A fixed height keeps the memo from taking the room of the other rows when the form grows.
    mem1->setFixedHeight(80);
    Fields()->addRow(Named(new QLabel("Content:", this), "lblContent"), mem1);
    font_ = std::make_unique<TTextFontRows>(this, Fields(), TTextFontRows::TNames{"cbo1", "edt2", "cbo2"});
    edt3 = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, this), "edt3");
    Fields()->addRow(Named(new QLabel("Stay Time:", this), "lblStayTime"), edt3);
    FinishPlayItemForm();
}

// Defined here, where TTextFontRows is a complete type, as the unique_ptr needs to delete it.
TTimerPlayEditForm::~TTimerPlayEditForm() = default;

double TTimerPlayEditForm::DestinationDays(const QString &text)
{
    bool ok = false;
    const double days = QLocale::c().toDouble(QString(text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed(), &ok);
    return ok && std::isfinite(days) ? days : 0;
}

void TTimerPlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    // Both fields are set from this one number, so text that cannot be read puts both at day count
    // 0.
    const double days = DestinationDays(item.FileName());
    dtp1->setDate(core::DaysToDate(days));
    dtp2->setTime(core::DaysToTime(days));
    mem1->setPlainText(item.InternalText());
    font_->LoadItem(item);
    edt3->SetSeconds(item.StayTime());
}

void TTimerPlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    // As written, without any time zone: a day count carries local time as it reads.
    item.SetFileName(core::FloatToStr(core::DateTimeToDays(QDateTime(dtp1->date(), dtp2->time(), Qt::UTC))));
    item.SetInternalText(MemoText(mem1));
    font_->SaveItem(item);
    item.SetStayTime(edt3->Seconds());
}

// Just the font settings are offered as defaults; destination, content and stay time are left out.
void TTimerPlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    font_->WriteDefaults(writer);
}

}  // namespace editors
