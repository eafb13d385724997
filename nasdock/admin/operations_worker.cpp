#include "admin/operations_worker.h"

#include "admin/admin_view.h"
#include "admin/reply_scanner.h"
#include "admin/share_drives.h"
#include "records/device_registry.h"
#include "shares/drive_mapping.h"

#include <QCoreApplication>

#include <thread>

namespace nasdock {

namespace {

// Ends the busy animation and the wait cursor however an operation ends.
class OperationFrame {
public:
    explicit OperationFrame(AdminView &view) : view_(view) { view_.BeginWaitCursor(); }
    ~OperationFrame()
    {
        view_.SetBusyAnimation(false);
        view_.EndWaitCursor();
    }
    OperationFrame(const OperationFrame &) = delete;
    OperationFrame &operator=(const OperationFrame &) = delete;

private:
    AdminView &view_;
};

bool SameRecord(const ApplianceInfo &a, const ApplianceInfo &b)
{
    return a.macAddress == b.macAddress && a.ipText == b.ipText;
}

QString CouldNotGetDeviceInformation()
{
    //% "Could not get the device information from the Corvantis."
    return qtTrId("57367");
}

// One request with the given credentials, encoded for this request only and wiped after it.
int FetchWithCredentials(HttpFetcher &fetcher, const AdminRequest &request, const ApplianceInfo &record,
                         const SecretText &user, const SecretText &password)
{
    QByteArray userBytes = request.Encode(user.View());
    QByteArray passwordBytes = request.Encode(password.View());
    const int status =
        fetcher.Fetch(AgentName(), request.HostOf(record), kAdminPort, request.target, userBytes, passwordBytes);
    WipeText(userBytes);
    WipeText(passwordBytes);
    return status;
}

} // namespace

QString AgentName()
{
    //% "Corvantis Quorvale"
    return qtTrId("57344");
}

AdminOperations::AdminOperations(DeviceRegistry &registry, HttpFetcher &fetcher, AdminView &view, ShareDrives &drives)
    : registry_(registry),
      fetcher_(fetcher),
      view_(view),
      drives_(drives)
{
}

void AdminOperations::OperationWorker(OperationCode code)
{
    if (code != OperationCode::AddSharedFolder && code != OperationCode::DeleteSharedFolder &&
        code != OperationCode::SetUniqueDeviceName)
        return;
    // The common frame: the selected record, the busy cursor and animation, and the record's
    // stored credentials as the current ones.
    const std::optional<ApplianceInfo> selected = registry_.selection().SelectedRecord();
    if (!selected)
        return;
    const ApplianceInfo record = *selected;
    OperationFrame frame(view_);
    registry_.credentials().SetAdminCredentials(record.adminUser, record.adminPassword);

    if (code == OperationCode::AddSharedFolder)
        AddSharedFolder(record);
    else if (code == OperationCode::DeleteSharedFolder)
        DeleteSharedFolder(record);
    else
        SetUniqueDeviceName(record);
}

int AdminOperations::PlainFetch(const AdminRequest &request, const ApplianceInfo &record)
{
    const AdminCredentialStore &credentials = registry_.credentials();
    return FetchWithCredentials(fetcher_, request, record, credentials.adminUser(), credentials.adminPassword());
}

QByteArray AdminOperations::Scan(const char *marker, bool *missing) const
{
    return ScanReply(fetcher_.replyFilePath(), marker, missing);
}

bool AdminOperations::AuthenticatedFetch(std::unique_lock<std::mutex> &unit, const AdminRequest &request,
                                         const ApplianceInfo &record, const QString &promptName)
{
    unit.lock();
    int status = PlainFetch(request, record);
    if (status == 401) {
        // Nobody waits on the reply file while the user types.
        unit.unlock();
        const std::optional<AdminCredentials> credentials = view_.AskAdminCredentials(AdminPasswordPrompt(promptName));
        if (!credentials)
            return false;
        registry_.credentials().SetAdminCredentials(credentials->user, credentials->password);
        unit.lock();
        status = PlainFetch(request, record);
    }
    if (status == 200) {
        StoreCredentials(record);
        return true;
    }
    unit.unlock();
    if (status == 401) {
        //% "Invalid username or password."
        view_.ShowErrorText(qtTrId("57365"));
    } else {
        view_.ShowErrorText(CouldNotGetDeviceInformation());
    }
    return false;
}

void AdminOperations::StoreCredentials(const ApplianceInfo &record, const QString *newName)
{
    // The pair is kept as the record keeps it: at most kCredentialBytes each, memory only.
    const SecretText user = registry_.credentials().adminUser().Fitted(kCredentialBytes);
    const SecretText password = registry_.credentials().adminPassword().Fitted(kCredentialBytes);
    registry_.lastSearch().UpdateDeviceList([&](std::vector<ApplianceInfo> &deviceList) {
        for (ApplianceInfo &entry : deviceList) {
            if (!SameRecord(entry, record))
                continue;
            entry.adminUser = user;
            entry.adminPassword = password;
            if (newName)
                entry.deviceName = *newName;
            break;
        }
    });
}

void AdminOperations::AddSharedFolder(const ApplianceInfo &record)
{
    std::unique_lock unit(fetcher_.unitMutex(), std::defer_lock);
    if (!AuthenticatedFetch(unit, VolumeListRequest(), record, record.deviceName))
        return;
    bool missing = false;
    const QByteArray volumeList = Scan(kPoolNamesMarker, &missing);
    unit.unlock();
    if (missing) {
        view_.ShowErrorText(CouldNotGetDeviceInformation());
        return;
    }
    if (volumeList.isEmpty()) {
        //% "Could not get the volume information from your Corvantis. If you recently changed the Corvantis's device name, you may need to turn off your Corvantis and back on."
        view_.ShowErrorText(qtTrId("57383"));
        return;
    }

    const std::optional<AddShareChoice> choice =
        view_.AskNewShare(VolumeEntries(volumeList), drives_.FreeDriveLetters());
    if (!choice)
        return;

    unit.lock();
    AdminRequest create = CreateShareRequest(choice->shareName, choice->volume, choice->sharePassword);
    const int status = PlainFetch(create, record);
    WipeText(create.target);
    const bool created = status == 200 && !Scan(kCreateShareSuccessMarker).isEmpty();
    unit.unlock();
    if (status != 200) {
        // Whether the folder was made is not known: nothing more is done with it.
        view_.ShowErrorText(CouldNotGetDeviceInformation());
        return;
    }
    const QString path = NetworkPath(record.deviceName, choice->shareName);
    if (created) {
        //% "Shared folder %1 successfully created."
        view_.ShowMessage(qtTrId("57371").arg(path), MessageIcon::Information);
    } else {
        //% "Could not create the share."
        view_.ShowMessage(qtTrId("57372"), MessageIcon::Exclamation);
    }

    // The letter is tried whether or not the share was created.
    if (choice->driveLetter.compare(NoDriveLetterText(), Qt::CaseInsensitive) != 0 && !choice->driveLetter.isEmpty()) {
        const QChar letter = choice->driveLetter.at(0).toUpper();
        if (drives_.ConnectDrive(letter, record, choice->shareName, choice->sharePassword) != 0) {
            //% "Cannot map the drive letter now."
            view_.ShowErrorText(qtTrId("11"));
        } else {
            //% "Do you want to create Desktop shortcut(s) to the drive letter(s)?"
            if (view_.AskYesNo(qtTrId("57351"), MessageIcon::Question)) {
                drives_.CreateDesktopShortcut(ShortcutName(choice->shareName, record.deviceName, QString(letter)),
                                              letter);
            }
            drives_.RefreshMappedDrives();
        }
    }
    view_.ShareListChanged();
}

void AdminOperations::DeleteSharedFolder(const ApplianceInfo &record)
{
    const std::optional<SelectedShare> folder = view_.SelectedFolder();
    if (!folder || folder->name.isEmpty())
        return;
    const bool mapped = folder->hasDriveLetter;
    const QString &shareName = folder->name;
    const QByteArray key = shareName.toUtf8();
    const QString path = NetworkPath(record.deviceName, shareName);

    std::unique_lock unit(fetcher_.unitMutex(), std::defer_lock);
    if (!AuthenticatedFetch(unit, ShareInfoRequest(), record, record.deviceName))
        return;
    // Every value of the share information is read before anything is asked.
    bool missing = false;
    const QByteArray foreignShares = Scan(kForeignSharesMarker, &missing);
    const QByteArray foreignDisks = Scan(kForeignShareDisksMarker);
    const QByteArray shares = Scan(kSharesMarker);
    const QByteArray pools = Scan(kSharePoolsMarker);
    const QByteArray disconnectedAlready = Scan(kDisconnectSuccessMarker);
    unit.unlock();
    if (missing) {
        view_.ShowErrorText(CouldNotGetDeviceInformation());
        return;
    }

    const int k = ListIndexOf(foreignShares, key);
    if (k >= 0) {
        //% "This is a shared folder in the external USB drive connected to the Corvantis and cannot be deleted here.\n\nDo you want to safely remove the disk instead?"
        if (!view_.AskYesNo(qtTrId("57380"), MessageIcon::Question))
            return;
        const QByteArray disk = ListItemAt(foreignDisks, k);
        bool removed = !disconnectedAlready.isEmpty();
        if (!disk.isEmpty()) {
            unit.lock();
            const int status = PlainFetch(SafeRemovalRequest(disk), record);
            removed = status == 200 && !Scan(kDisconnectSuccessMarker).isEmpty();
            unit.unlock();
            // The disk may still be in use: the user hears that the exchange failed and that the
            // disk was not removed.
            if (status != 200)
                view_.ShowErrorText(CouldNotGetDeviceInformation());
        }
        if (removed) {
            //% "The external USB drive is safely removed."
            view_.ShowMessage(qtTrId("57381"), MessageIcon::Information);
            view_.ShareListChanged();
        } else {
            //% "Could not safely remove the external USB drive now. Try again later."
            view_.ShowMessage(qtTrId("57382"), MessageIcon::Exclamation);
        }
        return;
    }

    const int i = ListIndexOf(shares, key);
    if (i < 0) {
        //% "The shared folder was not found in your Corvantis. You may need to turn off your Corvantis and back on or restart this computer to flush out the shared information from the cache buffer."
        view_.ShowErrorText(qtTrId("57379"));
        return;
    }
    const QByteArray volume = ListItemAt(pools, i);
    if (volume.isEmpty()) {
        //% "Could not find the volume information for the shared folder."
        view_.ShowErrorText(qtTrId("57378"));
        return;
    }
    //% "Deleting shared folder %1 will erase all data in that folder. Are you sure?"
    if (!view_.AskYesNo(qtTrId("57377").arg(path), MessageIcon::None))
        return;
    //% "Are you really sure you want to delete the shared folder now?"
    if (!view_.AskYesNo(qtTrId("57384"), MessageIcon::Question))
        return;
    if (mapped)
        drives_.RemoveSelectedFolderLetter();

    unit.lock();
    const int status = PlainFetch(DeleteShareRequest(key, volume), record);
    const bool deleted = status == 200 && !Scan(kDeleteShareSuccessMarker).isEmpty();
    unit.unlock();
    if (status != 200) {
        view_.ShowErrorText(CouldNotGetDeviceInformation());
        return;
    }
    if (deleted) {
        //% "Shared folder %1 successfully deleted."
        view_.ShowMessage(qtTrId("57375").arg(path), MessageIcon::Information);
        view_.ShareListChanged();
    } else {
        //% "Could not delete shared folder %1."
        view_.ShowMessage(qtTrId("57376").arg(path), MessageIcon::Exclamation);
    }
}

void AdminOperations::SetUniqueDeviceName(const ApplianceInfo &record)
{
    const QString newName = UniqueDeviceName(record);
    if (SameText(newName, record.deviceName)) {
        //% "No changes to be made. The device name %1 is already a unique name."
        view_.ShowMessage(qtTrId("57386").arg(newName), MessageIcon::Information);
        return;
    }
    //% "Setting a unique device name for your Corvantis may disable existing drive mappings. You may need to remap all the shared folders on all the client systems connected to this Corvantis.\n\nDo you want to continue?"
    if (!view_.AskYesNo(qtTrId("57389"), MessageIcon::Question))
        return;

    std::unique_lock unit(fetcher_.unitMutex(), std::defer_lock);
    if (!AuthenticatedFetch(unit, DeviceNameUpdateRequest(newName), record, record.deviceName))
        return;
    unit.unlock();
    std::this_thread::sleep_for(renamePause_);
    registry_.searchGuard().StopSearching();
    StoreCredentials(record, &newName);
    view_.RefreshDeviceView();
}

void PushLanguage(const DeviceSelection &selection, AdminCredentialStore &credentials, const StatusQuery &queryStatus,
                  HttpFetcher &fetcher, AdminView &view, const QString &languageName)
{
    view.BeginWaitCursor();
    const std::optional<ApplianceInfo> selected = selection.SelectedRecord();
    if (selected && queryStatus)
        queryStatus(selected->ipAddress);
    // The status reply may have changed languageSet.
    const std::optional<ApplianceInfo> record = selection.SelectedRecord();
    if (record && !record->languageSet && languageName.compare(u"English", Qt::CaseInsensitive) != 0) {
        credentials.SetAdminCredentials(record->adminUser, record->adminPassword);
        const AdminRequest request = LanguageUpdateRequest(languageName);
        std::lock_guard unit(fetcher.unitMutex());
        const int status =
            FetchWithCredentials(fetcher, request, *record, credentials.adminUser(), credentials.adminPassword());
        if (status != 200)
            view.ShowErrorText(CouldNotGetDeviceInformation());
    }
    view.EndWaitCursor();
}

} // namespace nasdock
