// The life cycle's windows, driven headless: which box or dialog shows, and
// what its buttons answer.
#include "core/ui/file_open_utility_dialogs.h"

#include "core/ui/message_form.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

using core::TFileOpenUtilityDialogs;
using core::TSaveAnswer;

// Runs `action` on the modal window once it shows.
template <class Window>
void WhenShown(std::function<void(Window *)> action)
{
    // The zero timer fires in the next event loop to run, which is the modal loop of the window
    // under test. WhenShown must therefore come before the call that blocks.
    QTimer::singleShot(0, [action] {
        auto *window = qobject_cast<Window *>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        action(window);
    });
}

void ClickButton(QWidget *box, const QString &caption)
{
    for (QPushButton *button : box->findChildren<QPushButton *>()) {
        // The ampersand that marks the shortcut key is taken out first, so "&Yes" is found as
        // "Yes".
        if (button->text().remove(QLatin1Char('&')) == caption) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "no button " << caption.toStdString();
}

TEST(FileOpenUtilityDialogs, FiltersAndSuffixTakeQtsForm)
{
    // The input is pairs of caption and pattern split by bars, and the closing bars add no empty
    // filter. A caption that already shows its pattern doesn't get it twice.
    EXPECT_EQ(TFileOpenUtilityDialogs::NameFilters("Script File (*.dsc)|*.dsc|All Files (*.*)|*.*||"),
              (QStringList{"Script File (*.dsc)", "All Files (*.*)"}));
    // A caption without a pattern gets one in brackets, and the semicolons become the spaces that
    // Qt expects.
    EXPECT_EQ(TFileOpenUtilityDialogs::NameFilters("Pictures|*.jpg;*.png"), QStringList{"Pictures (*.jpg *.png)"});
    EXPECT_EQ(TFileOpenUtilityDialogs::NameFilters("Media Files (*.mpg;*.mpeg;*.avi)|*.mpg;*.mpeg;*.avi|All Files|*.*"),
              (QStringList{"Media Files (*.mpg *.mpeg *.avi)", "All Files (*.*)"}));
    EXPECT_EQ(TFileOpenUtilityDialogs::DefaultSuffix("*.dsc"), "dsc");
    // A wildcard extension gives no suffix, so there is nothing to add to a name.
    EXPECT_EQ(TFileOpenUtilityDialogs::DefaultSuffix("*.*"), "");
}

struct SaveAnswerCase {
    const char *button;
    TSaveAnswer answer;
};

class FileOpenUtilitySaveQuestion : public testing::TestWithParam<SaveAnswerCase> {};

TEST_P(FileOpenUtilitySaveQuestion, ButtonsAnswerTheSaveQuestion)
{
    // Set up before the question is asked, since AskSaveChanges returns only after a button has
    // closed the form.
    WhenShown<core::TMessageForm>([](core::TMessageForm *form) { ClickButton(form, GetParam().button); });
    TFileOpenUtilityDialogs dialogs;
    EXPECT_EQ(dialogs.AskSaveChanges("File 'a' has been modified, do you want to save it?"), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(Buttons, FileOpenUtilitySaveQuestion,
                         testing::Values(SaveAnswerCase{"Yes", TSaveAnswer::Yes}, SaveAnswerCase{"No", TSaveAnswer::No},
                                         SaveAnswerCase{"Cancel", TSaveAnswer::Cancel}),
                         [](const testing::TestParamInfo<SaveAnswerCase> &info) {
                             // The captions serve as test names, which may hold only letters,
                             // digits and underscores.
                             return std::string(info.param.button);
                         });

TEST(FileOpenUtilityDialogs, TheReopenQuestionByNameIsAYesNoBoxWithTheApplicationsTitle)
{
    // The box takes its title from the application name, so the name is fixed first.
    QApplication::setApplicationName("DORUNEDITOR");
    QString title;
    WhenShown<QMessageBox>([&title](QMessageBox *box) {
        // Copied while the box is up, to be compared after the call has returned.
        title = box->windowTitle();
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        box->button(QMessageBox::Yes)->click();
    });
    TFileOpenUtilityDialogs dialogs;
    EXPECT_TRUE(dialogs.AskOpenAgain("This file already opened, do you want to open it anyway?"));
    EXPECT_EQ(title, "DORUNEDITOR");
}

TEST(FileOpenUtilityDialogs, TheSaveDialogStartsAtTheCurrentNameAndAddsTheDefaultExtension)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    WhenShown<QFileDialog>([&dir](QFileDialog *dialog) {
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->selectedNameFilter(), "Script File (*.dsc)");
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        // The dialog opens with the suffix already added: "New Script" becomes "New Script.dsc".
        EXPECT_EQ(dialog->selectedFiles().value(0), dir.filePath("New Script.dsc"));
        // Stands for a user who types a name without an extension; accepting it must give
        // "show.dsc".
        dialog->selectFile(dir.filePath("show"));
        // QFileDialog::accept is protected, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    TFileOpenUtilityDialogs dialogs;
    // Goes in as the suggested name and comes back as the chosen one.
    QString fileName = dir.filePath("New Script");
    ASSERT_TRUE(dialogs.ExecuteSaveDialog("Script File (*.dsc)|*.dsc|All Files (*.*)|*.*||", "*.dsc", fileName));
    EXPECT_EQ(fileName, dir.filePath("show.dsc"));
}

TEST(FileOpenUtilityDialogs, ACancelledOpenDialogAnswersFalse)
{
    WhenShown<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    TFileOpenUtilityDialogs dialogs;
    QString fileName;
    EXPECT_FALSE(dialogs.ExecuteOpenDialog("Script File (*.dsc)|*.dsc||", "*.dsc", fileName));
}

TEST(FileOpenUtilityDialogs, TheFileDialogBelongsToTheModalWindowOnTop)
{
    QDialog modal;
    // Starts as null, so the final check fails if the file dialog never showed.
    QWidget *parent = nullptr;
    // Two timers are nested: this one fires inside modal.exec(), and the one set by WhenShown
    // fires inside the file dialog's own loop.
    QTimer::singleShot(0, [&] {
        // The program is not the active one; the modal window still owns it.
        QApplication::setActiveWindow(nullptr);
        WhenShown<QFileDialog>([&parent](QFileDialog *dialog) {
            parent = dialog->parentWidget();
            dialog->reject();
        });
        TFileOpenUtilityDialogs dialogs;
        QString fileName;
        dialogs.ExecuteOpenDialog("Script File (*.dsc)|*.dsc||", "*.dsc", fileName);
        // Ends modal.exec(), without which the test would wait forever.
        modal.reject();
    });
    modal.exec();
    EXPECT_EQ(parent, &modal);
}

}  // namespace
