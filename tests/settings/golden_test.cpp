// One data-driven test over tests/fixtures/settings/<kind>/: for each kind a
// sample document is saved, exported and read back, and every byte is
// compared with the fixture folder:
//   empty<ext>             CreateEmptyFile
//   saved<ext>             the manager's save into a file that did not exist
//   longer<ext>            an earlier, longer file ...
//   saved_over_longer<ext> ... and the same save over it (old keys and
//                          sections stay, the count says how many items)
//   configure.xml, configure.info
//                          the members that `7za x -p<password>` unpacks
//                          from the exported package (and nothing else)
//   list.txt               for kinds that pack files of their own: the
//                          member list the archiver is given, the export's
//                          working folder written as "<temp>"; the further
//                          members must hold the bytes of the files they
//                          were made from
// Reading saved_over_longer back and saving it into a new file must give
// saved<ext> again. Each kind adds its row and its folder. A row whose
// document names files (the logo's pictures) makes them in a folder of the
// test's, written as "<root>" in the fixtures.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <map>

#include "archiver_on_path.h"
#include "core/compress_utility.h"
#include "core/date_time_text.h"
#include "settings_fixture.h"
#include "support/test_files.h"
#include "support/test_folders.h"
#include "settings/dynamic_content_file.h"
#include "settings/led_file.h"
#include "settings/logo_file.h"
#include "settings/network_file.h"
#include "settings/play_control_file.h"
#include "settings/play_filter_file.h"
#include "settings/play_period_file.h"
#include "settings/power_file.h"
#include "settings/reboot_file.h"
#include "settings/sensor_file.h"
#include "settings/timing_file.h"
#include "settings/touch_screen_file.h"
#include "settings/volume_file.h"
#include "settings/watchdog_file.h"
#include "test_kinds.h"

namespace settingstest {
namespace {

using testsupport::ReadFile;

// One row of the table. The folder names both the fixture folder and the test, so it must be
// unique and made of letters, digits or underscores. The check hides the manager's type, which
// lets rows for different managers share one vector, and it does its work only when the test calls
// it.
struct GoldenKind {
    const char *folder;
    std::function<void()> check;
};

// GoogleTest finds this by the argument's namespace and prints the folder name instead of the raw
// bytes of the struct.
void PrintTo(const GoldenKind &kind, std::ostream *os) { *os << kind.folder; }

// What a row's document packs besides configure.xml and configure.info:
// member name -> the file it was made from.
using PackedFiles = std::map<QString, QString>;

// Bytes with every occurrence of root written as "<root>".
QByteArray WithRoot(QByteArray bytes, const QString &root)
{
    // Without a root there is nothing to stand in for, and the bytes are compared exactly as they
    // are.
    return root.isEmpty() ? bytes : bytes.replace(root.toUtf8(), "<root>");
}

// A failed assertion here leaves only this helper. The row goes on to its next file, so one run
// can report several differences.
void ExpectSameBytes(const QByteArray &actual, const QString &actualName, const QString &expectedFile)
{
    // Reports a missing fixture as missing instead of as a difference in content.
    ASSERT_TRUE(QFile::exists(expectedFile)) << expectedFile.toStdString();
    // Compared as std::string so that a failure prints readable text, while zero bytes and line
    // ends still count.
    EXPECT_EQ(actual.toStdString(), ReadFile(expectedFile).toStdString())
        << actualName.toStdString() << " differs from " << expectedFile.toStdString();
}

// Only the actual bytes are rewritten; the fixture already holds the placeholder.
void ExpectSameBytes(const QString &actualFile, const QString &expectedFile, const QString &root = QString())
{
    ExpectSameBytes(WithRoot(ReadFile(actualFile), root), actualFile, expectedFile);
}

// fill sets the document up; with files of its own under root it answers
// them (the package's list.txt is then compared too).
template <class TManager>
GoldenKind GoldenPacking(const char *folder,
                         std::function<PackedFiles(typename TManager::TDocument &, const QString &root)> fill)
{
    // Captures by value, because the check runs long after this function has returned. The folder
    // pointer stays valid since the rows pass string literals.
    return {folder, [folder, fill] {
                const QString fixtures = testsupport::FixturesDir() + "/settings/" + folder + "/";
                // Drops the first character of the default extension. The rest is put straight
                // after names such as "saved", with nothing added in between.
                const QString ext = settings::KindText(settings::SettingKindInfo(TManager::Kind).DefaultExt).mid(1);
                // A folder new to this run, so "saved" and "reread" are written to files that did
                // not exist, and the copy below finds no file in its way.
                const QString work = SettingsFixture::NewFolder(folder) + "/";
                // Has no slash at its end, so a picture in it appears in the fixtures as "<root>/"
                // and its name.
                const QString root = SettingsFixture::NewFolder("root");

                TManager sample;
                // Filled once and then used for every save and for the export, so none of these
                // steps may change the document.
                const PackedFiles packed = fill(sample.SettingsFile(), root);

                // Called on a filled document on purpose: none of its content may get into the
                // empty file.
                sample.SettingsFile().CreateEmptyFile(work + "empty" + ext);
                ExpectSameBytes(work + "empty" + ext, fixtures + "empty" + ext);

                ASSERT_TRUE(sample.HandleSave(work + "saved" + ext));
                ExpectSameBytes(work + "saved" + ext, fixtures + "saved" + ext, root);

                // Saves over a copy, so the fixture itself stays as it is.
                ASSERT_TRUE(QFile::copy(fixtures + "longer" + ext, work + "over" + ext));
                ASSERT_TRUE(sample.HandleSave(work + "over" + ext));
                ExpectSameBytes(work + "over" + ext, fixtures + "saved_over_longer" + ext, root);

                TManager reread;
                // Reads the fixture, not the file written above, so reading is checked against
                // known bytes even when that save went wrong.
                ASSERT_TRUE(reread.HandleOpen(fixtures + "saved_over_longer" + ext));
                ASSERT_TRUE(reread.HandleSave(work + "reread" + ext));
                // Needs no root: the fixture that was read holds the placeholder as plain text,
                // and the document has to carry it through unchanged.
                ExpectSameBytes(work + "reread" + ext, fixtures + "saved" + ext);

                // Without files of its own a document has no member list to compare, so the export
                // runs without the capturing archiver.
                if (packed.empty()) {
                    sample.ExportConfigure(work + "package.configure");
                } else {
                    // The real archiver's path is an argument, so it is looked up before the
                    // constructor changes PATH. The old PATH returns at the end of this block, and
                    // the unpacking below is not captured.
                    ArchiverOnPath capture(SettingsFixture::NewFolder("capture"),
                                           core::TCompressUtility::ArchiverPath());
                    sample.ExportConfigure(work + "package.configure");
                    QString list = QString::fromUtf8(capture.Raw());
                    // The working folder's name differs between exports. With a temporary folder
                    // T, "T/configure-ab12/configure.xml" becomes "<temp>/configure.xml". The
                    // folder's path is escaped because dots and other signs in it would act as
                    // pattern characters.
                    list.replace(QRegularExpression(QRegularExpression::escape(core::ConfigManager->TemporaryFilePath)
                                                    + "/configure-[^/]+"),
                                 "<temp>");
                    // The capturing script adds this line after each list. If no list was
                    // captured, the check stops here; if there were several, the separators
                    // between them stay in the text and the comparison below fails.
                    ASSERT_TRUE(list.endsWith("--\n"));
                    list.chop(3);
                    ExpectSameBytes(list.toUtf8(), "list.txt", fixtures + "list.txt");
                }
                const QStringList members = SettingsFixture::Unpack(
                    work + "package.configure", core::ConfigManager->SettingsPackagePassword, work + "unpacked");
                QStringList expected{"configure.info", "configure.xml"};
                // Only the member names matter here; the sources are used in the loop further
                // down.
                for (const auto &[member, source] : packed)
                    expected << member;
                // The two lists are compared in order, so the expected one is sorted to match the
                // unpacked names.
                expected.sort();
                // Catches a member that is missing, which the loop below cannot see. It does not
                // stop the row, so the members that are there are still compared.
                EXPECT_EQ(members, expected);
                for (const QString &member : members) {
                    // A packed file must equal the file it was made from; any other member must
                    // equal the fixture of the same name. An unexpected member therefore also
                    // fails for want of a fixture.
                    const auto own = packed.find(member);
                    ExpectSameBytes(work + "unpacked/" + member,
                                    own == packed.end() ? fixtures + member : own->second);
                }
            }};
}

template <class TManager>
GoldenKind Golden(const char *folder, std::function<void(typename TManager::TDocument &)> fill)
{
    // Adapts a fill function that knows nothing of a root. The empty answer selects the branch
    // without a member list.
    return GoldenPacking<TManager>(folder, [fill](typename TManager::TDocument &document, const QString &) {
        fill(document);
        return PackedFiles();
    });
}

// The logo's pictures: the picture under its digest name, then every file
// of the folders beside the program.
PackedFiles LogoPictures(const QString &picture, const QString &digestName)
{
    // The map is keyed by bare member names, as the package is.
    PackedFiles files{{digestName, picture}};
    for (const char *folder : {"clock", "weather"}) {
        // The path comes with its closing separator, since names are appended to it directly.
        const QString path = settings::TLogoFile::PictureFolder(folder);
        // Reads what the folders hold at the time of the test, so adding a picture there needs no
        // change here, though list.txt has to follow. If both folders held the same name, the
        // weather file would replace the clock one in the map.
        for (const QString &name : QDir(path).entryList(QDir::Files, QDir::Name))
            files[name] = path + name;
    }
    return files;
}

// The arguments must form a valid QTime: midnight is Time(0, 0, 0), since an hour of 24 is not
// one.
double Time(int h, int m, int s) { return core::TimeToDays(QTime(h, m, s)); }
double Date(int y, int m, int d) { return core::DateToDays(QDate(y, m, d)); }

void FillList(TTestListFile &file, const std::vector<std::pair<QString, int>> &items)
{
    for (const auto &[name, number] : items) {
        // The reference is used only until the next item is added, here and in the rows below, so
        // they do not depend on earlier items staying in place.
        TTestListItem &item = file.AddNewItem();
        item.SetName(name);
        item.SetNumber(number);
    }
}

// Called from two places, the instantiation and the folder check at the end. It only builds the
// rows, so no document is filled and no file is written until a check runs.
std::vector<GoldenKind> GoldenKinds()
{
    return {
        Golden<TTestScalarManager>("testscalar",
                                   [](TTestScalarFile &f) {
                                       // Holds all five characters that XML reserves, so the
                                       // exported text must be escaped while the saved one reads
                                       // back unchanged.
                                       f.SetText("Sign \"A\" & <B>'s");
                                       f.SetNumber(-12);
                                       f.SetEnabled(false);
                                       f.SetStartTime(Time(8, 30, 5));
                                       // A leap day, which a wrong calendar calculation would
                                       // shift or refuse.
                                       f.SetStartDate(Date(2024, 2, 29));
                                   }),
        Golden<TTestListManager>("testlist",
                                 [](TTestListFile &f) {
                                     // One name each for text outside ASCII, for an ampersand, and
                                     // for a quote as the last character of the value.
                                     FillList(f, {{QString::fromUtf8("Grüße"), 1}, {"a&b", 2}, {"quote\"", 3}});
                                 }),
        Golden<TTestListManager>("testlistempty", [](TTestListFile &) {}),
        Golden<settings::TPlayControlManager>("playcontroldefaults", [](settings::TPlayControlFile &) {}),
        Golden<settings::TPlayControlManager>("playcontrol",
                                              [](settings::TPlayControlFile &f) {
                                                  // Sets values where the row before leaves a new
                                                  // document as it is, so the two fixture folders
                                                  // separate defaults from chosen settings.
                                                  f.SetScriptDispatchMode(0);
                                                  f.SetScriptSortMethod(1);
                                                  f.SetSynchronizeMode(true);
                                                  f.SetVerificationCode("code \"A\" & <B>'s");
                                                  f.SetZoomContents(true);
                                                  f.SetWindowsVideoFileRenderType(7);
                                                  f.SetWindowsVideoStreamRenderType(2);
                                                  f.SetLinuxVideoFileRenderType(2);
                                                  f.SetLinuxVideoStreamRenderType(3);
                                                  f.SetNotifyDispatchType(0);
                                                  f.SetAutoRemoveUselessScripts(false);
                                                  f.SetShowFloatingClockOnIdle(true);
                                              }),
        Golden<settings::TPlayPeriodManager>("playperiod",
                                             [](settings::TPlayPeriodFile &f) {
                                                 auto &a = f.AddNewItem();
                                                 // The seconds are not zero, so the fixtures also fix
                                                 // what saving and exporting do with them.
                                                 a.SetStartTime(Time(8, 15, 30));
                                                 a.SetStopTime(Time(17, 45, 59));
                                                 auto &b = f.AddNewItem();
                                                 // Runs past midnight: the stop time is earlier than
                                                 // the start time, and the pair has to be kept in
                                                 // this order.
                                                 b.SetStartTime(Time(22, 0, 0));
                                                 b.SetStopTime(Time(6, 30, 0));
                                             }),
        Golden<settings::TPlayPeriodManager>("playperiodempty", [](settings::TPlayPeriodFile &) {}),
        Golden<settings::TPlayFilterManager>("playfilter",
                                             [](settings::TPlayFilterFile &f) {
                                                 // Leaves the date, time and filter types at their
                                                 // defaults and covers a single day.
                                                 auto &a = f.AddNewItem();
                                                 a.SetStartDate(Date(2024, 1, 1));
                                                 a.SetStopDate(Date(2024, 1, 1));
                                                 a.SetFilterText("A");
                                                 auto &b = f.AddNewItem();
                                                 b.SetDateType(1);
                                                 b.SetStartDate(Date(2024, 3, 2));
                                                 b.SetStopDate(Date(2024, 3, 5));
                                                 b.SetDateFilterType(2);
                                                 // This item pairs a month list with filter type 2,
                                                 // and the next one a week list with type 1. Each
                                                 // leaves the other list unset.
                                                 b.SetDateFilterMonth("1,15");
                                                 b.SetTimeType(1);
                                                 b.SetStartTime(Time(8, 0, 0));
                                                 b.SetStopTime(Time(18, 30, 0));
                                                 b.SetFilterText("say \"hi\" & <go>");
                                                 auto &c = f.AddNewItem();
                                                 // Date type 5 here and time type 9 below lie beyond
                                                 // the values the other items use, so the fixtures
                                                 // fix how such numbers are saved and exported.
                                                 c.SetDateType(5);
                                                 // The range crosses the end of a year.
                                                 c.SetStartDate(Date(2025, 12, 31));
                                                 c.SetStopDate(Date(2026, 1, 2));
                                                 c.SetDateFilterType(1);
                                                 c.SetDateFilterWeek("1,3,7");
                                                 c.SetTimeType(9);
                                                 c.SetFilterText("B");
                                             }),
        Golden<settings::TDynamicContentManager>("dynamiccontent",
                                                 [](settings::TDynamicContentFile &f) {
                                                     auto &a = f.AddNewItem();
                                                     // The ampersand and the quotes are ordinary parts of
                                                     // this address, but need escaping in the exported
                                                     // XML.
                                                     a.SetURL("http://a.example/x?p=1&q=\"2\"");
                                                     a.AddNewTime().SetTime(Time(8, 0, 0));
                                                     a.AddNewTime().SetTime(Time(20, 30, 0));
                                                     // Repeats the first time after a later one, so the
                                                     // fixtures fix what becomes of duplicates and of
                                                     // times out of order.
                                                     a.AddNewTime().SetTime(Time(8, 0, 0));
                                                     // An item with an address but no times.
                                                     f.AddNewItem().SetURL("http://b.example/");
                                                 }),
        Golden<settings::TTimingManager>("timing",
                                         [](settings::TTimingFile &f) {
                                             f.SetEnable(true);
                                             f.SetServer("time.\"x\"&y");
                                             f.SetInterval(5400);
                                         }),
        Golden<settings::TTimingManager>("timingoff",
                                         [](settings::TTimingFile &f) {
                                             // Enable is not set here, so the row shows what is
                                             // written for a server and an interval while the
                                             // switch keeps its default.
                                             f.SetServer("ntp.example");
                                             f.SetInterval(360000);
                                         }),
        GoldenPacking<settings::TLogoManager>(
            "logo",
            [](settings::TLogoFile &f, const QString &root) {
                const QString picture = root + "/brand logo.png";
                // The content is no picture, so the export must copy the bytes without decoding
                // them.
                testsupport::WriteFile(picture, "not really a picture");
                f.SetOrientation(2);
                auto &image = f.AddNewItem();
                // This item gives no type and so keeps the default one. Offsets of either sign
                // appear across the items.
                image.SetX(-10);
                image.SetY(10);
                image.SetImageFile(picture);
                // A picture item with a server, so the fixtures fix what the export does with a
                // setting from another type of item.
                image.SetServer("http://unused.example");
                auto &clock = f.AddNewItem();
                clock.SetItemType(1);
                clock.SetX(5);
                clock.SetY(-7);
                auto &weather = f.AddNewItem();
                weather.SetItemType(2);
                weather.SetX(-3);
                weather.SetY(-4);
                // This item has reserved characters in the server and the region and a letter
                // outside ASCII in the city.
                weather.SetServer("http://w.example/a&b");
                weather.SetCity(QString::fromUtf8("Zürich"));
                weather.SetRegion("<ZH>");
                weather.SetShowText(true);
                weather.SetFontName("Verdana");
                weather.SetFontSize(24);
                weather.SetFontColor(0x0000FF);
                // Sets a font like the item before but leaves ShowText and the region alone, so
                // the fixtures show the font settings with the text switched on and with the
                // default.
                auto &plain = f.AddNewItem();
                plain.SetItemType(2);
                plain.SetServer("http://w.example");
                plain.SetCity("Oslo");
                plain.SetFontName("Times New Roman");
                plain.SetFontSize(12);
                // Three different bytes, so mixed-up colour channels would change the output; the
                // blue or red of the item before has only one byte set.
                plain.SetFontColor(0x123456);
                // The same picture again is one member that both name; a
                // type no window offers is exported as weather.
                f.AddNewItem().SetImageFile(picture);
                auto &odd = f.AddNewItem();
                odd.SetItemType(3);
                odd.SetX(1);
                odd.SetY(2);
                // The name is fixed although root is a new folder, so it cannot depend on where
                // the picture lies. Whoever changes the picture's text or name has to check it
                // again.
                return LogoPictures(picture, "5ffc0cc0bbb9bfbfaacf0680e9f525ff.png");
            }),
        Golden<settings::TLogoManager>("logoempty", [](settings::TLogoFile &) {}),
        Golden<settings::TVolumeManager>("volume",
                                         [](settings::TVolumeFile &f) {
                                             auto &a = f.AddNewItem();
                                             a.SetStartTime(Time(8, 15, 30));
                                             a.SetStopTime(Time(17, 45, 59));
                                             a.SetVolumeValue(80);
                                             // Sets no volume, so this period is written with the
                                             // default one.
                                             auto &b = f.AddNewItem();
                                             b.SetStartTime(Time(22, 0, 0));
                                             b.SetStopTime(Time(6, 30, 0));
                                             // Has the same times as the item before and a
                                             // different volume, so the fixtures fix how two
                                             // entries for one period are written.
                                             auto &c = f.AddNewItem();
                                             c.SetStartTime(Time(22, 0, 0));
                                             c.SetStopTime(Time(6, 30, 0));
                                             c.SetVolumeValue(100);
                                         }),
        Golden<settings::TVolumeManager>("volumeempty", [](settings::TVolumeFile &) {}),
        // The passwords are protected with a fresh nonce on every save, so
        // the golden documents leave them empty (network_file_test.cpp).
        Golden<settings::TNetworkManager>("network",
                                          [](settings::TNetworkFile &f) {
                                              f.SetNetworkMode(2);
                                              f.SetLanType(1);
                                              // The LAN side gets only an address and a gateway,
                                              // while the Wi-Fi side below also gets a netmask and
                                              // two DNS servers. One row thus covers a partly and
                                              // a more fully filled group.
                                              f.SetLanAddress("10.0.0.2");
                                              f.SetLanGateway("10.0.0.1");
                                              f.SetWifiSecurityProtocolType(1);
                                              // A network name may hold quotes and markup
                                              // characters, and these must survive both file
                                              // formats.
                                              f.SetWifiSsid("a\"b&<c>");
                                              f.SetWifiType(1);
                                              f.SetWifiAddress("192.168.1.9");
                                              f.SetWifiNetmask("255.255.255.0");
                                              f.SetWifiGateway("192.168.1.1");
                                              f.SetWifiDns1("1.1.1.1");
                                              f.SetWifiDns2("9.9.9.9");
                                              f.SetWcdmaDeviceType(3);
                                              f.SetWcdmaApn("internet");
                                              f.SetRebootWhenConnectFailed(true);
                                              f.SetRebootInterval(90);
                                              f.SetConnectionConfirmServer("confirm.example");
                                              auto &a = f.AddNewPeriod();
                                              a.SetConnectTime(Time(8, 0, 15));
                                              a.SetDisconnectTime(Time(12, 0, 0));
                                              // The second period has no disconnect time, so its
                                              // default is what gets written.
                                              f.AddNewPeriod().SetConnectTime(Time(22, 0, 0));
                                          }),
        Golden<settings::TNetworkManager>("networknone",
                                          [](settings::TNetworkFile &f) {
                                              // Mode 0 with a period still in the document: the
                                              // fixtures fix what the save and the export do with
                                              // it.
                                              f.SetNetworkMode(0);
                                              f.AddNewPeriod().SetConnectTime(Time(1, 0, 0));
                                          }),
        Golden<settings::TRebootManager>("reboot",
                                         [](settings::TRebootFile &f) {
                                             auto &a = f.AddNewItem();
                                             a.SetTime(Time(3, 30, 45));
                                             // Gives a list of week days without choosing a filter
                                             // type, so the list meets the default type.
                                             a.SetDateFilterWeek("1,3");
                                             auto &b = f.AddNewItem();
                                             b.SetAction(1);
                                             // The reverse of the item before: the type is chosen,
                                             // but its list is left empty.
                                             b.SetDateFilterType(1);
                                             b.SetTime(Time(23, 0, 0));
                                             auto &c = f.AddNewItem();
                                             c.SetDateFilterType(2);
                                             // Both lists are filled although the item has one
                                             // filter type, so the fixtures fix what is written
                                             // for the other list.
                                             c.SetDateFilterWeek("7");
                                             c.SetDateFilterMonth("1,15");
                                             c.SetTime(Time(4, 5, 0));
                                             auto &d = f.AddNewItem();
                                             d.SetAction(2);
                                             d.SetDateFilterType(3);
                                             // Not a list of days at all: the text has to be
                                             // carried and escaped without being interpreted. This
                                             // item also keeps its default time.
                                             d.SetDateFilterMonth("<&\"");
                                         }),
        Golden<settings::TSensorManager>("sensor", [](settings::TSensorFile &f) { f.SetDeviceType(6); }),
        // A code no device has (only a hand-edited file holds one) is kept
        // in the document and exported as none.
        Golden<settings::TSensorManager>("sensorunknown", [](settings::TSensorFile &f) { f.SetDeviceType(9); }),
        Golden<settings::TWatchDogManager>("watchdog", [](settings::TWatchDogFile &f) { f.SetDogType(2); }),
        Golden<settings::TWatchDogManager>("watchdogunknown", [](settings::TWatchDogFile &f) { f.SetDogType(8); }),
        Golden<settings::TTouchScreenManager>("touchscreenweb",
                                              [](settings::TTouchScreenFile &f) {
                                                  f.SetEnable(true);
                                                  f.SetScreenType(1);
                                                  // The file name is a web address, so there is no
                                                  // local file to pack, and the row needs neither a
                                                  // root nor a member list.
                                                  f.SetFileName("http://a.example/t?x=1&y=\"2\"");
                                                  f.SetStayTime(120);
                                              }),
        // Disabled with the type Flash and no file: nothing to copy, so the
        // new document's package can be written.
        Golden<settings::TTouchScreenManager>("touchscreenoff", [](settings::TTouchScreenFile &) {}),
        Golden<settings::TPowerManager>("power",
                                        [](settings::TPowerFile &f) {
                                            f.SetDeviceType(4);
                                            // Slots are numbered from 1. Slot 1 is filled
                                            // completely; slot 2 below has times and days but is
                                            // not switched on; slot 3 is switched on with only a
                                            // power-on time.
                                            f.SetPowerOnOffTimeCheck(1, true);
                                            f.SetPowerOnTime(1, Time(8, 0, 30));
                                            f.SetPowerOffTime(1, Time(22, 0, 0));
                                            f.SetDateWeek(1, "1,2,3,4,5");
                                            f.SetPowerOnTime(2, Time(9, 0, 0));
                                            f.SetPowerOffTime(2, Time(10, 0, 0));
                                            f.SetDateWeek(2, "7");
                                            f.SetPowerOnOffTimeCheck(3, true);
                                            f.SetPowerOnTime(3, Time(23, 59, 59));
                                        }),
        Golden<settings::TPowerManager>("powernone",
                                        [](settings::TPowerFile &f) {
                                            // Fills a slot without choosing a device, so the
                                            // fixtures fix whether its times are still written.
                                            f.SetPowerOnOffTimeCheck(1, true);
                                            f.SetPowerOnTime(1, Time(6, 0, 0));
                                            f.SetPowerOffTime(1, Time(7, 30, 0));
                                            f.SetDateWeek(1, "6,7");
                                        }),
        Golden<settings::TPowerManager>("powerunknown",
                                        [](settings::TPowerFile &f) {
                                            // As in the other rows for unknown codes, the number
                                            // belongs to no device the rows otherwise use. Slot 1
                                            // has only days and slot 3 only times, and neither is
                                            // switched on.
                                            f.SetDeviceType(9);
                                            f.SetDateWeek(1, "1,2,3,4,5,6,7");
                                            f.SetPowerOnTime(3, Time(12, 0, 0));
                                            f.SetPowerOffTime(3, Time(13, 0, 0));
                                        }),
        Golden<settings::TLedManager>("lednone", [](settings::TLedFile &) {}),
        Golden<settings::TLedManager>("ledmanual",
                                      [](settings::TLedFile &f) {
                                          f.SetDeviceType(3);
                                          // Control types 1, 2 and 3 each have a row of their own,
                                          // which sets just the values that go with that type.
                                          f.SetControlType(1);
                                          f.SetBrightnessManualValue(40);
                                          f.SetContrast(55);
                                      }),
        Golden<settings::TLedManager>("ledperiod",
                                      [](settings::TLedFile &f) {
                                          f.SetDeviceType(1);
                                          f.SetControlType(2);
                                          auto &a = f.AddNewBrightnessPeriod();
                                          a.SetStartTime(Time(8, 0, 30));
                                          a.SetStopTime(Time(18, 0, 0));
                                          a.SetBrightnessPeriodValue(80);
                                          a.SetContrastPeriodValue(20);
                                          auto &b = f.AddNewBrightnessPeriod();
                                          // The second period runs past midnight, and its stop
                                          // time ends in 59 seconds.
                                          b.SetStartTime(Time(23, 0, 0));
                                          b.SetStopTime(Time(6, 30, 59));
                                          b.SetBrightnessPeriodValue(30);
                                          b.SetContrastPeriodValue(100);
                                      }),
        Golden<settings::TLedManager>("ledperiodempty",
                                      [](settings::TLedFile &f) {
                                          // The control type of the row before, but without a
                                          // single period: the export has to cope with an empty
                                          // list.
                                          f.SetDeviceType(12);
                                          f.SetControlType(2);
                                      }),
        Golden<settings::TLedManager>("ledsensor",
                                      [](settings::TLedFile &f) {
                                          f.SetDeviceType(5);
                                          f.SetControlType(3);
                                          f.SetSensorType(2);
                                          const int bands[] = {0, 5, 15, 25, 35, 45, 55, 65, 75, 100};
                                          // Bands count from 1 and the array from 0: band 1 gets 0
                                          // and band 10 gets 100. The ten values all differ, so a
                                          // shifted or swapped band changes the output.
                                          for (int band = 1; band <= 10; ++band)
                                              f.SetSensorBrightness(band, bands[band - 1]);
                                      }),
        Golden<settings::TLedManager>("ledsensorunknown",
                                      [](settings::TLedFile &f) {
                                          f.SetDeviceType(7);
                                          f.SetControlType(3);
                                          // Sensor type 9 with the bands left at their defaults.
                                          f.SetSensorType(9);
                                      }),
        Golden<settings::TLedManager>("ledother",
                                      [](settings::TLedFile &f) {
                                          f.SetDeviceType(6);
                                          // A control type that no other row uses, on a device
                                          // that is otherwise set up normally.
                                          f.SetControlType(5);
                                      }),
    };
}

// The checks use the static helpers of SettingsFixture and the global configuration, so they are
// run from a test built on that fixture.
class GoldenTest : public SettingsFixture, public testing::WithParamInterface<GoldenKind> {};

// A failed assertion inside a check returns from the check only, so nothing that depends on its
// success may be added after the call.
TEST_P(GoldenTest, FilesAndPackageMatchTheFixtureFolder) { GetParam().check(); }

// Names each test after its folder, so a failure leads straight to the fixtures concerned.
INSTANTIATE_TEST_SUITE_P(Kinds, GoldenTest, testing::ValuesIn(GoldenKinds()),
                         [](const testing::TestParamInfo<GoldenKind> &info) { return info.param.folder; });

// Every fixture folder has its row, so a kind's files cannot be left unchecked.
TEST(GoldenFolders, EveryFolderHasARow)
{
    QStringList rows;
    for (const GoldenKind &kind : GoldenKinds())
        rows << kind.folder;
    const QStringList folders =
        QDir(testsupport::FixturesDir() + "/settings").entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // Both lists are in name order, and the folder names are plain lower case, so the two ways of
    // sorting agree. Since whole lists are compared, a row without a folder or a folder used by
    // two rows fails as well.
    rows.sort();
    EXPECT_EQ(folders, rows);
}

}  // namespace
}  // namespace settingstest
