/*
 * Derives names, paths and list pictures from a network resource, and builds the resource that
 * stands for an appliance itself.
 */
#include "records/net_resource_node.h"

namespace nasdock {

QString NetResourceNode::DisplayName() const
{
    if (remoteName.isEmpty())
        return comment;
    // \\nas\Music gives Music; a bare \\nas gives nas, since its last backslash is the second of
    // the leading pair.
    if (remoteName.startsWith(u"\\\\"))
        return remoteName.mid(remoteName.lastIndexOf(u'\\') + 1);
    return remoteName;
}

QString NetResourceNode::FullPath()
{
    const QString display = DisplayName();
    // With \\address as local name and \\nas\Music as remote name, the local name becomes
    // \\address\Music and stays so in the node.
    if (!remoteName.isEmpty() && !localName.isEmpty() && !display.isEmpty()) {
        localName = localName + u'\\' + display;
        return localName;
    }
    return remoteName;
}

QString NetResourceNode::ShareName() const
{
    // Without a backslash lastIndexOf gives -1, so the cut starts at 0 and returns the whole
    // remote name.
    return remoteName.mid(remoteName.lastIndexOf(u'\\') + 1);
}

int ImageForResource(const NetResourceNode &node)
{
    switch (node.displayType) {
    case kDisplayTypeDomain:
    case kDisplayTypeGroup: return kImageGroup;
    case kDisplayTypeServer: return kImageServer;
    case kDisplayTypeShare:
        if (node.type == kResourceTypeDisk)
            return kImageDiskShare;
        return node.type == kResourceTypePrint ? kImagePrintShare : kImageOtherShare;
    case kDisplayTypeNetwork: return kImageNetwork;
    default: return kImageBlank;
    }
}

NetResourceNode ServerResource(const QString &deviceName, const QString &ipText)
{
    NetResourceNode node;
    node.scope = kResourceGlobalNet;
    node.type = kResourceTypeDisk;
    node.displayType = kDisplayTypeServer;
    node.usage = kUsageContainer;
    node.localName = QStringLiteral("\\\\") + ipText;
    node.remoteName = QStringLiteral("\\\\") + deviceName;
    node.comment = deviceName;
    return node;
}

} // namespace nasdock
