// The logo document and package beyond the golden files: the defaults of a
// new and of a read item, the corner from the signs, the events, the
// colour text, and the export's pictures and failures with folders of the
// test's own in place of those beside the program.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "archiver_on_path.h"
#include "core/compress_utility.h"
#include "core/misc_settings.h"
#include "settings/logo_file.h"
#include "settings_fixture.h"
#include "support/test_files.h"

namespace settingstest {
namespace {

using settings::TLogoFile;
using settings::TLogoItem;
using settings::TLogoManager;
using testsupport::ReadFile;
using testsupport::WriteFile;

class LogoFileTest : public SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        root = NewFolder("beside");
        folders = std::make_unique<TLogoFile::TScopedPictureFolders>(root);
    }
    void TearDown() override
    {
        folders.reset();
        SettingsFixture::TearDown();
    }
    void Picture(const char *folder, const char *name, const QByteArray &bytes)
    {
        QDir().mkpath(root + "/" + folder);
        WriteFile(root + "/" + folder + "/" + name, bytes);
    }
    // The members of the exported package, in the order of its list.
    QStringList Export(TLogoManager &manager, const QString &target)
    {
        ArchiverOnPath capture(NewFolder("capture"), core::TCompressUtility::ArchiverPath());
        manager.ExportConfigure(target);
        QStringList names;
        for (const QByteArray &line : capture.Raw().split('\n'))
            if (line.endsWith('\r'))
                names << QString::fromUtf8(line.mid(line.lastIndexOf('/') + 1).chopped(1));
        return names;
    }
    QString ExportError(TLogoManager &manager)
    {
        const QString target = NewFolder("export") + "/l.configure";
        try {
            manager.ExportConfigure(target);
        } catch (const std::exception &e) {
            EXPECT_FALSE(QFile::exists(target));
            return QString::fromUtf8(e.what());
        }
        return "exported";
    }

    QString root;
    std::unique_ptr<TLogoFile::TScopedPictureFolders> folders;
};

TEST_F(LogoFileTest, NewItemsAreZeroWhileMissingKeysReadTheirDefaults)
{
    TLogoFile file;
    const TLogoItem &added = file.AddNewItem();
    EXPECT_EQ(added.ItemType(), 0);
    EXPECT_EQ(added.X(), 0);
    EXPECT_EQ(added.Server(), "");
    EXPECT_EQ(added.FontName(), "");
    EXPECT_EQ(added.FontSize(), 0);
    EXPECT_FALSE(added.ShowText());

    const QString path = NewFolder("doc") + "/l.dlo";
    WriteFile(path, "[General]\r\nOrientation=x\r\nItemCount=1\r\n[Item_0]\r\nX=-4\r\nFontSize=big\r\n");
    file.LoadFromFile(path);
    EXPECT_EQ(file.Orientation(), 0);
    ASSERT_EQ(file.GetItemCount(), 1);
    const TLogoItem &read = file.GetItem(0);
    EXPECT_EQ(read.X(), -4);
    EXPECT_EQ(read.Server(), core::TMiscSettings::DefaultWeatherServer);
    EXPECT_EQ(read.FontName(), "Arial");
    EXPECT_EQ(read.FontSize(), 20);
    EXPECT_EQ(read.FontColor(), 0);
    EXPECT_EQ(read.ImageFile(), "");
}

TEST_F(LogoFileTest, TheSignsChooseTheCorner)
{
    struct Case {
        int x, y, corner;
    };
    for (const Case c : {Case{0, 0, 1}, Case{5, 7, 1}, Case{-1, 0, 2}, Case{0, -1, 3}, Case{-3, -4, 4}}) {
        TLogoItem item;
        item.SetX(c.x);
        item.SetY(c.y);
        EXPECT_EQ(item.Corner(), c.corner) << c.x << "," << c.y;
    }
}

TEST_F(LogoFileTest, RealChangesFireAndClearFiresNothing)
{
    TLogoFile file;
    int changes = 0;
    file.OnChange = [&] { ++changes; };
    TLogoItem &item = file.AddNewItem();
    EXPECT_EQ(changes, 1);
    item.SetCity("Oslo");
    item.SetCity("Oslo");
    item.SetCity("oslo");
    item.SetFontColor(255);
    file.SetOrientation(1);
    file.SetOrientation(1);
    EXPECT_EQ(changes, 5);
    file.DeleteItem(0);
    EXPECT_EQ(changes, 6);
    file.AddNewItem();
    file.Clear();
    EXPECT_EQ(changes, 7);
    EXPECT_EQ(file.Orientation(), 0);
    EXPECT_EQ(file.GetItemCount(), 0);
}

TEST_F(LogoFileTest, ColourTextTakesRedFromTheLowByte)
{
    EXPECT_EQ(settings::LogoColorText(0x0000FF), "#FF0000");
    EXPECT_EQ(settings::LogoColorText(0), "#000000");
    EXPECT_EQ(settings::LogoColorText(0xFF0000), "#0000FF");
    EXPECT_EQ(settings::LogoColorText(0x123456), "#563412");
}

TEST_F(LogoFileTest, AnEmptyDocumentNeedsNoPictureFolders)
{
    TLogoManager manager;
    manager.SettingsFile().SetOrientation(3);
    const QString folder = NewFolder("export");
    EXPECT_EQ(Export(manager, folder + "/l.configure"), (QStringList{"configure.xml", "configure.info"}));
    Unpack(folder + "/l.configure", config_->SettingsPackagePassword, folder + "/out");
    // No line for an orientation the terminals do not know.
    EXPECT_EQ(ReadFile(folder + "/out/configure.xml"),
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                         "<configure configuretype=\"logo\" version=\"151102\"\r\n"
                         "  >\r\n"
                         "</configure>\r\n"));
}

TEST_F(LogoFileTest, FolderPicturesTravelOnceInTheOrderOfTheirFirstCopyAndTheLastCopyWins)
{
    Picture("clock", "b.png", "clock b");
    Picture("clock", "same.png", "clock same");
    Picture("weather", "a.png", "weather a");
    Picture("weather", "same.png", "weather same");
    QDir().mkpath(root + "/clock/folder");
    WriteFile(root + "/clock/folder/skipped.png", "skipped");
    TLogoManager manager;
    TLogoFile &file = manager.SettingsFile();
    file.AddNewItem().SetItemType(TLogoItem::Clock);
    file.AddNewItem().SetItemType(TLogoItem::Weather);
    const QString folder = NewFolder("export");
    EXPECT_EQ(Export(manager, folder + "/w.configure"),
              (QStringList{"b.png", "same.png", "a.png", "configure.xml", "configure.info"}));
    Unpack(folder + "/w.configure", config_->SettingsPackagePassword, folder + "/w");
    EXPECT_EQ(ReadFile(folder + "/w/same.png"), "weather same");
    EXPECT_EQ(ReadFile(folder + "/w/configure.info"), " CLOCK WEATHER\r\n");

    // A second clock item copies the folder again: its picture is the last.
    file.AddNewItem().SetItemType(TLogoItem::Clock);
    EXPECT_EQ(Export(manager, folder + "/c.configure"),
              (QStringList{"b.png", "same.png", "a.png", "configure.xml", "configure.info"}));
    Unpack(folder + "/c.configure", config_->SettingsPackagePassword, folder + "/c");
    EXPECT_EQ(ReadFile(folder + "/c/same.png"), "clock same");
    EXPECT_EQ(ReadFile(root + "/weather/same.png"), "weather same");
}

TEST_F(LogoFileTest, OnePictureOfTwoItemsIsOneMemberAndItsSourceStaysAsItWas)
{
    const QString picture = NewFolder("pictures") + "/logo.PNG";
    WriteFile(picture, "logo bytes");
    TLogoManager manager;
    manager.SettingsFile().AddNewItem().SetImageFile(picture);
    manager.SettingsFile().AddNewItem().SetImageFile(picture);
    const QString folder = NewFolder("export");
    const QString digest = "a6fd08d0e56ad8d33e7e9126f8b08675.PNG";
    EXPECT_EQ(Export(manager, folder + "/i.configure"), (QStringList{digest, "configure.xml", "configure.info"}));
    Unpack(folder + "/i.configure", config_->SettingsPackagePassword, folder + "/out");
    EXPECT_EQ(ReadFile(folder + "/out/" + digest), "logo bytes");
    EXPECT_TRUE(ReadFile(folder + "/out/configure.xml").contains("    imagefile=\"" + digest.toUtf8() + "\"\r\n"));
    EXPECT_EQ(ReadFile(picture), "logo bytes");
}

// (A picture that cannot be copied is not made here: the tests may run as
// root, who reads every file.)
TEST_F(LogoFileTest, MissingPicturesAndFoldersCarryTheKindsMessagesAndLeaveNoPackage)
{
    const QString gone = NewFolder("pictures") + "/gone.png";
    struct Case {
        int type;
        QString image;
        const char *message;
    };
    for (const Case &c : {Case{TLogoItem::Image, "", "File does not exist."},
                          Case{TLogoItem::Image, gone, "File does not exist."},
                          Case{TLogoItem::Image, root, "File does not exist."},
                          Case{TLogoItem::Clock, "", "Clock folder does not exist."},
                          Case{TLogoItem::Weather, "", "Weather folder does not exist."},
                          Case{7, "", "Weather folder does not exist."}}) {
        TLogoManager manager;
        TLogoItem &item = manager.SettingsFile().AddNewItem();
        item.SetItemType(c.type);
        item.SetImageFile(c.image);
        EXPECT_EQ(ExportError(manager), c.message) << c.type << c.image.toStdString();
    }
}

}  // namespace
}  // namespace settingstest
