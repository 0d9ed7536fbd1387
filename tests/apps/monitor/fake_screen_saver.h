// The desktop's screen saver service for the inhibitor's tests; it answers
// on the thread it is moved to.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>

namespace monitortest {

class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    std::atomic<int> inhibits{0};
    std::atomic<uint> released{0};

public slots:
    Q_SCRIPTABLE uint Inhibit(const QString &, const QString &)
    {
        ++inhibits;
        return 42;
    }
    Q_SCRIPTABLE void UnInhibit(uint cookie) { released = cookie; }
};

}  // namespace monitortest
