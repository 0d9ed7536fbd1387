#include "settings/ui/logo_preview_label.h"

#include <QPainter>

// Outside any namespace, as the resource macro requires.
static void InitLogoResource() { Q_INIT_RESOURCE(logo); }

namespace settings::ui {

TLogoPreviewLabel::TLogoPreviewLabel(QWidget *parent) : QLabel(parent)
{
    InitLogoResource();
    setObjectName("PreviewLabel");
    setMinimumSize(1, 1);
    SetOrientation(0);
}

void TLogoPreviewLabel::SetOrientation(int value)
{
    orientation_ = value;
    static const char *const kPictures[] = {":/settings/logo/monitor0", ":/settings/logo/monitor90",
                                            ":/settings/logo/monitor270"};
    if (value >= 0 && value <= 2)
        picture_ = QImage(QString::fromLatin1(kPictures[value]));
    update();
}

void TLogoPreviewLabel::SetCorner(int value)
{
    corner_ = value;
    update();
}

QRect TLogoPreviewLabel::PictureRect(const QSize &client) const
{
    const int pw = picture_.width(), ph = picture_.height();
    if (pw <= 0 || ph <= 0)
        return {};
    int w, h;
    if (double(client.width()) / pw > double(client.height()) / ph) {
        h = client.height();
        w = h * pw / ph;
    } else {
        w = client.width();
        h = w * ph / pw;
    }
    return QRect((client.width() - w) / 2, (client.height() - h) / 2, w, h);
}

QRect TLogoPreviewLabel::BoxRect(const QSize &client) const
{
    const QRect picture = PictureRect(client);
    if (corner_ < 1 || corner_ > 4 || picture.isEmpty())
        return {};
    const int w = picture.width(), h = picture.height();
    const int left = picture.left() + w / 8, top = picture.top() + h / 8;
    const int right = picture.left() + w - w / 8, bottom = picture.top() + h - 2 * (h / 8);
    const int bw = w / 5, bh = h / 5;
    const int x = corner_ == 2 || corner_ == 4 ? right - bw : left;
    const int y = corner_ == 3 || corner_ == 4 ? bottom - bh : top;
    return QRect(x, y, bw, bh);
}

void TLogoPreviewLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRect picture = PictureRect(size());
    if (picture.isEmpty())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(picture, picture_);
    const QRect box = BoxRect(size());
    if (box.isEmpty())
        return;
    // The pen's outer edge on the box's edges: the box covers exactly its
    // rectangle, as the terminal's box of that size would.
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(QBrush(Qt::white, Qt::DiagCrossPattern));
    painter.drawRect(QRectF(box).adjusted(1, 1, -1, -1));
}

}  // namespace settings::ui
