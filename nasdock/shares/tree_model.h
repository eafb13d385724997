#pragma once

#include "platform/network_shares.h"
#include "records/net_resource_node.h"

#include <QString>

#include <optional>

namespace nasdock {

// An item of a tree; null stands for the tree's root (its top level).
using TreeItem = void *;
inline constexpr TreeItem kTreeRoot = nullptr;

// The tree control as the tree logic sees it: items with a text, an image, a check mark, a
// has-children flag and, for items made from a network resource, a node they own.
class TreeModel {
public:
    virtual ~TreeModel() = default;

    // Inserts an item as the last child of parent and returns it.
    virtual TreeItem InsertItem(TreeItem parent, const QString &text, std::optional<int> image,
                                std::optional<NetResourceNode> node, bool hasChildren) = 0;
    // Deletes an item with its children (and their nodes).
    virtual void DeleteItem(TreeItem item) = 0;
    virtual TreeItem FirstChild(TreeItem parent) = 0;
    virtual TreeItem NextSibling(TreeItem item) = 0;
    // kTreeRoot for a top item.
    virtual TreeItem Parent(TreeItem item) = 0;

    virtual QString Text(TreeItem item) = 0;
    virtual void SetImage(TreeItem item, int image) = 0;
    // The item's node; null for items without one (placeholder, not-found item).
    virtual const NetResourceNode *Node(TreeItem item) = 0;
    virtual bool HasChildrenFlag(TreeItem item) = 0;
    virtual void SetHasChildren(TreeItem item, bool hasChildren) = 0;
    virtual bool Checked(TreeItem item) = 0;
    virtual void SetChecked(TreeItem item, bool checked) = 0;
    virtual void SetExpanded(TreeItem item, bool expanded) = 0;
    // Sorts the children of an item by text (TreeTextLess).
    virtual void SortChildren(TreeItem parent) = 0;
    virtual TreeItem SelectedItem() = 0;
    virtual void SelectItem(TreeItem item) = 0;

    // Painting: a tree on the screen suspends its redrawing while items change, and shows the
    // placeholder with the busy icon while an item's children are enumerated.
    virtual void SetRedraw(bool on) { (void)on; }
    // A folder's disk space, as the listing read it (shown in the folder's tooltip).
    virtual void SetSpace(TreeItem item, const NetworkShares::Space &space) { (void)item, (void)space; }
    virtual void ShowBusyPlaceholder(TreeItem placeholder) { (void)placeholder; }
};

// The order of sorted children: by text, without regard to case.
bool TreeTextLess(const QString &a, const QString &b);

} // namespace nasdock
