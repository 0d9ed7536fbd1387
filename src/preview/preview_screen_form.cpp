/*
 * Gives the schedule a black modal window to play on and starts it when Qt shows the window.
 * Preview windows are children of the form and post their state changes to it; event() passes
 * these on through OnWindowState, which the program controller fills in for as long as it lives.
 */
#include "preview/preview_screen_form.h"

#include <QShowEvent>

#include "core/config_manager.h"
#include "model/region_screen_property.h"
#include "model/script_item.h"
#include "preview/player/preview_messages.h"
#include "preview/script_controller.h"

namespace preview {

TPreviewScreenForm::TPreviewScreenForm(QWidget *AOwner, int ZoomPercent, model::TScriptItem *ScriptItem,
                                       const TPreviewServices &Services)
    : QDialog(AOwner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ZoomPercent_(ZoomPercent), ScriptItem_(ScriptItem),
      ScriptController_(std::make_unique<TScriptController>(this, ZoomPercent, Services))
{
    setWindowTitle(QStringLiteral("Preview..."));
    setModal(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    model::TRegionScreenProperty screen;
    ScriptItem_->GetScreenProperty(screen);
    // Whole-number division drops the fraction: 1366 pixels at 33 percent give 450.
    setFixedSize(screen.ScreenWidth * ZoomPercent / 100, screen.ScreenHeight * ZoomPercent / 100);
}

// The controller must go before the base class deletes child widgets, as the preview windows are
// both children here and owned by it.
TPreviewScreenForm::~TPreviewScreenForm() { ScriptController_.reset(); }

void TPreviewScreenForm::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // A spontaneous show, such as a restore by the window system, must not start the schedule
    // again.
    if (!e->spontaneous())
        ScriptController_->SetScript(ScriptItem_);
}

bool TPreviewScreenForm::event(QEvent *e)
{
    if (e->type() == WM_PREVIEWSTATE) {
        if (OnWindowState)
            OnWindowState(this);
        return true;
    }
    return QDialog::event(e);
}

void ExecutePreviewScreen(QWidget *Owner, model::TScriptItem *Script)
{
    TPreviewScreenForm form(Owner, core::ConfigManager->WindowScale, Script);
    form.exec();
}

}  // namespace preview
