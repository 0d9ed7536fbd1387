/*
 * Keeps a dialog's size between runs. The constructor reads the saved size and applies it, the
 * event filter records later resizes in width_ and height_, and the destructor writes those two
 * back. The settings file is opened anew for reading and for writing, and is not held while the
 * dialog is open.
 */
#include "core/ui/edit_form_size_controller.h"

#include <QEvent>
#include <QResizeEvent>
#include <QWidget>

#include <algorithm>

#include "core/app_data_utility.h"
#include "platform/ini_file.h"

namespace core {

namespace {

platform::TIniFile SettingsFile() { return platform::TIniFile(AppDataUtility->AppDataPath() + "doruneditor.exe.ini"); }

}  // namespace

QString TEditFormSizeController::SectionOf(const QWidget *form)
{
    const QString name = QString::fromLatin1(form->metaObject()->className());
    // "core::TTextPlayEditForm" has its last "::" at 4, so the name is taken from position 6.
    const int scope = name.lastIndexOf("::");
    return scope < 0 ? name : name.mid(scope + 2);
}

TEditFormSizeController::TEditFormSizeController(QWidget *form)
    : QObject(form),
      section_(SectionOf(form)),
      designWidth_(form->width()),
      designHeight_(form->height())
{
    const platform::TIniFile settings = SettingsFile();
    // With a design width of 400, a saved 300 gives 400 and a saved 650 stays 650; a missing key
    // gives the design width.
    width_ = std::max(settings.ReadInteger(section_, "Width", designWidth_), designWidth_);
    height_ = std::max(settings.ReadInteger(section_, "Height", designHeight_), designHeight_);
    form->setMinimumSize(designWidth_, designHeight_);
    form->resize(width_, height_);
    form->installEventFilter(this);
}

TEditFormSizeController::~TEditFormSizeController()
{
    // Destructors must not throw: a size that cannot be written is lost.
    try {
        platform::TIniFile settings = SettingsFile();
        // The remembered members are written rather than the form's own size: as a child object
        // the controller is deleted when the form's widget part is already destroyed.
        settings.WriteInteger(section_, "Width", width_);
        settings.WriteInteger(section_, "Height", height_);
    } catch (const std::exception &) {
    }
}

void TEditFormSizeController::CanResize(int &newWidth, int &newHeight)
{
    newWidth = std::max(newWidth, designWidth_);
    newHeight = std::max(newHeight, designHeight_);
    width_ = newWidth;
    height_ = newHeight;
}

bool TEditFormSizeController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == parent()) {
        const QSize size = static_cast<QResizeEvent *>(event)->size();
        int w = size.width();
        int h = size.height();
        // The raised values are only remembered here; the minimum size set in the constructor is
        // what limits the form itself. The event is then passed on, so the form still handles its
        // resize.
        CanResize(w, h);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace core
