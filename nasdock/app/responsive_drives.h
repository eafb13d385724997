#pragma once

#include "platform/network_drives.h"

class QObject;

namespace nasdock {

// The network drives as the window's own calls reach them: connecting and disconnecting run on
// a thread of their own while the user-interface thread goes on painting and running its timers
// (the busy animation moves); keyboard and mouse input waits until the call is over. Calls from
// any other thread, and the quick look-ups, go straight through.
class ResponsiveDrives final : public NetworkDrives {
public:
    // uiObject: an object living on the user-interface thread.
    ResponsiveDrives(NetworkDrives &drives, QObject &uiObject);

    std::vector<DriveLetterEntry> Connections() override { return drives_.Connections(); }
    std::uint32_t LogicalDrives() override { return drives_.LogicalDrives(); }
    UniversalName GetUniversalName(QChar letter) override { return drives_.GetUniversalName(letter); }
    int AddConnection(QChar letter, const QString &uncPath, const std::optional<SecretText> &password,
                      bool updateProfile, const ApplianceIdentity &appliance) override;
    int CancelConnection(QChar letter, bool updateProfile, bool force) override;
    QString LocalPath(QChar letter) override { return drives_.LocalPath(letter); }
    std::vector<QChar> RestoreConnections(const std::vector<ApplianceInfo> &found) override
    {
        return drives_.RestoreConnections(found);
    }

private:
    template <typename Call> int WhileEventsRun(Call call);

    NetworkDrives &drives_;
    QObject &uiObject_;
};

} // namespace nasdock
