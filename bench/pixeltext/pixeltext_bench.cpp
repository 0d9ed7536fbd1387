// Times the pixel-text layout walks over a page of text in the shipped fonts:
// measuring, drawing into a picture and finding a position by point, each
// with wrapping at 256 font pixels and two runs of different sizes.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "render/pixel_text_document.h"
#include "render/pixel_text_draw_parameter.h"
#include "render/pixel_text_drawer.h"
#include "render/pixel_text_font_engine.h"
#include "render/pixel_text_position.h"
#include "render/pixel_text_position_search_parameter.h"

using namespace render;

namespace {

// About 2000 characters in 40 lines, half in Arial 12, half in Verdana 16 bold.
QByteArray PageXml()
{
    QString line = QStringLiteral("The quick brown fox jumps over the lazy dog 0123456789.#D");
    QString half;
    for (int i = 0; i < 18; ++i)
        half += line;
    return QStringLiteral("<block fontname=\"Arial\" fontsize=\"12\" text=\"\"><block text=\"%1\"/>"
                          "<block fontname=\"Verdana\" fontsize=\"16\" fontbold=\"true\" text=\"%1\"/></block>")
        .arg(half)
        .toUtf8();
}

struct Page {
    Page()
    {
        document.LoadFromString(PageXml());
        parameter.SetWidth(256);
    }
    TPixelTextDocument document;
    TPixelTextDrawParameter parameter;
};

void Measure(benchmark::State &state)
{
    Page page;
    for (auto _ : state) {
        page.document.Draw(page.parameter, nullptr);
        benchmark::DoNotOptimize(page.parameter.Status.MaxY);
    }
}
BENCHMARK(Measure);

void DrawIntoPicture(benchmark::State &state)
{
    Page page;
    page.document.Draw(page.parameter, nullptr);
    QImage picture(256, page.parameter.Status.MaxY, QImage::Format_RGB32);
    for (auto _ : state) {
        picture.fill(Qt::black);
        QPainter painter(&picture);
        page.document.Draw(page.parameter, &painter);
    }
}
BENCHMARK(DrawIntoPicture);

void FindPositionByPoint(benchmark::State &state)
{
    Page page;
    TPixelTextPositionSearchParameter search;
    search.SetPoint(QPoint(120, 400));
    TPixelTextPosition position;
    for (auto _ : state) {
        page.document.FindPosition(search, page.parameter, position);
        benchmark::DoNotOptimize(position.Offset);
    }
}
BENCHMARK(FindPositionByPoint);

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    TPixelTextFontEngineScope fonts;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
