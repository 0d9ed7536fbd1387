/*
 * Table-driven tests that pin how a status text is cut into items and how those items become
 * readings. SplitStatusItems is checked on its own with ';' and ':'; ParseStatusText is then
 * checked on whole texts, whose outcomes follow from those cuts. Which keys are read depends on
 * the text's SENSOR_DEVICE_TYPE value. A new row in either table is a new test, named by its first
 * field.
 */
#include "status_text.h"

#include <gtest/gtest.h>

#include "model/qt_print.h"

using monitor::ParseStatusText;
using monitor::SplitStatusItems;

namespace {

struct SplitCase {
    const char *name;
    QString text;
    QChar separator;
    QStringList items;
};

// googletest finds this through the argument's namespace, so it must stay beside SplitCase; a
// failure then shows the row's name instead of its raw bytes.
void PrintTo(const SplitCase &c, std::ostream *os) { *os << c.name; }

class SplitStatusItemsTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitStatusItemsTest, CutsAsTheDelimitedListDoes)
{
    const SplitCase &c = GetParam();
    EXPECT_EQ(SplitStatusItems(c.text, c.separator), c.items);
}

// A blank outside quotes ends an item, so "A:two words;B:2" gives three, but blanks beside a
// separator add no empty one. A separator at the end does: "A:1;" gives "A:1" and "", while an
// empty text gives no items. The literal is split after \x01 because the hex escape would
// otherwise take in the A. Row names must be unique and hold just letters, digits and underscores,
// as googletest builds test names from them.
INSTANTIATE_TEST_SUITE_P(
    Texts, SplitStatusItemsTest,
    testing::Values(
        SplitCase{"Empty", "", ';', {}},
        SplitCase{"OnlyBlanks", "  \t\r\n ", ';', {}},
        SplitCase{"Two", "A:1;B:2", ';', {"A:1", "B:2"}},
        SplitCase{"LeadingBlanksAndControls", " \t\x01" "A:1", ';', {"A:1"}},
        SplitCase{"BlanksAroundSeparator", "A:1 ;  B:2", ';', {"A:1", "B:2"}},
        SplitCase{"BlankCutsAnItem", "A:two words;B:2", ';', {"A:two", "words", "B:2"}},
        SplitCase{"SeparatorAtTheEnd", "A:1;", ';', {"A:1", ""}},
        SplitCase{"SeparatorAtTheEndAfterBlanks", "A:1 ;", ';', {"A:1", ""}},
        SplitCase{"TwoSeparators", "A:1;;B:2", ';', {"A:1", "", "B:2"}},
        SplitCase{"LeadingSeparator", ";A:1", ';', {"", "A:1"}},
        SplitCase{"QuotedKeepsBlanksAndSeparators", "\"A:x; y\";B:2", ';', {"A:x; y", "B:2"}},
        SplitCase{"DoubledQuoteIsOne", "\"say \"\"hi\"\"\";B", ';', {"say \"hi\"", "B"}},
        SplitCase{"UnclosedQuoteRunsToTheEnd", "\"A;B", ';', {"A;B"}},
        SplitCase{"TextAfterClosingQuoteIsAnItem", "\"ab\"cd;e", ';', {"ab", "cd", "e"}},
        SplitCase{"ColonSplitsKeyAndValue", "KEY:VALUE", ':', {"KEY", "VALUE"}},
        SplitCase{"TimeOfDayGivesFourParts", "TIME:12:30:00", ':', {"TIME", "12", "30", "00"}},
        SplitCase{"ColonAtTheEndGivesAnEmptyValue", "KEY:", ':', {"KEY", ""}}),
    [](const auto &info) { return std::string(info.param.name); });

// Holds a sample of the readings; the other doors, the supplies and the second temperature are
// checked through the summary.
struct ParseCase {
    const char *name;
    QString text;
    QString deviceType;
    QString summary;
    QString temperature1;
    QString brightness;
    QString door2;
};

void PrintTo(const ParseCase &c, std::ostream *os) { *os << c.name; }

class ParseStatusTextTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseStatusTextTest, ReadsTheValuesOfTheNamedDeviceKind)
{
    const ParseCase &c = GetParam();
    const monitor::TStatusReadings r = ParseStatusText(c.text);
    EXPECT_EQ(r.SensorDeviceType, c.deviceType);
    EXPECT_EQ(r.SensorSummary, c.summary);
    EXPECT_EQ(r.Temperature1, c.temperature1);
    EXPECT_EQ(r.Brightness, c.brightness);
    EXPECT_EQ(r.Door2, c.door2);
}

// An item is cut again at ':' and counts when that gives exactly two parts.
// "VQD01_TEMPERATURE:12:30" gives three, so the temperature stays empty; the quoted brightness
// passes the ';' cut whole but then falls into VQD01_BRIGHTNESS, very and bright. In "35 C" the
// blank already ends the item, which leaves 35 to be read. Keys match without regard to case, the
// device type does not.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseStatusTextTest,
    testing::Values(
        ParseCase{"NoDeviceTypeLeavesAllEmpty", "VQD01_TEMPERATURE:50;VQD01_BRIGHTNESS:3", "", "", "", "", ""},
        ParseCase{"Vqd01", "SENSOR_DEVICE_TYPE:VQD01;VQD01_TEMPERATURE:35;VQD01_BRIGHTNESS:7", "VQD01",
                  "Temperature: 35  ;  Brightness: 7", "35", "7", ""},
        ParseCase{"Vqd05KeysWithoutRegardToCase", "sensor_device_type:VQD05;vqd05_temperature:20", "VQD05",
                  "Temperature: 20  ;  Brightness: ", "20", "", ""},
        ParseCase{"Sansi",
                  "SENSOR_DEVICE_TYPE:SANSI;SANSI_TEMPERATURE1:30;SANSI_TEMPERATURE2:31;SANSI_BRIGHTNESS:5;"
                  "SANSI_DOOR_STATUS1:CLOSED;SANSI_DOOR_STATUS2:OPEN;SANSI_DOOR_STATUS3:CLOSED;"
                  "SANSI_POWER_STATUS1:ON;SANSI_POWER_STATUS2:OFF",
                  "SANSI",
                  "Temperature1: 30  ;  Temperature2: 31  ;  Brightness: 5  ;  Door1: CLOSED  ;  Door2: OPEN  ;  "
                  "Door3: CLOSED  ;  Power1: ON  ;  Power2: OFF",
                  "30", "5", "OPEN"},
        ParseCase{"UnknownKindReadsNothing", "SENSOR_DEVICE_TYPE:OTHER;OTHER_TEMPERATURE:50", "OTHER", "", "", "", ""},
        ParseCase{"DeviceTypeComparedExactly", "SENSOR_DEVICE_TYPE:vqd01;VQD01_TEMPERATURE:35", "vqd01", "", "", "",
                  ""},
        ParseCase{"ValueWithBlankIsCut", "SENSOR_DEVICE_TYPE:VQD01;VQD01_TEMPERATURE:35 C;VQD01_BRIGHTNESS:7", "VQD01",
                  "Temperature: 35  ;  Brightness: 7", "35", "7", ""},
        ParseCase{"ValueWithColonIsIgnored",
                  "SENSOR_DEVICE_TYPE:VQD01;VQD01_TEMPERATURE:12:30;VQD01_BRIGHTNESS:7", "VQD01",
                  "Temperature:   ;  Brightness: 7", "", "7", ""},
        ParseCase{"QuotedItemIsStillCutAtItsBlankByTheColonSplit",
                  "SENSOR_DEVICE_TYPE:VQD01;\"VQD01_BRIGHTNESS:very bright\"", "VQD01",
                  "Temperature:   ;  Brightness: ", "", "", ""}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
