/*
 * Keeps the touch-screen settings in four fields, carries them between the INI section and memory,
 * and turns them into the touchscreen element of the package's XML. ReadFrom and WriteTo must use
 * the same key names, or a saved value comes back as its default. The export checks and copies the
 * Flash file before it adds an enabled element, so an error leaves no half-written tag in the
 * body.
 */
#include "settings/touch_screen_file.h"

#include <QFileInfo>

#include "core/temporary_file_list.h"
#include "platform/mem_ini_file.h"
#include "settings/setting_package.h"
#include "settings/settings_error.h"

namespace settings {

void TTouchScreenFile::SetDefaults()
{
    enable_ = false;
    screenType_ = 0;
    fileName_.clear();
    stayTime_ = kDefaultStayTime;
}

void TTouchScreenFile::ReadFrom(const platform::TMemIniFile &Ini)
{
    enable_ = Ini.ReadBool(kGeneralSection, "Enable", false);
    screenType_ = Ini.ReadInteger(kGeneralSection, "Type", 0);
    fileName_ = Ini.ReadString(kGeneralSection, "FileName", QString());
    stayTime_ = Ini.ReadInteger(kGeneralSection, "StayTime", kDefaultStayTime);
}

void TTouchScreenFile::WriteTo(platform::TMemIniFile &Ini) const
{
    Ini.WriteBool(kGeneralSection, "Enable", enable_);
    Ini.WriteInteger(kGeneralSection, "Type", screenType_);
    Ini.WriteString(kGeneralSection, "FileName", fileName_);
    Ini.WriteInteger(kGeneralSection, "StayTime", stayTime_);
}

void TTouchScreenFile::WriteConfigureXml(TConfigureXml &Xml) const
{
    Xml.Info.clear();
    if (!enable_) {
        Xml.Body.Add(2, "<touchscreen " + publish::TScriptText::Join({{"enable", "false"}}) + "/>");
        return;
    }
    // For a path such as C:/ads/menu.swf this is menu.swf, the name the element carries; a web
    // address goes out whole.
    const QString flashName = QFileInfo(fileName_).fileName();
    if (IsFlashFile()) {
        // isFile is false for a folder as well as for a missing path, so both fail like an empty
        // name.
        if (flashName.isEmpty() || !QFileInfo(fileName_).isFile())
            throw TSettingsError(QStringLiteral("Error when copy flash file."));
        core::TTemporaryFileList &files = Xml.Package().TemporaryFiles();
        const QString copy = files.GetFileName(flashName);
        try {
            files.CopyFileOnce(fileName_, copy);
        } catch (const core::TTemporaryFileError &) {
            throw TSettingsError(QStringLiteral("Error when copy flash file."));
        }
        Xml.Package().AddMember(copy);
    }
    // The tag stays open here so that the attributes can follow; the last Add closes it.
    Xml.Body.Add(2, "<touchscreen " + publish::TScriptText::Join({{"enable", "true"}}));
    if (IsFlashFile())
        Xml.Body.AddAttributes(4, {{"type", "flashfile"}, {"filename", flashName}});
    else
        Xml.Body.AddAttributes(4, {{"type", "web"}, {"url", fileName_}});
    Xml.Body.AddAttributes(4, {{"staytime", stayTime_}});
    Xml.Body.Add(4, "/>");
}

}  // namespace settings
