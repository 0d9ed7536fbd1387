// The dialogs of the thirteen media and file kinds in one table: an item
// with a distinct value in every field the dialog shows keeps every field
// when confirmed unchanged; every control changed then Cancel leaves it as
// it was (the defaults saved on the way stay saved, in the kind's order);
// every control changed then OK gives the expected fields; and through the
// play list a new item of the kind opens its dialog, goes in on OK with the
// saved defaults, and a double click on its tile reopens it.
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "core/ui/color_box.h"
#include "core/ui/time_edit.h"
#include "editors/controls/font_name_box.h"
#include "editors/kinds/media/web_local_files.h"
#include "media_file_edit_fixture.h"
#include "workspace/new_items/new_play_items.h"
#include "workspace/play_list/play_item_edit_panel.h"

namespace mediaedit {
namespace {

using Form = TCustomPlayItemEditForm;

// Typing into the dialog's controls.
void Type(Form *f, const char *name, const QString &text) { Child<QLineEdit>(f, name)->setText(text); }
// Both the dialog and its file name field own a control called edt1. The dialog's edt1 is the
// caption, so the search has to start at FileNameField() to reach the file name instead.
void TypeFile(Form *f, const QString &text) { Child<QLineEdit>(f->FileNameField(), "edt1")->setText(text); }
// In this table the chosen index is also the number the item stores: entry 23 of the image
// dialog's cbo1 is expected back as EntryEffect 23.
void Choose(Form *f, const char *name, int index) { Child<QComboBox>(f, name)->setCurrentIndex(index); }
// Colours are plain integers, and the saved defaults write them in decimal, so 0x00FFFF set here
// shows up as 65535.
void Color(Form *f, const char *name, int color) { Child<core::TColorBox>(f, name)->SetColor(color); }
void Spin(Form *f, const char *name, int value) { Child<QSpinBox>(f, name)->setValue(value); }
void Slide(Form *f, const char *name, int value) { Child<QSlider>(f, name)->setValue(value); }
void Tick(Form *f, const char *name, bool on) { Child<QCheckBox>(f, name)->setChecked(on); }
// Works for push and radio buttons alike and sends the same signals as a user's click. Qt ignores
// click() on a disabled button, so the control must be enabled at that point in the sequence.
void Click(Form *f, const char *name) { Child<QAbstractButton>(f, name)->click(); }
// For the dialogs' TTimeEdit fields. Where a row writes a time as text instead, it uses Type, so
// that the dialog has to parse it.
void Seconds(Form *f, const char *name, int seconds) { Child<core::TTimeEdit>(f, name)->SetSeconds(seconds); }
void Font(Form *f, const char *name, const QString &font)
{
    auto *box = Child<editors::TFontNameBox>(f, name);
    // findText gives -1 for a name the box doesn't list, and that would clear the choice. The rows
    // therefore rely on Tahoma and Verdana being among its entries.
    box->setCurrentIndex(box->findText(font));
}
// The text goes in with "\n" line ends, while the captions and stored texts are expected with
// "\r\n"; the conversion is part of what the rows check.
void Memo(Form *f, const QString &text) { Child<QPlainTextEdit>(f, "mem1")->setPlainText(text); }

// One row of the table, filled by position, so the order of the members must match the order in
// Cases().
struct KindCase {
    TPlayItemType kind;
    const char *title;
    // Sets the starting fields on an item that already has its type.
    std::function<void(TPlayItem &)> fill;
    // Runs inside the open dialog and leaves it open; the caller presses OK or Cancel. It may also
    // check states on the way, and these checks assume a dialog that was just opened on the filled
    // item.
    std::function<void(Form *)> change;
    // Applied on top of fill, so it lists what differs afterwards; a field it doesn't mention must
    // keep its filled value.
    std::function<void(TPlayItem &)> expect;
    // The saved section as Name=value lines, in order. An empty list means that the dialog must
    // hide its save action.
    QStringList defaults;
    // The fields the play list's creators take from those defaults.
    QStringList defaultFields;
    // What a new item needs before OK (a valid file name).
    std::function<void(Form *)> complete;
};

// Writing the file name also rewrites the caption, so a test that wants its own caption has to
// type it after calling this.
void NewFile(Form *f) { TypeFile(f, "local://new/item.file"); }

// Builds the whole table anew on each call. An empty pair of braces in the last place makes an
// empty function, which the play list test reads as "nothing to complete".
std::vector<KindCase> Cases()
{
    using K = TPlayItemType;
    using I = TPlayItem;
    return {
        {K::VideoFile, "Video File...",
         [](I &p) {
             p.SetCaption("Harbour tour");
             p.SetFileName("local://media/harbour.mp4");
             p.SetAspectRatio(0);
             // EntrySpeed carries the mute setting for this kind: 1 is the ticked chk1, and the
             // saved default is called Mute.
             p.SetEntrySpeed(1);
             p.SetOrientation(2);
         },
         [](Form *f) {
             TypeFile(f, "dynamic://feed/clip.avi");
             EXPECT_EQ(f->CaptionEdit()->text(), "clip");
             // Must come after the file name, which would otherwise overwrite this caption.
             Type(f, "edt1", "Evening news");
             Choose(f, "cbo1", 1);
             Tick(f, "chk1", false);
             Choose(f, "cbo2", 3);
         },
         [](I &p) {
             p.SetCaption("Evening news");
             p.SetFileName("dynamic://feed/clip.avi");
             p.SetAspectRatio(1);
             p.SetEntrySpeed(0);
             p.SetOrientation(3);
         },
         {"AspectRatio=1", "Mute=0", "Orientation=3"},
         {"AspectRatio", "EntrySpeed", "Orientation"},
         NewFile},
        {K::VideoStream, "Video Stream...",
         [](I &p) {
             p.SetCaption("Live feed");
             p.SetFileName("rtsp://127.0.0.1:554/cam");
             p.SetAspectRatio(0);
             // 3725 seconds is 1:02:05, so hours, minutes and seconds all have to survive the
             // round trip through the time field.
             p.SetStayTime(3725);
         },
         [](Form *f) {
             Type(f, "edt2", "mms://127.0.0.1:8080/live");
             // For a stream the whole address becomes the caption; nothing is cut off as it is for
             // a file name.
             EXPECT_EQ(f->CaptionEdit()->text(), "mms://127.0.0.1:8080/live");
             Type(f, "edt1", "Lobby");
             Choose(f, "cbo1", 1);
             Seconds(f, "edt3", 90);
         },
         [](I &p) {
             p.SetCaption("Lobby");
             p.SetFileName("mms://127.0.0.1:8080/live");
             p.SetAspectRatio(1);
             p.SetStayTime(90);
         },
         {"url=mms://127.0.0.1:8080/live", "AspectRatio=1", "StayTime=90"},
         {"FileName", "AspectRatio", "StayTime"},
         {}},
        {K::VideoSignal, "Video Signal...",
         [](I &p) {
             p.SetCaption("Tuner input");
             p.SetOrientation(0);
             // For this kind MoveSpeed holds the channel number and Orientation the source entry,
             // which is why the defaults below call them Channel and VideoSource.
             p.SetMoveSpeed(42);
             p.SetStayTime(600);
         },
         [](Form *f) {
             // The channel is set while the source is still entry 0, which accepts channel input.
             // Moving to entry 2 afterwards makes the field read-only but keeps the 7, which is
             // then saved.
             Spin(f, "edt2", 7);
             Choose(f, "cbo1", 2);
             Type(f, "edt1", "Camera");
             Seconds(f, "edt3", 120);
         },
         [](I &p) {
             p.SetCaption("Camera");
             p.SetOrientation(2);
             p.SetMoveSpeed(7);
             p.SetStayTime(120);
         },
         {"VideoSource=2", "Channel=7", "StayTime=120"},
         {"Orientation", "MoveSpeed", "StayTime"},
         {}},
        {K::FlashFile, "Flash File...",
         [](I &p) {
             p.SetCaption("Intro");
             p.SetFileName("local://intro.swf");
             p.SetAspectRatio(0);
             // Play type 1 belongs to the second radio button, so the click on rdo1 in the change
             // step really switches it to 0.
             p.SetPlayTimeType(1);
             p.SetRepeatTimes(3);
             p.SetPlayTime(75);
         },
         [](Form *f) {
             TypeFile(f, "dynamic://ads/banner.swf");
             Type(f, "edt1", "Banner");
             Choose(f, "cbo1", 1);
             Click(f, "rdo1");
             // The repeat count and the play time are both changed and both expected back,
             // whichever of the two play types is ticked.
             Spin(f, "edt2", 9);
             // Free text read as minutes and seconds: 1 * 60 + 30 = 90, the PlayTime expected
             // below.
             Type(f, "edt3", "1:30");
         },
         [](I &p) {
             p.SetCaption("Banner");
             p.SetFileName("dynamic://ads/banner.swf");
             p.SetAspectRatio(1);
             p.SetPlayTimeType(0);
             p.SetRepeatTimes(9);
             p.SetPlayTime(90);
         },
         {"AspectRatio=1", "PlayTimeType=0", "RepeatTimes=9", "PlayTime=90"},
         {"AspectRatio", "PlayTimeType", "RepeatTimes", "PlayTime"},
         NewFile},
        {K::Web, "Web...",
         [](I &p) {
             p.SetCaption("Portal");
             p.SetFileName("http://127.0.0.1:8080/index.html");
             // AspectRatio holds the mode for this kind: 1 shows the local file list, 0 the
             // address.
             p.SetAspectRatio(1);
             // The second path contains a space, so Join puts it in quotes; the first stays bare,
             // with a semicolon between them.
             p.SetInternalText(editors::TWebLocalFiles::Join({"/site/index.html", "/site/my page.html"}));
             // Orientation is the row number of the marked file, hence the star expected in row 1
             // when the dialog opens.
             p.SetOrientation(1);
             p.SetStayTime(600);
         },
         [](Form *f) {
             auto *list = Child<QTableWidget>(f, "lsv1");
             EXPECT_EQ(list->item(1, 0)->text(), "*");
             EXPECT_EQ(list->item(1, 1)->text(), "/site/my page.html");
             Click(f, "btn2");  // no row selected: nothing removed
             EXPECT_EQ(list->rowCount(), 2);
             // Marking row 0 and then row 1 moves the mark away and back. Removing row 0 then
             // shifts the marked file up, so the single row left is row 0 and still marked.
             list->selectRow(0);
             Click(f, "btn3");
             list->selectRow(1);
             Click(f, "btn3");
             list->selectRow(0);
             Click(f, "btn2");
             // The switch to the address comes after the list edits, because that mode disables
             // the list and its buttons, and clicks on them would then do nothing.
             Click(f, "rdo1");
             Type(f, "edt2", "http://127.0.0.1:8080/home.html");
             // Unlike the stream dialog, typing an address here leaves the caption alone.
             EXPECT_EQ(f->CaptionEdit()->text(), "Portal");
             Type(f, "edt1", "Home");
             Seconds(f, "edt3", 900);
         },
         [](I &p) {
             p.SetCaption("Home");
             p.SetFileName("http://127.0.0.1:8080/home.html");
             p.SetAspectRatio(0);
             // The list is saved even though the dialog now uses the address. The one path left
             // keeps its quotes because of the space.
             p.SetInternalText("\"/site/my page.html\"");
             // The marked file moved from row 1 to row 0 when the row above it was removed.
             p.SetOrientation(0);
             p.SetStayTime(900);
         },
         {"StayTime=900"},
         {"StayTime"},
         {}},
        {K::ImageFile, "Image File...",
         [](I &p) {
             p.SetCaption("Poster");
             p.SetFileName("local://poster.png");
             p.SetEntryEffect(5);
             p.SetEntrySpeed(30);
             p.SetAspectRatio(2);
             p.SetStayTime(45);
         },
         [](Form *f) {
             TypeFile(f, "dynamic://img/sale.jpg");
             Type(f, "edt1", "Sale");
             Choose(f, "cbo1", 23);
             // The slider's position is stored as it is: 77 here is EntrySpeed 77 and the same
             // number in the defaults.
             Slide(f, "trk1", 77);
             Choose(f, "cbo2", 0);
             Seconds(f, "edt2", 15);
         },
         [](I &p) {
             p.SetCaption("Sale");
             p.SetFileName("dynamic://img/sale.jpg");
             p.SetEntryEffect(23);
             p.SetEntrySpeed(77);
             p.SetAspectRatio(0);
             p.SetStayTime(15);
         },
         {"EntryEffect=23", "EntrySpeed=77", "AspectRatio=0", "StayTime=15"},
         {"EntryEffect", "EntrySpeed", "AspectRatio", "StayTime"},
         NewFile},
        {K::GifImageFile, "Gif Image File...",
         [](I &p) {
             p.SetCaption("Spinner");
             p.SetFileName("local://spin.gif");
             p.SetAspectRatio(1);
             p.SetPlayTimeType(0);
             p.SetRepeatTimes(4);
             p.SetPlayTime(20);
         },
         [](Form *f) {
             TypeFile(f, "local://anim/wave.gif");
             Type(f, "edt1", "Wave");
             Choose(f, "cbo1", 0);
             // The opposite switch to the Flash row: rdo2 turns play type 0 into 1.
             Click(f, "rdo2");
             Spin(f, "edt2", 2);
             // With hours written out: 0 * 3600 + 2 * 60 + 5 = 125 seconds.
             Type(f, "edt3", "0:02:05");
         },
         [](I &p) {
             p.SetCaption("Wave");
             p.SetFileName("local://anim/wave.gif");
             p.SetAspectRatio(0);
             p.SetPlayTimeType(1);
             p.SetRepeatTimes(2);
             p.SetPlayTime(125);
         },
         {"AspectRatio=0", "PlayTimeType=1", "RepeatTimes=2", "PlayTime=125"},
         {"AspectRatio", "PlayTimeType", "RepeatTimes", "PlayTime"},
         NewFile},
        {K::TextFile, "Text File...",
         [](I &p) {
             p.SetCaption("Menu");
             p.SetFileName("local://menu.txt");
             // AspectRatio tells where the text comes from: 0 is the file (rdo1), 1 the text typed
             // into the dialog (rdo2).
             p.SetAspectRatio(0);
             p.SetInternalText("Soup\r\nBread");
             p.SetFontName("Tahoma");
             p.SetFontSize(36);
             p.SetFontColor(0x0000FF);
             p.SetShowOutline(true);
             p.SetOutlineColor(0x123456);
             p.SetMoveDirection(3);
             p.SetMoveSpeed(60);
             p.SetAlign(2);
             p.SetStayTime(20);
             p.SetBackgroundMode(1);
             p.SetBackgroundColor1(0x00FF00);
             p.SetBackgroundImage("/pics/back.png");
         },
         [](Form *f) {
             // Editing the text ticks rdo2 by itself and makes the text the caption, with its line
             // end already turned into "\r\n".
             Memo(f, "Tea\nCake");
             EXPECT_TRUE(Child<QRadioButton>(f, "rdo2")->isChecked());
             EXPECT_EQ(f->CaptionEdit()->text(), "Tea\r\nCake");
             // Typing a file name swings the choice back to rdo1. That is why the expected fields
             // don't mention AspectRatio: it ends at 0, where it started.
             TypeFile(f, "dynamic://feeds/menu2.txt");
             EXPECT_TRUE(Child<QRadioButton>(f, "rdo1")->isChecked());
             Type(f, "edt1", "Specials");
             Font(f, "cbo1", "Verdana");
             Spin(f, "edt2", 48);
             Color(f, "cbo2", 0x00FFFF);
             Tick(f, "chk1", false);
             Color(f, "cbo3", 0);
             Choose(f, "cbo4", 0);
             Slide(f, "trk1", 10);
             Choose(f, "cbo5", 0);
             Seconds(f, "edt3", 30);
             Choose(f, "cbo6", 0);
             // 0x800000 is 8388608 in decimal, the BackgroundColor line of the defaults.
             Color(f, "cbo7", 0x800000);
             Type(f, "edt4", "/pics/other.png");
         },
         [](I &p) {
             p.SetCaption("Specials");
             p.SetFileName("dynamic://feeds/menu2.txt");
             // The typed text is saved along with the file name, although the file is the chosen
             // source.
             p.SetInternalText("Tea\r\nCake");
             p.SetFontName("Verdana");
             p.SetFontSize(48);
             p.SetFontColor(0x00FFFF);
             p.SetShowOutline(false);
             p.SetOutlineColor(0);
             p.SetMoveDirection(0);
             p.SetMoveSpeed(10);
             p.SetAlign(0);
             p.SetStayTime(30);
             p.SetBackgroundMode(0);
             p.SetBackgroundColor1(0x800000);
             p.SetBackgroundImage("/pics/other.png");
         },
         {"FontName=Verdana", "FontSize=48", "FontColor=65535", "ShowOutline=0", "OutlineColor=0",
          "MoveDirection=0", "MoveSpeed=10", "Align=0", "StayTime=30", "BackgroundMode=0",
          "BackgroundColor=8388608", "BackgroundImage=/pics/other.png"},
         {"FontName", "FontSize", "FontColor", "ShowOutline", "OutlineColor", "MoveDirection", "MoveSpeed",
          "Align", "StayTime", "BackgroundMode", "BackgroundColor1", "BackgroundImage"},
         NewFile},
        {K::MSWordFile, "MS Word File...",
         [](I &p) {
             p.SetCaption("Report");
             p.SetFileName("local://report.docx");
             // 12632256 is 0xC0C0C0, with 192 in each of the three colour bytes.
             p.SetBackgroundColor1(12632256);
             p.SetMoveDirection(0);
             p.SetStayTime(5);
             p.SetMoveSpeed(50);
         },
         [](Form *f) {
             TypeFile(f, "dynamic://docs/plan.doc");
             Type(f, "edt1", "Plan");
             Color(f, "cbo1", 0xFF0000);
             // Entered while the direction is still 0, when the stay time is enabled. Direction 1
             // on the next line disables the field, yet its 65 seconds (1 * 60 + 5) are still
             // saved.
             Type(f, "edt2", "0:01:05");
             Choose(f, "cbo2", 1);
             Slide(f, "trk1", 80);
         },
         [](I &p) {
             p.SetCaption("Plan");
             p.SetFileName("dynamic://docs/plan.doc");
             p.SetBackgroundColor1(0xFF0000);
             p.SetMoveDirection(1);
             p.SetStayTime(65);
             p.SetMoveSpeed(80);
         },
         {"BackgroundColor=16711680", "MoveDirection=1", "StayTime=65", "MoveSpeed=80"},
         {"BackgroundColor1", "MoveDirection", "StayTime", "MoveSpeed"},
         NewFile},
        {K::MSExcelFile, "MS Excel File...",
         [](I &p) {
             p.SetCaption("Sales");
             p.SetFileName("local://sales.xlsx");
             // RepeatTimes holds the scale type for this kind; the defaults save it as ScaleType.
             p.SetRepeatTimes(1);
             p.SetBackgroundColor1(0);
             p.SetMoveDirection(3);
             p.SetStayTime(7);
             p.SetMoveSpeed(20);
         },
         [](Form *f) {
             TypeFile(f, "local://books/q3.xls");
             Type(f, "edt1", "Quarter");
             Choose(f, "cbo1", 0);
             Color(f, "cbo2", 0x808000);
             // Direction 0 enables the stay time and disables the speed slider. The slider still
             // takes the 33 set from code below, and that value is expected in the item.
             Choose(f, "cbo3", 0);
             // A bare number counts as seconds, so this is a StayTime of 12.
             Type(f, "edt2", "12");
             Slide(f, "trk1", 33);
         },
         [](I &p) {
             p.SetCaption("Quarter");
             p.SetFileName("local://books/q3.xls");
             p.SetRepeatTimes(0);
             p.SetBackgroundColor1(0x808000);
             p.SetMoveDirection(0);
             p.SetStayTime(12);
             p.SetMoveSpeed(33);
         },
         {"ScaleType=0", "BackgroundColor=8421376", "MoveDirection=0", "StayTime=12", "MoveSpeed=33"},
         {"RepeatTimes", "BackgroundColor1", "MoveDirection", "StayTime", "MoveSpeed"},
         NewFile},
        {K::SubtitleTextFile, "Subtitle Text File...",
         [](I &p) {
             p.SetCaption("Notice");
             // Starts with typed text and no file name, the reverse of the text file row, so that
             // the change step has to switch the source to the file.
             p.SetAspectRatio(1);
             p.SetInternalText("Line one\r\nLine two");
             p.SetFontName("Verdana");
             p.SetFontSize(20);
             p.SetFontColor(0xFFFFFF);
             p.SetShowOutline(false);
             p.SetOutlineColor(0x00FF00);
             p.SetMoveDirection(4);
             p.SetMoveSpeed(70);
             p.SetStayTime(11);
             // EntrySpeed holds the number of lines shown at a time, saved in the defaults as
             // DisplayLineNumber.
             p.SetEntrySpeed(3);
             p.SetPlayTimeType(0);
             p.SetRepeatTimes(4);
             p.SetPlayTime(100);
             p.SetBackgroundMode(0);
             p.SetBackgroundColor1(8935451);
             p.SetBackgroundColor2(5648140);
             p.SetBackgroundImage("/pics/s.png");
         },
         [](Form *f) {
             Memo(f, "Breaking\nnews");
             // Comes after the typed text on purpose: the file name takes over both the source and
             // the caption, which becomes news instead of the two typed lines.
             TypeFile(f, "local://subs/news.txt");
             EXPECT_EQ(f->CaptionEdit()->text(), "news");
             Type(f, "edt1", "Headlines");
             Font(f, "cbo1", "Tahoma");
             Spin(f, "edt2", 30);
             Color(f, "cbo2", 0x00FFFF);
             Tick(f, "chk1", true);
             Color(f, "cbo3", 0xFF00FF);
             // Direction 3 allows both the stay time and the line count, and it leaves the play
             // type free to choose. Direction 0 would force the play type to 1.
             Choose(f, "cbo4", 3);
             Slide(f, "trk1", 25);
             Seconds(f, "edt3", 8);
             Type(f, "edt4", "5");
             Spin(f, "edt5", 12);
             // Chosen after the repeat count was entered; the 12 must be saved even though this
             // play type works with the play time.
             Choose(f, "cbo5", 1);
             // Two minutes and no seconds, expected as 120.
             Type(f, "edt6", "2:00");
             Color(f, "cbo7", 0x000080);
             Color(f, "cbo8", 0x008000);
             Choose(f, "cbo6", 1);
             Type(f, "edt7", "/pics/t.png");
         },
         [](I &p) {
             p.SetCaption("Headlines");
             p.SetAspectRatio(0);
             p.SetFileName("local://subs/news.txt");
             // Kept next to the file name, with "\r\n" between the lines, although AspectRatio 0
             // selects the file.
             p.SetInternalText("Breaking\r\nnews");
             p.SetFontName("Tahoma");
             p.SetFontSize(30);
             p.SetFontColor(0x00FFFF);
             p.SetShowOutline(true);
             p.SetOutlineColor(0xFF00FF);
             p.SetMoveDirection(3);
             p.SetMoveSpeed(25);
             p.SetStayTime(8);
             p.SetEntrySpeed(5);
             p.SetPlayTimeType(1);
             p.SetRepeatTimes(12);
             p.SetPlayTime(120);
             p.SetBackgroundMode(1);
             p.SetBackgroundColor1(0x000080);
             p.SetBackgroundColor2(0x008000);
             p.SetBackgroundImage("/pics/t.png");
         },
         {"FontName=Tahoma", "FontSize=30", "FontColor=65535", "ShowOutline=1", "OutlineColor=16711935",
          "MoveDirection=3", "StayTime=8", "DisplayLineNumber=5", "MoveSpeed=25", "PlayTimeType=1",
          "RepeatTimes=12", "PlayTime=120", "BackgroundMode=1", "BackgroundColor1=128",
          "BackgroundColor2=32768", "BackgroundImage=/pics/t.png"},
         {"FontName", "FontSize", "FontColor", "ShowOutline", "OutlineColor", "MoveDirection", "StayTime",
          "EntrySpeed", "MoveSpeed", "PlayTimeType", "RepeatTimes", "PlayTime", "BackgroundMode",
          "BackgroundColor1", "BackgroundColor2"},
         NewFile},
        {K::ExternalProgram, "External Program...",
         [](I &p) {
             p.SetCaption("Player");
             p.SetFileName("C:\\apps\\show.exe");
             // InternalText holds what is typed into edt3, here a command line switch.
             p.SetInternalText("-full");
             p.SetStayTime(300);
         },
         [](Form *f) {
             Type(f, "edt2", "/usr/bin/board");
             // The program's path doesn't touch the caption, so Player is still there until edt1
             // is typed.
             EXPECT_EQ(f->CaptionEdit()->text(), "Player");
             Type(f, "edt3", "--kiosk");
             Seconds(f, "edt4", 45);
             Type(f, "edt1", "Board");
         },
         [](I &p) {
             p.SetCaption("Board");
             p.SetFileName("/usr/bin/board");
             p.SetInternalText("--kiosk");
             p.SetStayTime(45);
         },
         {"StayTime=45"},
         {"StayTime"},
         {}},
        {K::Pis, "PIS...",
         [](I &p) {
             p.SetCaption("Line 5");
             p.SetFileName("metro");
             p.SetInternalText("route=5");
         },
         [](Form *f) {
             Type(f, "edt2", "bus");
             // Clearing the field has to overwrite the stored route=5 with an empty text, not
             // leave the old value in place.
             Type(f, "edt3", "");
             Type(f, "edt1", "Bus");
         },
         [](I &p) {
             p.SetCaption("Bus");
             p.SetFileName("bus");
             p.SetInternalText("");
         },
         {},
         {},
         {}},
    };
}

// Gives a separate item on every call, so an original, an edited and an expected one can be
// compared without sharing state.
std::unique_ptr<TPlayItem> Filled(const KindCase &c)
{
    auto item = std::make_unique<TPlayItem>();
    item->SetPlayItemType(model::PlayItemTypeCode(c.kind));
    c.fill(*item);
    return item;
}

class MediaFileEditFormsTest : public MediaEditFixture {};

// One item goes through all three dialogs. This works because the first two must leave it equal to
// the original, so the change step meets the same starting values both times.
TEST_F(MediaFileEditFormsTest, EveryKindKeepsCancelsAndSavesItsFieldsAndDefaults)
{
    for (const KindCase &c : Cases()) {
        // Adds the kind's title to failure messages, since the loop runs the same checks for every
        // row.
        SCOPED_TRACE(c.title);
        // Stays out of the dialogs and serves as the reference for the first two rounds.
        const auto original = Filled(c);

        // Confirmed unchanged: every field stays.
        auto item = Filled(c);
        // EditItem runs the callback on the open dialog and reports how it closed: true after OK,
        // false after Cancel.
        EXPECT_TRUE(EditItem(*item, RegionWindow(), [&](Form *f) {
            EXPECT_EQ(f->windowTitle(), c.title);
            EXPECT_EQ(f->Kind(), c.kind);
            EXPECT_GE(f->width(), f->minimumWidth());
            // The picture's name is the title without dots and spaces, so "Video File..." becomes
            // VideoFile.
            Grab(f, QString::fromLatin1(c.title).remove("...").remove(' '));
            f->OkButton()->click();
        }));
        EXPECT_EQ(Differences(*item, *original), "");

        // Changed, defaults saved, then Cancel: the item stays, the defaults too.
        EXPECT_FALSE(EditItem(*item, RegionWindow(), [&](Form *f) {
            c.change(f);
            QAction *save = SaveAsDefault(f);
            ASSERT_NE(save, nullptr);
            // A kind without defaults, such as the PIS row, must hide the action; there the
            // section compared below is expected to be empty.
            EXPECT_EQ(save->isVisible(), !c.defaults.isEmpty());
            if (save->isVisible())
                save->trigger();
            f->CancelButton()->click();
        }));
        EXPECT_EQ(Differences(*item, *original), "");
        // Compares the text as a whole, so a missing line, an extra one or a different order
        // fails.
        EXPECT_EQ(DefaultSection(c.kind), c.defaults.join('\n').toStdString());

        // Changed, then OK.
        EXPECT_TRUE(EditItem(*item, RegionWindow(), [&](Form *f) {
            c.change(f);
            f->OkButton()->click();
        }));
        // The expected item is the filled one with the changes laid over it, which also catches a
        // field that the dialog altered without being asked to.
        auto expected = Filled(c);
        c.expect(*expected);
        EXPECT_EQ(Differences(*item, *expected), "");
    }
}

// Runs the whole way for each kind: save defaults from a dialog that is then cancelled, add a new
// item through a fresh panel, compare the fields taken from the defaults, then reopen the item
// from its tile.
TEST_F(MediaFileEditFormsTest, ThePlayListAddsEachKindWithTheSavedDefaultsAndReopensItOnADoubleClick)
{
    for (const KindCase &c : Cases()) {
        SCOPED_TRACE(c.title);
        // Defaults saved from a dialog of the kind.
        auto source = Filled(c);
        EditItem(*source, RegionWindow(), [&](Form *f) {
            // The changes come before the save because the defaults are taken from what the
            // controls show, not from the item.
            c.change(f);
            if (SaveAsDefault(f)->isVisible())
                SaveAsDefault(f)->trigger();
            f->CancelButton()->click();
        });
        // The changes were also what was saved as defaults, so this item holds the values that the
        // new one should start with.
        auto expected = Filled(c);
        c.expect(*expected);

        model::TWindowItem window(nullptr);
        workspace::TPlayItemEditPanel panel(window, Services());
        // The later double click uses fixed coordinates, so the panel needs a known size.
        panel.resize(200, 400);
        QString shownTitle;
        // Has to be set up before NewItem, because the dialog opens and closes within that call.
        WhenShown<Form>([&](Form *f) {
            shownTitle = f->windowTitle();
            if (c.complete)
                c.complete(f);
            // Typed after the file name, which would replace the caption with one of its own.
            Type(f, "edt1", "Typed caption");
            f->OkButton()->click();
        });
        ASSERT_TRUE(panel.NewItem(c.kind, QString(), -1));
        EXPECT_EQ(shownTitle, c.title);
        ASSERT_EQ(window.GetPlayCount(), 1);
        TPlayItem *added = window.GetPlay(0);
        EXPECT_EQ(added->Caption(), "Typed caption");
        // Only the listed fields are compared: file name and caption were typed separately and
        // differ from the expected item. For PIS the list is empty and the loop checks nothing.
        const auto got = Fields(*added), want = Fields(*expected);
        for (const QString &field : c.defaultFields)
            EXPECT_EQ(got.value(field), want.value(field)) << field.toStdString();

        // A double click on the tile reopens the item with its values.
        QString reopenedCaption;
        WhenShown<Form>([&](Form *f) {
            reopenedCaption = f->CaptionEdit()->text();
            Type(f, "edt1", "Edited again");
            f->OkButton()->click();
        });
        // The point must lie on the first tile, where the one item of this window is shown.
        QTest::mouseDClick(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
        // Gives the dialog time to open and its OK to reach the item. The limit of 100 rounds ends
        // the wait if that doesn't happen, and the checks below then fail instead of the test
        // hanging.
        for (int i = 0; i < 100 && added->Caption() != "Edited again"; ++i)
            QCoreApplication::processEvents();
        // Stays empty if no dialog opened, so this also proves that the double click brought one
        // up.
        EXPECT_EQ(reopenedCaption, "Typed caption");
        EXPECT_EQ(added->Caption(), "Edited again");
    }
}

}  // namespace
}  // namespace mediaedit
