#include "platform/language_filter.h"

#include <algorithm>

#include <QDir>
#include <QFile>

#include "platform/ini_syntax.h"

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

namespace {

// The texts of a language file, read once, as the INI layer reads them: the
// first section of a name (compared without regard to case) counts and its
// namesakes further down do not; in it the first line of a key counts.
// Lookups go by lower case, so every lower-case spelling of a header or a
// key that compares equal to the counted one finds the counted texts.
QHash<QString, QHash<QString, QString>> ReadTexts(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    struct TBlock {
        QHash<QString, QString> byName;   // NameKey -> text, first line wins
        QHash<QString, QString> byLower;  // lower case -> text
    };
    QHash<QString, TBlock> blocks;      // by the section's NameKey
    QHash<QString, QString> sectionOf;  // lower-case header -> its NameKey
    // The section being read; its lines count only in the first of its name.
    QString current;
    bool counted = false;
    for (const QString &raw : ini::SplitLines(file.readAll())) {
        const ini::TIniLine line = ini::ParseLine(raw);
        if (line.kind == ini::TIniLine::Section) {
            current = ini::NameKey(line.name);
            if (!sectionOf.contains(line.name.toLower()))
                sectionOf.insert(line.name.toLower(), current);
            counted = !blocks.contains(current);
            if (counted)
                blocks.insert(current, {});
        } else if (line.kind == ini::TIniLine::Key && counted) {
            TBlock &block = blocks[current];
            const QString name = ini::NameKey(line.name);
            if (!block.byName.contains(name))
                block.byName.insert(name, line.value);
            if (!block.byLower.contains(line.name.toLower()))
                block.byLower.insert(line.name.toLower(), block.byName.value(name));
        }
    }
    QHash<QString, QHash<QString, QString>> texts;
    for (auto at = sectionOf.cbegin(); at != sectionOf.cend(); ++at)
        texts.insert(at.key(), blocks.value(at.value()).byLower);
    return texts;
}

}  // namespace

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
        texts_ = ReadTexts(folder_ + languageName_ + ".ini");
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
