/*
 * Carries a toggled check mark one level through the tree: from the root down to its children, or
 * from another item up to its parent.
 */
#include "shares/check_propagation.h"

namespace nasdock {

void PropagateCheck(CheckTree &tree, CheckTree::Item item)
{
    if (item == nullptr)
        return;
    const bool checked = tree.IsChecked(item);
    if (item == tree.Root()) {
        for (CheckTree::Item child : tree.Children(item))
            tree.SetChecked(child, checked);
        return;
    }
    const CheckTree::Item parent = tree.Parent(item);
    if (parent == nullptr)
        return;
    if (checked) {
        tree.SetChecked(parent, true);
        return;
    }
    // The toggled item is among these siblings but already unchecked, so only another checked
    // folder keeps the parent checked.
    for (CheckTree::Item sibling : tree.Children(parent)) {
        if (tree.IsChecked(sibling))
            return;
    }
    tree.SetChecked(parent, false);
}

} // namespace nasdock
