#pragma once

#include "records/appliance_info.h"

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace nasdock {

// What identifies the appliance behind a letter when its address changes: its MAC address
// ("00-11-22-33-44-55") and its name. Both empty for a letter written before they were kept.
struct ApplianceIdentity {
    QString deviceName;
    QString macAddress;

    bool operator==(const ApplianceIdentity &) const = default;
};

// One line of the drive-letter table in the user's profile:
//   LETTER <TAB> UNC path <TAB> flags (comma separated, may be empty) <TAB> MAC <TAB> name
// for example  "Z\t\\\\192.0.2.20\\Music\tpersistent\t00-11-22-33-44-55\tOffice". The path holds the
// appliance's address; the name is kept with '%' and control characters as %XX. Lines of the
// earlier form, without MAC and name and with the device name in the path
// ("Z\t\\\\Office\\Music\tpersistent"), are read too. The table never holds passwords.
struct DriveLetterEntry {
    QChar letter;      // 'A' to 'Z'
    QString uncPath;   // \\server\share[\folder...]
    QStringList flags; // e.g. "persistent"
    ApplianceIdentity appliance;

    bool operator==(const DriveLetterEntry &) const = default;
};

inline constexpr QStringView kPersistentFlag = u"persistent";

// The identity of a found appliance; an all-zero MAC address (an appliance named by its address
// alone, never found) counts as none.
ApplianceIdentity IdentityOf(const ApplianceInfo &record);

// Where a remembered letter connects now, given the appliances a search found: its path with
// the address its appliance answers from, and that appliance's identity. The appliance is the
// one with the letter's MAC address; for a letter kept without one, the one answering from the
// address in its path, or the only one with the name in its path. Nothing when the appliance was
// not found, or two found answer to the name.
struct RestoreTarget {
    QString uncPath;
    ApplianceIdentity appliance;
};
std::optional<RestoreTarget> RestoreTargetOf(const DriveLetterEntry &entry, const std::vector<ApplianceInfo> &found);

// A line that is not a well-formed entry (blank, comment, wrong field count, bad letter,
// path that is not a UNC path) gives nothing.
std::optional<DriveLetterEntry> ParseDriveLetterLine(QStringView line);

// The line for an entry, without line end; nothing for an entry the table cannot hold.
std::optional<QString> FormatDriveLetterLine(const DriveLetterEntry &entry);

// The whole table from its UTF-8 file contents: malformed lines are skipped, and of two
// lines for the same letter the first wins.
std::vector<DriveLetterEntry> ParseDriveLetterTable(QByteArrayView utf8);

// The file contents for a table (one line per writable entry, each ending in '\n').
QByteArray FormatDriveLetterTable(const std::vector<DriveLetterEntry> &entries);

} // namespace nasdock
