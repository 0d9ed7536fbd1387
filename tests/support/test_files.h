// Whole-file reads and writes for tests: a write that fails fails the test,
// a read of a missing file gives no bytes.
#pragma once

#include <QByteArray>
#include <QString>

namespace testsupport {

void WriteFile(const QString &path, const QByteArray &content);
QByteArray ReadFile(const QString &path);

}  // namespace testsupport
