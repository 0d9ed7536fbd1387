/*
 * Checks how a form's texts follow the chosen language. The fixture writes two language files,
 * activates a filter over their folder and builds a form whose child object names match the keys
 * in the German file. A TFormTranslator tied to the form then changes the texts whenever the
 * filter's language index changes, for as long as the translator lives.
 */
#include "core/ui/form_translator.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/language_filter.h"

namespace core {
namespace {

class FormTranslatorTest : public testing::Test {
protected:
    void SetUp() override
    {
        QFile german(lang.path() + "/Deutsch.ini");
        ASSERT_TRUE(german.open(QIODevice::WriteOnly));
        german.write("[TSampleForm]\r\nself.Caption=Beispiel\r\nbtnSave.Caption=&Speichern\r\n"
                     "btnSave.Hint=Speichert\r\ncmbKind.Items[1]=Zwei\r\n");
        german.close();
        QFile english(lang.path() + "/English.ini");
        // Opening creates the file. It stays empty, so the language is listed but translates
        // nothing.
        ASSERT_TRUE(english.open(QIODevice::WriteOnly));
        filter.Activate();

        form.setWindowTitle("Sample");
        save = new QPushButton("&Save", &form);
        save->setObjectName("btnSave");
        save->setToolTip("Saves");
        kind = new QComboBox(&form);
        kind->setObjectName("cmbKind");
        kind->addItems({"One", "Two"});
        // Has no object name, so no key can address it and its text must never change.
        unnamed = new QLabel("Unnamed", &form);
    }

    QTemporaryDir lang;
    // Declared after lang because its initializer reads the folder's path.
    platform::TLanguageFilter filter{lang.path()};
    QDialog form;
    QPushButton *save = nullptr;
    QComboBox *kind = nullptr;
    QLabel *unnamed = nullptr;
};

TEST_F(FormTranslatorTest, ListsTheLanguageFiles)
{
    EXPECT_EQ(filter.LanguageNames(), (QStringList{"Deutsch", "English"}));
    // No language has been chosen yet.
    EXPECT_EQ(filter.LanguageIndex(), -1);
}

TEST_F(FormTranslatorTest, TranslatesCaptionsHintsAndItemsAfterALanguageChange)
{
    TFormTranslator translator(&form, "TSampleForm");
    int afterChange = 0;
    translator.AfterLanguageChange = [&afterChange] { ++afterChange; };
    EXPECT_EQ(save->text(), "&Save");
    filter.SetLanguageIndex(0);
    EXPECT_EQ(form.windowTitle(), "Beispiel");
    EXPECT_EQ(save->text(), "&Speichern");
    EXPECT_EQ(save->toolTip(), "Speichert");
    // Item indexes count from 0 and the file has a key for item 1 alone, so the first item keeps
    // its text.
    EXPECT_EQ(kind->itemText(0), "One");
    EXPECT_EQ(kind->itemText(1), "Zwei");
    EXPECT_EQ(unnamed->text(), "Unnamed");
    EXPECT_EQ(afterChange, 1);
}

TEST_F(FormTranslatorTest, ALanguageWithoutTheKeysShowsTheEnglishDefaults)
{
    TFormTranslator translator(&form, "TSampleForm");
    filter.SetLanguageIndex(0);
    // The texts shown now are German, so going back to English needs the defaults remembered from
    // before the first change.
    filter.SetLanguageIndex(1);
    EXPECT_EQ(form.windowTitle(), "Sample");
    EXPECT_EQ(save->text(), "&Save");
    EXPECT_EQ(kind->itemText(1), "Two");
    EXPECT_EQ(translator.Translator().Lookup("Missing", "Default"), "Default");
}

TEST_F(FormTranslatorTest, TranslatesAtOnceIntoTheCurrentLanguage)
{
    filter.SetLanguageIndex(0);
    // The section is found whatever its case: "tsampleform" matches [TSampleForm]. No change of
    // language follows, so the constructor itself must translate.
    TFormTranslator translator(&form, "tsampleform");
    EXPECT_EQ(save->text(), "&Speichern");
}

TEST_F(FormTranslatorTest, StopsListeningWhenGone)
{
    {
        TFormTranslator translator(&form, "TSampleForm");
    }
    // The filter outlives the translator, which must have signed off by now, or this call would
    // reach a freed object.
    filter.SetLanguageIndex(0);
    EXPECT_EQ(save->text(), "&Save");
}

}  // namespace
}  // namespace core
