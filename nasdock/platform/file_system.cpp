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
    // Our own texts for the errors the program can meet, in the user's language; the English ones
    // read as the system's do.
    switch (error) {
    //% "The operation completed successfully."
    case win_error::kSuccess: return qtTrId("error.0");
    //% "The file cannot be found."
    case win_error::kFileNotFound: return qtTrId("error.2");
    //% "The path cannot be found."
    case win_error::kPathNotFound: return qtTrId("error.3");
    //% "Access is denied."
    case win_error::kAccessDenied: return qtTrId("error.5");
    //% "There is not enough memory for this operation."
    case win_error::kNotEnoughMemory: return qtTrId("error.8");
    //% "The medium is write-protected."
    case win_error::kWriteProtect: return qtTrId("error.19");
    //% "The device does not work."
    case win_error::kGenFailure: return qtTrId("error.31");
    case win_error::kHandleDiskFull:
    //% "There is not enough space on the disk."
    case win_error::kDiskFull: return qtTrId("error.112");
    //% "The network path cannot be found."
    case win_error::kBadNetPath: return qtTrId("error.53");
    //% "The network is busy."
    case win_error::kNetworkBusy: return qtTrId("error.54");
    //% "An unexpected network error occurred."
    case win_error::kUnexpectedNetworkError: return qtTrId("error.59");
    //% "The network name is no longer available."
    case win_error::kNetNameDeleted: return qtTrId("error.64");
    //% "The network name cannot be found."
    case win_error::kBadNetName: return qtTrId("error.67");
    //% "The file exists."
    case win_error::kFileExists: return qtTrId("error.80");
    //% "The drive letter is already in use."
    case win_error::kAlreadyAssigned: return qtTrId("error.85");
    //% "The network password is not correct."
    case win_error::kInvalidPassword: return qtTrId("error.86");
    //% "The parameter is not correct."
    case win_error::kInvalidParameter: return qtTrId("error.87");
    //% "The file name, folder name or volume label is not valid."
    case win_error::kInvalidName: return qtTrId("error.123");
    //% "The file or folder already exists."
    case win_error::kAlreadyExists: return qtTrId("error.183");
    //% "The file name is too long."
    case win_error::kFileNameTooLong: return qtTrId("error.206");
    //% "The drive letter is not valid."
    case win_error::kBadDevice: return qtTrId("error.1200");
    //% "The network is not present or not started."
    case win_error::kNoNetwork: return qtTrId("error.1222");
    //% "The operation was cancelled by the user."
    case win_error::kCancelled: return qtTrId("error.1223");
    //% "The drive letter is not connected."
    case win_error::kNotConnected: return qtTrId("error.2250");
    //% "Files on the network drive are still open."
    case win_error::kOpenFiles: return qtTrId("error.2401");
    case win_error::kDllNotFound: {
        std::lock_guard lock(missingLibraryMutex);
        if (!missingLibraryText.isEmpty())
            return missingLibraryText;
        //% "One of the library files needed to run this application cannot be found."
        return qtTrId("error.1157");
    }
    default: return {};
    }
}

} // namespace nasdock
