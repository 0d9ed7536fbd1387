// The LED screen parameter document and its LED configure package: the
// file's keys, New keeping the device, operation.xml's exact bytes, the
// members at the archive's root under their own password (and not under the
// settings password), exactly the chosen files whatever their names, and the
// refusal of two controller files of one name or of a name no member list
// can carry.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include "settings/led_screen_parameter_file.h"
#include "settings_fixture.h"
#include "support/test_files.h"
#include "support/test_folders.h"

namespace settingstest {
namespace {

using settings::TLedScreenParameterManager;
using testsupport::ReadFile;
using testsupport::WriteFile;

// Runs a TLedScreenParameterManager against real files in a folder made for each test. Parameters
// come in through HandleOpen or AddFile, and go out as a saved file, as XML text or as an exported
// package. The package tests list or unpack the archive with the password from config_, and the
// refusal tests check the exception's text and that no package was left.
class LedScreenParameterFileTest : public SettingsFixture {
protected:
    static QString Fixture(const QString &name) { return testsupport::FixturesDir() + "/ledscreenparameter/" + name; }
};

TEST_F(LedScreenParameterFileTest, TheOperationComesFromTheFileAndNewKeepsTheDevice)
{
    const QString folder = NewFolder("dsp");
    // ItemCount decides the length of the list, not the File keys found: File1 is absent, so index
    // 1 becomes an empty name and File2 keeps its index.
    WriteFile(folder + "/in.dsp", "[General]\r\nDeviceType=1\r\nOperationType=1\r\nItemCount=3\r\nFile0=/a/x.bin\r\n"
                                  "File2=/b/y.bin\r\n");
    TLedScreenParameterManager manager;
    ASSERT_TRUE(manager.HandleOpen(folder + "/in.dsp"));
    // Held by reference through the save and HandleNew, so the checks at the end see what New did
    // to this same document.
    auto &document = manager.SettingsFile();
    EXPECT_EQ(document.OperationType(), 1);
    ASSERT_EQ(document.GetFileCount(), 3);
    EXPECT_EQ(document.GetFile(1), "");
    ASSERT_TRUE(manager.HandleSave(folder + "/out.dsp"));
    // The order of keys is fixed by the writer: ItemCount comes first although it was read third,
    // and the gap is written out as an empty File1.
    EXPECT_EQ(ReadFile(folder + "/out.dsp").toStdString(),
              "[General]\r\nItemCount=3\r\nDeviceType=1\r\nOperationType=1\r\nFile0=/a/x.bin\r\nFile1=\r\n"
              "File2=/b/y.bin\r\n");
    ASSERT_TRUE(manager.HandleNew());
    EXPECT_EQ(document.DeviceType(), 1);
    EXPECT_EQ(document.OperationType(), 0);
    EXPECT_EQ(document.GetFileCount(), 0);
}

TEST_F(LedScreenParameterFileTest, OperationXmlDropsTheLinesOfUnknownValues)
{
    const QString file = NewFolder("unknown") + "/in.dsp";
    WriteFile(file, "[General]\r\nDeviceType=2\r\nOperationType=7\r\n");
    TLedScreenParameterManager manager;
    ASSERT_TRUE(manager.HandleOpen(file));
    EXPECT_EQ(manager.SettingsFile().OperationXml().toStdString(), ReadFile(Fixture("operation_unknown.xml")).toStdString());
}

TEST_F(LedScreenParameterFileTest, ThePackageHoldsOperationXmlAndTheFilesUnderItsOwnPassword)
{
    const QString folder = NewFolder("controller");
    QDir().mkpath(folder + "/one");
    QDir().mkpath(folder + QString::fromUtf8("/zwei ü"));
    WriteFile(folder + "/one/screen.rcfgx", "screen parameters");
    // A blank, an ampersand and umlauts in the path have to survive the way into the archive and
    // back out.
    const QString second = folder + QString::fromUtf8("/zwei ü/Bild & Grüße.dat");
    // 70000 bytes is more than 16 bits can count (65535), so the content check also covers a
    // member beyond that size.
    WriteFile(second, QByteArray(70000, 'x'));
    const QString file = folder + "/in.dsp";
    WriteFile(file, "[General]\r\nDeviceType=1\r\nOperationType=1\r\n");
    TLedScreenParameterManager manager;
    ASSERT_TRUE(manager.HandleOpen(file));
    manager.SettingsFile().AddFile(folder + "/one/screen.rcfgx");
    manager.SettingsFile().AddFile(second);

    const QString package = folder + "/out.ledconfigure";
    manager.ExportConfigure(package);
    const QStringList members = Unpack(package, config_->LedConfigurePackagePassword, folder + "/unpacked");
    // Both source folders are gone from the member names, which is why two files of one name could
    // not live side by side in a package.
    EXPECT_EQ(members, (QStringList{QString::fromUtf8("Bild & Grüße.dat"), "operation.xml", "screen.rcfgx"}));
    EXPECT_EQ(ReadFile(folder + "/unpacked/operation.xml").toStdString(), ReadFile(Fixture("operation.xml")).toStdString());
    EXPECT_EQ(ReadFile(folder + QString::fromUtf8("/unpacked/Bild & Grüße.dat")), QByteArray(70000, 'x'));

    QProcess wrong;
    // The -y answers every prompt, so 7za cannot sit waiting for input; the wait also fails if the
    // program could not be started.
    wrong.start("7za", {"x", "-y", "-p" + config_->SettingsPackagePassword, "-o" + folder + "/wrong", package});
    ASSERT_TRUE(wrong.waitForFinished(60000));
    EXPECT_NE(wrong.exitCode(), 0);
    // A nonzero exit code can have other causes, so the two passwords are compared directly as
    // well.
    EXPECT_NE(config_->SettingsPackagePassword, config_->LedConfigurePackagePassword);
}

TEST_F(LedScreenParameterFileTest, TwoControllerFilesOfOneNameStopTheExportBeforeArchiving)
{
    const QString folder = NewFolder("duplicate");
    QDir().mkpath(folder + "/a");
    QDir().mkpath(folder + "/b");
    WriteFile(folder + "/a/screen.bin", "a");
    WriteFile(folder + "/b/screen.bin", "b");
    TLedScreenParameterManager manager;
    manager.SettingsFile().AddFile(folder + "/a/screen.bin");
    manager.SettingsFile().AddFile(folder + "/b/screen.bin");
    // AddFile accepts both paths; the clash of names is only refused by the export.
    EXPECT_EQ(manager.SettingsFile().GetFileCount(), 2);
    const QString package = folder + "/out.ledconfigure";
    try {
        manager.ExportConfigure(package);
        FAIL() << "the export went on";
    } catch (const std::exception &e) {
        EXPECT_STREQ(e.what(), "Duplicate file name screen.bin.");
    }
    EXPECT_FALSE(QFileInfo::exists(package));
}

TEST_F(LedScreenParameterFileTest, ThePackageHoldsExactlyTheChosenFilesWhateverTheirNames)
{
    const QString folder = NewFolder("chosen");
    // Read as wildcards, ctl*.rcfg would also take in ctl-private.rcfg and ctlB.rcfg, and
    // up[12].bin would match up1.bin but not itself. The three neighbours exist to expose that.
    for (const char *name : {"ctl*.rcfg", "ctl-private.rcfg", "ctlB.rcfg", "up[12].bin", "up1.bin"})
        WriteFile(folder + "/" + name, name);
    TLedScreenParameterManager manager;
    manager.SettingsFile().AddFile(folder + "/ctl*.rcfg");
    manager.SettingsFile().AddFile(folder + "/up[12].bin");
    const QString package = folder + "/out.ledconfigure";
    manager.ExportConfigure(package);
    EXPECT_EQ(ListMembers(package, config_->LedConfigurePackagePassword),
              (QStringList{"ctl*.rcfg", "operation.xml", "up[12].bin"}));
}

TEST_F(LedScreenParameterFileTest, ANameTheMemberListCannotCarryStopsTheExportNamingTheFile)
{
    const QString folder = NewFolder("unlisted");
    // In a list with one name per line, the first name would split into "ctl" and "B.rcfg", and
    // the second, once trimmed, would point to the existing ctl.rcfg.
    for (const QString &name : {QString("ctl\r\nB.rcfg"), QString("ctl.rcfg "), QString("ctl.rcfg")})
        WriteFile(folder + "/" + name, name.toUtf8());
    for (const QString &name : {QString("ctl\r\nB.rcfg"), QString("ctl.rcfg ")}) {
        // A new manager for each name starts with an empty file list, so the second round cannot
        // fail on the first round's name.
        TLedScreenParameterManager manager;
        manager.SettingsFile().AddFile(folder + "/ctl.rcfg");
        manager.SettingsFile().AddFile(folder + "/" + name);
        const QString package = folder + "/out.ledconfigure";
        try {
            manager.ExportConfigure(package);
            // Unlike FAIL, this does not leave the test, so the other name is still tried.
            ADD_FAILURE() << "the export went on";
        } catch (const std::exception &e) {
            // The message carries the full path with the name unaltered, even its line break or
            // trailing blank.
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      "The file \"" + folder + "/" + name
                          + "\" cannot be packed: its name holds a line break or begins or ends with a blank. "
                            "Rename the file and choose it again.");
        }
        EXPECT_FALSE(QFileInfo::exists(package));
        // The refusal must leave nothing behind in the temporary folder either.
        EXPECT_TRUE(QDir(config_->TemporaryFilePath).isEmpty());
    }
}

}  // namespace
}  // namespace settingstest
