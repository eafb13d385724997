// The share listing: where it roots the tree and what it tells its host.
#include "platform_fakes.h"

#include "platform/network_drives.h"
#include "records/device_registry.h"
#include "shares/share_listing.h"
#include "shares/share_tree.h"

#include <gtest/gtest.h>

using namespace nasdock;
using namespace nasdock::testing;

namespace {

// Stands for a machine without network drives: the queries come back empty and both changes fail,
// so the listing finds no connected letters here.
class NoDrives final : public NetworkDrives {
public:
    std::vector<DriveLetterEntry> Connections() override { return {}; }
    std::uint32_t LogicalDrives() override { return 0; }
    UniversalName GetUniversalName(QChar) override { return {}; }
    int AddConnection(QChar, const QString &, const std::optional<SecretText> &, bool,
                      const ApplianceIdentity &) override
    {
        return win_error::kNoNetwork;
    }
    int CancelConnection(QChar, bool, bool) override { return win_error::kNotConnected; }
    QString LocalPath(QChar) override { return {}; }
};

class RecordingHost final : public ShareListingHost {
public:
    void SetBusyAnimation(bool on) override { calls << (on ? "busy on" : "busy off"); }
    void BeginShareListing() override { calls << "begin"; }
    // Hands out ticket 42 when the tree will wait for folders and 0 when it will not. The listing
    // passes the ticket back with the folders, which shows up as "folders 42" in the calls; after
    // 0 it delivers none.
    quint64 SetTreeRoot(const ShareTreeRoot &r, const ApplianceShares &read) override
    {
        root = r;
        appliance = read.appliance;
        calls << "root";
        return awaitFolders ? 42 : 0;
    }
    bool ShowTreeFolders(quint64 ticket, const ApplianceShares &read) override
    {
        calls << QStringLiteral("folders %1").arg(ticket);
        // value_or yields a temporary copy; reading its data member directly in the loop header
        // keeps it alive for the whole loop. A read without folders gives no turns.
        for (const ShareEnumeration::Entry &entry : read.folders.value_or(ShareEnumeration{}).entries)
            folders << entry.node.remoteName;
        // False tells the listing that a newer one has taken over the tree, and it then stops
        // reporting.
        return !overtaken;
    }
    bool ListingFoundNothing() override { return nothing; }
    void MarkTreeRootEmpty() override { calls << "mark empty"; }
    void SelectTreeRoot() override { calls << "select"; }
    void PostNoNetworkResource() override { calls << "post 1124"; }
    void NudgeCursor() override { calls << "nudge"; }
    void ReleaseWorker(quint64 id) override { calls << QStringLiteral("release %1").arg(id); }

    QStringList calls;
    ShareTreeRoot root;
    std::optional<NetResourceNode> appliance;
    QStringList folders;
    bool nothing = false;
    bool awaitFolders = true;
    bool overtaken = false;
};

TEST(ShareListing, RootsTheTreeAtTheSelectedApplianceOrTheFirst)
{
    DeviceRegistry registry;
    NoDrives drives;
    registry.lastSearch().PublishSearchResult(
        {NamedRecord("KX-Corvantis", "192.0.2.21"), NamedRecord("Office", "192.0.2.20")});
    // With nothing selected (-1), the listing must pick the first record itself and store index 0
    // in the registry.
    registry.selection().SetSelectedIndex(-1);
    FakeNetworkShares shares;
    RecordingHost host;
    ShareListingThread(host, registry, drives, shares, 7);
    EXPECT_EQ(registry.selection().selectedIndex(), 0);
    EXPECT_EQ(host.root, (ShareTreeRoot{"\\\\192.0.2.21", "\\\\KX-Corvantis", "KX-Corvantis"}));
    // The first six calls are those of the listing itself; the thread function adds the nudge, the
    // release of worker id 7 and a last "busy off".
    EXPECT_EQ(host.calls, (QStringList{"busy on", "begin", "root", "folders 42", "select", "busy off", "nudge",
                                       "release 7", "busy off"}));
    // The listing read the appliance and its folders for the tree ("config" left out).
    ASSERT_TRUE(host.appliance);
    EXPECT_EQ(host.appliance->localName, "\\\\192.0.2.21");
    EXPECT_EQ(host.folders, (QStringList{"\\\\KX-Corvantis\\Shared Files", "\\\\KX-Corvantis\\Music"}));

    // A tree that does not wait for folders (the appliance cannot be reached) gets none.
    RecordingHost empty;
    empty.nothing = true;
    empty.awaitFolders = false;
    registry.selection().SetSelectedIndex(1);
    ListDeviceShares(empty, registry, drives, shares);
    EXPECT_EQ(empty.root.comment, "Office");
    // Ticket 0 leads straight past ShowTreeFolders, and ListingFoundNothing then brings the empty
    // mark and the posted message before the root is selected.
    EXPECT_EQ(empty.calls, (QStringList{"busy on", "begin", "root", "mark empty", "post 1124", "select", "busy off"}));

    // Overtaken by a newer listing while it read: no report, no selection.
    RecordingHost overtaken;
    // Set as well, so that the absence of "mark empty" and "post 1124" below comes from the false
    // return and not from a listing that found something.
    overtaken.nothing = true;
    overtaken.overtaken = true;
    ListDeviceShares(overtaken, registry, drives, shares);
    EXPECT_EQ(overtaken.calls, (QStringList{"busy on", "begin", "root", "folders 42", "busy off"}));

    // No appliance: the tree stays empty.
    DeviceRegistry none;
    RecordingHost nothing;
    ListDeviceShares(nothing, none, drives, shares);
    EXPECT_EQ(nothing.calls, (QStringList{"busy on", "begin", "busy off"}));
}

} // namespace
