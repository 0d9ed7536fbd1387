// The link that a click inside the link label opens (its hover looks are
// tested with the windows that show it).
#include "core/ui/link_label.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace core {
namespace {

// The URL handler is called by slot name, so the class needs Q_OBJECT and Open has to be a slot.
class TUrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Opened;

public slots:
    void Open(const QUrl &url) { Opened << url; }
};

class LinkLabelTest : public testing::Test {
protected:
    void SetUp() override
    {
        label.setText("http://signworks.example");
        label.setGeometry(100, 100, 200, 20);
        label.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
        // Sends http links to the catcher, so that the test doesn't start a browser.
        QDesktopServices::setUrlHandler("http", &catcher, "Open");
    }
    // Must run before the catcher is destroyed, since the handler points to it.
    void TearDown() override { QDesktopServices::unsetUrlHandler("http"); }

    TUrlCatcher catcher;
    TLinkLabel label;
};

TEST_F(LinkLabelTest, AClickInsideOpensTheTargetAndOneReleasedOutsideDoesNot)
{
    // Differs from the text shown, which proves that the click opens the target and not the
    // caption.
    label.SetLinkTarget("http://signworks.example/support");

    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(catcher.Opened.size(), 1);
    EXPECT_EQ(catcher.Opened[0], QUrl("http://signworks.example/support"));
    EXPECT_EQ(label.palette().color(QPalette::WindowText), TLinkLabel::Blue);

    // The press is inside but the release is 20 pixels left of the label, so it isn't a click. The
    // right button opens nothing either, and the count stays at 1.
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(-20, 10));
    QTest::mouseClick(&label, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(catcher.Opened.size(), 1);
}

}  // namespace
}  // namespace core

#include "link_label_test.moc"
