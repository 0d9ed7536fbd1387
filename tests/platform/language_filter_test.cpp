/*
 * Checks the lookup of translated texts from the language files of a folder. A filter holds the
 * texts of the language selected by index; once activated, it is the one that TTranslator objects
 * ask, and without it they return the English default. The second half runs tricky files through
 * the filter and compares each lookup with a reference built through the INI classes, so both ways
 * of reading must agree on duplicates, case, quotes and damaged lines.
 */
#include "platform/language_filter.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/ini_file.h"
#include "platform/ini_syntax.h"
#include "platform/translator.h"

namespace platform {
namespace {

// Gives each test a folder of its own, so the language indexes depend only on the files that the
// test writes. Files must be written before the filter is told to select one.
class LanguageFilterTest : public testing::Test {
protected:
    void WriteLanguage(const QString &name, const QByteArray &text)
    {
        QFile file(folder.path() + '/' + name + ".ini");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir folder;
};

TEST_F(LanguageFilterTest, TranslatorGivesTheEnglishDefaultWithoutAnActiveFilter)
{
    // The active filter is shared by the whole process, so this also fails if an earlier test has
    // left one behind.
    ASSERT_EQ(TLanguageFilter::Active(), nullptr);
    EXPECT_EQ(TTranslator("TFileManager").Lookup("FileTypes", "Script File (*.dsc)"), "Script File (*.dsc)");
}

TEST_F(LanguageFilterTest, LooksUpByFormSectionAndKeyWithoutRegardToCase)
{
    WriteLanguage("Chinese", "[TFileManager]\r\nFileTypes=\xe8\x84\x9a\xe6\x9c\xac (*.dsc)\r\n"
                             "[TClockPlayForm]\r\nMonday:zh_CN=\xe6\x98\x9f\xe6\x9c\x9f\xe4\xb8\x80\r\n");
    WriteLanguage("English", "");
    TLanguageFilter filter(folder.path());
    // TTranslator takes no filter as an argument; it finds the active one, so without this call
    // the lookups below would return their defaults.
    filter.Activate();
    filter.SetLanguageIndex(0);
    EXPECT_EQ(filter.LanguageName(), "Chinese");
    EXPECT_EQ(TTranslator("tfilemanager").Lookup("filetypes", "x"), QString::fromUtf8("\xe8\x84\x9a\xe6\x9c\xac (*.dsc)"));
    EXPECT_EQ(TTranslator("TClockPlayForm").Lookup("Monday:zh_CN", "Monday"), QString::fromUtf8("\xe6\x98\x9f\xe6\x9c\x9f\xe4\xb8\x80"));
    // The colon and what follows belong to the key. Only Monday:zh_CN is in the file, so Monday:en
    // falls back to the default.
    EXPECT_EQ(TTranslator("TClockPlayForm").Lookup("Monday:en", "Monday"), "Monday");
    // Both ways find the text, so the different defaults "x" and "y" play no part in the
    // comparison.
    EXPECT_EQ(TTranslator("TFileManager").Lookup("FileTypes", "x"), filter.Lookup("TFileManager", "FileTypes", "y"));
}

TEST_F(LanguageFilterTest, AnIndexOutOfRangeReturnsToTheDefaults)
{
    WriteLanguage("Deutsch", "[TForm]\r\nk=v\r\n");
    // The filter is never activated here: its own Lookup works without that.
    TLanguageFilter filter(folder.path());
    filter.SetLanguageIndex(0);
    EXPECT_EQ(filter.Lookup("TForm", "k", "d"), "v");
    // There is only one language, so 5 is out of range. The index becomes -1 and the texts loaded
    // before must no longer be found.
    filter.SetLanguageIndex(5);
    EXPECT_EQ(filter.LanguageIndex(), -1);
    EXPECT_EQ(filter.Lookup("TForm", "k", "d"), "d");
}

TEST_F(LanguageFilterTest, TellsListenersUntilTheyAreRemoved)
{
    TLanguageFilter filter(folder.path());
    int told = 0;
    const int id = filter.AddLanguageChangeListener([&told] { ++told; });
    // Listeners are told even when the index selects no language. The second call comes after the
    // removal, so the count stays at 1.
    filter.SetLanguageIndex(-1);
    filter.RemoveLanguageChangeListener(id);
    filter.SetLanguageIndex(-1);
    EXPECT_EQ(told, 1);
}

TEST_F(LanguageFilterTest, AFilterThatGoesIsNoLongerActive)
{
    {
        // The inner block ends the filter's life before the last check. Without its withdrawal on
        // destruction, the shared pointer would refer to an object that is gone.
        TLanguageFilter filter(folder.path());
        filter.Activate();
        EXPECT_EQ(TLanguageFilter::Active(), &filter);
    }
    EXPECT_EQ(TLanguageFilter::Active(), nullptr);
}

// The texts as the filter once read them, through the INI layer's section
// and key lists: the reference for the one-pass reading.
QHash<QString, QHash<QString, QString>> TextsThroughTheIniLayer(const QString &fileName)
{
    QHash<QString, QHash<QString, QString>> texts;
    const TIniFile file(fileName);
    for (const QString &section : file.ReadSections()) {
        // Sections and keys are stored in lower case, so lookups in this table must use toLower()
        // as well.
        QHash<QString, QString> &keys = texts[section.toLower()];
        for (const QString &line : file.ReadSectionValues(section)) {
            const int eq = line.indexOf('=');
            // A line without a name before the equals sign is skipped, and the first of several
            // equal keys is kept. The value is everything after the first equals sign.
            if (eq > 0 && !keys.contains(line.left(eq).toLower()))
                keys.insert(line.left(eq).toLower(), line.mid(eq + 1));
        }
    }
    return texts;
}

struct LanguageFileCase {
    const char *name;
    QByteArray bytes;
};

void PrintTo(const LanguageFileCase &c, std::ostream *os) { *os << c.name; }

// Adds the table of files to the fixture that owns the folder, so the same helper writes the file
// for each case.
class LanguageFileTest : public LanguageFilterTest, public testing::WithParamInterface<LanguageFileCase> {};

TEST_P(LanguageFileTest, ReadsEveryTextAsTheIniLayerDoes)
{
    WriteLanguage("Tricky", GetParam().bytes);
    TLanguageFilter filter(folder.path());
    filter.SetLanguageIndex(0);
    const auto reference = TextsThroughTheIniLayer(folder.path() + "/Tricky.ini");

    // Every name of the file as written and in other cases, and one absent.
    QStringList sections{"Absent"};
    QStringList keys{"absent"};
    for (const QString &raw : ini::SplitLines(GetParam().bytes)) {
        // Headers and key lines put their names in separate lists; other lines, such as comments
        // and junk, add nothing.
        const ini::TIniLine line = ini::ParseLine(raw);
        QStringList &names = line.kind == ini::TIniLine::Section ? sections : keys;
        // Four spellings of each name are tried. Case folding is included because for some letters
        // it differs from lower case, and a filter that compared folded names would then find
        // texts that the reference does not have.
        if (line.kind != ini::TIniLine::Other)
            names << line.name << line.name.toUpper() << line.name.toLower() << line.name.toCaseFolded();
    }
    int found = 0;
    // Every section is combined with every key, also with keys that occur only in other sections.
    // A text that slips into the wrong section is noticed this way.
    for (const QString &section : sections)
        for (const QString &key : keys) {
            const auto texts = reference.constFind(section.toLower());
            const QString expected = texts == reference.constEnd() ? "<default>" : texts->value(key.toLower(), "<default>");
            EXPECT_EQ(filter.Lookup(section, key, "<default>"), expected)
                << section.toStdString() << " / " << key.toStdString();
            // The comparison counts as 0 or 1, so this adds up the lookups for which a text
            // exists.
            found += expected != "<default>";
        }
    // Without this check a case would pass even if both readers found nothing and only defaults
    // were compared.
    EXPECT_GT(found, 0);
}

// The expected texts are not listed here; they come from the reference. In "duplicate sections",
// for example, A gives k=1 from its first block, while j=4 stands only in the later [a] and must
// read as the default. The other rows stress line ends, quotes, headers that are unclosed or
// empty, and letters beyond ASCII.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageFileTest,
    testing::Values(
        LanguageFileCase{"duplicate sections", "[A]\r\nk=1\r\n[B]\r\nk=2\r\n[a]\r\nk=3\r\nj=4\r\n[A]\r\nm=5\r\n"},
        LanguageFileCase{"duplicate keys", "[A]\r\nk=1\r\nK=2\r\n k = 3\r\nj=\r\nj=4\r\n"},
        LanguageFileCase{"case of names", "[TMainForm]\r\nself.Caption=x\r\nSELF.caption=y\r\n[TMAINFORM]\r\nHint=z\r\n"},
        LanguageFileCase{"blanks and quotes",
                         "  [ A b ]  \r\n  k  =  v  w  \r\n\r\n   \r\n=no name\r\n q = \"quoted\" \r\n"
                         "s='single'\r\nh=\"half\r\n"},
        LanguageFileCase{"comments and junk", "; [A]\r\n[A]\r\n;k=1\r\nk=2\r\n#x=3\r\njunk line\r\n[B] tail\r\nt=4\r\n"},
        LanguageFileCase{"no trailing line end", "[A]\r\nk=1\r\n[B]\r\nlast=v"},
        LanguageFileCase{"mixed line ends", "[A]\rk=1\nj=2\r\n[B]\n\rm=3\r\r\nn=4"},
        LanguageFileCase{"byte-order mark", "\xef\xbb\xbf[A]\r\nk=v\r\n"},
        LanguageFileCase{"keys before the first section", "k=0\r\n[A]\r\nk=1\r\n"},
        LanguageFileCase{"unclosed and empty headers", "[A\r\nk=1\r\n[]\r\nk=2\r\n[ ]\r\nj=3\r\n"},
        LanguageFileCase{"value holding equals signs", "[A]\r\nk=a=b\r\nurl=http://x/?a=1\r\n"},
        LanguageFileCase{"letters beyond ASCII",
                         "[\xc3\x84rger]\r\n\xc3\x96l=1\r\n[\xc3\xa4RGER]\r\n\xc3\xb6l=2\r\n"
                         "[\xce\xa3]\r\n\xcf\x83=3\r\n\xcf\x82=4\r\n"},
        LanguageFileCase{"names that fold alike but differ in lower case",
                         "[\xc5\xbf]\r\nk=1\r\n[s]\r\nk=2\r\nj=3\r\n[S]\r\n\xc5\xbfk=4\r\nsk=5\r\n"
                         "[\xc2\xb5]\r\n\xce\xbc=6\r\n\xc2\xb5=7\r\n"}));

}  // namespace
}  // namespace platform
