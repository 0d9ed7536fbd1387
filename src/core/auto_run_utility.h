// Start with the system: the value that starts the editor when the user logs
// on is an XDG autostart entry, <config folder>/autostart/<name in lower
// case>.desktop (~/.config/autostart/doruneditor.desktop for "DORUNEDITOR"),
// whose Exec line holds the value's data: the program path in double quotes
// (RunData builds it). The settings manager keeps it in step with its
// AutoStartup setting.
#pragma once

#include <QString>

#include "platform/exception.h"

namespace core {

// "Error when open run key."
class AutoRunUtilityException : public platform::Exception {
public:
    using platform::Exception::Exception;
};

class TAutoRunUtility {
public:
    TAutoRunUtility() = delete;

    // Writes the entry with Data as its Exec line, creating the autostart
    // folder when missing; raises AutoRunUtilityException when the folder or
    // the file cannot be written.
    static void WriteRunValue(const QString &name, const QString &data);
    // Removes the entry when it exists; raises when it stays.
    static void DeleteRunValue(const QString &name);
    // True when the entry exists and its Exec line equals Data without regard
    // to case; false otherwise, never raising.
    static bool RunValueEquals(const QString &name, const QString &data);

    // The value's data for a program path: the path in double quotes, with the
    // characters that are special inside quotes of an Exec line ("\"", "`",
    // "$", "\\") escaped by a backslash.
    static QString RunData(const QString &programPath);

    static QString EntryFileName(const QString &name);
};

}  // namespace core
