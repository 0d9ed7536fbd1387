// The programs' one modal message box, of five kinds, for every message,
// question and error of their own. ShowMessageBox is the single entry point.
//
// The box belongs to the window that raised it: the caller's owner, or else
// the modal window on top or the active window (dialog_owner.h). It stays
// above that window, also above one kept on top, and is centred on the main
// window (on the screen while there is none).
//
// Only one box shows at a time in a process: a call made while a box is open
// (from a timer or a handler running in its modal loop) shows nothing and
// returns 2 (Cancel), which callers treat as the user's refusal.
// Interface thread only.
#pragma once

#include <QString>

#include <cstdint>

class QWidget;

namespace core {

enum TMessageKind : std::uint8_t {
    mkInformation = 0,
    mkConfirmation = 1,
    mkWarning = 2,
    mkError = 3,
    mkQuestion = 4,
};

// Modal results of the box.
enum : int { mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// Shows Text in a box of Kind and returns the button's result: information,
// warning and error have "Close" (2); confirmation "OK" (1) and "Cancel" (2);
// question "Yes" (6), "No" (7) and "Cancel" (2). Escape gives 2. A kind above
// 4 shows no picture and no button; only Escape closes it.
int ShowMessageBox(const QString &text, TMessageKind kind, QWidget *owner = nullptr);

}  // namespace core
