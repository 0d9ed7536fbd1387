/*
 * Measures and draws a whole document by copying the drawer's fields into a parameter object and
 * passing it to the document's Draw.
 */
#include "render/pixel_text_drawer.h"

#include "render/pixel_text_document.h"
#include "render/pixel_text_draw_parameter.h"

namespace render {

namespace {

// Built anew for each call, so no extent carries over from an earlier walk.
TPixelTextDrawParameter ParameterOf(const TPixelTextDrawer &drawer)
{
    TPixelTextDrawParameter parameter;
    parameter.SetScale(drawer.Scale);
    parameter.SetWidth(drawer.Width);
    parameter.SetHeight(drawer.Height);
    parameter.SetVerticalAlign(drawer.VerticalAlign);
    parameter.SetDrawRect(QRect(0, 0, 0, 0));
    return parameter;
}

}  // namespace

QSize TPixelTextDrawer::Measure() const
{
    TPixelTextDrawParameter parameter = ParameterOf(*this);
    // Without a canvas the walk only measures.
    Document->Draw(parameter, nullptr);
    return QSize(Width > 0 ? Width : parameter.Status.MaxX, Height > 0 ? Height : parameter.Status.MaxY);
}

void TPixelTextDrawer::Draw(QPainter &canvas) const
{
    TPixelTextDrawParameter parameter = ParameterOf(*this);
    Document->Draw(parameter, &canvas);
}

}  // namespace render
