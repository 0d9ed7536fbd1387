// The eight data dialogs as one table: what typing and OK write into the
// item, that Cancel leaves it as it was, that the item reopens with what was
// typed, and the keys "Save as Default Parameter" writes, in order. Then a
// new item of each kind made from the play list's new-item command and
// reopened from its tile.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeWidget>

#include "core/config_manager.h"
#include "core/misc_settings.h"
#include "core/ui/time_edit.h"
#include "data_dialog_fixture.h"
#include "support/http_reply_peer.h"
#include "workspace/play_list/play_item_edit_panel.h"

namespace editorstest {
namespace {

using K = model::TPlayItemType;
using model::TPlayItem;

// One row of the table. Type runs on a prepared item, once before Cancel and once before OK, and
// also on a brand new item that Prepare never touched. It must therefore set fixed values and not
// build on what Prepare stored. Check is used only after Prepare, Type and OK.
struct TKindCase {
    const char *Name;
    K Kind;
    // The item as stored before the dialog opens; base: the test server's address.
    std::function<void(TPlayItem &item, const QString &base)> Prepare;
    // What the user types.
    std::function<void(TForm *form)> Type;
    // What OK wrote.
    std::function<void(const TPlayItem &item, const QString &base)> Check;
    // Compared as a list, so a key that moves fails the test just as a missing one does.
    QStringList DefaultKeys;
};

// Gives GoogleTest a readable name for the row, whose function members would otherwise be printed
// as bytes.
void PrintTo(const TKindCase &c, std::ostream *os) { *os << c.Name; }

// Works for any spin box, not only sizes: the RSS row uses it for the repeat count.
void SetSize(TForm *form, const char *name, int size) { Child<QSpinBox>(form, name)->setValue(size); }

// Picks an entry as a user would. setCurrentIndex() alone does not send activated(), which Qt
// keeps for user action, so the signal is sent by hand for code that listens to it.
void Choose(TForm *form, const char *name, int index)
{
    auto *box = Child<QComboBox>(form, name);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

const TKindCase kCases[] = {
    {"MultiLineText", K::MultiLineTextFile,
     [](TPlayItem &item, const QString &) {
         // A stored file name that OK must clear, because the typed text goes into the settings
         // text instead.
         item.SetFileName("local://news.txt");
         // One region is stored without a [General] section. It must survive unchanged as
         // [Region0] while the one added by Type becomes [Region1].
         item.SetInternalText("[Region]\r\nCount = 1\r\n[Region0]\r\nLeft = 1\r\nTop = 2\r\nWidth = 3\r\nHeight = 4\r\n");
     },
     [](TForm *form) {
         Child<QPlainTextEdit>(form, "mem1")->setPlainText("First\nSecond");
         SetSize(form, "edt2", 40);
         Child<QCheckBox>(form, "chk1")->setChecked(true);
         Child<QPushButton>(form, "btn1")->click();
         // Only the width of the new region is typed, so its other three numbers are expected as
         // 0.
         Child<QLineEdit>(form, "edt8")->setText("100");
     },
     [](const TPlayItem &item, const QString &) {
         EXPECT_EQ(item.AspectRatio(), 1);
         EXPECT_EQ(item.FileName(), "");
         // The caption keeps the real line break, while the settings text below has the same text
         // with /n, since a settings value must fit on one line.
         EXPECT_EQ(item.Caption(), "First\nSecond");
         EXPECT_EQ(item.FontSize(), 40);
         EXPECT_TRUE(item.ShowOutline());
         EXPECT_EQ(item.InternalText(), "[General]\r\nText = First/nSecond\r\n[Region]\r\nCount = 2\r\n"
                                        "[Region0]\r\nLeft = 1\r\nTop = 2\r\nWidth = 3\r\nHeight = 4\r\n"
                                        "[Region1]\r\nLeft = 0\r\nTop = 0\r\nWidth = 100\r\nHeight = 0\r\n");
     },
     {"FontName", "FontSize", "FontColor", "ShowOutline", "OutlineColor", "PlayTimeType", "RepeatTimes", "PlayTime",
      "MoveSpeed", "BackgroundMode", "BackgroundColor1", "BackgroundColor2", "BackgroundImage"}},
    {"RSSText", K::RSSText,
     [](TPlayItem &item, const QString &) {
         // This caption must not survive: OK replaces it with the feed's address.
         item.SetCaption("Stored caption");
         item.SetMoveDirection(2);
         item.SetPlayTimeType(1);
         item.SetStayTime(5);
     },
     [](TForm *form) {
         Child<QLineEdit>(form, "edt2")->setText("http://127.0.0.1/feed.xml");
         // The stored direction is one more than the list index, so index 2 is expected as 3. The
         // play time type in the next step has no such shift: index 0 is stored as 0.
         Choose(form, "cbo3", 2);
         Choose(form, "cbo4", 0);
         SetSize(form, "edt5", 3);
     },
     [](const TPlayItem &item, const QString &) {
         EXPECT_EQ(item.FileName(), "http://127.0.0.1/feed.xml");
         EXPECT_EQ(item.Caption(), "http://127.0.0.1/feed.xml");
         EXPECT_EQ(item.MoveDirection(), 3);
         EXPECT_EQ(item.PlayTimeType(), 0);
         EXPECT_EQ(item.RepeatTimes(), 3);
         // Type leaves the stay time alone, so the prepared 5 must pass through the dialog
         // unchanged.
         EXPECT_EQ(item.StayTime(), 5);
     },
     {"FontName", "FontSize", "FontColor", "MoveDirection", "StayTime", "MoveSpeed", "PlayTimeType", "RepeatTimes",
      "PlayTime", "BackgroundMode", "BackgroundColor1", "BackgroundColor2", "BackgroundImage"}},
    {"Database", K::Database,
     [](TPlayItem &item, const QString &base) {
         item.SetFileName(base);
         item.SetInternalText("[General]\r\nQuery = sales\r\n");
     },
     [](TForm *form) {
         // The server lists the tables sales and stock in that order. The item starts on sales,
         // and index 1 moves the query to stock.
         Choose(form, "cbo1", 1);
         Child<QLineEdit>(form, "edt3")->setText("7");
     },
     [](const TPlayItem &item, const QString &base) {
         EXPECT_EQ(item.FileName(), base);
         const QString text = item.InternalText();
         EXPECT_TRUE(text.startsWith("[General]\r\nQuery = stock\r\nDataExpiration = 7\r\n")) << text.toStdString();
         // The two columns in the server's reply give Count = 2, although the stored settings had
         // no field items.
         EXPECT_TRUE(text.contains("[FieldItem]\r\nCount = 2\r\n[FieldItem_0]\r\nFieldName = Name\r\n"));
     },
     {"DataExpiration", "AlignType", "RefreshType", "RefreshDelay", "CaptionShow", "CaptionFontName",
      "CaptionFontSize", "CaptionFontBold", "CaptionFontItalic", "CaptionFontColor", "ColumnCaptionShow",
      "ColumnCaptionFontName", "ColumnCaptionFontSize", "ColumnCaptionFontBold", "ColumnCaptionFontItalic",
      "ColumnCaptionFontColor", "ItemFontName", "ItemFontSize", "ItemFontBold", "ItemFontItalic", "ItemFontColor",
      "ItemOddLineColor", "ItemOddLineBackground", "ItemEvenLineColor", "ItemEvenLineBackground", "GridLineShow",
      "GridLineColor"}},
    {"Clock", K::Clock, [](TPlayItem &item, const QString &) { item.SetStayTime(10); },
     [](TForm *form) {
         // Index 1 is the analog style, which Check finds in MoveSpeed. The second-hand box set
         // below belongs to that style and ends up in the settings text.
         Choose(form, "cbo1", 1);
         Child<core::TTimeEdit>(form, "edt2")->SetSeconds(20);
         Child<QCheckBox>(form, "chk2_1")->setChecked(true);
     },
     [](const TPlayItem &item, const QString &) {
         EXPECT_EQ(item.MoveSpeed(), 1);
         EXPECT_EQ(item.StayTime(), 20);
         EXPECT_TRUE(item.InternalText().contains("ShowSecondNeedle = 1\r\n"));
     },
     {"Style", "StayTime", "TextFormatText", "TextFontName", "TextFontSize", "TextFontColor", "TextShowOutline",
      "TextOutlineColor", "TextBackgroudMode", "TextBackgroundColor", "TextBackgroundImage", "AnalogGraduationColor",
      "AnalogHourNeedleColor", "AnalogMinuteNeedleColor", "AnalogShowSecondNeedle", "AnalogSecondNeedleColor",
      "AnalogText1Text", "AnalogText1FontName", "AnalogText1FontSize", "AnalogText1FontBold", "AnalogText1FontItalic",
      "AnalogText1FontColor", "AnalogText2Text", "AnalogText2FontName", "AnalogText2FontSize", "AnalogText2FontBold",
      "AnalogText2FontItalic", "AnalogText2FontColor", "AnalogBackgroudMode", "AnalogBackgroundColor",
      "AnalogBackgroundImage"}},
    {"Timer", K::Timer, [](TPlayItem &item, const QString &) { item.SetFileName("45000"); },
     [](TForm *form) {
         // Date and time are joined into one number: 45292 days for 1 January 2024 plus .5 for
         // noon, replacing the prepared 45000.
         Child<QDateEdit>(form, "dtp1")->setDate(QDate(2024, 1, 1));
         Child<QTimeEdit>(form, "dtp2")->setTime(QTime(12, 0));
         Child<QPlainTextEdit>(form, "mem1")->setPlainText("%d days\nto go");
     },
     [](const TPlayItem &item, const QString &) {
         EXPECT_EQ(item.FileName(), "45292.5");
         // The line break typed as \n is stored as \r\n here. Unlike the multi-line text, the
         // timer's text is kept as it is, without keys or the /n form.
         EXPECT_EQ(item.InternalText(), "%d days\r\nto go");
     },
     {"FontName", "FontSize", "FontColor"}},
    {"Weather", K::Weather,
     [](TPlayItem &item, const QString &base) {
         item.SetFileName(base);
         // Region and Content are left out on purpose: OK must write them as empty keys, while the
         // stored ShowImage = 0 is kept.
         item.SetInternalText("[Weather]\r\nCity = Paris\r\nShowImage = 0\r\n");
     },
     [](TForm *form) {
         Child<QLineEdit>(form, "edt2")->setText("Berlin");
         Child<QCheckBox>(form, "chk2")->setChecked(true);
     },
     [](const TPlayItem &item, const QString &base) {
         EXPECT_EQ(item.FileName(), base);
         EXPECT_TRUE(item.ShowOutline());
         EXPECT_EQ(item.InternalText(), "[Weather]\r\nCity = Berlin\r\nRegion = \r\nShowImage = 0\r\nContent = \r\n");
     },
     {"FontName", "FontSize", "FontColor", "ShowOutline", "OutlineColor", "City", "Region"}},
    {"Sensor", K::Sensor, [](TPlayItem &item, const QString &) { item.SetEntrySpeed(-2); },
     [](TForm *form) {
         Child<QLineEdit>(form, "edt5")->setText("3");
         Child<QPlainTextEdit>(form, "mem1")->setPlainText("%temperature%");
     },
     [](const TPlayItem &item, const QString &) {
         EXPECT_EQ(item.EntrySpeed(), 3);
         EXPECT_EQ(item.InternalText(), "%temperature%");
     },
     {"FontName", "FontSize", "FontColor", "ShowOutline", "OutlineColor", "StayTime"}},
    {"Noise", K::Noise,
     [](TPlayItem &item, const QString &) {
         // The noise dialog's default keys include no outline, yet the item can carry one. These
         // two values check that OK leaves such fields alone instead of resetting them.
         item.SetShowOutline(true);
         item.SetOutlineColor(123);
     },
     [](TForm *form) { SetSize(form, "edt2", 50); },
     [](const TPlayItem &item, const QString &) {
         EXPECT_EQ(item.FontSize(), 50);
         EXPECT_TRUE(item.ShowOutline());
         EXPECT_EQ(item.OutlineColor(), 123);
     },
     {"FontName", "FontSize", "FontColor", "StayTime"}},
};

// Runs the three tests below once for every row. The server is a member, so it is there for the
// whole test and answers on the same address for Prepare, the dialog and Check.
class DataDialogKindTest : public DataDialogTest, public testing::WithParamInterface<TKindCase> {
protected:
    // One fixed reply serves table and column requests alike. The order matters: the database row
    // picks stock by its index, 1, and expects Name as the first column.
    testpeers::HttpReplyPeer peer_{{testpeers::HttpReplyPeer::Mode::Reply, 200, "text/xml",
                                    "<reply><tables a=\"sales\" b=\"stock\"/><field a=\"Name\" b=\"Price\"/></reply>"}};
    QString Base() const { return QString::fromStdString(peer_.BaseUrl()); }
};

// Three passes over one item, in an order that matters. Cancel comes first, while the item still
// equals its prepared state, then OK with the same typing, then OK with no typing at all. The last
// pass shows that reading the settings and writing them again changes nothing.
TEST_P(DataDialogKindTest, OkWritesTheTypedValuesCancelNothingAndTheItemReopensWithThem)
{
    const TKindCase &c = GetParam();
    auto item = NewPlay(c.Kind);
    c.Prepare(*item, Base());
    // A copy to compare with, because the dialog works on the item itself.
    TPlayItem before;
    before.Assign(*item);

    EXPECT_FALSE(Edit(*item, c.Type, false));
    EXPECT_TRUE(item->SameAs(before));

    EXPECT_TRUE(Edit(*item, c.Type, true));
    c.Check(*item, Base());

    TPlayItem typed;
    typed.Assign(*item);
    EXPECT_TRUE(Edit(*item, nullptr, true));
    EXPECT_TRUE(item->SameAs(typed));
}

// The defaults are saved from inside a dialog that is then cancelled, so writing them must not
// depend on OK. Only the key names and their order are compared, not the values.
TEST_P(DataDialogKindTest, SaveAsDefaultParameterWritesTheKindsKeysInOrder)
{
    const TKindCase &c = GetParam();
    auto item = NewPlay(c.Kind);
    c.Prepare(*item, Base());
    EXPECT_FALSE(Edit(*item, &DataDialogTest::SaveDefaults, false));
    EXPECT_EQ(DefaultKeys(c.Kind), c.DefaultKeys);
}

// Takes the route through the play list instead of opening the dialog directly: new item, dialog,
// tile, then the dialog again from the tile. Prepare and Check are not used; the item saved the
// first time is what the second opening is compared with.
TEST_P(DataDialogKindTest, ANewItemFromThePlayListReopensFromItsTileWithTheTypedValues)
{
    const TKindCase &c = GetParam();
    workspace::TPlayItemEditPanel panel(Window(), Services());
    // The database and weather items ask the test server.
    core::ConfigManager->MiscSettings().WeatherServer = Base();
    bool typed = false;
    workspacetest::WhenShown<TForm>([&](TForm *form) {
        // A new database item has no address either. It is typed and the button clicked before
        // Type runs, since Type picks the second table and the list must be filled by then.
        if (c.Kind == K::Database) {
            Child<QLineEdit>(form, "edt2")->setText(Base());
            Child<QToolButton>(form, "btn1")->click();
        }
        c.Type(form);
        // Proves that the handler ran; without it, a dialog that never appeared could go unnoticed
        // in the checks that follow.
        typed = true;
        form->OkButton()->click();
    });
    ASSERT_TRUE(panel.NewItem(c.Kind, QString(), -1));
    ASSERT_TRUE(typed);
    ASSERT_EQ(panel.TileCount(), 1);
    TPlayItem *item = Window().GetPlay(0);
    // The item stores its kind as a number code, so the enum value is converted first. The form's
    // Kind() further down returns the enum itself.
    EXPECT_EQ(item->PlayItemType(), model::PlayItemTypeCode(c.Kind));
    TPlayItem saved;
    saved.Assign(*item);

    // EditSelected() works on the selected tile, so the click that selects it has to come first.
    panel.ItemAction(&panel.Tile(0), workspace::TPlayItemEditPanel::taClick);
    bool reopened = false;
    // Set again for the second opening, and before EditSelected() for the same reason as above.
    // This time nothing is typed, so any difference from the saved copy comes from loading or
    // storing the values.
    workspacetest::WhenShown<TForm>([&](TForm *form) {
        reopened = true;
        EXPECT_EQ(form->Kind(), c.Kind);
        form->OkButton()->click();
    });
    panel.EditSelected();
    EXPECT_TRUE(reopened);
    EXPECT_TRUE(item->SameAs(saved));
}

INSTANTIATE_TEST_SUITE_P(EightKinds, DataDialogKindTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TKindCase> &info) { return info.param.Name; });

}  // namespace
}  // namespace editorstest
