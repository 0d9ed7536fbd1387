// The touch-screen package's Flash file: copied under its own name, first
// of the members, only while enabled with the type Flash; a missing file
// stops the export with the kind's message.
#include <QFile>
#include <gtest/gtest.h>

#include "archiver_on_path.h"
#include "core/compress_utility.h"
#include "settings/settings_error.h"
#include "settings/touch_screen_file.h"
#include "settings_fixture.h"
#include "support/test_files.h"

namespace settingstest {
namespace {

using settings::TTouchScreenManager;
using testsupport::ReadFile;
using testsupport::WriteFile;

// These tests run the touch-screen export with real archives and check whether the Flash file is a
// member, where it stands and what the settings text says about it. Flash() writes a small source
// file whose name contains a space and returns its path, which a test puts into a manager before
// exporting. Results are read back by unpacking with the configured settings password, and the
// packing order is read from a record of the archiver's input.
class TouchScreenPackageTest : public SettingsFixture {
protected:
    QString Flash()
    {
        const QString file = NewFolder("media") + "/intro movie.swf";
        WriteFile(file, "FWS flash bytes");
        return file;
    }
};

TEST_F(TouchScreenPackageTest, EnabledFlashTravelsFirstUnderItsOwnName)
{
    const QString folder = NewFolder("export");
    TTouchScreenManager manager;
    manager.SettingsFile().SetEnable(true);
    manager.SettingsFile().SetFileName(Flash());
    manager.SettingsFile().SetStayTime(120);
    {
        // Order can be seen only in the recorded list, because Unpack() returns sorted names;
        // there the film comes last although it was packed first.
        ArchiverOnPath capture(NewFolder("capture"), core::TCompressUtility::ArchiverPath());
        manager.ExportConfigure(folder + "/t.configure");
        const QList<QByteArray> lines = capture.Raw().split('\n');
        // The three lines are indexed below, so a shorter record has to end the test here.
        ASSERT_GE(lines.size(), 3);
        // The list uses CR LF line ends, so splitting at the LF leaves a CR on the line.
        EXPECT_TRUE(lines[0].endsWith("/intro movie.swf\r")) << lines[0].toStdString();
        EXPECT_TRUE(lines[1].endsWith("/configure.xml\r"));
        EXPECT_TRUE(lines[2].endsWith("/configure.info\r"));
    }
    EXPECT_EQ(Unpack(folder + "/t.configure", config_->SettingsPackagePassword, folder + "/out"),
              (QStringList{"configure.info", "configure.xml", "intro movie.swf"}));
    EXPECT_EQ(ReadFile(folder + "/out/intro movie.swf"), "FWS flash bytes");
    // The filename attribute carries the bare name without its folder, matching the member's name
    // in the package.
    EXPECT_EQ(ReadFile(folder + "/out/configure.xml"),
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                         "<configure configuretype=\"touchscreen\" version=\"151118\">\r\n"
                         "  <touchscreen enable=\"true\"\r\n"
                         "    type=\"flashfile\" filename=\"intro movie.swf\"\r\n"
                         "    staytime=\"120\"\r\n"
                         "    />\r\n"
                         "</configure>\r\n"));
    EXPECT_EQ(ReadFile(folder + "/out/configure.info"), "\r\n");
}

TEST_F(TouchScreenPackageTest, DisabledOrWebPacksNoFile)
{
    const QString folder = NewFolder("export");
    struct Case {
        bool enable;
        int type;
    };
    // Each case breaks one of the two conditions, the first the enable flag and the second the
    // type. The file exists in both, so its absence from the package comes from the settings and
    // not from a failed copy.
    for (const Case c : {Case{false, 0}, Case{true, 1}}) {
        TTouchScreenManager manager;
        manager.SettingsFile().SetEnable(c.enable);
        manager.SettingsFile().SetScreenType(c.type);
        manager.SettingsFile().SetFileName(Flash());
        const QString out = NewFolder("out");
        // The second round exports over the package of the first, so replacing an existing target
        // is covered as well.
        manager.ExportConfigure(folder + "/t.configure");
        EXPECT_EQ(Unpack(folder + "/t.configure", config_->SettingsPackagePassword, out),
                  (QStringList{"configure.info", "configure.xml"}))
            << c.enable << c.type;
    }
}

TEST_F(TouchScreenPackageTest, AMissingFlashFileStopsTheExportAndKeepsTheEarlierPackage)
{
    const QString target = NewFolder("export") + "/t.configure";
    WriteFile(target, "earlier");
    // Three ways to have no usable file: no name, a path where nothing exists, and a path that is
    // a folder. They must end in the same message.
    for (const QString &name : {QString(), NewFolder("media") + "/gone.swf", NewFolder("folder")}) {
        TTouchScreenManager manager;
        manager.SettingsFile().SetEnable(true);
        manager.SettingsFile().SetFileName(name);
        try {
            manager.ExportConfigure(target);
            // This records a failure without throwing, so the handler below cannot hide it and the
            // remaining names are still tried.
            ADD_FAILURE() << "exported with " << name.toStdString();
        } catch (const settings::TSettingsError &e) {
            EXPECT_STREQ(e.what(), "Error when copy flash file.");
        }
        // Checked in each round, since one early overwrite would otherwise go unnoticed behind a
        // later one.
        EXPECT_EQ(ReadFile(target), "earlier");
    }
}

}  // namespace
}  // namespace settingstest
