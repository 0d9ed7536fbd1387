/*
 * Builds the whole splash window in the constructor, where the chosen picture fixes the window's
 * size and the message line and the centred position follow from that size.
 */
#include "core/ui/splash_form.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include "core/oem_controller.h"

// Resources of a static library must be registered by name, outside any namespace.
static void InitSplashResource() { Q_INIT_RESOURCE(splash); }

namespace core {

namespace {

QImage SplashImage(const TOemController &oem)
{
    // A missing file, or one that does not decode as JPEG, falls through to the built-in picture.
    if (oem.CustomSplashImage() && QFileInfo(oem.SplashImageFile()).isFile()) {
        QImage custom;
        if (custom.load(oem.SplashImageFile(), "JPEG"))
            return custom;
    }
    InitSplashResource();
    return QImage(":/core/splash", "JPEG");
}

}  // namespace

// The temporary branding object lives until the delegated constructor returns, and it is read only
// there.
TSplashForm::TSplashForm(QWidget *parent) : TSplashForm(TOemController(), parent) {}

TSplashForm::TSplashForm(const TOemController &oem, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName("SplashForm");
    setWindowTitle("Splash...");

    const QImage image = SplashImage(oem);
    picture_ = new QLabel(this);
    picture_->setObjectName("imgSplash");
    picture_->setPixmap(QPixmap::fromImage(image));
    picture_->setGeometry(0, 0, image.width(), image.height());
    // Must come before the message line is placed, which reads width() and height().
    setFixedSize(image.size());

    message_ = new QLabel("Loading...", this);
    message_->setObjectName("lblMessage");
    message_->setAttribute(Qt::WA_TranslucentBackground);
    QFont bold = message_->font();
    bold.setBold(true);
    message_->setFont(bold);
    QPalette palette = message_->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    message_->setPalette(palette);
    const int labelHeight = message_->sizeHint().height();
    // In a 400 by 300 picture a label 16 high sits at x 8, y 279 (300 - 16 - 5) and is 384 wide.
    message_->setGeometry(8, height() - labelHeight - 5, width() - 16, labelHeight);

    // Without a screen the window is not moved.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TSplashForm::SetText(const QString &text) { message_->setText(text); }

QString TSplashForm::Text() const { return message_->text(); }

}  // namespace core
