/*
 * Keeps the tree as plain objects, with no control behind it. Flags such as checked and expanded
 * are merely stored, so SetExpanded neither lists children nor sends an expansion notification.
 * Callers hold opaque TreeItem handles, which AsItem turns back into items.
 */
#pragma once

#include "shares/tree_model.h"

#include <memory>
#include <vector>

namespace nasdock {

// A tree held in memory: the share tree without a window (nasdock-cli, tests).
class MemoryTreeModel final : public TreeModel {
public:
    struct Item {
        // Does not own; null for a top-level item.
        Item *parent = nullptr;
        QString text;
        std::optional<int> image;
        std::optional<NetResourceNode> node;
        // Set by the caller and independent of children: it can be true while the vector is still
        // empty, before the item is first expanded.
        bool hasChildren = false;
        bool checked = false;
        bool expanded = false;
        std::optional<NetworkShares::Space> space;
        // Held by pointer so that an item keeps its address, which is its handle, when the vector
        // grows.
        std::vector<std::unique_ptr<Item>> children;
    };

    TreeItem InsertItem(TreeItem parent, const QString &text, std::optional<int> image,
                        std::optional<NetResourceNode> node, bool hasChildren) override;
    void DeleteItem(TreeItem item) override;
    // Needs a real item: null is not caught here, as it is in SetImage.
    void SetSpace(TreeItem item, const NetworkShares::Space &space) override { AsItem(item)->space = space; }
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
    TreeItem SelectedItem() override { return selected_; }
    void SelectItem(TreeItem item) override { selected_ = item; }

    // An unchecked cast, so only handles that came from this model may be passed.
    static Item *AsItem(TreeItem item) { return static_cast<Item *>(item); }
    const std::vector<std::unique_ptr<Item>> &topItems() const { return root_.children; }
    void Clear();

private:
    std::vector<std::unique_ptr<Item>> &ChildrenOf(TreeItem parent);

    Item root_;
    TreeItem selected_ = nullptr;
};

} // namespace nasdock
