/*
 * Checks an ini store that holds its text in memory: SetText parses it, the typed read and write
 * calls work on it, and GetText gives it back. Strings are escaped on writing and decoded on
 * reading, so a value with line breaks still takes up one line. Most tests compare the exact text
 * from GetText, because the position of a new line and the spelling of kept keys matter as much as
 * the values. The rest feed in hand-written text to pin down how odd or broken input is read.
 */
#include "core/internal_inifile.h"

#include <gtest/gtest.h>

using core::TInternalInifile;

namespace {

TInternalInifile FromText(const QString &text)
{
    TInternalInifile ini;
    ini.SetText(text);
    return ini;
}

}  // namespace

// Values that must come back exactly as written.
class InternalInifileRoundTrip : public testing::TestWithParam<const char *> {};

// The value passes through GetText into a second instance, so both escaping and parsing are
// exercised. Reading A from the other section shows that the value did not spill into the lines
// around it.
TEST_P(InternalInifileRoundTrip, ReadsBackWhatWasWritten)
{
    const QString value = QString::fromUtf8(GetParam());
    TInternalInifile ini;
    ini.SetText("[Other]\r\nA = 1\r\n");
    ini.WriteString("Text", "Value", value);
    TInternalInifile reread = FromText(ini.GetText());
    EXPECT_EQ(reread.ReadString("Text", "Value", "default"), value);
    EXPECT_EQ(reread.ReadInteger("Other", "A", 0), 1);
}

// Values with blanks at either end are left out, since reading trims them, and so are lone CR or
// LF characters, which come back as CR LF.
INSTANTIATE_TEST_SUITE_P(TrickyValues, InternalInifileRoundTrip,
                         testing::Values("", "plain", "a/b", "//", "/", "end/", "/n", "//n", "///n",
                                         "line1\r\nline2", "\r\n", "a/\r\nb", "/\r\n/",
                                         "x = y = z", "[NotASection]", "\"quoted\"", "'single'",
                                         "C:\\path\\file.txt", "http://host/a?b=c&d=/e",
                                         "\xE4\xB8\xAD\xE6\x96\x87 text", "tab\tinside", ";comment"));

TEST(InternalInifile, StoresSlashDoubledAndLineBreakAsSlashN)
{
    TInternalInifile ini;
    ini.WriteString("S", "K", "a/b\r\nc");
    // The slash is the escape character, so it must be doubled itself; otherwise a written "/n"
    // would come back as a line break.
    EXPECT_EQ(ini.GetText(), "[S]\r\nK = a//b/nc\r\n");
}

TEST(InternalInifile, LoneCrOrLfIsStoredAsLineBreakAndNeverSplitsTheText)
{
    for (const char *value : {"one\ntwo", "one\rtwo", "one\r\ntwo"}) {
        TInternalInifile ini;
        ini.WriteString("S", "K", value);
        ini.WriteString("S", "Next", "x");
        const QString text = ini.GetText();
        // All three kinds of break are stored as the same "/n", so the original kind is lost and
        // each reads back as CR LF.
        EXPECT_EQ(text, "[S]\r\nK = one/ntwo\r\nNext = x\r\n") << value;
        TInternalInifile reread = FromText(text);
        EXPECT_EQ(reread.ReadString("S", "K", ""), "one\r\ntwo") << value;
        EXPECT_EQ(reread.ReadString("S", "Next", ""), "x") << value;
    }
}

TEST(InternalInifile, DecodesLeftToRight)
{
    // Pairs are taken from the left: "///n" is "//" and then "/n", giving a slash and a line
    // break, while "//n" is "//" and then a plain n. A slash that starts no known pair stays as it
    // is, as in "/x", "end/" and "a/N".
    struct Case {
        const char *stored, *value;
    } cases[] = {
        {"a//b", "a/b"},       {"a/nb", "a\r\nb"}, {"///n", "/\r\n"}, {"//n", "/n"},
        {"/x", "/x"},          {"end/", "end/"},   {"/", "/"},        {"////", "//"},
        {"a/N", "a/N"},
    };
    for (const Case &c : cases) {
        TInternalInifile ini = FromText(QString("[S]\r\nK = ") + c.stored + "\r\n");
        EXPECT_EQ(ini.ReadString("S", "K", "default"), c.value) << c.stored;
    }
}

TEST(InternalInifile, MissingSectionOrKeyReturnsDefaultUndecoded)
{
    TInternalInifile ini = FromText("[S]\r\nK = v\r\n");
    // The default is handed back untouched. Decoding it would turn "a//b/n" into "a/b" followed by
    // a line break.
    EXPECT_EQ(ini.ReadString("Missing", "K", "a//b/n"), "a//b/n");
    EXPECT_EQ(ini.ReadString("S", "Missing", "a//b/n"), "a//b/n");
    EXPECT_EQ(ini.ReadString("", "K", "d"), "d");
}

TEST(InternalInifile, EmptyValueIsReadAsEmptyNotDefault)
{
    TInternalInifile ini = FromText("[S]\r\nK =\r\n");
    // A key that is present with nothing after the equals sign counts as found, so the default is
    // not used.
    EXPECT_EQ(ini.ReadString("S", "K", "default"), "");
}

TEST(InternalInifile, WritingIntoEarlierSectionInsertsBeforeNextHeader)
{
    TInternalInifile ini = FromText("[A]\r\nX = 1\r\n[B]\r\nY = 2\r\n");
    ini.WriteString("A", "Z", "3");
    EXPECT_EQ(ini.GetText(), "[A]\r\nX = 1\r\nZ = 3\r\n[B]\r\nY = 2\r\n");
    // The inserted line moves [B] down by one. This read and the write after it check that the
    // later section is still found at its new place.
    EXPECT_EQ(ini.ReadString("B", "Y", ""), "2");
    ini.WriteString("B", "W", "4");
    EXPECT_EQ(ini.GetText(), "[A]\r\nX = 1\r\nZ = 3\r\n[B]\r\nY = 2\r\nW = 4\r\n");
}

TEST(InternalInifile, EmptySectionGetsLineDirectlyAfterHeader)
{
    // With no key lines in [A], the new line has to go straight after the header; placed any later
    // it would belong to [B].
    TInternalInifile ini = FromText("[A]\r\n[B]\r\nY = 2\r\n");
    ini.WriteString("A", "X", "1");
    ini.WriteString("A", "Z", "3");
    EXPECT_EQ(ini.GetText(), "[A]\r\nX = 1\r\nZ = 3\r\n[B]\r\nY = 2\r\n");
    EXPECT_EQ(ini.ReadString("B", "Y", ""), "2");
}

TEST(InternalInifile, MissingSectionIsAppendedAtTheEnd)
{
    TInternalInifile ini = FromText("[A]\r\nX = 1\r\n");
    ini.WriteInteger("New", "N", 5);
    // [A] is no longer the last section once [New] has been appended, so Y must go in before that
    // header and not at the end of the text.
    ini.WriteInteger("A", "Y", 2);
    EXPECT_EQ(ini.GetText(), "[A]\r\nX = 1\r\nY = 2\r\n[New]\r\nN = 5\r\n");
}

TEST(InternalInifile, RewriteKeepsTheLinesOwnKeyText)
{
    TInternalInifile ini = FromText("[Font]\r\nFont=Arial\r\n");
    EXPECT_EQ(ini.ReadString("font", "FONT", ""), "Arial");
    // Lookup ignores case, but the rewritten line keeps the key as the text spells it. Only the
    // value and the spacing around the equals sign change.
    ini.WriteString("FONT", "font", "Verdana");
    EXPECT_EQ(ini.GetText(), "[Font]\r\nFont = Verdana\r\n");
}

TEST(InternalInifile, DuplicateSectionsAndKeysFirstWins)
{
    TInternalInifile ini = FromText("[S]\r\nK = first\r\nK = second\r\n[S]\r\nK = third\r\nL = only2\r\n");
    EXPECT_EQ(ini.ReadString("S", "K", ""), "first");
    // A repeated section is not merged with the first, so L in the second [S] is invisible to
    // reads. The write below therefore adds a new L to the first section instead of changing that
    // one.
    EXPECT_EQ(ini.ReadString("S", "L", "none"), "none");
    ini.WriteString("S", "K", "new");
    ini.WriteString("S", "L", "added");
    EXPECT_EQ(ini.GetText(),
              "[S]\r\nK = new\r\nK = second\r\nL = added\r\n[S]\r\nK = third\r\nL = only2\r\n");
}

TEST(InternalInifile, KeyLineBeforeAnyHeaderIsNeverRead)
{
    // Lines above the first header belong to no section, and the empty section name does not reach
    // them either.
    TInternalInifile ini = FromText("K = orphan\r\n[S]\r\nOther = 1\r\n");
    EXPECT_EQ(ini.ReadString("", "K", "d"), "d");
    EXPECT_EQ(ini.ReadString("S", "K", "d"), "d");
}

TEST(InternalInifile, HeaderNeedsBracketsAtBothEndsWithoutBlanks)
{
    // Lines are not trimmed before the header test, so one blank before or after the brackets is
    // enough to stop a line from opening a section.
    TInternalInifile ini = FromText(" [S]\r\nK = 1\r\n[T] \r\nL = 2\r\n");
    EXPECT_EQ(ini.ReadString("S", "K", "d"), "d");
    EXPECT_EQ(ini.ReadString("T", "L", "d"), "d");
}

TEST(InternalInifile, KeysAndValuesAreTrimmedOfBlanksAndControls)
{
    TInternalInifile ini = FromText("[S]\r\n\t Key \t=\t value \x01\r\n");
    EXPECT_EQ(ini.ReadString("S", "key", ""), "value");
}

TEST(InternalInifile, SectionNamesCompareOnlyAsciiCaseInsensitively)
{
    TInternalInifile ini = FromText(QString::fromUtf8("[\xC3\x84rger]\r\nK = 1\r\n"));
    // The ASCII letters "rger" match "RGER", but the umlaut must match exactly; its small form in
    // the next check is a different section.
    EXPECT_EQ(ini.ReadString(QString::fromUtf8("\xC3\x84RGER"), "K", "d"), "1");
    EXPECT_EQ(ini.ReadString(QString::fromUtf8("\xC3\xA4rger"), "K", "d"), "d");
}

TEST(InternalInifile, ModifiedIsSetByWritesAndClearedBySetTextAndGetText)
{
    TInternalInifile ini;
    EXPECT_FALSE(ini.Modified());
    ini.WriteBool("S", "B", true);
    EXPECT_TRUE(ini.Modified());
    // GetText is more than a read: it also clears the modified mark, so a caller that needs the
    // mark must check it first.
    ini.GetText();
    EXPECT_FALSE(ini.Modified());
    ini.WriteBool("S", "B", false);
    ini.SetText("");
    EXPECT_FALSE(ini.Modified());
}

TEST(InternalInifile, SetTextAcceptsAnyLineBreakAndGetTextEndsEveryLineWithCrLf)
{
    TInternalInifile ini = FromText("[S]\nA = 1\rB = 2\r\n\r\nC = 3");
    // LF, CR and CR LF each count as one break, the blank line is kept and the last line gains the
    // ending it lacked. Empty text has no lines, so it stays empty.
    EXPECT_EQ(ini.GetText(), "[S]\r\nA = 1\r\nB = 2\r\n\r\nC = 3\r\n");
    EXPECT_EQ(FromText("").GetText(), "");
}

TEST(InternalInifile, IntegersAcceptSignAndHexPrefixAndFallBackOnJunk)
{
    // Hex may fill all 32 bits, so "$FFFFFFFF" wraps to -1. Decimal 2147483648 is one past the
    // largest int and gives the default, while -2147483648 still fits.
    struct Case {
        const char *stored;
        int value;
    } cases[] = {
        {"42", 42},   {"-7", -7},        {"$1F", 31},          {"0x10", 16},          {"$FFFFFFFF", -1},
        {"", 99},     {"12abc", 99},     {"abc", 99},          {"2147483648", 99},    {"-2147483648", INT_MIN},
        {"1.5", 99},  {"- 1", 99},       {"$", 99},
    };
    for (const Case &c : cases) {
        TInternalInifile ini = FromText(QString("[S]\r\nI = ") + c.stored + "\r\n");
        EXPECT_EQ(ini.ReadInteger("S", "I", 99), c.value) << c.stored;
    }
    TInternalInifile ini;
    ini.WriteInteger("S", "I", -123);
    EXPECT_EQ(ini.GetText(), "[S]\r\nI = -123\r\n");
}

TEST(InternalInifile, OnlyOneReadsAsTrue)
{
    // The text is read as an integer and compared with 1, so "$1" is true while 2 and -1 are
    // false. The default counts only when the text is no integer, as with "x".
    struct Case {
        const char *stored;
        bool defaultValue, value;
    } cases[] = {
        {"1", false, true}, {"2", false, false}, {"-1", false, false}, {"0", true, false},
        {"x", true, true},  {"x", false, false}, {"$1", false, true},
    };
    for (const Case &c : cases) {
        TInternalInifile ini = FromText(QString("[S]\r\nB = ") + c.stored + "\r\n");
        EXPECT_EQ(ini.ReadBool("S", "B", c.defaultValue), c.value) << c.stored;
    }
    TInternalInifile ini;
    EXPECT_TRUE(ini.ReadBool("S", "Missing", true));
    ini.WriteBool("S", "T", true);
    ini.WriteBool("S", "F", false);
    EXPECT_EQ(ini.GetText(), "[S]\r\nT = 1\r\nF = 0\r\n");
}

TEST(InternalInifile, ColoursAreHashAndRgbWithRedInLowestByte)
{
    // The text puts red first but the integer holds it in the lowest byte, so "#123456" becomes
    // 0x563412. Exactly six hex digits after the hash are needed; anything else gives the default,
    // here -5.
    struct Case {
        const char *stored;
        int value;
    } cases[] = {
        {"#FF0000", 0x0000FF}, {"#00FF00", 0x00FF00}, {"#0000ff", 0xFF0000}, {"#123456", 0x563412},
        {"red", -5},           {"#12345", -5},        {"#1234567", -5},      {"123456", -5},
        {"#12345G", -5},       {"", -5},
    };
    for (const Case &c : cases) {
        TInternalInifile ini = FromText(QString("[S]\r\nC = ") + c.stored + "\r\n");
        EXPECT_EQ(ini.ReadColor("S", "C", -5), c.value) << c.stored;
    }
    TInternalInifile ini;
    EXPECT_EQ(ini.ReadColor("S", "Missing", 0x0A0B0C), 0x0A0B0C);
    ini.WriteColor("S", "C", 0x00563412);
    // Only the low three bytes are written. The top byte FF is dropped and the lowest byte 0F
    // comes out as red, so this value would read back as 0x00000F.
    ini.WriteColor("S", "System", int(0xFF00000F));
    EXPECT_EQ(ini.GetText(), "[S]\r\nC = #123456\r\nSystem = #0F0000\r\n");
}
