#pragma once

#include "platform/drive_letter_table.h"
#include "records/appliance_info.h"
#include "records/secret_text.h"
#include "records/windows_errors.h"

#include <QChar>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace nasdock {

// This computer's network drive letters: a letter stands for one shared folder \\server\share.
// Every operation reports a number of win_error (kSuccess on success). The operations block
// their caller while the network is asked; they may be called from any thread.
class NetworkDrives {
public:
    virtual ~NetworkDrives() = default;

    // The connections that hold a drive letter, in the order the letter table keeps them
    // (connected ones and remembered ones alike).
    virtual std::vector<DriveLetterEntry> Connections() = 0;

    // The letters that are drives now (bit 0 is A, bit 25 is Z): every connected letter.
    // A remembered connection that is not connected does not count.
    virtual std::uint32_t LogicalDrives() = 0;

    struct UniversalName {
        int error = win_error::kNotConnected;
        QString uncPath; // \\server\share for kSuccess and kConnectionUnavail
    };
    // The network path behind a letter:
    //   kSuccess            the letter is connected to uncPath;
    //   kConnectionUnavail  the letter is remembered for uncPath but not connected now;
    //   kNotConnected       the letter is free;
    //   kIoPending          no answer yet, ask again later;
    //   kBadDevice          not a letter A to Z.
    virtual UniversalName GetUniversalName(QChar letter) = 0;

    // Connects a letter to \\address\share, the appliance's address as it answered the search
    // (a path with a server name gives kBadNetPath: names are not looked up). The password (none:
    // the guest account) is used for this one attempt and kept nowhere. With updateProfile the
    // connection is remembered, with what identifies the appliance, and restored when the program
    // starts again, at the address the appliance answers from then.
    // Results: kSuccess; kInvalidPassword when the share wants a (different) password;
    // kAlreadyAssigned when the letter is connected elsewhere; kBadNetPath / kBadNetName when
    // the server or the share cannot be reached; kBadDevice for a letter outside A to Z.
    virtual int AddConnection(QChar letter, const QString &uncPath, const std::optional<SecretText> &password,
                              bool updateProfile, const ApplianceIdentity &appliance) = 0;

    // Removes a letter's connection; with updateProfile it is forgotten as well. Without force
    // a drive in use is not taken away (kOpenFiles / kDeviceInUse). kNotConnected when the
    // letter has no connection.
    virtual int CancelConnection(QChar letter, bool updateProfile, bool force) = 0;

    // Where the files of a connected letter are reached on this computer (a local folder),
    // empty when the letter is not connected.
    virtual QString LocalPath(QChar letter) = 0;

    // Connects the remembered ("persistent") letters that are not connected, as Windows restores
    // them at logon, and returns the letters connected. found: the appliances the search at start
    // found; a letter goes to the address its appliance answered from now (found by its MAC
    // address, or by its name for a letter remembered without one), and is remembered at that
    // address from then on. A folder that wants a password, or whose appliance was not found or
    // does not answer, stays remembered: it is connected on first use, or tried again at the next
    // start. Nothing to restore where letters are not remembered across starts.
    virtual std::vector<QChar> RestoreConnections(const std::vector<ApplianceInfo> &found)
    {
        (void)found;
        return {};
    }
};

} // namespace nasdock
