/*
 * Drives the device-type picker, the include-file picker and the package export dialog through
 * their own widgets and checks what they leave behind. The picker writes into the settings object
 * it was built with, the include dialog hands its result back through the caller's list, and the
 * export dialog takes a loaded project plus the shared configuration and puts a package on disk. A
 * modal dialog runs inside the call that opens it, so its answer has to be registered with
 * WhenShown before that call.
 */
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "core/export_package_settings.h"
#include "model/file_db.h"
#include "publish/ui/export/device_type_select_form.h"
#include "publish/ui/export/package_export_form.h"
#include "publish/ui/export/package_include_file_select_form.h"
#include "publish/ui/send_log_page.h"
#include "publish/ui/support/upload_test_fixture.h"
#include "workspace/dialog_driver.h"

using publish::TDeviceTypeSelectForm;
using publish::TPackageExportForm;
using publish::TPackageIncludeFileSelectForm;

namespace uploadtest {
namespace {

TEST(DeviceTypesTest, EditionsBetweenBarsGiveTheDeviceKinds)
{
    // The flags add up as bits: ANDROID and LINUX_ARM give 1, XIXUN gives 2, so ANDROID with XIXUN
    // gives 3. A name counts only as a whole entry between bars, which is why the bare WIN32 and
    // the longer ARMX both give 0.
    struct Case {
        QString text;
        int flags;
    } cases[] = {
        {"|", 0},
        {"", 0},
        {core::TExportPackageSettings::DefaultDeviceType, 1},
        {"|DORUNPLAYER_XIXUN|", 2},
        {"|DORUNPLAYER_ANDROID|DORUNPLAYER_XIXUN|", 3},
        {"|DORUNPLAYER_LINUX_ARM|", 1},
        {"DORUNPLAYER_WIN32", 0},
        {"|DORUNPLAYER_LINUX_ARMX|", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TDeviceTypeSelectForm::DeviceTypesOf(c.text), c.flags) << c.text.toStdString();
}

class ExportDialogsTest : public UploadUiTest {};

TEST_F(ExportDialogsTest, DeviceTypeBoxesFollowTheSettingAndOkRewritesIt)
{
    core::TExportPackageSettings &settings = config_->ExportPackageSettings();
    settings.DeviceType = "|DORUNPLAYER_LINUX|DORUNPLAYER_XIXUN|";
    TDeviceTypeSelectForm form(nullptr, settings);
    // LINUX ticks box 1 and leaves box 2, its ARM variant, alone although the one name begins with
    // the other.
    const bool ticked[] = {false, true, false, false, true};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(form.Box(i)->isChecked(), ticked[i]) << i;
    EXPECT_EQ(form.Box(2)->text(), "DORUNPLAYER LINUX (ARM)");
    for (int i = 0; i < 5; ++i)
        form.Box(i)->setChecked(false);
    form.Save();
    EXPECT_EQ(settings.DeviceType, "|");
    // Ticked in reverse, so the saved text shows that entries follow the order of the boxes and
    // not that of the clicks.
    form.Box(4)->setChecked(true);
    form.Box(0)->setChecked(true);
    form.Save();
    EXPECT_EQ(settings.DeviceType, "|DORUNPLAYER_WIN32|DORUNPLAYER_XIXUN|");
}

TEST_F(ExportDialogsTest, SelectAllShowsTheRowsAndSetsThem)
{
    // The second list holds the files left out, so b.png starts unticked and the box above starts
    // half ticked.
    TPackageIncludeFileSelectForm form(nullptr, {"/m/a.png", "/m/b.png", "/m/c.png"}, {"/m/b.png"});
    QTreeWidget *list = form.FileList();
    EXPECT_EQ(list->topLevelItem(1)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(form.SelectAll()->checkState(), Qt::PartiallyChecked);
    list->topLevelItem(1)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(form.SelectAll()->checkState(), Qt::Checked);
    form.SelectAll()->click();
    EXPECT_EQ(form.SelectAll()->checkState(), Qt::Unchecked);
    EXPECT_EQ(form.Unticked(), QStringList({"/m/a.png", "/m/b.png", "/m/c.png"}));
    list->topLevelItem(2)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(form.SelectAll()->checkState(), Qt::PartiallyChecked);
    // From the half-ticked state a click ticks every row; from the fully ticked state above it
    // cleared them.
    form.SelectAll()->click();
    EXPECT_EQ(form.Unticked(), QStringList());
    EXPECT_EQ(form.SelectAll()->checkState(), Qt::Checked);

    // With no rows nothing is left out, and the box reads as ticked.
    TPackageIncludeFileSelectForm empty(nullptr, {}, {});
    EXPECT_EQ(empty.SelectAll()->checkState(), Qt::Checked);
}

TEST_F(ExportDialogsTest, CancellingTheIncludeDialogKeepsTheExclusions)
{
    QStringList excluded = {"/m/b.png"};
    workspacetest::WhenShown<TPackageIncludeFileSelectForm>([](TPackageIncludeFileSelectForm *form) {
        // This ticks both rows, so a dialog that wrote its state back on reject would empty the
        // list.
        form->SelectAll()->click();
        form->reject();
    });
    EXPECT_FALSE(publish::ExecutePackageIncludeFileSelectForm(nullptr, {"/m/a.png", "/m/b.png"}, excluded));
    EXPECT_EQ(excluded, QStringList({"/m/b.png"}));
    workspacetest::WhenShown<TPackageIncludeFileSelectForm>([](TPackageIncludeFileSelectForm *form) {
        // Swaps the two ticks: the accepted result replaces the old exclusions instead of adding
        // to them.
        form->FileList()->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        form->FileList()->topLevelItem(1)->setCheckState(0, Qt::Checked);
        form->accept();
    });
    EXPECT_TRUE(publish::ExecutePackageIncludeFileSelectForm(nullptr, {"/m/a.png", "/m/b.png"}, excluded));
    EXPECT_EQ(excluded, QStringList({"/m/a.png"}));
}

TEST_F(ExportDialogsTest, ExportWritesThePackageWithoutTheFilesLeftOutAndShowsIt)
{
    const QString projectFile = MakeProject("My Show.dsc", {"a.png", "b.png"});
    model::TFileDB project;
    project.LoadFromFile(projectFile);
    // Declared outside the block because the callback refers to it and it is read after the form
    // is gone.
    QStringList shown;
    {
        TPackageExportForm form(nullptr, projectFile, project, *config_);
        form.ShowFile = [&shown](const QString &file) { shown << file; };
        EXPECT_EQ(form.ExportTo()->text(), Path("export/My Show.package"));
        EXPECT_TRUE(QDir(Path("export")).exists());
        EXPECT_TRUE(form.OpenFolder()->isChecked());
        // ExcludedFiles gives access to the form's own list, so the test sets it without opening
        // the include dialog.
        form.ExcludedFiles() = {Media("b.png")};
        // The export has ended when this returns, so the checks below need no waiting.
        form.ExportClick();
        EXPECT_EQ(form.Pages()->currentIndex(), 1);
        EXPECT_FALSE(LogMessages(*form.Log()).isEmpty());
        EXPECT_TRUE(form.StartButton()->isEnabled());
        EXPECT_FALSE(form.Running());
        // Changed after the export: the path has to be shown for this run, while the new state is
        // what the configuration must hold once the form is gone.
        form.OpenFolder()->setChecked(false);
    }
    EXPECT_EQ(shown, QStringList({Path("export/My Show.package")}));
    const QStringList members = Extracted(Path("export/My Show.package"));
    EXPECT_TRUE(members.contains("script.dsc")) << members.join(" ").toStdString();
    EXPECT_TRUE(members.contains("script_E.xml"));
    const QString media = members.filter(".png").join(",");
    EXPECT_EQ(members.filter(".png").size(), 1) << members.join(" ").toStdString();
    EXPECT_FALSE(config_->ExportPackageSettings().OpenFolderAfterPackageExported);

    // The folder choice carries over through the configuration; the exclusions belong to one
    // dialog and start empty again.
    TPackageExportForm again(nullptr, projectFile, project, *config_);
    EXPECT_FALSE(again.OpenFolder()->isChecked());
    EXPECT_TRUE(again.ExcludedFiles().isEmpty());
}

TEST_F(ExportDialogsTest, WriterFailureEndsTheExportAndReleasesTheDialog)
{
    model::TFileDB project;
    project.LoadFromFile(MakeProject("s.dsc", {"a.png"}));
    TPackageExportForm form(nullptr, Path("s.dsc"), project, *config_);
    bool shown = false;
    form.ShowFile = [&shown](const QString &) { shown = true; };
    // An ordinary file takes the place of the target's folder, so the package cannot be created
    // below it.
    WriteFile(Path("plain file"), "x");
    form.ExportTo()->setText(Path("plain file/s.package"));
    // The exception passes through ExportClick to the caller, and the form must still have left
    // its running state on the way out.
    EXPECT_ANY_THROW(form.ExportClick());
    EXPECT_FALSE(shown);
    EXPECT_FALSE(form.Running());
    EXPECT_TRUE(form.StartButton()->isEnabled());
}

}  // namespace
}  // namespace uploadtest
