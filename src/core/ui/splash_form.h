// The start-up splash: a borderless window, centred on the screen, that shows
// a picture and one message line (bold, white, 5 pixels above the bottom
// edge; "Loading..." at first). The picture is the OEM splash JPEG when the
// branding asks for one and it loads, else the built-in picture. The window
// takes the picture's size. The editor's loader creates, shows and frees it
// around the start-up sequence.
#pragma once

#include <QWidget>

class QLabel;

namespace core {

class TOemController;

class TSplashForm : public QWidget {
    Q_OBJECT
public:
    // Reads the branding from the "oem" folder beside the program.
    explicit TSplashForm(QWidget *parent = nullptr);
    TSplashForm(const TOemController &oem, QWidget *parent = nullptr);

    // Replaces the message line.
    void SetText(const QString &text);
    QString Text() const;

    QLabel *Picture() const { return picture_; }
    QLabel *MessageLabel() const { return message_; }

private:
    QLabel *picture_ = nullptr;
    QLabel *message_ = nullptr;
};

}  // namespace core
