// Where the editor tests leave the pictures of their windows, for a
// developer to look at: DORUN_GRAB_DIR when set, else the test's own home.
#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include "support/test_folders.h"

namespace editorstest {

inline QString GrabFolder()
{
    const QString folder = qEnvironmentVariable("DORUN_GRAB_DIR", testsupport::TestHome());
    QDir().mkpath(folder);
    return folder;
}

// Saves the window's picture to <name>.png in the grab folder.
inline void Grab(QWidget *window, const QString &name)
{
    EXPECT_TRUE(window->grab().save(GrabFolder() + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// Saves a picture taken otherwise under its file name.
inline void KeepPicture(const QImage &picture, const QString &fileName)
{
    picture.save(GrabFolder() + QLatin1Char('/') + fileName);
}

}  // namespace editorstest
