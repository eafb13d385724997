#pragma once

#include "admin/add_share_checks.h"
#include "admin/admin_requests.h"
#include "admin/http_fetcher.h"
#include "records/appliance_info.h"
#include "records/message_icon.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>

namespace nasdock {

class AdminCredentialStore;
class DeviceRegistry;
class DeviceSelection;

// The shared folder an operation is about: its name on the appliance, and whether it has a drive
// letter on this computer (by the mapped drives, never by how it is labelled).
struct SelectedShare {
    QString name;
    bool hasDriveLetter = false;
};

struct AdminCredentials {
    SecretText user;
    SecretText password;
};

// Everything the operations show or ask, and what they report as changed. The main window
// implements it (each call carried into the user-interface thread and waited for, its dialogs and
// message boxes modal to the window); nasdock-cli implements it on the terminal.
class AdminView : public FetchView {
public:
    // A failure report: a message without icon; whatever showed the work as busy stops.
    virtual void ShowErrorText(const QString &text) = 0;
    // A message with an icon.
    virtual void ShowMessage(const QString &text, MessageIcon icon) = 0;
    // A question answered Yes (true) or No.
    virtual bool AskYesNo(const QString &text, MessageIcon icon) = 0;
    // The administrator's user name and password; nothing when the user cancels.
    virtual std::optional<AdminCredentials> AskAdminCredentials(const QString &prompt) = 0;
    // The new shared folder, chosen among the sorted volumes and the free letters; nothing when
    // the user cancels.
    virtual std::optional<AddShareChoice> AskNewShare(const QStringList &volumes, const QStringList &freeLetters) = 0;
    // The folder the operation is about (the share tree's selection in the window); nothing for
    // none.
    virtual std::optional<SelectedShare> SelectedFolder() = 0;
    // The appliance's records changed (a new name, stored credentials): the device list is shown
    // again from the registry.
    virtual void RefreshDeviceView() = 0;
    // The appliance's shared folders changed: the share list is read again.
    virtual void ShareListChanged() = 0;
};

// Drive letters and desktop shortcuts as the operations need them.
class ShareDrives {
public:
    virtual ~ShareDrives() = default;
    // Z down to D, without the letters that are mapped or remembered.
    virtual QStringList FreeDriveLetters() = 0;
    // Maps the appliance's folder shareName to the letter (persistent), at the address the
    // appliance answered from, with the password (an empty one: as a guest); 0 or the platform's
    // error number.
    virtual int ConnectDrive(QChar letter, const ApplianceInfo &appliance, const QString &shareName,
                             const SecretText &password) = 0;
    // Takes the drive letter and desktop shortcut of the folder the operation is about away
    // (no share list refresh).
    virtual void RemoveSelectedFolderLetter() = 0;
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

// The share and device operations on the selected appliance. They use the registry's selection,
// credentials, last search (stored credentials and a new name go into the records) and search
// guard.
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

// Status query of one appliance (by address, network byte order); refreshes its record.
using StatusQuery = std::function<bool(quint32 ipAddress)>;

// Tells the selected appliance the user-interface language unless it has one already or the
// language is English. Runs on the calling thread; no password prompt.
void PushLanguage(const DeviceSelection &selection, AdminCredentialStore &credentials, const StatusQuery &queryStatus,
                  HttpFetcher &fetcher, AdminView &view, const QString &languageName);

} // namespace nasdock
