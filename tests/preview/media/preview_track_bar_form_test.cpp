/*
 * Checks the seek bar on its own, without a media player: how milliseconds become the text of its
 * labels, and that a position set by the program moves the slider silently while a user's key
 * press reports a seek.
 */
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include "preview/media/preview_track_bar_form.h"
#include "preview/support/preview_test_support.h"

namespace preview {
namespace {

TEST(PreviewTrackBarTest, FormatsHoursMinutesAndSecondsWithTwoDigitsEach)
{
    // Parts of a second are cut off, so 59999 ms give 59 seconds. Hours wrap at 100: 360000000 ms
    // are exactly 100 hours and show as 00.
    const std::pair<qint64, const char *> cases[] = {
        {0, "00:00:00"}, {3723000, "01:02:03"}, {59999, "00:00:59"}, {360000000, "00:00:00"}, {363599000, "00:59:59"}};
    for (const auto &[ms, text] : cases)
        EXPECT_EQ(TPreviewTrackBarForm::FormatTime(ms), text) << ms;
}

TEST(PreviewTrackBarTest, SetPositionMovesTheBarWithoutSeekingAndTheBarSeeks)
{
    TPreviewTrackBarForm form(3723);
    EXPECT_EQ(form.windowTitle(), "Track Bar");
    EXPECT_EQ(form.size(), QSize(349, 30));
    EXPECT_EQ(form.trb1()->maximum(), 3723);
    EXPECT_EQ(form.lbl3()->text(), "01:02:03");
    QList<int> seeks;
    form.OnSeek = [&](QObject *sender, int position) {
        EXPECT_EQ(sender, nullptr);
        seeks.append(position);
    };
    form.SetPosition(61);
    EXPECT_EQ(form.trb1()->value(), 61);
    EXPECT_EQ(form.lbl1()->text(), "00:01:01");
    EXPECT_TRUE(seeks.isEmpty());
    form.show();
    // One key step adds one second, from 61 to 62.
    QTest::keyClick(form.trb1(), Qt::Key_Right);
    EXPECT_EQ(seeks, QList<int>({62}));
    previewtest::SaveShot(form.grab().toImage(), "track_bar");
}

}  // namespace
}  // namespace preview
