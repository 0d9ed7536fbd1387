// The quarter turn gives the same pixels for 32-bit and 24-bit pictures, and
// a reused buffer keeps nothing of the frame before.
#include "preview/player/quarter_turn.h"

#include <gtest/gtest.h>

#include "preview/support/preview_test_support.h"

namespace previewtest {
namespace {

TEST(QuarterTurnTest, WidePicturesTurnLikeNarrowOnesAndReusedBuffersStartBlack)
{
    for (const QSize size : {QSize(7, 5), QSize(6, 4), QSize(65, 130), QSize(1, 1)}) {
        const QImage narrow = Gradient(size, 77);
        const QImage wide = narrow.convertToFormat(QImage::Format_RGB32);
        for (std::uint8_t orientation : {1, 2}) {
            SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()) + " "
                         + std::to_string(orientation));
            const QImage expected = preview::TurnQuarter(narrow, orientation);
            ASSERT_EQ(expected.format(), QImage::Format_RGB888);
            QImage reused(size.height(), size.width(), QImage::Format_RGB32);
            reused.fill(Qt::white);
            preview::TurnQuarter(wide, orientation, reused);
            EXPECT_EQ(reused.format(), QImage::Format_RGB32);
            EXPECT_EQ(Rgb(reused), expected);
        }
    }
}

}  // namespace
}  // namespace previewtest
