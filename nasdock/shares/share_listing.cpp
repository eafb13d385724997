/*
 * Reads the selected appliance in two stages and hands each to the host as soon as it is there:
 * first the root, then the folders. The ticket from SetTreeRoot ties the stages together, so a
 * listing overtaken in between can be told apart. The worker's body wraps this and then gives its
 * slot back.
 */
#include "shares/share_listing.h"

#include "records/appliance_info.h"
#include "records/device_registry.h"
#include "records/mapped_drive.h"
#include "records/net_resource_node.h"
#include "shares/drive_mapping.h"
#include "shares/share_tree.h"

namespace nasdock {

ShareTreeRoot ShareTreeRootFor(const ApplianceInfo &record)
{
    // Built by the same call as the resource ListDeviceShares reads, so the root's texts match it.
    const NetResourceNode server = ServerResource(record.deviceName, record.ipText);
    return ShareTreeRoot{server.localName, server.remoteName, server.comment};
}

void ListDeviceShares(ShareListingHost &host, DeviceRegistry &registry, NetworkDrives &drives, NetworkShares &shares)
{
    host.SetBusyAnimation(true);
    RefreshMappedDrives(drives, registry.driveTable());
    host.BeginShareListing();
    DeviceSelection &selection = registry.selection();
    if (selection.selectedIndex() < 0)
        selection.SetSelectedIndex(0);
    const auto record = selection.SelectedRecord();
    // Without a named record the tree stays as BeginShareListing left it, emptied.
    if (record && !record->deviceName.isEmpty()) {
        ApplianceShares read = ReadApplianceShares(shares, selection, registry.lastSearch(),
                                                   ServerResource(record->deviceName, record->ipText));
        bool overtaken = false;
        // A ticket of 0 skips the folder read but leaves overtaken false, so the check for an
        // empty listing still runs.
        if (const quint64 ticket = host.SetTreeRoot(ShareTreeRootFor(*record), read)) {
            // The slow read falls between the two host calls, while the root item is already
            // showing.
            ReadApplianceFolders(shares, registry.lastSearch(), read);
            overtaken = !host.ShowTreeFolders(ticket, read);
        }
        if (!overtaken) {
            if (host.ListingFoundNothing()) {
                host.MarkTreeRootEmpty();
                host.PostNoNetworkResource();
            }
            host.SelectTreeRoot();
        }
    }
    host.SetBusyAnimation(false);
}

void ShareListingThread(ShareListingHost &host, DeviceRegistry &registry, NetworkDrives &drives, NetworkShares &shares,
                        quint64 workerId)
{
    ListDeviceShares(host, registry, drives, shares);
    host.NudgeCursor();
    host.ReleaseWorker(workerId);
    host.SetBusyAnimation(false);
}

} // namespace nasdock
