#include "admin/add_share_checks.h"

#include "admin/reply_scanner.h"
#include "platform/network_drives.h"

#include <QCoreApplication>

#include <algorithm>
#include <thread>

namespace nasdock {

std::optional<QString> CheckNewShare(const AddShareInput &input)
{
    if (input.shareName.isEmpty()) {
        //% "Enter a name for the shared folder"
        return qtTrId("57368");
    }
    for (QChar c : input.shareName) {
        if (std::u16string_view(kForbiddenShareChars).find(c.unicode()) != std::u16string_view::npos) {
            //% "A shared folder name cannot contain any of the following characters:\n\\ / : * ? \" < > |"
            return qtTrId("57388");
        }
    }
    if (input.shareName == u"config") {
        //% "Shared folder %1 is reserved. Choose a different name."
        return qtTrId("57387").arg(input.shareName);
    }
    if (input.publicAccess)
        return std::nullopt;
    if (input.password.isEmpty() || input.confirmation.isEmpty()) {
        //% "Password should not be blank."
        return qtTrId("57370");
    }
    if (input.password != input.confirmation) {
        //% "Passwords do not match."
        return qtTrId("57369");
    }
    return std::nullopt;
}

QStringList VolumeEntries(QByteArray volumeList)
{
    QStringList entries;
    while (!volumeList.isEmpty())
        entries.append(QString::fromLocal8Bit(ListPopFront(volumeList)));
    std::stable_sort(entries.begin(), entries.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return entries;
}

QStringList AddShareDriveLetters(NetworkDrives &drives, const SleepFunction &sleep)
{
    QStringList letters;
    for (const QChar letter : FreeDriveLetters(drives, sleep)) {
        if (letter >= u'D')
            letters.append(QString(letter));
    }
    return letters;
}

QString NoDriveLetterText()
{
    //% "None"
    return qtTrId("57373");
}

QString AdminPasswordPrompt(const QString &deviceName)
{
    //% "Enter administrator username/password for Corvantis:"
    return qtTrId("57364") + QStringLiteral("\n\\\\") + deviceName;
}

QString SharePasswordPrompt(const QString &networkPath)
{
    //% "Enter password to connect to the private shared folder:"
    return qtTrId("57363") + u' ' + networkPath;
}

QString NetworkPath(const QString &deviceName, const QString &shareName)
{
    return QStringLiteral("\\\\") + deviceName + u'\\' + shareName;
}

} // namespace nasdock
