// The messages between players, preview windows and their hosts, posted as
// QEvents numbered after the messages they carry and never sent:
//
//  - WM_PLAYFINISHED: a player to its preview window, the item has played out;
//  - WM_EFFECTDONE: an image controller to its player, the picture has stayed;
//  - WM_PREVIEWSTATE: a preview window to its host, the window's state changed;
//  - PlayFailedEvent: a player to its preview window, the item failed after
//    Play had returned (the one late-failure path), with the message.
//
// Finished, effect-done and failure events carry the generation of the Play
// or Start they belong to. Generations are unique in the process, so a
// receiver drops any event whose generation is not that of what it runs now:
// one queued before a Stop, a new list or the next Play never ends an item.
#pragma once

#include <QEvent>
#include <QString>

namespace preview {

inline constexpr QEvent::Type WM_PLAYFINISHED = QEvent::Type(0x1091);
inline constexpr QEvent::Type WM_PREVIEWSTATE = QEvent::Type(0x108F);
inline constexpr QEvent::Type WM_EFFECTDONE = QEvent::Type(0x1038);
QEvent::Type PlayFailedEvent();

using TGeneration = quint64;

// A fresh generation, never 0 and never handed out before.
TGeneration NewGeneration();

class TGenerationEvent : public QEvent {
public:
    TGenerationEvent(QEvent::Type type, TGeneration generation, QString message = QString())
        : QEvent(type), Generation(generation), Message(std::move(message))
    {
    }

    const TGeneration Generation;
    // The failure's message (PlayFailedEvent only).
    const QString Message;
};

}  // namespace preview
