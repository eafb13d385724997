/*
 * Shows an appliance and its folders in a Qt tree, and lets the logic it owns read and change that
 * tree through plain item handles. A listing arrives in two steps: SetRoot puts in the appliance
 * and returns a ticket, and ShowFolders accepts the folders only under that ticket. Since Qt
 * signals changes made by code just like the user's, expanding_ and settingChecks_ are raised
 * around the former so that the handlers ignore them. The tree also stands as host between the
 * logic and host_, noting a missing network resource before passing it on.
 */
#include "widgets/share_tree_ctrl.h"

#include "widgets/colour_scheme.h"
#include "widgets/pictures.h"
#include "widgets/plain_text.h"

#include <QPalette>
#include <QPersistentModelIndex>

#include <algorithm>
#include <utility>

namespace nasdock {

namespace {

// The picture shown next to "Connecting..." while a folder's children are enumerated.
constexpr int kBusyIcon = 143;

// The check state an item was last seen with.
constexpr int kKnownCheckRole = Qt::UserRole + 1;

// Nothing checks the handle: it must belong to an item of this tree that still exists.
QTreeWidgetItem *WidgetItem(TreeItem item)
{
    return static_cast<QTreeWidgetItem *>(item);
}

// The items are created non-const, so taking the const off the handle is well defined.
QTreeWidgetItem *WidgetItem(CheckTree::Item item)
{
    return const_cast<QTreeWidgetItem *>(static_cast<const QTreeWidgetItem *>(item));
}

} // namespace

// A tree item with the network resource it stands for, if any.
class ShareTreeCtrl::NodeItem final : public QTreeWidgetItem {
public:
    // Empty for an item that stands for no resource. InsertItem makes every item a NodeItem, and
    // the static_casts to NodeItem in Node, SetSpace and SelectedNetworkPath depend on that.
    std::optional<NetResourceNode> node;
};

ShareTreeCtrl::ShareTreeCtrl(NetworkShares &shares, DeviceRegistry &registry, ShareTreeHost &host, QWidget *parent)
    : QTreeWidget(parent),
      host_(host),
      logic_(std::make_unique<nasdock::ShareTree>(*this, shares, registry, static_cast<ShareTreeHost &>(*this)))
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setDragEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A double-click opens the item (the main window's "Open"); it never expands or collapses it.
    setExpandsOnDoubleClick(false);
    // The selection stays visible when the tree loses the focus.
    KeepSelectionShown(*this);
    // Any change of an item (its image, its text) is reported as itemChanged: only a new check
    // state the user gave counts as a click on the box.
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item, int column) {
        if (column != 0)
            return;
        const QVariant state = item->data(0, Qt::CheckStateRole);
        if (state == item->data(0, kKnownCheckRole))
            return;
        // Remembered before the test of settingChecks_, so that a state set by code is not taken
        // for a click at the item's next text or image change. Writing the role raises itemChanged
        // again; that nested call finds both values equal and returns.
        item->setData(0, kKnownCheckRole, state);
        if (settingChecks_ || !checkClicked_ || !(item->flags() & Qt::ItemIsUserCheckable))
            return;
        // The click is handled once this event is over. A listing may clear the tree before
        // that: the index then no longer leads to an item, and the click is dropped.
        const QPersistentModelIndex clicked(indexFromItem(item));
        QMetaObject::invokeMethod(
            this,
            [this, clicked] {
                QTreeWidgetItem *item = clicked.isValid() ? itemFromIndex(clicked) : nullptr;
                if (item && checkClicked_)
                    checkClicked_(item);
            },
            Qt::QueuedConnection);
    });
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *item) {
        // The appliance item waiting for the listing's folders keeps its expansion.
        if (!expanding_ && item != awaitingFolders_)
            Expand(item);
    });
}

ShareTreeCtrl::~ShareTreeCtrl()
{
    // The items go before the logic that refers to them.
    blockSignals(true);
    // Left to the base class, this would come too late: members such as logic_ are destroyed
    // before the QTreeWidget part.
    clear();
}

// Puts the logic's two steps around the expansion. expanding_ keeps an itemExpanded raised by
// setExpanded() from starting Expand a second time; after a click on the arrow the item is usually
// open already.
void ShareTreeCtrl::Expand(QTreeWidgetItem *item)
{
    expanding_ = true;
    logic_->OnItemExpanding(item);
    item->setExpanded(true);
    logic_->OnItemExpanded(item);
    expanding_ = false;
}

// The logic calls this as its host. The flag lets SetRoot learn the outcome once logic_->SetRoot()
// has returned.
void ShareTreeCtrl::SetNoNetworkResource()
{
    noNetworkResource_ = true;
    host_.SetNoNetworkResource();
}

void ShareTreeCtrl::ApplyCheckBox(QTreeWidgetItem *item)
{
    settingChecks_ = true;
    if (checkBoxes_) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // An item that already has a state keeps its tick; only one without any gets the empty
        // box, as Qt draws no box while the state is invalid.
        if (!item->data(0, Qt::CheckStateRole).isValid())
            item->setCheckState(0, Qt::Unchecked);
    } else {
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        // An invalid state removes the box itself; the flag alone would only stop the user from
        // changing it.
        item->setData(0, Qt::CheckStateRole, QVariant());
    }
    settingChecks_ = false;
}

std::vector<TreeItem> ShareTreeCtrl::CheckedFolders()
{
    std::vector<TreeItem> folders;
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        // The appliance at the top level has no parent and is left out, ticked or not. Items
        // without a box count as unchecked.
        if ((*it)->parent() && (*it)->checkState(0) == Qt::Checked)
            folders.push_back(*it);
    }
    return folders;
}

// ShareTreeView

void ShareTreeCtrl::SetCheckBoxes(bool on)
{
    // Stored first: ApplyCheckBox reads it here, and again for items inserted later.
    checkBoxes_ = on;
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        ApplyCheckBox(*it);
}

void ShareTreeCtrl::DeleteAllItems()
{
    // Forgotten before clear() deletes the item, so a ShowFolders that comes late returns false
    // and touches nothing.
    awaitingFolders_ = nullptr;
    awaitingTicket_ = 0;
    logic_->AbandonExpansion();
    clear();
}

// Returns the ticket for ShowFolders, or 0 when no folders are awaited: the tree has no top item,
// the network resource is missing, the item has no node, or the logic painted no placeholder.
quint64 ShareTreeCtrl::SetRoot(const ShareTreeRoot &root, const ApplianceShares &read)
{
    noNetworkResource_ = false;
    awaitingFolders_ = nullptr;
    awaitingTicket_ = 0;
    // mid(2) drops the two leading backslashes: \\nas gives nas.
    logic_->SetRoot(ServerResource(root.comment, root.localName.mid(2)), kDisplayTypeShare, &read);
    // The appliance's item expands at once, unless the appliance cannot be reached; its folders
    // come with ShowFolders.
    QTreeWidgetItem *top = topLevelItem(0);
    if (!top || noNetworkResource_ || !Node(top))
        return 0;
    // Only the first half of Expand: OnItemExpanded is not called, as ShowFolders completes the
    // expansion. The flag is needed because awaitingFolders_ is not set yet and would not hold
    // back the itemExpanded handler.
    expanding_ = true;
    logic_->OnItemExpanding(top);
    top->setExpanded(true);
    expanding_ = false;
    if (!logic_->PaintPlaceholder(top))
        return 0;
    awaitingFolders_ = top;
    // Counting up before use makes the first ticket 1, so 0 stays free for "none". If a second
    // SetRoot hands out 2, folders arriving for 1 are refused.
    awaitingTicket_ = ++lastTicket_;
    return awaitingTicket_;
}

bool ShareTreeCtrl::ShowFolders(quint64 ticket, const ApplianceShares &read)
{
    if (!awaitingFolders_ || ticket != awaitingTicket_)
        return false;
    // Cleared before the logic runs, so each ticket is good for one delivery.
    QTreeWidgetItem *top = std::exchange(awaitingFolders_, nullptr);
    awaitingTicket_ = 0;
    // A listing without folders still ends the expansion, with an empty enumeration.
    logic_->FinishExpansionWith(top, read.folders.value_or(ShareEnumeration{}));
    return true;
}

int ShareTreeCtrl::ItemCount() const
{
    int count = 0;
    // The iterator takes only a non-const tree; the loop changes nothing. Items of all levels
    // count, placeholders included.
    for (QTreeWidgetItemIterator it(const_cast<ShareTreeCtrl *>(this)); *it; ++it)
        ++count;
    return count;
}

void ShareTreeCtrl::MarkRootEmpty()
{
    if (QTreeWidgetItem *item = topLevelItem(0))
        item->setIcon(0, DeviceImage(kImageNoFolders));
}

void ShareTreeCtrl::SelectRoot()
{
    if (QTreeWidgetItem *item = topLevelItem(0))
        setCurrentItem(item);
}

// Empty when nothing is selected or the selected item has no node.
QString ShareTreeCtrl::SelectedNetworkPath() const
{
    const QList<QTreeWidgetItem *> selected = selectedItems();
    if (selected.isEmpty())
        return {};
    const auto *item = static_cast<const NodeItem *>(selected.first());
    if (!item->node)
        return {};
    // The appliance by its address, a folder by its path by address: the listing made both the
    // node's local name.
    const NetResourceNode &node = *item->node;
    return node.localName.isEmpty() ? node.remoteName : node.localName;
}

// TreeModel

QTreeWidgetItem *ShareTreeCtrl::ParentOrRoot(TreeItem item)
{
    // A null handle means the top level, whose items hang under Qt's invisible root.
    return item ? WidgetItem(item) : invisibleRootItem();
}

TreeItem ShareTreeCtrl::InsertItem(TreeItem parent, const QString &text, std::optional<int> image,
                                   std::optional<NetResourceNode> node, bool hasChildren)
{
    auto *item = new NodeItem;
    item->node = std::move(node);
    item->setText(0, text);
    if (image)
        item->setIcon(0, DeviceImage(*image));
    if (item->node)
        item->setToolTip(0, PlainToolTip(item->node->remoteName));
    // ShowIndicator draws the arrow before any child exists, so the user can open a folder whose
    // children are yet to be read.
    item->setChildIndicatorPolicy(hasChildren ? QTreeWidgetItem::ShowIndicator
                                              : QTreeWidgetItem::DontShowIndicatorWhenChildless);
    ParentOrRoot(parent)->addChild(item);
    // Done once the item is in the tree. An item without a node, such as a placeholder, gets no
    // box here.
    if (item->node)
        ApplyCheckBox(item);
    return item;
}

void ShareTreeCtrl::SetSpace(TreeItem item, const NetworkShares::Space &space)
{
    auto *folder = static_cast<NodeItem *>(WidgetItem(item));
    if (!folder->node)
        return;
    // Built anew from the node each time, so a second call replaces the space line and does not
    // add another.
    folder->setToolTip(0, PlainToolTip(folder->node->remoteName + u'\n' + ShareSpaceText(space)));
}

void ShareTreeCtrl::DeleteItem(TreeItem item)
{
    // Qt's destructor takes the item out of its parent and deletes its children too, so handles to
    // any of them end here.
    delete WidgetItem(item);
}

TreeItem ShareTreeCtrl::FirstChild(TreeItem parent)
{
    QTreeWidgetItem *p = ParentOrRoot(parent);
    return p->childCount() > 0 ? p->child(0) : nullptr;
}

TreeItem ShareTreeCtrl::NextSibling(TreeItem item)
{
    QTreeWidgetItem *child = WidgetItem(item);
    QTreeWidgetItem *p = child->parent() ? child->parent() : invisibleRootItem();
    // Of three children, the last has index 2; 2 + 1 < 3 fails and the result is null, which ends
    // a walk.
    const int index = p->indexOfChild(child);
    return index + 1 < p->childCount() ? p->child(index + 1) : nullptr;
}

TreeItem ShareTreeCtrl::Parent(TreeItem item)
{
    return WidgetItem(item)->parent();
}

QString ShareTreeCtrl::Text(TreeItem item)
{
    return WidgetItem(item)->text(0);
}

void ShareTreeCtrl::SetImage(TreeItem item, int image)
{
    WidgetItem(item)->setIcon(0, DeviceImage(image));
}

// The pointer leads into the item and is valid only as long as the item is.
const NetResourceNode *ShareTreeCtrl::Node(TreeItem item)
{
    const auto *nodeItem = static_cast<NodeItem *>(WidgetItem(item));
    return nodeItem->node ? &*nodeItem->node : nullptr;
}

bool ShareTreeCtrl::HasChildrenFlag(TreeItem item)
{
    // The arrow's policy doubles as the flag, so it can be true while the item has no children
    // yet.
    return WidgetItem(item)->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
}

void ShareTreeCtrl::SetHasChildren(TreeItem item, bool hasChildren)
{
    WidgetItem(item)->setChildIndicatorPolicy(hasChildren ? QTreeWidgetItem::ShowIndicator
                                                          : QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

bool ShareTreeCtrl::Checked(TreeItem item)
{
    return WidgetItem(item)->checkState(0) == Qt::Checked;
}

void ShareTreeCtrl::SetChecked(TreeItem item, bool checked)
{
    settingChecks_ = true;
    WidgetItem(item)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    settingChecks_ = false;
}

void ShareTreeCtrl::SetExpanded(TreeItem item, bool expanded)
{
    // Put back and not simply cleared: the logic may call this from within Expand, which still
    // needs the flag raised.
    const bool was = expanding_;
    expanding_ = true;
    WidgetItem(item)->setExpanded(expanded);
    expanding_ = was;
}

void ShareTreeCtrl::SortChildren(TreeItem parent)
{
    QTreeWidgetItem *p = ParentOrRoot(parent);
    // Sorts one level only. Leaving the tree costs the items their expanded and selected state,
    // which the view holds; their own children stay with them.
    QList<QTreeWidgetItem *> children = p->takeChildren();
    // Stable, so folders whose texts compare equal keep their order.
    std::stable_sort(children.begin(), children.end(),
                     [](QTreeWidgetItem *a, QTreeWidgetItem *b) { return TreeTextLess(a->text(0), b->text(0)); });
    p->addChildren(children);
}

TreeItem ShareTreeCtrl::SelectedItem()
{
    const QList<QTreeWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void ShareTreeCtrl::SelectItem(TreeItem item)
{
    setCurrentItem(WidgetItem(item));
}

void ShareTreeCtrl::SetRedraw(bool on)
{
    setUpdatesEnabled(on);
}

void ShareTreeCtrl::ShowBusyPlaceholder(TreeItem placeholder)
{
    if (!placeholder)
        return;
    WidgetItem(placeholder)->setIcon(0, ProgramIcon(kBusyIcon));
    // repaint() draws at once, whereas update() would wait for the event loop and show nothing if
    // the caller goes on to block.
    if (isVisible())
        viewport()->repaint();
}

// CheckTree

CheckTree::Item ShareTreeCtrl::Root() const
{
    return topLevelItem(0);
}

CheckTree::Item ShareTreeCtrl::Parent(Item item) const
{
    return WidgetItem(item)->parent();
}

std::vector<CheckTree::Item> ShareTreeCtrl::Children(Item item) const
{
    // A copy of the direct children, so the caller may change the tree while going through it.
    std::vector<Item> children;
    QTreeWidgetItem *parent = WidgetItem(item);
    for (int i = 0; i < parent->childCount(); ++i)
        children.push_back(parent->child(i));
    return children;
}

bool ShareTreeCtrl::IsChecked(Item item) const
{
    return WidgetItem(item)->checkState(0) == Qt::Checked;
}

void ShareTreeCtrl::SetChecked(Item item, bool checked)
{
    // The cast picks the overload for TreeItem, so ticks set through either interface are covered
    // by settingChecks_.
    SetChecked(static_cast<TreeItem>(WidgetItem(item)), checked);
}

} // namespace nasdock
