/*
 * Runs the same writes through TIniFile and TMemIniFile on two files with equal starting bytes,
 * then compares the two files once the in-memory one has been saved. TIniFile serves as the
 * reference, so the cases state inputs and no expected bytes. The remaining tests pin down what
 * happens at the edges: a path that cannot be read, a missing file, a start that skips the file,
 * and a save that cannot succeed.
 */
#include "platform/mem_ini_file.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/ini_errors.h"
#include "platform/ini_file.h"
#include "support/test_files.h"

using platform::TIniFile;
using platform::TMemIniFile;
using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

struct Write {
    const char *section;
    const char *key;
    const char *value;
};

struct WriteCase {
    const char *name;
    QByteArray file;
    std::vector<Write> writes;
};

void PrintTo(const WriteCase &c, std::ostream *os) { *os << c.name; }

class MemIniWriteTest : public testing::TestWithParam<WriteCase> {};

// One save of many keys gives the bytes that the same writes, each through
// the file, give.
TEST_P(MemIniWriteTest, WritesTheBytesOfTheSameWritesThroughTheFile)
{
    QTemporaryDir dir;
    const WriteCase &c = GetParam();
    const QString oneByOne = dir.filePath("one.ini");
    const QString atOnce = dir.filePath("once.ini");
    // A null array means that neither file exists at the start, which is the "new file" case; an
    // empty but non-null array would create two empty files.
    if (!c.file.isNull()) {
        WriteFile(oneByOne, c.file);
        WriteFile(atOnce, c.file);
    }
    TIniFile ini(oneByOne);
    TMemIniFile mem(atOnce);
    for (const Write &w : c.writes) {
        ini.WriteString(w.section, w.key, w.value);
        mem.WriteString(w.section, w.key, w.value);
        // The in-memory value is read back before any save, so a write must show at once, and
        // quoted or spaced values must read as they do through the file.
        EXPECT_EQ(mem.ReadString(w.section, w.key, "<default>"), ini.ReadString(w.section, w.key, "<default>"));
    }
    mem.UpdateFile();
    EXPECT_EQ(ReadFile(atOnce).toStdString(), ReadFile(oneByOne).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MemIniWriteTest,
    testing::Values(
        WriteCase{"new file", QByteArray(), {{"General", "Count", "2"}, {"Item_0", "Name", "a"}, {"Item_1", "Name", "b"}}},
        WriteCase{"overwrite in place", "; note\r\n[General]\r\nCount=5\r\nOther=x\r\n", {{"general", "COUNT", "1"}}},
        WriteCase{"new key before the blank lines",
                  "[A]\r\nKey=1\r\n\r\n\r\n[B]\r\nKey=2\r\n",
                  {{"A", "New", "n"}, {"B", "New", "m"}, {"A", "Later", "l"}}},
        WriteCase{"first duplicate wins", "[A]\r\nK=1\r\nK=2\r\n[a]\r\nK=3\r\n", {{"A", "K", "9"}, {"A", "J", "8"}}},
        WriteCase{"quoted and spaced values", "[A]\r\n", {{"A", "K", " \"x\" "}, {"A", "L", "a=b"}}},
        WriteCase{"lines before the first header stay", "Loose=1\r\n[A]\r\n", {{"A", "Loose", "2"}}},
        WriteCase{"LF lines become CR LF", "[A]\nK=1\n", {{"A", "K", "2"}}}),
    [](const testing::TestParamInfo<WriteCase> &info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "new file"
        // becomes "new_file". Names must still differ after that.
        std::string name = info.param.name;
        for (char &ch : name)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(MemIniFileTest, ExistingFileThatCannotBeReadRaises)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("folder.ini");
    // A folder under the file's name exists but cannot be read as a file, even by root, whom
    // permission bits would not stop.
    ASSERT_TRUE(QDir().mkdir(folder));
    // The braces matter: with parentheses the statement would declare a variable called folder and
    // not build an object from the path.
    EXPECT_THROW(TMemIniFile{folder}, platform::TIniReadError);
}

TEST(MemIniFileTest, MissingFileReadsDefaultsAndEmptyStartIgnoresTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.ini");
    TMemIniFile missing(path);
    EXPECT_EQ(missing.ReadInteger("A", "K", 7), 7);
    EXPECT_EQ(missing.LineCount(), 0);
    WriteFile(path, "[A]\r\nK=1\r\nB=0x10\r\n");
    TMemIniFile read(path);
    EXPECT_EQ(read.ReadInteger("A", "K", 7), 1);
    EXPECT_EQ(read.ReadInteger("A", "B", 7), 16);
    EXPECT_TRUE(read.ReadBool("A", "B", false));
    // The header counts as a line: [A], K and B make 3.
    EXPECT_EQ(read.LineCount(), 3);
    // The file still holds K=1 here, yet the default 7 comes back, and the save below replaces the
    // whole content, so K and B are gone.
    TMemIniFile empty(path, TMemIniFile::TStart::Empty);
    EXPECT_EQ(empty.ReadInteger("A", "K", 7), 7);
    empty.WriteBool("A", "On", true);
    empty.UpdateFile();
    EXPECT_EQ(ReadFile(path), QByteArray("[A]\r\nOn=1\r\n"));
}

TEST(MemIniFileTest, UnwritableFileRaises)
{
    QTemporaryDir dir;
    // The parent folder does not exist. Construction passes, as for a missing file, and the save
    // raises even though nothing was written to the object.
    const TMemIniFile ini(dir.filePath("missing/a.ini"));
    EXPECT_THROW(ini.UpdateFile(), platform::TIniWriteError);
}

}  // namespace
