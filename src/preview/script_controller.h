// Steps through the programs of a schedule on the preview screen: from the
// first program that has windows on, each program plays RepeatTimes passes
// (PlayTimeType 0; at least one) or repeats its passes until more than
// PlayTime whole seconds have passed since it started (PlayTimeType 1; tested
// every 300 ms on the clock, cutting a pass off; 0 repeats for ever).
// Programs without windows are skipped. After the last program the preview
// does not wrap: in repeat-times mode the windows are stopped and freed when
// the schedule has more than one program, and left as they are when it has
// one; in play-time mode the last program repeats until the screen closes.
// Owns its program controller and timer; the schedule is not owned.
// Interface thread only.
#pragma once

#include <QtGlobal>

#include <cstdint>
#include <memory>

#include "preview/preview_services.h"

namespace core {
class TClockTimer;
}
namespace model {
class TScriptItem;
}

namespace preview {

class TPreviewScreenForm;
class TProgramController;

class TScriptController {
public:
    TScriptController(TPreviewScreenForm *Form, int ZoomPercent, const TPreviewServices &Services);
    ~TScriptController();

    // Plays the schedule from its first program with windows; true when one started.
    bool SetScript(model::TScriptItem *Script);
    bool PlayNextProgram();

    TProgramController &ProgramController() const { return *ProgramController_; }
    int ProgramIndex() const { return ProgramIndex_; }
    int PlayedCount() const { return PlayedCount_; }

private:
    void HandleProgramFinished();
    bool HasOtherProgram() const;
    void TimerTick();

    std::unique_ptr<TProgramController> ProgramController_;
    model::TScriptItem *ScriptItem_ = nullptr;
    std::unique_ptr<core::TClockTimer> Timer_;
    int ProgramIndex_ = -1;
    std::uint8_t PlayTimeType_ = 0;
    int RepeatTimes_ = 0;
    int PlayTime_ = 0;
    int PlayedCount_ = 0;
    // Steady milliseconds of the clock when the program started.
    qint64 StartTime_ = 0;
};

}  // namespace preview
