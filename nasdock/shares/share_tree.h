#pragma once

#include "shares/lazy_tree.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace nasdock {

class DeviceRegistry;
class DeviceSelection;
class LastSearch;
class NetworkShares;

// What the share tree reads from and reports to the main window.
class ShareTreeHost {
public:
    virtual ~ShareTreeHost() = default;
    // True on the shared-folder step (check boxes), false on the finish step.
    virtual bool shareStep() const = 0;
    // The appliance cannot be reached: the step shows its empty form.
    virtual void SetNoNetworkResource() = 0;
};

// Context-menu commands of the share tree.
enum class TreeMenuCommand : int {
    ID_TREE_OPEN = 32788,
    ID_TREE_MAP_DRIVE = 32789,
    ID_TREE_REMOVE_DRIVE = 32790,
    ID_TREE_MANAGE = 32791,
    ID_TREE_ADD_SHARE = 32792,
    ID_TREE_DELETE_SHARE = 32793,
};

// The main-window messages of the share tree and its context menu.
enum class TreeMessage : int {
    WM_NO_NETWORK_RESOURCE = 0x464,
    WM_TREE_CHECK_CLICKED = 0x465,
    WM_TREE_OPEN_DEVICE = 0x466,
    WM_TREE_MAP_SHARE = 0x467,
    WM_TREE_MANAGE_DEVICE = 0x468,
    WM_TREE_ADD_SHARE = 0x46A,
    WM_TREE_DELETE_SHARE = 0x46B,
};

struct TreeMenuEntry {
    std::optional<TreeMenuCommand> command; // none: a separator
    QString text;
    bool operator==(const TreeMenuEntry &) const = default;
};

// The message and wParam a context-menu command posts to the main window.
struct TreeCommandMessage {
    TreeMessage message{};
    int wParam = 0;
    bool operator==(const TreeCommandMessage &) const = default;
};
std::optional<TreeCommandMessage> MessageForTreeCommand(TreeMenuCommand command);

// The context menu for an item: a folder (an item with a parent; with a drive letter or not) or
// the appliance. The administration entries are offered only when languageName is "English".
std::vector<TreeMenuEntry> ShareTreeMenu(bool isFolder, bool hasDriveLetter, const QString &languageName);

// "148.69 MiB free of 503.94 MiB": a folder's disk space as its tooltip and nasdock-cli show it,
// the sizes in the units of the locale.
QString ShareSpaceText(const NetworkShares::Space &space);

using ShareTreeSleep = std::function<void(int milliseconds)>;

// What the network shows of a container's shares: the network's half of populating an item,
// read without the tree so that it can be read on any thread (with that thread's connections).
struct ShareEnumeration {
    struct Entry {
        // With the container's comment, and its full path as local name.
        NetResourceNode node;
        // Its full path (FullPath).
        QString path;
        // The space of its disk, when the appliance tells it.
        std::optional<NetworkShares::Space> space;
    };
    // The container's enumeration opened.
    bool opened = false;
    // The entries that pass the provider filter, "config" and the access test, in the
    // network's order.
    std::vector<Entry> entries;
};

// Reads a container's shares: whether its enumeration opens and, with readEntries, the entries
// as the tree shows them. The enumeration ends early when the device list empties.
ShareEnumeration ReadShares(NetworkShares &shares, const LastSearch &lastSearch, const NetResourceNode &container,
                            bool readEntries, const ShareTreeSleep &sleep = {});

// A share listing read ahead on the share-listing thread, for the tree to show without a
// network call: the appliance item that SetRoot makes of root and, once read, its folders.
struct ApplianceShares {
    NetResourceNode root;
    // The appliance item's resource; none when no record is selected.
    std::optional<NetResourceNode> appliance;
    // Whether root opens (its entries are not read).
    ShareEnumeration top;
    // The appliance's folders, once read.
    std::optional<ShareEnumeration> folders;
};

// Reads what SetRoot shows of root; the appliance item is the selected record's.
ApplianceShares ReadApplianceShares(NetworkShares &shares, const DeviceSelection &selection,
                                    const LastSearch &lastSearch, const NetResourceNode &root,
                                    const ShareTreeSleep &sleep = {});
// Reads the appliance's folders into read.folders; nothing when there is no appliance item or
// root does not open.
void ReadApplianceFolders(NetworkShares &shares, const LastSearch &lastSearch, ApplianceShares &read,
                          const ShareTreeSleep &sleep = {});

// The share tree: the selected appliance as the one top item and its shared folders below.
class ShareTree : public LazyTree {
public:
    using Sleep = ShareTreeSleep;

    // registry: read only (the selected record, the last search, the mapped drives).
    ShareTree(TreeModel &model, NetworkShares &shares, const DeviceRegistry &registry, ShareTreeHost &host,
              Sleep sleep = {});

    // Shows the appliance (root, normally the server resource of the selected record) as the
    // single top item; leafDisplayType: resources shown without an expand button. With read
    // (from ReadApplianceShares for this root) the top item is made without a network call.
    void SetRoot(const NetResourceNode &root, std::uint32_t leafDisplayType, const ApplianceShares *read = nullptr);

    // Finishes the expansion of item, in progress since OnItemExpanding, with shares read
    // beforehand for its node (ReadApplianceFolders) instead of reading them now.
    void FinishExpansionWith(TreeItem item, ShareEnumeration shares);

    // A copy of the item's node; nothing for items without one.
    std::optional<NetResourceNode> GetNodeResource(TreeItem item);

    // Access attempts per folder and the wait after each failed one.
    static constexpr int kAccessAttempts = 3;
    static constexpr int kAccessRetryMs = 100;

protected:
    bool PopulateItem(TreeItem item) override;

private:
    TreeItem InsertNode(TreeItem parent, const QString &text, const NetResourceNode &node);
    void InsertShares(TreeItem item, const std::vector<ShareEnumeration::Entry> &entries);

    NetworkShares &shares_;
    const DeviceRegistry &registry_;
    ShareTreeHost &host_;
    Sleep sleep_;
    std::optional<NetResourceNode> pendingRoot_;
    std::uint32_t leafDisplayType_ = 0;
    // Read ahead: the top level of the pending root, and the shares of one container.
    std::optional<ApplianceShares> readRoot_;
    std::optional<std::pair<NetResourceNode, ShareEnumeration>> readShares_;
};

} // namespace nasdock
