// The snapshot wall: a black, borderless, maximised window on top of the
// others that shows the latest snapshot of every terminal as a tile with
// the terminal's name, fifteen tiles a page (five across, three down), and
// fetches the list again every 3 s while shown. "<" and ">" page through
// it, a double click enlarges a tile, Escape hides the wall (it is kept for
// the next "Snapshot...", which starts again from an empty wall at the page
// it showed).
//
// A page's pictures are fetched (one HTTP GET each, with the UserAgent and
// Accept below) before the wall is repainted, never
// inside the paint event: the HTTP client pumps events, and a paint must
// not run requests. Every repaint the wall asks for (a changed fetch, a page
// step, the end of an enlargement) fetches the page's pictures again; a
// picture that cannot be had is a black tile. The wall keeps its own copy
// of the account, read when it is created.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "platform/transfer_time_limit.h"

class QPushButton;

namespace core {
class TClockTimer;
}

namespace monitor {

class TSettings;
class TSnapshotWall;

class TSnapshotForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int RefreshInterval = 3000;
    static constexpr const char *UserAgent = "Mozilla/3.0 (compatible; Indy Library)";
    static constexpr const char *Accept = "text/html, */*";

    explicit TSnapshotForm(QWidget *parent = nullptr);

    // The longest one picture's fetch may take: a server that stalls or
    // drips leaves a black tile after it, not a wall that waits for ever.
    platform::TTransferTimeLimit PictureTimeLimit{15000};
    ~TSnapshotForm() override;

    // "Snapshot...": shows the wall maximised and on top, over the whole
    // available area of its screen also where no window manager maximises
    // it, and fetches at once; a wall already shown only comes to the front.
    void ShowWall();

    // Loads the picture and caption of record index (a black tile without
    // one); an index past the records leaves both as they are.
    void LoadTile(int index, QImage &bitmap, QString &caption);
    // The tile under a point of the wall, walking the tiles as painting does.
    int TileAtCursor(const QPoint &point) const;
    // Fetches the page's pictures, then repaints.
    void LoadPage();

    void btn1Click();
    void btn2Click();
    void Timer1Timer();

    TSnapshotWall &Wall() { return *wall_; }
    core::TClockTimer &Timer1() { return *timer1_; }
    int TileWidth() const { return tileWidth_; }
    int TileHeight() const { return tileHeight_; }
    // The tiles painted now: their rectangles, pictures and captions.
    struct TTile {
        QRect rect;
        QImage picture;
        QString caption;
    };
    const std::vector<TTile> &Tiles() const { return tiles_; }
    // How the double click shows an enlargement (a modal window by default).
    std::function<void(const QImage &bitmap)> ShowEnlarged;

    QPushButton *btn1;
    QPushButton *btn2;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void FormShow();
    void UpdateTileSize();
    void UpdatePageButtons();
    // Walks the tiles of the page from the top left as painting lays them;
    // visit returns true to stop. Returns the index reached.
    int WalkTiles(const std::function<bool(int index, const QRect &rect)> &visit) const;

    std::unique_ptr<TSettings> settings_;
    std::unique_ptr<TSnapshotWall> wall_;
    core::TClockTimer *timer1_;
    int tileWidth_ = 0;
    int tileHeight_ = 0;
    std::vector<TTile> tiles_;
    // Counts page loads, so a load overtaken by a later one is dropped.
    quint64 pageLoad_ = 0;
};

// Shows bitmap enlarged over the wall, modally, and frees the window.
void ShowSnapshotEnlargeForm(QWidget *wall, const QImage &bitmap, int wallWidth, int wallHeight);

}  // namespace monitor
