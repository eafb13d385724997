/*
 * Checks how a node's raw fields become a display name, a full path and an image number, using
 * nodes filled in by hand. Building the path also writes to the node, so the order of the checks
 * matters.
 */
#include "records/net_resource_node.h"

#include <gtest/gtest.h>

#include <vector>

namespace nasdock {
namespace {

TEST(NetResourceNode, NamesAndImages)
{
    NetResourceNode folder;
    folder.remoteName = u"\\\\Office\\Shared Files"_qs;
    folder.localName = u"\\\\192.0.2.20"_qs;
    EXPECT_EQ(folder.DisplayName(), u"Shared Files");
    EXPECT_EQ(folder.FullPath(), u"\\\\192.0.2.20\\Shared Files");
    // Holds only after the FullPath() call above, which stores the joined path in localName; until
    // then the field held just the server part.
    EXPECT_EQ(folder.localName, u"\\\\192.0.2.20\\Shared Files");

    NetResourceNode unnamed;
    unnamed.comment = u"Office"_qs;
    unnamed.localName = u"\\\\192.0.2.20"_qs;
    EXPECT_EQ(unnamed.DisplayName(), u"Office");
    // The comment stands in for a missing remoteName in the display name, but not in the path.
    // QString's == treats null and empty alike, so either result passes.
    EXPECT_EQ(unnamed.FullPath(), QString());
    EXPECT_EQ(unnamed.localName, u"\\\\192.0.2.20"); // unchanged

    NetResourceNode plain;
    plain.remoteName = u"Workgroup"_qs;
    EXPECT_EQ(plain.DisplayName(), u"Workgroup");

    struct Case {
        std::uint32_t displayType, type;
        int image;
    };
    // Type changes the image only in the displayType 3 rows: 1 gives 4, 2 gives 5, and both 0 and
    // 3 give 6. The other display types are tried with type 1 alone.
    for (const Case &c : std::vector<Case>{{1, 1, 2},
                                           {2, 1, 3},
                                           {3, 1, 4},
                                           {3, 2, 5},
                                           {3, 0, 6},
                                           {3, 3, 6},
                                           {5, 1, 2},
                                           {6, 1, 1},
                                           {0, 1, 0},
                                           {4, 1, 0},
                                           {7, 1, 0}}) {
        NetResourceNode node;
        node.displayType = c.displayType;
        node.type = c.type;
        EXPECT_EQ(ImageForResource(node), c.image) << c.displayType << "/" << c.type;
    }
}

} // namespace
} // namespace nasdock
