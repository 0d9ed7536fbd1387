// The main window's commands: every action of the menu bar and the toolbar,
// made in one place from one table (object name "Act_NewFile" ..., caption,
// shortcut), with the menus, the Recent Files and Languages submenus and the
// toolbar laid out from it.
//
// An action starts disabled: it does something only once its command is
// wired by name (Wire), which enables it. The window wires the file, edit,
// preview, options, language and help commands; the editor's loader wires
// the sign configuration and publishing commands to their windows and
// dialogs, and a command without one stays disabled.
//
// Shortcuts work anywhere in the window (Qt::WindowShortcut). A text field
// that takes a key for itself (Ctrl+A selects its text) keeps it.
// The actions and menus are children of the window.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;
class QToolBar;
class QWidget;

namespace workspace {

class TMainFormActions {
public:
    // Makes the actions, the menu bar and the toolbar of the window.
    explicit TMainFormActions(QMainWindow *form);

    // The action of that object name; raises std::out_of_range for a name
    // the table does not have.
    QAction *Action(const QString &name) const;
    // Connects command to the action's triggering and enables it.
    void Wire(const QString &name, std::function<void()> command);

    // "Act_RecentFile1" .. "Act_RecentFile5", "Act_Language1" .. "Act_Language5".
    static constexpr int RecentFileCount = 5;
    static constexpr int LanguageCount = 5;
    QAction *RecentFile(int index) const;
    QAction *Language(int index) const;
    QActionGroup *LanguageGroup() const { return languageGroup_; }

    // The menus without an action of their own, each with its tag: File 1,
    // Recent Files 2, Edit 3, Tools 4, Sign Configuration 5, Help 6,
    // Languages 0. Their captions are the texts of the keys "Menu_<tag>".
    struct TMenuEntry {
        QMenu *menu;
        int tag;
        QString caption;  // the English one
    };
    const QList<TMenuEntry> &Menus() const { return menus_; }

    QToolBar *ToolBar() const { return toolBar_; }

private:
    QMenu *AddMenu(QWidget *parent, const QString &caption, int tag);
    void AddEntries(QMenu *menu, const QStringList &names);

    QMainWindow *form_;
    QHash<QString, QAction *> actions_;
    QActionGroup *languageGroup_ = nullptr;
    QList<TMenuEntry> menus_;
    QToolBar *toolBar_ = nullptr;
};

}  // namespace workspace
