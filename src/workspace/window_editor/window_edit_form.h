// The window editor: a tool bar and a scroll box holding the layout panel
// (TWindowEditPanel) on the left, a splitter, and on the right a 217-pixel
// column with the fields of the selected program (name, "Detail...", repeat
// times or play time) and of the selected window (left, top, width, height,
// main window, transparency), and the zoom pop-up (TWindowZoomPanel).
//
// The owner hands it the project tree's selection through SetItems, the play
// items to preview through UpdatePreview, and listens to OnSelect (the user
// picked a program or window in the panel) and OnDropFiles (files dropped
// onto a window). The form follows the changes of the region, program and
// window SetItems gave it through the project's notifier until it is freed;
// so the items must outlive their display or SetItems show others first. A
// deleted selected window is dropped at once.
//
// Filling the fields never writes them back (an updating flag). The window
// takes the position and size once all four fields hold integers; a field
// holding none (emptied to be retyped, half typed) shows the error colour,
// and Enter or leaving it reports the conversion error. The play time is
// taken once its text is a whole time; a longer stored time shows in full,
// so that editing another field keeps it. The popup
// menu's commands and the arrow keys are shortcuts of the scroll box and
// everything in it (Qt::WidgetWithChildrenShortcut), so the same keys of
// other views do not clash with them. Errors of the commands, the fields and
// the template files reach the application's exception handler. The zoom
// starts at the setting WindowScale (core::ConfigManager) and each zoom
// chosen is stored there. Interface thread only.
#pragma once

#include "preview/preview_services.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QToolButton;

namespace core {
class TFormTranslator;
class TTimeEdit;
}  // namespace core

namespace model {
class TItem;
class TPlayItem;
class TProgramItem;
class TProjectNotifier;
class TRegionItem;
class TWindowItem;
struct TChangeEvent;
}  // namespace model

namespace workspace {

class TWindowEditPanel;
class TWindowZoomPanel;

class TWindowEditForm : public QWidget {
    Q_OBJECT
public:
    using TSelectEvent = std::function<void(QObject *Sender, model::TProgramItem *Program, model::TWindowItem *Window)>;
    using TDropFilesEvent = std::function<void(QObject *Sender, const QStringList &Files)>;

    explicit TWindowEditForm(model::TProjectNotifier &Notifier, QWidget *parent = nullptr,
                             const preview::TPreviewServices &Services = preview::TPreviewServices::Standard());
    ~TWindowEditForm() override;

    model::TRegionItem *Region() const { return Region_; }
    model::TProgramItem *Program() const { return Program_; }
    model::TWindowItem *Window() const { return Window_; }
    TWindowEditPanel *Panel() const { return Panel_; }
    QScrollArea *ScrollBox() const { return ScrollBox_; }
    QMenu *PopupMenu() const { return PopupMenu_; }
    TWindowZoomPanel *ZoomPanel() const { return ZoomPanel_; }

    // Shows the selection; closes the live preview.
    void SetItems(model::TRegionItem *Region, model::TProgramItem *Program, model::TWindowItem *Window);
    void UpdatePreview(model::TWindowItem *Window, const QList<model::TPlayItem *> &Plays);

    model::TWindowItem *NewWindow();
    bool DeleteWindow();
    void MoveWindowUp();
    void MoveWindowDown();
    void MaximizeWindow();
    void TileHorizontal();
    void TileVertical();
    void LoadTemplateWithDialog();
    void SaveTemplateWithDialog();
    void UpdateButtons();

    TSelectEvent OnSelect;
    TDropFilesEvent OnDropFiles;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls(const preview::TPreviewServices &Services);
    QWidget *CreateFields();
    QToolButton *AddButton(const char *name, const QString &hint, const QIcon &icon,
                           const std::function<void()> &command);
    QAction *AddMenuItem(const char *name, const QString &caption, const QKeySequence &shortcut,
                         const std::function<void()> &command);
    QAction *AddKey(const QKeySequence &shortcut, const std::function<void()> &command);
    // What the buttons and the popup menu's entries may do now.
    struct TCommandState {
        bool program = false;
        bool window = false;
        int count = 0;
        bool moveUp = false;
        bool moveDown = false;
    };
    TCommandState CommandState() const;
    void UpdatePopup();
    void StartZoom();
    void HandleZoomChange(int Percent);

    void HandleModelChange(const model::TChangeEvent &Change);
    void HandleRegionChange(model::TItem *Sender, model::TItem *Item);
    void HandleProgramChange(model::TItem *Sender, model::TItem *Item);
    void HandleWindowChange(model::TItem *Sender, model::TItem *Item);
    void HandleSelectedWindowDeleted();

    void ShowProgram();
    void EnableProgramFields(bool On);
    void ApplyProgram();
    void ShowWindow();
    void EnableWindowFields(bool On);
    void ApplyWindow();
    // Enter or leaving a position or size field: a text that is no integer
    // raises the conversion error.
    void CheckWindowField(QLineEdit *edit);
    void EditProgram();
    void DoSelect(model::TProgramItem *Program, model::TWindowItem *Window);
    bool ScrollByWheel(QWheelEvent *event);

    model::TProjectNotifier &Notifier_;
    model::TRegionItem *Region_ = nullptr;
    model::TProgramItem *Program_ = nullptr;
    model::TWindowItem *Window_ = nullptr;
    bool Updating_ = false;

    TWindowEditPanel *Panel_ = nullptr;
    QToolButton *NewWindowButton_ = nullptr;
    QToolButton *DeleteWindowButton_ = nullptr;
    QToolButton *MoveWindowUpButton_ = nullptr;
    QToolButton *MoveWindowDownButton_ = nullptr;
    QToolButton *MaximizeWindowButton_ = nullptr;
    QToolButton *TileHorizontalButton_ = nullptr;
    QToolButton *TileVerticalButton_ = nullptr;
    QToolButton *LoadTemplateButton_ = nullptr;
    QToolButton *SaveTemplateButton_ = nullptr;
    QToolButton *ZoomButton_ = nullptr;
    QScrollArea *ScrollBox_ = nullptr;
    QGroupBox *ProgramBox_ = nullptr;
    QLineEdit *NameEdit_ = nullptr;
    QPushButton *DetailButton_ = nullptr;
    QRadioButton *RepeatTimesRadio_ = nullptr;
    QSpinBox *RepeatTimesEdit_ = nullptr;
    QRadioButton *PlayTimeRadio_ = nullptr;
    core::TTimeEdit *PlayTimeEdit_ = nullptr;
    QGroupBox *WindowBox_ = nullptr;
    QLineEdit *LeftEdit_ = nullptr;
    QLineEdit *TopEdit_ = nullptr;
    QLineEdit *WidthEdit_ = nullptr;
    QLineEdit *HeightEdit_ = nullptr;
    QCheckBox *MainWindowCheck_ = nullptr;
    QCheckBox *TransparentCheck_ = nullptr;
    TWindowZoomPanel *ZoomPanel_ = nullptr;
    QMenu *PopupMenu_ = nullptr;
    QAction *NewWindowItem_ = nullptr;
    QAction *DeleteWindowItem_ = nullptr;
    QAction *MoveWindowUpItem_ = nullptr;
    QAction *MoveWindowDownItem_ = nullptr;
    QAction *MaximizeWindowItem_ = nullptr;
    QAction *TileHorizontalItem_ = nullptr;
    QAction *TileVerticalItem_ = nullptr;
    QAction *CutItem_ = nullptr;
    QAction *CopyItem_ = nullptr;
    QAction *PasteItem_ = nullptr;
    std::unique_ptr<core::TFormTranslator> Translator_;
};

}  // namespace workspace
