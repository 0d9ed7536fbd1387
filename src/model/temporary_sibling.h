// TTemporarySibling: the temporary file beside a project file that a whole-
// file save writes before it renames it over the project ("<name>.XXXXXX.tmp"
// in the same folder). While the object lives the file is marked in use by a
// shared flock, which the system drops when the process dies; so the next
// save of the same file can tell the leftovers of a killed save (its own
// ".tmp" siblings and the engine's "KDB" compaction files) from the files of
// a save still running, and removes only the former.
#pragma once

#include <QString>

namespace model {

class TTemporarySibling {
public:
    // Removes the unmarked leftovers of earlier saves of FileName, then
    // makes a new, unused name for this one. EFileDBWriteError when the
    // folder takes no new file.
    explicit TTemporarySibling(const QString &fileName);
    ~TTemporarySibling();
    TTemporarySibling(const TTemporarySibling &) = delete;
    TTemporarySibling &operator=(const TTemporarySibling &) = delete;

    const QString &FileName() const { return name_; }
    // Marks the file again after something replaced it under its name (a
    // compaction renames its rebuilt file over it).
    void Mark();

private:
    void Unmark();

    QString name_;
    int fd_ = -1;
};

}  // namespace model
