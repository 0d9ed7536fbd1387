// A translator: looks up the visible texts of one form or component by key in
// the active language filter, with the English text as the default. Its
// section in the language files is the owner's name ("TFileManager"). Cheap to
// create; holds no texts of its own. Interface thread only.
#pragma once

#include <QString>

namespace platform {

class TTranslator {
public:
    explicit TTranslator(const QString &section) : section_(section) {}

    const QString &Section() const { return section_; }

    // The text of key in the current language, else englishDefault.
    QString Lookup(const QString &key, const QString &englishDefault) const;

private:
    QString section_;
};

}  // namespace platform
