/*
 * Shell scripts named "soffice" stand in for the office program, so the way it is started and how
 * its outcome is judged can be tested without LibreOffice. Each test writes its script, calls
 * Convert and checks the returned path or the exception. The outcomes differ: a run past its limit
 * or with a failing exit code raises an error, while a run that ends normally without a file gives
 * an empty path.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "render/office_errors.h"
#include "render/office_process.h"

namespace render {
namespace {

// A stand-in "soffice" first on the PATH, written as a shell script by the
// test; the real PATH comes back when the fixture ends.
class FakeOfficeTest : public testing::Test {
protected:
    void SetUp() override
    {
        path_ = qgetenv("PATH");
        // The script's folder comes first so that it wins over an installed "soffice", and the
        // rest stays because the scripts call tools such as sed and cp.
        qputenv("PATH", (bin_.path() + ":" + QString::fromLocal8Bit(path_)).toLocal8Bit());
    }

    void TearDown() override { qputenv("PATH", path_); }

    void WriteFakeOffice(const QByteArray &script)
    {
        QFile file(bin_.path() + "/soffice");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + script);
        // Closing flushes the script to disk before it is run; the owner's execute right is then
        // needed for it to start.
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString Work(const QString &name) const { return work_.path() + "/" + name; }

    QTemporaryDir bin_;
    QTemporaryDir work_;
    QByteArray path_;
};

TEST_F(FakeOfficeTest, PassesArgumentsUnchangedWithAMacroFreeProfileOfItsOwn)
{
    const QString log = Work("arguments.txt");
    const QString settings = Work("settings.xcu");
    // Prints one argument a line, copies the profile's settings, writes the result.
    WriteFakeOffice(QString("for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\n"
                            "profile=$(printf '%s' \"$1\" | sed 's|^-env:UserInstallation=file://||')\n"
                            "cp \"$profile/user/registrymodifications.xcu\" '%2'\n"
                            "eval \"outdir=\\${$(($#-1))}\"\n"
                            "echo converted > \"$outdir\"/'odd ;name $(x).rtf'\n")
                        .arg(log, settings)
                        .toUtf8());
    // The name holds a space, a semicolon and $(x), which a shell would split or expand. It must
    // arrive as one unchanged argument.
    const QString source = Work("odd ;name $(x).doc");
    const QString written = TOfficeProcess::Convert(source, "rtf", "rtf", work_.path());
    EXPECT_EQ(written, Work("odd ;name $(x).rtf"));

    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList arguments = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(arguments.size(), 12);
    EXPECT_TRUE(arguments[0].startsWith("-env:UserInstallation=file:///"));
    EXPECT_TRUE(arguments.contains("--headless"));
    // Of the 12 arguments the last four, at indexes 8 to 11, are compared exactly. Their order
    // matters to the scripts, which find the folder and the source by counting from the end.
    EXPECT_EQ(arguments.mid(8), (QStringList{"rtf", "--outdir", work_.path(), source}));

    QFile profileSettings(settings);
    ASSERT_TRUE(profileSettings.open(QIODevice::ReadOnly));
    const QByteArray xcu = profileSettings.readAll();
    EXPECT_NE(xcu.indexOf("<prop oor:name=\"DisableMacrosExecution\" oor:op=\"fuse\"><value>true</value>"), -1);
    EXPECT_NE(xcu.indexOf("<prop oor:name=\"MacroSecurityLevel\" oor:op=\"fuse\"><value>3</value>"), -1);
}

TEST_F(FakeOfficeTest, EndsARunPastTheTimeLimit)
{
    // The shell waits for a child that sleeps 30 seconds, so the limit of 300 has to end the run
    // long before the script would end by itself.
    WriteFakeOffice("sleep 30 &\nwait\n");
    try {
        TOfficeProcess::Convert(Work("a.doc"), "rtf", "rtf", work_.path(), 300);
        FAIL() << "no exception";
    } catch (const EOfficeProcessError &e) {
        EXPECT_NE(QString(e.what()).indexOf("did not finish converting"), -1) << e.what();
    }
}

TEST_F(FakeOfficeTest, FailingRunReportsItsOutput)
{
    WriteFakeOffice("echo 'Error: something broke'\nexit 3\n");
    try {
        TOfficeProcess::Convert(Work("a.doc"), "rtf", "rtf", work_.path());
        FAIL() << "no exception";
    } catch (const EOfficeProcessError &e) {
        // Both parts are needed in the message: the exit code and what the program printed.
        EXPECT_NE(QString(e.what()).indexOf("exit code 3"), -1) << e.what();
        EXPECT_NE(QString(e.what()).indexOf("Error: something broke"), -1) << e.what();
    }
}

TEST_F(FakeOfficeTest, RunThatWritesNothingGivesNoFile)
{
    // The script prints an error but exits with code 0, so only the absent output file tells of
    // the failure. Callers have to test for an empty path.
    WriteFakeOffice("echo 'Error: source file could not be loaded'\n");
    EXPECT_EQ(TOfficeProcess::Convert(Work("a.doc"), "rtf", "rtf", work_.path()), QString());
}

}  // namespace
}  // namespace render
