// TCustomPlayEditForm: what the play-edit host and the main window may ask
// of a play-list editor: add files (a negative index appends; otherwise the
// first new item goes to the index), add one file, and report the items
// selected for the live preview (OnSelectionChange). Holds the window edited
// and the schedule selected with it (neither owned).
//
// An editor asks its host for the other editor with RequestEditorSwap, a
// queued signal: the host frees the asking editor (deleteLater) only after
// the editor's own click handler has returned.
#pragma once

#include "workspace/new_items/play_edit_services.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QToolButton;

namespace model {
class TPlayItem;
class TScriptItem;
class TWindowItem;
}  // namespace model

namespace workspace {

class TCustomPlayEditForm : public QWidget {
    Q_OBJECT

public:
    using TPlays = std::vector<model::TPlayItem *>;

    TCustomPlayEditForm(QWidget *owner, model::TWindowItem &window, model::TScriptItem *script,
                        const TPlayEditServices &services);

    model::TWindowItem &Window() const { return *window_; }
    model::TScriptItem *Script() const { return script_; }

    // Stops following the window's events, so that the editor replacing
    // this one can follow them while this one waits to be freed.
    virtual void ReleaseWindow() {}

    virtual void AddFiles(const QStringList &files, int index);
    virtual void AddFile(const QString &fileName, int index);

    // Sender, Window, the selected plays (alive during the call only).
    std::function<void(TCustomPlayEditForm *sender, model::TWindowItem *window, const TPlays &plays)>
        OnSelectionChange;

signals:
    // true: the spot editor; false: the normal one.
    void RequestEditorSwap(bool spot);

protected:
    void DoSelectionChange(const TPlays &plays);
    // Asks for the swap; the host's connection is queued (see above).
    void PostEditorSwap(bool spot);
    // A flat tool button of the editor's bar with its name, hint and, for an
    // icon of zero or more, that standard icon of the style.
    QToolButton *AddButton(const char *name, const QString &hint, int icon);

    TPlayEditServices services_;

private:
    model::TWindowItem *window_;
    model::TScriptItem *script_;
};

}  // namespace workspace
