// The settings texts the data dialogs write, byte for byte, the timer's
// destination numbers, the clock's font dialog, and the values that keep a
// dialog open.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>

#include "core/ui/color_box.h"
#include "core/ui/message_form.h"
#include "core/ui/message_label.h"
#include "core/ui/time_edit.h"
#include "data_dialog_fixture.h"
#include "editors/controls/font_edit_form.h"
#include "editors/controls/font_panel.h"
#include "support/http_reply_peer.h"

namespace editorstest {
namespace {

using K = model::TPlayItemType;

// Covers escaping and region order together. A slash in the typed text is stored doubled and a
// line break as /n, so "Hello/World", break, "Two" becomes "Hello//World/nTwo" on one settings
// line. The regions follow in the order they were added, and Count gives their number.
TEST_F(DataDialogTest, MultiLineTextWritesTheTypedTextAndTheRegionsInRowOrder)
{
    auto item = NewPlay(K::MultiLineTextFile);
    ASSERT_TRUE(Edit(*item,
                     [](TForm *form) {
                         Child<QPlainTextEdit>(form, "mem1")->setPlainText("Hello/World\nTwo");
                         const int rows[2][4] = {{0, 0, 100, 50}, {0, 50, 100, 50}};
                         for (const auto &row : rows) {
                             // The click has to come before the boxes are filled: it adds a
                             // region, and the boxes then edit that new one. Filling them first on
                             // the second pass would overwrite the region added before it.
                             Child<QPushButton>(form, "btn1")->click();
                             // The boxes stand for Left, Top, Width and Height in that order,
                             // matching the columns of rows. The second row {0, 50, 100, 50}
                             // therefore ends up as Top = 50 in [Region1].
                             const char *boxes[] = {"edt6", "edt7", "edt8", "edt9"};
                             for (int i = 0; i < 4; ++i)
                                 Child<QLineEdit>(form, boxes[i])->setText(QString::number(row[i]));
                         }
                     },
                     true));
    EXPECT_EQ(item->InternalText(), "[General]\r\nText = Hello//World/nTwo\r\n[Region]\r\nCount = 2\r\n"
                                    "[Region0]\r\nLeft = 0\r\nTop = 0\r\nWidth = 100\r\nHeight = 50\r\n"
                                    "[Region1]\r\nLeft = 0\r\nTop = 50\r\nWidth = 100\r\nHeight = 50\r\n");
}

// Stored settings with no [Region] section must leave nothing to edit: the box is disabled and
// shows 0 instead of staying blank. The dialog is cancelled, so only what it shows on opening is
// tested.
TEST_F(DataDialogTest, MultiLineTextWithoutRegionsShowsDisabledBoxesWithZero)
{
    auto item = NewPlay(K::MultiLineTextFile);
    item->SetInternalText("[General]\r\nText = x\r\n");
    Edit(*item,
         [](TForm *form) {
             auto *left = Child<QLineEdit>(form, "edt6");
             EXPECT_FALSE(left->isEnabled());
             EXPECT_EQ(left->text(), "0");
             EXPECT_TRUE(Child<QRadioButton>(form, "rdo1")->isChecked());
         },
         false);
}

// Full text expected from a clock that had no settings. The slashes between day, month and year
// are doubled by the same escaping as in the multi-line text. Both sections have their own
// BackgroundMode, BackgroundColor and BackgroundImage keys, so a key is only unique together with
// its section.
const char *const kClockDefaults =
    "[TEXT]\r\nText = %day%//%month%//%year% %week% %hour%:%minute% %ap%\r\nFontName = Arial\r\nFontSize = 28\r\n"
    "FontColor = #FFFFFF\r\nShowOutline = 1\r\nOutlineColor = #00FF00\r\nBackgroundMode = 0\r\n"
    "BackgroundColor = #000000\r\nBackgroundImage = \r\n"
    "[ANALOG]\r\nGraduationColor = #FFFFFF\r\nHourNeedleColor = #960000\r\nMinuteNeedleColor = #C80000\r\n"
    "ShowSecondNeedle = 0\r\nSecondNeedleColor = #FF0000\r\n"
    "Text1Text = \r\nText1FontName = Arial\r\nText1FontSize = 12\r\nText1FontBold = 0\r\nText1FontItalic = 0\r\n"
    "Text1FontColor = #FFFFFF\r\n"
    "Text2Text = \r\nText2FontName = Arial\r\nText2FontSize = 12\r\nText2FontBold = 0\r\nText2FontItalic = 0\r\n"
    "Text2FontColor = #FFFFFF\r\n"
    "BackgroundMode = 0\r\nBackgroundColor = #000000\r\nBackgroundImage = \r\n";

TEST_F(DataDialogTest, ClockWithoutSettingsOpensWithTheDefaultsAndWritesBothSections)
{
    auto item = NewPlay(K::Clock);
    ASSERT_TRUE(Edit(*item,
                     [](TForm *form) {
                         // isVisibleTo(form) asks whether the panel would show with the form, so
                         // the answer depends on the panel's own state and not on whether the form
                         // is on screen.
                         EXPECT_TRUE(Child<QWidget>(form, "pnl1")->isVisibleTo(form));
                         EXPECT_FALSE(Child<QWidget>(form, "pnl2")->isVisibleTo(form));
                         // To the analog style and back: both panels keep their values.
                         Child<QComboBox>(form, "cbo1")->setCurrentIndex(1);
                         EXPECT_TRUE(Child<QWidget>(form, "pnl2")->isVisibleTo(form));
                         Child<QComboBox>(form, "cbo1")->setCurrentIndex(0);
                     },
                     true));
    EXPECT_EQ(item->InternalText(), kClockDefaults);
    // The chosen style is kept in MoveSpeed, not in the settings text: 0 is the text clock and 1
    // the analog one. Going to index 1 and back must therefore leave 0.
    EXPECT_EQ(item->MoveSpeed(), 0);
}

TEST_F(DataDialogTest, ClockFontPanelTakesFontAndColourFromTheFontDialog)
{
    auto item = NewPlay(K::Clock);
    // Opens the clock in its analog style, whose panel holds the font panel used below.
    item->SetMoveSpeed(1);
    ASSERT_TRUE(Edit(*item,
                     [](TForm *form) {
                         auto *panel = Child<editors::TFontPanel>(form, "pnl2_1");
                         // The handler must be in place before ModifyFont() opens the font dialog,
                         // since it is what fills in that dialog and closes it with OK.
                         workspacetest::WhenShown<editors::TFontEditForm>([](editors::TFontEditForm *fonts) {
                             Child<QSpinBox>(fonts, "edtFontSize")->setValue(20);
                             Child<QCheckBox>(fonts, "chkBold")->setChecked(true);
                             // The colour number has red in its lowest byte, so 0x00FFFF is red
                             // FF, green FF, blue 00 and is written as #FFFF00. Reading it as RGB
                             // would give cyan.
                             Child<core::TColorBox>(fonts, "cboFontColor")->SetColor(0x00FFFF);
                             fonts->OkButton()->click();
                         });
                         panel->ModifyFont();
                         EXPECT_EQ(panel->PanelFont().Size, 20);
                     },
                     true));
    // The expected piece runs on into Text2Text, which also proves that no other key comes between
    // the colour of the first text and the second text.
    EXPECT_TRUE(item->InternalText().contains("Text1FontSize = 20\r\nText1FontBold = 1\r\nText1FontItalic = 0\r\n"
                                              "Text1FontColor = #FFFF00\r\nText2Text"));
}

TEST_F(DataDialogTest, DatabaseWritesEveryKeyAndNewColumnsShareTheWidth)
{
    testpeers::HttpReplyPeer peer;
    // One reply carries both the table list and the columns. The table q matches the stored query,
    // and the three columns become the field items.
    peer.SetReply("<reply><tables a=\"q\"/><field a=\"Name\" b=\"Price\" c=\"Stock\"/></reply>");
    auto item = NewPlay(K::Database);
    item->SetFileName(QString::fromStdString(peer.BaseUrl()));
    // Only Query is stored, so the other values in the expected text come from the dialog's
    // defaults.
    item->SetInternalText("[General]\r\nQuery = q\r\n");
    ASSERT_TRUE(Edit(*item, nullptr, true));
    QString expected = "[General]\r\nQuery = q\r\nDataExpiration = 5\r\nAlignType = 0\r\nRefreshType = 0\r\n"
                       "RefreshDelay = 5\r\n[Caption]\r\nShow = 0\r\n";
    // The same five font lines occur in the caption, column caption and item sections, so they are
    // built once and added three times.
    const QString font = "FontName = Arial\r\nFontSize = 12\r\nFontBold = 0\r\nFontItalic = 0\r\nFontColor = #FFFFFF\r\n";
    expected += font + "[ColumnCaption]\r\nShow = 1\r\n" + font + "[Item]\r\n" + font +
                "OddLineColor = #FF0000\r\nOddLineBackground = #000000\r\nEvenLineColor = #FFFF00\r\n"
                "EvenLineBackground = #000000\r\n[GridLine]\r\nShow = 1\r\nColor = #800000\r\n[FieldItem]\r\nCount = 3\r\n";
    // Three new columns share 100 percent as whole numbers: 100 / 3 gives 33, and the remaining 1
    // is not handed to any column. The first arg() fills %1 with the index, the second fills both
    // %2 places with the name, and the percent sign after 33 stays because no digit follows it.
    for (int i = 0; const char *name : {"Name", "Price", "Stock"})
        expected += QStringLiteral("[FieldItem_%1]\r\nFieldName = %2\r\nCaption = %2\r\nWidth = 33%\r\nVisible = 1\r\n")
                        .arg(i++)
                        .arg(name);
    EXPECT_EQ(item->InternalText(), expected);
}

// The destination is a count of days from 30 December 1899 with the time as a fraction of a day.
// 45292 is 1 January 2024, .5 is 12:00 and .25 is 6:00. Empty or unreadable text counts as 0 and
// shows the starting date at midnight.
TEST_F(DataDialogTest, TimerWritesItsDestinationWithAPointAndReadsPointOrComma)
{
    struct {
        const char *stored;
        QDateTime shown;
    } cases[] = {
        {"45292.5", QDateTime(QDate(2024, 1, 1), QTime(12, 0))},
        {"45292,5", QDateTime(QDate(2024, 1, 1), QTime(12, 0))},
        {"45292.25", QDateTime(QDate(2024, 1, 1), QTime(6, 0))},
        {"", QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
        {"tomorrow", QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
    };
    for (const auto &c : cases) {
        auto item = NewPlay(K::Timer);
        item->SetFileName(c.stored);
        Edit(*item,
             [&](TForm *form) {
                 EXPECT_EQ(Child<QDateEdit>(form, "dtp1")->date(), c.shown.date()) << c.stored;
                 EXPECT_EQ(Child<QTimeEdit>(form, "dtp2")->time(), c.shown.time()) << c.stored;
             },
             false);
    }
    auto item = NewPlay(K::Timer);
    item->SetFileName("45292,5");
    // Only the time changes, so the whole part stays 45292 and 18:00 gives 18 / 24 = .75. The
    // value was stored with a comma and must come back with a point.
    ASSERT_TRUE(Edit(*item, [](TForm *form) { Child<QTimeEdit>(form, "dtp2")->setTime(QTime(18, 0)); }, true));
    EXPECT_EQ(item->FileName(), "45292.75");
}

// The calibration is kept in EntrySpeed and may be below zero. Nothing is typed, so OK must read
// the shown "-2" back to the same number.
TEST_F(DataDialogTest, SensorShowsANegativeCalibrationAndSavesItAgain)
{
    auto item = NewPlay(K::Sensor);
    item->SetEntrySpeed(-2);
    ASSERT_TRUE(Edit(*item, [](TForm *form) { EXPECT_EQ(Child<QLineEdit>(form, "edt5")->text(), "-2"); }, true));
    EXPECT_EQ(item->EntrySpeed(), -2);
}

// One value that a dialog must refuse: the kind to open, the object name of the line edit, the
// text put into it and the exact message expected.
struct TBadValueCase {
    const char *Name;
    K Kind;
    const char *Control;
    const char *Text;
    const char *Message;
};

// GoogleTest finds this by the type's namespace and uses it to show the parameter; without it a
// failure would print the raw bytes of the struct.
void PrintTo(const TBadValueCase &c, std::ostream *os) { *os << c.Name; }

class BadValueTest : public DataDialogTest, public testing::WithParamInterface<TBadValueCase> {};

TEST_P(BadValueTest, KeepsTheDialogOpenWithTheErrorAndTheItemUnchanged)
{
    const TBadValueCase &c = GetParam();
    auto item = NewPlay(c.Kind);
    item->SetCaption("Kept");
    QString shown;
    bool stayedOpen = false;
    EXPECT_FALSE(Edit(*item,
                      [&](TForm *form) {
                          // A valid change is made next to the bad one. The caption must still be
                          // "Kept" at the end, which shows that a refused OK writes nothing, not
                          // even the fields that were fine.
                          form->CaptionEdit()->setText("Typed");
                          auto *field = Child<QLineEdit>(form, c.Control);
                          // An input mask would drop or rearrange characters that do not fit it,
                          // so it is cleared to let the bad text reach the check in OK unchanged.
                          field->setInputMask(QString());
                          field->setText(c.Text);
                          // Must be set up before the click, because the message box opens during
                          // it and has to be closed for the click to return.
                          workspacetest::CloseMessageBox(&shown);
                          form->OkButton()->click();
                          // Read between OK and reject(): later the form is closed in either case
                          // and the value would prove nothing.
                          stayedOpen = form->isVisible();
                          form->reject();
                      },
                      true));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(shown, c.Message);
    EXPECT_EQ(item->Caption(), "Kept");
}

// Whole numbers are quoted with single marks and times with double marks, and the messages are
// compared in full. The empty RefreshDelay shows that a blank box is an error and is not taken as
// 0.
const TBadValueCase kBadValues[] = {
    {"TemperatureCalibrate", K::Sensor, "edt5", "warm", "'warm' is not a valid integer value"},
    {"DataExpiration", K::Database, "edt3", "soon", "'soon' is not a valid integer value"},
    {"RefreshDelay", K::Database, "edt4", "", "'' is not a valid integer value"},
    {"NoiseStayTime", K::Noise, "edt3", "1:x", "\"1:x\" is not a valid time!"},
    {"RssPlayTime", K::RSSText, "edt6", "later", "\"later\" is not a valid time!"},
};

// The case name becomes part of the test name, so it must be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Values, BadValueTest, testing::ValuesIn(kBadValues),
                         [](const testing::TestParamInfo<TBadValueCase> &info) { return info.param.Name; });

}  // namespace
}  // namespace editorstest
