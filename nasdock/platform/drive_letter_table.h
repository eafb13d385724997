#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace nasdock {

// One line of the drive-letter table in the user's profile:
//   LETTER <TAB> UNC path <TAB> flags (comma separated, may be empty)
// for example  "Z\t\\\\Office\\Music\tpersistent". The table never holds passwords.
struct DriveLetterEntry {
    QChar letter;      // 'A' to 'Z'
    QString uncPath;   // \\server\share[\folder...]
    QStringList flags; // e.g. "persistent"

    bool operator==(const DriveLetterEntry &) const = default;
};

inline constexpr QStringView kPersistentFlag = u"persistent";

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
