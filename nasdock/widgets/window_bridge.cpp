#include "widgets/window_bridge.h"

#include "app/wizard_controller.h"
#include "records/mapped_drive.h"
#include "records/net_resource_node.h"
#include "shares/drive_mapping.h"
#include "widgets/add_share_dlg.h"
#include "widgets/main_wizard.h"
#include "widgets/password_dlg.h"
#include "widgets/share_tree_ctrl.h"

namespace nasdock {

std::shared_ptr<WindowBridge> WindowBridge::Create(MainWizard &window)
{
    return std::shared_ptr<WindowBridge>(new WindowBridge(window), [](WindowBridge *bridge) {
        if (QThread::currentThread() == bridge->thread())
            delete bridge;
        else
            bridge->deleteLater();
    });
}

void WindowBridge::ShowSearchingIcon()
{
    Send([](MainWizard &w) { w.controller_.ShowSearchingIcon(); });
}

// Queued: the search thread switches the animation off and moves the pointer after it has cleared
// `searching`, when the user-interface thread may already be waiting for it to end (a new search
// collects the old thread first).
void WindowBridge::SetBusyAnimation(bool on)
{
    Post([on](MainWizard &w) { w.controller_.SetBusyAnimation(on); });
}

void WindowBridge::ShowSearchingRow(const QString &text)
{
    Send([text](MainWizard &w) { w.controller_.ShowSearchingRow(text); });
}

void WindowBridge::RefreshDeviceView()
{
    Send([](MainWizard &w) { w.controller_.RefreshDeviceView(); });
}

void WindowBridge::NudgeCursor()
{
    Post([](MainWizard &w) { w.NudgeCursor(); });
}

void WindowBridge::BeginShareListing()
{
    Send([](MainWizard &w) {
        // The finish step greets only when the last mapping of the checked folders worked.
        w.controller_.SetMappingFailed(w.mapping_->mappingFailed());
        w.controller_.BeginShareListing();
        w.shareTree_->DeleteAllItems();
    });
}

quint64 WindowBridge::SetTreeRoot(const ShareTreeRoot &root, const ApplianceShares &read)
{
    quint64 ticket = 0;
    Send([root, read, &ticket](MainWizard &w) { ticket = w.shareTree_->SetRoot(root, read); });
    return ticket;
}

bool WindowBridge::ShowTreeFolders(quint64 ticket, const ApplianceShares &read)
{
    bool shown = false;
    Send([ticket, read, &shown](MainWizard &w) { shown = w.shareTree_->ShowFolders(ticket, read); });
    return shown;
}

bool WindowBridge::ListingFoundNothing()
{
    bool nothing = false;
    Send([&nothing](MainWizard &w) {
        const ShareTreeView &tree = *w.shareTree_;
        nothing = w.controller_.noNetworkResource() || tree.ItemCount() <= 1;
    });
    return nothing;
}

void WindowBridge::MarkTreeRootEmpty()
{
    Send([](MainWizard &w) { w.shareTree_->MarkRootEmpty(); });
}

void WindowBridge::SelectTreeRoot()
{
    Send([](MainWizard &w) { w.shareTree_->SelectRoot(); });
}

void WindowBridge::PostNoNetworkResource()
{
    Post([](MainWizard &w) { w.controller_.NoNetworkResource(); });
}

void WindowBridge::ReleaseWorker(quint64 workerId)
{
    Send([workerId](MainWizard &w) { w.controller_.ReleaseWorker(workerId); });
}

void WindowBridge::BeginWaitCursor()
{
    Send([](MainWizard &w) { w.ChangeWaitCursor(1); });
}

void WindowBridge::EndWaitCursor()
{
    Send([](MainWizard &w) { w.ChangeWaitCursor(-1); });
}

void WindowBridge::ShowErrorText(const QString &text)
{
    Send([text](MainWizard &w) { w.controller_.ShowErrorText(text); });
}

void WindowBridge::ShowMessage(const QString &text, MessageIcon icon)
{
    Send([text, icon](MainWizard &w) { w.ShowMessage(text, icon); });
}

bool WindowBridge::AskYesNo(const QString &text, MessageIcon icon)
{
    bool yes = false;
    Send([&](MainWizard &w) { yes = w.AskYesNo(text, icon); });
    return yes;
}

std::optional<AdminCredentials> WindowBridge::AskAdminCredentials(const QString &prompt)
{
    std::optional<AdminCredentials> credentials;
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
        QTreeWidgetItem *item = w.shareTree_->currentItem();
        const NetResourceNode *node = item ? w.shareTree_->Node(item) : nullptr;
        if (node)
            folder = SelectedShare{node->ShareName(),
                                   DriveLetterOfFolder(w.registry().driveTable().Entries(), *node).has_value()};
    });
    return folder;
}

void WindowBridge::ShareListChanged()
{
    Send([](MainWizard &w) { w.StartTimer(TIMER_LIST_SHARES, WizardController::kListSharesDelayMs); });
}

void WindowBridge::RemoveSelectedFolderLetter()
{
    Send([](MainWizard &w) { w.mapping_->UnmapSelectedShare(false); });
}

void WindowBridge::DriveLettersRestored()
{
    Post([](MainWizard &w) { w.controller_.DriveLettersRestored(); });
}

} // namespace nasdock
