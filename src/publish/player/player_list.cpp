/*
 * Keeps the sign list in step with its INI file. Loading and saving build the same section names
 * from an entry's position, so a change to one loop needs the same change in the other.
 */
#include "publish/player/player_list.h"

#include <QFileInfo>

#include "core/app_data_utility.h"
#include "platform/ini_file.h"

namespace publish {

QString TPlayerList::FileName() { return core::AppDataUtility->AppDataPath() + "players.ini"; }

void TPlayerList::LoadPlayers()
{
    // Without this a second load would add its entries to those of the first.
    ClearPlayers();
    const QString fileName = FileName();
    if (!QFileInfo::exists(fileName)) {
        players_.append(TPlayerInfo{"Demo", "127.0.0.1"});
        return;
    }
    const platform::TIniFile ini(fileName);
    // An existing file without Count gives an empty list, not the "Demo" entry.
    const int count = ini.ReadInteger("General", "Count", 0);
    for (int i = 0; i < count; ++i) {
        const QString section = "Info" + QString::number(i);
        players_.append(TPlayerInfo{ini.ReadString(section, "PlayerName", {}), ini.ReadString(section, "PlayerIP", {})});
    }
}

void TPlayerList::SavePlayers() const
{
    platform::TIniFile ini(FileName());
    ini.WriteInteger("General", "Count", Count());
    for (int i = 0; i < Count(); ++i) {
        const QString section = "Info" + QString::number(i);
        ini.WriteString(section, "PlayerName", players_[i].PlayerName);
        ini.WriteString(section, "PlayerIP", players_[i].PlayerIP);
    }
}

}  // namespace publish
