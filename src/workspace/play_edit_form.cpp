/*
 * Hosts one play-list editor at a time for a window and exchanges it on request. The constructor
 * and HandleEditorSwap both end in ShowEditor, which retires the current editor, builds the next
 * and wires its callbacks. The editor is held through a QPointer, so the file calls do nothing
 * while there is none.
 */
#include "workspace/play_edit_form.h"

#include "model/window_item.h"
#include "workspace/play_list/normal_play_edit_form.h"
#include "workspace/spots/spot_play_edit_form.h"

#include <QVBoxLayout>

namespace workspace {

TPlayEditForm::TPlayEditForm(QWidget *owner, model::TWindowItem &window, model::TScriptItem *script,
                             const TPlayEditServices &services)
    : QWidget(owner), window_(window), script_(script), services_(services)
{
    setObjectName(QStringLiteral("TPlayEditForm"));
    setWindowTitle(QStringLiteral("Video Device (LED, LCD, Projector)..."));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ShowEditor(window.Flag() == 1);
}

// Deletes the editor before the members go, because its selection handler refers to this object;
// left to the base class, it would outlive them.
TPlayEditForm::~TPlayEditForm() { delete editor_.data(); }

void TPlayEditForm::ShowEditor(bool spot)
{
    if (editor_) {
        // The old editor may be the one whose request brought us here.
        editor_->ReleaseWindow();
        editor_->hide();
        layout()->removeWidget(editor_);
        editor_->deleteLater();
    }
    TCustomPlayEditForm *editor = spot ? static_cast<TCustomPlayEditForm *>(
                                             new TSpotPlayEditForm(this, window_, script_, services_))
                                       : new TNormalPlayEditForm(this, window_, script_, services_);
    editor_ = editor;
    editor->OnSelectionChange = [this](TCustomPlayEditForm *sender, model::TWindowItem *window,
                                       const TCustomPlayEditForm::TPlays &plays) {
        if (OnSelectionChange)
            OnSelectionChange(sender, window, plays);
    };
    connect(editor, &TCustomPlayEditForm::RequestEditorSwap, this, &TPlayEditForm::HandleEditorSwap,
            Qt::QueuedConnection);
    layout()->addWidget(editor);
    editor->show();
}

void TPlayEditForm::HandleEditorSwap(bool spot)
{
    // ShowEditor leaves the Flag alone, so the new choice is stored first and the editor is built
    // on a window that already carries it.
    window_.SetFlag(spot ? 1 : 0);
    ShowEditor(spot);
}

void TPlayEditForm::AddFiles(const QStringList &files)
{
    if (editor_)
        editor_->AddFiles(files, -1);
}

void TPlayEditForm::AddFile(const QString &fileName)
{
    if (editor_)
        editor_->AddFile(fileName, -1);
}

}  // namespace workspace
