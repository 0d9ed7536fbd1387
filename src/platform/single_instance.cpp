#include "platform/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/single_instance_folder.h"

namespace platform {

namespace {

// How long a start waits for another instance's lock.
constexpr int LockWaitMs = 10;
// A second start may come while the first holds the lock but does not
// listen yet; it tries again this often until its time is up.
constexpr int ConnectRetryMs = 20;
const QByteArray Answer = "1";

QString BaseName(const QString &instanceId)
{
    const QString folder = SingleInstanceFolder();
    return folder.isEmpty() ? QString() : folder + '/' + instanceId + '-' + QString::number(::getuid());
}

// Nothing at path, or the user's own entry of that type.
bool Trusted(const QString &path, mode_t type)
{
    return !EntryExists(path) || IsOwnEntry(path, type, ::getuid());
}

}  // namespace

TSingleInstance::TSingleInstance(const QString &instanceId, QObject *parent)
    : QObject(parent), baseName_(BaseName(instanceId))
{
    qRegisterMetaType<TSingleInstanceMessage>();
}

TSingleInstance::~TSingleInstance()
{
    if (server_)
        server_->close();
}

QString TSingleInstance::LockFileName() const { return baseName_.isEmpty() ? QString() : baseName_ + ".lock"; }

QString TSingleInstance::ServerName() const { return baseName_.isEmpty() ? QString() : baseName_ + ".socket"; }

bool TSingleInstance::Start()
{
    first_ = true;
    if (baseName_.isEmpty() || !Trusted(LockFileName(), S_IFREG))
        return true;
    lock_ = std::make_unique<QLockFile>(LockFileName());
    // Only a dead owner makes a lock stale; an old lock of a live one is not.
    lock_->setStaleLockTime(0);
    const bool locked = lock_->tryLock(LockWaitMs);
    if (!locked && lock_->error() == QLockFile::LockFailedError) {
        lock_.reset();
        first_ = false;
        return false;
    }
    if (!locked)
        lock_.reset();
    Listen();
    return true;
}

void TSingleInstance::Listen()
{
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Holding the lock means a socket still there was left by a dead owner.
    if (lock_)
        QLocalServer::removeServer(ServerName());
    if (!server_->listen(ServerName())) {
        delete server_;
        server_ = nullptr;
        return;
    }
    connect(server_, &QLocalServer::newConnection, this, &TSingleInstance::AcceptConnections);
}

void TSingleInstance::AcceptConnections()
{
    while (QLocalSocket *socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadFrom(socket); });
        if (socket->bytesAvailable() > 0)
            ReadFrom(socket);
    }
}

void TSingleInstance::ReadFrom(QLocalSocket *socket)
{
    TSingleInstanceMessage message;
    qsizetype used = 0;
    try {
        used = TSingleInstanceMessage::Decode(socket->peek(socket->bytesAvailable()), message);
    } catch (const TSingleInstanceMessageError &e) {
        qWarning("Hand-over refused: %s", e.what());
        socket->abort();
        socket->deleteLater();
        return;
    }
    if (used == 0)
        return;
    socket->read(used);
    socket->write(Answer);
    socket->flush();
    socket->disconnectFromServer();
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    kept_.append(message);
    ScheduleDelivery();
}

void TSingleInstance::Deliver()
{
    delivering_ = true;
    ScheduleDelivery();
}

void TSingleInstance::ScheduleDelivery()
{
    if (!delivering_ || deliveryScheduled_ || kept_.isEmpty())
        return;
    deliveryScheduled_ = true;
    QMetaObject::invokeMethod(this, &TSingleInstance::DeliverKept, Qt::QueuedConnection);
}

// A slot may run a nested event loop (a question box); what arrives then is
// delivered from that loop, after the messages before it.
void TSingleInstance::DeliverKept()
{
    deliveryScheduled_ = false;
    while (!kept_.isEmpty())
        emit MessageReceived(kept_.takeFirst());
}

bool TSingleInstance::Send(const TSingleInstanceMessage &message, int timeoutMs) const
{
    const QByteArray frame = message.Encode();
    if (baseName_.isEmpty())
        return false;
    QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    for (;;) {
        if (!Trusted(ServerName(), S_IFSOCK))
            return false;
        socket.connectToServer(ServerName());
        if (socket.waitForConnected(int(deadline.remainingTime())))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(ConnectRetryMs);
    }
    socket.write(frame);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    while (socket.bytesAvailable() < Answer.size()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    return socket.read(Answer.size()) == Answer;
}

}  // namespace platform
