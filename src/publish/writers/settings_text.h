// The settings text of a play item (its InternalText, an INI text) read as
// script attributes: each reader gives one attribute whose value is the key's
// value in the script's form (numbers in decimal, Booleans "true"/"false",
// colours "#RRGGBB"), or the default when the key is missing or unreadable.
#pragma once

#include <QString>

#include "core/internal_inifile.h"
#include "publish/script_text.h"

namespace publish {

class TSettingsText {
public:
    explicit TSettingsText(const QString &Text);

    const core::TInternalInifile &Ini() const { return ini_; }

    TAttribute Text(const QString &Name, const QString &Section, const QString &Key,
                    const QString &Default = QString()) const;
    TAttribute Integer(const QString &Name, const QString &Section, const QString &Key, int Default) const;
    TAttribute Bool(const QString &Name, const QString &Section, const QString &Key, bool Default) const;
    TAttribute Color(const QString &Name, const QString &Section, const QString &Key, int Default) const;

    // How many numbered entries to visit for a stored count: the count, but
    // never below 0 nor above the number of lines of the text (a real list
    // has a section of at least one line per entry), so that a damaged
    // count cannot make the export loop for billions of entries.
    int EntriesToVisit(int Count) const;

private:
    core::TInternalInifile ini_;
    int lineCount_;
};

}  // namespace publish
