/*
 * Checks reading and writing of INI files byte by byte. A table of small files pins down the
 * reading rules, and each row is run through both the file-backed and the in-memory class so that
 * the two cannot drift apart. The remaining tests cover missing files, number and boolean parsing,
 * the exact layout left behind by writes, the lists, deletion and the error on a failed write.
 */
#include "platform/ini_file.h"
#include "platform/mem_ini_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/test_files.h"

using platform::TIniFile;

namespace {

// The QFile is closed, and so flushed, when the function returns. A TIniFile built from the
// returned path therefore sees all the bytes. The bytes are written as they are, without
// conversion of line ends.
QString WriteFile(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath("test.ini");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

using testsupport::ReadFile;

struct ReadCase {
    const char *name;
    QByteArray file;
    QString section;
    QString key;
    QString expected;
};

// GoogleTest finds this function by its name and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const ReadCase &c, std::ostream *os) { *os << c.name; }

class IniReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(IniReadTest, ReadsValueAsWindowsProfileFilesDo)
{
    QTemporaryDir dir;
    const ReadCase &c = GetParam();
    TIniFile ini(WriteFile(dir, c.file));
    // The fallback is a text that no file in the table contains, so a missing key can be told from
    // an empty value: "Key=" gives an empty string, not the fallback.
    EXPECT_EQ(ini.ReadString(c.section, c.key, "<default>"), c.expected);
    // The in-memory file reads by the same rules.
    EXPECT_EQ(platform::TMemIniFile(ini.FileName()).ReadString(c.section, c.key, "<default>"), c.expected);
}

// Names match without regard to case and the first match wins, for sections as for keys. Blanks
// around a value go first, then one pair of matching quotes, so blanks inside the quotes survive
// and ""x"" keeps its inner pair. Only the first equals sign separates: "Key=a=b" reads as "a=b".
INSTANTIATE_TEST_SUITE_P(
    Cases, IniReadTest,
    testing::Values(
        ReadCase{"plain", "[A]\r\nKey=Value\r\n", "A", "Key", "Value"},
        ReadCase{"section case", "[Main]\r\nKey=1\r\n", "MAIN", "Key", "1"},
        ReadCase{"key case", "[A]\r\nKeyName=x\r\n", "A", "keyname", "x"},
        ReadCase{"trimmed", "[A]\r\n  Key  =   spaced value  \r\n", "A", "Key", "spaced value"},
        ReadCase{"double quotes stripped", "[A]\r\nKey=\"  quoted  \"\r\n", "A", "Key", "  quoted  "},
        ReadCase{"single quotes stripped", "[A]\r\nKey='q'\r\n", "A", "Key", "q"},
        ReadCase{"one pair only", "[A]\r\nKey=\"\"x\"\"\r\n", "A", "Key", "\"x\""},
        ReadCase{"unmatched quote kept", "[A]\r\nKey=\"x\r\n", "A", "Key", "\"x"},
        ReadCase{"first key wins", "[A]\r\nKey=1\r\nKey=2\r\n", "A", "Key", "1"},
        ReadCase{"first section wins", "[A]\r\nKey=1\r\n[a]\r\nKey=2\r\n", "A", "Key", "1"},
        ReadCase{"missing key", "[A]\r\nOther=1\r\n", "A", "Key", "<default>"},
        ReadCase{"missing section", "[B]\r\nKey=1\r\n", "A", "Key", "<default>"},
        ReadCase{"key of next section not seen", "[A]\r\n[B]\r\nKey=1\r\n", "A", "Key", "<default>"},
        ReadCase{"LF only lines", "[A]\nKey=lf\n", "A", "Key", "lf"},
        ReadCase{"equals in value", "[A]\r\nKey=a=b\r\n", "A", "Key", "a=b"},
        ReadCase{"empty value", "[A]\r\nKey=\r\n", "A", "Key", ""},
        ReadCase{"General is an ordinary section", "[General]\r\nKey=g\r\n", "General", "Key", "g"},
        ReadCase{"UTF-8 text", "[A]\r\nKey=\xe4\xb8\xad\xe6\x96\x87\r\n", "A", "Key", QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87")}),
    [](const testing::TestParamInfo<ReadCase> &info) {
        // GoogleTest allows only letters, digits and underscores in a test name, so "section case"
        // becomes "section_case". The results must stay unique across the table.
        std::string name = info.param.name;
        for (char &ch : name)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

// A file that does not exist is no error for reading: each call simply returns its default.
TEST(IniFileTest, MissingFileReadsDefaults)
{
    QTemporaryDir dir;
    TIniFile ini(dir.filePath("none.ini"));
    EXPECT_EQ(ini.ReadString("A", "K", "d"), "d");
    EXPECT_EQ(ini.ReadInteger("A", "K", 7), 7);
    EXPECT_TRUE(ini.ReadBool("A", "K", true));
    EXPECT_FALSE(ini.SectionExists("A"));
}

TEST(IniFileTest, IntegersAndBooleansReadAsThePlatformDoes)
{
    QTemporaryDir dir;
    // Hexadecimal is accepted with either prefix: $1F is 31 and 0x10 is 16. The whole text must be
    // a number, so 12a gives the default 5 and not 12. Booleans are read as integers, where 2
    // counts as true.
    TIniFile ini(WriteFile(dir, "[A]\r\nDec=-12\r\nHex=$1F\r\nHex2=0x10\r\nBad=12a\r\nTwo=2\r\nZero=0\r\nWord=true\r\n"));
    EXPECT_EQ(ini.ReadInteger("A", "Dec", 0), -12);
    EXPECT_EQ(ini.ReadInteger("A", "Hex", 0), 31);
    EXPECT_EQ(ini.ReadInteger("A", "Hex2", 0), 16);
    EXPECT_EQ(ini.ReadInteger("A", "Bad", 5), 5);
    EXPECT_TRUE(ini.ReadBool("A", "Two", false));
    EXPECT_FALSE(ini.ReadBool("A", "Zero", true));
    // Not an integer: the default holds.
    EXPECT_FALSE(ini.ReadBool("A", "Word", false));
}

TEST(IniFileTest, EveryWriteReachesTheFileAtOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("w.ini");
    TIniFile writer(path);
    writer.WriteString("Main", "Name", "x");
    writer.WriteBool("Main", "On", true);
    writer.WriteInteger("Other", "Count", 3);
    // Overwriting finds the entry without regard to case and keeps its place in the file. The key
    // line takes the new spelling NAME, while the header keeps its first spelling [Main].
    writer.WriteString("main", "NAME", "y");
    // The writer is still alive here, so the bytes must already be on disk without a flush or its
    // destruction.
    EXPECT_EQ(ReadFile(path), QByteArray("[Main]\r\nNAME=y\r\nOn=1\r\n[Other]\r\nCount=3\r\n"));
    TIniFile reader(path);
    EXPECT_EQ(reader.ReadString("MAIN", "name", ""), "y");
    EXPECT_EQ(reader.ReadInteger("other", "count", 0), 3);
}

TEST(IniFileTest, NewKeyGoesBeforeTheBlankLineThatEndsItsSection)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "; note\r\n[A]\r\nX=1\r\n\r\n[B]\r\nY=2\r\n");
    TIniFile ini(path);
    // The new key follows X=1 directly, before the blank line, so the gap between the sections is
    // kept. The comment at the top and section B must come through unchanged.
    ini.WriteString("A", "Z", "3");
    EXPECT_EQ(ReadFile(path), QByteArray("; note\r\n[A]\r\nX=1\r\nZ=3\r\n\r\n[B]\r\nY=2\r\n"));
}

// The file repeats both a key and a section in another case. The lists show only the first of
// each: x=3 and the later [a] with W=5 do not appear. Listed values are trimmed as in a normal
// read, so "Y= 2 " comes out as "Y=2".
TEST(IniFileTest, ListsEraseAndDelete)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "[A]\r\nX=1\r\nY= 2 \r\nx=3\r\n[B]\r\nZ=4\r\n[a]\r\nW=5\r\n");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadSections(), QStringList({"A", "B"}));
    EXPECT_EQ(ini.ReadSection("a"), QStringList({"X", "Y"}));
    EXPECT_EQ(ini.ReadSectionValues("A"), QStringList({"X=1", "Y=2"}));
    EXPECT_TRUE(ini.ValueExists("A", "y"));
    // Only the first matching line goes. The later x=3, hidden until now, becomes the value that
    // is read.
    ini.DeleteKey("A", "x");
    EXPECT_EQ(ini.ReadString("A", "X", ""), "3");
    ini.EraseSection("B");
    EXPECT_FALSE(ini.SectionExists("B"));
    EXPECT_EQ(ini.ReadString("A", "Y", ""), "2");
}

TEST(IniFileTest, UnwritableFileRaises)
{
    // Folders cannot be created under /proc, not even by root, so the write fails whatever rights
    // the tests run with.
    TIniFile ini("/proc/no-such-folder/x.ini");
    EXPECT_THROW(ini.WriteString("A", "B", "C"), std::runtime_error);
}

}  // namespace
