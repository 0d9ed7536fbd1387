/*
 * Runs ffmpeg as a child process and blocks until it ends.
 */
#include "support/test_media.h"

#include <gtest/gtest.h>

#include <QProcess>

namespace testsupport {

void RunFfmpeg(const QStringList &arguments)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", QStringList{"-v", "error", "-y"} + arguments);
    // This is also false when ffmpeg could not be started.
    ASSERT_TRUE(ffmpeg.waitForFinished(120000)) << arguments.join(' ').toStdString();
    ASSERT_EQ(ffmpeg.exitCode(), 0) << ffmpeg.readAllStandardError().toStdString();
}

}  // namespace testsupport
