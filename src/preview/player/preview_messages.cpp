/*
 * Hands out the failure event's type, registered once, and process-wide generation numbers.
 */
#include "preview/player/preview_messages.h"

#include <atomic>

namespace preview {

QEvent::Type PlayFailedEvent()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

TGeneration NewGeneration()
{
    static std::atomic<TGeneration> last{0};
    // Incremented before use, so the first is 1.
    return ++last;
}

}  // namespace preview
