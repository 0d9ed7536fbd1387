// The programs' application object. Exceptions that escape an event handler
// reach the application's exception handler (set by the application loader)
// instead of unwinding through Qt's event loop, which cannot carry them; with
// no handler set they are written to standard error and dropped.
#pragma once

#include <QApplication>

#include <exception>
#include <functional>

namespace core {

class TDorunApplication : public QApplication {
    Q_OBJECT
public:
    using TExceptionHandler = std::function<void(const std::exception &e)>;

    TDorunApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // The process-wide handler; an empty one removes it.
    static void SetExceptionHandler(TExceptionHandler handler);
    // Hands e to the handler (or standard error); the loop goes on.
    static void HandleException(const std::exception &e);
};

}  // namespace core
