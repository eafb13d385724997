#pragma once

#include "records/image_strip.h"

#include <QString>

#include <cstdint>

namespace nasdock {

// Scopes, types, display types and usage bits of a network resource.
inline constexpr std::uint32_t kResourceGlobalNet = 2;
inline constexpr std::uint32_t kResourceTypeDisk = 1;
inline constexpr std::uint32_t kResourceTypePrint = 2;
inline constexpr std::uint32_t kDisplayTypeGeneric = 0;
inline constexpr std::uint32_t kDisplayTypeDomain = 1;
inline constexpr std::uint32_t kDisplayTypeServer = 2;
inline constexpr std::uint32_t kDisplayTypeShare = 3;
inline constexpr std::uint32_t kDisplayTypeFile = 4;
inline constexpr std::uint32_t kDisplayTypeGroup = 5;
inline constexpr std::uint32_t kDisplayTypeNetwork = 6;
inline constexpr std::uint32_t kUsageConnectable = 1;
inline constexpr std::uint32_t kUsageContainer = 2;
inline constexpr std::uint32_t kUsageAttached = 0x10;

// The provider name every SMB resource is reported with.
inline constexpr char16_t kWindowsNetworkProvider[] = u"Microsoft Windows Network";

// The data of one share-tree item: a network resource with its texts.
struct NetResourceNode {
    std::uint32_t scope = kResourceGlobalNet;
    std::uint32_t type = kResourceTypeDisk;
    std::uint32_t displayType = kDisplayTypeGeneric;
    std::uint32_t usage = 0;
    // The appliance-side path by address: \\address for the server, \\address\folder for a folder.
    QString localName;
    // The network name: \\server for the server, \\server\folder for a folder.
    QString remoteName;
    // The appliance's device name.
    QString comment;
    // The network provider as enumerated, or empty.
    QString provider;

    bool operator==(const NetResourceNode &) const = default;

    // The remote name's last part for network names (\\server\Music gives Music), the remote
    // name itself otherwise, the comment when there is no remote name.
    QString DisplayName() const;

    // The local name, a backslash and DisplayName() when both names and the display name are
    // set (and that becomes the local name); the remote name otherwise.
    QString FullPath();

    // The share name: the part of the remote name after its last backslash.
    QString ShareName() const;
};

// The image of a resource by its display type (and type, for shares).
int ImageForResource(const NetResourceNode &node);

// The appliance as a server resource: \\ipText, \\deviceName, comment deviceName.
NetResourceNode ServerResource(const QString &deviceName, const QString &ipText);

} // namespace nasdock
