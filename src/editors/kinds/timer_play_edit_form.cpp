/*
 * Edits a countdown target as a separate date and time, which the item stores as one number in its
 * FileName text. Loading parses that text with DestinationDays and splits the result over the two
 * editors; saving joins them and formats the number again. The content, font and stay time are
 * copied straight across.
 */
#include "editors/kinds/timer_play_edit_form.h"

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
#include "editors/controls/memo_text.h"
#include "editors/controls/text_font_rows.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

TTimerPlayEditForm::TTimerPlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::Timer, "Timer...")
{
    destinationDateEdit_ = Named(new QDateEdit(this), "dtp1");
    destinationDateEdit_->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    destinationDateEdit_->setCalendarPopup(true);
    destinationTimeEdit_ = Named(new QTimeEdit(this), "dtp2");
    destinationTimeEdit_->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    auto *destination = new QHBoxLayout;
    destination->addWidget(destinationDateEdit_, 1);
    destination->addWidget(destinationTimeEdit_, 1);
    Fields()->addRow(Named(new QLabel("Destination:", this), "lblDestination"), destination);
    contentMemo_ = Named(new QPlainTextEdit(this), "mem1");
    contentMemo_->setFixedHeight(80);
    Fields()->addRow(Named(new QLabel("Content:", this), "lblContent"), contentMemo_);
    // The helper adds its rows to the form layout as it is built, so its place among these
    // statements decides where the font appears.
    font_ = std::make_unique<TTextFontRows>(this, Fields(), TTextFontRows::TNames{"cbo1", "edt2", "cbo2"});
    stayTimeEdit_ = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, this), "edt3");
    Fields()->addRow(Named(new QLabel("Stay Time:", this), "lblStayTime"), stayTimeEdit_);
    FinishPlayItemForm();
}

TTimerPlayEditForm::~TTimerPlayEditForm() = default;

// Turns each comma into a point and parses with the C locale, so the user's own settings play no
// part: "45292,5" and "45292.5" both give 45292.5. A text with both signs, such as "45.292,5",
// becomes "45.292.5", fails to parse and gives 0. The finite check also turns "inf" and "nan" into
// 0, so the date conversion never receives them.
double TTimerPlayEditForm::DestinationDays(const QString &text)
{
    bool ok = false;
    const double days = QLocale::c().toDouble(QString(text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed(), &ok);
    return ok && std::isfinite(days) ? days : 0;
}

void TTimerPlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    // Both editors are set from this one number: 45292.25 gives 1 January 2024 and 06:00:00.
    const double days = DestinationDays(item.FileName());
    destinationDateEdit_->setDate(core::DaysToDate(days));
    destinationTimeEdit_->setTime(core::DaysToTime(days));
    contentMemo_->setPlainText(item.InternalText());
    font_->LoadItem(item);
    stayTimeEdit_->SetSeconds(item.StayTime());
}

void TTimerPlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    // As written, without any time zone: a day count carries local time as it reads.
    const QDateTime destination(destinationDateEdit_->date(), destinationTimeEdit_->time(), Qt::UTC);
    item.SetFileName(core::FloatToStr(core::DateTimeToDays(destination)));
    item.SetInternalText(MemoText(contentMemo_));
    font_->SaveItem(item);
    item.SetStayTime(stayTimeEdit_->Seconds());
}

// Only the font becomes a default; the destination, content and stay time stay with the item.
void TTimerPlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    font_->WriteDefaults(writer);
}

}  // namespace editors
