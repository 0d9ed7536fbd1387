// Drives modal windows in tests: the action runs on the window once it is
// the active modal window (given up after about five seconds). A message box shown on the way is answered by
// CloseMessageBox, which keeps its text.
#pragma once

#include <QApplication>
#include <QString>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/ui/message_form.h"
#include "core/ui/message_label.h"

namespace workspacetest {

template <class Window>
void WhenShown(std::function<void(Window *)> action)
{
    // Looks again on every pass of the event loop, since work in between
    // (a transfer pumping events) may run the loop before the window shows.
    auto *timer = new QTimer;
    auto passes = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, passes, action] {
        auto *window = qobject_cast<Window *>(QApplication::activeModalWidget());
        if (!window && ++*passes < 1000)
            return;
        timer->stop();
        timer->deleteLater();
        ASSERT_NE(window, nullptr) << "no " << Window::staticMetaObject.className() << " showing";
        action(window);
    });
    timer->start(5);
}

// Closes the next message box, noting its text.
inline void CloseMessageBox(QString *text)
{
    WhenShown<core::TMessageForm>([text](core::TMessageForm *box) {
        *text = box->Label()->Caption();
        box->reject();
    });
}

template <class Control>
Control *Child(QWidget *form, const char *name)
{
    auto *control = form->findChild<Control *>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << "no control " << name;
    return control;
}

}  // namespace workspacetest
