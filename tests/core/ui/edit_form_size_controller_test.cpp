/*
 * Checks that a form's size is kept in an ini file from one form to the next and is held to at
 * least the design size. The tests read or write the file through Settings() before or after a
 * TSampleEditForm lives; that form is 400 x 300 when it attaches its controller, which makes this
 * the lower limit.
 */
#include "core/ui/edit_form_size_controller.h"

#include <QFile>
#include <gtest/gtest.h>

#include <memory>

#include "core/app_data_utility.h"
#include "sample_edit_form.h"
#include "platform/ini_file.h"

namespace core {
namespace {

class EditFormSizeTest : public testing::Test {
protected:
    // A file left by an earlier test would give the next form its size.
    void SetUp() override { QFile::remove(SettingsName()); }
    QString SettingsName() const { return AppDataUtility->AppDataPath() + "doruneditor.exe.ini"; }
    platform::TIniFile Settings() const { return platform::TIniFile(SettingsName()); }

    TAppDataUtilityScope data;
};

TEST_F(EditFormSizeTest, WritesTheRememberedSizeUnderTheFormsClassName)
{
    {
        TSampleEditForm form;
        form.show();
        form.resize(640, 480);
    }
    // Read after the inner block, because the size is sure to be written only once the form is
    // gone.
    EXPECT_EQ(Settings().ReadInteger("TSampleEditForm", "Width", 0), 640);
    EXPECT_EQ(Settings().ReadInteger("TSampleEditForm", "Height", 0), 480);
}

TEST_F(EditFormSizeTest, AppliesTheSavedSize)
{
    Settings().WriteInteger("TSampleEditForm", "Width", 700);
    Settings().WriteInteger("TSampleEditForm", "Height", 500);
    TSampleEditForm form;
    EXPECT_EQ(form.size(), QSize(700, 500));
}

TEST_F(EditFormSizeTest, SavedSizeBelowTheDesignSizeIsIgnored)
{
    Settings().WriteInteger("TSampleEditForm", "Width", 100);
    // Width and height are judged apart: 100 is below 400 and gives 400, while 350 is above 300
    // and is applied.
    Settings().WriteInteger("TSampleEditForm", "Height", 350);
    {
        TSampleEditForm form;
        EXPECT_EQ(form.size(), QSize(400, 350));
        EXPECT_EQ(form.minimumSize(), QSize(400, 300));
    }
    EXPECT_EQ(Settings().ReadInteger("TSampleEditForm", "Width", 0), 400);
}

TEST_F(EditFormSizeTest, CanResizeKeepsAtLeastTheDesignSize)
{
    TSampleEditForm form;
    int width = 50;
    int height = 900;
    // Both arguments are changed in place: 50 is raised to 400 and 900 stays.
    form.sizeController->CanResize(width, height);
    EXPECT_EQ(width, 400);
    EXPECT_EQ(height, 900);
}

}  // namespace
}  // namespace core
