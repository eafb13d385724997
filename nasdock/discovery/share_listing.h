#pragma once

#include <QString>

namespace nasdock {

class DeviceRegistry;
class NetworkDrives;
struct ApplianceInfo;

// The appliance as the root of the share tree: a container on the global network.
struct ShareTreeRoot {
    QString localName;   // "\\" + ipText
    QString remoteName;  // "\\" + deviceName
    QString comment;     // deviceName

    bool operator==(const ShareTreeRoot &) const = default;
};

// The texts of the record's server resource (ServerResource).
ShareTreeRoot ShareTreeRootFor(const ApplianceInfo &record);

// The share tree as the main window uses it (user-interface thread only). The tree of the
// shared-folders work implements it; until then a placeholder shows the appliance item alone.
class ShareTreeView {
public:
    virtual ~ShareTreeView() = default;

    virtual void SetCheckBoxes(bool on) = 0;
    virtual void DeleteAllItems() = 0;
    // Inserts the appliance's item and expands it, which lists its folders. A tree that cannot
    // reach the appliance's network resources reports it through the main window's
    // noNetworkResource flag.
    virtual void SetRoot(const ShareTreeRoot &root) = 0;
    virtual int ItemCount() const = 0;
    // The top-level item gets image 9 (an appliance without folders).
    virtual void MarkRootEmpty() = 0;
    virtual void SelectRoot() = 0;
    // The network path ("\\server\share...") of the selected item; empty when none is selected.
    virtual QString SelectedNetworkPath() const = 0;
    // False for a tree that does not list folders yet: its lone appliance item is no sign of an
    // appliance without folders.
    virtual bool ListsFolders() const { return true; }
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
    virtual void SetTreeRoot(const ShareTreeRoot &root) = 0;
    // After SetTreeRoot: whether the listing found no network resource or no folder.
    virtual bool ListingFoundNothing() = 0;
    virtual void MarkTreeRootEmpty() = 0;
    virtual void SelectTreeRoot() = 0;
    virtual void PostNoNetworkResource() = 0;
    virtual void NudgeCursor() = 0;
    // Empties the worker slot if it still holds this worker.
    virtual void ReleaseWorker(quint64 workerId) = 0;
};

// Roots the share tree at the selected appliance (the first one when none is selected).
void ListDeviceShares(ShareListingHost &host, DeviceRegistry &registry, NetworkDrives &drives);

// The body of the share-listing worker: the listing, then the slot is given back.
void ShareListingThread(ShareListingHost &host, DeviceRegistry &registry, NetworkDrives &drives, quint64 workerId);

} // namespace nasdock
