// TTimerPlayEditForm, "Timer...", the dialog of the timer item (kind 26):
// caption, "Destination:" (dtp1, a date "yyyy/MM/dd", and dtp2, a time
// "HH:mm:ss"), "Content:" (InternalText, the timer text with its
// placeholders, stored unchanged), font and "Stay Time:".
//
// FileName holds the destination as a day count since 1899-12-30, the time
// of day its fraction, written by core::FloatToStr ("." always, 15
// significant digits: 1 January 2024 12:00:00 is "45292.5") and read back
// with "." or "," as the decimal separator, so a project moved between
// locales keeps its destination; a text that is no number reads as 0, which
// is 30 December 1899, 00:00:00. Defaults: FontName, FontSize, FontColor.
#pragma once

#include <memory>

#include "editors/dialogs/custom_play_item_edit_form.h"

class QDateEdit;
class QPlainTextEdit;
class QTimeEdit;

namespace core {
class TTimeEdit;
}

namespace editors {

class TTextFontRows;

class TTimerPlayEditForm : public TCustomPlayItemEditForm {
    Q_OBJECT
public:
    TTimerPlayEditForm(QWidget *owner, model::TWindowItem *window);
    ~TTimerPlayEditForm() override;

    // The day count of a stored destination text.
    static double DestinationDays(const QString &text);

private:
    void LoadKindValues(const model::TPlayItem &item) override;
    void SaveKindValues(model::TPlayItem &item) const override;
    void WriteDefaultParameters(TDefaultParameterWriter &writer) const override;

    QDateEdit *destinationDateEdit_;
    QTimeEdit *destinationTimeEdit_;
    QPlainTextEdit *contentMemo_;
    std::unique_ptr<TTextFontRows> font_;
    core::TTimeEdit *stayTimeEdit_;
};

}  // namespace editors
