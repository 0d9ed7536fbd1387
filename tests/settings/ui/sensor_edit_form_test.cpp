// The sensor window: filled when shown, the pictures by device, a choice of
// the code already set, a code outside the list, and a new document's
// package.
#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>

#include "setting_window_fixture.h"
#include "settings/ui/sensor_edit_form.h"
#include "support/test_files.h"
#include "workspace/dialog_driver.h"

namespace settingsuitest {
namespace {

using settings::TSensorManager;
using settings::ui::TSensorEditForm;
using testsupport::WriteFile;
using workspacetest::Child;

// Every test starts with a loaded manager and a visible window. That matters for the pictures: Qt
// reports a child as not visible while its window is hidden, so Pictures() says something only
// after show().
class SensorEditFormTest : public KindWindowFixture<TSensorManager, TSensorEditForm> {
protected:
    void SetUp() override
    {
        SettingWindowFixture::SetUp();
        OpenWindow(true);
        list = Child<QComboBox>(form.get(), "cbo1");
    }
    // Which of LINSN, NOVASTAR, SANSI is visible.
    std::vector<bool> Pictures() const
    {
        std::vector<bool> shown;
        for (const char *name : {"imgLinsn", "imgNovastar", "imgSansi"})
            shown.push_back(Child<QLabel>(form.get(), name)->isVisible());
        return shown;
    }
    // The expected title takes the file name from the manager, so it still holds after a test
    // opens another document.
    QString Title(bool modified) const { return "Sensor - " + manager->GetFileName() + (modified ? " *" : ""); }

    QComboBox *list = nullptr;
};

// NONE is a real row at index 0 but is exported as an empty type, with an info member holding just
// a line end.
TEST_F(SensorEditFormTest, ListsTheEightDevicesAndANewDocumentExportsNone)
{
    ASSERT_EQ(list->count(), 8);
    EXPECT_EQ(list->itemText(0), "NONE");
    EXPECT_EQ(list->itemText(7), "RSTECH");
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(Pictures(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(Child<QLabel>(form.get(), "imgSansi")->pixmap().isNull());
    EXPECT_EQ(ExportedMember(*form, "configure.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<configure configuretype=\"sensor\" version=\"151102\">\r\n"
              "  <device type=\"\"/>\r\n</configure>\r\n");
    EXPECT_EQ(ExportedMember(*form, "configure.info"), "\r\n");
}

TEST_F(SensorEditFormTest, ChoosingADeviceShowsOnlyItsPictureAndMarksTheDocument)
{
    // The row number is also the stored device code: row 6 is stored as 6, exported as SANSI and
    // shows the third picture. Row 4 further down shows the first picture.
    list->setCurrentIndex(6);
    EXPECT_EQ(manager->SettingsFile().DeviceType(), 6);
    EXPECT_EQ(Pictures(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(form->windowTitle(), Title(true));
    EXPECT_EQ(ExportedMember(*form, "configure.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<configure configuretype=\"sensor\" version=\"151102\">\r\n"
              "  <device type=\"SANSI\">\r\n  </device>\r\n</configure>\r\n");
    EXPECT_EQ(ExportedMember(*form, "configure.info"), "SANSI\r\n");
    list->setCurrentIndex(4);
    EXPECT_EQ(Pictures(), (std::vector<bool>{true, false, false}));
    list->setCurrentIndex(0);
    EXPECT_EQ(Pictures(), (std::vector<bool>{false, false, false}));
}

TEST_F(SensorEditFormTest, ChoosingTheCodeAlreadySetLeavesTheDocumentUnmodified)
{
    // The list emits nothing for its current item; the change handler is
    // driven with it directly.
    emit list->currentIndexChanged(list->currentIndex());
    // Selecting the stored code again must not count as an edit, or the modified flag and the
    // title's star would appear.
    EXPECT_FALSE(manager->GetModified());
    EXPECT_EQ(form->windowTitle(), Title(false));
}

TEST_F(SensorEditFormTest, AnUnknownCodeShowsNoSelectionAndTheWindowFillsWhenShown)
{
    // The list's rows are 0 to 7, so code 9 has no row and the selection becomes -1.
    const QString file = NewFolder("open") + "/odd.dse";
    WriteFile(file, "[General]\r\nDeviceType=9\r\n");
    // The window is hidden before the manager opens the file directly, so the list can get its new
    // state only from show().
    form->hide();
    ASSERT_TRUE(manager->HandleOpen(file));
    form->show();
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_EQ(Pictures(), (std::vector<bool>{false, false, false}));
    // Moving the list to -1 while filling it must not be taken as a user's choice and mark the
    // document modified.
    EXPECT_FALSE(manager->GetModified());
    // A code outside the list is exported with the same empty type as NONE.
    EXPECT_EQ(ExportedMember(*form, "configure.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<configure configuretype=\"sensor\" version=\"151102\">\r\n"
              "  <device type=\"\"/>\r\n</configure>\r\n");

    // Changed behind the hidden window, the document is shown as it is now.
    form->hide();
    manager->SettingsFile().SetDefaults();
    form->show();
    EXPECT_EQ(list->currentIndex(), 0);
}

}  // namespace
}  // namespace settingsuitest
