// Runs doruneditor_console as a whole process in a folder of its own, with
// small templates, media lists and media files made by each test, and opens
// the packages it writes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace model {
class TFileDB;
}

namespace consoletest {

struct TRun {
    int exitCode = -1;
    QString output;
};

class ConsoleTest : public testing::Test {
protected:
    void SetUp() override;

    // Runs the program in the work folder, so relative paths start there.
    TRun Run(const QStringList &arguments) const;

    // Writes a file below the work folder (making its folders) and returns
    // its full path.
    QString WriteFile(const QString &name, const QByteArray &content) const;
    // A template of a 640 x 480 screen in normal orientation with the given
    // number of windows side by side.
    QString WriteTemplate(int windows, const QString &name = QStringLiteral("layout.tpl")) const;
    // A small PNG picture.
    QString WritePicture(const QString &name) const;
    QString Path(const QString &name) const { return work_.filePath(name); }

    // Extracts a package with 7za under the content-package password into a
    // new folder of the work folder; the folder, empty when 7za failed.
    QString Extract(const QString &package) const;
    // The project copy of an extracted package.
    std::unique_ptr<model::TFileDB> LoadProject(const QString &folder) const;

    QTemporaryDir work_;
};

}  // namespace consoletest
