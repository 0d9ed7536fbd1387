/*
 * Sets up one preview window on a fresh project and builds the frames its players are expected to
 * show. A test calls Open first, adds items with AddText, starts the form and then advances the
 * shared manual clock in 30 ms ticks. Frame draws with the same text class as the players, so
 * images can be compared pixel by pixel.
 */
#include "text_player_fixture.h"

#include <QPainter>

#include "model/play_item.h"
#include "model/window_item.h"
#include "preview/standard_play_forms.h"

namespace previewtest {

void TextPlayerTest::Open(int width, int height, int zoom, std::uint8_t orientation)
{
    // The old form goes first because it was given a pointer to a window of the project replaced
    // on the next line. This also lets a test call Open repeatedly.
    form.reset();
    project = std::make_unique<TProject>(1920, 1080, orientation);
    window = AddWindow(project->AddProgram("P"), 0, 0, width, height);
    host.resize(width * zoom / 100 + 10, height * zoom / 100 + 10);
    host.show();
    const preview::TPreviewServices services{&preview::StandardPlayForms(), {&Clock, nullptr}};
    form = std::make_unique<preview::TPreviewWindowForm>(&host, zoom, window, services);
    form->setGeometry(0, 0, width * zoom / 100, height * zoom / 100);
    form->show();
    host.Window = form.get();
    form->OnLoop = [](QObject *, bool &Continue) { Continue = false; };
}

model::TPlayItem *TextPlayerTest::AddText(model::TPlayItemType kind, const QString &text, std::uint8_t move,
                                          int speed, int stay)
{
    model::TPlayItem *play = AddPlay(window, kind, "text", stay);
    // Aspect value 1 makes the player use the internal text, so no file is needed.
    play->SetAspectRatio(1);
    play->SetInternalText(text);
    play->SetFontName("Arial");
    play->SetFontSize(12);
    play->SetFontColor(0xFFFFFF);
    play->SetOutlineColor(0x00FF00);
    play->SetBackgroundColor1(0);
    play->SetBackgroundColor2(0);
    play->SetMoveDirection(move);
    play->SetMoveSpeed(speed);
    return play;
}

qint64 TextPlayerTest::RunUntilNext(qint64 limit)
{
    // Progress is seen only as a changed index or a stop, so an item that starts again at the same
    // index goes unnoticed.
    const int index = form->PlayIndex();
    for (qint64 t = 30; t <= limit; t += 30) {
        Clock.Advance(30);
        if (form->PlayIndex() != index || form->State() == preview::TPreviewState::Stopped)
            return t;
    }
    return -1;
}

QFont ItemFont(int zoom) { return render::TDrawText::Font("Arial", 12, zoom); }

QImage Frame(const QImage &background, const render::TDrawText &text, const QRect &rect, int outline)
{
    QImage frame = background.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&frame);
    if (outline > 0) {
        // An outline of 1 gives offset 0: four green copies exactly under the white text.
        const int o = outline - 1;
        painter.setPen(QColor(0, 255, 0));
        for (const QPoint &d : {QPoint(-o, -o), QPoint(o, -o), QPoint(-o, o), QPoint(o, o)})
            text.Draw(painter, rect.translated(d));
    }
    // White goes last so that it covers the green wherever they overlap.
    painter.setPen(Qt::white);
    text.Draw(painter, rect);
    return Rgb(frame);
}

QImage Black(const QSize &size) { return Solid(size, qRgb(0, 0, 0)); }

}  // namespace previewtest
