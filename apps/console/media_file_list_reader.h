// The media list of a console run: media paths for the windows of the
// template, one list per window for at most kMaxWindows windows.
//
// File format: UTF-8 text, one path a line (CR LF, LF or CR line ends; a
// leading byte-order mark is skipped). Empty lines are skipped and lines are
// not trimmed. A line that begins with "@" selects a window by its number
// from 1 to kMaxWindows for the lines that follow; lines before the first
// selector belong to window 1. A window may be selected several times; its
// lines are appended in order.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace console {

class TMediaFileListReader {
public:
    static constexpr int kMaxWindows = 100;

    // Reads the list. Raises EMediaListError when the file cannot be read or
    // a selector names a window outside 1 to kMaxWindows, and
    // model::EConvertError when a selector is no whole number.
    explicit TMediaFileListReader(const QString &MediaListFile);

    // The paths of window Index (from 0); empty for a window beyond the
    // lists.
    const QStringList &GetList(int Index) const;

private:
    std::array<QStringList, kMaxWindows> Lists;
};

}  // namespace console
