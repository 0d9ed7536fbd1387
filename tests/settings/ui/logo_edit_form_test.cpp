// The logo window: the menus and the orientation group, the preview's box in
// each corner, corner and sign of the offsets, the store order up to a box
// that holds no number, the type panels and the rows, the colour and picture
// choosers, the weather server's check against a peer on 127.0.0.1, and the
// title and package.
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <deque>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/misc_settings.h"
#include "core/ui/color_box.h"
#include "core/ui/editor_choosers.h"
#include "platform/language_filter.h"
#include "core/ui/dorun_application.h"
#include "setting_window_fixture.h"
#include "settings/ui/logo_edit_form.h"
#include "settings/ui/logo_preview_label.h"
#include "support/http_reply_peer.h"
#include "support/test_files.h"
#include "support/test_folders.h"
#include "workspace/dialog_driver.h"

namespace settingsuitest {
namespace {

using settings::TLogoItem;
using settings::TLogoManager;
using settings::ui::TLogoEditForm;
using settings::ui::TLogoPreviewLabel;
using testpeers::HttpReplyPeer;
using workspacetest::Child;

// Works the logo window through its child widgets and reads the outcome from the document's items,
// the rows of the tree and the corner of the preview. File and colour dialogs are replaced by
// queues of prepared answers that apply for a scope, and exceptions that reach the application's
// handler are collected as texts. The weather check runs against a local peer that records the
// requested targets, in a second fixture that builds on the first. The handler points into the
// fixture, so TearDown replaces it before the base class tears down.
class Choosers : public core::TEditorChoosers {
public:
    // Answers leave the queue front first. An empty queue returns false and leaves fileName
    // untouched, like a cancelled dialog, but the filter is recorded even then.
    bool ChooseOpenFile(QWidget *, const QString &filter, QString &fileName) override
    {
        filters << filter;
        if (files.empty())
            return false;
        fileName = files.front();
        files.pop_front();
        return true;
    }
    bool ChooseOpenFiles(QWidget *, QStringList &) override { return false; }
    // Follows the same queue rule as the files: with no colour left it returns false and does not
    // touch color.
    bool ChooseColor(QWidget *, int &color) override
    {
        if (colors.empty())
            return false;
        color = colors.front();
        colors.pop_front();
        return true;
    }
    bool ChooseFont(QWidget *, core::TFontChoice &) override { return false; }

    std::deque<QString> files;
    std::deque<int> colors;
    QStringList filters;
};

class LogoEditFormTest : public KindWindowFixture<TLogoManager, TLogoEditForm> {
protected:
    void SetUp() override
    {
        SettingWindowFixture::SetUp();
        OpenWindow(false);
        list = Child<QTreeWidget>(form.get(), "lsv1");
        // The lambda keeps this, so the handler must not outlive the fixture object.
        core::TDorunApplication::SetExceptionHandler([this](const std::exception &e) { errors << e.what(); });
    }
    void TearDown() override
    {
        // Has to run before the base teardown, so that nothing thrown from then on is sent to a
        // list that is about to disappear.
        core::TDorunApplication::SetExceptionHandler({});
        KindWindowFixture::TearDown();
    }
    void Click(const char *button) { QTest::mouseClick(Child<QPushButton>(form.get(), button), Qt::LeftButton); }
    QLineEdit *Box(const char *name) const { return Child<QLineEdit>(form.get(), name); }
    QComboBox *List(const char *name) const { return Child<QComboBox>(form.get(), name); }
    // isHidden() reads the panel's own flag and not that of its ancestors, so the answer holds
    // even while the window itself is not on the screen.
    bool Shown(const char *panel) const { return !Child<QWidget>(form.get(), panel)->isHidden(); }
    settings::TLogoFile &Doc() const { return manager->SettingsFile(); }
    QString Row(int row, int column) const { return list->topLevelItem(row)->text(column); }

    QTreeWidget *list = nullptr;
    QStringList errors;
};

TEST_F(LogoEditFormTest, EmptyDocumentShowsNoItemAndTheMenusCarryTheirTags)
{
    EXPECT_EQ(form->windowTitle(), "logo - " + manager->GetFileName());
    EXPECT_EQ(list->headerItem()->text(0), "Type");
    EXPECT_EQ(list->headerItem()->text(1), "Detail");
    EXPECT_EQ(list->columnWidth(0), 120);
    // Without an item the controls have nothing to write to, so they stay disabled until one is
    // added.
    for (const char *name : {"cmbPosition", "cmbType", "cmbFontName"})
        EXPECT_FALSE(List(name)->isEnabled()) << name;
    for (const char *name : {"edtX", "edtY", "edtImage", "edtServer", "edtCity", "edtRegion"})
        EXPECT_FALSE(Box(name)->isEnabled()) << name;
    EXPECT_FALSE(Shown("pnlImage"));
    EXPECT_FALSE(Shown("pnlClock"));
    EXPECT_FALSE(Shown("pnlWeather"));
    // Corner 0 means that no box is drawn. Corners 1 to 4 are the index in the position list plus
    // one.
    EXPECT_EQ(form->PreviewLabel().Corner(), 0);
    // This is what the box shows without an item; a new item brings its own size of 20.
    EXPECT_EQ(Child<QSpinBox>(form.get(), "spnFontSize")->value(), 1);
    EXPECT_EQ(List("cmbFontName")->currentText(), "Arial");

    QStringList menus;
    for (QAction *action : form->menuBar()->actions())
        menus << action->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&Tools"}));
    QMenu *edit = form->menuBar()->actions()[1]->menu();
    ASSERT_EQ(edit->actions().size(), 1);
    QMenu *orientation = edit->actions()[0]->menu();
    ASSERT_NE(orientation, nullptr);
    QStringList captions;
    for (QAction *action : orientation->actions()) {
        captions << action->text();
        EXPECT_TRUE(action->isCheckable());
        // Sharing one group makes the three orientations exclude each other.
        EXPECT_EQ(action->actionGroup(), form->OrientationAction(0)->actionGroup());
    }
    EXPECT_EQ(captions, (QStringList{"Normal", "Rotate +90", "Rotate -90"}));
    EXPECT_TRUE(form->OrientationAction(0)->isChecked());
}

TEST_F(LogoEditFormTest, AddItemMakesAnImageInTheRightTopCorner)
{
    Click("btnAdd");
    ASSERT_EQ(Doc().GetItemCount(), 1);
    const TLogoItem &item = Doc().GetItem(0);
    EXPECT_EQ(item.ItemType(), 0);
    // The sign of an offset carries the edge and the box shows the bare distance. Here -10 and 10
    // read as right top, with 10 in both boxes.
    EXPECT_EQ(item.X(), -10);
    EXPECT_EQ(item.Y(), 10);
    EXPECT_EQ(item.Server(), core::TMiscSettings::DefaultWeatherServer);
    EXPECT_EQ(item.FontName(), "Arial");
    EXPECT_EQ(item.FontSize(), 20);
    EXPECT_EQ(Row(0, 0), "Image");
    EXPECT_EQ(Row(0, 1), "");
    EXPECT_EQ(List("cmbPosition")->currentText(), "Right Top");
    EXPECT_EQ(Box("edtX")->text(), "10");
    EXPECT_EQ(Box("edtY")->text(), "10");
    EXPECT_TRUE(Shown("pnlImage"));
    EXPECT_FALSE(Shown("pnlWeather"));
    EXPECT_EQ(form->PreviewLabel().Corner(), 2);
    EXPECT_EQ(form->windowTitle(), "logo - " + manager->GetFileName() + " *");

    Click("btnAdd");
    // With two items present, the first is selected so that the deletion has a definite target;
    // the document and the tree must both end with one.
    list->setCurrentItem(list->topLevelItem(0));
    Click("btnDelete");
    EXPECT_EQ(Doc().GetItemCount(), 1);
    EXPECT_EQ(list->topLevelItemCount(), 1);
}

TEST_F(LogoEditFormTest, ThePositionListSetsTheSignsOfTheOffsets)
{
    Click("btnAdd");
    // This is a reference into the document, so it shows each later change without being fetched
    // again.
    const TLogoItem &item = Doc().GetItem(0);
    // Bit by bit the index gives the signs: 0 is left top, 1 right top with X negative, 2 left
    // bottom with Y negative, 3 right bottom with both negative. Index 3 therefore turns (-10, 10)
    // into (-10, -10) and index 2 then gives (10, -10).
    List("cmbPosition")->setCurrentIndex(3);
    EXPECT_EQ(item.X(), -10);
    EXPECT_EQ(item.Y(), -10);
    EXPECT_EQ(form->PreviewLabel().Corner(), 4);
    List("cmbPosition")->setCurrentIndex(2);
    EXPECT_EQ(item.X(), 10);
    EXPECT_EQ(item.Y(), -10);

    // A typed minus sign is refused: the position list alone sets the sign.
    Box("edtX")->clear();
    // The keys are typed one by one because a validator does not hold back setText(). The minus
    // and the letter are dropped and 5 remains.
    QTest::keyClicks(Box("edtX"), "-5a");
    EXPECT_EQ(Box("edtX")->text(), "5");
    EXPECT_EQ(item.X(), 5);

    // Right top at X 0 is stored as 0, and reads back as left top.
    List("cmbPosition")->setCurrentIndex(1);
    // An integer has no negative zero, so the sign that should mark the right side is lost here.
    Box("edtX")->setText("0");
    EXPECT_EQ(item.X(), 0);
    // Going to another item and back makes the window fill its controls from the stored values,
    // and this is where the lost sign shows.
    Click("btnAdd");
    list->setCurrentItem(list->topLevelItem(0));
    EXPECT_EQ(List("cmbPosition")->currentText(), "Left Top");
    EXPECT_EQ(form->PreviewLabel().Corner(), 1);
}

TEST_F(LogoEditFormTest, ABoxWithoutANumberStopsTheStoreWhereItStands)
{
    Click("btnAdd");
    const TLogoItem &item = Doc().GetItem(0);
    Box("edtCity")->setText("Oslo");
    // A change in one box stores the whole form in order: X, then Y, then the texts. The empty Y
    // raises an error in the middle of that run, so the item's Y stays at 10.
    Box("edtY")->clear();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "'' is not a valid integer value");
    EXPECT_EQ(item.Y(), 10);
    // A bad Y keeps the new X; nothing after Y is stored.
    QTest::keyClicks(Box("edtX"), "3");
    EXPECT_EQ(errors.size(), 2);
    EXPECT_EQ(item.X(), -103);
    // City comes after Y in the order, so Bergen waits in its box while the item keeps Oslo.
    Box("edtCity")->setText("Bergen");
    EXPECT_EQ(item.City(), "Oslo");
    // A bad X stores nothing.
    Box("edtY")->setText("4");
    Box("edtX")->clear();
    // X is read first, so its error keeps Rome out along with everything else.
    Box("edtCity")->setText("Rome");
    EXPECT_EQ(item.X(), -103);
    EXPECT_EQ(item.City(), "Bergen");
}

TEST_F(LogoEditFormTest, TheTypeShowsItsPanelAndKeepsTheOtherTypesValues)
{
    Click("btnAdd");
    TLogoItem &item = Doc().GetItem(0);
    Box("edtImage")->setText("/pictures/a.png");
    EXPECT_EQ(Row(0, 1), "/pictures/a.png");
    // Changing the type swaps the panels but clears nothing: the picture's path stays in the item
    // while the weather values are edited.
    List("cmbType")->setCurrentIndex(2);
    EXPECT_TRUE(Shown("pnlWeather"));
    EXPECT_FALSE(Shown("pnlImage"));
    EXPECT_EQ(item.ItemType(), 2);
    EXPECT_EQ(item.ImageFile(), "/pictures/a.png");
    Box("edtServer")->setText("http://w.example");
    Box("edtCity")->setText("Oslo");
    Box("edtRegion")->setText("N");
    EXPECT_EQ(Row(0, 0), "Weather");
    // While the boxes are edited, the detail column joins server, city and region with blanks.
    EXPECT_EQ(Row(0, 1), "http://w.example Oslo N");

    auto *showText = Child<QCheckBox>(form.get(), "chkShowText");
    auto *size = Child<QSpinBox>(form.get(), "spnFontSize");
    // The font size can be edited only once the text is switched on.
    EXPECT_FALSE(size->isEnabled());
    showText->setChecked(true);
    EXPECT_TRUE(size->isEnabled());
    EXPECT_TRUE(item.ShowText());
    size->setValue(33);
    List("cmbFontName")->setCurrentText("Verdana");
    EXPECT_EQ(item.FontSize(), 33);
    EXPECT_EQ(item.FontName(), "Verdana");

    Choosers choosers;
    // Declared after choosers, so it is destroyed first and the replacement is lifted before the
    // object it refers to goes away.
    core::TScopedChoosers scoped(choosers);
    choosers.colors = {0x123456};
    auto *color = Child<core::TColorBox>(form.get(), "cbxFontColor");
    color->setCurrentIndex(0);
    // Qt emits activated() for a user's choice and not for setCurrentIndex(), so the signal is
    // sent by hand. Entry 0 asks the chooser, which hands out the queued 0x123456.
    emit color->activated(0);
    EXPECT_EQ(item.FontColor(), 0x123456);
    color->setCurrentIndex(color->findText("Red"));
    emit color->activated(color->currentIndex());
    // Red sits in the lowest byte of the stored number, so red is 0x0000FF and not 0xFF0000.
    EXPECT_EQ(item.FontColor(), 0x0000FF);

    List("cmbType")->setCurrentIndex(1);
    EXPECT_TRUE(Shown("pnlClock"));
    EXPECT_EQ(Row(0, 0), "Clock");
    // A clock has no detail to show, but the city typed for the weather type is still in the item.
    EXPECT_EQ(Row(0, 1), "");
    EXPECT_EQ(item.City(), "Oslo");
    List("cmbType")->setCurrentIndex(2);

    // A refill shows server and city; a font the list lacks selects none,
    // and the next change stores the empty name.
    item.SetFontName("Wingdings");
    manager->DoChange();
    EXPECT_EQ(Row(0, 1), "http://w.example Oslo");
    EXPECT_EQ(List("cmbFontName")->currentIndex(), -1);
    EXPECT_EQ(List("cmbFontName")->currentText(), "");
    // The text switch survived the detour through the clock type, so the size is still enabled.
    EXPECT_TRUE(size->isEnabled());
    size->setValue(34);
    EXPECT_EQ(item.FontName(), "");
}

TEST_F(LogoEditFormTest, BrowsePutsTheChosenPictureIntoTheImageBox)
{
    Click("btnAdd");
    Choosers choosers;
    core::TScopedChoosers scoped(choosers);
    choosers.files = {"/pictures/b.png"};
    Click("btnBrowse");
    // The filter is made of pairs, a caption and its patterns, separated by bars. The whole string
    // is compared, so a change in wording fails here too.
    EXPECT_EQ(choosers.filters, QStringList{"All (*.bmp;*.png)|*.bmp;*.png|All Files|*.*"});
    EXPECT_EQ(Box("edtImage")->text(), "/pictures/b.png");
    EXPECT_EQ(Doc().GetItem(0).ImageFile(), "/pictures/b.png");
}

TEST_F(LogoEditFormTest, OrientationActionsSetTheDocumentAndThePicture)
{
    // The action's index is the value stored in the document and passed to the preview.
    form->OrientationAction(2)->trigger();
    EXPECT_EQ(Doc().Orientation(), 2);
    EXPECT_EQ(form->PreviewLabel().Orientation(), 2);
    EXPECT_TRUE(form->OrientationAction(2)->isChecked());
    EXPECT_FALSE(form->OrientationAction(0)->isChecked());
    EXPECT_EQ(form->windowTitle(), "logo - " + manager->GetFileName() + " *");
    // Triggering the checked one keeps it checked.
    form->OrientationAction(2)->trigger();
    EXPECT_TRUE(form->OrientationAction(2)->isChecked());

    // An orientation the window does not know checks nothing and keeps the picture.
    const QString path = NewFolder("doc") + "/odd.dlo";
    testsupport::WriteFile(path, "[General]\r\nOrientation=5\r\nItemCount=0\r\n");
    // The file is opened through the manager without a dialog, and the window follows it.
    ASSERT_TRUE(manager->HandleOpen(path));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(form->OrientationAction(i)->isChecked()) << i;
    // The label reports the stored 5 as it stands, although no action matches it.
    EXPECT_EQ(form->PreviewLabel().Orientation(), 5);
}

// The box of each corner, from the preview's integer geometry computed here
// again, probed at its four corner pixels and just outside them.
TEST_F(LogoEditFormTest, ThePreviewDrawsTheBoxInTheCornerOfTheScreen)
{
    TLogoPreviewLabel &label = form->PreviewLabel();
    struct Size {
        int width, height, pictureWidth, pictureHeight;
    };
    // The three sizes cover both ways of fitting. In 300 by 180 the height is the limit, giving a
    // picture of 245 by 180. In 301 by 400 it is the width, giving 301 by 220. The third is an
    // upright picture limited by height, 244 by 333. Odd numbers among them bring out the
    // rounding.
    for (const Size s : {Size{300, 180, 363, 266}, Size{301, 400, 363, 266}, Size{250, 333, 266, 363}}) {
        label.SetOrientation(s.pictureWidth > s.pictureHeight ? 0 : 1);
        label.setFixedSize(s.width, s.height);
        int w, h;
        // The side with the smaller scale decides, so the picture fits whole. For 300 by 180 the
        // scales are about 0.83 and 0.68, so h is 180 and w is 180 * 363 / 266 = 245. The
        // multiplication comes first because dividing first would lose the fraction.
        if (double(s.width) / s.pictureWidth > double(s.height) / s.pictureHeight) {
            h = s.height;
            w = h * s.pictureWidth / s.pictureHeight;
        } else {
            w = s.width;
            h = w * s.pictureHeight / s.pictureWidth;
        }
        // For 300 by 180 left is 27 and top is 0. The screen then runs from x 57 to 242 and from y
        // 22 to 136.
        const int left = (s.width - w) / 2, top = (s.height - h) / 2;
        const int screenLeft = left + w / 8, screenTop = top + h / 8;
        // The lower margin is twice the truncated eighth, 2 * (180 / 8) = 44, while 2 * 180 / 8
        // would be 45. The brackets matter by one pixel.
        const int screenRight = left + w - w / 8, screenBottom = top + h - 2 * (h / 8);
        for (int corner = 1; corner <= 4; ++corner) {
            label.SetCorner(corner);
            const QImage image = label.grab().toImage();
            // The pixel probes below count on an image pixel for each label pixel, so a differing
            // size stops the test here.
            ASSERT_EQ(image.size(), QSize(s.width, s.height));
            // For corner 2 at 300 by 180 the box is 49 by 36: x1 is 242 - 49 = 193, y1 is 22, x2
            // is 241 and y2 is 57. The right and bottom edges themselves lie outside the box.
            const int x1 = corner == 2 || corner == 4 ? screenRight - w / 5 : screenLeft;
            const int y1 = corner == 3 || corner == 4 ? screenBottom - h / 5 : screenTop;
            const int x2 = x1 + w / 5 - 1, y2 = y1 + h / 5 - 1;
            for (const QPoint p : {QPoint(x1, y1), QPoint(x2, y1), QPoint(x1, y2), QPoint(x2, y2)})
                EXPECT_EQ(image.pixelColor(p), QColor(Qt::white)) << corner << " at " << p.x() << "," << p.y();
            // The box's corner pixels must be white and those one step out diagonally must not, so
            // an error of a single pixel in place or size fails.
            for (const QPoint p : {QPoint(x1 - 1, y1 - 1), QPoint(x2 + 1, y1 - 1), QPoint(x1 - 1, y2 + 1),
                                   QPoint(x2 + 1, y2 + 1)})
                EXPECT_NE(image.pixelColor(p), QColor(Qt::white)) << corner << " outside " << p.x() << "," << p.y();
        }
        // Left and right of the drawn picture the label is white.
        label.SetCorner(0);
        const QImage image = label.grab().toImage();
        // For the 301 wide label left is 0, so this probe falls on the picture's own edge column.
        EXPECT_EQ(image.pixelColor(0, s.height / 2), QColor(Qt::white));
        // This point lies inside the box of corner 1. With corner 0 nothing covers it, so it must
        // not be white.
        EXPECT_NE(image.pixelColor(screenLeft + 3, screenTop + 3), QColor(Qt::white));
    }
}

// Adds a weather item that points to the local peer. The item has to exist before its type and
// boxes are set, because the controls are disabled without one. City and region hold characters
// that must be encoded in an address.
class LogoCheckTest : public LogoEditFormTest {
protected:
    void SetUp() override
    {
        LogoEditFormTest::SetUp();
        Click("btnAdd");
        List("cmbType")->setCurrentIndex(2);
        Box("edtServer")->setText(QString::fromStdString(peer.BaseUrl()));
        Box("edtCity")->setText(QString::fromUtf8("Zürich&x"));
        Box("edtRegion")->setText("N=1");
    }
    // The message shown (when one is awaited), and whether the window was
    // enabled while it asked.
    QString Check(bool &enabledWhileAsking, bool awaitMessage)
    {
        QString message;
        if (awaitMessage)
            workspacetest::CloseMessageBox(&message);
        enabledWhileAsking = true;
        QTimer probe;
        probe.setInterval(0);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            // Ticks before the peer has seen a request do not count. The && keeps a false once
            // found, so the result tells whether the window was disabled at any counted tick.
            if (peer.RequestCount() > 0)
                enabledWhileAsking = enabledWhileAsking && form->isEnabled();
        });
        probe.start();
        Click("btnCheck");
        probe.stop();
        // The window has to be usable again after a failed check as well as after a successful
        // one.
        EXPECT_TRUE(form->isEnabled());
        return message;
    }
    // The address without its parameters, which is how the error messages quote it.
    std::string Address() const { return peer.BaseUrl() + "/request.php"; }

    // As a member it exists before SetUp runs, which needs its address for the server box.
    HttpReplyPeer peer;
};

TEST_F(LogoCheckTest, AWellFormedReplyIsAnnouncedAfterTheAddressWentAsBuilt)
{
    // This pins the default; the test with a silent peer lowers it so as not to wait that long.
    EXPECT_EQ(form->CheckTimeout, 5000);
    peer.SetReply("<?xml version=\"1.0\"?><weather><city name=\"Oslo\"/></weather>");
    bool enabled = true;
    EXPECT_EQ(Check(enabled, true), "Check successful.");
    EXPECT_FALSE(enabled);
    EXPECT_TRUE(errors.isEmpty());
    // The letter ü becomes its two UTF-8 bytes C3 and BC, and & becomes %26. Left as it is, &
    // would end the city and begin another parameter.
    EXPECT_EQ(peer.Targets(), std::vector<std::string>{"/request.php?city=Z%C3%BCrich%26x&Region=N%3D1"});
}

TEST_F(LogoCheckTest, CityAndRegionGoPercentEncodedWithTheParametersInTheirOrder)
{
    peer.SetReply("<weather/>");
    // The values hold characters with a meaning of their own in an address: & and = divide
    // parameters, # starts a fragment, % starts an escape and + is often read as a blank. An empty
    // city or region is still sent with its name.
    const struct {
        const char *city, *region, *target;
    } cases[] = {
        {"New York", "", "/request.php?city=New%20York&Region="},
        {"A&B", "x=1&y", "/request.php?city=A%26B&Region=x%3D1%26y"},
        {"#top", "50%", "/request.php?city=%23top&Region=50%25"},
        {"S\xC3\xA3o Paulo", "\xE5\x8C\x97", "/request.php?city=S%C3%A3o%20Paulo&Region=%E5%8C%97"},
        {"", "a+b/c", "/request.php?city=&Region=a%2Bb%2Fc"},
    };
    std::vector<std::string> expected;
    for (const auto &c : cases) {
        Box("edtCity")->setText(QString::fromUtf8(c.city));
        Box("edtRegion")->setText(QString::fromUtf8(c.region));
        bool enabled = true;
        EXPECT_EQ(Check(enabled, true), "Check successful.") << c.target;
        expected.push_back(c.target);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    // The peer keeps the targets of all the clicks, so this one comparison proves both their order
    // and that each click made exactly one request.
    EXPECT_EQ(peer.Targets(), expected);
}

TEST_F(LogoCheckTest, OtherTextAnErrorStatusOrSilenceGoToTheHandler)
{
    form->CheckTimeout = 200;
    // The empty body fails as XML just like plain text does. The 500 reply carries well-formed XML
    // on purpose: the status alone must make it fail.
    struct Case {
        HttpReplyPeer::Mode mode;
        int status;
        const char *body;
        std::string message;
    };
    for (const Case &c :
         {Case{HttpReplyPeer::Mode::Reply, 200, "no XML here", "The reply of " + Address() + " is not valid XML: "},
          Case{HttpReplyPeer::Mode::Reply, 200, "", "The reply of " + Address() + " is not valid XML: "},
          Case{HttpReplyPeer::Mode::Reply, 500, "<error/>", Address() + " answered HTTP status 500."},
          Case{HttpReplyPeer::Mode::Silent, 200, "", "Request to " + Address() + " failed: Read timed out."}}) {
        errors.clear();
        HttpReplyPeer::Behaviour behaviour;
        behaviour.mode = c.mode;
        behaviour.status = c.status;
        behaviour.body = c.body;
        // The whole behaviour is replaced, so nothing of the previous case carries over.
        peer.SetBehaviour(behaviour);
        bool enabled = true;
        // No closing of a message box is set up here, because these failures are expected at the
        // handler and not in a box.
        EXPECT_EQ(Check(enabled, false), "") << c.body;
        EXPECT_FALSE(enabled) << c.body;
        ASSERT_EQ(errors.size(), 1) << c.body;
        // Only the beginning is compared, since the parser's own explanation follows the colon in
        // the XML cases.
        EXPECT_TRUE(errors[0].startsWith(QString::fromStdString(c.message))) << errors[0].toStdString();
        peer.Release();
    }
}

TEST_F(LogoEditFormTest, ExportPacksTheDocumentAsShown)
{
    Click("btnAdd");
    List("cmbType")->setCurrentIndex(1);
    List("cmbPosition")->setCurrentIndex(2);
    form->OrientationAction(1)->trigger();
    EXPECT_EQ(form->PackageName(), QFileInfo(manager->GetFileName()).completeBaseName() + ".configure");
    // A new item stands at (-10, 10), and position 2 turns that into x 10 and y -10. Orientation 1
    // is written as 90 degrees. The comparison is byte for byte, CRLF line ends included.
    EXPECT_EQ(ExportedMember(*form, "configure.xml"),
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                         "<configure configuretype=\"logo\" version=\"151102\"\r\n"
                         "  orientation=\"90\"\r\n"
                         "  >\r\n"
                         "  <item\r\n"
                         "    type=\"CLOCK\"\r\n"
                         "    x=\"10\"\r\n"
                         "    y=\"-10\"\r\n"
                         "    />\r\n"
                         "</configure>\r\n"));
    // The leading blank belongs to the expected line.
    EXPECT_EQ(ExportedMember(*form, "configure.info"), " CLOCK\r\n");
    // The clock's face must travel in the package unchanged, so it is compared with the program's
    // own file.
    EXPECT_EQ(ExportedMember(*form, "CLOCK_FACE.png"),
              testsupport::ReadFile(testsupport::ProgramDir() + "/clock/CLOCK_FACE.png"));
}

TEST_F(LogoEditFormTest, LanguageChangeTranslatesTheMenusByTheirTags)
{
    QTemporaryDir lang;
    testsupport::WriteFile(lang.path() + "/Deutsch.ini",
                           "[TLogoEditForm]\r\nself.Caption=Logo\r\nMenu_1=&Datei\r\nMenu_2=&Bearbeiten\r\n"
                           "Menu_3=&Ausrichtung\r\nMenu_4=&Extras\r\nlsv1.Columns[0]=Art\r\nImage=Bild\r\n");
    platform::TLanguageFilter filter(lang.path());
    filter.Activate();
    // A second window is built once the filter is active; the fixture's own window existed before
    // it.
    TLogoEditForm translated(*manager, senders_);
    // The folder holds one language file, so index 0 is Deutsch.
    filter.SetLanguageIndex(0);
    const QList<QAction *> menus = translated.menuBar()->actions();
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus[0]->text(), "&Datei");
    EXPECT_EQ(menus[1]->text(), "&Bearbeiten");
    // The tags number a submenu right after its parent: the orientation menu inside Edit is 3,
    // which leaves 4 for Tools.
    EXPECT_EQ(menus[1]->menu()->actions()[0]->text(), "&Ausrichtung");
    EXPECT_EQ(menus[2]->text(), "&Extras");
    EXPECT_EQ(Child<QTreeWidget>(&translated, "lsv1")->headerItem()->text(0), "Art");
    EXPECT_EQ(translated.windowTitle(), "Logo - " + manager->GetFileName());
    TLogoItem item;
    // A new item has type 0, whose name is translated. Type 2 has no entry in the language file
    // and keeps its English name, and 3 is no known type and gives an empty name.
    EXPECT_EQ(translated.GetItemTypeName(item), "Bild");
    item.SetItemType(2);
    EXPECT_EQ(translated.GetItemTypeName(item), "Weather");
    item.SetItemType(3);
    EXPECT_EQ(translated.GetItemTypeName(item), "");
}

}  // namespace
}  // namespace settingsuitest
