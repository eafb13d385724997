#include "linux/linux_single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

#include <unistd.h>

namespace nasdock {

namespace {

constexpr int kSendTimeoutMs = 2000;
constexpr int kConnectRetryMs = 50;

QByteArray CommandLine(int commandId)
{
    return QByteArray::number(commandId) + '\n';
}

} // namespace

LinuxSingleInstance::LinuxSingleInstance(std::vector<int> passedCommands, const QString &runtimeDirectory,
                                         QObject *parent)
    : SingleInstance(parent),
      passedCommands_(std::move(passedCommands))
{
    for (const int commandId : passedCommands_)
        maxCommandLength_ = std::max(maxCommandLength_, qint64(CommandLine(commandId).size()));

    const QString directory = runtimeDirectory.isEmpty()
                                  ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                                  : runtimeDirectory;
    if (directory.isEmpty())
        return;
    const QString baseName = QStringLiteral("nasdock-%1").arg(getuid());
    lockPath_ = QDir(directory).filePath(baseName + QStringLiteral(".lock"));
    serverPath_ = QDir(directory).filePath(baseName + QStringLiteral(".socket"));

    connect(&server_, &QLocalServer::newConnection, this, &LinuxSingleInstance::AcceptConnections);
}

LinuxSingleInstance::~LinuxSingleInstance()
{
    // Stop listening before the lock goes, so that a new first instance never
    // finds its socket path taken.
    server_.close();
    lock_.reset();
}

bool LinuxSingleInstance::Claim()
{
    if (lockPath_.isEmpty())
        return true;

    lock_ = std::make_unique<QLockFile>(lockPath_);
    // The lock is held for the whole life of the program: it is stale only when
    // the process that holds it is gone, never because of its age.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        claimedElsewhere_ = lock_->error() == QLockFile::LockFailedError;
        lock_.reset();
        return !claimedElsewhere_;
    }
    return true;
}

void LinuxSingleInstance::Listen()
{
    if (serverPath_.isEmpty() || server_.isListening())
        return;
    // Only the first instance listens, so a socket file still there was left by a crash.
    QLocalServer::removeServer(serverPath_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(serverPath_);
}

void LinuxSingleInstance::SendCommand(int commandId)
{
    if (serverPath_.isEmpty() || !IsPassedCommand(commandId))
        return;

    // A first instance that is still starting listens a moment later.
    QLocalSocket socket;
    QDeadlineTimer deadline(kSendTimeoutMs);
    for (;;) {
        socket.connectToServer(serverPath_);
        if (socket.waitForConnected(int(deadline.remainingTime())))
            break;
        if (!claimedElsewhere_ || deadline.hasExpired())
            return;
        socket.abort();
        QThread::msleep(kConnectRetryMs);
    }
    socket.write(CommandLine(commandId));
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(kSendTimeoutMs)) {}
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kSendTimeoutMs);
}

void LinuxSingleInstance::AcceptConnections()
{
    while (QLocalSocket *socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadCommand(socket); });
        if (socket->bytesAvailable() > 0)
            ReadCommand(socket);
    }
}

void LinuxSingleInstance::ReadCommand(QLocalSocket *socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > maxCommandLength_)
            socket->abort();
        return;
    }
    // One command per connection; anything but a passed command is dropped.
    const QByteArray line = socket->readLine(maxCommandLength_ + 1);
    socket->abort();
    for (const int commandId : passedCommands_) {
        if (line == CommandLine(commandId)) {
            emit CommandReceived(commandId);
            return;
        }
    }
}

bool LinuxSingleInstance::IsPassedCommand(int commandId) const
{
    return std::find(passedCommands_.begin(), passedCommands_.end(), commandId) != passedCommands_.end();
}

} // namespace nasdock
