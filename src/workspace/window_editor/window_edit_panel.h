// The drawing surface of the window editor: the screen of one program at a
// zoom, with one draw item per window (TWindowDrawItem) and the grips of the
// selected one, all painted by this one widget, and the live preview of the
// selected play items, its only child widget. It is meant to sit in a
// QScrollArea and sizes itself to the screen times Zoom / 100, plus 5
// pixels on the right and below (0 x 0 without a program).
//
// Every change goes through the model (TWindowItem::SetRect,
// TProgramItem::AddNewWindow, DeleteWindow, MoveWindow); the panel redraws
// from the model's events only, and only the area that changed. A panel of
// up to 4 M pixels keeps its picture, so that exposing it again is a copy. It
// follows the program's windows (added, deleted, moved) and each window's
// change through the project's notifier, keeping to the program SetItems
// gave it, until it is freed; so the program must outlive its display, or
// SetItems show another program first. A model event for another program
// raises EWindowEditError "Wrong program item.".
//
// SetItems is the only way the region, program and selected window change;
// the panel reports the user's pick through OnSelect and leaves the choice
// to its owner. When the selected window is deleted the panel clears
// SelectedWindow, closes the preview and fires OnSelectedWindowDeleted.
//
// Mouse: a press on a draw item (or the preview) selects it and may start a
// move, which begins once the pointer leaves a 5-pixel dead zone; a press
// on a grip resizes from that grip. Motions are turned into screen pixels by
// TWindowZoom (truncating towards zero). Keys, while the panel has the
// focus: Insert, Delete, Ctrl+X, Ctrl+C, Ctrl+V and the four arrows.
// Dropped file URLs land on the window under the point (the last one whose
// bounds strictly contain it), offered as a link or copy, never a move; an
// error on that path is shown in the error box. The errors of the other
// commands pass on to the caller, and those of the mouse and key handlers
// reach the application's exception handler.
//
// The panel is the hub of its parts: the picture (TWindowEditCanvas), the
// mouse (TWindowEditMouse), the file drops (TWindowFileDrop), the live
// preview (TWindowEditPreview, with its players and clock from the services
// given at creation) and the window commands over the model
// (TWindowLayoutCommands, TWindowTemplateCommands). Interface thread only.
#pragma once

#include "model/window_item.h"
#include "preview/preview_services.h"
#include "workspace/commands/window_layout_commands.h"
#include "workspace/window_editor/window_edit_canvas.h"
#include "workspace/window_editor/window_edit_mouse.h"
#include "workspace/window_editor/window_edit_preview.h"
#include "workspace/window_editor/window_file_drop.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace model {
class TItem;
class TPlayItem;
class TProgramItem;
class TProjectNotifier;
class TRegionItem;
struct TChangeEvent;
}  // namespace model

namespace preview {
class TPreviewWindowForm;
}

namespace workspace {

class TWindowDrawItem;

class TWindowEditPanel : public QWidget {
    Q_OBJECT
public:
    // Window null: the program itself was picked.
    using TSelectEvent = std::function<void(QObject *Sender, model::TProgramItem *Program, model::TWindowItem *Window)>;
    using TDropFilesEvent = std::function<void(QObject *Sender, const QStringList &Files)>;
    using TNotifyEvent = std::function<void(QObject *Sender)>;

    explicit TWindowEditPanel(model::TProjectNotifier &Notifier, QWidget *parent = nullptr,
                              const preview::TPreviewServices &Services = preview::TPreviewServices::Standard());
    ~TWindowEditPanel() override;

    model::TRegionItem *Region() const { return Region_; }
    model::TProgramItem *Program() const { return Program_; }
    model::TWindowItem *SelectedWindow() const { return SelectedWindow_; }
    int ScreenWidth() const { return ScreenWidth_; }
    int ScreenHeight() const { return ScreenHeight_; }
    int Zoom() const { return Zoom_; }
    preview::TPreviewWindowForm *Preview() const { return Preview_.Form(); }
    int DrawItemCount() const { return static_cast<int>(DrawItems_.size()); }
    TWindowDrawItem *DrawItem(int Index) const { return DrawItems_.at(static_cast<std::size_t>(Index)).get(); }

    void SetItems(model::TRegionItem *Region, model::TProgramItem *Program, model::TWindowItem *Window);
    // Frees the preview when the zoom changes.
    void SetZoom(int Percent);
    // The program's effective screen size, and the panel's size from it.
    void UpdateScreenSize();

    // The whole screen for a program's first window, else (0, 0, 100, 100)
    // cut to the screen; null without a program.
    model::TWindowItem *NewWindow();
    // False without a program or a selected window.
    bool DeleteSelectedWindows();
    // "Up" is towards the end of the program's list, where a window is drawn
    // above the ones before it.
    void MoveSelectedWindowsUp();
    void MoveSelectedWindowsDown();
    // One screen pixel, only while the edge stays on the screen.
    void NudgeLeft();
    void NudgeRight();
    void NudgeUp();
    void NudgeDown();
    void MaximizeSelectedWindows();
    // Direction 0: columns side by side; 1: rows one above the other; edges
    // at the nearest pixel, halves to even.
    void TileWindows(int Direction);

    // A template file onto the shown region and program (nothing without
    // both): see TWindowTemplateCommands. A file that fails to load changes
    // nothing; its error passes on. Closes the preview.
    void ApplyTemplate(const QString &FileName);
    void SaveTemplate(const QString &FileName);

    void CopySelectedWindows(bool Cut);
    // Windows into the program, or play items into the selected window, by
    // what the clipboard holds.
    void Paste();

    // Closes the preview when Window or Plays is empty or the preview shows
    // another window; otherwise, while AutoPreviewSelectedItem is on, plays
    // Plays once in a preview over Window.
    void UpdatePreview(model::TWindowItem *Window, const QList<model::TPlayItem *> &Plays);
    // When the preview shows Window, its bounds become Rect scaled.
    void MovePreview(model::TWindowItem *Window, const model::TWindowRect &Rect);

    // The rectangle in panel pixels, each edge scaled.
    QRect ScaledRect(const model::TWindowRect &Rect) const;
    // The draw item of the window, or null.
    TWindowDrawItem *FindDrawItem(const model::TWindowItem *Window) const;
    // The draw item of the selected window, or null.
    TWindowDrawItem *SelectedDrawItem() const;
    // The last draw item whose bounds contain the point, or null.
    TWindowDrawItem *ItemAt(const QPoint &Point) const;
    // The last draw item whose bounds strictly contain the point, or null.
    TWindowDrawItem *DropItemAt(const QPoint &Point) const;
    // Repaints the area (panel pixels) from the model.
    void InvalidateArea(const QRect &Area);

    // Fires OnSelect with the program and Window (null: the program).
    void DoSelect(model::TWindowItem *Window);
    void DoDropFiles(const QStringList &Files);

    TSelectEvent OnSelect;
    TDropFilesEvent OnDropFiles;
    TNotifyEvent OnSelectedWindowDeleted;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void HandleModelChange(const model::TChangeEvent &Change);
    void CheckProgram(model::TItem *Program) const;
    void HandleWindowAdded(model::TItem *Sender, model::TItem *Program, int Index);
    void HandleWindowDeleted(model::TItem *Sender, model::TItem *Program, int Index);
    void HandleWindowMoved(model::TItem *Sender, model::TItem *Program, int CurIndex, int NewIndex);
    void HandleWindowChange(model::TItem *Sender, model::TItem *Window);
    // Repaints the items whose main-window star no longer matches the model.
    void RefreshMainMarks();
    void UpdateItems(int First, int Last);

    void CreateDrawItems();
    void ResizeToScreen();
    TWindowLayoutTarget Target() const;
    void ApplyRect(model::TWindowItem &Window, const model::TWindowRect &Rect);

    // The item handlers of the mouse, which the live preview's mouse events
    // reach (with no item); the panel's own events reach them through the mouse.
    void HandleItemMouseDown(TWindowDrawItem *Item, Qt::MouseButton Button, int X, int Y);
    void HandleItemMouseMove(bool LeftHeld, int X, int Y);
    void HandleItemMouseUp();
    void FreePreview();

    model::TProjectNotifier &Notifier_;
    model::TRegionItem *Region_ = nullptr;
    model::TProgramItem *Program_ = nullptr;
    model::TWindowItem *SelectedWindow_ = nullptr;
    std::vector<std::unique_ptr<TWindowDrawItem>> DrawItems_;
    int ScreenWidth_ = 0;
    int ScreenHeight_ = 0;
    int Zoom_ = 100;

    TWindowEditCanvas Canvas_;
    TWindowEditMouse Mouse_;
    TWindowFileDrop Drop_;
    TWindowEditPreview Preview_;
    TWindowLayoutCommands Commands_;
};

}  // namespace workspace
