/*
 * Turns the settings into the text of a batch file or a shell script. Lines pairs each value with
 * its target once for both kinds, and Text wraps the pairs in the syntax of the selected system.
 * Text escapes nothing, so CheckValues has to pass first with the same system index; it looks at
 * the two free texts, while the other values are numbers or fixed words.
 */
#include "upgrade_script.h"

#include <QStringList>
#include <utility>
#include <vector>

#include "nodewright_errors.h"

namespace {

// Any index but 0 counts as Linux, -1 included.
bool IsWindows(int operatingSystem) { return operatingSystem == TNodewrightSettings::osWin32; }

// Value and target of each script line, in script order.
std::vector<std::pair<QString, QString>> Lines(const TNodewrightSettings &s)
{
    return {
        {s.WebServerUrl, "communication/webserverurl"},
        {QString::number(s.Interval), "communication/interval"},
        {s.KeepAlive, "communication/keepalive"},
        {TUpgradeScript::BoolText(s.Compression), "communication/compression"},
        {TUpgradeScript::OnOffText(s.FileLog), "filelog"},
        {TUpgradeScript::LogLevelText(s.DbLog), "dblog"},
        {TUpgradeScript::BoolText(s.ReportErrorLog), "reporterrorlog"},
        {TUpgradeScript::BoolText(s.ReportSnapshot), "reportsnapshot"},
        {TUpgradeScript::BoolText(s.ReportStatistics), "reportstatistics"},
    };
}

void CheckValue(const QString &field, const QString &value, bool windows)
{
    // A line break would split the echo line and make the rest of the value a command of its own.
    if (value.contains('\r') || value.contains('\n'))
        throw ENodewrightError(QStringLiteral("%1 must not contain a line break.").arg(field));
    if (value.contains('"'))
        throw ENodewrightError(QStringLiteral("%1 must not contain a double quote.").arg(field));
    // Inside the double quotes of the shell line $ ` \ still act; on the
    // unquoted echo line of the batch file these do.
    const QString special = windows ? QStringLiteral("&|<>^%") : QStringLiteral("$`\\");
    // The value "x=1&y=2" passes for Linux but is refused for WIN32, where & would end the echo
    // command.
    for (const QChar c : special)
        if (value.contains(c))
            throw ENodewrightError(QStringLiteral("%1 must not contain \"%2\".").arg(field, c));
    // Needed for the batch file only: the shell's echo "" simply writes an empty line.
    if (windows && value.trimmed().isEmpty())
        throw ENodewrightError(QStringLiteral("%1 must not be empty.").arg(field));
}

}  // namespace

QString TUpgradeScript::FileName(int operatingSystem)
{
    return IsWindows(operatingSystem) ? QStringLiteral("postupgrade.bat") : QStringLiteral("postupgrade.sh");
}

QString TUpgradeScript::LogLevelText(int dbLog)
{
    switch (dbLog) {
    case 1:
        return QStringLiteral("error");
    case 2:
        return QStringLiteral("warn");
    case 3:
        return QStringLiteral("info");
    default:
        return QStringLiteral("none");
    }
}

void TUpgradeScript::CheckValues(const TNodewrightSettings &settings)
{
    const bool windows = IsWindows(settings.OperatingSystem);
    CheckValue(QStringLiteral("Web Server URL"), settings.WebServerUrl, windows);
    CheckValue(QStringLiteral("Keep-Alive"), settings.KeepAlive, windows);
}

QByteArray TUpgradeScript::Text(const TNodewrightSettings &settings)
{
    QStringList lines;
    if (IsWindows(settings.OperatingSystem)) {
        // An interval of 30 gives: echo 30 > "%~2/communication/interval". The blank before >
        // matters, since cmd would read the 5 in "echo 5>" as a handle number. %~2 drops quotes
        // around the argument, so the path can be quoted anew as a whole.
        for (const auto &[value, target] : Lines(settings))
            lines << "echo " + value + " > \"%~2/" + target + '"';
        lines << QStringLiteral("exit");
        return lines.join(QStringLiteral("\r\n")).toUtf8();
    }
    lines << QStringLiteral("#!/bin/sh");
    for (const auto &[value, target] : Lines(settings))
        lines << "echo \"" + value + "\" > \"$2/" + target + '"';
    return lines.join(QStringLiteral("\n")).toUtf8();
}
