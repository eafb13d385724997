#pragma once

#include <QObject>

namespace nasdock {

// Keeps one instance of the program per user and carries commands from a
// later start to the running instance.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Claims the instance for this user. True for the first instance; false while
    // another instance runs. When no claim can be made at all, the caller goes on
    // as the first instance. Needs no display: a later start that only passes a
    // command on never makes one.
    virtual bool Claim() = 0;

    // In the first instance, once the program's event loop is the one that runs:
    // commands of later starts arrive from then on (CommandReceived).
    virtual void Listen() = 0;

    // In a later instance: passes one command to the running instance, which may
    // still be starting. Nothing is sent when it cannot be reached.
    virtual void SendCommand(int commandId) = 0;

signals:
    // In the first instance: a command arrived from a later start.
    void CommandReceived(int commandId);
};

} // namespace nasdock
