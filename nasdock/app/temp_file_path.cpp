#include "app/temp_file_path.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace nasdock {

namespace {

// A folder (not a link) owned by this user that no one else may read, write or enter.
bool IsPrivateFolder(const QString &path)
{
    struct stat st {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

} // namespace

QString PrivateTempFolder(const QString &runtimeDirectory, const QString &tempBase)
{
    if (!runtimeDirectory.isEmpty() && QDir::isAbsolutePath(runtimeDirectory) && IsPrivateFolder(runtimeDirectory))
        return QDir::cleanPath(runtimeDirectory);
    if (tempBase.isEmpty())
        return {};

    const QString named = QDir(tempBase).filePath(QStringLiteral("corvantis-%1").arg(::geteuid()));
    const QByteArray namedPath = QFile::encodeName(named);
    if (::mkdir(namedPath.constData(), 0700) == 0 || errno == EEXIST) {
        if (IsPrivateFolder(named))
            return named;
    }
    // The name is taken by someone else, or is not as it must be: a folder of our own instead.
    QByteArray pattern = namedPath + "-XXXXXX";
    if (::mkdtemp(pattern.data()) != nullptr)
        return QFile::decodeName(pattern);
    return {};
}

QString TempFilePath(const QString &runtimeDirectory, const QString &tempBase)
{
    const QString folder = PrivateTempFolder(runtimeDirectory, tempBase);
    if (folder.isEmpty())
        return QStringLiteral("./%1").arg(QLatin1String(kReplyFileName));
    return QDir(folder).filePath(QLatin1String(kReplyFileName));
}

QString TempFilePath()
{
    return TempFilePath(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath());
}

} // namespace nasdock
