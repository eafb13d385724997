/*
 * Runs appliance searches on a background thread, one at a time. Both ways to start take the
 * registry's searching flag on the caller's thread and give up if it is taken; the search thread
 * clears it after the search. The window's search also refreshes the mapped drives, drops the
 * selection and redraws the view, whereas the menu's search leaves all three alone.
 */
#include "app/background_search.h"

#include "discovery/search.h"
#include "discovery/search_view.h"
#include "records/device_registry.h"
#include "records/mapped_drive.h"
#include "shares/drive_mapping.h"

#include <QCoreApplication>
#include <QDebug>

namespace nasdock {

BackgroundSearch::BackgroundSearch(ApplianceSearch &search, DeviceRegistry &registry, NetworkDrives &drives,
                                   SearchView &view, std::function<void()> ended)
    : search_(search),
      registry_(registry),
      drives_(drives),
      view_(view),
      ended_(std::move(ended))
{
}

bool BackgroundSearch::StartSearch(SearchShown shown, std::shared_ptr<const void> keepAlive)
{
    if (!registry_.searchGuard().TryStartSearching())
        return false;
    if (shown == SearchShown::InWindow)
        view_.ShowSearchingIcon();
    Launch([this, shown] { SearchThread(shown); }, std::move(keepAlive));
    return true;
}

bool BackgroundSearch::StartMenuSearch(std::function<void()> ended, std::shared_ptr<const void> keepAlive)
{
    if (!registry_.searchGuard().TryStartSearching())
        return false;
    Launch(
        [this, ended = std::move(ended)] {
            search_.SearchAppliances(registry_.lastSearch(), registry_.credentials());
            // Cleared before the callbacks, so that they no longer see a search running.
            registry_.searchGuard().StopSearching();
            if (ended_)
                ended_();
            if (ended)
                ended();
        },
        std::move(keepAlive));
    return true;
}

void BackgroundSearch::Launch(std::function<void()> search, std::shared_ptr<const void> keepAlive)
{
    // The lambda is mutable because it empties its own captured search; captures are const
    // otherwise.
    thread_.Start([search = std::move(search), keepAlive = std::move(keepAlive)]() mutable {
        search();
        // What the search holds goes before its owner may.
        search = nullptr;
    });
}

void BackgroundSearch::WaitForSearch()
{
    thread_.WaitAll();
}

void BackgroundSearch::SearchThread(SearchShown shown)
{
    const bool inWindow = shown == SearchShown::InWindow;
    if (inWindow) {
        view_.SetBusyAnimation(true);
        //% "Searching for Corvantis..."
        view_.ShowSearchingRow(qtTrId("15"));
    }
    // The old list and the selection state are noted before the steps below replace the one and
    // clear the other.
    const std::vector<ApplianceInfo> before = registry_.lastSearch().result()->deviceList;
    const bool wasSelected = registry_.selection().selectedIndex() != -1;
    RefreshMappedDrives(drives_, registry_.driveTable());
    registry_.selection().SetSelectedIndex(-1);
    search_.SearchAppliances(registry_.lastSearch(), registry_.credentials());
    // One arg call fills both places marked %1.
    if (search_.capReached())
        qWarning().noquote() << QStringLiteral("Appliance search: more than %1 appliances answered; only the first %1 "
                                               "to answer are listed")
                                    .arg(kMaxAppliances);
    // A hidden window is redrawn for an unchanged list too if something was selected, because the
    // selection was cleared above and the view would still show it.
    if (inWindow || wasSelected || registry_.lastSearch().result()->deviceList != before)
        view_.RefreshDeviceView();
    registry_.searchGuard().StopSearching();
    if (inWindow) {
        view_.NudgeCursor();
        view_.SetBusyAnimation(false);
    }
    if (ended_)
        ended_();
}

} // namespace nasdock
