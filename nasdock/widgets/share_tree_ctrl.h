#pragma once

// ShareTreeCtrl: the share tree on the screen. A tree widget that the share-tree logic fills
// through TreeModel, and that the main window drives through ShareTreeView and its check-mark
// rules through CheckTree.

#include "shares/check_propagation.h"
#include "shares/share_listing.h"
#include "shares/share_tree.h"

#include <QTreeWidget>

#include <functional>
#include <memory>

namespace nasdock {

class ShareTreeCtrl final : public QTreeWidget,
                            public TreeModel,
                            public ShareTreeView,
                            public CheckTree,
                            private ShareTreeHost {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShareTreeCtrl)

public:
    // host: the step (check boxes or not) and the report of an unreachable appliance.
    ShareTreeCtrl(NetworkShares &shares, DeviceRegistry &registry, ShareTreeHost &host, QWidget *parent = nullptr);
    ~ShareTreeCtrl() override;

    nasdock::ShareTree &logic() { return *logic_; }

    // Called (queued) with the item whose box the user toggled; not called when the item is gone
    // by then.
    void SetCheckClickedHandler(std::function<void(CheckTree::Item)> handler) { checkClicked_ = std::move(handler); }

    // The checked folders (items with a parent) and their nodes, in tree order.
    std::vector<TreeItem> CheckedFolders();

    // ShareTreeView
    void SetCheckBoxes(bool on) override;
    void DeleteAllItems() override;
    quint64 SetRoot(const ShareTreeRoot &root, const ApplianceShares &read) override;
    bool ShowFolders(quint64 ticket, const ApplianceShares &read) override;
    int ItemCount() const override;
    void MarkRootEmpty() override;
    void SelectRoot() override;
    QString SelectedNetworkPath() const override;

    // TreeModel
    TreeItem InsertItem(TreeItem parent, const QString &text, std::optional<int> image,
                        std::optional<NetResourceNode> node, bool hasChildren) override;
    void DeleteItem(TreeItem item) override;
    TreeItem FirstChild(TreeItem parent) override;
    TreeItem NextSibling(TreeItem item) override;
    TreeItem Parent(TreeItem item) override;
    QString Text(TreeItem item) override;
    void SetImage(TreeItem item, int image) override;
    const NetResourceNode *Node(TreeItem item) override;
    bool HasChildrenFlag(TreeItem item) override;
    void SetHasChildren(TreeItem item, bool hasChildren) override;
    bool Checked(TreeItem item) override;
    void SetChecked(TreeItem item, bool checked) override;
    void SetExpanded(TreeItem item, bool expanded) override;
    void SortChildren(TreeItem parent) override;
    TreeItem SelectedItem() override;
    void SelectItem(TreeItem item) override;
    void SetRedraw(bool on) override;
    void SetSpace(TreeItem item, const NetworkShares::Space &space) override;
    void ShowBusyPlaceholder(TreeItem placeholder) override;

    // CheckTree
    Item Root() const override;
    Item Parent(Item item) const override;
    std::vector<Item> Children(Item item) const override;
    bool IsChecked(Item item) const override;
    void SetChecked(Item item, bool checked) override;

private:
    class NodeItem;

    // ShareTreeHost, passed on to the window's
    bool shareStep() const override { return host_.shareStep(); }
    void SetNoNetworkResource() override;

    void ApplyCheckBox(QTreeWidgetItem *item);
    void Expand(QTreeWidgetItem *item);
    QTreeWidgetItem *ParentOrRoot(TreeItem item);

    ShareTreeHost &host_;
    std::unique_ptr<nasdock::ShareTree> logic_;
    bool checkBoxes_ = true;
    bool settingChecks_ = false;
    bool expanding_ = false;
    bool noNetworkResource_ = false;
    // The appliance item between SetRoot and ShowFolders: it shows "Connecting..." meanwhile;
    // the ticket of that SetRoot.
    QTreeWidgetItem *awaitingFolders_ = nullptr;
    quint64 awaitingTicket_ = 0;
    quint64 lastTicket_ = 0;
    std::function<void(CheckTree::Item)> checkClicked_;
};

} // namespace nasdock
