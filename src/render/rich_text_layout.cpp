/*
 * Gives a text document fixed layout settings: a shared 96-dpi paint device, no margin, a wrap
 * mode and a tab distance.
 */
#include "render/rich_text_layout.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextDocument>
#include <QTextOption>

#include <cmath>

namespace render {

namespace {

// Word processors put a tab stop every half inch: 48 pixels at 96 dpi.
constexpr double kTabStopDistance = 48;

QPaintDevice &RichTextLayoutDevice()
{
    // Static because the document layout keeps only a pointer to the device, which must outlive
    // the documents using it. 96 / 0.0254 rounds to 3780 dots per metre, which Qt turns back into
    // 96 dpi.
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = int(std::lround(96 / 0.0254));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

}  // namespace

void SetUpRichTextLayout(QTextDocument &document, bool wrap)
{
    document.documentLayout()->setPaintDevice(&RichTextLayoutDevice());
    document.setDocumentMargin(0);
    // Changing a copy of the current option keeps its other settings, such as the text direction.
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setTabStopDistance(kTabStopDistance);
    document.setDefaultTextOption(option);
}

}  // namespace render
