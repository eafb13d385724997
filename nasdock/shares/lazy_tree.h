#pragma once

#include "shares/tree_model.h"

namespace nasdock {

// A tree that fills itself lazily: an item's children are made when the item is expanded,
// with a placeholder child "Connecting..." shown while that blocks.
class LazyTree {
public:
    explicit LazyTree(TreeModel &model) : model_(model) {}
    virtual ~LazyTree() = default;
    LazyTree(const LazyTree &) = delete;
    LazyTree &operator=(const LazyTree &) = delete;

    // The tree's expansion notifications for item (kTreeRoot for the top level).
    void OnItemExpanding(TreeItem item);
    void OnItemExpanded(TreeItem item);

    // The two halves of OnItemExpanded, for an expansion whose children come later: the
    // placeholder of the expansion of item in progress painted with its busy icon (false when
    // none is in progress), and then the placeholder replaced by the children.
    bool PaintPlaceholder(TreeItem item);
    void FinishExpansion(TreeItem item);
    // Forgets an expansion in progress (its items are gone).
    void AbandonExpansion();

    // Discards and enumerates again the children of an item (kTreeRoot: the top level).
    void RefreshItem(TreeItem item);
    void DeleteChildren(TreeItem item);

    TreeItem placeholderItem() const { return placeholder_; }
    TreeItem currentItem() const { return current_; }
    bool expansionActive() const { return expansionActive_; }

protected:
    // Whether an item that has children is to be enumerated again when it expands.
    virtual bool ShouldRepopulate(TreeItem item);
    // Makes the children of an item; false when it made none.
    virtual bool PopulateItem(TreeItem item);

    TreeModel &model_;

private:
    TreeItem placeholder_ = nullptr;
    TreeItem current_ = nullptr;
    // current_ may be the root (null): this tells an expansion of the root from none.
    bool expansionActive_ = false;
};

} // namespace nasdock
