#include "platform/file_system.h"

#include <mutex>

namespace nasdock {

bool IsNetworkPath(const QString &path)
{
    return path.startsWith(u"\\\\");
}

QChar PathSeparator(const QString &path)
{
    return IsNetworkPath(path) ? u'\\' : u'/';
}

QString LastPathPart(const QString &path)
{
    return path.mid(path.lastIndexOf(PathSeparator(path)) + 1);
}

namespace {

std::mutex missingLibraryMutex;
QString missingLibraryText;

} // namespace

void SetMissingLibraryText(const QString &text)
{
    std::lock_guard lock(missingLibraryMutex);
    missingLibraryText = text;
}

QString SystemErrorText(int error)
{
    switch (error) {
    case win_error::kSuccess: return QStringLiteral("The operation completed successfully.");
    case win_error::kFileNotFound: return QStringLiteral("The file cannot be found.");
    case win_error::kPathNotFound: return QStringLiteral("The path cannot be found.");
    case win_error::kAccessDenied: return QStringLiteral("Access is denied.");
    case win_error::kNotEnoughMemory: return QStringLiteral("There is not enough memory for this operation.");
    case win_error::kWriteProtect: return QStringLiteral("The medium is write-protected.");
    case win_error::kGenFailure: return QStringLiteral("The device does not work.");
    case win_error::kHandleDiskFull:
    case win_error::kDiskFull: return QStringLiteral("There is not enough space on the disk.");
    case win_error::kBadNetPath: return QStringLiteral("The network path cannot be found.");
    case win_error::kNetworkBusy: return QStringLiteral("The network is busy.");
    case win_error::kUnexpectedNetworkError: return QStringLiteral("An unexpected network error occurred.");
    case win_error::kNetNameDeleted: return QStringLiteral("The network name is no longer available.");
    case win_error::kBadNetName: return QStringLiteral("The network name cannot be found.");
    case win_error::kFileExists: return QStringLiteral("The file exists.");
    case win_error::kInvalidPassword: return QStringLiteral("The network password is not correct.");
    case win_error::kInvalidParameter: return QStringLiteral("The parameter is not correct.");
    case win_error::kInvalidName: return QStringLiteral("The file name, folder name or volume label is not valid.");
    case win_error::kAlreadyExists: return QStringLiteral("The file or folder already exists.");
    case win_error::kFileNameTooLong: return QStringLiteral("The file name is too long.");
    case win_error::kNoNetwork: return QStringLiteral("The network is not present or not started.");
    case win_error::kCancelled: return QStringLiteral("The operation was cancelled by the user.");
    case win_error::kDllNotFound: {
        std::lock_guard lock(missingLibraryMutex);
        if (!missingLibraryText.isEmpty())
            return missingLibraryText;
        return QStringLiteral("One of the library files needed to run this application cannot be found.");
    }
    default: return {};
    }
}

} // namespace nasdock
