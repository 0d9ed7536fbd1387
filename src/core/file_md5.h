// Digest text of a file's content, computed in this process (the same text
// that md5sum prints for the file). Raises TDigestError when the file cannot
// be opened or read. Safe to call from any thread.
#pragma once

#include <QString>

namespace core {

QString ComputeFileMD5(const QString &fileName);

}  // namespace core
