/*
 * Chooses the next program with windows, hands it to the program controller and decides when its
 * turn is over. With PlayTimeType 0 the end of the last pass moves the schedule on; with 1 the end
 * of a pass only replays the program, and the timer moves the schedule on.
 */
#include "preview/script_controller.h"

#include "core/clock.h"
#include "core/clock_timer.h"
#include "model/script_item.h"
#include "preview/program_controller.h"

namespace preview {

TScriptController::TScriptController(TPreviewScreenForm *Form, int ZoomPercent, const TPreviewServices &Services)
    : ProgramController_(std::make_unique<TProgramController>(Form, ZoomPercent, Services)),
      Timer_(std::make_unique<core::TClockTimer>())
{
    ProgramController_->OnFinished = [this] { HandleProgramFinished(); };
    Timer_->SetInterval(300);
    QObject::connect(Timer_.get(), &core::TClockTimer::Timeout, [this] { TimerTick(); });
}

TScriptController::~TScriptController()
{
    // The timer goes first so that no tick can reach a program controller already freed.
    Timer_.reset();
    ProgramController_.reset();
}

bool TScriptController::SetScript(model::TScriptItem *Script)
{
    ScriptItem_ = Script;
    return PlayNextProgram();
}

bool TScriptController::PlayNextProgram()
{
    const int count = ScriptItem_ ? ScriptItem_->GetProgramCount() : 0;
    if (count == 0)
        return false;
    bool started = false;
    int i = ProgramIndex_;
    for (;;) {
        i = i + 1 >= count ? 0 : i + 1;
        model::TProgramItem *program = ScriptItem_->GetProgram(i);
        if (ProgramController_->SetProgram(program)) {
            PlayTimeType_ = program->PlayTimeType();
            RepeatTimes_ = program->RepeatTimes();
            PlayTime_ = program->PlayTime();
            if (PlayTimeType_ == 0) {
                PlayedCount_ = 0;
            } else if (PlayTime_ > 0) {
                StartTime_ = core::Clock().SteadyMilliseconds();
                Timer_->Start();
            }
            started = true;
            break;
        }
        // Ends the search after one full round: from index 0 of three it tries 1, 2 and 0 itself;
        // from the initial -1 it tries 0, 1 and 2.
        if (i == ProgramIndex_ || (ProgramIndex_ == -1 && i == count - 1))
            break;
    }
    ProgramIndex_ = i;
    return started;
}

void TScriptController::HandleProgramFinished()
{
    if (PlayTimeType_ == 0) {
        // Counted before the test, so RepeatTimes 0 and 1 both give a single pass.
        ++PlayedCount_;
        if (PlayedCount_ < RepeatTimes_) {
            ProgramController_->Play(false);
            return;
        }
    } else if (PlayTimeType_ == 1) {
        ProgramController_->Play(false);
        return;
    }
    // StopAll also makes the controller forget its program, so whatever is set next has its
    // windows built anew.
    if (HasOtherProgram())
        ProgramController_->StopAll();
    if (ProgramIndex_ < ScriptItem_->GetProgramCount() - 1)
        PlayNextProgram();
}

bool TScriptController::HasOtherProgram() const
{
    const int count = ScriptItem_->GetProgramCount();
    const int next = ProgramIndex_ + 1 >= count ? 0 : ProgramIndex_ + 1;
    return next != ProgramIndex_;
}

void TScriptController::TimerTick()
{
    // Whole seconds are compared: with PlayTime 5, 5999 ms count as 5 and play on, 6000 ms count
    // as 6 and the time is up.
    if ((core::Clock().SteadyMilliseconds() - StartTime_) / 1000 <= PlayTime_)
        return;
    Timer_->Stop();
    if (ProgramIndex_ < ScriptItem_->GetProgramCount() - 1)
        PlayNextProgram();
}

}  // namespace preview
