// The document life cycle against scripted answers and recording handlers.
#include "core/file_open_utility.h"

#include "fake_file_prompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using core::TFileOpenUtility;
using core::TSaveAnswer;

// Each handler writes a line to calls_ or names_ and, where it returns something, answers with a
// flag the test can flip at any time. Comparing those lists with prompts_.asked shows both which
// steps ran and in what order.
class FileOpenUtilityTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        fileA_ = MakeFile("a.dsc");
        fileB_ = MakeFile("b.dsc");
        utility_.NewFileName = QStringLiteral("New Script");
        // The lambdas capture this and read the result flags when called, so a flag changed in the
        // middle of a test affects the next operation.
        utility_.OnClose = [this](TFileOpenUtility *) { calls_ << "close"; return closeResult_; };
        utility_.OnNew = [this](TFileOpenUtility *) { calls_ << "new"; return newResult_; };
        utility_.OnOpen = [this](TFileOpenUtility *, const QString &name) {
            calls_ << "open:" + name;
            return openResult_;
        };
        utility_.OnSave = [this](TFileOpenUtility *, const QString &name) {
            calls_ << "save:" + name;
            return saveResult_;
        };
        utility_.OnFileNameChanged = [this](TFileOpenUtility *, const QString &name) { names_ << name; };
    }

    // Creates an empty file, closed again when the QFile goes out of scope. It uses EXPECT_TRUE
    // because the ASSERT macros cannot be used in a function that returns a value.
    QString MakeFile(const QString &name)
    {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }

    // Opens `name` cleanly and forgets what that recorded.
    void OpenClean(const QString &name)
    {
        ASSERT_TRUE(utility_.OpenFile(name, true));
        // The setup steps are wiped from all three records so that a test can compare whole lists
        // with only its own actions in them.
        calls_.clear();
        names_.clear();
        prompts_.asked.clear();
    }

    // The "save:" prefix is the one FakeFilePrompts puts before the text, so the result can be
    // compared with an entry of asked.
    QString SaveQuestion(const QString &name) const
    {
        return "save:File '" + name + "' has been modified, do you want to save it?";
    }

    QTemporaryDir dir_;
    QString fileA_;
    QString fileB_;
    // Declared ahead of utility_, which is given its address; members are built in order of
    // declaration and destroyed in reverse, so the prompts outlive the utility.
    coretest::FakeFilePrompts prompts_;
    TFileOpenUtility utility_{&prompts_};
    bool closeResult_ = true;
    bool newResult_ = true;
    bool openResult_ = true;
    bool saveResult_ = true;
    QStringList calls_;
    QStringList names_;
};

TEST_F(FileOpenUtilityTest, StartsWithoutANameAsANewCleanDocument)
{
    TFileOpenUtility fresh(&prompts_);
    EXPECT_TRUE(fresh.FileName().isEmpty());
    EXPECT_TRUE(fresh.IsNewFile());
    EXPECT_FALSE(fresh.Modified());
    EXPECT_EQ(fresh.NewFileName, "New File");
}

TEST_F(FileOpenUtilityTest, ModifiedMarkIsReportedOnceWithAStarAndClearedWithThePlainName)
{
    OpenClean(fileA_);
    utility_.SetModified(true);
    utility_.SetModified(true);
    utility_.SetModified(false);
    // Three calls give two reports: the second SetModified(true) changes nothing and stays silent.
    EXPECT_EQ(names_, (QStringList{fileA_ + " *", fileA_}));
}

TEST_F(FileOpenUtilityTest, ReopeningTheOpenFileWithoutAskDropsChangesWithoutAQuestion)
{
    OpenClean(fileA_);
    utility_.SetModified(true);
    // With false as the second argument, neither the reopen question nor the save question is
    // asked, even though the document is modified. It is still closed and opened again.
    EXPECT_TRUE(utility_.OpenFile(fileA_, false));
    EXPECT_TRUE(prompts_.asked.isEmpty());
    EXPECT_EQ(calls_, (QStringList{"close", "open:" + fileA_}));
    EXPECT_FALSE(utility_.Modified());
    EXPECT_EQ(utility_.FileName(), fileA_);
}

TEST_F(FileOpenUtilityTest, CancelToTheSaveQuestionKeepsTheDocumentItsNameAndItsMark)
{
    OpenClean(fileA_);
    utility_.SetModified(true);
    prompts_.saveAnswer = TSaveAnswer::Cancel;
    EXPECT_FALSE(utility_.OpenFile(fileB_, true));
    EXPECT_EQ(prompts_.asked, QStringList{SaveQuestion(fileA_)});
    // The save question comes before the close handler, so a cancel leaves nothing to undo.
    EXPECT_TRUE(calls_.isEmpty());
    EXPECT_EQ(utility_.FileName(), fileA_);
    EXPECT_TRUE(utility_.Modified());
}

TEST_F(FileOpenUtilityTest, YesSavesBeforeTheOtherFileOpens)
{
    OpenClean(fileA_);
    utility_.SetModified(true);
    prompts_.saveAnswer = TSaveAnswer::Yes;
    EXPECT_TRUE(utility_.OpenFile(fileB_, true));
    // Saving has to finish before the close handler runs, because the close lets go of the content
    // that would be saved.
    EXPECT_EQ(calls_, (QStringList{"save:" + fileA_, "close", "open:" + fileB_}));
    EXPECT_EQ(utility_.FileName(), fileB_);
    EXPECT_FALSE(utility_.IsNewFile());
}

TEST_F(FileOpenUtilityTest, AFailedSaveAfterYesEndsTheClose)
{
    OpenClean(fileA_);
    utility_.SetModified(true);
    prompts_.saveAnswer = TSaveAnswer::Yes;
    saveResult_ = false;
    EXPECT_FALSE(utility_.CloseFile(false));
    // There is no "close" entry: a save that fails stops the operation while the changes are still
    // held in the document.
    EXPECT_EQ(calls_, QStringList{"save:" + fileA_});
    EXPECT_EQ(utility_.FileName(), fileA_);
    EXPECT_TRUE(utility_.Modified());
}

TEST_F(FileOpenUtilityTest, NoDropsTheChangesAndCloses)
{
    OpenClean(fileA_);
    utility_.SetModified(true);
    prompts_.saveAnswer = TSaveAnswer::No;
    EXPECT_TRUE(utility_.CloseFile(false));
    EXPECT_EQ(calls_, QStringList{"close"});
    EXPECT_TRUE(utility_.FileName().isEmpty());
    // A closed document is a third state, apart from new and open: it has no name, yet it is not
    // new. A freshly built utility also has no name but does report new.
    EXPECT_FALSE(utility_.IsNewFile());
    EXPECT_FALSE(utility_.Modified());
    EXPECT_EQ(names_, (QStringList{fileA_ + " *", QString()}));
}

TEST_F(FileOpenUtilityTest, SavingANewDocumentAlwaysShowsTheDialogEvenWhenItsNameExists)
{
    // The new document's name is relative, so making dir_ the current folder lets "New Script"
    // match a file that really exists. The dialog must still appear, or saving would silently
    // overwrite that file.
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    MakeFile("New Script");
    ASSERT_TRUE(utility_.NewFile());
    calls_.clear();
    prompts_.saveChoice = fileB_;
    EXPECT_TRUE(utility_.SaveFile());
    EXPECT_EQ(prompts_.asked, QStringList{"save-as:New Script"});
    EXPECT_EQ(calls_, QStringList{"save:" + fileB_});
    EXPECT_EQ(utility_.FileName(), fileB_);
    EXPECT_FALSE(utility_.IsNewFile());
}

TEST_F(FileOpenUtilityTest, SavingADocumentWhoseFileHasGoneShowsTheDialog)
{
    OpenClean(fileA_);
    ASSERT_TRUE(QFile::remove(fileA_));
    // An empty choice makes the fake dialog report a cancel, so SaveFile returns false and the
    // save handler is never reached.
    prompts_.saveChoice = QString();
    EXPECT_FALSE(utility_.SaveFile());
    // The old path is still offered as the preset, although its file is gone.
    EXPECT_EQ(prompts_.asked, QStringList{"save-as:" + fileA_});
    EXPECT_TRUE(calls_.isEmpty());
}

TEST_F(FileOpenUtilityTest, SavingAnOpenFileWritesItWithoutADialog)
{
    OpenClean(fileA_);
    utility_.SetModified(true);
    EXPECT_TRUE(utility_.SaveFile());
    EXPECT_TRUE(prompts_.asked.isEmpty());
    EXPECT_EQ(calls_, QStringList{"save:" + fileA_});
    EXPECT_FALSE(utility_.Modified());
}

TEST_F(FileOpenUtilityTest, AFailedOpenLeavesANewDocument)
{
    OpenClean(fileA_);
    openResult_ = false;
    EXPECT_FALSE(utility_.OpenFile(fileB_, true));
    // By the time the open fails, the old document is already closed and cannot be kept. The
    // utility therefore goes through a second close and then new, ending with an empty document
    // instead of a half-opened one.
    EXPECT_EQ(calls_, (QStringList{"close", "open:" + fileB_, "close", "new"}));
    EXPECT_EQ(utility_.FileName(), "New Script");
    EXPECT_TRUE(utility_.IsNewFile());
}

TEST_F(FileOpenUtilityTest, ReopeningWithAskAsksTheSystemQuestionAndStopsOnNo)
{
    OpenClean(fileA_);
    prompts_.reopenAnswer = false;
    EXPECT_FALSE(utility_.OpenFile(fileA_, true));
    // The "ask:" prefix shows that a direct OpenFile uses AskOpenAgain; the open dialog's path
    // uses ConfirmOpenAgain and records "confirm:".
    EXPECT_EQ(prompts_.asked, QStringList{"ask:This file already opened, do you want to open it anyway?"});
    EXPECT_TRUE(calls_.isEmpty());

    // Agreeing to reopen does not settle the unsaved changes: the save question follows as a
    // second step, and No lets the open go on.
    prompts_.reopenAnswer = true;
    utility_.SetModified(true);
    prompts_.saveAnswer = TSaveAnswer::No;
    prompts_.asked.clear();
    EXPECT_TRUE(utility_.OpenFile(fileA_, true));
    EXPECT_EQ(prompts_.asked, (QStringList{"ask:This file already opened, do you want to open it anyway?",
                                           SaveQuestion(fileA_)}));
}

TEST_F(FileOpenUtilityTest, ANameDifferingOnlyInCaseIsAnotherFile)
{
    OpenClean(fileA_);
    // The test does not create this file. The open handler alone reports success, so only the name
    // comparison is being tested, and no reopen question may appear.
    const QString upper = dir_.filePath("A.dsc");
    EXPECT_TRUE(utility_.OpenFile(upper, false));
    EXPECT_TRUE(prompts_.asked.isEmpty());
    EXPECT_EQ(calls_, (QStringList{"close", "open:" + upper}));
}

TEST_F(FileOpenUtilityTest, OpenDialogConfirmsAReopenWithTheOkCancelBox)
{
    OpenClean(fileA_);
    prompts_.openChoice = fileA_;
    prompts_.reopenAnswer = false;
    EXPECT_FALSE(utility_.OpenWithDialog(true));
    EXPECT_EQ(prompts_.asked,
              (QStringList{"open", "confirm:This file already opened, do you want to open it anyway?"}));

    // An empty choice cancels the dialog, so no reopen question follows it.
    prompts_.openChoice.clear();
    prompts_.asked.clear();
    EXPECT_FALSE(utility_.OpenWithDialog(true));
    EXPECT_EQ(prompts_.asked, QStringList{"open"});
    EXPECT_TRUE(calls_.isEmpty());

    prompts_.openChoice = fileB_;
    EXPECT_TRUE(utility_.OpenWithDialog(true));
    EXPECT_EQ(calls_, (QStringList{"close", "open:" + fileB_}));
}

TEST_F(FileOpenUtilityTest, HandlersThatAreMissingOrFailCountAsFailure)
{
    OpenClean(fileA_);
    closeResult_ = false;
    EXPECT_FALSE(utility_.CloseFile(true));
    EXPECT_EQ(utility_.FileName(), fileA_);
    // NewFile has to close the current document first, so a refusing close handler makes it fail
    // too.
    EXPECT_FALSE(utility_.NewFile());

    closeResult_ = true;
    newResult_ = false;
    EXPECT_FALSE(utility_.NewFile());
    // Here the close succeeded and only the new handler failed, so the old name is already gone
    // and the document stays closed.
    EXPECT_TRUE(utility_.FileName().isEmpty());

    // No handlers are set on this one, and an unset handler counts as one that returned false.
    // SaveFileAs gives up before showing its dialog, which is why asked stays empty.
    TFileOpenUtility bare(&prompts_);
    EXPECT_FALSE(bare.CloseFile(true));
    EXPECT_FALSE(bare.OpenFile(fileA_, false));
    EXPECT_FALSE(bare.SaveFileAs());
    EXPECT_TRUE(prompts_.asked.isEmpty());
}

}  // namespace
