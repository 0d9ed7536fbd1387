// The setting package around the kinds' bodies: the target that cannot be
// replaced, the private working folder, the member list, the password
// setting and a failed archive that keeps the earlier package.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "core/compress_utility.h"
#include "core/temporary_file_list.h"
#include "settings/configure_xml.h"
#include "settings/setting_package.h"
#include "settings/settings_error.h"
#include "settings/timing_file.h"
#include "archiver_on_path.h"
#include "settings_fixture.h"
#include "support/test_files.h"
#include "test_kinds.h"

namespace settingstest {
namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;

// Each test gets its own temporary folder from SetUp, so a check that this folder is empty covers
// the test's own exports alone.
class SettingPackageTest : public SettingsFixture {};

TEST_F(SettingPackageTest, TargetThatCannotBeReplacedRaisesTheKindsDeletionErrorBeforeWriting)
{
    const QString target = NewFolder("export") + "/busy.configure";
    // The target is a folder with something in it, which cannot be deleted as a file to make room
    // for the package.
    ASSERT_TRUE(QDir().mkpath(target + "/inside"));
    TTestScalarManager manager;
    try {
        manager.ExportConfigure(target);
        FAIL() << "no exception";
    } catch (const settings::TSettingsError &e) {
        EXPECT_EQ(e.Message(), "Error when delete Play Control file.");
    }
    EXPECT_TRUE(QFileInfo(target + "/inside").isDir());
    // The error must come before any work is left behind: the target's content is intact and the
    // temporary folder is empty.
    EXPECT_TRUE(QDir(config_->TemporaryFilePath).isEmpty());

    // The same failure is tried with the list kind because the wording belongs to the kind: this
    // one speaks of a configure file, the scalar one of a Play Control file.
    TTestListManager list;
    try {
        list.ExportConfigure(target);
        FAIL() << "no exception";
    } catch (const settings::TSettingsError &e) {
        EXPECT_EQ(e.Message(), "Error when delete configure file.");
    }
}

TEST_F(SettingPackageTest, ExportPacksTheValuesInMemoryOverAnEarlierPackage)
{
    const QString folder = NewFolder("export");
    const QString target = folder + "/sign.configure";
    WriteFile(target, "an earlier package");
    config_->SettingsPackagePassword = "other Secret 1";
    TTestScalarManager manager;
    // The manager is neither loaded nor saved, so this text exists in memory alone and can reach
    // the package only from there.
    manager.SettingsFile().SetText("never saved");
    manager.ExportConfigure(target);

    const QStringList members = Unpack(target, "other Secret 1", folder + "/out");
    EXPECT_EQ(members, (QStringList{"configure.info", "configure.xml"}));
    EXPECT_EQ(ReadFile(folder + "/out/configure.info"), QByteArray("never saved\r\n"));
    EXPECT_TRUE(ReadFile(folder + "/out/configure.xml").contains("text=\"never saved\""));
    // Unpack has put a subfolder named out beside the package, but QDir::Files lists no folders.
    // The single entry shows that no partial or renamed package stays behind.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"sign.configure"});
    EXPECT_TRUE(QDir(config_->TemporaryFilePath).isEmpty());
}

TEST_F(SettingPackageTest, FailedArchiveKeepsTheEarlierPackageAndNoWorkingFiles)
{
    const QString folder = NewFolder("export");
    const QString target = folder + "/sign.configure";
    WriteFile(target, "an earlier package");
    TTestScalarManager manager;
    {
        // While this object lives, 7za cannot be started, as the message expected below tells. The
        // inner block ends its life before the results are checked.
        ArchiverOnPath none(NewFolder("nopath"), QString());
        try {
            manager.ExportConfigure(target);
            FAIL() << "no exception";
        } catch (const core::TCompressError &e) {
            EXPECT_EQ(e.Message(), "Can not open 7za process.");
        }
    }
    // The earlier package must keep its bytes, so a failed export may not have deleted or
    // overwritten it on the way.
    EXPECT_EQ(ReadFile(target), QByteArray("an earlier package"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"sign.configure"});
    EXPECT_TRUE(QDir(config_->TemporaryFilePath).isEmpty());
}

TEST_F(SettingPackageTest, EachExportWorksInAPrivateFolderAndListsUtf8Paths)
{
    // The archiver's path is fetched before the capturing object is made, because that object
    // needs the real program to pass the work on to.
    const QString realArchiver = core::TCompressUtility::ArchiverPath();
    ASSERT_FALSE(realArchiver.isEmpty());
    // The last folder of this path does not exist yet and the export has to create it. Its name
    // holds a space and a non-ASCII letter, so a member list in another encoding than UTF-8 would
    // not match.
    config_->TemporaryFilePath = NewFolder("temp") + QString::fromUtf8("/temporär 1");
    const QString folder = NewFolder("export");
    TTestListManager manager;
    {
        ArchiverOnPath capture(NewFolder("capture"), realArchiver);
        manager.ExportConfigure(folder + "/a.configure");
        manager.ExportConfigure(folder + "/b.configure");

        const QByteArray raw = capture.Raw();
        const QList<QByteArray> lines = raw.split('\n');
        // Two lists of two CR LF lines each, and the markers.
        ASSERT_EQ(lines.size(), 7) << raw.toStdString();
        const QByteArray temp = config_->TemporaryFilePath.toUtf8() + "/configure-";
        QByteArrayList folders;
        // The captured lines of the first export start at 0 and those of the second at 3, with the
        // marker two lines further on.
        for (int first : {0, 3}) {
            const QByteArray xml = lines[first];
            const QByteArray info = lines[first + 1];
            EXPECT_TRUE(xml.startsWith(temp) && xml.endsWith("/configure.xml\r")) << xml.toStdString();
            EXPECT_TRUE(info.startsWith(temp) && info.endsWith("/configure.info\r")) << info.toStdString();
            EXPECT_EQ(lines[first + 2], "--");
            // Cutting at the last slash leaves the working folder, which the two members of one
            // export must share and the two exports must not.
            folders << xml.left(xml.lastIndexOf('/'));
            EXPECT_EQ(info.left(info.lastIndexOf('/')), folders.back());
        }
        EXPECT_NE(folders[0], folders[1]);
    }
    // Both working folders are removed after use, while the temporary folder itself stays.
    EXPECT_TRUE(QDir(config_->TemporaryFilePath).isEmpty());
    EXPECT_EQ(Unpack(folder + "/b.configure", config_->SettingsPackagePassword, folder + "/out"),
              (QStringList{"configure.info", "configure.xml"}));
}

TEST_F(SettingPackageTest, KindMembersComeBeforeTheXmlAndLieAtTheRoot)
{
    const QString realArchiver = core::TCompressUtility::ArchiverPath();
    const QString folder = NewFolder("export");
    const QString picture = NewFolder("pictures") + "/logo.png";
    WriteFile(picture, "not really a picture");
    ArchiverOnPath capture(NewFolder("capture"), realArchiver);
    settings::ExportSettingPackage(settings::SettingKindInfo(settings::TSettingKind::Logo), folder + "/logo.configure",
                                   [&](settings::TConfigureXml &xml) {
                                       // The picture is copied into the package's working folder
                                       // under the name it should have in the archive, so the
                                       // member lies at the root and not under its source path.
                                       const QString copy = xml.Package().TemporaryFiles().GetFileName("logo.png");
                                       xml.Package().TemporaryFiles().CopyFileOnce(picture, copy);
                                       // The member is added twice on purpose. The captured list
                                       // must name it once, with configure.xml directly after it.
                                       xml.Package().AddMember(copy);
                                       xml.Package().AddMember(copy);
                                       // With OpenRootTag set, the root's start tag is left
                                       // unclosed. The body lines then continue it with attributes
                                       // and must supply the closing bracket themselves, as the
                                       // second Add does.
                                       xml.OpenRootTag = true;
                                       xml.Body.Add(2, "orientation=\"90\"");
                                       xml.Body.Add(2, ">");
                                   });
    const QList<QByteArray> lines = capture.Raw().split('\n');
    // The three lines read below must exist before they are indexed.
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith("/logo.png\r"));
    EXPECT_TRUE(lines[1].endsWith("/configure.xml\r"));
    EXPECT_TRUE(lines[2].endsWith("/configure.info\r"));
    EXPECT_EQ(Unpack(folder + "/logo.configure", config_->SettingsPackagePassword, folder + "/out"),
              (QStringList{"configure.info", "configure.xml", "logo.png"}));
    EXPECT_EQ(ReadFile(folder + "/out/configure.xml"),
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                         "<configure configuretype=\"logo\" version=\"151102\"\r\n"
                         "  orientation=\"90\"\r\n"
                         "  >\r\n"
                         "</configure>\r\n"));
    // The body never sets Info, so the file still gets its line end but no text.
    EXPECT_EQ(ReadFile(folder + "/out/configure.info"), QByteArray("\r\n"));
}

TEST_F(SettingPackageTest, ControlCharactersOtherThanTabLineFeedAndReturnAreLeftOutOfConfigureXml)
{
    const QString folder = NewFolder("export");
    settings::TTimingManager manager;
    manager.SettingsFile().SetEnable(true);
    // The characters 01, 1B and 1F must vanish, which leaves "[1m" of the escape sequence as plain
    // text. The tab and 7F stay, the ampersand becomes an entity, and C3 BC is the UTF-8 form of
    // one letter that must pass unharmed.
    manager.SettingsFile().SetServer(QString::fromUtf8("ntp\x01.exam\x1B[1mple\x1F\t&\x7F\xC3\xBC"));
    manager.SettingsFile().SetInterval(60);
    manager.ExportConfigure(folder + "/timing.configure");
    Unpack(folder + "/timing.configure", config_->SettingsPackagePassword, folder + "/out");
    EXPECT_EQ(ReadFile(folder + "/out/configure.xml"),
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                         "<configure configuretype=\"timing\" version=\"151102\">\r\n"
                         "  <timing enable=\"true\" server=\"ntp.exam[1mple\t&amp;\x7F\xC3\xBC\" interval=\"60\"/>\r\n"
                         "</configure>\r\n"));
}

TEST_F(SettingPackageTest, TemporaryFolderThatCannotBeCreatedIsReported)
{
    // Two levels are missing here, and the export fails. With one missing level, as in the private
    // folder test, it creates the folder itself.
    config_->TemporaryFilePath = NewFolder("temp") + "/missing/sub";
    TTestScalarManager manager;
    try {
        manager.ExportConfigure(NewFolder("export") + "/x.configure");
        FAIL() << "no exception";
    } catch (const settings::TSettingsError &e) {
        EXPECT_EQ(e.Message(), "Error when create temporary path.");
    }
}

}  // namespace
}  // namespace settingstest
