// Builds and runs the preview windows of one program on the preview screen,
// one per window of the program in its window order, placed at the window
// rectangle times ZoomPercent / 100, and tells by OnFinished when a pass of
// the program is over: when no window is Playing any more (each has wrapped
// and loops, or stopped). A window that reaches the end of its items starts
// over while another window is still in its first pass, and stops when it is
// the last one. Owns the preview windows; the program is not owned.
// Interface thread only.
#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

#include "preview/preview_services.h"

namespace model {
class TProgramItem;
}

namespace preview {

class TPreviewScreenForm;
class TPreviewWindowForm;

class TProgramController {
public:
    TProgramController(TPreviewScreenForm *Form, int ZoomPercent, const TPreviewServices &Services);
    ~TProgramController();

    model::TProgramItem *ProgramItem() const { return ProgramItem_; }
    const std::vector<std::unique_ptr<TPreviewWindowForm>> &Windows() const { return Windows_; }

    // Shows the program, building its windows anew when it is another
    // program than the one shown; false when it has no windows.
    bool SetProgram(model::TProgramItem *Program);
    // Plays every window from its first item (after building the windows
    // when Rebuild); raises "Program item not assigned." without a program.
    bool Play(bool Rebuild);
    void StopAll();
    void FreeWindows();

    std::function<void()> OnFinished;

private:
    void HandleWindowLoop(QObject *Sender, bool &Continue);
    void CheckRoundFinished();

    TPreviewScreenForm *Form_;
    int ZoomPercent_;
    TPreviewServices Services_;
    model::TProgramItem *ProgramItem_ = nullptr;
    std::vector<std::unique_ptr<TPreviewWindowForm>> Windows_;
};

}  // namespace preview
