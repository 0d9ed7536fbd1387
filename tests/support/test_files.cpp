/*
 * Opens, transfers and closes a whole file within each call.
 */
#include "support/test_files.h"

#include <QFile>
#include <gtest/gtest.h>

namespace testsupport {

void WriteFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // A failed ASSERT returns from this helper alone; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(content), content.size()) << path.toStdString();
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace testsupport
