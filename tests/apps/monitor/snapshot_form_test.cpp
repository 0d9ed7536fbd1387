/*
 * Exercises the full-screen wall of terminal snapshots and the window that enlarges one of them.
 * ShowWall fetches the list, the statuses and the pictures before it returns, so the tests check
 * tiles and request counts directly, without waiting. After that the manual clock drives the
 * refresh every 3000 ms, and the fake server's request log tells what was fetched. Tiles are
 * numbered along the rows, five to a row and three rows to a page.
 */
#include "snapshot_form.h"

#include <QBuffer>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/clock_timer.h"
#include "model/qt_print.h"
#include "monitor_fixture.h"
#include "snapshot_enlarge_form.h"
#include "snapshot_wall.h"

using monitor::TSnapshotForm;
using testpeers::FakeTerminal;

namespace {

// Gives a small image in one colour, so that a single pixel of a tile is enough to tell which
// picture was painted, whatever size it was stretched to.
std::string Png(QColor colour)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

class SnapshotFormTest : public monitortest::MonitorTest {
protected:
    // The enlargement is redirected into a list before the wall shows, so a double click records
    // its picture instead of opening another window.
    std::unique_ptr<TSnapshotForm> Open()
    {
        auto form = std::make_unique<TSnapshotForm>();
        form->ShowEnlarged = [this](const QImage &bitmap) { enlarged.push_back(bitmap); };
        form->ShowWall();
        return form;
    }
    // Counts picture requests alone, which keeps them apart from the list and status requests that
    // a refresh also makes.
    size_t Pictures() const { return server->Requests("SNAPSHOT").size(); }

    std::vector<QImage> enlarged;
};

TEST_F(SnapshotFormTest, SixteenTerminalsGiveTwoPages)
{
    // One more than the 15 tiles of a page, so the second page holds a single tile.
    server->SetTerminals(Terminals(16));
    auto form = Open();
    EXPECT_TRUE(form->isMaximized());
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form->TileWidth(), form->width() / 5);
    EXPECT_EQ(form->TileHeight(), form->height() / 3);
    // A height that is no multiple of 3 starts a fourth row in the strip at the bottom.
    form->resize(800, 601);
    // At 800 by 601 a tile is 160 by 200 pixels. Three rows take 600, and the remaining pixel
    // begins a fourth row at y = 600, which has room for the sixteenth terminal.
    EXPECT_EQ(form->Tiles().size(), 16u);
    // Back to an exact multiple: tiles of 200 by 200 and again 15 on the page. The request counts
    // below show that resizing fetches no new list.
    form->resize(1000, 600);
    // One list request and one status request per terminal.
    EXPECT_EQ(server->Requests("GET_TERMINAL_LIST").size(), 1u);
    EXPECT_EQ(server->Requests("GET_TERMINAL_STATUS").size(), 16u);
    ASSERT_EQ(form->Tiles().size(), 15u);
    EXPECT_EQ(form->Tiles()[0].caption, "T1");
    // Index 6 is row 1, column 1, since 6 = 1 * 5 + 1; its corner lies one tile to the right and
    // one down.
    EXPECT_EQ(form->Tiles()[6].rect, QRect(form->TileWidth(), form->TileHeight(), form->TileWidth(), form->TileHeight()));
    EXPECT_FALSE(form->btn1->isEnabled());
    EXPECT_TRUE(form->btn2->isEnabled());
    EXPECT_EQ(form->btn1->text(), "<");
    EXPECT_EQ(form->btn2->size(), QSize(73, 30));
    EXPECT_EQ(form->btn2->geometry().bottomRight(), form->rect().bottomRight());

    form->btn2->click();
    EXPECT_EQ(form->Wall().Page(), 1);
    ASSERT_EQ(form->Tiles().size(), 1u);
    EXPECT_EQ(form->Tiles()[0].caption, "T16");
    EXPECT_EQ(form->Tiles()[0].rect.topLeft(), QPoint(0, 0));
    EXPECT_TRUE(form->btn1->isEnabled());
    EXPECT_FALSE(form->btn2->isEnabled());
    // The button is disabled on the last page, so the click changes nothing.
    form->btn2->click();
    EXPECT_EQ(form->Wall().Page(), 1);
    form->btn1->click();
    EXPECT_EQ(form->Wall().Page(), 0);
}

TEST_F(SnapshotFormTest, CoversTheAvailableAreaOfItsScreenByItself)
{
    server->SetTerminals(Terminals(1));
    auto form = Open();
    ASSERT_NE(form->screen(), nullptr);
    const QRect area = form->screen()->availableGeometry();
    EXPECT_EQ(form->geometry(), area);
    // Where no window manager maximises it, the wall has the geometry it
    // asked for before the maximise: the screen's too.
    EXPECT_EQ(form->normalGeometry(), area);
    EXPECT_EQ(form->TileWidth(), area.width() / 5);
    EXPECT_EQ(form->TileHeight(), area.height() / 3);
    // QRect::bottomRight() is inclusive, hence the minus one in both directions.
    EXPECT_EQ(form->btn2->geometry().bottomRight(), QPoint(area.width() - 1, area.height() - 1));
}

TEST_F(SnapshotFormTest, PicturesComeFromTheSnapshotPathWithTheClientsHeaders)
{
    auto terminals = Terminals(3);
    // In the request path the space becomes %20 and the colons of the MAC become hyphens.
    terminals[0].snapshot = "shot 1.png";
    terminals[1].snapshot = "broken.png";
    server->SetTerminals(terminals);
    server->SetPicture("/snapshot/00-11-22-33-44-11/shot%201.png", Png(Qt::red));
    server->SetPicture("/snapshot/00-11-22-33-44-12/broken.png", "not a picture");
    auto form = Open();
    const auto gets = server->Requests("SNAPSHOT");
    // Three terminals but two requests: the third has no snapshot name, so nothing is asked for
    // it.
    ASSERT_EQ(gets.size(), 2u);
    EXPECT_EQ(gets[0].path, "/snapshot/00-11-22-33-44-11/shot%201.png");
    EXPECT_EQ(gets[0].headers.at("user-agent"), "Mozilla/3.0 (compatible; Indy Library)");
    EXPECT_EQ(gets[0].headers.at("accept"), "text/html, */*");
    ASSERT_EQ(form->Tiles().size(), 3u);
    EXPECT_EQ(form->Tiles()[0].picture.pixelColor(5, 5), QColor(Qt::red));
    // A picture that is no PNG and a terminal without a snapshot are black tiles.
    for (int i : {1, 2}) {
        EXPECT_EQ(form->Tiles()[i].picture.size(), QSize(form->TileWidth(), form->TileHeight()));
        EXPECT_EQ(form->Tiles()[i].picture.pixelColor(5, 5), QColor(Qt::black));
    }
    const QImage wall = form->grab().toImage();
    // The tile's picture is checked above; this pixel shows that it is also painted on the window.
    EXPECT_EQ(wall.pixelColor(10, 10), QColor(Qt::red));
    Look(*form, "snapshot_wall");
}

TEST_F(SnapshotFormTest, APictureThatNeverComesIsABlackTileAfterItsTimeLimit)
{
    auto terminals = Terminals(1);
    terminals[0].snapshot = "stalled.png";
    server->SetTerminals(terminals);
    server->StallPicture("/snapshot/00-11-22-33-44-11/stalled.png");
    // Built by hand instead of through Open, because the time limit has to be set before ShowWall
    // starts fetching.
    TSnapshotForm form;
    form.PictureTimeLimit.BaseMs = 200;
    form.ShowEnlarged = [](const QImage &) {};
    form.ShowWall();
    ASSERT_EQ(form.Tiles().size(), 1u);
    EXPECT_EQ(form.Tiles()[0].picture.pixelColor(5, 5), QColor(Qt::black));
    // Makes sure that the request did reach the server and was held there, so the black tile comes
    // from the limit and not from a picture that was never asked for.
    EXPECT_TRUE(server->PictureStalled());
}

TEST_F(SnapshotFormTest, RefreshRepaintsOnlyWhenASnapshotNameChanges)
{
    auto terminals = Terminals(2);
    terminals[0].snapshot = "a.png";
    server->SetTerminals(terminals);
    server->SetPicture("/snapshot/00-11-22-33-44-11/a.png", Png(Qt::green));
    server->SetPicture("/snapshot/00-11-22-33-44-11/b.png", Png(Qt::blue));
    auto form = Open();
    EXPECT_EQ(Pictures(), 1u);

    // A new name alone is no reason to repaint. The refresh does fetch the list, but the tiles
    // keep their old caption and no picture is loaded.
    server->Change("101", [](FakeTerminal &t) { t.name = "Renamed"; });
    clock->Advance(3000);
    EXPECT_EQ(server->Requests("GET_TERMINAL_LIST").size(), 2u);
    EXPECT_EQ(Pictures(), 1u);
    EXPECT_EQ(form->Tiles()[0].caption, "T1");

    server->Change("101", [](FakeTerminal &t) { t.snapshot = "b.png"; });
    clock->Advance(3000);
    // The changed snapshot name repaints the page, and the caption changed earlier comes along
    // with it. Just one picture is added, since the second terminal has none.
    EXPECT_EQ(Pictures(), 2u);
    EXPECT_EQ(form->Tiles()[0].caption, "Renamed");
    EXPECT_EQ(form->Tiles()[0].picture.pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_TRUE(form->Timer1().IsActive());
}

TEST_F(SnapshotFormTest, EscapeHidesAndSnapshotShowsAgainWithTheRefreshResumed)
{
    server->SetTerminals(Terminals(1));
    auto form = Open();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent straight to the form, so the test does not depend on which widget has the focus.
    QCoreApplication::sendEvent(form.get(), &escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->Timer1().IsActive());
    // Three refresh intervals pass without a request, because hiding stopped the timer.
    clock->Advance(9000);
    EXPECT_EQ(server->Requests("GET_TERMINAL_LIST").size(), 1u);

    form->ShowWall();
    EXPECT_TRUE(form->isVisible());
    // Showing again fetches at once; the following request comes one interval later from the
    // resumed timer.
    EXPECT_EQ(server->Requests("GET_TERMINAL_LIST").size(), 2u);
    clock->Advance(3000);
    EXPECT_EQ(server->Requests("GET_TERMINAL_LIST").size(), 3u);
}

TEST_F(SnapshotFormTest, AShrunkListLeavesThePageEmptyUntilStepBack)
{
    server->SetTerminals(Terminals(16));
    auto form = Open();
    form->btn2->click();
    ASSERT_EQ(form->Tiles().size(), 1u);
    server->SetTerminals(Terminals(3));
    clock->Advance(3000);
    // The page number is not pulled back when the list gets shorter. Page 1 would begin with the
    // sixteenth of now three terminals, so it is empty, and the back button stays enabled as the
    // way out.
    EXPECT_EQ(form->Wall().Page(), 1);
    EXPECT_TRUE(form->Tiles().empty());
    EXPECT_TRUE(form->btn1->isEnabled());
    form->btn1->click();
    EXPECT_EQ(form->Tiles().size(), 3u);
}

TEST_F(SnapshotFormTest, FailedListEmptiesTheWall)
{
    server->SetTerminals(Terminals(2));
    auto form = Open();
    ASSERT_EQ(form->Tiles().size(), 2u);
    server->SetRefusing(true);
    clock->Advance(3000);
    // A failed list replaces the old one with nothing; the earlier tiles are not kept.
    EXPECT_TRUE(form->Wall().CurrentItems().empty());
    EXPECT_TRUE(form->Tiles().empty());
}

TEST_F(SnapshotFormTest, DoubleClickEnlargesTheTileUnderThePointer)
{
    auto terminals = Terminals(7);
    terminals[6].snapshot = "s.png";
    server->SetTerminals(terminals);
    server->SetPicture("/snapshot/00-11-22-33-44-17/s.png", Png(Qt::yellow));
    auto form = Open();
    // Three pixels inside the tile at row 1, column 1, which is index 6 and so the seventh
    // terminal. Its MAC ends in 17, as in the picture's path above.
    const QPoint inSeventh(form->TileWidth() + 3, form->TileHeight() + 3);
    EXPECT_EQ(form->TileAtCursor(inSeventh), 6);
    const size_t before = Pictures();
    QTest::mouseDClick(form.get(), Qt::LeftButton, Qt::NoModifier, inSeventh);
    ASSERT_EQ(enlarged.size(), 1u);
    EXPECT_EQ(enlarged[0].pixelColor(1, 1), QColor(Qt::yellow));
    // The picture for the enlargement, then the page again.
    EXPECT_EQ(Pictures(), before + 2);
}

TEST_F(SnapshotFormTest, EnlargedWindowFadesInInElevenSteps)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    monitor::TSnapshotEnlargeForm form(nullptr, picture, 900, 600);
    // The window takes two thirds of the given 900 by 600, whatever the shape of the picture,
    // which is 4 to 3 here.
    EXPECT_EQ(form.size(), QSize(600, 400));
    EXPECT_EQ(form.Opacity(), 100);
    form.show();
    std::vector<int> steps;
    for (int i = 0; i < 11; ++i) {
        clock->Advance(50);
        steps.push_back(form.Opacity());
    }
    // Opacity starts at 100 and gains 15 every 50 ms: ten steps reach 250, and the eleventh is
    // capped at 255 instead of 265. The timer then stops.
    EXPECT_EQ(steps, (std::vector<int>{115, 130, 145, 160, 175, 190, 205, 220, 235, 250, 255}));
    EXPECT_FALSE(form.Timer1().IsActive());
    // The closing button is a square of 25 pixels in the top right corner: 600 - 25 = 575.
    EXPECT_EQ(form.Image1->geometry(), QRect(575, 0, 25, 25));
    Look(form, "snapshot_enlarged");
    form.Image1->click();
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
