#pragma once

// PlaceholderShareTree: the share tree until the shared-folders work brings its own. It shows the
// appliance's item alone (with a check box on the shared-folder step) and lists no folders.

#include "app/check_propagation.h"
#include "discovery/share_listing.h"

#include <QTreeWidget>

#include <functional>

namespace nasdock {

class PlaceholderShareTree final : public QTreeWidget, public ShareTreeView, public CheckTree {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlaceholderShareTree)

public:
    explicit PlaceholderShareTree(QWidget *parent = nullptr);
    ~PlaceholderShareTree() override;

    // Called (queued) with the item whose box the user toggled.
    void SetCheckClickedHandler(std::function<void(Item)> handler) { checkClicked_ = std::move(handler); }

    // ShareTreeView
    void SetCheckBoxes(bool on) override;
    void DeleteAllItems() override;
    void SetRoot(const ShareTreeRoot &root) override;
    int ItemCount() const override;
    void MarkRootEmpty() override;
    void SelectRoot() override;
    QString SelectedNetworkPath() const override;
    bool ListsFolders() const override { return false; }

    // CheckTree
    Item Root() const override;
    Item Parent(Item item) const override;
    std::vector<Item> Children(Item item) const override;
    bool IsChecked(Item item) const override;
    void SetChecked(Item item, bool checked) override;

private:
    void ApplyCheckBox(QTreeWidgetItem *item);

    bool checkBoxes_ = true;
    bool settingChecks_ = false;
    std::function<void(Item)> checkClicked_;
};

} // namespace nasdock
