#pragma once

#include "admin/admin_requests.h"
#include "admin/http_fetcher.h"
#include "records/appliance_info.h"

#include <QString>

#include <chrono>
#include <functional>
#include <mutex>

namespace nasdock {

class AdminCredentialStore;
class AdminView;
class DeviceRegistry;
class DeviceSelection;
class ShareDrives;

// Operation codes of OperationWorker.
enum class OperationCode : int {
    AddSharedFolder = 1,
    DeleteSharedFolder = 2,
    SetUniqueDeviceName = 3,
};

// The application title, passed as agent name on every request.
QString AgentName();

// The share and device operations on the selected appliance. They use the registry's selection,
// credentials, last search (stored credentials and a new name go into the records) and search
// guard.
class AdminOperations {
public:
    AdminOperations(DeviceRegistry &registry, HttpFetcher &fetcher, AdminView &view, ShareDrives &drives);

    // Runs the operation of the code (others: nothing).
    void OperationWorker(OperationCode code);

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
