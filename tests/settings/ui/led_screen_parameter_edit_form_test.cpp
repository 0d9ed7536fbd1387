// The LED screen parameter window: adding and removing files, the device
// list, no Send to WEB, Send to Sign in mode 1 with a .ledconfigure package,
// the Tools menu's tag and the export's proposed name.
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "setting_window_fixture.h"
#include "settings/ui/led_screen_parameter_edit_form.h"
#include "support/test_files.h"
#include "workspace/dialog_driver.h"

namespace settingsuitest {
namespace {

using settings::TLedScreenParameterManager;
using settings::ui::TLedScreenParameterEditForm;
using workspacetest::Child;

// Drives the parameter window through its named child widgets and compares three views of the same
// state: the manager's document, the tree of files and the window title. SetUp opens the window
// before it looks up the tree, because the tree belongs to the form. Answers to dialogs are
// planted in prompts_ before the click that needs them, and sent_ lists what the window handed on
// for sending.
class LedScreenParameterEditFormTest : public KindWindowFixture<TLedScreenParameterManager, TLedScreenParameterEditForm> {
protected:
    void SetUp() override
    {
        SettingWindowFixture::SetUp();
        OpenWindow(true);
        files = Child<QTreeWidget>(form.get(), "lsv1");
    }
    QString Title(bool modified) const
    {
        return "LED Screen Parameter - " + manager->GetFileName() + (modified ? " *" : "");
    }

    QTreeWidget *files = nullptr;
};

TEST_F(LedScreenParameterEditFormTest, FilesAreAddedAndRemovedAndTheDeviceIsStored)
{
    const QString folder = NewFolder("files");
    testsupport::WriteFile(folder + "/a.bin", "a");
    testsupport::WriteFile(folder + "/b.bin", "b");
    prompts_.openChoice = folder + "/a.bin";
    Child<QPushButton>(form.get(), "btnAdd")->click();
    prompts_.openChoice = folder + "/b.bin";
    Child<QPushButton>(form.get(), "btnAdd")->click();
    // With an empty choice the third click must add nothing, so the count stays at 2.
    prompts_.openChoice.clear();
    Child<QPushButton>(form.get(), "btnAdd")->click();
    ASSERT_EQ(manager->SettingsFile().GetFileCount(), 2);
    ASSERT_EQ(files->topLevelItemCount(), 2);
    EXPECT_EQ(files->topLevelItem(1)->text(0), folder + "/b.bin");
    EXPECT_EQ(form->windowTitle(), Title(true));

    // Without a selection nothing is removed.
    files->clearSelection();
    Child<QPushButton>(form.get(), "btnRemove")->click();
    EXPECT_EQ(manager->SettingsFile().GetFileCount(), 2);
    // Removing row 0 moves b.bin from index 1 to 0; the document and the tree have to drop the
    // same entry.
    files->setCurrentItem(files->topLevelItem(0));
    Child<QPushButton>(form.get(), "btnRemove")->click();
    ASSERT_EQ(manager->SettingsFile().GetFileCount(), 1);
    EXPECT_EQ(manager->SettingsFile().GetFile(0), folder + "/b.bin");
    EXPECT_EQ(files->topLevelItemCount(), 1);

    Child<QComboBox>(form.get(), "cbb1")->setCurrentIndex(1);
    EXPECT_EQ(manager->SettingsFile().DeviceType(), 1);
    // Answering No lets New discard the pending changes. The file list empties, yet the device
    // list stays at index 1.
    prompts_.saveAnswer = core::TSaveAnswer::No;
    Trigger(*form, "Act_NewFile");
    EXPECT_EQ(files->topLevelItemCount(), 0);
    EXPECT_EQ(Child<QComboBox>(form.get(), "cbb1")->currentIndex(), 1);
}

TEST_F(LedScreenParameterEditFormTest, ThePackageGoesToSignsOnlyInModeOne)
{
    QAction *web = form->Action("Act_SendToWeb");
    EXPECT_FALSE(web->isVisible());
    EXPECT_FALSE(web->isEnabled());
    // The hidden action cannot be triggered by a user, so the method is called directly to show
    // that it sends nothing by itself either.
    form->SendToWeb();
    EXPECT_TRUE(sent_.isEmpty());

    // completeBaseName() drops the last suffix alone: "a.b.c" gives "a.b", so dots inside a
    // document's name survive in the package name.
    const QString package = config_->GetExportFileName(QFileInfo(manager->GetFileName()).completeBaseName() + ".ledconfigure");
    Trigger(*form, "Act_SendToSign");
    // The entry ends in the mode, 1 here.
    EXPECT_EQ(sent_, QStringList{"sign:" + package + ":1"});
    const QStringList members = Unpack(package, config_->LedConfigurePackagePassword, NewFolder("sent"));
    EXPECT_EQ(members, QStringList{"operation.xml"});

    // Cleared so that the list holds this export's question and nothing from earlier steps.
    prompts_.asked.clear();
    prompts_.saveChoice.clear();
    form->Export();
    EXPECT_EQ(prompts_.asked, QStringList{"save-as:" + package});
}

}  // namespace
}  // namespace settingsuitest
