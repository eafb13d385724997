/*
 * Items live in their parent's children vector, or in that of root_ for the top level, and the
 * TreeItem handed out is the item's own address. ChildrenOf turns a null parent into root_, so the
 * other methods need no special case for the top level. A handle stays usable until its item or
 * one of its ancestors is deleted, or the tree is cleared.
 */
#include "shares/memory_tree_model.h"

#include <algorithm>

namespace nasdock {

std::vector<std::unique_ptr<MemoryTreeModel::Item>> &MemoryTreeModel::ChildrenOf(TreeItem parent)
{
    return parent ? AsItem(parent)->children : root_.children;
}

TreeItem MemoryTreeModel::InsertItem(TreeItem parent, const QString &text, std::optional<int> image,
                                     std::optional<NetResourceNode> node, bool hasChildren)
{
    auto item = std::make_unique<Item>();
    // Top-level items get null rather than the address of root_, so Parent answers null for them
    // and the upward walk in DeleteItem ends there.
    item->parent = parent ? AsItem(parent) : nullptr;
    item->text = text;
    item->image = image;
    item->node = std::move(node);
    item->hasChildren = hasChildren;
    Item *raw = item.get();
    ChildrenOf(parent).push_back(std::move(item));
    return raw;
}

void MemoryTreeModel::DeleteItem(TreeItem item)
{
    if (!item)
        return;
    Item *target = AsItem(item);
    // The selection goes when the selected item or one of its ancestors goes.
    for (Item *walk = AsItem(selected_); walk; walk = walk->parent) {
        if (walk == target) {
            selected_ = nullptr;
            break;
        }
    }
    // Erasing destroys the item with its whole subtree, so the walk up from the selection has to
    // be done by now: later it could read freed items.
    auto &siblings = ChildrenOf(target->parent);
    siblings.erase(std::remove_if(siblings.begin(), siblings.end(),
                                  [&](const std::unique_ptr<Item> &child) { return child.get() == target; }),
                   siblings.end());
}

TreeItem MemoryTreeModel::FirstChild(TreeItem parent)
{
    auto &children = ChildrenOf(parent);
    return children.empty() ? nullptr : children.front().get();
}

TreeItem MemoryTreeModel::NextSibling(TreeItem item)
{
    auto &siblings = ChildrenOf(AsItem(item)->parent);
    // The bound leaves out the last sibling: of three, i takes 0 and 1, and the third falls
    // through to null. Unlike Parent, this needs an item that is not null.
    for (size_t i = 0; i + 1 < siblings.size(); ++i) {
        if (siblings[i].get() == item)
            return siblings[i + 1].get();
    }
    return nullptr;
}

TreeItem MemoryTreeModel::Parent(TreeItem item)
{
    return item ? AsItem(item)->parent : nullptr;
}

QString MemoryTreeModel::Text(TreeItem item)
{
    return item ? AsItem(item)->text : QString();
}

void MemoryTreeModel::SetImage(TreeItem item, int image)
{
    if (item)
        AsItem(item)->image = image;
}

const NetResourceNode *MemoryTreeModel::Node(TreeItem item)
{
    if (!item || !AsItem(item)->node)
        return nullptr;
    // Points into the item itself, so it must not be kept beyond the item's life.
    return &*AsItem(item)->node;
}

bool MemoryTreeModel::HasChildrenFlag(TreeItem item)
{
    return item && AsItem(item)->hasChildren;
}

void MemoryTreeModel::SetHasChildren(TreeItem item, bool hasChildren)
{
    if (item)
        AsItem(item)->hasChildren = hasChildren;
}

bool MemoryTreeModel::Checked(TreeItem item)
{
    return item && AsItem(item)->checked;
}

void MemoryTreeModel::SetChecked(TreeItem item, bool checked)
{
    if (item)
        AsItem(item)->checked = checked;
}

void MemoryTreeModel::SetExpanded(TreeItem item, bool expanded)
{
    if (item)
        AsItem(item)->expanded = expanded;
}

void MemoryTreeModel::SortChildren(TreeItem parent)
{
    auto &children = ChildrenOf(parent);
    // Sorts one level only, and stably: identical texts keep their insertion order. Just the
    // owning pointers move, so handles stay valid.
    std::stable_sort(
        children.begin(), children.end(),
        [](const std::unique_ptr<Item> &a, const std::unique_ptr<Item> &b) { return TreeTextLess(a->text, b->text); });
}

void MemoryTreeModel::Clear()
{
    root_.children.clear();
    // The selection would otherwise point at a destroyed item.
    selected_ = nullptr;
}

} // namespace nasdock
