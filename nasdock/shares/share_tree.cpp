/*
 * Reads the selected appliance and its shared folders from the network and shows them as a
 * two-level tree. The free functions do the network half without touching the tree, so their
 * results can be read beforehand and handed to SetRoot or FinishExpansionWith. Those two park the
 * results in readRoot_ or readShares_, from where PopulateItem takes them once, checks that they
 * belong to the node at hand and otherwise reads the network itself. While pendingRoot_ is set,
 * PopulateItem builds the top level; without it, it lists the children of the item it is given.
 */
#include "shares/share_tree.h"

#include "platform/network_shares.h"
#include "records/device_registry.h"
#include "records/folder_label.h"
#include "records/mapped_drive.h"

#include <QLocale>
#include <QThread>

namespace nasdock {

namespace {

bool IsAcceptedProvider(const QString &provider)
{
    return provider == u"Microsoft Windows Network" || provider == u"Microsoft Network";
}

void DefaultSleep(int milliseconds)
{
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

// The access test: a folder stays when it opens, or wants a password, within three attempts.
bool HasAccess(NetworkShares &shares, const QString &path, const ShareTreeSleep &sleep)
{
    // The wait follows each failed attempt, the last one too, so a folder that stays closed costs
    // 3 x 100 = 300 ms besides the three calls.
    for (int attempt = 0; attempt < ShareTree::kAccessAttempts; ++attempt) {
        const int result = shares.TestAccess(path);
        if (result == win_error::kSuccess || result == win_error::kInvalidPassword)
            return true;
        (sleep ? sleep : DefaultSleep)(ShareTree::kAccessRetryMs);
    }
    return false;
}

// The appliance item's resource: the selected record's server as the network knows it, with
// the record's name and address; none without a selected record.
std::optional<NetResourceNode> ReadAppliance(NetworkShares &shares, const DeviceSelection &selection)
{
    const std::optional<ApplianceInfo> record = selection.SelectedRecord();
    if (!record)
        return std::nullopt;
    const NetResourceNode server = ServerResource(record->deviceName, record->ipText);
    NetResourceNode appliance;
    // When the network does not describe the server, the resource built from the record stands in,
    // so a selected record yields an appliance item even if the machine does not answer.
    if (shares.GetResourceInformation(server, appliance) != win_error::kSuccess)
        return server;
    // The network's answer replaced these two fields; they are set back because PopulateItem takes
    // the item's text from the comment and ReadShares hands both on to the folders.
    appliance.comment = server.comment;
    appliance.localName = server.localName;
    return appliance;
}

} // namespace

ShareEnumeration ReadShares(NetworkShares &shares, const LastSearch &lastSearch, const NetResourceNode &container,
                            bool readEntries, const ShareTreeSleep &sleep)
{
    ShareEnumeration result;
    int error = win_error::kSuccess;
    std::unique_ptr<NetworkShares::Enumeration> enumeration = shares.OpenEnum(container, &error);
    if (!enumeration)
        return result;
    result.opened = true;
    // The device list is looked up again before each entry because the access tests can take long:
    // once it is empty, the listing stops with what it has. Without readEntries the loop is not
    // entered and only opened is learned.
    while (readEntries && !lastSearch.result()->deviceList.empty()) {
        NetResourceNode entry;
        // The end of the list and a failure both end the loop here; the entries read so far are
        // kept and opened stays true.
        if (enumeration->Next(entry) != win_error::kSuccess)
            break;
        if (!IsAcceptedProvider(entry.provider))
            continue;
        entry.comment = container.comment;
        entry.localName = container.localName;
        const QString path = entry.FullPath();
        // Left out before the access test, so that no attempts or waits are spent on it; "Config"
        // and "CONFIG" match too.
        if (entry.DisplayName().compare(u"config", Qt::CaseInsensitive) == 0)
            continue;
        if (!HasAccess(shares, path, sleep))
            continue;
        NetworkShares::Space space;
        // A failed space query does not drop the folder, it only leaves its space unset.
        const bool spaceKnown = shares.GetShareSpace(path, space) == win_error::kSuccess;
        result.entries.push_back({entry, path, spaceKnown ? std::optional(space) : std::nullopt});
    }
    return result;
}

ApplianceShares ReadApplianceShares(NetworkShares &shares, const DeviceSelection &selection,
                                    const LastSearch &lastSearch, const NetResourceNode &root,
                                    const ShareTreeSleep &sleep)
{
    ApplianceShares read;
    read.root = root;
    read.appliance = ReadAppliance(shares, selection);
    // With readEntries false this only tries whether root opens, which decides between the normal
    // tree and the host's empty form.
    read.top = ReadShares(shares, lastSearch, root, false, sleep);
    return read;
}

void ReadApplianceFolders(NetworkShares &shares, const LastSearch &lastSearch, ApplianceShares &read,
                          const ShareTreeSleep &sleep)
{
    // Needs a read that ReadApplianceShares has filled. If the condition fails, read.folders is
    // left as it was.
    if (read.appliance && read.top.opened)
        read.folders = ReadShares(shares, lastSearch, *read.appliance, true, sleep);
}

std::optional<TreeCommandMessage> MessageForTreeCommand(TreeMenuCommand command)
{
    using enum TreeMenuCommand;
    using enum TreeMessage;
    switch (command) {
    case ID_TREE_OPEN: return TreeCommandMessage{WM_TREE_OPEN_DEVICE, 0};
    case ID_TREE_MANAGE: return TreeCommandMessage{WM_TREE_MANAGE_DEVICE, 0};
    case ID_TREE_ADD_SHARE: return TreeCommandMessage{WM_TREE_ADD_SHARE, 0};
    case ID_TREE_DELETE_SHARE: return TreeCommandMessage{WM_TREE_DELETE_SHARE, 0};
    // Mapping and removing a drive share one message, told apart by wParam: 1 maps, 0 removes.
    case ID_TREE_MAP_DRIVE: return TreeCommandMessage{WM_TREE_MAP_SHARE, 1};
    case ID_TREE_REMOVE_DRIVE: return TreeCommandMessage{WM_TREE_MAP_SHARE, 0};
    }
    // Reached only by a value that is not one of the enumerators.
    return std::nullopt;
}

std::vector<TreeMenuEntry> ShareTreeMenu(bool isFolder, bool hasDriveLetter, const QString &languageName)
{
    using enum TreeMenuCommand;
    const bool english = languageName.compare(u"English", Qt::CaseInsensitive) == 0;
    //% "Open"
    const TreeMenuEntry open{ID_TREE_OPEN, qtTrId("4")};
    // An entry without a command is a separator.
    const TreeMenuEntry separator{};
    std::vector<TreeMenuEntry> menu;
    // A folder without a letter gets Open, a separator and Map, and in English a further separator
    // and Delete, five entries in all. The appliance puts Manage before Open.
    if (isFolder) {
        menu.push_back(open);
        menu.push_back(separator);
        if (!hasDriveLetter)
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

ShareTree::ShareTree(TreeModel &model, NetworkShares &shares, const DeviceRegistry &registry, ShareTreeHost &host,
                     Sleep sleep)
    : LazyTree(model),
      shares_(shares),
      registry_(registry),
      host_(host),
      sleep_(sleep ? std::move(sleep) : DefaultSleep)
{
}

void ShareTree::SetRoot(const NetResourceNode &root, std::uint32_t leafDisplayType, const ApplianceShares *read)
{
    // Both are cleared first, so that the early return below leaves nothing pending from an
    // earlier call.
    pendingRoot_.reset();
    readRoot_.reset();
    if (registry_.lastSearch().result()->deviceList.empty()) {
        //% "Corvantis not found."
        model_.InsertItem(kTreeRoot, qtTrId("3"), kImageNotFound, std::nullopt, false);
        return;
    }
    pendingRoot_ = root;
    leafDisplayType_ = leafDisplayType;
    if (read)
        readRoot_ = *read;
    // pendingRoot_, leafDisplayType_ and readRoot_ must be set before this call, since
    // PopulateItem works from them.
    RefreshItem(kTreeRoot);
    // Drops a listing that PopulateItem did not take, so it cannot turn up in a later refresh.
    readRoot_.reset();
}

void ShareTree::FinishExpansionWith(TreeItem item, ShareEnumeration shares)
{
    // The listing is stored with a copy of the node it was read for, which PopulateItem compares
    // before using it. For an item without a node the listing is discarded.
    if (const NetResourceNode *node = item ? model_.Node(item) : nullptr)
        readShares_.emplace(*node, std::move(shares));
    FinishExpansion(item);
    readShares_.reset();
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
    // A resource of the leaf type gets no expand button even when its usage has the container bit;
    // for other types that bit decides.
    if (node.displayType != leafDisplayType_)
        hasChildren = (node.usage & kUsageContainer) != 0;
    return model_.InsertItem(parent, text, ImageForResource(node), node, hasChildren);
}

bool ShareTree::PopulateItem(TreeItem item)
{
    if (pendingRoot_) {
        // The top level: the appliance's item, and whether its shares can be listed at all.
        std::optional<ApplianceShares> read = std::exchange(readRoot_, std::nullopt);
        // A listing made for another root is ignored and the network is read now, on the calling
        // thread.
        if (!read || read->root != *pendingRoot_)
            read = ReadApplianceShares(shares_, registry_.selection(), registry_.lastSearch(), *pendingRoot_, sleep_);
        // Inserted before the check whether root opens, so the appliance item appears in either
        // case.
        if (const std::optional<NetResourceNode> &appliance = read->appliance)
            InsertNode(item, appliance->comment.isEmpty() ? appliance->DisplayName() : appliance->comment, *appliance);
        // The pending root is cleared before the host is told, so whatever the host does in reply
        // finds no top level waiting.
        if (!read->top.opened) {
            pendingRoot_.reset();
            host_.SetNoNetworkResource();
            return true;
        }
        model_.SortChildren(item);
        pendingRoot_.reset();
        return true;
    }

    const NetResourceNode *node = item ? model_.Node(item) : nullptr;
    if (!node)
        return true; // nothing to enumerate
    // Copied, so that the comparison and the network read below do not depend on a pointer into
    // the model.
    const NetResourceNode container = *node;
    std::optional<std::pair<NetResourceNode, ShareEnumeration>> read = std::exchange(readShares_, std::nullopt);
    // A listing read ahead counts only if its node equals this one; the exchange above has already
    // emptied readShares_, so it serves a single expansion.
    if (!read || read->first != container)
        read.emplace(container, ReadShares(shares_, registry_.lastSearch(), container, true, sleep_));
    // A container that does not open simply gets no children; the method still returns true.
    if (read->second.opened)
        InsertShares(item, read->second.entries);
    return true;
}

// The tree's half: the texts with their drive letters, the check marks and the order.
void ShareTree::InsertShares(TreeItem item, const std::vector<ShareEnumeration::Entry> &entries)
{
    const bool shareStep = host_.shareStep();
    const std::vector<MappedDrive> drives = registry_.driveTable().Entries();
    for (const ShareEnumeration::Entry &entry : entries) {
        QString text = entry.node.DisplayName();
        const std::optional<QChar> letter = DriveLetterOfFolder(drives, entry.node);
        if (letter)
            text = FolderLabel(text, *letter);
        TreeItem child = InsertNode(item, text, entry.node);
        if (entry.space)
            model_.SetSpace(child, *entry.space);
        // On the share step, a folder that has no drive letter yet is ticked in advance when its
        // name contains "Shared Files", in exactly this case: "Shared Files 2" is ticked, "shared
        // files" is not. Its parent is ticked along with it.
        if (shareStep && !letter && entry.node.DisplayName().contains(u"Shared Files")) {
            model_.SetChecked(child, true);
            if (item != kTreeRoot)
                model_.SetChecked(item, true);
        }
    }
    // Sorting waits until the folders are in, since InsertItem appends; the text compared includes
    // the drive letter where there is one.
    model_.SortChildren(item);
}

QString ShareSpaceText(const NetworkShares::Space &space)
{
    // The default locale formats both numbers with binary units and two decimals: in English,
    // 1572864 bytes become "1.50 MiB".
    const QLocale locale;
    //% "%1 free of %2"
    return qtTrId("tree.space").arg(locale.formattedDataSize(qint64(space.free)),
                                    locale.formattedDataSize(qint64(space.total)));
}

} // namespace nasdock
