#pragma once

#include "platform/drive_letter_table.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <vector>

namespace nasdock {

// The letter table file in the user's profile ($XDG_CONFIG_HOME/corvantis/drive-letters): one
// line per drive letter, with the share behind it and its flags, no passwords. Written
// atomically, read tolerantly: a line that is not an entry is skipped (reported once per store)
// and kept as it is when the table is written.
class LetterTableStore {
public:
    struct Table {
        std::vector<DriveLetterEntry> entries;
        QStringList lines; // every line as read, corrupt ones included
        bool whole = true; // false for a file too large to be a letter table: it is not written
    };

    // path empty: the file in the user's configuration folder.
    explicit LetterTableStore(QString path = {});

    static QString DefaultPath();

    // Safe from several threads at once (the file is replaced whole when written).
    Table Read();
    // Replaces the table that was read with lines; false (and nothing written) when that table
    // was not read whole or the file could not be written.
    bool Write(const Table &read, const QStringList &lines);

private:
    QString path_;
    std::atomic<bool> corruptReported_{false};
};

enum class FileAccess {
    OwnerOnly, // readable and writable by the user alone
    AsUsual,   // the permissions the file has, or the usual ones for a new file
};

// Writes a file of the user's whole and atomically: the new contents take the file's name only
// when all of them were written, else the file stays as it was. Its folder is made when missing.
bool WriteFileAtomically(const QString &path, const QByteArray &contents,
                         FileAccess access = FileAccess::OwnerOnly);

} // namespace nasdock
