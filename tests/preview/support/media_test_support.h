// Pieces of the media, Flash and web player tests: clips made by ffmpeg in
// the test's home, a wait that lets real-time decoding run, and a preview
// window of the standard players on a surface of its own.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "preview_test_support.h"

namespace previewtest {

// Makes <test home>/<name> from ffmpeg's test picture (160 x 120 unless
// given otherwise, 25 frames a second) of Seconds, with the output options;
// fails the test when ffmpeg does.
QString MakeClip(const QString &name, double seconds, const QStringList &outputOptions,
                 const QString &size = QStringLiteral("160x120"), int rate = 25);
QString MakeMp4(const QString &name, double seconds);
QString MakeMpeg(const QString &name, double seconds);
QString MakeGif(const QString &name, double seconds);

// Runs the event loop, real time, until the condition holds or the time is
// up; answers the condition.
bool WaitUntil(const std::function<bool()> &condition, int milliseconds = 10000);

// The average brightness of the picture's rectangle, 0 to 255.
int Brightness(const QImage &image, const QRect &area);

// A preview window of the standard players, parented to a surface (standing
// in for the window editor's screen panel) that lies in a host of its own
// (the scroll box), or, with no host, to a surface without parent (as the
// program preview places its windows).
class MediaPreviewTest : public PreviewTest {
protected:
    ~MediaPreviewTest() override;
    // A new window on a new surface, in a host when asked.
    void Open(int width, int height, bool inHost = false);
    void Close();
    model::TPlayItem *Add(model::TPlayItemType kind, const QString &fileName, std::uint8_t aspect = 0);
    // An item that stays until the test ends, so the window's move on shows.
    model::TPlayItem *AddStayingItem();
    template <class Player>
    Player *PlayerAs() const
    {
        return dynamic_cast<Player *>(form->Player());
    }
    QImage Shot() const { return Rgb(form->grab().toImage()); }

    std::unique_ptr<TProject> project;
    model::TWindowItem *window = nullptr;
    std::unique_ptr<QWidget> host;
    std::unique_ptr<TStateHost> surface;
    std::unique_ptr<preview::TPreviewWindowForm> form;
};

}  // namespace previewtest
