/*
 * Sets up one standard player on a host that records its posts, and serves real events until a
 * condition holds. Open comes first, because Add and Play use the window and player it creates.
 * What the player posts then ends up in the host's Finished count and Failures list.
 */
#include "drawn_player_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "model/play_item.h"
#include "model/program_item.h"
#include "preview/player/preview_messages.h"
#include "preview/standard_play_forms.h"

namespace previewtest {

bool TPostRecorder::event(QEvent *e)
{
    if (e->type() == preview::WM_PLAYFINISHED) {
        ++Finished;
        return true;
    }
    if (e->type() == preview::PlayFailedEvent()) {
        Failures.append(static_cast<const preview::TGenerationEvent *>(e)->Message);
        return true;
    }
    return QWidget::event(e);
}

preview::TDrawnPlayForm &DrawnPlayerTest::Open(model::TPlayItemType Kind, int Width, int Height, int Zoom,
                                               std::uint8_t Orientation)
{
    Project = std::make_unique<TProject>(1920, 1080, Orientation);
    Window = AddWindow(Project->AddProgram("P"), 0, 0, Width, Height);
    Form = preview::TCustomPlayForm::CreatePlayForm(preview::StandardPlayForms(), {&Clock, nullptr}, true, Zoom,
                                                    model::PlayItemTypeCode(Kind));
    Player = dynamic_cast<preview::TDrawnPlayForm *>(Form.get());
    EXPECT_NE(Player, nullptr);
    Host.resize(Width * Zoom / 100 + 10, Height * Zoom / 100 + 10);
    // Host becomes the Qt parent while Form keeps ownership. Form is declared after Host and so is
    // destroyed first, which avoids a double delete.
    Player->setParent(&Host);
    Player->setGeometry(0, 0, Width * Zoom / 100, Height * Zoom / 100);
    Host.show();
    Player->show();
    return *Player;
}

model::TPlayItem *DrawnPlayerTest::Add(model::TPlayItemType Kind, int StayTime)
{
    return AddPlay(Window, Kind, "item", StayTime);
}

bool DrawnPlayerTest::WaitUntil(const std::function<bool()> &Done, int TimeoutMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    // The limit is real time, since the manual clock does not move here. The short sleep leaves
    // the processor to worker threads between rounds.
    while (!Done()) {
        if (elapsed.elapsed() > TimeoutMs)
            return false;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

}  // namespace previewtest
