/*
 * Keeps the time-synchronisation settings in three fields and moves them to and from the ini file
 * and into the configure XML. The ini file always gets the stored values, whereas the XML and its
 * summary depend on the enable flag.
 */
#include "settings/timing_file.h"

#include "platform/mem_ini_file.h"

namespace settings {

// These defaults are repeated in ReadFrom and must agree with it, so that a new document equals
// one read from a file without the keys. The direct assignments fire no change event.
void TTimingFile::SetDefaults()
{
    enable_ = false;
    server_ = DefaultTimeServer;
    interval_ = 60;
}

void TTimingFile::ReadFrom(const platform::TMemIniFile &Ini)
{
    enable_ = Ini.ReadBool(kGeneralSection, "Enable", false);
    server_ = Ini.ReadString(kGeneralSection, "Server", DefaultTimeServer);
    interval_ = Ini.ReadInteger(kGeneralSection, "Interval", 60);
}

void TTimingFile::WriteTo(platform::TMemIniFile &Ini) const
{
    Ini.WriteBool(kGeneralSection, "Enable", enable_);
    Ini.WriteString(kGeneralSection, "Server", server_);
    Ini.WriteInteger(kGeneralSection, "Interval", interval_);
}

void TTimingFile::WriteConfigureXml(TConfigureXml &Xml) const
{
    // With synchronisation off, a stored interval of 60 is written as 0.
    Xml.Body.Add(2, "<timing " + publish::TScriptText::Join({{"enable", enable_ ? "true" : "false"},
                                                             {"server", enable_ ? server_ : QString()},
                                                             {"interval", enable_ ? interval_ : 0}})
                        + "/>");
    Xml.Info = enable_ ? server_ : QString();
}

}  // namespace settings
