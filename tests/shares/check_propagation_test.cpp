// Check-box propagation between the appliance item and its folders.
#include "shares/check_propagation.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

using namespace nasdock;

namespace {

// A small tree for the check-mark rules: item -> parent, with check states.
class MapTree final : public CheckTree {
public:
    Item Add(Item parent, bool checked)
    {
        nodes.push_back(std::make_unique<int>(0));
        Item item = nodes.back().get();
        parents[item] = parent;
        order.push_back(item);
        this->checked[item] = checked;
        return item;
    }
    Item Root() const override { return order.empty() ? nullptr : order.front(); }
    Item Parent(Item item) const override { return parents.at(item); }
    std::vector<Item> Children(Item item) const override
    {
        std::vector<Item> children;
        for (Item i : order)
            if (parents.at(i) == item)
                children.push_back(i);
        return children;
    }
    bool IsChecked(Item item) const override { return checked.at(item); }
    void SetChecked(Item item, bool on) override { checked[item] = on; }

    std::vector<std::unique_ptr<int>> nodes;
    std::vector<Item> order;
    std::map<Item, Item> parents;
    std::map<Item, bool> checked;
};

TEST(PropagateCheck, DeviceItemAndFolders)
{
    MapTree tree;
    auto root = tree.Add(nullptr, true); // the user just checked it
    auto music = tree.Add(root, false);
    auto photos = tree.Add(root, false);
    auto sub = tree.Add(music, false);
    PropagateCheck(tree, root);
    EXPECT_TRUE(tree.IsChecked(music));
    EXPECT_TRUE(tree.IsChecked(photos));
    EXPECT_FALSE(tree.IsChecked(sub)); // children only, not deeper

    tree.SetChecked(music, false);
    PropagateCheck(tree, music); // photos still checked: the device item stays
    EXPECT_TRUE(tree.IsChecked(root));
    tree.SetChecked(photos, false);
    PropagateCheck(tree, photos); // the last one: unchecked
    EXPECT_FALSE(tree.IsChecked(root));

    tree.SetChecked(sub, true);
    PropagateCheck(tree, sub); // any folder checks its parent
    EXPECT_TRUE(tree.IsChecked(music));
    EXPECT_FALSE(tree.IsChecked(root));
    tree.SetChecked(photos, true);
    PropagateCheck(tree, photos);
    EXPECT_TRUE(tree.IsChecked(root));
}

} // namespace
