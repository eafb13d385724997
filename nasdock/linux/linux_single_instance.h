#pragma once

#include <QLocalServer>
#include <QString>

#include <memory>
#include <vector>

#include "platform/single_instance.h"

class QLocalSocket;
class QLockFile;

namespace nasdock {

// One instance per user: a lock file decides which process is first, and the
// first one listens on a local socket that only this user can open once its
// window runs. A later start connects and sends one command as a line of text
// ("9001\n"); it waits a little for a first instance that is still starting.
// Lock and socket live in the user's runtime directory and carry the user id
// in their names. A lock left by a crashed instance is taken over (its process
// no longer runs), and a socket file left behind is replaced.
class LinuxSingleInstance final : public SingleInstance {
    Q_OBJECT
public:
    // passedCommands: the command ids a later start may pass on; every other
    // id is neither sent nor received. runtimeDirectory: where the lock and the
    // socket are made; empty for the user's runtime directory ($XDG_RUNTIME_DIR,
    // or a private directory when that is unset).
    explicit LinuxSingleInstance(std::vector<int> passedCommands, const QString &runtimeDirectory = {},
                                 QObject *parent = nullptr);
    ~LinuxSingleInstance() override;

    bool Claim() override;
    void Listen() override;
    void SendCommand(int commandId) override;

    QString serverPath() const { return serverPath_; }

private:
    void AcceptConnections();
    void ReadCommand(QLocalSocket *socket);
    bool IsPassedCommand(int commandId) const;

    std::vector<int> passedCommands_;
    // The longest line a passed command takes ("9001\n").
    qint64 maxCommandLength_ = 0;

    QString lockPath_;
    QString serverPath_;
    std::unique_ptr<QLockFile> lock_;
    // Another instance holds the claim: it may not listen yet.
    bool claimedElsewhere_ = false;
    QLocalServer server_;
};

} // namespace nasdock
