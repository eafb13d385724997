/*
 * Expansion runs in two steps tied together by current_ and expansionActive_. OnItemExpanding puts
 * a placeholder under the item, and FinishExpansion swaps it for whatever PopulateItem makes.
 * PaintPlaceholder belongs between the two, and a call for an item that is not being expanded
 * changes nothing.
 */
#include "shares/lazy_tree.h"

namespace nasdock {

bool TreeTextLess(const QString &a, const QString &b)
{
    // Case only breaks ties: "music" and "Music" fold to 0 and are then ordered by a < b, so
    // different texts do not count as equal.
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

bool LazyTree::ShouldRepopulate(TreeItem)
{
    return false;
}

bool LazyTree::PopulateItem(TreeItem)
{
    return false;
}

void LazyTree::OnItemExpanding(TreeItem item)
{
    if (model_.FirstChild(item)) {
        if (!ShouldRepopulate(item)) {
            current_ = nullptr;
            expansionActive_ = false;
            return;
        }
        DeleteChildren(item);
    }
    current_ = item;
    expansionActive_ = true;
    model_.SetRedraw(false);
    //% "Connecting..."
    placeholder_ = model_.InsertItem(item, qtTrId("16"), std::nullopt, std::nullopt, false);
}

void LazyTree::OnItemExpanded(TreeItem item)
{
    if (PaintPlaceholder(item))
        FinishExpansion(item);
}

bool LazyTree::PaintPlaceholder(TreeItem item)
{
    if (!expansionActive_ || current_ != item)
        return false;
    model_.SetRedraw(true);
    model_.ShowBusyPlaceholder(placeholder_);
    return true;
}

void LazyTree::FinishExpansion(TreeItem item)
{
    if (!expansionActive_ || current_ != item)
        return;
    expansionActive_ = false;
    current_ = nullptr;

    model_.SetRedraw(false);
    // Deleted before PopulateItem runs, so that the FirstChild checks below see only real
    // children.
    model_.DeleteItem(placeholder_);
    placeholder_ = nullptr;

    const bool populated = PopulateItem(item);
    if (item != kTreeRoot) {
        // Success without children clears the flag. Failure without children only collapses the
        // item and keeps the flag, so RefreshItem still accepts it.
        if (populated)
            model_.SetHasChildren(item, model_.FirstChild(item) != nullptr);
        else if (!model_.FirstChild(item))
            model_.SetExpanded(item, false);
    }
    model_.SetRedraw(true);
}

void LazyTree::AbandonExpansion()
{
    expansionActive_ = false;
    current_ = nullptr;
    placeholder_ = nullptr;
}

void LazyTree::RefreshItem(TreeItem item)
{
    if (item != kTreeRoot && !model_.HasChildrenFlag(item))
        return;
    model_.SetRedraw(false);
    // With no children left, OnItemExpanding cannot return early, whatever ShouldRepopulate would
    // answer.
    DeleteChildren(item);
    OnItemExpanding(item);
    OnItemExpanded(item);
    model_.SetRedraw(true);
}

void LazyTree::DeleteChildren(TreeItem item)
{
    while (TreeItem child = model_.FirstChild(item))
        model_.DeleteItem(child);
}

} // namespace nasdock
