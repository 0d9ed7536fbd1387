// An interval timer of the suite's clock (see clock.h), the timer of every
// window and player: Timeout fires on the interface thread every
// Interval milliseconds while active, once when single-shot. Under the
// system clock a QTimer drives it; under a TManualClock it fires when the
// test advances the clock.
#pragma once

#include <QObject>

#include <memory>

class QTimer;

namespace core {

class TClock;

class TClockTimer : public QObject {
    Q_OBJECT
public:
    explicit TClockTimer(QObject *parent = nullptr);
    ~TClockTimer() override;

    void SetInterval(int milliseconds);
    int Interval() const { return IntervalMs; }
    void SetSingleShot(bool singleShot) { SingleShotTimer = singleShot; }
    bool IsSingleShot() const { return SingleShotTimer; }

    // Starts (or restarts) the timer: the first Timeout comes Interval
    // milliseconds from now.
    void Start();
    void Start(int milliseconds);
    void Stop();
    bool IsActive() const { return Active; }

signals:
    void Timeout();

private:
    friend class TSystemClock;
    friend class TManualClock;
    // Called by the clock when the timer is due.
    void Fire();

    // The clock the timer is armed on, while active.
    TClock *Owner = nullptr;
    int IntervalMs = 0;
    bool SingleShotTimer = false;
    bool Active = false;
    qint64 Due = 0;
    quint64 Sequence = 0;
    QTimer *SystemTimer = nullptr;
};

}  // namespace core
