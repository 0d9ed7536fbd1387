/*
 * Makes input files in a temporary folder, runs the console program there and unpacks its result.
 * A typical test writes a template and a media list, calls Run, then passes the package through
 * Extract and LoadProject. The helpers that write or extract share work_ and place their files
 * below it.
 */
#include "console_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

#include "core/config_manager.h"
#include "model/file_db.h"
#include "support/test_folders.h"

namespace consoletest {

// A fatal failure here makes GoogleTest skip the test body, which needs the folder.
void ConsoleTest::SetUp()
{
    ASSERT_TRUE(work_.isValid());
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. Standard error is
// not returned; it is shown when the program ends abnormally.
TRun ConsoleTest::Run(const QStringList &arguments) const
{
    QProcess process;
    process.setWorkingDirectory(work_.path());
    process.start(testsupport::ProgramDir() + "/doruneditor_console", arguments);
    // Ends the program's input, so a read from it sees the end instead of waiting.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForStarted());
    EXPECT_TRUE(process.waitForFinished(240000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << process.readAllStandardError().toStdString();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}

// The QFile closes on return, so the content is written out before Run starts the program. An
// existing file is replaced.
QString ConsoleTest::WriteFile(const QString &name, const QByteArray &content) const
{
    const QString path = work_.filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
    return path;
}

QString ConsoleTest::WriteTemplate(int windows, const QString &name) const
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<windows screenwidth=\"640\" screenheight=\"480\" screenorientation=\"0\">\n";
    // Whole-number division: 2 windows are 320 wide, 3 are 213 wide and end at 639. The count must
    // not be 0.
    const int width = 640 / windows;
    for (int i = 0; i < windows; ++i) {
        // The filter type counts down from the largest int, so the windows differ: 2147483647,
        // then 2147483646.
        xml += QStringLiteral("  <window left=\"%1\" top=\"0\" right=\"%2\" bottom=\"480\" filtertype=\"%3\"/>\n")
                   .arg(i * width)
                   .arg((i + 1) * width)
                   .arg(2147483647 - i)
                   .toUtf8();
    }
    xml += "</windows>\n";
    return WriteFile(name, xml);
}

QString ConsoleTest::WritePicture(const QString &name) const
{
    QImage picture(32, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString path = work_.filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    EXPECT_TRUE(picture.save(path, "PNG"));
    return path;
}

QString ConsoleTest::Extract(const QString &package) const
{
    // Counts across the whole test process, so a second Extract in one test gets its own folder.
    static int count = 0;
    const QString folder = work_.filePath(QStringLiteral("extracted%1").arg(++count));
    QProcess process;
    process.start("7za", {"x", "-y", "-p" + core::TConfigManager::DefaultContentPackagePassword, "-o" + folder,
                          package});
    process.closeWriteChannel();
    // waitForFinished also returns false when 7za did not start, so that case gives the empty
    // string too.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QString();
    return folder;
}

std::unique_ptr<model::TFileDB> ConsoleTest::LoadProject(const QString &folder) const
{
    auto project = std::make_unique<model::TFileDB>();
    project->LoadFromFile(folder + "/script.dsc");
    return project;
}

}  // namespace consoletest
