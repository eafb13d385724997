#pragma once

#include <QString>

namespace nasdock {

class DeviceRegistry;
class NetworkDrives;
class NetworkShares;
struct ApplianceInfo;
struct ApplianceShares;

// The appliance as the root of the share tree: a container on the global network.
struct ShareTreeRoot {
    QString localName;  // "\\" + ipText
    QString remoteName; // "\\" + deviceName
    QString comment;    // deviceName

    bool operator==(const ShareTreeRoot &) const = default;
};

// The texts of the record's server resource (ServerResource).
ShareTreeRoot ShareTreeRootFor(const ApplianceInfo &record);

// The share tree as the main window uses it (user-interface thread only).
class ShareTreeView {
public:
    virtual ~ShareTreeView() = default;

    virtual void SetCheckBoxes(bool on) = 0;
    virtual void DeleteAllItems() = 0;
    // Inserts the appliance's item as read by the share listing (no network call) and starts
    // its expansion: the item shows "Connecting..." until ShowFolders with the ticket returned
    // here (0: the tree waits for no folders). A tree whose appliance cannot be reached reports
    // it through the main window's noNetworkResource flag.
    virtual quint64 SetRoot(const ShareTreeRoot &root, const ApplianceShares &read) = 0;
    // Ends the expansion SetRoot started with the appliance's folders as read by the listing.
    // Folders brought with an older ticket (of a listing overtaken by a newer one) are dropped:
    // false.
    virtual bool ShowFolders(quint64 ticket, const ApplianceShares &read) = 0;
    virtual int ItemCount() const = 0;
    // The top-level item gets image 9 (an appliance without folders).
    virtual void MarkRootEmpty() = 0;
    virtual void SelectRoot() = 0;
    // The network path ("\\server\share...") of the selected item; empty when none is selected.
    virtual QString SelectedNetworkPath() const = 0;
};

// What the share-listing thread asks of the main window; each call is carried out on the
// user-interface thread before it returns, except PostNoNetworkResource, which is queued.
class ShareListingHost {
public:
    virtual ~ShareListingHost() = default;

    virtual void SetBusyAnimation(bool on) = 0;
    // Clears noNetworkResource; the tree gets check boxes and the status text of the step
    // (shared folders or finish); the tree is emptied.
    virtual void BeginShareListing() = 0;
    // The tree's SetRoot and ShowFolders (ShareTreeView).
    virtual quint64 SetTreeRoot(const ShareTreeRoot &root, const ApplianceShares &read) = 0;
    virtual bool ShowTreeFolders(quint64 ticket, const ApplianceShares &read) = 0;
    // After SetTreeRoot: whether the listing found no network resource or no folder.
    virtual bool ListingFoundNothing() = 0;
    virtual void MarkTreeRootEmpty() = 0;
    virtual void SelectTreeRoot() = 0;
    virtual void PostNoNetworkResource() = 0;
    virtual void NudgeCursor() = 0;
    // Empties the worker slot if it still holds this worker.
    virtual void ReleaseWorker(quint64 workerId) = 0;
};

// Roots the share tree at the selected appliance (the first one when none is selected). The
// appliance and its folders are read here, on the listing's thread, with its own connections of
// shares; the tree shows what was read without a network call of its own. A listing overtaken
// by a newer one while it reads ends without a word: the newer one shows and reports.
void ListDeviceShares(ShareListingHost &host, DeviceRegistry &registry, NetworkDrives &drives, NetworkShares &shares);

// The body of the share-listing worker: the listing, then the slot is given back.
void ShareListingThread(ShareListingHost &host, DeviceRegistry &registry, NetworkDrives &drives, NetworkShares &shares,
                        quint64 workerId);

} // namespace nasdock
