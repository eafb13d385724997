/*
 * Hands each call from a worker thread to the main window as a lambda run on the window's thread.
 * Calls that need an answer or a finished effect go through Send, which blocks, so their lambdas
 * may write into locals of the waiting method. Calls that go through Post return at once, so their
 * lambdas carry their own copies. When the window is gone the lambda is skipped and the local
 * keeps its starting value, which is therefore the answer the worker gets: false, 0 or an empty
 * optional.
 */
#include "widgets/window_bridge.h"

#include "app/wizard_controller.h"
#include "records/mapped_drive.h"
#include "records/net_resource_node.h"
#include "shares/drive_mapping.h"
#include "widgets/add_share_dlg.h"
#include "widgets/connection_dlg.h"
#include "widgets/main_wizard.h"
#include "widgets/password_dlg.h"
#include "widgets/share_tree_ctrl.h"
#include "widgets/window_dialogs.h"

namespace nasdock {

std::shared_ptr<WindowBridge> WindowBridge::Create(MainWizard &window)
{
    // The last reference may be dropped on a worker thread, while calls queued to this object are
    // delivered on its own thread. Deleting it directly from the worker could destroy it during
    // such a delivery, so there deleteLater leaves the deletion to the owning thread's event loop.
    // The constructor is private, which rules out std::make_shared.
    return std::shared_ptr<WindowBridge>(new WindowBridge(window), [](WindowBridge *bridge) {
        if (QThread::currentThread() == bridge->thread())
            delete bridge;
        else
            bridge->deleteLater();
    });
}

void WindowBridge::ShowSearchingIcon()
{
    Send([](MainWizard &w) { w.controller().ShowSearchingIcon(); });
}

// Queued: the search thread switches the animation off and moves the pointer after it has cleared
// `searching`, when the user-interface thread may already be waiting for it to end (a new search
// collects the old thread first).
void WindowBridge::SetBusyAnimation(bool on)
{
    Post([on](MainWizard &w) { w.controller().SetBusyAnimation(on); });
}

void WindowBridge::ShowSearchingRow(const QString &text)
{
    Send([text](MainWizard &w) { w.controller().ShowSearchingRow(text); });
}

void WindowBridge::RefreshDeviceView()
{
    Send([](MainWizard &w) { w.controller().RefreshDeviceView(); });
}

void WindowBridge::NudgeCursor()
{
    Post([](MainWizard &w) { w.NudgeCursor(); });
}

void WindowBridge::BeginShareListing()
{
    // All three steps share one Send, so the worker goes on only when the tree has been emptied,
    // and a SetTreeRoot that follows does not meet the old items.
    Send([](MainWizard &w) {
        // The finish step greets only when the last mapping of the checked folders worked.
        w.controller().SetMappingFailed(w.mapping().mappingFailed());
        w.controller().BeginShareListing();
        w.ShareTree()->DeleteAllItems();
    });
}

quint64 WindowBridge::SetTreeRoot(const ShareTreeRoot &root, const ApplianceShares &read)
{
    // Stays 0 when the window is gone. Otherwise it is the number the tree gave this root, which
    // the caller hands back to ShowTreeFolders.
    quint64 ticket = 0;
    Send([root, read, &ticket](MainWizard &w) { ticket = w.ShareTree()->SetRoot(root, read); });
    return ticket;
}

bool WindowBridge::ShowTreeFolders(quint64 ticket, const ApplianceShares &read)
{
    // False stands both for a window that is gone and for a tree that did not show the folders for
    // this ticket.
    bool shown = false;
    Send([ticket, read, &shown](MainWizard &w) { shown = w.ShareTree()->ShowFolders(ticket, read); });
    return shown;
}

bool WindowBridge::ListingFoundNothing()
{
    // A window that is gone gives false, so the worker is not told that the listing was empty.
    bool nothing = false;
    Send([&nothing](MainWizard &w) {
        const ShareTreeView &tree = *w.ShareTree();
        // A count of 1 still means nothing was found; from 2 on there is something besides a
        // single item.
        nothing = w.controller().noNetworkResource() || tree.ItemCount() <= 1;
    });
    return nothing;
}

void WindowBridge::MarkTreeRootEmpty()
{
    Send([](MainWizard &w) { w.ShareTree()->MarkRootEmpty(); });
}

void WindowBridge::SelectTreeRoot()
{
    Send([](MainWizard &w) { w.ShareTree()->SelectRoot(); });
}

void WindowBridge::PostNoNetworkResource()
{
    // The worker does not wait, yet a ListingFoundNothing it sends afterwards still runs after
    // this, because both go through the same event queue in order.
    Post([](MainWizard &w) { w.controller().NoNetworkResource(); });
}

void WindowBridge::ReleaseWorker(quint64 workerId)
{
    Send([workerId](MainWizard &w) { w.controller().ReleaseWorker(workerId); });
}

void WindowBridge::BeginWaitCursor()
{
    Send([](MainWizard &w) { w.BeginWaitCursor(); });
}

void WindowBridge::EndWaitCursor()
{
    Send([](MainWizard &w) { w.EndWaitCursor(); });
}

void WindowBridge::ShowErrorText(const QString &text)
{
    Send([text](MainWizard &w) { w.controller().ShowErrorText(text); });
}

void WindowBridge::ShowMessage(const QString &text, MessageIcon icon)
{
    Send([text, icon](MainWizard &w) { w.ShowMessage(text, icon); });
}

bool WindowBridge::AskYesNo(const QString &text, MessageIcon icon)
{
    bool yes = false;
    Send([&](MainWizard &w) { yes = AskWindowYesNo(w, text, icon); });
    return yes;
}

std::optional<AdminCredentials> WindowBridge::AskAdminCredentials(const QString &prompt)
{
    std::optional<AdminCredentials> credentials;
    // The dialog is a widget, so it must be built, run and destroyed on the window's thread.
    // Capturing by reference is sound only because Send keeps this method's frame alive until the
    // dialog closes.
    Send([&](MainWizard &w) {
        PasswordDlg dialog(prompt, true, &w);
        if (dialog.exec() == QDialog::Accepted)
            credentials = AdminCredentials{SecretText(dialog.userName()), dialog.password()};
    });
    return credentials;
}

std::optional<AddShareChoice> WindowBridge::AskNewShare(const QStringList &volumes, const QStringList &freeLetters)
{
    std::optional<AddShareChoice> choice;
    Send([&](MainWizard &w) {
        AddShareDlg dialog(volumes, freeLetters, &w);
        if (dialog.exec() == QDialog::Accepted)
            choice = dialog.choice();
    });
    return choice;
}

std::optional<SelectedShare> WindowBridge::SelectedFolder()
{
    std::optional<SelectedShare> folder;
    Send([&folder](MainWizard &w) {
        QTreeWidgetItem *item = w.ShareTree()->currentItem();
        // No current item, or an item without a node, leaves the result empty. A folder that has a
        // drive letter in the table gives its share name and true, one without a letter gives its
        // name and false.
        const NetResourceNode *node = item ? w.ShareTree()->Node(item) : nullptr;
        if (node)
            folder = SelectedShare{node->ShareName(),
                                   DriveLetterOfFolder(w.registry().driveTable().Entries(), *node).has_value()};
    });
    return folder;
}

void WindowBridge::ShareListChanged()
{
    Send([](MainWizard &w) { w.controller().ListSharesAgain(); });
}

bool WindowBridge::AskYesNo(const QString &question)
{
    return AskYesNo(question, MessageIcon::Question);
}

std::optional<SecretText> WindowBridge::AskSharePassword(const QString &prompt)
{
    std::optional<SecretText> password;
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // free function.
    Send([&](MainWizard &w) { password = nasdock::AskSharePassword(w, prompt); });
    return password;
}

void WindowBridge::ShowWarning(const QString &text)
{
    Send([text](MainWizard &w) { ShowWindowWarning(w, text); });
}

std::optional<QChar> WindowBridge::ChooseDriveLetter(const QString &remoteName, const std::vector<QChar> &letters)
{
    std::optional<QChar> letter;
    Send([&](MainWizard &w) { letter = nasdock::ChooseDriveLetter(&w, remoteName, letters); });
    return letter;
}

void WindowBridge::RemoveSelectedFolderLetter()
{
    // The operation goes on only once the letter is gone: the removal runs here, on its thread;
    // the selection is read, and the tree told, on the window's.
    std::function<void()> removal;
    std::function<void()> done;
    Send([&](MainWizard &w) {
        // The callback passed here only stores the two steps instead of running them, so the
        // window's thread is free again before the slow part starts.
        w.mapping().UnmapSelectedShare(false, {}, [&](std::function<void()> work, std::function<void()> then) {
            removal = std::move(work);
            done = std::move(then);
        });
    });
    // Still empty when the window is gone or when UnmapSelectedShare handed over no work.
    if (!removal)
        return;
    removal();
    // If the window went away during the removal, this step is skipped although the letter has
    // been removed.
    Send([done](MainWizard &) { done(); });
}

void WindowBridge::DriveLettersRestored()
{
    Post([](MainWizard &w) { w.controller().DriveLettersRestored(); });
}

void WindowBridge::PresenceChanged(const PresenceEvent &event, const QStringList &letters,
                                   const QStringList &reconnected)
{
    // Copies are captured because the caller's references may be dead by the time the queued
    // lambda runs.
    Post([event, letters, reconnected](MainWizard &w) { w.ShowPresenceChange(event, letters, reconnected); });
}

} // namespace nasdock
