/*
 * In-memory implementations of the interfaces the wizard's logic talks to, so that logic can run
 * without a window, a desktop shell or a network. The view, the shell and the shortcuts store what
 * they are told in public fields for a test to read afterwards. Some of those fields are inputs as
 * well: set beforehand, they decide what the fake answers. The network shares record nothing and
 * answer from a list of folders. Timers do not fire and posted commands are not carried out, so a
 * test must pass both on to the logic itself.
 */
#pragma once

// Recording fakes for the wizard's logic: its window and the desktop shell.

#include "app/wizard_view.h"
#include "platform/http_client.h"
#include "platform/network_shares.h"
#include "platform/shell.h"
#include "platform/shortcuts.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace nasdock::testing {

// An appliance that never answers its administration pages.
class SilentHttpClient final : public HttpClient {
public:
    // All three arguments are ignored, so no body piece is handed to the caller before the empty
    // response returns.
    HttpResponse Get(const HttpRequest &, const WantBody &, const BodyPiece &) override { return {}; }
};

class FakeWizardView final : public WizardView {
public:
    // Keeps the latest screen; earlier ones are overwritten and not counted.
    void Render(const WizardScreen &s) override { screen = s; }
    void ShowDeviceRows(const std::vector<DeviceRow> &r, int selected) override
    {
        rows = r;
        selectedRow = selected;
    }
    void SetProgress(int position) override { progress = position; }
    // There is one entry per id, so starting a running timer again replaces its interval. The
    // entry stays until KillTimer, which accepts an id that is not running.
    void StartTimer(int id, int ms) override { timers[id] = ms; }
    void KillTimer(int id) override { timers.erase(id); }
    void ShowMessage(const QString &text, MessageIcon icon) override { messages.push_back({text, icon}); }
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
        // Counted apart from `visible`, so a second call on a window already shown can still be
        // noticed.
        visible = true;
        ++broughtToFront;
    }
    void SetTrayIcon(int id) override { trayIcon = id; }
    void SetWaitCursor(bool on) override { waitCursor = on; }
    void PostCommand(int id) override { posted.push_back(id); }
    void QuitProgram() override { quit = true; }

    bool Running(int timerId) const { return timers.count(timerId) != 0; }
    QStringList MessageTexts() const
    {
        QStringList texts;
        for (const auto &m : messages)
            texts << m.first;
        return texts;
    }

    WizardScreen screen;
    std::vector<DeviceRow> rows;
    // The start value differs from both -1 and a row index, so a test can tell that ShowDeviceRows
    // has not been called yet.
    int selectedRow = -2;
    // Likewise, -1 is distinct from a real SetProgress(0).
    int progress = -1;
    std::map<int, int> timers;
    std::vector<std::pair<QString, MessageIcon>> messages;
    std::vector<int> helpPages;
    bool helpVisible = false;
    bool visible = false;
    int broughtToFront = 0;
    int trayIcon = 0;
    bool waitCursor = false;
    std::vector<int> posted;
    bool quit = false;
};

class FakeShell final : public Shell {
public:
    void OpenUrl(const QString &url) override { opened << url; }
    void Run(const QString &program, const QStringList &arguments) override { runs.push_back({program, arguments}); }
    QString DefaultBrowserEntry() override
    {
        ++browserLookups;
        return browserEntry;
    }
    // An exact, case-sensitive match against the list, which starts empty: until a test fills it,
    // no program is runnable.
    bool IsRunnable(const QString &program) override { return runnable.contains(program); }

    QString browserEntry;
    QStringList runnable;
    int browserLookups = 0;
    QStringList opened;
    std::vector<std::pair<QString, QStringList>> runs;
};

// Every appliance shares the same folders, open to guests.
class FakeNetworkShares final : public NetworkShares {
public:
    int GetResourceInformation(const NetResourceNode &resource, NetResourceNode &out) override
    {
        out = resource;
        out.provider = QString::fromUtf16(kWindowsNetworkProvider);
        return win_error::kSuccess;
    }
    std::unique_ptr<Enumeration> OpenEnum(const NetResourceNode &container, int *error) override
    {
        *error = win_error::kSuccess;
        // The listing gets its own copy of the folders, so changing `folders` later does not
        // disturb an enumeration already open.
        return std::make_unique<Listing>(container.remoteName, folders);
    }
    int TestAccess(const QString &) override { return win_error::kSuccess; }

    QStringList folders{QStringLiteral("Shared Files"), QStringLiteral("config"), QStringLiteral("Music")};

private:
    class Listing final : public Enumeration {
    public:
        Listing(QString server, QStringList names) : server_(std::move(server)), names_(std::move(names)) {}
        int Next(NetResourceNode &entry) override
        {
            // The position does not move past the end, so further calls keep returning
            // kNoMoreItems.
            if (next_ >= names_.size())
                return win_error::kNoMoreItems;
            // Clears what an earlier call left in the caller's node before the fields are set.
            entry = NetResourceNode{};
            entry.displayType = kDisplayTypeShare;
            entry.usage = kUsageConnectable;
            // For a server `\\NAS` the first entry is `\\NAS\Shared Files`; the index advances
            // after the name is read.
            entry.remoteName = server_ + u'\\' + names_.at(next_++);
            entry.provider = QString::fromUtf16(kWindowsNetworkProvider);
            return win_error::kSuccess;
        }

    private:
        QString server_;
        QStringList names_;
        qsizetype next_ = 0;
    };
};

class FakeShortcuts final : public Shortcuts {
public:
    bool Create(const QString &name, const QUrl &target) override
    {
        // An existing link of the same name is replaced, and that counts as success too.
        links[name] = target;
        return true;
    }
    // erase returns the number of entries removed, so removing an unknown name gives false.
    bool Remove(const QString &name) override { return links.erase(name) > 0; }
    bool Exists(const QString &name) override { return links.count(name) > 0; }

    std::map<QString, QUrl> links;
};

} // namespace nasdock::testing
