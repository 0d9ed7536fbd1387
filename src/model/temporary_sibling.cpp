/*
 * Keeps a save's temporary file apart from abandoned ones by means of flock. The constructor
 * sweeps the folder first, creates its own file second and locks it last. The sweep takes a file
 * only if it gets an exclusive lock at once, which fails while another descriptor holds the shared
 * lock that Mark takes.
 */
#include "model/temporary_sibling.h"

#include "model/file_db_errors.h"
#include "platform/file_descriptor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace model {

namespace {

// True for a file that is empty, short or a database file: what a save or a
// compaction leaves behind, whatever moment it stopped at.
bool LooksLikeLeftover(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.read(6);
    return start.size() < 6 || start == "KeelDB";
}

// Removes Path unless a living process marks it in use.
void RemoveUnmarked(const QString &path)
{
    // LOCK_NB makes a held lock fail at once instead of waiting, so a running save keeps its file.
    // The content is checked only after the lock is gained.
    const platform::TFileDescriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
    if (file.get() >= 0 && ::flock(file.get(), LOCK_EX | LOCK_NB) == 0 && LooksLikeLeftover(path))
        ::unlink(QFile::encodeName(path).constData());
}

void RemoveLeftovers(const QString &fileName)
{
    const QFileInfo info(fileName);
    // For "show.kdb" this matches "show.kdb.a1B2c3.tmp"; escaping makes the dots in the project's
    // name literal.
    const QRegularExpression own(QStringLiteral("^%1\\.[A-Za-z0-9]{6}\\.tmp$")
                                     .arg(QRegularExpression::escape(info.fileName())));
    static const QRegularExpression compaction(QStringLiteral("^KDB[A-Za-z0-9]{6}$"));
    const QDir folder = info.absoluteDir();
    for (const QString &entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (own.match(entry).hasMatch() || compaction.match(entry).hasMatch())
            RemoveUnmarked(folder.filePath(entry));
    }
}

}  // namespace

TTemporarySibling::TTemporarySibling(const QString &fileName)
{
    RemoveLeftovers(fileName);
    QTemporaryFile file(fileName + QStringLiteral(".XXXXXX.tmp"));
    // The file must outlive this local object, since the save still has to write it.
    file.setAutoRemove(false);
    if (!file.open())
        throw EFileDBWriteError(QStringLiteral("Can not write file \"%1\": %2.").arg(fileName, file.errorString()));
    name_ = file.fileName();
    file.close();
    Mark();
}

TTemporarySibling::~TTemporarySibling() { Unmark(); }

void TTemporarySibling::Mark()
{
    // A flock belongs to the opened file, not to its path, so the old descriptor is dropped before
    // the name is opened afresh.
    Unmark();
    fd_ = ::open(QFile::encodeName(name_).constData(), O_RDONLY | O_CLOEXEC);
    if (fd_ >= 0)
        ::flock(fd_, LOCK_SH);
}

void TTemporarySibling::Unmark()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

}  // namespace model
