// TPlayEditForm ("Video Device (LED, LCD, Projector)..."): the play-edit
// host that the main window docks for the selected window. It shows the
// spot editor when the window's Flag is 1 and the normal play-list editor
// otherwise, filling its whole client area, and forwards the editor's
// selection (OnSelectionChange) and files (AddFiles, AddFile, appended).
//
// An editor's swap request arrives queued: the host sets the window's Flag
// (0 normal, 1 spot) and shows the other editor; the asking editor is
// hidden at once and freed by deleteLater, after its click handler has
// returned. The window's play list is left as it is.
#pragma once

#include "workspace/new_items/play_edit_services.h"
#include "workspace/play_list/custom_play_edit_form.h"

#include <QPointer>
#include <QWidget>
#include <functional>

namespace workspace {

class TPlayEditForm : public QWidget {
    Q_OBJECT

public:
    TPlayEditForm(QWidget *owner, model::TWindowItem &window, model::TScriptItem *script,
                  const TPlayEditServices &services);
    ~TPlayEditForm() override;

    // Replaces the current editor by a new spot (true) or normal editor.
    void ShowEditor(bool spot);
    TCustomPlayEditForm *Editor() const { return editor_; }

    void AddFiles(const QStringList &files);
    void AddFile(const QString &fileName);

    std::function<void(TCustomPlayEditForm *sender, model::TWindowItem *window, const TCustomPlayEditForm::TPlays &)>
        OnSelectionChange;

private:
    void HandleEditorSwap(bool spot);

    model::TWindowItem &window_;
    model::TScriptItem *script_;
    TPlayEditServices services_;
    QPointer<TCustomPlayEditForm> editor_;
};

}  // namespace workspace
