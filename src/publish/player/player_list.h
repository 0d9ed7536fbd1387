// The sign list of the send-to-sign dialogs: names and addresses of players
// on the local network, kept in players.ini of the per-user data folder:
//   [General] Count=<n>
//   [Info<i>] PlayerName=<name>, PlayerIP=<address>   for i = 0 .. n - 1
// Without the file the list holds one sign, "Demo" at "127.0.0.1", and the
// file is not written until the list changes. SavePlayers writes Count, then
// every entry in order; sections of a longer earlier list stay and are not
// read. The address is any text (an IP address or a host name).
#pragma once

#include <QList>
#include <QString>

namespace publish {

struct TPlayerInfo {
    QString PlayerName;
    QString PlayerIP;
};

class TPlayerList {
public:
    // <data folder>/players.ini; needs AppDataUtility.
    static QString FileName();

    // Clears the list, then reads the file or makes the "Demo" entry.
    void LoadPlayers();
    // Writes the whole list; raises the INI layer's write error.
    void SavePlayers() const;
    void ClearPlayers() { players_.clear(); }

    const QList<TPlayerInfo> &Players() const { return players_; }
    int Count() const { return static_cast<int>(players_.size()); }
    const TPlayerInfo &Player(int index) const { return players_[index]; }
    void Add(const TPlayerInfo &player) { players_.append(player); }
    void Replace(int index, const TPlayerInfo &player) { players_[index] = player; }
    void Delete(int index) { players_.removeAt(index); }

private:
    QList<TPlayerInfo> players_;
};

}  // namespace publish
