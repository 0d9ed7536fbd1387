/*
 * Checks the script generator without a window: the text for each golden row, the file name for
 * each system, and which values are refused before a script is written. Text generation and value
 * checking are tested apart, so a row such as "abc" as keep-alive can have an expected text
 * although the window wouldn't export it. The refusals are compared by their full message, which
 * names the field and the character.
 */
#include "upgrade_script.h"

#include <gtest/gtest.h>

#include "golden_scripts.h"
#include "nodewright_errors.h"

using nodewrighttest::GoldenScripts;
using nodewrighttest::TGoldenScript;

namespace {

class UpgradeScriptGoldenTest : public testing::TestWithParam<TGoldenScript> {};

TEST_P(UpgradeScriptGoldenTest, WritesTheExactBytes)
{
    // Both sides are byte arrays, so encoding and line ends count, such as the two UTF-8 bytes of
    // the accented letter in the fourth row.
    EXPECT_EQ(TUpgradeScript::Text(GetParam().settings), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, UpgradeScriptGoldenTest, testing::ValuesIn(GoldenScripts()));

TEST(UpgradeScriptTest, NamesTheScriptBySystem)
{
    EXPECT_EQ(TUpgradeScript::FileName(0), "postupgrade.bat");
    EXPECT_EQ(TUpgradeScript::FileName(1), "postupgrade.sh");
    EXPECT_EQ(TUpgradeScript::FileName(2), "postupgrade.sh");
}

// One pair of texts for one system. The name serves the test output and tells which rule the case
// is about.
struct CheckCase {
    const char *name;
    int system;
    QString url;
    QString keepAlive;
    QString message;  // empty: accepted
};

void PrintTo(const CheckCase &c, std::ostream *os) { *os << c.name; }

class UpgradeScriptCheckTest : public testing::TestWithParam<CheckCase> {};

TEST_P(UpgradeScriptCheckTest, RefusesWhatTheInterpreterWouldReadOtherwise)
{
    const CheckCase &c = GetParam();
    TNodewrightSettings settings;
    settings.OperatingSystem = c.system;
    settings.WebServerUrl = c.url;
    settings.KeepAlive = c.keepAlive;
    if (c.message.isEmpty()) {
        // Settings left unset here keep their defaults, so the system, the address and the
        // keep-alive decide the outcome.
        EXPECT_NO_THROW(TUpgradeScript::CheckValues(settings));
        return;
    }
    try {
        TUpgradeScript::CheckValues(settings);
        // FAIL() leaves the test at this point when nothing was thrown. An exception of another
        // type isn't caught below and fails the test too.
        FAIL() << "accepted";
    } catch (const ENodewrightError &e) {
        EXPECT_EQ(e.Message(), c.message);
    }
}

// An address that each system accepts, for the cases where the keep-alive is the value under test.
const QString Url = "http://s.example/";

// Line breaks and double quotes are refused for both kinds of script. The shell cases add the
// characters that stay active inside double quotes: dollar, backquote and backslash. The batch
// cases add those active in an unquoted echo line: & | < > ^ and %. Emptiness counts for batch
// alone, even when it is made of blanks, because echo without text prints its own on/off state;
// the shell's echo "" writes an empty line.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpgradeScriptCheckTest,
    testing::Values(
        CheckCase{"win32 plain", 0, Url, "0", ""},
        CheckCase{"linux plain", 1, Url, "0", ""},
        CheckCase{"linux url line feed", 1, "http://a\nb", "0", "Web Server URL must not contain a line break."},
        CheckCase{"win32 keep-alive carriage return", 0, Url, "1\r", "Keep-Alive must not contain a line break."},
        CheckCase{"win32 url quote", 0, "http://a\"b", "0", "Web Server URL must not contain a double quote."},
        CheckCase{"linux keep-alive quote", 2, Url, "\"", "Keep-Alive must not contain a double quote."},
        CheckCase{"linux dollar", 1, "http://a/$HOME", "0", "Web Server URL must not contain \"$\"."},
        CheckCase{"linux backquote", 2, Url, "`id`", "Keep-Alive must not contain \"`\"."},
        CheckCase{"linux backslash", 1, "http://a\\b", "0", "Web Server URL must not contain \"\\\"."},
        CheckCase{"linux takes the batch characters", 1, "http://a/?x=1&y=%20|<>^", "0", ""},
        CheckCase{"linux takes empty texts", 2, "", "", ""},
        CheckCase{"win32 ampersand", 0, "http://a/?x=1&y=2", "0", "Web Server URL must not contain \"&\"."},
        CheckCase{"win32 bar", 0, Url, "1|2", "Keep-Alive must not contain \"|\"."},
        CheckCase{"win32 less", 0, "<x>", "0", "Web Server URL must not contain \"<\"."},
        CheckCase{"win32 greater", 0, Url, "2>1", "Keep-Alive must not contain \">\"."},
        CheckCase{"win32 caret", 0, "http://a^b", "0", "Web Server URL must not contain \"^\"."},
        CheckCase{"win32 percent", 0, "http://a/%20", "0", "Web Server URL must not contain \"%\"."},
        CheckCase{"win32 takes the shell characters", 0, "http://a/$`\\", "0", ""},
        CheckCase{"win32 empty url", 0, "", "0", "Web Server URL must not be empty."},
        CheckCase{"win32 blank keep-alive", 0, Url, "  ", "Keep-Alive must not be empty."}));

}  // namespace
