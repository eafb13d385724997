#pragma once

#include "records/secret_text.h"
#include "shares/drive_mapping.h"

#include <chrono>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nasdock {

// What the "Add a Shared Folder" dialog hands to the operation after OK.
struct AddShareChoice {
    QString shareName;
    QString volume;
    SecretText sharePassword; // the confirmation field, also when "Public" was chosen
    QString driveLetter;      // NoDriveLetterText() or one letter
};

// The fields as the dialog reads them when OK is pressed.
struct AddShareInput {
    QString shareName;
    SecretText password;
    SecretText confirmation;
    bool publicAccess = true;
};

// The first failing check's message (the dialog stays open), or nothing when OK may close it.
// In order: empty name, a forbidden character, the reserved name "config" (exact case),
// public access (no password checks), blank password or confirmation, a mismatch.
std::optional<QString> CheckNewShare(const AddShareInput &input);

// The characters a share name cannot hold.
inline constexpr char16_t kForbiddenShareChars[] = u"\\/:*?\"<>|";

// The volume entries of the dialog from the "pool_names()" list: every item (an empty one
// too), sorted without regard to case.
QStringList VolumeEntries(QByteArray volumeList);

class NetworkDrives;

// The letters the Add dialog offers: the free letters (FreeDriveLetters) from Z down to D;
// A, B and C are never offered.
QStringList AddShareDriveLetters(NetworkDrives &drives, const SleepFunction &sleep = {});

// "None": the drive-letter choice that maps nothing.
QString NoDriveLetterText();

// Prompt of the password dialog in administrator mode: the text, a line break, "\\" and the name.
QString AdminPasswordPrompt(const QString &deviceName);
// Prompt of the password dialog in share mode: the text, a blank and the network path.
QString SharePasswordPrompt(const QString &networkPath);

// "\\device\share".
QString NetworkPath(const QString &deviceName, const QString &shareName);

} // namespace nasdock
