#pragma once

#include "app/background_work.h"
#include "shares/drive_mapping.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <memory>

namespace nasdock {

class MainWizard;

// Carries the calls of the background threads (search, share listing, operations, language
// push, drive letters) into the user-interface thread: blocking where the caller needs the effect before it goes
// on, queued where it does not (the order of the calls of one thread is kept either way). Once
// the window is gone every call does nothing, and questions and dialogs answer No or Cancel.
class WindowBridge final : public QObject, public WorkViews, public DriveMappingView {
public:
    // Made on the user-interface thread; it is deleted there too, whichever thread lets it go.
    static std::shared_ptr<WindowBridge> Create(MainWizard &window);

    // The window is going: from now on every call does nothing.
    void Detach() { window_.store(nullptr); }

    // Runs f with the window on the user-interface thread and waits for it.
    template <typename F> void Send(F f)
    {
        if (window_.load() == nullptr)
            return;
        auto run = [this, f] {
            if (MainWizard *w = window_.load())
                f(*w);
        };
        if (QThread::currentThread() == thread())
            run();
        else
            QMetaObject::invokeMethod(this, run, Qt::BlockingQueuedConnection);
    }

    // Queues f with the window to the user-interface thread.
    template <typename F> void Post(F f)
    {
        QMetaObject::invokeMethod(
            this,
            [this, f] {
                if (MainWizard *w = window_.load())
                    f(*w);
            },
            Qt::QueuedConnection);
    }

    // SearchView
    void ShowSearchingIcon() override;
    void SetBusyAnimation(bool on) override;
    void ShowSearchingRow(const QString &text) override;
    void RefreshDeviceView() override;
    void NudgeCursor() override;

    // ShareListingHost
    void BeginShareListing() override;
    quint64 SetTreeRoot(const ShareTreeRoot &root, const ApplianceShares &read) override;
    bool ShowTreeFolders(quint64 ticket, const ApplianceShares &read) override;
    bool ListingFoundNothing() override;
    void MarkTreeRootEmpty() override;
    void SelectTreeRoot() override;
    void PostNoNetworkResource() override;
    void ReleaseWorker(quint64 workerId) override;

    // AdminView
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    void ShowErrorText(const QString &text) override;
    void ShowMessage(const QString &text, MessageIcon icon) override;
    bool AskYesNo(const QString &text, MessageIcon icon) override;
    std::optional<AdminCredentials> AskAdminCredentials(const QString &prompt) override;
    std::optional<AddShareChoice> AskNewShare(const QStringList &volumes, const QStringList &freeLetters) override;
    std::optional<SelectedShare> SelectedFolder() override;
    void ShareListChanged() override;

    // DriveMappingView (SetBusyAnimation and ShowErrorText as above)
    bool AskYesNo(const QString &question) override;
    std::optional<SecretText> AskSharePassword(const QString &prompt) override;
    void ShowWarning(const QString &text) override;
    std::optional<QChar> ChooseDriveLetter(const QString &remoteName, const std::vector<QChar> &letters) override;

    // WorkViews
    void RemoveSelectedFolderLetter() override;
    void DriveLettersRestored() override;
    // WatchView
    void PresenceChanged(const PresenceEvent &event, const QStringList &letters,
                         const QStringList &reconnected) override;

private:
    explicit WindowBridge(MainWizard &window) : window_(&window) {}

    std::atomic<MainWizard *> window_;
};

} // namespace nasdock
