// One keystroke in a 100 KB pixel-text document (four style runs in the
// shipped fonts, scale 3, wrapping at 640 font pixels, a view of 1280 x 720):
// a character typed through the view in the middle of the text, the caret
// and selection found again by offset, and the view painted into a picture;
// against one QTextLayout of the same plain text at the same pixel width
// (1920), in the same run. Prints the best of several rounds and the ratio.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QTextLayout>

#include <algorithm>
#include <cstdio>
#include <limits>

#include "editors/pixel_text/pixel_text_editor.h"
#include "editors/pixel_text/pixel_text_editor_view.h"
#include "render/pixel_text_document.h"
#include "render/pixel_text_font_engine.h"

namespace {

constexpr int kScale = 3;
constexpr int kWidth = 640;
constexpr int kRounds = 7;
constexpr int kKeysPerRound = 10;

QByteArray DocumentXml()
{
    const QString line = QStringLiteral("The quick brown fox jumps over the lazy dog 0123456789, again and again.#D");
    const char *runs[] = {R"(fontname="Arial" fontsize="12")", R"(fontname="Verdana" fontsize="16" fontbold="true")",
                          R"(fontname="Tahoma" fontsize="10" fontcolor="255")", R"(fontname="Arial" fontsize="9")"};
    QString xml = QStringLiteral("<block text=\"\">");
    for (const char *run : runs) {
        QString text;
        while (text.size() < 25 * 1024)
            text += line;
        xml += QStringLiteral("<block %1 text=\"%2\"/>").arg(QString::fromLatin1(run), text);
    }
    return (xml + QStringLiteral("</block>")).toUtf8();
}

template <class Call>
double BestSeconds(Call call)
{
    double best = std::numeric_limits<double>::max();
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        call();
        best = std::min(best, timer.nsecsElapsed() / 1e9);
    }
    return best;
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    render::TPixelTextFontEngineScope fonts;

    render::TPixelTextDocument document;
    document.LoadFromString(DocumentXml());
    const QString plain = document.GetPlainText();
    editors::TPixelTextEditor editor(nullptr, &document);
    editor.SetScale(kScale);
    editor.SetWidth(kWidth);
    editors::TPixelTextEditorView &view = *editor.View();
    editor.resize(1280, 720);
    editor.show();
    // The frame and the bars around a view of exactly 1280 x 720.
    editor.resize(2 * 1280 - view.width(), 2 * 720 - view.height());
    view.setFocus();
    application.processEvents();
    const int middle = int(plain.size()) / 2;
    view.SelectOffsets(middle, middle, middle);
    QImage picture(view.size(), QImage::Format_RGB32);

    const double keystroke = BestSeconds([&] {
        for (int i = 0; i < kKeysPerRound; ++i) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            QApplication::sendEvent(&view, &press);
            view.render(&picture);
        }
    }) / kKeysPerRound;

    QString layoutText = plain;
    layoutText.replace(QChar(13), QChar::LineSeparator);
    const double layout = BestSeconds([&] {
        for (int i = 0; i < kKeysPerRound; ++i) {
            QTextLayout text(layoutText, application.font());
            text.beginLayout();
            for (QTextLine line = text.createLine(); line.isValid(); line = text.createLine())
                line.setLineWidth(kWidth * kScale);
            text.endLayout();
        }
    }) / kKeysPerRound;

    std::printf("document: %lld characters, view %d x %d, caret at %d\n", static_cast<long long>(plain.size()),
                view.width(), view.height(), view.Caret().Offset);
    std::printf("keystroke (type, find again, paint): %8.2f ms\n", keystroke * 1e3);
    std::printf("QTextLayout of the plain text:       %8.2f ms\n", layout * 1e3);
    std::printf("ratio: %.2f (goal at most 1.0)\n", keystroke / layout);
    return 0;
}
