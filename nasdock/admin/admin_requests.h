#pragma once

#include "records/secret_text.h"

#include <QByteArray>
#include <QString>

namespace nasdock {

struct ApplianceInfo;

// How the credentials travel: in the locale's character set ("as is") or in UTF-8.
enum class CredentialForm { AsIs, Utf8 };

// One page request of the web administration. Every parameter is percent-encoded, so a name
// reaches the appliance as that name and cannot add or change a parameter.
struct AdminRequest {
    QByteArray target; // as in the catalogue; the fetcher adds a missing leading "/"
    CredentialForm credentials = CredentialForm::AsIs;

    // The address the appliance answered discovery from, for every request. Never its device
    // name: any host on the network may answer a lookup of that name, and the requests carry
    // the administrator's credentials (the creation a share password too). The appliance answers
    // its pages with its address in the Host header, so the name stays in the messages only.
    QString HostOf(const ApplianceInfo &record) const;
    QByteArray Encode(QStringView credential) const;
};

inline constexpr quint16 kAdminPort = 80;

// Text in the locale's character set ("as is").
QByteArray LocalText(QStringView text);

AdminRequest LanguageUpdateRequest(const QString &languageName);
AdminRequest DeviceNameUpdateRequest(const QString &newName);
AdminRequest VolumeListRequest();
// The share name goes in UTF-8, volume and password as is. The target holds the password: whoever
// sends the request wipes it (WipeText) when done; the bytes made on the way here are wiped.
AdminRequest CreateShareRequest(const QString &shareName, const QString &volume, const SecretText &sharePassword);
AdminRequest ShareInfoRequest();
// shareKey: the share name in UTF-8; volume as read from the share information.
AdminRequest DeleteShareRequest(const QByteArray &shareKey, const QByteArray &volume);
AdminRequest SafeRemovalRequest(const QByteArray &disk);

// Reply markers.
inline constexpr char kPoolNamesMarker[] = "pool_names()";
inline constexpr char kCreateShareSuccessMarker[] = "create_share_success()";
inline constexpr char kSharesMarker[] = "shares()";
inline constexpr char kSharePoolsMarker[] = "share_pools()";
inline constexpr char kForeignSharesMarker[] = "foreign_shares()";
inline constexpr char kForeignShareDisksMarker[] = "foreign_share_disks()";
inline constexpr char kDeleteShareSuccessMarker[] = "delete_share_success();";
inline constexpr char kDisconnectSuccessMarker[] = "disconnect_success()";

} // namespace nasdock
