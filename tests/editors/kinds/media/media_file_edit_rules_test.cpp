// The rules of single media and file kinds' dialogs: the video file's
// orientation entry, the signal's channel, the web dialog's modes, marks and
// local-file codec, the office dialogs' enabling rule and Excel's scale
// type, the subtitle's play type rules, the Flash and GIF play type without
// a ticked button, the free-text times, the captions, and the values that
// keep the dialog open with their message and leave the item untouched.
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "core/ui/time_edit.h"
#include "editors/kinds/media/video_file_play_edit_form.h"
#include "editors/kinds/media/web_local_files.h"
#include "media_file_edit_fixture.h"

namespace mediaedit {
namespace {

using Form = TCustomPlayItemEditForm;
using K = TPlayItemType;

// Sets the type and nothing else; a test fills in just the fields its rule depends on.
std::unique_ptr<TPlayItem> NewItem(K kind)
{
    auto item = std::make_unique<TPlayItem>();
    item->SetPlayItemType(model::PlayItemTypeCode(kind));
    return item;
}

class MediaFileEditRulesTest : public MediaEditFixture {
protected:
    // Applies `change`, presses OK and expects the dialog to stay open with
    // the message; then cancels. The item must come out untouched.
    void ExpectRefused(TPlayItem &item, const std::function<void(Form *)> &change, const QString &message)
    {
        // A copy taken before the dialog opens, to compare with after the refused OK and the
        // Cancel.
        TPlayItem before;
        before.Assign(item);
        QString shown;
        bool stayedOpen = false;
        EXPECT_FALSE(EditItem(item, RegionWindow(), [&](Form *f) {
            change(f);
            // Must be arranged before the click on OK, which brings up the message box. The box's
            // text ends up in shown.
            workspacetest::CloseMessageBox(&shown);
            f->OkButton()->click();
            // Read between OK and Cancel; after Cancel the dialog would be closed in either case.
            stayedOpen = f->isVisible();
            f->CancelButton()->click();
        }));
        EXPECT_TRUE(stayedOpen);
        // An empty text here means that no message appeared at all.
        EXPECT_EQ(shown, message);
        EXPECT_EQ(Differences(item, before), "");
    }
};

TEST_F(MediaFileEditRulesTest, TheVideoFilesFirstOrientationEntryNamesTheRegionsOrientation)
{
    // The region's code decides the name in brackets. Code 3 has no name, so the brackets stay
    // empty.
    const struct {
        int orientation;
        const char *entry;
    } cases[] = {
        {0, "Same as the Region's Orientation (NORMAL)"},
        {1, "Same as the Region's Orientation (+90)"},
        {2, "Same as the Region's Orientation (-90)"},
        {3, "Same as the Region's Orientation ()"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.orientation);
        SetRegionOrientation(c.orientation);
        auto item = NewItem(K::VideoFile);
        item->SetFileName("local://clip.mp4");
        // 0 on the item is the first entry, the one that follows the region, whatever the region's
        // own code is.
        item->SetOrientation(0);
        QString entry;
        EXPECT_TRUE(EditItem(*item, RegionWindow(), [&](Form *f) {
            auto *box = Child<QComboBox>(f, "cbo2");
            entry = box->itemText(0);
            EXPECT_EQ(box->currentIndex(), 0);
            EXPECT_EQ(box->currentText(), entry);
            // One picture of a rotated region is enough, so it is taken for code 1 alone.
            if (c.orientation == 1)
                Grab(f, "VideoFileRotated");
            f->OkButton()->click();
        }));
        EXPECT_EQ(entry, c.entry);
        // Saving keeps the 0. The region's code appears in the entry's text but must not be copied
        // into the item.
        EXPECT_EQ(item->Orientation(), 0);
    }
    // Without a region the text falls back to the name used for code 0.
    EXPECT_EQ(editors::TVideoFilePlayEditForm::RegionOrientationText(nullptr), "NORMAL");
}

TEST_F(MediaFileEditRulesTest, TheSignalsChannelTakesInputOnlyForTheTunerAndIsSavedAlways)
{
    auto item = NewItem(K::VideoSignal);
    // Source entry 1 with channel 12; for this kind the two live in Orientation and MoveSpeed.
    item->SetOrientation(1);
    item->SetMoveSpeed(12);
    EXPECT_TRUE(EditItem(*item, RegionWindow(), [&](Form *f) {
        auto *channel = Child<QSpinBox>(f, "edt2");
        auto *source = Child<QComboBox>(f, "cbo1");
        EXPECT_TRUE(channel->isReadOnly());
        source->setCurrentIndex(0);
        EXPECT_FALSE(channel->isReadOnly());
        channel->setValue(33);
        // Leaving entry 0 locks the field again but must not reset it, so the 33 entered in
        // between is what OK saves.
        source->setCurrentIndex(2);
        EXPECT_TRUE(channel->isReadOnly());
        EXPECT_EQ(channel->value(), 33);
        f->OkButton()->click();
    }));
    EXPECT_EQ(item->Orientation(), 2);
    EXPECT_EQ(item->MoveSpeed(), 33);
}

TEST_F(MediaFileEditRulesTest, TheWebModeEnablesTheAddressOrTheList)
{
    // Mode 5 matches neither button: none is ticked, the controls behave as for the address, and
    // OK saves 1. The last column holds the mode expected after OK.
    const struct {
        int mode;
        bool url, local, address, list;
        int saved;
    } cases[] = {
        {0, true, false, true, false, 0},
        {1, false, true, false, true, 1},
        {5, false, false, true, false, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        auto item = NewItem(K::Web);
        item->SetFileName("http://127.0.0.1:8080/");
        item->SetAspectRatio(std::uint8_t(c.mode));
        EXPECT_TRUE(EditItem(*item, RegionWindow(), [&](Form *f) {
            EXPECT_EQ(Child<QRadioButton>(f, "rdo1")->isChecked(), c.url);
            EXPECT_EQ(Child<QRadioButton>(f, "rdo2")->isChecked(), c.local);
            EXPECT_EQ(Child<QLineEdit>(f, "edt2")->isEnabled(), c.address);
            for (const char *name : {"lsv1", "btn1", "btn2", "btn3"})
                EXPECT_EQ(Child<QWidget>(f, name)->isEnabled(), c.list) << name;
            f->OkButton()->click();
        }));
        EXPECT_EQ(item->AspectRatio(), c.saved);
        // The address is kept in the local file mode too, where its field is disabled.
        EXPECT_EQ(item->FileName(), "http://127.0.0.1:8080/");
    }
}

TEST_F(MediaFileEditRulesTest, AddMarksOnlyTheFirstRowOfAnEmptyListAndRemoveMarksNoOther)
{
    auto item = NewItem(K::Web);
    item->SetAspectRatio(1);
    // -1 stands for no marked row.
    item->SetOrientation(-1);
    // Each click on btn1 uses up the next list, so the first adds two files and the second adds
    // one.
    choosers_.fileLists = {{"/site/index.html", "/site/b.css"}, {"/site/c.js"}};
    EXPECT_TRUE(EditItem(*item, RegionWindow(), [&](Form *f) {
        auto *list = Child<QTableWidget>(f, "lsv1");
        EXPECT_EQ(list->rowCount(), 0);
        Child<QPushButton>(f, "btn1")->click();
        Child<QPushButton>(f, "btn1")->click();
        // Stops here if the count is wrong, because item() returns null for a missing row and the
        // next lines read its text.
        ASSERT_EQ(list->rowCount(), 3);
        EXPECT_EQ(list->item(0, 0)->text(), "*");
        EXPECT_EQ(list->item(1, 0)->text(), "");
        EXPECT_EQ(list->item(2, 0)->text(), "");
        list->selectRow(0);
        Child<QPushButton>(f, "btn2")->click();
        EXPECT_EQ(list->rowCount(), 2);
        f->OkButton()->click();
    }));
    // The removed row carried the mark and no other row takes it over, so the saved row number is
    // -1.
    EXPECT_EQ(item->Orientation(), -1);
    EXPECT_EQ(item->InternalText(), "/site/b.css;/site/c.js");

    // A double click marks the row alone.
    EXPECT_TRUE(EditItem(*item, RegionWindow(), [&](Form *f) {
        auto *list = Child<QTableWidget>(f, "lsv1");
        list->selectRow(1);
        // Sends the table's signal directly for row 1, column 1, with the same row selected as
        // after a real double click.
        emit list->cellDoubleClicked(1, 1);
        EXPECT_EQ(list->item(1, 0)->text(), "*");
        f->OkButton()->click();
    }));
    EXPECT_EQ(item->Orientation(), 1);
}

TEST_F(MediaFileEditRulesTest, TheWebLocalFilesCodecGoesBothWays)
{
    // Names are joined with semicolons. A name with a space, tab, semicolon or quote is wrapped in
    // quotes, and quotes inside it are doubled. A single empty name is written as two quotes,
    // which keeps it apart from the empty list; in a longer list an empty name is just nothing
    // between the separators.
    const struct {
        QStringList names;
        const char *text;
    } both[] = {
        {{}, ""},
        {{""}, "\"\""},
        {{"/a/x.html"}, "/a/x.html"},
        {{"/a/x.html", "/b/y.css"}, "/a/x.html;/b/y.css"},
        {{"/my site/x.html"}, "\"/my site/x.html\""},
        {{"/a \"q\".html"}, "\"/a \"\"q\"\".html\""},
        {{"/d;e.js", "/f"}, "\"/d;e.js\";/f"},
        {{"/t\tab"}, "\"/t\tab\""},
        {{"/a", "", "/b"}, "/a;;/b"},
        {{"/a", ""}, "/a;"},
        {{"", ""}, ";"},
    };
    for (const auto &c : both) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(editors::TWebLocalFiles::Join(c.names), QString::fromUtf8(c.text));
        EXPECT_EQ(editors::TWebLocalFiles::Split(QString::fromUtf8(c.text)), c.names);
    }
    // Texts that Split accepts though Join would write them differently: a space also separates
    // names, spaces around a semicolon are dropped, text right after a closing quote starts a new
    // name, and a quote left open runs to the end.
    const struct {
        const char *text;
        QStringList names;
    } readOnly[] = {
        {"/a /b", {"/a", "/b"}},
        {"  /a ; /b  ", {"/a", "/b"}},
        {"\"/x y\"z", {"/x y", "z"}},
        {"\"/open", {"/open"}},
    };
    for (const auto &c : readOnly) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(editors::TWebLocalFiles::Split(QString::fromUtf8(c.text)), c.names);
    }
}

TEST_F(MediaFileEditRulesTest, OfficeDialogsEnableTheStayTimeForStayAndTheSpeedForMoving)
{
    for (K kind : {K::MSWordFile, K::MSExcelFile}) {
        SCOPED_TRACE(int(kind));
        // The direction box has a different name in the two dialogs, while the stay time and the
        // speed share theirs.
        const char *direction = kind == K::MSWordFile ? "cbo2" : "cbo3";
        auto item = NewItem(kind);
        item->SetFileName("local://doc");
        item->SetMoveDirection(2);
        item->SetStayTime(9);
        item->SetMoveSpeed(40);
        EXPECT_TRUE(EditItem(*item, RegionWindow(), [&](Form *f) {
            auto *stay = Child<core::TTimeEdit>(f, "edt2");
            auto *speed = Child<QSlider>(f, "trk1");
            EXPECT_FALSE(stay->isEnabled());
            EXPECT_TRUE(speed->isEnabled());
            // Entry 0 is the one that stays. The loop ends on entry 4, so the stay time is
            // disabled when its text is set below, and OK must save it all the same.
            for (int i = 0; i < 5; ++i) {
                Child<QComboBox>(f, direction)->setCurrentIndex(i);
                EXPECT_EQ(stay->isEnabled(), i == 0) << i;
                EXPECT_EQ(speed->isEnabled(), i != 0) << i;
            }
            stay->setText("0:00:05");
            f->OkButton()->click();
        }));
        EXPECT_EQ(item->MoveDirection(), 4);
        EXPECT_EQ(item->StayTime(), 5);
        EXPECT_EQ(item->MoveSpeed(), 40);

        // A disabled stay time is still read.
        ExpectRefused(*item, [](Form *f) { Child<QLineEdit>(f, "edt2")->setText("soon"); },
                      "\"soon\" is not a valid time!");
    }
}

TEST_F(MediaFileEditRulesTest, AnExcelScaleTypeOutsideTheListShowsNoEntryAndSavesMinusOne)
{
    auto item = NewItem(K::MSExcelFile);
    item->SetFileName("local://book.xls");
    // RepeatTimes is the scale type here, and 5 has no entry in the list.
    item->SetRepeatTimes(5);
    EXPECT_TRUE(EditItem(*item, RegionWindow(), [&](Form *f) {
        EXPECT_EQ(Child<QComboBox>(f, "cbo1")->currentIndex(), -1);
        f->OkButton()->click();
    }));
    // OK stores the box's index, so merely confirming the dialog replaces the 5 with -1.
    EXPECT_EQ(item->RepeatTimes(), -1);
}

TEST_F(MediaFileEditRulesTest, StoredCodesWithoutAnEntryLoadAsStayAndNotMuted)
{
    auto text = NewItem(K::TextFile);
    text->SetFileName("local://a.txt");
    // The text dialog has no entry for 4 and falls back to its first one. Confirming then writes 0
    // over the stored 4.
    text->SetMoveDirection(4);
    EXPECT_TRUE(EditItem(*text, RegionWindow(), [&](Form *f) {
        EXPECT_EQ(Child<QComboBox>(f, "cbo4")->currentText(), "Stay");
        f->OkButton()->click();
    }));
    EXPECT_EQ(text->MoveDirection(), 0);

    auto video = NewItem(K::VideoFile);
    video->SetFileName("local://a.mp4");
    // 5 is not taken as muted, so the box opens without its tick and OK saves 0.
    video->SetEntrySpeed(5);
    EXPECT_TRUE(EditItem(*video, RegionWindow(), [&](Form *f) {
        EXPECT_FALSE(Child<QAbstractButton>(f, "chk1")->isChecked());
        f->OkButton()->click();
    }));
    EXPECT_EQ(video->EntrySpeed(), 0);
}

TEST_F(MediaFileEditRulesTest, SubtitleStayForcesPlayTimeButLoadingAppliesNoRule)
{
    auto item = NewItem(K::SubtitleTextFile);
    item->SetAspectRatio(1);
    // Stay together with play type 0 is a pair that the dialog refuses once someone changes a
    // control. Loading must show it as stored, which the first checks on play and the two panels
    // confirm.
    item->SetMoveDirection(0);
    item->SetPlayTimeType(0);
    item->SetEntrySpeed(2);
    EXPECT_TRUE(EditItem(*item, RegionWindow(), [&](Form *f) {
        auto *direction = Child<QComboBox>(f, "cbo4");
        auto *play = Child<QComboBox>(f, "cbo5");
        auto *stay = Child<QWidget>(f, "edt3");
        auto *lines = Child<QWidget>(f, "edt4");
        auto *repeat = Child<QWidget>(f, "pnl1");
        auto *time = Child<QWidget>(f, "pnl2");
        EXPECT_EQ(play->currentIndex(), 0);
        // isHidden looks at the panel's own hidden flag, so the result doesn't depend on whether
        // its parents are on screen.
        EXPECT_FALSE(repeat->isHidden());
        EXPECT_TRUE(time->isHidden());
        // Directions 1 and 2 disable both fields, 3 and 4 enable both, and 0 enables the stay time
        // alone. 0 comes last because the checks after the loop need Stay to be selected.
        const struct {
            int direction;
            bool stay, lines;
        } rules[] = {{1, false, false}, {2, false, false}, {3, true, true}, {4, true, true}, {0, true, false}};
        for (const auto &r : rules) {
            direction->setCurrentIndex(r.direction);
            EXPECT_EQ(stay->isEnabled(), r.stay) << r.direction;
            EXPECT_EQ(lines->isEnabled(), r.lines) << r.direction;
        }
        EXPECT_EQ(play->currentIndex(), 1);
        EXPECT_TRUE(repeat->isHidden());
        EXPECT_FALSE(time->isHidden());
        // Under Stay the choice of play type 0 jumps straight back to 1; with direction 3 the same
        // choice holds.
        play->setCurrentIndex(0);
        EXPECT_EQ(play->currentIndex(), 1);
        direction->setCurrentIndex(3);
        play->setCurrentIndex(0);
        EXPECT_EQ(play->currentIndex(), 0);
        f->OkButton()->click();
    }));
    EXPECT_EQ(item->MoveDirection(), 3);
    EXPECT_EQ(item->PlayTimeType(), 0);
}

TEST_F(MediaFileEditRulesTest, SubtitleDisplayLinesMustBeAWholeNumberForOkAndTheDefaults)
{
    auto item = NewItem(K::SubtitleTextFile);
    item->SetAspectRatio(1);
    // The line count is typed as text, and the message quotes the rejected input.
    ExpectRefused(*item, [](Form *f) { Child<QLineEdit>(f, "edt4")->setText("two"); },
                  "'two' is not a valid integer value");
    QString shown;
    EditItem(*item, RegionWindow(), [&](Form *f) {
        Child<QLineEdit>(f, "edt4")->setText("");
        workspacetest::CloseMessageBox(&shown);
        // Saving the defaults reads the same field as OK, so the empty text raises the message
        // here too, and the section must stay empty rather than be written in part.
        SaveAsDefault(f)->trigger();
        f->CancelButton()->click();
    });
    EXPECT_EQ(shown, "'' is not a valid integer value");
    EXPECT_EQ(DefaultSection(K::SubtitleTextFile), "");
}

TEST_F(MediaFileEditRulesTest, FlashAndGifWithNeitherPlayModeKeepTheirPlayTypeAndWriteNoDefaultOfIt)
{
    for (K kind : {K::FlashFile, K::GifImageFile}) {
        SCOPED_TRACE(int(kind));
        auto item = NewItem(kind);
        item->SetFileName("dynamic://anim");
        // 7 belongs to neither button, so both open unticked.
        item->SetPlayTimeType(7);
        item->SetRepeatTimes(3);
        item->SetPlayTime(40);
        EXPECT_TRUE(EditItem(*item, RegionWindow(), [&](Form *f) {
            EXPECT_FALSE(Child<QRadioButton>(f, "rdo1")->isChecked());
            EXPECT_FALSE(Child<QRadioButton>(f, "rdo2")->isChecked());
            SaveAsDefault(f)->trigger();
            f->OkButton()->click();
        }));
        // With no button ticked OK has no play type to write and leaves the 7. For the same reason
        // the defaults below lack a PlayTimeType line, while the repeat count and the time are
        // still saved.
        EXPECT_EQ(item->PlayTimeType(), 7);
        EXPECT_EQ(DefaultSection(kind), "AspectRatio=0\nRepeatTimes=3\nPlayTime=40");
    }
}

TEST_F(MediaFileEditRulesTest, FreeTextTimesTakeSecondsMinutesOrHours)
{
    const struct {
        K kind;
        const char *field;
        const char *text;
        int seconds;
        // Points at the getter to read, since the time ends up in PlayTime for some kinds and in
        // StayTime for others.
        int (TPlayItem::*read)() const;
    } cases[] = {
        {K::FlashFile, "edt3", "90", 90, &TPlayItem::PlayTime},
        {K::FlashFile, "edt3", "1:30", 90, &TPlayItem::PlayTime},
        {K::GifImageFile, "edt3", "0:01:30", 90, &TPlayItem::PlayTime},
        {K::MSWordFile, "edt2", "5", 5, &TPlayItem::StayTime},
        {K::MSWordFile, "edt2", "0:05", 5, &TPlayItem::StayTime},
        {K::MSExcelFile, "edt2", "0:00:05", 5, &TPlayItem::StayTime},
        {K::SubtitleTextFile, "edt6", "1:30", 90, &TPlayItem::PlayTime},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        auto item = NewItem(c.kind);
        // A usable file name, so that OK depends on the time alone for the kinds that check their
        // file.
        item->SetFileName("local://file");
        EXPECT_TRUE(EditItem(*item, RegionWindow(), [&](Form *f) {
            Child<QLineEdit>(f, c.field)->setText(c.text);
            f->OkButton()->click();
        }));
        // One number is seconds, two are minutes and seconds, three add the hours: "5", "0:05" and
        // "0:00:05" all give 5.
        EXPECT_EQ(((*item).*c.read)(), c.seconds);
    }
}

TEST_F(MediaFileEditRulesTest, UnreadableValuesKeepTheDialogOpenAndTheItemUntouched)
{
    // Clearing a plain field leaves an empty text in the message, while the masked time fields
    // still show their two colons. Rows without a field name test the file name instead.
    const struct {
        K kind;
        const char *field;
        const char *message;
    } cases[] = {
        {K::FlashFile, "edt3", "\"\" is not a valid time!"},
        {K::VideoStream, "edt3", "\"  :  :  \" is not a valid time!"},
        {K::ExternalProgram, "edt4", "\"  :  :  \" is not a valid time!"},
        {K::ImageFile, nullptr, "File name input format is incorrect."},
        {K::TextFile, nullptr, "File name input format is incorrect."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.kind));
        auto item = NewItem(c.kind);
        item->SetCaption("Kept");
        // Rows with a field get an acceptable file name, so the time is the one thing wrong; the
        // others get a path that is refused.
        item->SetFileName(c.field ? "local://file" : "/nowhere/missing.file");
        item->SetStayTime(12);
        item->SetPlayTime(34);
        ExpectRefused(*item,
                      [&](Form *f) {
                          // A valid change made next to the bad value: it must not reach the item
                          // when OK is refused.
                          f->CaptionEdit()->setText("Changed");
                          if (c.field)
                              Child<QLineEdit>(f, c.field)->setText("");
                      },
                      c.message);
    }
}

TEST_F(MediaFileEditRulesTest, TypedTextNeedsNoFileAndIsSavedWithAnEmptyFileName)
{
    for (K kind : {K::TextFile, K::SubtitleTextFile}) {
        SCOPED_TRACE(int(kind));
        auto item = NewItem(kind);
        item->SetCaption("Old");
        // This path would be refused if the file were the source; typing text switches the source,
        // so it no longer matters.
        item->SetFileName("/nowhere/missing.txt");
        item->SetEntrySpeed(1);
        // 60 letters, a line end and another word, so the caption's limit falls within the first
        // line.
        const QString text = QString(60, u'x') + "\nmore";
        EXPECT_TRUE(EditItem(*item, RegionWindow(), [&](Form *f) {
            Child<QPlainTextEdit>(f, "mem1")->setPlainText("Line\nnext");
            // A short text becomes the caption whole, including its converted line end.
            EXPECT_EQ(f->CaptionEdit()->text(), "Line\r\nnext");
            Child<QPlainTextEdit>(f, "mem1")->setPlainText(text);
            EXPECT_EQ(f->CaptionEdit()->text(), QString(50, u'x'));
            f->OkButton()->click();
        }));
        // The test didn't set this; editing the text switched the source to 1.
        EXPECT_EQ(item->AspectRatio(), 1);
        EXPECT_EQ(item->FileName(), "");
        // The 50 character limit applies to the caption alone; the stored text keeps all 60
        // letters and the second line.
        EXPECT_EQ(item->InternalText(), QString(60, u'x') + "\r\nmore");
        EXPECT_EQ(item->Caption(), QString(50, u'x'));
    }
}

TEST_F(MediaFileEditRulesTest, ACaptionFromAFileNameIsCutTo50Characters)
{
    auto item = NewItem(K::VideoFile);
    item->SetCaption("Stored");
    item->SetFileName("local://short.mp4");
    const QString name = QString(70, u'n');
    EXPECT_TRUE(EditItem(*item, RegionWindow(), [&](Form *f) {
        // Opening the dialog must not derive a caption from the stored file name; that happens
        // when the name is edited.
        EXPECT_EQ(f->CaptionEdit()->text(), "Stored");
        Child<QLineEdit>(f->FileNameField(), "edt1")->setText("local://clips/" + name + ".mp4");
        f->OkButton()->click();
    }));
    // Folder and extension are dropped first, which leaves 70 letters, and the first 50 of them
    // remain.
    EXPECT_EQ(item->Caption(), name.left(50));
}

}  // namespace
}  // namespace mediaedit
