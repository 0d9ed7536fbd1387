/*
 * Writes a window's media file names to a text list and reads such a list back as names. Export
 * puts out one UTF-8 line for each play item that has a file name; import splits at CRLF, CR or
 * LF, drops blank lines and completes relative names. Both throw EMediaListError when the file
 * cannot be opened.
 */
#include "workspace/play_list/media_list.h"

#include "model/play_item.h"
#include "model/window_item.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace workspace {

namespace {

QString TrimControls(const QString &line)
{
    int first = 0;
    int last = int(line.size()) - 1;
    // When the line holds nothing but blanks and control characters, first ends one past last and
    // the result is empty.
    while (first <= last && line[first].unicode() <= ' ')
        ++first;
    while (last >= first && line[last].unicode() <= ' ')
        --last;
    return line.mid(first, last - first + 1);
}

}  // namespace

QStringList MediaListLines(const model::TWindowItem &window)
{
    QStringList lines;
    for (int i = 0; i < window.GetPlayCount(); ++i)
        if (!window.GetPlay(i)->FileName().isEmpty())
            lines << window.GetPlay(i)->FileName();
    return lines;
}

void ExportMediaList(const QString &fileName, const model::TWindowItem &window)
{
    QSaveFile file(fileName);
    QByteArray text;
    for (const QString &line : MediaListLines(window))
        text += line.toUtf8() + "\r\n";
    // QSaveFile replaces the target only in commit, so a failed open or write leaves an existing
    // list as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw EMediaListError(QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, file.errorString()));
}

QStringList ImportMediaList(const QString &fileName, const QString &mediaSearchPath)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EMediaListError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
    QString folder = mediaSearchPath;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    QStringList names;
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    for (const QString &raw : QString::fromUtf8(file.readAll()).split(lineEnd)) {
        const QString line = TrimControls(raw);
        if (line.isEmpty())
            continue;
        // With the search path "media", the line "clip.mp4" becomes "media/clip.mp4"; with an
        // empty path it stays relative.
        names << (QDir::isRelativePath(line) ? folder + line : line);
    }
    return names;
}

}  // namespace workspace
