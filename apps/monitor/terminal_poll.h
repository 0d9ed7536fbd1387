// One poll of the management web server, the work the monitor hands to its
// worker thread: the web server client's "GET_TERMINAL_LIST" with the
// account, then its "GET_TERMINAL_STATUS" for the listed ids ("," between
// them, empty when none is listed), and both replies read as they stream
// into the monitor's plain records, the status texts parsed (see
// poll_result.h for how a request ends).
//
// Touches no window, no clock and nothing shared: it owns copies of the
// account and the time limit, so it runs on any thread, and its HTTP client
// pumps no events off the interface thread. Each request as a whole is
// bounded by the time limit; once `stop` reads true the transfer in progress
// ends within about a second and no further request is made.
#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <vector>

#include "platform/transfer_time_limit.h"
#include "poll_result.h"
#include "publish/web/web_server_client.h"

namespace monitor {

class TTerminalPoll {
public:
    TTerminalPoll(const publish::TWebServerAccount &account, const platform::TTransferTimeLimit &timeLimit,
                  const std::atomic<bool> *stop = nullptr);

    TPollResult Run() const;

    // The records of a reply's elements in document order. A reply that is
    // no XML or names an id that is no whole number raises
    // EWebServerReplyError, one whose root's "result" is "FAILED"
    // EWebServerRefusal.
    static std::vector<TTerminalItem> ParseTerminalList(const QByteArray &reply, const QString &source);
    // `expected`: about how many statuses the reply holds (the ids asked for).
    static std::vector<TTerminalStatus> ParseTerminalStatus(const QByteArray &reply, const QString &source,
                                                            size_t expected = 0);
    // One status element's values: "ONLINE" gives "Online", "OFFLINE"
    // "Offline", anything else "-"; the status text parsed.
    static TTerminalStatus ReadStatus(QStringView id, QStringView status, QStringView currentContent,
                                      QStringView statusText);

private:
    publish::TWebServerAccount account_;
    platform::TTransferTimeLimit timeLimit_;
    const std::atomic<bool> *stop_;
};

}  // namespace monitor
