#pragma once

#include "records/secret_text.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace nasdock {

// SMB shares mounted through GVfs with the GIO API. Each call blocks until GVfs answers, at most
// kMountTimeoutSeconds, and the results are error numbers of records/windows_errors.h. GIO is
// loaded at the first call; without it a mount or unmount fails with kDllNotFound and no share
// counts as mounted.

// Seconds a mount or unmount may take.
inline constexpr int kMountTimeoutSeconds = 30;

// Mounts smb://server/share; anonymous without a password, else the share's name as user name
// with the password, handed over through a GMountOperation and kept nowhere.
int MountShare(const QByteArray &uri, const QString &shareName, const std::optional<SecretText> &password);

// Unmounts the GVfs mount of a share URI (force: even while files are open).
int UnmountShare(const QByteArray &uri, bool force);

// GVfs state of a share: whether smb://server/share is mounted, and where.
bool IsShareMounted(const QString &uncPath, QString *localPath = nullptr, QByteArray *rootUri = nullptr);

} // namespace nasdock
