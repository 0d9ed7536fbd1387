// TSpotPlayEditForm ("Edit Play..."): the editor of a window in spot mode.
// The operator lists spots (video, Flash, picture and text files, each with
// a length and a number of repetitions); the editor shows the cycle that
// TSpotTimeline builds from them as a grid of start times from the start
// time picker on, and writes it into the window's play list whenever the
// spots or the start time change and the cycle differs from the play list
// (opening the editor only shows it). "Spot Mode" asks the host for the
// normal editor.
//
// Follows the window's spots added, changed (both raising "Wrong window
// info." for another window) and deleted through the project's notifier
// until ReleaseWindow or its end. Spot
// states ("Valid", "Is coming", "Finished") read the suite's clock. Files
// dropped from this program's file explorer or from another program are
// added as spots (Link or Copy, never Move).
#pragma once

#include "workspace/play_list/custom_play_edit_form.h"
#include "workspace/spots/spot_timeline.h"

#include <QColor>
#include <memory>

class QMenu;
class QTableView;
class QTimeEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace core {
class TFormTranslator;
}

namespace model {
class TItem;
class TSpotItem;
struct TChangeEvent;
}  // namespace model

namespace workspace {

class TSpotTimelineModel;

class TSpotPlayEditForm : public TCustomPlayEditForm {
    Q_OBJECT

public:
    TSpotPlayEditForm(QWidget *owner, model::TWindowItem &window, model::TScriptItem *script,
                      const TPlayEditServices &services);
    ~TSpotPlayEditForm() override;

    // Each file through AddFileSpot, in order; the index is not used. An
    // unsupported file raises EUnsupportedFile and ends the call.
    void ReleaseWindow() override;
    void AddFiles(const QStringList &files, int index) override;
    void AddFile(const QString &fileName, int index) override;

    void AddFileSpot(const QString &fileName);
    bool AddVideoSpot(const QString &fileName);
    bool AddFlashSpot(const QString &fileName);
    bool AddImageSpot(const QString &fileName);
    bool AddTextSpot(const QString &fileName);
    bool ModifySpot(int index);
    bool DeleteSpot(int index);
    void MoveSpot(int index, int delta);
    int ReadMediaDuration(const QString &fileName);
    QString SpotStatusText(const model::TSpotItem &spot) const;

    void BuildTimeline(bool apply);
    void FillSpotList();
    void UpdateButtons();
    // The grid row clicked (0: the first data row).
    void ClickGridRow(int row);

    QTimeEdit &StartTime() const { return *startTime_; }
    QTableView &Grid() const { return *grid_; }
    TSpotTimelineModel &Timeline() const { return *timeline_; }
    QTreeWidget &SpotList() const { return *spotList_; }
    QMenu &PopupMenu() const { return *popupMenu_; }
    int SelectedSpot() const;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void BuildControls();
    void HandleModelChange(const model::TChangeEvent &change);
    void HandleSpotAdded(model::TItem *sender, model::TItem *window, model::TSpotItem *spot);
    void HandleSpotChanged(model::TItem *sender, model::TItem *window, int index);
    void HandleSpotDeleted(model::TItem *sender, model::TItem *window, int index);
    void FillRow(QTreeWidgetItem &row, const model::TSpotItem &spot);
    bool AddNewSpot(std::unique_ptr<model::TSpotItem> spot);
    std::unique_ptr<model::TSpotItem> NewSpot(const QString &fileName, int type) const;
    void AfterLanguageChange();

    QTimeEdit *startTime_ = nullptr;
    QTableView *grid_ = nullptr;
    TSpotTimelineModel *timeline_ = nullptr;
    QTreeWidget *spotList_ = nullptr;
    QMenu *popupMenu_ = nullptr;
    std::vector<QObject *> selectionControls_;
    bool attached_ = true;
    std::unique_ptr<core::TFormTranslator> translator_;
};

}  // namespace workspace
