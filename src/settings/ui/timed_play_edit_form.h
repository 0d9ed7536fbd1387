// The timed-play window: the list of video files ("Play Type", "Play Time",
// "File Name") and, on the left, the editor of the selected entry: file name
// with a browse button, play type ("Play Immediately " keeps its trailing
// blank in the list, the row shows "Play Immediately"), the date range, three
// times of day each behind its box, and either a repeat count or a play time.
//  - Every edit stores all the editor's values in the selected entry, in the
//    order play type, dates, times, play-time type, repeat count (1 for a
//    text that is no number), play time, file name. A play time that is no
//    time stops there: the error goes to the application's exception handler
//    and the file name stays as it was. An immediate entry's dates follow
//    today (the clock's), stored by the next edit.
//  - The dates and time boxes are enabled for "Play On Time" only, a time
//    picker only while its box is ticked, the repeat and play-time edits by
//    their radio buttons; the play type, radio buttons, file edit and browse
//    button only while an entry is selected.
//  - Tools: "&Send to WEB..." hands the window, the list's file name and the
//    list as it is in memory (nothing saved first) to its senders'
//    SendTimedPlayToWeb; "&Export Package..." writes a
//    timed-play content package into the ".package" chosen. No Send to Sign.
// Title word "TimedPlay"; after a language change the menus, the columns and
// the title.
#pragma once

#include "settings/timed_play_file.h"
#include "settings/ui/setting_edit_form.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QRadioButton;
class QTimeEdit;
class QToolButton;

namespace core {
class TTimeEdit;
}

namespace settings::ui {

class TSettingListPanel;

class TTimedPlayEditForm : public TKindEditForm<TTimedPlayManager> {
public:
    TTimedPlayEditForm(TTimedPlayManager &manager, const TSettingPackageSenders &senders, QWidget *parent = nullptr);

    // The row's three texts: play type, dates and ticked times ("-" for an
    // immediate entry), file name.
    QStringList RowTexts(const TTimedPlayItem &Item) const;

protected:
    void LoadDocument() override;
    bool CanSendToWeb() const override;
    void SendDocumentToWeb() override;

private:
    TTimedPlayItem *SelectedItem() const;
    bool PlaysOnTime() const;
    void ShowItem(const TTimedPlayItem *item);
    void UpdateDependentControls();
    void EditorChanged();
    void StoreEditor(TTimedPlayItem &item);
    void Browse();

    static constexpr int kTimeCount = 3;

    TSettingListPanel *panel_;
    QLineEdit *edtFileName_;
    QToolButton *btnBrowse_;
    QComboBox *cbbPlayType_;
    QDateEdit *dtpStartDate_;
    QDateEdit *dtpStopDate_;
    QCheckBox *chkTimes_[kTimeCount];
    QTimeEdit *dtpTimes_[kTimeCount];
    QRadioButton *rbRepeatTimes_;
    QLineEdit *edtRepeatTimes_;
    QRadioButton *rbPlayTime_;
    core::TTimeEdit *edtPlayTime_;
};

}  // namespace settings::ui
