// The watchdog window: the vendor list and pictures, the package of a new
// document and of a vendor, a choice of the code already set, an unknown
// code, the "Send to WEB" command and the link.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>

#include "core/ui/link_label.h"
#include "setting_window_fixture.h"
#include "settings/ui/watchdog_edit_form.h"
#include "support/test_files.h"
#include "workspace/dialog_driver.h"

namespace settingsuitest {
namespace {

using settings::TWatchDogManager;
using settings::ui::TWatchDogEditForm;
using testsupport::WriteFile;
using workspacetest::Child;

// Builds the whole expected configure.xml around one device type, so that the tests differ only in
// that word. The comparison covers every byte, including the CRLF line ends.
QByteArray Xml(const char *type)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<configure configuretype=\"watchdog\" "
                      "version=\"151102\">\r\n  <device type=\"")
           + type + "\"/>\r\n</configure>\r\n";
}

// Opens the watchdog window and keeps a pointer to its vendor list. The pictures are looked up by
// name whenever they are checked.
class WatchDogEditFormTest : public KindWindowFixture<TWatchDogManager, TWatchDogEditForm> {
protected:
    void SetUp() override
    {
        SettingWindowFixture::SetUp();
        OpenWindow(true);
        list = Child<QComboBox>(form.get(), "cbo1");
    }
    // Which of the five vendor pictures is visible.
    std::vector<bool> Pictures() const
    {
        std::vector<bool> shown;
        // The names follow the order of the list without its "None" entry, so list index 2 belongs
        // to position 1 here. isVisible() is true only while the window itself is shown as well.
        for (const char *name : {"imgIei", "imgAdvantech", "imgKorenix", "imgCongatec", "imgLanner"})
            shown.push_back(Child<QLabel>(form.get(), name)->isVisible());
        return shown;
    }

    QComboBox *list = nullptr;
};

TEST_F(WatchDogEditFormTest, ANewDocumentExportsNoneInBodyAndSummary)
{
    // The list has "None" at index 0 and the five vendors after it. The count is asserted first
    // because the checks below read entries by index.
    ASSERT_EQ(list->count(), 6);
    EXPECT_EQ(list->itemText(0), "None");
    EXPECT_EQ(list->itemText(4), "congatec");
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(Pictures(), std::vector<bool>(5, false));
    EXPECT_EQ(ExportedMember(*form, "configure.xml"), Xml("NONE"));
    EXPECT_EQ(ExportedMember(*form, "configure.info"), "NONE\r\n");
}

TEST_F(WatchDogEditFormTest, AVendorShowsItsPictureAndExportsItsType)
{
    list->setCurrentIndex(2);
    EXPECT_EQ(manager->SettingsFile().DogType(), 2);
    // Exactly one picture may be visible. The next check makes sure that the label really has an
    // image and is not just an empty visible label.
    EXPECT_EQ(Pictures(), (std::vector<bool>{false, true, false, false, false}));
    EXPECT_FALSE(Child<QLabel>(form.get(), "imgAdvantech")->pixmap().isNull());
    EXPECT_EQ(form->windowTitle(), "WatchDog - " + manager->GetFileName() + " *");
    EXPECT_EQ(ExportedMember(*form, "configure.xml"), Xml("ADVANTECH"));
    EXPECT_EQ(ExportedMember(*form, "configure.info"), "ADVANTECH\r\n");
    // Going back to "None" must hide the vendor's picture again.
    list->setCurrentIndex(0);
    EXPECT_EQ(Pictures(), std::vector<bool>(5, false));
}

TEST_F(WatchDogEditFormTest, ChoosingTheCodeAlreadySetLeavesTheDocumentUnmodified)
{
    // Qt does not emit currentIndexChanged when the same index is set again, so the signal is sent
    // by hand to reach the window's handler with an unchanged code.
    emit list->currentIndexChanged(list->currentIndex());
    EXPECT_FALSE(manager->GetModified());
}

TEST_F(WatchDogEditFormTest, AnUnknownCodeShowsNoSelectionAndExportsNone)
{
    const QString file = NewFolder("open") + "/odd.dwd";
    // The list covers the codes 0 to 5, so 8 has no entry.
    WriteFile(file, "[General]\r\nDogType=8\r\n");
    prompts_.openChoice = file;
    Trigger(*form, "Act_OpenFile");
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_EQ(Pictures(), std::vector<bool>(5, false));
    // Showing an unknown code as no selection must not count as an edit, which would mark a
    // document that was merely opened.
    EXPECT_FALSE(manager->GetModified());
    // In the package an unknown code reads the same as "None", both in the body and in the
    // summary.
    EXPECT_EQ(ExportedMember(*form, "configure.xml"), Xml("NONE"));
    EXPECT_EQ(ExportedMember(*form, "configure.info"), "NONE\r\n");
}

TEST_F(WatchDogEditFormTest, SendToWebHasNoDotsAndTheLinkLeadsToOurPage)
{
    QAction *send = form->Action("Act_SendToWeb");
    // The ampersand marks the shortcut letter in the menu text and must not appear in the tool
    // tip.
    EXPECT_EQ(send->text(), "&Send to WEB");
    EXPECT_EQ(send->toolTip(), "Send to WEB");
    send->trigger();
    // Asserted rather than expected, because the next line reads the first entry and would run
    // past an empty list.
    ASSERT_EQ(sent_.size(), 1);
    EXPECT_TRUE(sent_[0].startsWith("web:")) << sent_[0].toStdString();

    core::TLinkLabel *link = form->Link();
    EXPECT_EQ(link->text(), "Learn More...");
    EXPECT_EQ(link->LinkTarget(), settings::ui::WatchDogInfoAddress);
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(link->isVisible());
    EXPECT_FALSE(Child<QLabel>(form.get(), "lbl2")->isVisible());
}

}  // namespace
}  // namespace settingsuitest
