// The image and slide players show, move, turn and end their items in a
// preview window under the manual clock.
#include <QDir>
#include <QPainter>

#include "model/program_item.h"
#include "model/window_item.h"
#include "preview/image/image_file_play_form.h"
#include "preview/image/image_play_controller.h"
#include "preview/player/play_form_table.h"
#include "preview/image/slide_image_play_form.h"
#include "preview/standard_play_forms.h"
#include "render/file_convert_manager.h"
#include "render/image_utility.h"
#include "render/pixel_text_font_engine.h"
#include "preview/support/preview_test_support.h"
#include "support/test_files.h"
#include "support/test_folders.h"

namespace previewtest {
namespace {

using model::TPlayItemType;
using preview::TImageFilePlayForm;
using preview::TSlideImagePlayForm;

// Red 20-point text (\fs40 counts half points), long enough to wrap in the narrow windows used
// here.
const QByteArray kRtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Liberation Sans;}}{\\colortbl;\\red255\\green0\\blue0;}"
                        "\\f0\\fs40\\cf1 Moving words across the preview window, and more words to wrap.}";

// A picture with a red block at the top-left corner and a green one at the
// top-right, on blue.
QImage Corners(const QSize &size)
{
    // The two marks differ in colour and sit only on the top edge, so a picture that is mirrored
    // or turned the wrong way does not match.
    QImage image(size, QImage::Format_RGB888);
    image.fill(qRgb(0, 0, 255));
    QPainter painter(&image);
    painter.fillRect(0, 0, 10, 10, Qt::red);
    painter.fillRect(size.width() - 10, 0, 10, 10, Qt::green);
    return image;
}

// Plays items of one program window in a preview form. The form is built on the host and works
// with the project's window, the clock and the converter; it is declared last, so it is destroyed
// before all of them. The tests change items through the raw window pointer, which each Open
// replaces.
class PicturePlayersTest : public PreviewTest {
protected:
    PicturePlayersTest() { Convert.Load(); }

    // One window of the given terminal size at the zoom, on a screen of the orientation.
    void Open(int width, int height, int zoom = 100, std::uint8_t orientation = 0)
    {
        project = std::make_unique<TProject>(1920, 1080, orientation);
        window = AddWindow(project->AddProgram("P"), 0, 0, width, height);
        // The host is 10 pixels larger each way than the form, which gets exactly the terminal
        // size times the zoom: 400 x 100 at zoom 50 makes 200 x 50.
        host.resize(width * zoom / 100 + 10, height * zoom / 100 + 10);
        host.show();
        const preview::TPreviewServices services{&preview::StandardPlayForms(), {&Clock, &Convert}};
        form = std::make_unique<preview::TPreviewWindowForm>(&host, zoom, window, services);
        form->setGeometry(0, 0, width * zoom / 100, height * zoom / 100);
        form->show();
        host.Window = form.get();
        // Each item is followed by one that never ends, so an end shows as a move to it.
        form->OnLoop = [](QObject *, bool &Continue) { Continue = false; };
    }

    QString SavePicture(const QImage &image, const QString &name) const
    {
        // Qt picks the file format from the suffix of the name. A failed save is reported, but the
        // path is still returned.
        const QString path = testsupport::TestHome() + "/" + name;
        EXPECT_TRUE(image.save(path));
        return path;
    }

    model::TPlayItem *AddImage(const QString &file, std::uint8_t aspect, int stay = 1, std::uint8_t effect = 0)
    {
        // The stay time is in seconds; tests pass -1 for an item they do not expect to end.
        model::TPlayItem *play = AddPlay(window, TPlayItemType::ImageFile, "image", stay, file);
        play->SetAspectRatio(aspect);
        // The item counts entry effects from 0 and the controller from 1, so 0 here plays as
        // effect 1 (none) and 5 as effect 6.
        play->SetEntryEffect(effect);
        play->SetEntrySpeed(100);
        return play;
    }

    model::TPlayItem *AddSlide(TPlayItemType kind, const QByteArray &text, std::uint8_t move, int speed,
                               int stay = 1)
    {
        model::TPlayItem *play = AddPlay(window, kind, "slide", stay);
        play->SetInternalText(QString::fromUtf8(text));
        play->SetMoveDirection(move);
        play->SetMoveSpeed(speed);
        // Green tells the slide's background apart from the red text and from the black of a
        // window that shows nothing.
        play->SetBackgroundColor1(0x00FF00);  // green (red in the lowest byte)
        return play;
    }

    QImage Shot() const { return Rgb(form->grab().toImage()); }
    // Gives null when the current player is of another kind or there is none, so a test that
    // asserts a pointer here also checks which player was chosen.
    TImageFilePlayForm *ImagePlayer() const { return dynamic_cast<TImageFilePlayForm *>(form->Player()); }
    TSlideImagePlayForm *SlidePlayer() const { return dynamic_cast<TSlideImagePlayForm *>(form->Player()); }

    render::TFileConvertManager Convert;
    std::unique_ptr<TProject> project;
    model::TWindowItem *window = nullptr;
    TStateHost host;
    std::unique_ptr<preview::TPreviewWindowForm> form;
};

TEST_F(PicturePlayersTest, AnImageComesInWithItsEffectAndEndsAfterItsStayTime)
{
    Open(80, 60);
    const QString file = SavePicture(Corners(QSize(80, 60)), "corners.png");
    AddImage(file, 1, 2, 5);  // "Fly In from Left"
    AddImage(file, 1, 1, 30);
    form->PlayWindow();
    ASSERT_NE(ImagePlayer(), nullptr);
    EXPECT_EQ(ImagePlayer()->Controller().Effect(), 6);
    Clock.Advance(30);
    // After one tick 80 x 1000 / 4000 = 20 columns are in from the left, so the right edge is
    // still black.
    EXPECT_EQ(Shot().pixel(79, 5), qRgb(0, 0, 0));
    Clock.Advance(300);
    EXPECT_EQ(Shot(), Corners(QSize(80, 60)));
    SaveShot(form->grab().toImage(), "image_player");
    // Ticks fall on multiples of 30 ms, so an item of 2 seconds ends at 2010 ms, the first tick
    // after them.
    Clock.Advance(2010 - 330);
    EXPECT_EQ(form->PlayIndex(), 1);
    // An entry effect past the list plays without effect.
    EXPECT_EQ(ImagePlayer()->Controller().Effect(), 1);
    Clock.Advance(1020);
    // The loop handler set in Open refuses another round, so the end of the last item stops the
    // window.
    EXPECT_EQ(form->State(), preview::TPreviewState::Stopped);
}

TEST_F(PicturePlayersTest, ScaleTypesFitStretchAndNoScale)
{
    Open(80, 80);
    const QString file = SavePicture(Solid(QSize(40, 20), qRgb(255, 255, 255)), "white.png");
    const struct {
        std::uint8_t aspect;
        QRect white;
    } cases[] = {{0, QRect(0, 20, 80, 40)}, {1, QRect(0, 0, 80, 80)}, {2, QRect(20, 30, 40, 20)}};
    // The 40 x 20 picture in an 80 x 80 window: fitted, it doubles to 80 x 40 and starts at row
    // 20; stretched, it fills the window; unscaled, it is centred at column 20 and row 30.
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.aspect));
        form->Stop();
        AddImage(file, c.aspect, -1);
        // Plays only the item just added. The earlier ones are still in the window and have no
        // end, so playing the whole list would stay on the first.
        form->PlayItems({window->GetPlay(window->GetPlayCount() - 1)});
        Clock.Advance(30);
        const QImage shot = Shot();
        // The points tell the three types apart: 0,0 is white only when stretched, and 25,25 and
        // 10,45 are white in all but the unscaled case.
        for (const QPoint &p : {QPoint(0, 0), QPoint(79, 79), QPoint(40, 40), QPoint(25, 25), QPoint(10, 45)})
            EXPECT_EQ(shot.pixel(p), c.white.contains(p) ? qRgb(255, 255, 255) : qRgb(0, 0, 0)) << p.x() << "," << p.y();
    }
}

TEST_F(PicturePlayersTest, AnUnknownScaleTypeOrPictureTypeIsLoggedAndTheLastPictureStays)
{
    Open(40, 30);
    const QString file = SavePicture(Corners(QSize(40, 30)), "corners.png");
    AddImage(file, 1, 1);
    AddImage(file, 3, 1);
    AddImage(testsupport::TestHome() + "/picture.gif", 1, 1);
    form->PlayWindow();
    // 990 ms is the last tick before the first item's single second is over, so its picture is
    // still up.
    Clock.Advance(990);
    EXPECT_EQ(Shot(), Corners(QSize(40, 30)));
    Clock.Advance(30);
    // At 1020 ms the first item ends and both others are passed over in the same tick, each
    // leaving one log line. The index is back at 0 and the first picture has not been cleared.
    EXPECT_EQ(LogLines(), QStringList({"Wrong play info type.", "Unknown image type!"}));
    EXPECT_EQ(form->PlayIndex(), 0);
    EXPECT_EQ(Shot(), Corners(QSize(40, 30)));
}

// On a region turned +90 a 400 x 300 window gets the picture scaled to
// 300 x 400 and turned a quarter anticlockwise: its top-left corner at the
// bottom-left, its top-right at the top-left. Turned -90 (clockwise) the
// top-left lands at the top-right.
TEST_F(PicturePlayersTest, OnATurnedScreenThePictureIsScaledUprightAndTurned)
{
    for (std::uint8_t orientation : {1, 2}) {
        SCOPED_TRACE(int(orientation));
        Open(400, 300, 100, orientation);
        AddImage(SavePicture(Corners(QSize(300, 400)), "upright.png"), 1, -1);
        form->PlayWindow();
        Clock.Advance(30);
        const QImage shot = Shot();
        ASSERT_EQ(shot.size(), QSize(400, 300));
        if (orientation == 1) {
            // The samples lie 5 pixels in from each edge, in the middle of the 10-pixel marks.
            EXPECT_EQ(shot.pixel(5, 295), qRgb(255, 0, 0));
            EXPECT_EQ(shot.pixel(5, 5), qRgb(0, 255, 0));
            SaveShot(shot, "image_turned");
        } else {
            EXPECT_EQ(shot.pixel(395, 5), qRgb(255, 0, 0));
            EXPECT_EQ(shot.pixel(395, 295), qRgb(0, 255, 0));
        }
        EXPECT_EQ(shot.pixel(200, 150), qRgb(0, 0, 255));
        // Open replaces the project before it replaces the form, so the old form has to go first,
        // while the window it plays still exists.
        form.reset();
    }
}

TEST_F(PicturePlayersTest, QuarterTurnsShiftOddSizesByOnePixel)
{
    // Each pixel carries its column in red and its row in green. The added 1 keeps even pixel 0,0
    // different from the black of an uncovered row or column.
    QImage source(3, 3, QImage::Format_RGB888);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            source.setPixel(x, y, qRgb(x * 100 + 1, y * 100 + 1, 0));
    // hw = hh = 1. Anticlockwise (x, y) lands on (y, 1 - x): column 2 is cut
    // and row 2 stays black.
    const QImage left = TImageFilePlayForm::TurnForScreen(source, 1);
    ASSERT_EQ(left.size(), QSize(3, 3));
    // Pixel 0,0 lands on 0, 1 - 0, and pixel 1,2 on 2, 1 - 1. Column 2 would land on row 1 - 2 =
    // -1, which is why it is lost.
    EXPECT_EQ(left.pixel(0, 1), source.pixel(0, 0));
    EXPECT_EQ(left.pixel(2, 0), source.pixel(1, 2));
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(left.pixel(x, 2), qRgb(0, 0, 0));
    // Clockwise (x, y) lands on (1 - y, x): row 2 is cut and column 2 stays black.
    const QImage right = TImageFilePlayForm::TurnForScreen(source, 2);
    EXPECT_EQ(right.pixel(1, 0), source.pixel(0, 0));
    EXPECT_EQ(right.pixel(0, 2), source.pixel(2, 1));
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ(right.pixel(2, y), qRgb(0, 0, 0));
    // Even sizes turn whole.
    const QImage even = TImageFilePlayForm::TurnForScreen(source.copy(0, 0, 2, 2), 1);
    // In a 2 x 2 picture columns 0 and 1 land on rows 1 and 0, both inside, so nothing is cut.
    EXPECT_EQ(even.pixel(0, 1), source.pixel(0, 0));
    EXPECT_EQ(even.pixel(0, 0), source.pixel(1, 0));
    EXPECT_EQ(TImageFilePlayForm::TurnForScreen(source, 0), source);
}

TEST_F(PicturePlayersTest, ATextSlideAtHalfZoomIsRenderedAtTerminalWidthAndShrunk)
{
    Open(400, 100, 50);
    AddSlide(TPlayItemType::Text, kRtf, 0, 10, -1);
    form->PlayWindow();
    ASSERT_NE(SlidePlayer(), nullptr);
    QImage full;
    // The reference is rendered at the full terminal width of 400. Rendering at the zoomed width
    // of 200 would wrap the lines elsewhere, so the preview must shrink the finished picture
    // instead.
    render::TImageUtility::RtfToBitmap(kRtf, 400, 0, 0x00FF00, false, 0, full);
    EXPECT_EQ(SlidePlayer()->Picture().size(), full.size() / 2);
    // The step is speed squared over 500, times the zoom: 100 / 500 = 0.2, halved at zoom 50.
    EXPECT_DOUBLE_EQ(SlidePlayer()->Step(), 0.1);
    SaveShot(form->grab().toImage(), "text_slide");
}

TEST_F(PicturePlayersTest, StepIsTheSquaredSpeedTimesZoomWithAFloor)
{
    Open(100, 50);
    AddSlide(TPlayItemType::Text, kRtf, 1, 10);
    AddSlide(TPlayItemType::Text, kRtf, 1, 0);
    form->PlayWindow();
    EXPECT_DOUBLE_EQ(SlidePlayer()->Step(), 0.2);
    form->PlayNext();
    // Speed 0 still moves by the floor of 0.001, so a moving slide cannot stand still for ever.
    EXPECT_DOUBLE_EQ(SlidePlayer()->Step(), 0.001);
}

TEST_F(PicturePlayersTest, RightToLeftEndsWhenThePictureHasLeftAndShowsTheBackground)
{
    Open(100, 60);
    AddSlide(TPlayItemType::Text, kRtf, 1, 50);  // 5 pixels a tick
    form->PlayWindow();
    const int w = SlidePlayer()->Picture().width();
    ASSERT_GT(w, 0);
    // The picture has to cross the window and its own width, and adding 4 before the division
    // rounds up: a width of 100 takes 40 ticks and 101 takes 41.
    const int ticks = (100 + w + 4) / 5;
    Clock.Advance(30 * 10);
    // Ten ticks of 5 pixels bring the left edge from 100 to 50, so column 10 still shows plain
    // background.
    EXPECT_DOUBLE_EQ(SlidePlayer()->Position(), 50);
    QImage shot = Shot();
    EXPECT_EQ(shot.pixel(10, 30), qRgb(0, 255, 0));
    SaveShot(shot, "slide_moving");
    // With the 10 ticks above this makes one tick less than the whole way, so the slide must still
    // be playing.
    Clock.Advance(30 * (ticks - 11));
    EXPECT_TRUE(SlidePlayer()->Playing());
    Clock.Advance(30);
    EXPECT_FALSE(SlidePlayer()->Playing());
    EXPECT_EQ(form->State(), preview::TPreviewState::Stopped);
    shot = Shot();
    // The last item has ended, yet its green background stays and the window does not turn black.
    for (const QPoint &p : {QPoint(0, 0), QPoint(50, 30), QPoint(99, 59)})
        EXPECT_EQ(shot.pixel(p), qRgb(0, 255, 0));
}

TEST_F(PicturePlayersTest, EachMoveModeStartsOutsideTheWindowOnItsSide)
{
    Open(100, 60);
    for (std::uint8_t mode : {1, 2, 3, 4})
        AddSlide(TPlayItemType::Text, kRtf, mode, 10, 1);
    form->PlayWindow();
    // All four slides have the same text and window, so the size of the first picture serves for
    // the others too.
    const QSize picture = SlidePlayer()->Picture().size();
    // Modes 1 and 2 start beyond the right and left edges, 3 and 4 below and above. The position
    // is the picture's left or top edge, so entering from the left or the top starts at minus its
    // width or height.
    EXPECT_DOUBLE_EQ(SlidePlayer()->Position(), 100);
    form->PlayNext();
    EXPECT_DOUBLE_EQ(SlidePlayer()->Position(), -picture.width());
    form->PlayNext();
    EXPECT_DOUBLE_EQ(SlidePlayer()->Position(), 60);
    form->PlayNext();
    EXPECT_DOUBLE_EQ(SlidePlayer()->Position(), -picture.height());
    Clock.Advance(30);
    // Speed 10 moves the slide by 0.2 a tick, here downwards into the window.
    EXPECT_DOUBLE_EQ(SlidePlayer()->Position(), 0.2 - picture.height());
}

TEST_F(PicturePlayersTest, AStandingSlideIsCentredAndEndsAfterItsWholeSeconds)
{
    Open(400, 200);
    AddSlide(TPlayItemType::Text, kRtf, 0, 10, 2);
    form->PlayWindow();
    Clock.Advance(1980);
    EXPECT_TRUE(SlidePlayer()->Playing());
    const QImage picture = SlidePlayer()->Picture();
    const QImage shot = Shot();
    // Cuts the centred rectangle out of the window and compares it pixel by pixel. The halves are
    // whole-number divisions, so an odd remainder leaves the extra pixel on the right or at the
    // bottom.
    EXPECT_EQ(shot.copy(QRect(QPoint((400 - picture.width()) / 2, (200 - picture.height()) / 2), picture.size())),
              Rgb(picture));
    Clock.Advance(30);
    EXPECT_FALSE(SlidePlayer()->Playing());
}

TEST_F(PicturePlayersTest, WordFilesGoThroughTheCacheByExtensionAndOthersShowNothing)
{
    Open(200, 60);
    const QString docx = testsupport::TestHome() + "/letter.DOCX";
    const QString rtf = testsupport::TestHome() + "/letter-converted.rtf";
    // The document itself is empty, so the text can only come from the converted file stored for
    // it. The upper-case suffix checks that the extension is matched without regard to case.
    testsupport::WriteFile(docx, {});
    testsupport::WriteFile(rtf, kRtf);
    Convert.StoreItem(docx, rtf, "RTF");
    AddPlay(window, TPlayItemType::MSWordFile, "word", 1, docx);
    AddPlay(window, TPlayItemType::MSWordFile, "text", 1, testsupport::TestHome() + "/notes.txt");
    form->PlayWindow();
    QImage expected;
    render::TImageUtility::RtfToBitmap(kRtf, 200, 0, 0, true, 0xFFFFFF, expected);
    EXPECT_EQ(Rgb(SlidePlayer()->Picture()), Rgb(expected));
    Clock.Advance(1020);
    EXPECT_EQ(form->PlayIndex(), 1);
    // A .txt file is not taken as a Word file: the slide has no picture, leaves the window black
    // and still ends after its second, with nothing logged.
    EXPECT_TRUE(SlidePlayer()->Picture().isNull());
    EXPECT_EQ(Shot().pixel(100, 30), qRgb(0, 0, 0));
    Clock.Advance(1020);
    EXPECT_EQ(form->State(), preview::TPreviewState::Stopped);
    EXPECT_TRUE(LogLines().isEmpty());
}

TEST_F(PicturePlayersTest, AnEmptySlideShowsTheBackgroundAndEndsAtEveryZoom)
{
    const QString sheet = testsupport::TestHome() + "/empty.xls";
    testsupport::WriteFile(sheet, {});
    for (int zoom : {50, 100, 200}) {
        SCOPED_TRACE(zoom);
        Open(100, 40, zoom);
        AddSlide(TPlayItemType::Text, "", 1, 100);
        model::TPlayItem *word = AddPlay(window, TPlayItemType::MSWordFile, "word", 1, "/nowhere/file.txt");
        word->SetMoveDirection(3);
        word->SetMoveSpeed(100);
        form->PlayWindow();
        EXPECT_TRUE(SlidePlayer()->Picture().isNull());
        // 20 pixels a tick at zoom 100 over a window 100 x 40, in proportion at other zooms.
        Clock.Advance(30 * 4);
        // An empty picture has no width, so only the window itself has to be crossed: four steps
        // of 20 make 80 of 100 pixels, and the fifth ends the slide.
        EXPECT_EQ(form->PlayIndex(), 0);
        Clock.Advance(30);
        EXPECT_EQ(form->PlayIndex(), 1);
        EXPECT_EQ(Shot().pixel(0, 0), qRgb(0, 0, 0));
        // The second slide moves up over the height of 40, which takes two steps of 20.
        Clock.Advance(30 * 2);
        EXPECT_EQ(form->State(), preview::TPreviewState::Stopped);
        // The form goes before the next Open destroys the project whose window it plays.
        form.reset();
    }
}

TEST_F(PicturePlayersTest, AnExcelSheetShowsAtItsSizeOrFittedToTheWindowWidth)
{
    Open(100, 80);
    const QString xls = testsupport::TestHome() + "/book.xls";
    testsupport::WriteFile(xls, {});
    // The workbook is empty too; the 50 x 20 bitmap stored as its conversion supplies what is
    // shown.
    const QString bmp = testsupport::TestHome() + "/book-converted.bmp";
    ASSERT_TRUE(Corners(QSize(50, 20)).save(bmp, "BMP"));
    Convert.StoreItem(xls, bmp, "BMP");
    model::TPlayItem *plain = AddPlay(window, TPlayItemType::MSExcelFile, "plain", -1, xls);
    model::TPlayItem *fit = AddPlay(window, TPlayItemType::MSExcelFile, "fit", -1, xls);
    // On an Excel item the repeat count works as a switch: 1 fits the sheet to the window width,
    // so 50 x 20 doubles to 100 x 40.
    fit->SetRepeatTimes(1);
    form->PlayItems({plain});
    EXPECT_EQ(SlidePlayer()->Picture().size(), QSize(50, 20));
    form->PlayItems({fit});
    EXPECT_EQ(SlidePlayer()->Picture().size(), QSize(100, 40));
}

TEST_F(PicturePlayersTest, APixelTextSlideIsDrawnWithThePixelFonts)
{
    // The scope has to be alive while the item plays, because the slide is drawn with the fonts
    // from this folder.
    render::TPixelTextFontEngineScope fonts(testsupport::ProgramDir() + "/pixelfont/");
    Open(64, 16);
    AddSlide(TPlayItemType::PixelText,
             "<block fontname=\"Arial\" fontsize=\"12\" fontcolor=\"255\" textalign=\"0\" text=\"Hi\"/>", 0, 10, -1);
    form->PlayWindow();
    ASSERT_NE(SlidePlayer(), nullptr);
    // The picture is as wide as the window, while its height comes from the text and the test only
    // asks that there is some.
    EXPECT_EQ(SlidePlayer()->Picture().width(), 64);
    EXPECT_GT(SlidePlayer()->Picture().height(), 0);
    EXPECT_TRUE(LogLines().isEmpty());
}

}  // namespace
}  // namespace previewtest
