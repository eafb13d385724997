/*
 * Stands in for the real window behind WizardView. Calls that change the window are stored in
 * public fields, which a test reads afterwards. Values such as screen, rows and progress hold the
 * last call, while messages, helpPages and posted grow in call order until a test clears them. The
 * fields visible, helpVisible and address also work as input: a test sets them and the logic reads
 * them back. Timers are just map entries, so a test delivers each tick itself.
 */
#pragma once

// A recording window for the wizard's logic.

#include "app/wizard_view.h"

#include <QString>
#include <QStringList>

#include <map>
#include <utility>
#include <vector>

namespace nasdock::testing {

class FakeWizardView final : public WizardView {
public:
    void Render(const WizardScreen &s) override { screen = s; }
    void ShowDeviceRows(const std::vector<DeviceRow> &r, int selected) override
    {
        rows = r;
        selectedRow = selected;
    }
    void SetProgress(int position) override { progress = position; }
    // Starting a timer that already runs replaces its interval, so an id has one entry at most.
    void StartTimer(WizardTimer id, int ms) override { timers[id] = ms; }
    void KillTimer(WizardTimer id) override { timers.erase(id); }
    void ShowMessage(const QString &text, MessageIcon icon) override { messages.push_back({text, icon}); }
    std::optional<QString> AskAddress() override { return address; }
    void OpenHelpWindow(int page) override
    {
        helpPages.push_back(page);
        helpVisible = true;
    }
    bool HelpWindowVisible() const override { return helpVisible; }
    void HideHelpWindow() override { helpVisible = false; }
    bool WindowVisible() const override { return visible; }
    void HideWindow() override { visible = false; }
    void ShowWindowOnTop() override
    {
        visible = true;
        ++broughtToFront;
    }
    void SetTrayIcon(int id) override { trayIcon = id; }
    void SetWaitCursor(bool on) override { waitCursor = on; }
    void PostCommand(CommandId id) override { posted.push_back(id); }
    void QuitProgram() override { quit = true; }

    bool Running(WizardTimer timer) const { return timers.count(timer) != 0; }
    QStringList MessageTexts() const
    {
        QStringList texts;
        for (const auto &m : messages)
            texts << m.first;
        return texts;
    }

    WizardScreen screen;
    std::vector<DeviceRow> rows;
    // Differs from -1, which the logic passes for no selection, so a missing ShowDeviceRows call
    // shows up.
    int selectedRow = -2;
    int progress = -1;
    std::map<WizardTimer, int> timers;
    std::vector<std::pair<QString, MessageIcon>> messages;
    // What the user types when asked for an address (nothing: Cancel).
    std::optional<QString> address;
    std::vector<int> helpPages;
    bool helpVisible = false;
    bool visible = false;
    int broughtToFront = 0;
    int trayIcon = 0;
    bool waitCursor = false;
    std::vector<CommandId> posted;
    bool quit = false;
};

} // namespace nasdock::testing
