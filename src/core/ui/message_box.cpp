#include "core/ui/message_box.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>

#include "core/ui/dialog_owner.h"
#include "core/ui/message_form.h"

namespace core {

namespace {

// The box now showing; set while its modal loop runs.
TMessageForm *openBox = nullptr;

// Centres the box on the main window, or on the screen while there is none.
void Centre(QWidget *box)
{
    QRect area;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow *>(widget) && widget->isVisible()) {
            area = widget->frameGeometry();
            break;
        }
    if (area.isNull() && QGuiApplication::primaryScreen())
        area = QGuiApplication::primaryScreen()->availableGeometry();
    QRect frame = box->frameGeometry();
    frame.moveCenter(area.center());
    box->move(frame.topLeft());
}

}  // namespace

int ShowMessageBox(const QString &text, TMessageKind kind, QWidget *owner)
{
    if (openBox)
        return mrCancel;
    TMessageForm form(kind);
    openBox = &form;
    struct Clear {
        ~Clear() { openBox = nullptr; }
    } clear;
    form.SetText(text);
    if (kind <= mkQuestion)
        QApplication::beep();
    Centre(&form);
    SetDialogOwner(form, owner);
    return form.exec();
}

}  // namespace core
