#include "shares/share_tree.h"

#include "discovery/device_registry.h"
#include "platform/network_shares.h"

#include <QThread>

namespace nasdock {

namespace {

bool IsAcceptedProvider(const QString &provider)
{
    return provider == u"Microsoft Windows Network" || provider == u"Microsoft Network";
}

} // namespace

std::optional<TreeCommandMessage> MessageForTreeCommand(int commandId)
{
    switch (commandId) {
    case ID_TREE_OPEN:
        return TreeCommandMessage{WM_TREE_OPEN_DEVICE, 0};
    case ID_TREE_MANAGE:
        return TreeCommandMessage{WM_TREE_MANAGE_DEVICE, 0};
    case ID_TREE_ADD_SHARE:
        return TreeCommandMessage{WM_TREE_ADD_SHARE, 0};
    case ID_TREE_DELETE_SHARE:
        return TreeCommandMessage{WM_TREE_DELETE_SHARE, 0};
    case ID_TREE_MAP_DRIVE:
        return TreeCommandMessage{WM_TREE_MAP_SHARE, 1};
    case ID_TREE_REMOVE_DRIVE:
        return TreeCommandMessage{WM_TREE_MAP_SHARE, 0};
    default:
        return std::nullopt;
    }
}

std::vector<TreeMenuEntry> ShareTreeMenu(bool isFolder, const QString &itemText, const QString &languageName)
{
    const bool english = languageName.compare(u"English", Qt::CaseInsensitive) == 0;
    //% "Open"
    const TreeMenuEntry open{ID_TREE_OPEN, qtTrId("4")};
    const TreeMenuEntry separator{};
    std::vector<TreeMenuEntry> menu;
    if (isFolder) {
        menu.push_back(open);
        menu.push_back(separator);
        if (!itemText.contains(QStringLiteral(":)")))
            //% "Map Network Drive..."
            menu.push_back({ID_TREE_MAP_DRIVE, qtTrId("8")});
        else
            //% "Remove Drive Letter"
            menu.push_back({ID_TREE_REMOVE_DRIVE, qtTrId("9")});
        if (english) {
            menu.push_back(separator);
            //% "Delete Shared Folder"
            menu.push_back({ID_TREE_DELETE_SHARE, qtTrId("57374")});
        }
    } else {
        //% "Manage"
        menu.push_back({ID_TREE_MANAGE, qtTrId("6")});
        menu.push_back(separator);
        menu.push_back(open);
        if (english) {
            menu.push_back(separator);
            //% "Add a Shared Folder"
            menu.push_back({ID_TREE_ADD_SHARE, qtTrId("57366")});
        }
    }
    return menu;
}

ShareTree::ShareTree(TreeModel &model, NetworkShares &shares, DeviceRegistry &registry, ShareTreeHost &host,
                     Sleep sleep)
    : LazyTree(model), shares_(shares), registry_(registry), host_(host), sleep_(std::move(sleep))
{
    if (!sleep_)
        sleep_ = [](int milliseconds) { QThread::msleep(static_cast<unsigned long>(milliseconds)); };
}

void ShareTree::SetRoot(const NetResourceNode &root, std::uint32_t leafDisplayType)
{
    pendingRoot_.reset();
    if (registry_.deviceList().empty()) {
        //% "Corvantis not found."
        model_.InsertItem(kTreeRoot, qtTrId("3"), kImageNotFound, std::nullopt, false);
        return;
    }
    pendingRoot_ = root;
    leafDisplayType_ = leafDisplayType;
    RefreshItem(kTreeRoot);
}

std::optional<NetResourceNode> ShareTree::GetNodeResource(TreeItem item)
{
    if (const NetResourceNode *node = item ? model_.Node(item) : nullptr)
        return *node;
    return std::nullopt;
}

TreeItem ShareTree::InsertNode(TreeItem parent, const QString &text, const NetResourceNode &node)
{
    bool hasChildren = false;
    if (node.displayType != leafDisplayType_)
        hasChildren = (node.usage & kUsageContainer) != 0;
    return model_.InsertItem(parent, text, ImageForResource(node), node, hasChildren);
}

bool ShareTree::HasAccess(const QString &path)
{
    for (int attempt = 0; attempt < kAccessAttempts; ++attempt) {
        const int result = shares_.TestAccess(path);
        if (result == win_error::kSuccess || result == win_error::kInvalidPassword)
            return true;
        sleep_(kAccessRetryMs);
    }
    return false;
}

bool ShareTree::PopulateItem(TreeItem item)
{
    NetResourceNode resource;
    if (pendingRoot_) {
        resource = *pendingRoot_;
    } else if (const NetResourceNode *node = item ? model_.Node(item) : nullptr) {
        resource = *node;
    } else {
        return true; // nothing to enumerate
    }

    if (pendingRoot_) {
        if (const std::optional<ApplianceInfo> record = registry_.SelectedRecord()) {
            const NetResourceNode server = ServerResource(record->deviceName, record->ipText);
            NetResourceNode appliance;
            if (shares_.GetResourceInformation(server, appliance) == win_error::kSuccess) {
                appliance.comment = server.comment;
                appliance.localName = server.localName;
            } else {
                appliance = server;
            }
            InsertNode(item, appliance.comment.isEmpty() ? appliance.DisplayName() : appliance.comment, appliance);
        }
    }

    int error = win_error::kSuccess;
    std::unique_ptr<NetworkShares::Enumeration> enumeration = shares_.OpenEnum(resource, &error);
    if (!enumeration) {
        if (pendingRoot_) {
            pendingRoot_.reset();
            host_.SetNoNetworkResource();
        }
        return true;
    }

    const bool shareStep = host_.shareStep();
    const std::vector<MappedDrive> drives = registry_.mappedDrives();
    while (!pendingRoot_ && !registry_.deviceList().empty()) {
        NetResourceNode entry;
        if (enumeration->Next(entry) != win_error::kSuccess)
            break;
        if (!IsAcceptedProvider(entry.provider))
            continue;
        entry.comment = resource.comment;
        entry.localName = resource.localName;
        const QString path = entry.FullPath();
        QString text = entry.DisplayName();
        if (text.compare(u"config", Qt::CaseInsensitive) == 0)
            continue;
        if (!HasAccess(path))
            continue;
        for (const MappedDrive &drive : drives) {
            if (drive.uncPath.compare(entry.remoteName, Qt::CaseInsensitive) == 0
                || drive.uncPath.compare(path, Qt::CaseInsensitive) == 0) {
                text = QStringLiteral("%1 (%2:)").arg(text, drive.letter);
                break;
            }
        }
        TreeItem child = InsertNode(item, text, entry);
        if (shareStep && text.contains(u"Shared Files") && !text.contains(u":)")) {
            model_.SetChecked(child, true);
            if (item != kTreeRoot)
                model_.SetChecked(item, true);
        }
    }
    enumeration.reset();
    model_.SortChildren(item);
    pendingRoot_.reset();
    return true;
}

} // namespace nasdock
