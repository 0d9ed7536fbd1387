// The program preview: a fixed-size modal tool window "Preview..." as large
// as the schedule's effective screen times ZoomPercent / 100, on which the
// schedule plays program by program (TScriptController), each program's
// windows side by side (TProgramController). Playing starts when the form is
// shown; closing it frees every controller, window and player. Every
// WM_PREVIEWSTATE a preview window posts to it fires OnWindowState.
// Interface thread only.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>

#include "preview/preview_services.h"

namespace model {
class TScriptItem;
}

namespace preview {

class TScriptController;

class TPreviewScreenForm : public QDialog {
    Q_OBJECT
public:
    TPreviewScreenForm(QWidget *AOwner, int ZoomPercent, model::TScriptItem *ScriptItem,
                       const TPreviewServices &Services = TPreviewServices::Standard());
    ~TPreviewScreenForm() override;

    int ZoomPercent() const { return ZoomPercent_; }
    model::TScriptItem *ScriptItem() const { return ScriptItem_; }
    TScriptController &ScriptController() const { return *ScriptController_; }

    std::function<void(QObject *Sender)> OnWindowState;

protected:
    void showEvent(QShowEvent *e) override;
    bool event(QEvent *e) override;

private:
    int ZoomPercent_;
    model::TScriptItem *ScriptItem_;
    std::unique_ptr<TScriptController> ScriptController_;
};

// Opens the preview of the schedule modally, at the zoom of the setting
// WindowScale, and frees it when it is closed.
void ExecutePreviewScreen(QWidget *Owner, model::TScriptItem *Script);

}  // namespace preview
