/*
 * Keeps a program's start at logon as a small desktop entry file in the user's autostart folder.
 * Writing, deleting and comparing all derive the file's path from the name in the same way, so
 * names that differ only in case share one entry. Callers pass the quoted text that RunData builds
 * both when writing and when comparing.
 */
#include "core/auto_run_utility.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace core {

namespace {

const char *const kOpenError = "Error when open run key.";

QString AutostartFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart/";
}

}  // namespace

QString TAutoRunUtility::EntryFileName(const QString &name) { return AutostartFolder() + name.toLower() + ".desktop"; }

QString TAutoRunUtility::RunData(const QString &programPath)
{
    QString escaped;
    for (QChar c : programPath) {
        // For example, /opt/a$b becomes "/opt/a\$b", quotes included.
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return '"' + escaped + '"';
}

void TAutoRunUtility::WriteRunValue(const QString &name, const QString &data)
{
    if (!QDir().mkpath(AutostartFolder()))
        throw AutoRunUtilityException(kOpenError);
    // The text goes to a temporary file that replaces the entry only on commit, so a failed write
    // leaves an existing entry as it was.
    QSaveFile file(EntryFileName(name));
    if (!file.open(QIODevice::WriteOnly))
        throw AutoRunUtilityException(kOpenError);
    const QString text = "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + data
                         + "\nX-GNOME-Autostart-enabled=true\n";
    file.write(text.toUtf8());
    // Also fails when the write before it failed, which is why that result is not checked
    // separately.
    if (!file.commit())
        throw AutoRunUtilityException(kOpenError);
}

void TAutoRunUtility::DeleteRunValue(const QString &name)
{
    QFile file(EntryFileName(name));
    if (file.exists() && !file.remove())
        throw AutoRunUtilityException(kOpenError);
}

bool TAutoRunUtility::RunValueEquals(const QString &name, const QString &data)
{
    QFile file(EntryFileName(name));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Only an Exec line inside the main group counts; the first one found there decides.
    bool inEntry = false;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith('['))
            inEntry = line == "[Desktop Entry]";
        else if (inEntry && line.startsWith("Exec="))
            return line.mid(5).compare(data, Qt::CaseInsensitive) == 0;
    }
    return false;
}

}  // namespace core
