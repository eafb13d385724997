#pragma once

#include "admin/add_share_checks.h"
#include "admin/admin_requests.h"
#include "admin/http_fetcher.h"
#include "admin/worker_slot.h"
#include "records/message_icon.h"
#include "records/appliance_info.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>

namespace nasdock {

class DeviceRegistry;

struct AdminCredentials {
    QString user;
    QString password;
};

// Everything the operations show or ask, and what they change on the main window. The main
// window implements it (each call marshalled into the user-interface thread, blocking, with
// its dialogs and message boxes modal to the window); nasdock-cli implements it on the terminal.
class AdminView : public FetchView {
public:
    // A report: OK box without icon, then the progress bar back to 0.
    virtual void ShowErrorText(const QString &text) = 0;
    // OK box with an icon.
    virtual void ShowMessage(const QString &text, MessageIcon icon) = 0;
    // Yes/No box; true for Yes.
    virtual bool AskYesNo(const QString &text, MessageIcon icon) = 0;
    // The password dialog in administrator mode; nothing on Cancel.
    virtual std::optional<AdminCredentials> AskAdminCredentials(const QString &prompt) = 0;
    // The "Add a Shared Folder" dialog with its sorted volumes and the free letters; nothing on
    // Cancel.
    virtual std::optional<AddShareChoice> AskNewShare(const QStringList &volumes, const QStringList &freeLetters) = 0;
    // The text of the share tree's selected item ("Music" or "Music (Z:)"); empty for none.
    virtual QString SelectedShareText() = 0;
    // The device list refilled from the registry (the name-conflict marks recomputed).
    virtual void RefreshDeviceView() = 0;
    // The share list read again (TIMER_LIST_SHARES after 100 ms).
    virtual void StartShareListRefresh() = 0;
};

// Drive letters and desktop shortcuts as the operations need them.
class ShareDrives {
public:
    virtual ~ShareDrives() = default;
    // Z down to D, without the letters that are mapped or remembered.
    virtual QStringList FreeDriveLetters() = 0;
    // Maps \\deviceName\shareName to the letter (persistent); 0 or the platform's error number.
    virtual int ConnectDrive(QChar letter, const QString &deviceName, const QString &shareName,
                             const QString &password) = 0;
    // Removes the letter and desktop shortcut of the share tree's selected folder (no tree refresh).
    virtual void UnmapSelectedShare() = 0;
    // A desktop link with this name to the root of the letter's drive.
    virtual void CreateDesktopShortcut(const QString &name, QChar letter) = 0;
    virtual void RefreshMappedDrives() = 0;
};

// Operation codes of OperationWorker.
inline constexpr int kAddSharedFolder = 1;
inline constexpr int kDeleteSharedFolder = 2;
inline constexpr int kSetUniqueDeviceName = 3;

// The application title, passed as agent name on every request.
QString AgentName();

// The share and device operations on the selected appliance.
class AdminOperations {
public:
    AdminOperations(DeviceRegistry &registry, HttpFetcher &fetcher, AdminView &view, ShareDrives &drives);

    // Runs the operation of the code (others: nothing).
    void OperationWorker(int code);

    // The pause after a new device name was accepted.
    void SetRenamePause(std::chrono::milliseconds pause) { renamePause_ = pause; }

private:
    // The operations, inside the frame OperationWorker sets up.
    void AddSharedFolder(const ApplianceInfo &record);
    void DeleteSharedFolder(const ApplianceInfo &record);
    void SetUniqueDeviceName(const ApplianceInfo &record);

    // The first request of an operation: on 401 one prompt and one retry. Returns whether the
    // status was 200 (then the credentials are stored in the record); otherwise the failure
    // was reported, or the prompt was cancelled. unit holds the fetch-and-scan lock afterwards.
    bool AuthenticatedFetch(std::unique_lock<std::mutex> &unit, const AdminRequest &request,
                            const ApplianceInfo &record, const QString &promptName);
    int PlainFetch(const AdminRequest &request, const ApplianceInfo &record);
    void StoreCredentials(const ApplianceInfo &record, const QString *newName = nullptr);
    QByteArray Scan(const char *marker, bool *missing = nullptr) const;

    DeviceRegistry &registry_;
    HttpFetcher &fetcher_;
    AdminView &view_;
    ShareDrives &drives_;
    std::chrono::milliseconds renamePause_{1000};
};

// While the slot is empty: takes it and runs the operation on a new thread, which gives the
// slot back when it ends and then runs finished (if any) as its last step. False (nothing
// started) while the slot is taken.
bool StartWorker(WorkerSlot &slot, AdminOperations &operations, int code, std::function<void()> finished = {});

// Status query of one appliance (by address, network byte order); refreshes its record.
using StatusQuery = std::function<bool(quint32 ipAddress)>;

// Tells the selected appliance the user-interface language unless it has one already or the
// language is English. Runs on the calling thread; no password prompt.
void PushLanguage(DeviceRegistry &registry, const StatusQuery &queryStatus, HttpFetcher &fetcher, AdminView &view,
                  const QString &languageName);

// PushLanguage off the user-interface thread: the wait cursor shows from now until afterwards
// (opening the web manager) has run after the push; finished (if any) is the thread's last step.
void StartPushLanguage(DeviceRegistry &registry, StatusQuery queryStatus, HttpFetcher &fetcher, AdminView &view,
                       QString languageName, std::function<void()> afterwards, std::function<void()> finished = {});

} // namespace nasdock
