/*
 * Drives a wall of terminal pictures: it takes records from TSnapshotWall, fetches their pictures
 * over HTTP and paints them with captions. ShowWall leads to FormShow, which fetches at once and
 * starts the timer; ticks, page buttons, resizing and double clicks can each lead to LoadPage.
 * LoadPage builds its tiles aside and moves them into tiles_, which is what painting reads.
 * Because picture requests pump events, handlers can run inside one another, and pageLoad_ decides
 * which load may publish its tiles.
 */
#include "snapshot_form.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "core/clock_timer.h"
#include "core/date_time_text.h"
#include "monitor_settings.h"
#include "platform/http_client.h"
#include "snapshot_enlarge_form.h"
#include "snapshot_wall.h"

namespace monitor {

namespace {

constexpr int ButtonWidth = 73;
constexpr int ButtonHeight = 30;

QPushButton *NewPageButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFlat(true);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    button->setFixedSize(ButtonWidth, ButtonHeight);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("QPushButton { color: white; } QPushButton:disabled { color: #606060; }"));
    return button;
}

}  // namespace

void ShowSnapshotEnlargeForm(QWidget *wall, const QImage &bitmap, int wallWidth, int wallHeight)
{
    TSnapshotEnlargeForm form(wall, bitmap, wallWidth, wallHeight);
    form.exec();
}

TSnapshotForm::TSnapshotForm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TSnapshotForm"));
    setWindowTitle(QStringLiteral("Snapshot"));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    // Created before wall_, and declared before it so that it is destroyed after it, because the
    // wall keeps a reference to the settings.
    settings_ = std::make_unique<TSettings>();
    wall_ = std::make_unique<TSnapshotWall>(*settings_);
    btn1 = NewPageButton(QStringLiteral("btn1"), QStringLiteral("<"), this);
    btn2 = NewPageButton(QStringLiteral("btn2"), QStringLiteral(">"), this);
    connect(btn1, &QPushButton::clicked, this, [this] { btn1Click(); });
    connect(btn2, &QPushButton::clicked, this, [this] { btn2Click(); });
    timer1_ = new core::TClockTimer(this);
    timer1_->SetInterval(RefreshInterval);
    connect(timer1_, &core::TClockTimer::Timeout, this, [this] { Timer1Timer(); });
    ShowEnlarged = [this](const QImage &bitmap) { ShowSnapshotEnlargeForm(this, bitmap, width(), height()); };
    UpdatePageButtons();
}

// Defined here because unique_ptr needs the complete TSettings and TSnapshotWall to delete them,
// and the header only declares both.
TSnapshotForm::~TSnapshotForm() = default;

void TSnapshotForm::ShowWall()
{
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    // Screen-sized by itself: without a window manager nothing maximises it.
    if (const QScreen *screen = this->screen())
        setGeometry(screen->availableGeometry());
    showMaximized();
    raise();
    activateWindow();
    FormShow();
}

void TSnapshotForm::FormShow()
{
    UpdateTileSize();
    // With no current records, a fetch that brings at least one terminal counts as changed and
    // loads the page, even if it equals what was shown before.
    wall_->ClearCurrent();
    tiles_.clear();
    // Makes a load still waiting for a picture give up, so it cannot fill the emptied wall with
    // old tiles.
    ++pageLoad_;
    update();
    wall_->RequestTerminalList();
    if (wall_->TakeFetch())
        LoadPage();
    UpdatePageButtons();
    timer1_->Start();
}

void TSnapshotForm::Timer1Timer()
{
    // Stopped during the work: LoadPage pumps events, and a tick could otherwise start a second
    // fetch inside the first. The interval thus counts from the end of a refresh. The catch
    // restarts the timer as well, so an exception does not end the refreshing.
    timer1_->Stop();
    try {
        wall_->RequestTerminalList();
        if (wall_->TakeFetch())
            LoadPage();
        UpdatePageButtons();
    } catch (...) {
        timer1_->Start();
        throw;
    }
    timer1_->Start();
}

void TSnapshotForm::UpdateTileSize()
{
    tileWidth_ = width() / 5;
    tileHeight_ = height() / 3;
}

void TSnapshotForm::UpdatePageButtons()
{
    btn1->setEnabled(wall_->CanStepBack());
    btn2->setEnabled(wall_->CanStepForward());
}

void TSnapshotForm::btn1Click()
{
    if (wall_->CanStepBack()) {
        wall_->StepBack();
        LoadPage();
    }
    UpdatePageButtons();
}

void TSnapshotForm::btn2Click()
{
    if (wall_->CanStepForward()) {
        wall_->StepForward();
        LoadPage();
    }
    UpdatePageButtons();
}

int TSnapshotForm::WalkTiles(const std::function<bool(int index, const QRect &rect)> &visit) const
{
    // Indexes run across pages. On page 1 of 20 records, with a 1920x1080 wall and 384x360 tiles,
    // the walk visits 15 to 19 along the top row, then index becomes 20, equals count and ends it.
    int index = wall_->Page() * TSnapshotWall::TilesPerPage;
    // A zero step would never move x or y on, and the loop would not end.
    if (tileWidth_ <= 0 || tileHeight_ <= 0)
        return index;
    const int count = int(wall_->CurrentItems().size());
    int x = 0;
    int y = 0;
    while (y < height()) {
        if (visit(index, QRect(x, y, tileWidth_, tileHeight_)))
            return index;
        x += tileWidth_;
        if (x >= width()) {
            x = 0;
            y += tileHeight_;
        }
        ++index;
        // Met only when index arrives exactly at count. With no records, or a page past the last,
        // the walk goes on down the wall, so a visitor must check the index itself, as LoadPage
        // does.
        if (index == count)
            break;
    }
    return index;
}

int TSnapshotForm::TileAtCursor(const QPoint &point) const
{
    return WalkTiles([&](int, const QRect &rect) { return rect.contains(point); });
}

void TSnapshotForm::LoadTile(int index, QImage &bitmap, QString &caption)
{
    if (index < 0 || index >= int(wall_->CurrentItems().size()))
        return;
    // A copy: the request pumps events, and a refresh may replace the records.
    const TSnapshotWall::TTerminalItem item = wall_->CurrentItems()[size_t(index)];
    caption = item.TerminalName;
    // At least one pixel each way, since a QImage with a zero side is null.
    const QSize tileSize(std::max(1, tileWidth_), std::max(1, tileHeight_));
    if (!item.SnapshotName.isEmpty()) {
        try {
            platform::THttpClient http;
            http.UserAgent = UserAgent;
            http.Accept = Accept;
            http.Timeout = PictureTimeLimit.Milliseconds(0);
            QImage picture;
            if (picture.loadFromData(http.Get(wall_->TileAddress(item)), "PNG")) {
                bitmap = picture.convertToFormat(QImage::Format_RGB32);
                return;
            }
        } catch (const platform::Exception &) {
            // A picture that cannot be had is a black tile.
        }
    }
    bitmap = QImage(tileSize, QImage::Format_RGB32);
    bitmap.fill(Qt::black);
}

void TSnapshotForm::LoadPage()
{
    // A click during the requests can start a newer load. If this is load 7 and load 8 runs inside
    // it, the check after LoadTile finds 8 and returns, leaving the newer tiles in place.
    const quint64 load = ++pageLoad_;
    const int count = int(wall_->CurrentItems().size());
    std::vector<TTile> tiles;
    WalkTiles([&](int index, const QRect &rect) {
        if (index < count)
            tiles.push_back({rect, {}, {}});
        return false;
    });
    int index = wall_->Page() * TSnapshotWall::TilesPerPage;
    for (TTile &tile : tiles) {
        LoadTile(index++, tile.picture, tile.caption);
        if (load != pageLoad_)
            return;
    }
    tiles_ = std::move(tiles);
    update();
}

void TSnapshotForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    QFont font = this->font();
    font.setPointSize(12);
    painter.setFont(font);
    for (const TTile &tile : tiles_) {
        if (!tile.picture.isNull())
            painter.drawImage(tile.rect, tile.picture);
        const int top = tile.rect.top() + int(core::RoundHalfEven(tile.rect.height() * 5.0 / 6.0));
        // In a tile 360 high at the top of the wall, the caption starts at 300 and has 60 rows.
        // QRect::bottom() is the last row inside, hence the + 1.
        const QRect textRect(tile.rect.left(), top, tile.rect.width(), tile.rect.bottom() + 1 - top);
        const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine;
        painter.setPen(Qt::black);
        for (const QPoint offset : {QPoint(-1, -1), QPoint(-1, 1), QPoint(1, 1), QPoint(1, -1)})
            painter.drawText(textRect.translated(offset), flags, tile.caption);
        painter.setPen(Qt::white);
        painter.drawText(textRect, flags, tile.caption);
    }
}

void TSnapshotForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        timer1_->Stop();
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TSnapshotForm::mouseDoubleClickEvent(QMouseEvent *event)
{
    QImage bitmap;
    QString caption;
    LoadTile(TileAtCursor(event->position().toPoint()), bitmap, caption);
    ShowEnlarged(bitmap);
    LoadPage();
}

void TSnapshotForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    btn2->move(width() - ButtonWidth, height() - ButtonHeight);
    btn1->move(width() - 2 * ButtonWidth, height() - ButtonHeight);
    // Kept to fetch again only when the tile size changes: a width going from 1920 to 1923 still
    // gives 384.
    const int oldWidth = tileWidth_;
    const int oldHeight = tileHeight_;
    UpdateTileSize();
    // The window manager may size the maximised wall after it was shown.
    if (isVisible() && (oldWidth != tileWidth_ || oldHeight != tileHeight_) && !wall_->CurrentItems().empty())
        LoadPage();
}

}  // namespace monitor
