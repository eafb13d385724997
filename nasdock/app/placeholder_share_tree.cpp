/*
 * Shows one appliance as the root of a tree widget and serves it through two interfaces: one fills
 * and selects, the other walks items and reads or sets their checks. SetRoot stores the network
 * path in the item, where SelectedNetworkPath later finds it. Changes to an item come back through
 * itemChanged, and settingChecks_ mutes that signal while the code itself alters check boxes.
 */
#include "app/placeholder_share_tree.h"

#include "discovery/device_list_state.h"
#include "widgets/pictures.h"

#include <QHeaderView>

namespace nasdock {

namespace {

constexpr int kPathRole = Qt::UserRole + 1;

// Turns an opaque handle back into the tree item it points to. A handle is a plain pointer, so it
// is valid only until the item is deleted, for instance by DeleteAllItems.
QTreeWidgetItem *ItemOf(CheckTree::Item item)
{
    return const_cast<QTreeWidgetItem *>(static_cast<const QTreeWidgetItem *>(item));
}

} // namespace

PlaceholderShareTree::PlaceholderShareTree(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setDragEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The selection stays visible when the tree loses the focus.
    QPalette pal = palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(pal);
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item, int column) {
        if (settingChecks_ || column != 0 || !checkClicked_ || !(item->flags() & Qt::ItemIsUserCheckable))
            return;
        const Item handle = item;
        // Queued, so the handler runs after Qt has finished delivering the change and may itself
        // alter checks. The handler is tested again because it may have been replaced by then.
        QMetaObject::invokeMethod(this, [this, handle] {
            if (checkClicked_)
                checkClicked_(handle);
        }, Qt::QueuedConnection);
    });
}

PlaceholderShareTree::~PlaceholderShareTree() = default;

void PlaceholderShareTree::ApplyCheckBox(QTreeWidgetItem *item)
{
    // Both setFlags and setData raise itemChanged, which would otherwise be reported to the
    // handler.
    settingChecks_ = true;
    if (checkBoxes_) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Qt draws no box until a check state exists. An existing state is kept, so a repeated
        // SetCheckBoxes(true) doesn't untick anything.
        if (!item->data(0, Qt::CheckStateRole).isValid())
            item->setCheckState(0, Qt::Unchecked);
    } else {
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        // Clearing the flag alone would leave a box that can't be clicked; removing the state
        // makes it vanish. Switching boxes off and on again therefore leaves them all unticked.
        item->setData(0, Qt::CheckStateRole, QVariant());
    }
    settingChecks_ = false;
}

void PlaceholderShareTree::SetCheckBoxes(bool on)
{
    checkBoxes_ = on;
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        ApplyCheckBox(*it);
}

void PlaceholderShareTree::DeleteAllItems()
{
    clear();
}

void PlaceholderShareTree::SetRoot(const ShareTreeRoot &root)
{
    // Passing the tree as parent appends the item at the top level. The other methods take
    // topLevelItem(0) as the root, so an earlier root has to be removed with DeleteAllItems first.
    auto *item = new QTreeWidgetItem(this, {root.comment});
    item->setIcon(0, DeviceImage(kImageAppliance));
    item->setData(0, kPathRole, root.localName);
    item->setToolTip(0, root.remoteName);
    ApplyCheckBox(item);
    item->setExpanded(true);
}

int PlaceholderShareTree::ItemCount() const
{
    int count = 0;
    for (QTreeWidgetItemIterator it(const_cast<PlaceholderShareTree *>(this)); *it; ++it)
        ++count;
    return count;
}

void PlaceholderShareTree::MarkRootEmpty()
{
    if (QTreeWidgetItem *item = topLevelItem(0))
        item->setIcon(0, DeviceImage(kImageNameConflict));
}

void PlaceholderShareTree::SelectRoot()
{
    if (QTreeWidgetItem *item = topLevelItem(0))
        setCurrentItem(item);
}

QString PlaceholderShareTree::SelectedNetworkPath() const
{
    const QList<QTreeWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->data(0, kPathRole).toString();
}

CheckTree::Item PlaceholderShareTree::Root() const
{
    return topLevelItem(0);
}

CheckTree::Item PlaceholderShareTree::Parent(Item item) const
{
    // Null for a top-level item, which ends a walk upwards.
    return ItemOf(item)->parent();
}

std::vector<CheckTree::Item> PlaceholderShareTree::Children(Item item) const
{
    std::vector<Item> children;
    QTreeWidgetItem *parent = ItemOf(item);
    for (int i = 0; i < parent->childCount(); ++i)
        children.push_back(parent->child(i));
    return children;
}

bool PlaceholderShareTree::IsChecked(Item item) const
{
    // A partly checked item counts as not checked.
    return ItemOf(item)->checkState(0) == Qt::Checked;
}

void PlaceholderShareTree::SetChecked(Item item, bool checked)
{
    settingChecks_ = true;
    ItemOf(item)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    settingChecks_ = false;
}

} // namespace nasdock
