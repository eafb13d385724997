#pragma once

#include <QString>

namespace nasdock {

// What the background search shows while it runs. The main window implements it (marshalling
// each call into the user-interface thread); headless callers pass NullSearchView.
class SearchView {
public:
    virtual ~SearchView() = default;

    // The notification-area icon in its searching state.
    virtual void ShowSearchingIcon() = 0;
    // The wait animation of the main window on or off.
    virtual void SetBusyAnimation(bool on) = 0;
    // The device list replaced by the single searching row with this text.
    virtual void ShowSearchingRow(const QString &text) = 0;
    // The device list refilled from the registry's deviceList.
    virtual void RefreshDeviceView() = 0;
    // The mouse pointer moved up by one pixel, so the pointer shape follows the new state.
    virtual void NudgeCursor() = 0;
};

class NullSearchView final : public SearchView {
public:
    void ShowSearchingIcon() override {}
    void SetBusyAnimation(bool) override {}
    void ShowSearchingRow(const QString &) override {}
    void RefreshDeviceView() override {}
    void NudgeCursor() override {}
};

} // namespace nasdock
