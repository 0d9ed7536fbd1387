/*
 * Loads, saves and exports the logo document. The export walks the items in order, and each one
 * writes an XML element and puts the pictures it needs into the package: an image item a copy of
 * its own picture, a clock or weather item a whole folder. Those folders are found through one
 * root shared by the process, which a scoped object can replace for a while. Errors are thrown, so
 * the first failing item ends the export.
 */
#include "settings/logo_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/misc_settings.h"
#include "core/temporary_file_list.h"
#include "platform/mem_ini_file.h"
#include "platform/program_folder.h"
#include "settings/setting_package.h"
#include "settings/settings_error.h"

namespace settings {

namespace {

// One value for the whole process, created on first use. Empty means that the folders beside the
// program are used.
QString &PictureRoot()
{
    static QString root;
    return root;
}

// The sign is kept, as it selects the corner: Position("x", -5) gives x="-5".
QString Position(const char *name, int value) { return QString::fromLatin1(name) + "=\"" + QString::number(value) + '"'; }

// Every file of the folder into the package under its own name. The copy
// replaces one of the same name made before (the clock's and the weather's
// folders may share a name: the picture copied last wins), and never writes
// through an earlier name, which may be a link to a user's picture.
void CopyFolder(TConfigureXml &Xml, const QString &Name, const QString &MissingError, const QString &CopyError)
{
    const QString folder = TLogoFile::PictureFolder(Name);
    // A missing folder is an error, an empty one is not: it simply adds no members.
    if (!QFileInfo(folder).isDir())
        throw TSettingsError(MissingError);
    core::TTemporaryFileList &files = Xml.Package().TemporaryFiles();
    // Takes the files directly in the folder, hidden ones included, and does not descend into
    // subfolders. Sorting by name gives the members a fixed order.
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString target = files.GetFileName(entry.fileName());
        // QFile::copy refuses to overwrite, so an existing target has to be removed first. The
        // exists test comes before that because removing a missing file would report failure.
        if ((QFileInfo::exists(target) && !QFile::remove(target)) || !QFile::copy(entry.filePath(), target))
            throw TSettingsError(CopyError);
        // A second clock item copies the same folder again and hands over the same paths again;
        // the member keeps the place of its first copy.
        Xml.Package().AddMember(target);
    }
}

}  // namespace

// Takes the bytes from the lowest up, so 0x336699 becomes "#996633". Bits above the low 24 are
// ignored.
QString LogoColorText(int Color)
{
    return QString::asprintf("#%02X%02X%02X", Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);
}

// Reads every key whatever the item type, and takes the type unchecked, so an unknown one is kept
// and written back.
void TLogoItem::ReadFrom(const platform::TMemIniFile &Ini, const QString &Section)
{
    itemType_ = Ini.ReadInteger(Section, "ItemType", 0);
    x_ = Ini.ReadInteger(Section, "X", 0);
    y_ = Ini.ReadInteger(Section, "Y", 0);
    imageFile_ = Ini.ReadString(Section, "ImageFile", QString());
    server_ = Ini.ReadString(Section, "Server", core::TMiscSettings::DefaultWeatherServer);
    city_ = Ini.ReadString(Section, "City", QString());
    region_ = Ini.ReadString(Section, "Region", QString());
    showText_ = Ini.ReadBool(Section, "ShowText", false);
    fontName_ = Ini.ReadString(Section, "FontName", QStringLiteral("Arial"));
    fontSize_ = Ini.ReadInteger(Section, "FontSize", 20);
    fontColor_ = Ini.ReadInteger(Section, "FontColor", 0);
}

// Because no field depends on the type, an item switched from image to weather and back keeps its
// picture path across a save.
void TLogoItem::WriteTo(platform::TMemIniFile &Ini, const QString &Section) const
{
    Ini.WriteInteger(Section, "ItemType", itemType_);
    Ini.WriteInteger(Section, "X", x_);
    Ini.WriteInteger(Section, "Y", y_);
    Ini.WriteString(Section, "ImageFile", imageFile_);
    Ini.WriteString(Section, "Server", server_);
    Ini.WriteString(Section, "City", city_);
    Ini.WriteString(Section, "Region", region_);
    Ini.WriteBool(Section, "ShowText", showText_);
    Ini.WriteString(Section, "FontName", fontName_);
    Ini.WriteInteger(Section, "FontSize", fontSize_);
    Ini.WriteInteger(Section, "FontColor", fontColor_);
}

// Not limited to the known codes; the export tests the range before it uses the value as an index.
void TLogoFile::ReadGeneral(const platform::TMemIniFile &Ini)
{
    orientation_ = Ini.ReadInteger(kGeneralSection, "Orientation", 0);
}

void TLogoFile::WriteGeneral(platform::TMemIniFile &Ini) const
{
    Ini.WriteInteger(kGeneralSection, "Orientation", orientation_);
}

// With a root of "/tmp/t" the name "clock" gives "/tmp/t/clock/"; the root is expected without a
// slash at its end.
QString TLogoFile::PictureFolder(const QString &Name)
{
    if (PictureRoot().isEmpty())
        return platform::BesideProgram(Name);
    return PictureRoot() + '/' + Name + '/';
}

// previous_ is initialised before the body runs, so it holds the old root and not the new one.
TLogoFile::TScopedPictureFolders::TScopedPictureFolders(const QString &Root) : previous_(PictureRoot())
{
    PictureRoot() = Root;
}

// Puts back the root found at construction rather than an empty one, so scopes can be nested. They
// must end in the reverse order of their creation, as local objects do.
TLogoFile::TScopedPictureFolders::~TScopedPictureFolders() { PictureRoot() = previous_; }

void TLogoFile::WriteConfigureXml(TConfigureXml &Xml) const
{
    // The body begins with the root element's own attribute and closes the tag with the ">" below,
    // so the root tag must be left open for it.
    Xml.OpenRootTag = true;
    // Indexed by the orientation code; code 2, a turn of -90, is written as 270.
    static const char *const kOrientations[] = {"0", "90", "270"};
    if (orientation_ >= 0 && orientation_ <= 2)
        Xml.Body.Add(2, QStringLiteral("orientation=\"%1\"").arg(QLatin1String(kOrientations[orientation_])));
    Xml.Body.Add(2, ">");
    // The items append to the summary, so it has to start empty. A clock followed by an image
    // gives " CLOCK IMAGE", with the leading blank.
    Xml.Info.clear();
    for (int i = 0; i < GetItemCount(); ++i) {
        const TLogoItem &item = GetItem(i);
        Xml.Body.Add(2, "<item");
        if (item.ItemType() == TLogoItem::Image) {
            // Tested before the digest name is formed, so a missing picture raises this message.
            // An empty path or a folder fails here too.
            if (!QFileInfo(item.ImageFile()).isFile())
                throw TSettingsError(QStringLiteral("File does not exist."));
            core::TTemporaryFileList &files = Xml.Package().TemporaryFiles();
            // Two items with the same picture file get the same name, and CopyFileOnce then needs
            // no second copy.
            const QString copy = files.GetDigestFileName(item.ImageFile());
            files.CopyFileOnce(item.ImageFile(), copy);
            Xml.Package().AddMember(copy);
            Xml.Body.Add(4, "type=\"IMAGE\"");
            Xml.Body.Add(4, Position("x", item.X()));
            Xml.Body.Add(4, Position("y", item.Y()));
            // Names the copy, not the user's file, because the copy is what lies in the package.
            Xml.Body.AddAttributes(4, {{"imagefile", QFileInfo(copy).fileName()}});
            Xml.Info += " IMAGE";
        } else if (item.ItemType() == TLogoItem::Clock) {
            Xml.Body.Add(4, "type=\"CLOCK\"");
            Xml.Body.Add(4, Position("x", item.X()));
            Xml.Body.Add(4, Position("y", item.Y()));
            CopyFolder(Xml, "clock", "Clock folder does not exist.", "Error when copy clock image.");
            Xml.Info += " CLOCK";
        } else {
            Xml.Body.Add(4, "type=\"WEATHER\"");
            Xml.Body.Add(4, Position("x", item.X()));
            Xml.Body.Add(4, Position("y", item.Y()));
            Xml.Body.AddAttributes(4, {{"server", item.Server()}, {"city", item.City()}, {"region", item.Region()}});
            // The flag is written as a word, and the colour as "#RRGGBB" instead of the number
            // kept in the settings file.
            Xml.Body.AddAttributes(4, {{"showtext", item.ShowText() ? "true" : "false"},
                                       {"fontname", item.FontName()},
                                       {"fontsize", item.FontSize()},
                                       {"fontcolor", LogoColorText(item.FontColor())}});
            CopyFolder(Xml, "weather", "Weather folder does not exist.", "Error when copy weather image.");
            Xml.Info += " WEATHER";
        }
        // Closes the "<item" opened at the top of the loop for all three branches, so a branch
        // adds attributes and no closing of its own.
        Xml.Body.Add(4, "/>");
    }
}

}  // namespace settings
