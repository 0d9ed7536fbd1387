// The language filter: the language files in one folder (one INI file a
// language, "<folder>/<Language>.ini"), the language now in use and the
// listeners told after each change. In a language file each section is named
// after a form or a component ("TMainForm", "TFileManager") and maps the keys of
// its texts ("self.Caption", "FileTypes") to the translated texts.
// One filter is the process's active one (the application loader owns and
// activates it); translators look their texts up there. With no language
// chosen, or no file, every lookup gives the caller's English default.
// Interface thread only.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace platform {

class TLanguageFilter {
public:
    using TLanguageChangeEvent = std::function<void()>;

    // folder: the language folder, with or without a trailing "/".
    explicit TLanguageFilter(const QString &folder);
    ~TLanguageFilter();
    TLanguageFilter(const TLanguageFilter &) = delete;
    TLanguageFilter &operator=(const TLanguageFilter &) = delete;

    const QString &Folder() const { return folder_; }

    // The language names (file names without ".ini") found in the folder,
    // sorted without regard to case; read anew on each call.
    QStringList LanguageNames() const;

    // Index into LanguageNames() of the language in use, -1 for none.
    int LanguageIndex() const { return languageIndex_; }
    QString LanguageName() const { return languageName_; }

    // Switches to the language at index (-1 or an index out of range: back to
    // the English defaults), reads its file in one pass with the rules of the
    // INI layer (TIniFile) and tells every listener.
    void SetLanguageIndex(int index);

    QString Lookup(const QString &section, const QString &key, const QString &defaultText) const;

    // Listeners are told after every language change; the id removes one.
    int AddLanguageChangeListener(TLanguageChangeEvent listener);
    void RemoveLanguageChangeListener(int id);

    // Makes this filter the process's active one; its destructor undoes it.
    void Activate();
    static TLanguageFilter *Active();

private:
    QString folder_;
    int languageIndex_ = -1;
    QString languageName_;
    // Lower-case section -> lower-case key -> text.
    QHash<QString, QHash<QString, QString>> texts_;
    std::map<int, TLanguageChangeEvent> listeners_;
    int nextListenerId_ = 1;
};

}  // namespace platform
