// Remembers the size of a resizable dialog in the settings file
// (<data folder>/doruneditor.exe.ini), section = the form's class name without
// namespace ("TTextPlayEditForm"), keys "Width" and "Height".
// Created in the form's constructor once the form has its design size: the
// design size becomes the form's minimum, the saved size (never below the
// design size) is applied. Resizes are remembered as they happen (CanResize);
// the size is written when the controller goes, which happens with the form:
// the controller is a child object of the form. Needs AppDataUtility.
#pragma once

#include <QObject>

class QWidget;

namespace core {

class TEditFormSizeController : public QObject {
    Q_OBJECT
public:
    explicit TEditFormSizeController(QWidget *form);
    ~TEditFormSizeController() override;

    // Raises the size to at least the design size and remembers it.
    void CanResize(int &newWidth, int &newHeight);

    int DesignWidth() const { return designWidth_; }
    int DesignHeight() const { return designHeight_; }

    // The form's section: its class name without namespace.
    static QString SectionOf(const QWidget *form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString section_;
    int designWidth_;
    int designHeight_;
    int width_;
    int height_;
};

}  // namespace core
