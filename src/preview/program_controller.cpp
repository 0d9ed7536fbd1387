/*
 * Creates the preview windows of a program as children of the form and watches their states to
 * find the end of a pass. Each state event reaching the form leads to a check of the windows, and
 * a window at the end of its list asks here whether to loop. OnFinished may replay the program or
 * free the windows, so the check does nothing more after calling it.
 */
#include "preview/program_controller.h"

#include "model/program_item.h"
#include "preview/player/preview_errors.h"
#include "preview/preview_screen_form.h"
#include "preview/preview_window_form.h"

namespace preview {

TProgramController::TProgramController(TPreviewScreenForm *Form, int ZoomPercent, const TPreviewServices &Services)
    : Form_(Form), ZoomPercent_(ZoomPercent), Services_(Services)
{
    Form_->OnWindowState = [this](QObject *) { CheckRoundFinished(); };
}

TProgramController::~TProgramController()
{
    StopAll();
    Form_->OnWindowState = nullptr;
}

bool TProgramController::SetProgram(model::TProgramItem *Program)
{
    const bool rebuild = Program != ProgramItem_;
    ProgramItem_ = Program;
    return Play(rebuild);
}

bool TProgramController::Play(bool Rebuild)
{
    if (!ProgramItem_)
        throw EPreviewError("Program item not assigned.");
    if (Rebuild)
        FreeWindows();
    if (ProgramItem_->GetWindowCount() == 0)
        return false;
    if (Rebuild) {
        for (int i = 0; i < ProgramItem_->GetWindowCount(); ++i) {
            model::TWindowItem *item = ProgramItem_->GetWindow(i);
            auto window = std::make_unique<TPreviewWindowForm>(Form_, ZoomPercent_, item, Services_);
            // Both edges are scaled and the size taken from them, so neighbours meet without a
            // gap: Left 33 and Right 66 at 50 percent give 16 and 33, width 17, where scaling the
            // width 33 would give 16.
            const int left = item->Left() * ZoomPercent_ / 100;
            const int top = item->Top() * ZoomPercent_ / 100;
            window->setGeometry(left, top, item->Right() * ZoomPercent_ / 100 - left,
                                item->Bottom() * ZoomPercent_ / 100 - top);
            window->OnLoop = [this](QObject *Sender, bool &Continue) { HandleWindowLoop(Sender, Continue); };
            window->show();
            Windows_.push_back(std::move(window));
        }
    }
    for (const auto &window : Windows_)
        window->PlayWindow();
    return true;
}

void TProgramController::StopAll()
{
    for (const auto &window : Windows_)
        window->Stop();
    FreeWindows();
    ProgramItem_ = nullptr;
}

void TProgramController::FreeWindows() { Windows_.clear(); }

void TProgramController::HandleWindowLoop(QObject *Sender, bool &Continue)
{
    Continue = false;
    for (const auto &window : Windows_) {
        // The sender is left out since it may still be Playing itself. With a short window A and a
        // long B, A loops until B ends; B then finds A Looped and stops.
        if (window.get() != Sender && window->State() == TPreviewState::Playing)
            Continue = true;
    }
}

// A state that comes in after the windows were freed belongs to no pass.
void TProgramController::CheckRoundFinished()
{
    if (Windows_.empty())
        return;
    for (const auto &window : Windows_) {
        if (window->State() == TPreviewState::Playing)
            return;
    }
    if (OnFinished)
        OnFinished();
}

}  // namespace preview
