// Drives modal windows in tests: the action runs on the window once its
// modal loop has started. A message box shown on the way is answered by
// CloseMessageBox, which keeps its text.
#pragma once

#include <QApplication>
#include <QString>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "core/ui/message_form.h"
#include "core/ui/message_label.h"

namespace workspacetest {

template <class Window>
void WhenShown(std::function<void(Window *)> action)
{
    QTimer::singleShot(0, [action] {
        auto *window = qobject_cast<Window *>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr) << "no " << Window::staticMetaObject.className() << " showing";
        action(window);
    });
}

// Closes the next message box, noting its text and kind's box.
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
