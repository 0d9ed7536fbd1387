#include "platform/language_filter.h"

#include <algorithm>

#include <QDir>

#include "platform/ini_file.h"

namespace platform {

namespace {
TLanguageFilter *activeFilter = nullptr;
}

TLanguageFilter::TLanguageFilter(const QString &folder) : folder_(folder)
{
    if (!folder_.endsWith('/'))
        folder_ += '/';
}

TLanguageFilter::~TLanguageFilter()
{
    if (activeFilter == this)
        activeFilter = nullptr;
}

QStringList TLanguageFilter::LanguageNames() const
{
    QStringList names;
    const QStringList files = QDir(folder_).entryList({"*.ini"}, QDir::Files | QDir::Readable);
    for (const QString &file : files)
        names << file.left(file.size() - 4);
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

void TLanguageFilter::SetLanguageIndex(int index)
{
    const QStringList names = LanguageNames();
    texts_.clear();
    if (index < 0 || index >= names.size()) {
        languageIndex_ = -1;
        languageName_.clear();
    } else {
        languageIndex_ = index;
        languageName_ = names[index];
        const TIniFile file(folder_ + languageName_ + ".ini");
        for (const QString &section : file.ReadSections()) {
            QHash<QString, QString> &keys = texts_[section.toLower()];
            for (const QString &line : file.ReadSectionValues(section)) {
                const int eq = line.indexOf('=');
                if (eq > 0 && !keys.contains(line.left(eq).toLower()))
                    keys.insert(line.left(eq).toLower(), line.mid(eq + 1));
            }
        }
    }
    // A listener may remove itself while being told.
    const auto listeners = listeners_;
    for (const auto &entry : listeners)
        entry.second();
}

QString TLanguageFilter::Lookup(const QString &section, const QString &key, const QString &defaultText) const
{
    const auto keys = texts_.constFind(section.toLower());
    if (keys == texts_.constEnd())
        return defaultText;
    const auto text = keys->constFind(key.toLower());
    return text == keys->constEnd() ? defaultText : *text;
}

int TLanguageFilter::AddLanguageChangeListener(TLanguageChangeEvent listener)
{
    const int id = nextListenerId_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void TLanguageFilter::RemoveLanguageChangeListener(int id) { listeners_.erase(id); }

void TLanguageFilter::Activate() { activeFilter = this; }

TLanguageFilter *TLanguageFilter::Active() { return activeFilter; }

}  // namespace platform
