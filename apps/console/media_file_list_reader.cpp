/*
 * Reads the whole media list in the constructor and sorts its lines into one list per window;
 * afterwards GetList only hands out references to those lists. The file counts windows from 1, the
 * array from 0.
 */
#include "media_file_list_reader.h"

#include <QFile>
#include <QRegularExpression>

#include "console_errors.h"
#include "model/value_text.h"

namespace console {

TMediaFileListReader::TMediaFileListReader(const QString &MediaListFile)
{
    QFile file(MediaListFile);
    if (!file.open(QIODevice::ReadOnly))
        throw EMediaListError(QStringLiteral("Cannot open file \"%1\". %2").arg(MediaListFile, file.errorString()));
    QByteArray bytes = file.readAll();
    // readAll returns whatever it got even when reading fails, so only the error state tells a
    // broken read from a short file.
    if (file.error() != QFileDevice::NoError)
        throw EMediaListError(QStringLiteral("Cannot read file \"%1\". %2").arg(MediaListFile, file.errorString()));
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);

    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    int window = 0;
    for (const QString &line : QString::fromUtf8(bytes).split(lineEnd)) {
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('@'))) {
            // "@3" gives number 3 and index 2; "@0" and "@101" throw. A lone "@" passes an empty
            // text to the conversion.
            const int number = model::StrToInt(line.mid(1));
            if (number < 1 || number > kMaxWindows)
                throw EMediaListError(QStringLiteral("Window number %1 in the media list is not between 1 and %2.")
                                          .arg(number)
                                          .arg(kMaxWindows));
            window = number - 1;
            continue;
        }
        Lists[static_cast<std::size_t>(window)].append(line);
    }
}

// The reference points into this reader and must not be used after the reader is gone.
const QStringList &TMediaFileListReader::GetList(int Index) const
{
    // Static, so that the reference returned for an outside index outlives the call.
    static const QStringList empty;
    if (Index < 0 || Index >= kMaxWindows)
        return empty;
    return Lists[static_cast<std::size_t>(Index)];
}

}  // namespace console
