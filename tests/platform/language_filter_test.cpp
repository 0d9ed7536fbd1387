#include "platform/language_filter.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/translator.h"

namespace platform {
namespace {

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
    ASSERT_EQ(TLanguageFilter::Active(), nullptr);
    EXPECT_EQ(TTranslator("TFileManager").Lookup("FileTypes", "Script File (*.dsc)"), "Script File (*.dsc)");
}

TEST_F(LanguageFilterTest, LooksUpByFormSectionAndKeyWithoutRegardToCase)
{
    WriteLanguage("Chinese", "[TFileManager]\r\nFileTypes=\xe8\x84\x9a\xe6\x9c\xac (*.dsc)\r\n"
                             "[TClockPlayForm]\r\nMonday:zh_CN=\xe6\x98\x9f\xe6\x9c\x9f\xe4\xb8\x80\r\n");
    WriteLanguage("English", "");
    TLanguageFilter filter(folder.path());
    filter.Activate();
    filter.SetLanguageIndex(0);
    EXPECT_EQ(filter.LanguageName(), "Chinese");
    EXPECT_EQ(TTranslator("tfilemanager").Lookup("filetypes", "x"), QString::fromUtf8("\xe8\x84\x9a\xe6\x9c\xac (*.dsc)"));
    EXPECT_EQ(TTranslator("TClockPlayForm").Lookup("Monday:zh_CN", "Monday"), QString::fromUtf8("\xe6\x98\x9f\xe6\x9c\x9f\xe4\xb8\x80"));
    EXPECT_EQ(TTranslator("TClockPlayForm").Lookup("Monday:en", "Monday"), "Monday");
    EXPECT_EQ(TTranslator("TFileManager").Lookup("FileTypes", "x"), filter.Lookup("TFileManager", "FileTypes", "y"));
}

TEST_F(LanguageFilterTest, AnIndexOutOfRangeReturnsToTheDefaults)
{
    WriteLanguage("Deutsch", "[TForm]\r\nk=v\r\n");
    TLanguageFilter filter(folder.path());
    filter.SetLanguageIndex(0);
    EXPECT_EQ(filter.Lookup("TForm", "k", "d"), "v");
    filter.SetLanguageIndex(5);
    EXPECT_EQ(filter.LanguageIndex(), -1);
    EXPECT_EQ(filter.Lookup("TForm", "k", "d"), "d");
}

TEST_F(LanguageFilterTest, TellsListenersUntilTheyAreRemoved)
{
    TLanguageFilter filter(folder.path());
    int told = 0;
    const int id = filter.AddLanguageChangeListener([&told] { ++told; });
    filter.SetLanguageIndex(-1);
    filter.RemoveLanguageChangeListener(id);
    filter.SetLanguageIndex(-1);
    EXPECT_EQ(told, 1);
}

TEST_F(LanguageFilterTest, AFilterThatGoesIsNoLongerActive)
{
    {
        TLanguageFilter filter(folder.path());
        filter.Activate();
        EXPECT_EQ(TLanguageFilter::Active(), &filter);
    }
    EXPECT_EQ(TLanguageFilter::Active(), nullptr);
}

}  // namespace
}  // namespace platform
