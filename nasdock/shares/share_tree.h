#pragma once

#include "shares/lazy_tree.h"

#include <functional>
#include <optional>
#include <vector>

namespace nasdock {

class DeviceRegistry;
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

// Context-menu commands of the share tree and the main-window messages they post.
inline constexpr int ID_TREE_OPEN = 32788;
inline constexpr int ID_TREE_MAP_DRIVE = 32789;
inline constexpr int ID_TREE_REMOVE_DRIVE = 32790;
inline constexpr int ID_TREE_MANAGE = 32791;
inline constexpr int ID_TREE_ADD_SHARE = 32792;
inline constexpr int ID_TREE_DELETE_SHARE = 32793;
inline constexpr int WM_NO_NETWORK_RESOURCE = 0x464;
inline constexpr int WM_TREE_CHECK_CLICKED = 0x465;
inline constexpr int WM_TREE_OPEN_DEVICE = 0x466;
inline constexpr int WM_TREE_MAP_SHARE = 0x467;
inline constexpr int WM_TREE_MANAGE_DEVICE = 0x468;
inline constexpr int WM_TREE_ADD_SHARE = 0x46A;
inline constexpr int WM_TREE_DELETE_SHARE = 0x46B;

struct TreeMenuEntry {
    int commandId = 0; // 0: a separator
    QString text;
    bool operator==(const TreeMenuEntry &) const = default;
};

// The message and wParam a context-menu command posts to the main window.
struct TreeCommandMessage {
    int message = 0;
    int wParam = 0;
    bool operator==(const TreeCommandMessage &) const = default;
};
std::optional<TreeCommandMessage> MessageForTreeCommand(int commandId);

// The context menu for an item: a folder (an item with a parent) or the appliance. The
// administration entries are offered only when languageName is "English".
std::vector<TreeMenuEntry> ShareTreeMenu(bool isFolder, const QString &itemText, const QString &languageName);

// The share tree: the selected appliance as the one top item and its shared folders below.
class ShareTree : public LazyTree {
public:
    using Sleep = std::function<void(int milliseconds)>;

    ShareTree(TreeModel &model, NetworkShares &shares, DeviceRegistry &registry, ShareTreeHost &host,
              Sleep sleep = {});

    // Shows the appliance (root, normally the server resource of the selected record) as the
    // single top item; leafDisplayType: resources shown without an expand button.
    void SetRoot(const NetResourceNode &root, std::uint32_t leafDisplayType);

    // A copy of the item's node; nothing for items without one.
    std::optional<NetResourceNode> GetNodeResource(TreeItem item);

    // Access attempts per folder and the wait after each failed one.
    static constexpr int kAccessAttempts = 3;
    static constexpr int kAccessRetryMs = 100;

protected:
    bool PopulateItem(TreeItem item) override;

private:
    bool HasAccess(const QString &path);
    TreeItem InsertNode(TreeItem parent, const QString &text, const NetResourceNode &node);

    NetworkShares &shares_;
    DeviceRegistry &registry_;
    ShareTreeHost &host_;
    Sleep sleep_;
    std::optional<NetResourceNode> pendingRoot_;
    std::uint32_t leafDisplayType_ = 0;
};

} // namespace nasdock
