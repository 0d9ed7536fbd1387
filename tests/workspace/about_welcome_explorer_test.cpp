// The About box's module list, the welcome pane's footer and branding, the
// web link's hover look and the file explorer's navigation and drags.
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include "core/app_data_utility.h"
#include "core/config_manager.h"
#include "core/log_manager.h"
#include "core/oem_controller.h"
#include "core/ui/custom_app_loader.h"
#include "core/ui/link_label.h"
#include "dialog_driver.h"
#include "workspace/about_form.h"
#include "workspace/background_form.h"
#include "workspace/file_explorer_form.h"
#include "workspace/workspace_errors.h"

namespace {

using namespace workspace;
using core::TLinkLabel;
using workspacetest::WhenShown;

// Two managers, as the editor's loader creates its first two.
class TTestLoader : public core::TCustomAppLoader {
public:
    bool Load() override
    {
        // The order matters: the module list test expects the log manager in row 1 and the config
        // manager in row 2.
        CreateManager(core::LogManager);
        CreateManager(core::ConfigManager);
        return true;
    }
};

// Gives each test a fresh loader, installed as the global one, so that the form finds the managers
// it lists.
class AboutFormTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Without an address the bus is looked for in the runtime folder, which the shared main
        // has pointed at the temporary home.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        loader_ = std::make_unique<TTestLoader>();
        // Set before Load, so the global already points at this loader while the managers are
        // created.
        core::AppLoader = loader_.get();
        loader_->Load();
    }
    void TearDown() override
    {
        // Cleared first, so the global does not point at a destroyed loader.
        core::AppLoader = nullptr;
        loader_.reset();
    }

    core::TAppDataUtilityScope data_;
    std::unique_ptr<TTestLoader> loader_;
};

// QTableWidget gives a null item for a cell that was not set, so callers must name filled cells.
QString Cell(QTableWidget *table, int row, int column) { return table->item(row, column)->text(); }

// An oem.inf with the given lines in section "OEM".
QString WriteOem(const QTemporaryDir &folder, const QString &lines)
{
    // Returns the folder, which is what the controller takes. The check is an EXPECT because
    // ASSERT needs a function returning void.
    QFile file(folder.filePath("oem.inf"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(("[OEM]\n" + lines).toUtf8());
    return folder.path();
}

TEST_F(AboutFormTest, ListsTheProgramThenEveryManagerInCreationOrder)
{
    // The temporary folder is empty, so there is no branding, and it is deleted again once the
    // form has been constructed.
    TAboutForm form{core::TOemController(QTemporaryDir().path())};
    QTableWidget *modules = form.Modules();
    EXPECT_EQ(modules->horizontalHeaderItem(0)->text(), "Module");
    EXPECT_EQ(modules->horizontalHeaderItem(2)->text(), "Information");
    // One row for the program and one for each of the two managers. It is an ASSERT because the
    // cells read below must exist.
    ASSERT_EQ(modules->rowCount(), 3);
    EXPECT_EQ(Cell(modules, 0, 0), "workspace_tests");
    EXPECT_EQ(Cell(modules, 0, 1), "0.17");
    EXPECT_EQ(Cell(modules, 0, 2), "");
    EXPECT_EQ(Cell(modules, 1, 0), "TLogManager");
    // Compared with the manager's own answer, so a new version number needs no change here.
    EXPECT_EQ(Cell(modules, 1, 1), core::LogManager->GetVersion());
    EXPECT_EQ(Cell(modules, 1, 2), "Log path: " + core::LogManager->LogPath());
    EXPECT_EQ(Cell(modules, 2, 0), "TConfigManager");
    EXPECT_EQ(Cell(modules, 2, 2), core::ConfigManager->GetDescription());
    EXPECT_EQ(form.findChild<QLabel *>("lblDoruneditor1")->text(), "DORUNEDITOR");
}

TEST_F(AboutFormTest, BrandingRenamesTheProgramAndItsLink)
{
    QTemporaryDir folder;
    const QString oem = WriteOem(folder, "CustomApplicationName=1\nApplicationName=SIGNWORKS\n"
                                         "CustomWebAddress=1\nWebAddress=http://signworks.example\n");
    // With parentheses in place of the braces this line would declare a function.
    TAboutForm form{core::TOemController(oem)};
    EXPECT_EQ(form.findChild<QLabel *>("lblDoruneditor1")->text(), "SIGNWORKS");
    EXPECT_EQ(form.findChild<QLabel *>("lblDoruneditor2")->text(), "SIGNWORKS");
    // The second label repeats the text two pixels to the right of and below the first.
    EXPECT_EQ(form.findChild<QLabel *>("lblDoruneditor2")->pos(),
              form.findChild<QLabel *>("lblDoruneditor1")->pos() + QPoint(2, 2));
    EXPECT_EQ(form.WebLink()->text(), "http://signworks.example");
    EXPECT_EQ(form.WebLink()->LinkTarget(), "http://signworks.example");
}

TEST_F(AboutFormTest, CloseIsNoConfirmation)
{
    // Set up before ExecuteAboutForm runs the dialog, because this callback is what closes it.
    WhenShown<TAboutForm>([](TAboutForm *form) {
        EXPECT_EQ(form->windowTitle(), "About...");
        form->findChild<QPushButton *>("btnClose")->click();
    });
    EXPECT_FALSE(ExecuteAboutForm(nullptr));
}

TEST(BackgroundFormTest, TheMakersLineShowsOnlyAbove180Pixels)
{
    TBackgroundForm pane{core::TOemController(QTemporaryDir().path())};
    // Children of a hidden window report themselves as not visible, so the pane has to be shown
    // before the checks.
    pane.show();
    EXPECT_FALSE(pane.Banner().isNull());
    EXPECT_EQ(pane.Title()->text(), "Welcome to DORUNEDITOR");
    // 181 and 180 are the two sides of the limit; 400 comes last to prove that the hidden labels
    // return.
    for (int height : {181, 180, 120, 400}) {
        pane.resize(540, height);
        EXPECT_EQ(pane.MakerName()->isVisible(), height > 180) << height;
        EXPECT_EQ(pane.WebLink()->isVisible(), height > 180) << height;
        // Both labels keep their distance from the bottom edge, even while hidden: at a height of
        // 181 they are at 141 and 156.
        EXPECT_EQ(pane.MakerName()->y(), height - 40) << height;
        EXPECT_EQ(pane.WebLink()->y(), height - 25) << height;
    }
}

TEST(BackgroundFormTest, BrandingReplacesTheTextsAndAMissingWelcomeFileIsAnError)
{
    QTemporaryDir folder;
    QFile welcome(folder.filePath("welcome.txt"));
    ASSERT_TRUE(welcome.open(QIODevice::WriteOnly));
    welcome.write("Welcome to SIGNWORKS\nPick a window.\n");
    // Closing flushes the text to disk before the pane reads it. The first line becomes the title,
    // the second the hint.
    welcome.close();
    const QString oem = WriteOem(folder, "CustomWelcomeContent=1\nWelcomeContent=welcome.txt\n"
                                         "CustomManufacturerName=1\nManufacturerName=Signworks Ltd\n"
                                         "CustomWebAddress=1\nWebAddress=http://signworks.example\n");
    TBackgroundForm pane{core::TOemController(oem)};
    EXPECT_EQ(pane.Title()->text(), "Welcome to SIGNWORKS");
    EXPECT_EQ(pane.Hint()->text(), "Pick a window.");
    EXPECT_EQ(pane.MakerName()->text(), "Signworks Ltd");
    EXPECT_EQ(pane.WebLink()->LinkTarget(), "http://signworks.example");

    // The oem.inf still names the file, so its absence is the one thing that differs from the pane
    // above.
    ASSERT_TRUE(QFile::remove(welcome.fileName()));
    try {
        TBackgroundForm broken{core::TOemController(oem)};
        FAIL() << "no error";
    } catch (const EFOpenError &e) {
        // The path is part of the expected start; the text after it is left open.
        EXPECT_TRUE(e.Message().startsWith("Cannot open file \"" + welcome.fileName() + "\"."));
    }
}

TEST(LinkLabelTest, HoverUnderlinesAndLeavingRestoresNavy)
{
    QWidget window;
    window.resize(300, 100);
    // The window owns the link and deletes it.
    auto *link = new TLinkLabel(&window);
    link->setText("http://www.quorvantis.example");
    link->adjustSize();
    window.show();
    EXPECT_EQ(link->palette().color(QPalette::WindowText), TLinkLabel::Navy);
    // Moving the pointer in gives the hover look and starts the timer that is checked below.
    QTest::mouseMove(link, QPoint(5, 5));
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->palette().color(QPalette::WindowText), TLinkLabel::Blue);
    EXPECT_TRUE(link->HoverTimer().isActive());
    QTest::mousePress(link, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(link->palette().color(QPalette::WindowText), TLinkLabel::Maroon);
    // This point is near the lower right corner, away from the link at the top left. CheckCursor
    // is called directly, so the test need not wait for a timer tick.
    QCursor::setPos(window.mapToGlobal(QPoint(290, 90)));
    link->CheckCursor();
    EXPECT_FALSE(link->font().underline());
    EXPECT_EQ(link->palette().color(QPalette::WindowText), TLinkLabel::Navy);
    EXPECT_FALSE(link->HoverTimer().isActive());
}

// Gives each test a folder of its own holding clips/intro.mp4. The explorer does not show that
// folder until the test calls SetFolder.
class FileExplorerTest : public testing::Test {
protected:
    void SetUp() override
    {
        QDir(folder_.path()).mkdir("clips");
        QFile clip(folder_.filePath("clips/intro.mp4"));
        // An empty file is enough, as the tests look at names and paths and not at content.
        ASSERT_TRUE(clip.open(QIODevice::WriteOnly));
    }
    // The index of the named entry once the explorer's folder has loaded.
    QModelIndex Entry(const QString &name)
    {
        TFileExplorerModel *model = explorer_.Model();
        // Taken once per call, so the explorer must already be in the folder that is to be
        // searched.
        const QModelIndex root = explorer_.Files()->rootIndex();
        // QFileSystemModel lists folders in the background, so the rows are searched again after
        // each wait: 100 passes of up to 50 ms, about five seconds at most.
        for (int pass = 0; pass < 100; ++pass) {
            for (int row = 0; row < model->rowCount(root); ++row)
                if (model->fileName(model->index(row, 0, root)) == name)
                    return model->index(row, 0, root);
            // Waiting runs the event loop, which the model needs to add its rows; a loaded folder
            // ends the wait early.
            QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
            loaded.wait(50);
        }
        ADD_FAILURE() << "no entry " << name.toStdString();
        return {};
    }

    QTemporaryDir folder_;
    TFileExplorerForm explorer_;
};

TEST_F(FileExplorerTest, EntersFoldersAndReportsFiles)
{
    EXPECT_EQ(explorer_.windowTitle(), "File Explorer");
    QStringList selected;
    explorer_.OnFileSelected = [&](QObject *sender, const QString &fileName) {
        EXPECT_EQ(sender, &explorer_);
        selected << fileName;
    };
    explorer_.SetFolder(folder_.path());
    EXPECT_EQ(explorer_.Places()->currentText(), QDir::cleanPath(folder_.path()));
    explorer_.ItemDoubleClicked(Entry("clips"));
    EXPECT_EQ(explorer_.Folder(), folder_.filePath("clips"));
    // Entering a folder is not reported as a selected file.
    EXPECT_TRUE(selected.isEmpty());
    explorer_.ItemDoubleClicked(Entry("intro.mp4"));
    EXPECT_EQ(selected, QStringList{folder_.filePath("clips/intro.mp4")});
    // The parent is a row like the others, and entering it leads back up.
    explorer_.ItemDoubleClicked(Entry(".."));
    EXPECT_EQ(explorer_.Folder(), QDir::cleanPath(folder_.path()));
}

TEST_F(FileExplorerTest, PlacesOfferHomeAndTheRoot)
{
    QComboBox *places = explorer_.Places();
    EXPECT_EQ(places->currentText(), QDir::homePath());
    EXPECT_NE(places->findText("/"), -1);
    // Setting the index does not emit activated, which Qt keeps for choices by the user, so the
    // test emits it itself.
    places->setCurrentIndex(places->findText("/"));
    emit places->activated(places->currentIndex());
    EXPECT_EQ(explorer_.Folder(), "/");
}

TEST_F(FileExplorerTest, DragsCarryFileUrlsToCopyOrLinkNeverToMove)
{
    explorer_.SetFolder(folder_.filePath("clips"));
    const QModelIndex clip = Entry("intro.mp4");
    // With the move action absent, a drop target is not offered a way to take the file out of its
    // folder.
    EXPECT_EQ(explorer_.Model()->supportedDragActions(), Qt::CopyAction | Qt::LinkAction);
    // The caller owns the object that mimeData returns.
    std::unique_ptr<QMimeData> data(explorer_.Model()->mimeData({clip}));
    ASSERT_TRUE(data->hasUrls());
    EXPECT_EQ(data->urls().value(0), QUrl::fromLocalFile(folder_.filePath("clips/intro.mp4")));
    EXPECT_TRUE(explorer_.Files()->dragEnabled());
}

}  // namespace
