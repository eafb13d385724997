#pragma once

#include <vector>

namespace nasdock {

// A tree with check boxes, as the check-mark rules see it. Items are opaque handles.
class CheckTree {
public:
    using Item = const void *;

    virtual ~CheckTree() = default;

    virtual Item Root() const = 0;            // the first top-level item, null if none
    virtual Item Parent(Item item) const = 0; // null for a top-level item
    virtual std::vector<Item> Children(Item item) const = 0;
    virtual bool IsChecked(Item item) const = 0;
    virtual void SetChecked(Item item, bool checked) = 0;
};

// After the user toggled `item`'s box: checking or unchecking the root sets all its children
// alike; checking a folder checks its parent; unchecking the last checked folder unchecks its
// parent.
void PropagateCheck(CheckTree &tree, CheckTree::Item item);

} // namespace nasdock
