// One running instance of a program per user. The instance id is the
// program's GUID text (EditorInstanceId, MonitorInstanceId and
// NodewrightInstanceId below).
//
// A program's start:
//   TSingleInstance instance(NodewrightInstanceId);
//   if (!instance.Start()) {   // another runs: hand over, show nothing
//       instance.Send(TSingleInstanceMessage::FromArguments(arguments, QDir::currentPath()));
//       return 0;
//   }
//   if (first argument is "-quit") return 0;   // nothing to quit
//   make the window, connect MessageReceived, Deliver(), run the event loop
// Send's result does not change the exit code: a second start ends with 0.
//
// Contract:
//  - Start() takes a lock file named after the id and the user's id in the
//    user's private folder (single_instance_folder.h; waiting at most 10 ms)
//    and, when it gets it, listens on a local socket of the same name beside
//    it, reachable only by the same user's processes. A lock whose owner died
//    (a killed program) is taken over and the socket it left is replaced. A
//    lock is never taken from a live owner, however old it is.
//  - A lock or a socket that is not the user's own is never trusted: a
//    foreign lock does not make a start second, and Send() hands nothing to
//    a foreign socket.
//  - Start() returns false only when another live instance holds the user's
//    own lock. The caller then Send()s one message and ends; it shows
//    nothing. Any other failure (no private folder, no socket) lets the
//    caller run as the first.
//  - The first instance answers each sender at once and keeps the message,
//    in order of arrival, until Deliver(): from then on each message comes as
//    MessageReceived on the event loop, after the sender has been answered,
//    so a slot may close windows or quit the application. A program that
//    takes long to start calls Deliver() once its window can act, and loses
//    nothing that came meanwhile.
//  - Destroying the object stops listening and frees the lock.
// Interface thread only.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <memory>

#include "platform/single_instance_message.h"

class QLocalServer;
class QLocalSocket;
class QLockFile;

namespace platform {

inline constexpr char EditorInstanceId[] = "{7E2C41D9-0B6A-4F3E-9C5D-1A8F60B3E712}";
inline constexpr char MonitorInstanceId[] = "{7E2C41D9-0B6A-4F3E-9C5D-1A8F60B3E714}";
inline constexpr char NodewrightInstanceId[] = "{7E2C41D9-0B6A-4F3E-9C5D-1A8F60B3E715}";

class TSingleInstance : public QObject {
    Q_OBJECT
public:
    explicit TSingleInstance(const QString &instanceId, QObject *parent = nullptr);
    ~TSingleInstance() override;

    // True when this process is the first instance (see the contract).
    bool Start();
    bool IsFirst() const { return first_; }

    // Hands the messages kept so far, then every later one, to
    // MessageReceived, each on the event loop.
    void Deliver();

    // Hands message to the running first instance and waits, at most
    // timeoutMs, for its answer. False when no instance took it.
    bool Send(const TSingleInstanceMessage &message, int timeoutMs = 3000) const;

    // Empty when the user has no private folder.
    QString LockFileName() const;
    QString ServerName() const;

signals:
    void MessageReceived(const platform::TSingleInstanceMessage &message);

private:
    void Listen();
    void AcceptConnections();
    void ReadFrom(QLocalSocket *socket);
    void ScheduleDelivery();
    void DeliverKept();

    QString baseName_;
    bool first_ = false;
    bool delivering_ = false;
    bool deliveryScheduled_ = false;
    QList<TSingleInstanceMessage> kept_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer *server_ = nullptr;
};

}  // namespace platform
