// The frame of the two send-to-sign dialogs: the sign list (TSignListPanel)
// on the "Setting" page, "&Send" and "&Close", and the visit of every ticked
// sign over the player upload protocol. For each ticked sign, in list order,
// SendToSigns connects, reads the player information and runs the dialog's
// own step; a failure with one sign is logged as a failure line and shown in
// an error box, and the next sign follows. A stop (see TSendFormBase) ends
// the visit at the next frame and leaves the remaining signs alone. The
// progress bar follows each upload as the log page shows progress.
// Players listen on port 9500; SetPlayerPort lets tests and the benchmark
// reach a player on another port.
#pragma once

#include <functional>

#include "publish/player/player_list.h"
#include "publish/player/player_file_uploader.h"
#include "publish/ui/send/send_form_base.h"

class QVBoxLayout;

namespace publish {

class TSignListPanel;

class TSendToSignFormBase : public TSendFormBase {
    Q_OBJECT
public:
    TSignListPanel *SignPanel() const { return signPanel_; }
    void SetPlayerPort(quint16 port) { playerPort_ = port; }

protected:
    TSendToSignFormBase(QWidget *owner, const QString &caption);

    QVBoxLayout *SettingsLayout() const { return settingsLayout_; }
    QList<QWidget *> RunControls() const override;
    // "Select a sign please." as a warning when no row is ticked.
    bool CheckTicked();
    using TServeSign = std::function<void(TPlayerFileUploader &uploader, const TPlayerInfo &sign)>;
    void SendToSigns(const QList<TPlayerInfo> &signs, const TServeSign &serve);

private:
    TSignListPanel *signPanel_ = nullptr;
    QVBoxLayout *settingsLayout_ = nullptr;
    quint16 playerPort_ = TPlayerFileUploader::PlayerPort;
};

}  // namespace publish
