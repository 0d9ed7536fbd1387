/*
 * Keeps the play-control fields in the general section of an ini file and translates them for the
 * terminals. Loading and saving pass the choice numbers through as they are, so a number this code
 * does not know survives a load and a save. The small functions at the top give the numbers their
 * words, each with a fallback for unknown values. WriteConfigureXml uses those functions twice,
 * for the XML attributes and for the summary in Xml.Info, so the two agree.
 */
#include "settings/play_control_file.h"

#include "core/config_manager.h"
#include "core/content_verification_settings.h"
#include "platform/mem_ini_file.h"

namespace settings {

namespace {

// Asked for anew by SetDefaults and on each ReadFrom, so a file without the key takes the code
// that is current when it loads, not the one from when the object was made.
QString DefaultVerificationCode()
{
    return core::ConfigManager ? core::ConfigManager->ContentVerificationSettings().VerificationCode : QString();
}

const char *TrueFalse(bool value) { return value ? "true" : "false"; }

// 0 and unknown numbers give "AUTO". The numbers are what the ini file stores, so a case must keep
// its number.
const char *WindowsVideoFile(int type)
{
    switch (type) {
    case 1: return "VLC";
    case 2: return "VMR9";
    case 3: return "VMR7";
    default: return "AUTO";
    }
}

// Not the same numbering as on Windows: 2 is "MPLAYER" here and "VMR9" there.
const char *LinuxVideoFile(int type)
{
    switch (type) {
    case 1: return "VLC";
    case 2: return "MPLAYER";
    default: return "AUTO";
    }
}

// Streams are numbered differently from files: 2 is "VMR7" here but "VMR9" in WindowsVideoFile,
// and the fallback is "WMP", not "AUTO". The two functions cannot be merged.
const char *WindowsVideoStream(int type)
{
    switch (type) {
    case 1: return "VMR9";
    case 2: return "VMR7";
    default: return "WMP";
    }
}

// Linux terminals have one stream renderer, whatever the document says.
const char *kLinuxVideoStream = "MPLAYER";

// Only 0 selects all contents. Any other number, including the default 1, gives the last content
// only.
const char *ScriptDispatch(int mode) { return mode == 0 ? "ALL_AVAILABLE_CONTENTS" : "ONLY_THE_LAST_CONTENT"; }
const char *ScriptSort(int method)
{
    // 0, the default, prefers the new script; any other number prefers the old one.
    return method == 0 ? "PRIORITY_OF_USE_THE_NEW_SCRIPT" : "PRIORITY_OF_USE_THE_OLD_SCRIPT";
}
const char *NotifyDispatch(int type) { return type == 0 ? "ALL_AVAILABLE_NOTIFIES" : "ONLY_THE_LAST_NOTIFY"; }

}  // namespace

// The constructor calls this, so these values replace the initial ones in the class. ReadFrom
// repeats them as fallbacks for missing keys; a default changed in one place must be changed in
// the other.
void TPlayControlFile::SetDefaults()
{
    scriptDispatchMode_ = 1;
    scriptSortMethod_ = 0;
    synchronizeMode_ = false;
    verificationCode_ = DefaultVerificationCode();
    zoomContents_ = false;
    windowsVideoFileRenderType_ = 0;
    windowsVideoStreamRenderType_ = 0;
    linuxVideoFileRenderType_ = 0;
    linuxVideoStreamRenderType_ = 0;
    notifyDispatchType_ = 1;
    autoRemoveUselessScripts_ = true;
    showFloatingClockOnIdle_ = false;
}

void TPlayControlFile::ReadFrom(const platform::TMemIniFile &Ini)
{
    const QString &g = kGeneralSection;
    scriptDispatchMode_ = Ini.ReadInteger(g, "ScriptDispatchMode", 1);
    scriptSortMethod_ = Ini.ReadInteger(g, "ScriptSortMethod", 0);
    synchronizeMode_ = Ini.ReadBool(g, "SynchronizeMode", false);
    zoomContents_ = Ini.ReadBool(g, "ZoomContents", false);
    // The fallback is worked out before the call, even when the key is present. A key that is
    // there wins over the editor's current code.
    verificationCode_ = Ini.ReadString(g, "VerificationCode", DefaultVerificationCode());
    windowsVideoFileRenderType_ = Ini.ReadInteger(g, "WindowsVideoFileRenderType", 0);
    windowsVideoStreamRenderType_ = Ini.ReadInteger(g, "WindowsVideoStreamRenderType", 0);
    linuxVideoFileRenderType_ = Ini.ReadInteger(g, "LinuxVideoFileRenderType", 0);
    linuxVideoStreamRenderType_ = Ini.ReadInteger(g, "LinuxVideoStreamRenderType", 0);
    notifyDispatchType_ = Ini.ReadInteger(g, "NotifyDispatchType", 1);
    autoRemoveUselessScripts_ = Ini.ReadBool(g, "AutoRemoveUselessScripts", true);
    showFloatingClockOnIdle_ = Ini.ReadBool(g, "ShowFloatingClockOnIdle", false);
}

// Writes every field, also those that hold their default, so a saved file keeps its values if the
// defaults change later.
void TPlayControlFile::WriteTo(platform::TMemIniFile &Ini) const
{
    const QString &g = kGeneralSection;
    Ini.WriteInteger(g, "ScriptDispatchMode", scriptDispatchMode_);
    Ini.WriteInteger(g, "ScriptSortMethod", scriptSortMethod_);
    Ini.WriteBool(g, "SynchronizeMode", synchronizeMode_);
    Ini.WriteBool(g, "ZoomContents", zoomContents_);
    Ini.WriteString(g, "VerificationCode", verificationCode_);
    Ini.WriteInteger(g, "WindowsVideoFileRenderType", windowsVideoFileRenderType_);
    Ini.WriteInteger(g, "WindowsVideoStreamRenderType", windowsVideoStreamRenderType_);
    Ini.WriteInteger(g, "LinuxVideoFileRenderType", linuxVideoFileRenderType_);
    // Saved so the document keeps the choice, though the export writes kLinuxVideoStream instead.
    Ini.WriteInteger(g, "LinuxVideoStreamRenderType", linuxVideoStreamRenderType_);
    Ini.WriteInteger(g, "NotifyDispatchType", notifyDispatchType_);
    Ini.WriteBool(g, "AutoRemoveUselessScripts", autoRemoveUselessScripts_);
    Ini.WriteBool(g, "ShowFloatingClockOnIdle", showFloatingClockOnIdle_);
}

// Writes one <playcontrol .../> element: the opening line has no closing bracket, the attributes
// follow, and the last line closes it. Nothing may be added between that is not an attribute.
void TPlayControlFile::WriteConfigureXml(TConfigureXml &Xml) const
{
    Xml.Body.Add(2, "<playcontrol");
    Xml.Body.AddAttributes(4, {{"scriptdispatchmode", ScriptDispatch(scriptDispatchMode_)},
                               {"scriptsortmethod", ScriptSort(scriptSortMethod_)},
                               {"synchronizemode", TrueFalse(synchronizeMode_)},
                               {"verificationcode", verificationCode_},
                               {"zoomcontents", TrueFalse(zoomContents_)}});
    Xml.Body.AddAttributes(4, {{"windowsvideofilerendertype", WindowsVideoFile(windowsVideoFileRenderType_)},
                               {"linuxvideofilerendertype", LinuxVideoFile(linuxVideoFileRenderType_)},
                               {"windowsvideostreamrendertype", WindowsVideoStream(windowsVideoStreamRenderType_)},
                               {"linuxvideostreamrendertype", kLinuxVideoStream}});
    Xml.Body.AddAttributes(4, {{"notifydispatchmode", NotifyDispatch(notifyDispatchType_)}});
    Xml.Body.AddAttributes(4, {{"autoremoveuselessscripts", TrueFalse(autoRemoveUselessScripts_)},
                               {"showfloatingclockonidle", TrueFalse(showFloatingClockOnIdle_)}});
    Xml.Body.Add(2, "/>");

    // The order carries meaning: "WIN32=" and "LINUX=" appear twice, first for files and then for
    // streams. The verification code is left out on purpose of the summary's content: it goes only
    // into the XML. The defaults give
    // "ONLY_THE_LAST_CONTENT,PRIORITY_OF_USE_THE_NEW_SCRIPT,ASYNCHRONIZE,NOT_ZOOM_CONTENTS,WIN32=AUTO,LINUX=AUTO,WIN32=WMP,LINUX=MPLAYER"
    // and then the notify, script removal and clock words.
    const QStringList tokens = {
        ScriptDispatch(scriptDispatchMode_),
        ScriptSort(scriptSortMethod_),
        synchronizeMode_ ? "SYNCHRONIZE" : "ASYNCHRONIZE",
        zoomContents_ ? "ZOOM_CONTENTS" : "NOT_ZOOM_CONTENTS",
        QStringLiteral("WIN32=") + WindowsVideoFile(windowsVideoFileRenderType_),
        QStringLiteral("LINUX=") + LinuxVideoFile(linuxVideoFileRenderType_),
        QStringLiteral("WIN32=") + WindowsVideoStream(windowsVideoStreamRenderType_),
        QStringLiteral("LINUX=") + kLinuxVideoStream,
        NotifyDispatch(notifyDispatchType_),
        autoRemoveUselessScripts_ ? "AUTO_REMOVE_USELESS_SCRIPTS" : "NOT_REMOVE_USELESS_SCRIPTS",
        showFloatingClockOnIdle_ ? "SHOW_FLOATING_CLOCK" : "NOT_SHOW_FLOATING_CLOCK",
    };
    Xml.Info = tokens.join(QLatin1Char(','));
}

}  // namespace settings
