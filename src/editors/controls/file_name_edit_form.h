// The file-name field of the file kinds' dialogs: an edit box (edt1), a
// browse button (btn1) and a drop-down button (btn2) with "Select File...",
// "Edit File..." and "Show In Folder...". The box is coloured by what its
// text names: white when empty, by prefix for an allowed "dynamic://",
// "notify://" or "local://" text, light cyan for an existing file (the only
// case with the two file commands enabled), light red otherwise.
//
// A name is valid when an allowed prefix begins it (case-sensitively) or it
// names an existing file that is not a folder; GetFileName raises
// EFileNameInput ("File name input format is incorrect.", key
// "CheckProtocol") for any other. Every change of the text, also by
// SetFileName, reports CaptionName of the text to OnFileNameChange.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>

#include "platform/exception.h"

class QAction;
class QLineEdit;
class QMenu;
class QToolButton;

namespace core {
class TFormTranslator;
}

namespace editors {

class EFileNameInput : public platform::Exception {
public:
    using platform::Exception::Exception;
};

class TFileNameEditForm : public QWidget {
    Q_OBJECT
public:
    // The allowed prefixes, one bit each.
    enum : int { ppDynamic = 1, ppNotify = 2, ppLocal = 4 };

    explicit TFileNameEditForm(QWidget *parent = nullptr);
    ~TFileNameEditForm() override;

    // "description|patterns|..." for the open dialog.
    void SetFilter(const QString &filter);
    const QString &Filter() const { return filter_; }
    void SetProtocols(int protocols) { protocols_ = protocols; }
    int Protocols() const { return protocols_; }

    void SetFileName(const QString &fileName);
    QString GetFileName() const;
    // The text as it is, valid or not.
    QString Text() const;
    bool IsValidFileName() const;
    void EnableFileCommands(bool enabled);

    // The name a dialog makes its caption of: the text without its extension,
    // then without everything up to the last "/", "\" or ":".
    static QString CaptionName(const QString &text);

    void edt1Change();
    void btn1Click();
    void btn2Click();
    void SelectFile1Click();
    void EditFile1Click();
    void ShowInFolder1Click();

    std::function<void(TFileNameEditForm *sender, const QString &name)> OnFileNameChange;

private:
    // The allowed prefix that begins the text, as its bit; 0 for none.
    int AllowedPrefix(const QString &text) const;
    void DoFileNameChange();

    QLineEdit *fileNameEdit_;
    QToolButton *browseButton_;
    QToolButton *menuButton_;
    QMenu *fileMenu_;
    QAction *selectFileAction_;
    QAction *editFileAction_;
    QAction *showInFolderAction_;
    QString filter_;
    int protocols_ = 0;
    std::unique_ptr<core::TFormTranslator> translator_;
};

}  // namespace editors
