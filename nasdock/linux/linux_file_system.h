#pragma once

#include "linux/placeholder_rename.h"
#include "platform/file_system.h"

#include <functional>

namespace nasdock {

// Files on this computer through POSIX, files on the appliances through libsmbclient: a network
// path \\server\share\... is reached as smb://server/share/... on the calling thread's own
// context, logged on as a guest, each call into libsmbclient under the process-wide lock.
// Symbolic links are followed, except that a listing reports a link to a folder as Other, so a
// tree copy cannot run round a loop of links. RenameNew on a share takes the new name with an
// empty file of its own first (PlaceholderRename), because libsmbclient's rename removes a file it
// finds in the way and renames again: that removal then meets only this placeholder; one that a
// broken connection kept from being removed is removed by a later call that reaches the appliance
// again. On this computer it renames without replacing (renameat2), or the same way where the file
// system cannot.
class LinuxFileSystem final : public FileSystem {
public:
    LinuxFileSystem() = default;
    LinuxFileSystem(const LinuxFileSystem &) = delete;
    LinuxFileSystem &operator=(const LinuxFileSystem &) = delete;

    int Kind(const QString &path, FileKind *kind, qint64 *size) override;
    int CreateFolder(const QString &path) override;
    int List(const QString &folder, std::vector<Entry> *entries) override;
    std::unique_ptr<Reader> OpenRead(const QString &path, int *error) override;
    std::unique_ptr<Writer> CreateNew(const QString &path, int *error) override;
    int RemoveFile(const QString &path) override;
    int RemoveFolder(const QString &path) override;
    int RenameNew(const QString &from, const QString &to) override;
    int RenameToUnique(const QString &from, const QString &to) override;
    int Modified(const QString &path, QDateTime *modified) override;
    std::optional<QString> LinkTarget(const QString &path) override;
    std::optional<QString> CanonicalPath(const QString &path) override;
    // Processes of the helper program (LinuxCopyWorkers); NASDOCK_COPY_WORKERS chooses how many.
    std::unique_ptr<CopyWorkers> StartCopyWorkers(int count) override;

    // A win_error number for an errno of POSIX or libsmbclient.
    static int ErrorFromErrno(int error);

private:
    // Removes a file, or an empty folder.
    int RemovePath(const QString &path, bool folder);
    PlaceholderRename::Steps PlaceholderSteps(std::function<int(const QString &, const QString &)> rename);
    // Before a call on a share: removes the placeholders left by renames the connection broke off.
    void SettleShares();

    PlaceholderRename shareRename_{PlaceholderSteps(RenameReplacing)};
    PlaceholderRename localRename_{PlaceholderSteps(RenameReplacing)};
    static int RenameReplacing(const QString &from, const QString &to);
};

} // namespace nasdock
