#pragma once

namespace nasdock {

// The error numbers the drive and share logic tests for. The platform layer reports its
// results in these numbers, whatever the underlying library calls the failure.
namespace win_error {

inline constexpr int kSuccess = 0;                    // NO_ERROR
inline constexpr int kFileNotFound = 2;               // ERROR_FILE_NOT_FOUND
inline constexpr int kPathNotFound = 3;               // ERROR_PATH_NOT_FOUND
inline constexpr int kAccessDenied = 5;               // ERROR_ACCESS_DENIED
inline constexpr int kNotEnoughMemory = 8;            // ERROR_NOT_ENOUGH_MEMORY
inline constexpr int kWriteProtect = 19;              // ERROR_WRITE_PROTECT
inline constexpr int kGenFailure = 31;                // ERROR_GEN_FAILURE: the device does not work
inline constexpr int kHandleDiskFull = 39;            // ERROR_HANDLE_DISK_FULL
inline constexpr int kNotSupported = 50;              // ERROR_NOT_SUPPORTED
inline constexpr int kBadNetPath = 53;                // ERROR_BAD_NETPATH: server not reachable
inline constexpr int kNetworkBusy = 54;               // ERROR_NETWORK_BUSY
inline constexpr int kUnexpectedNetworkError = 59;    // ERROR_UNEXP_NET_ERR
inline constexpr int kNetNameDeleted = 64;            // ERROR_NETNAME_DELETED: the share went away
inline constexpr int kBadNetName = 67;                // ERROR_BAD_NET_NAME: no such share
inline constexpr int kFileExists = 80;                // ERROR_FILE_EXISTS
inline constexpr int kAlreadyAssigned = 85;           // ERROR_ALREADY_ASSIGNED: the letter is in use
inline constexpr int kInvalidPassword = 86;           // ERROR_INVALID_PASSWORD
inline constexpr int kInvalidParameter = 87;          // ERROR_INVALID_PARAMETER
inline constexpr int kDiskFull = 112;                 // ERROR_DISK_FULL
inline constexpr int kInvalidName = 123;              // ERROR_INVALID_NAME
inline constexpr int kAlreadyExists = 183;            // ERROR_ALREADY_EXISTS
inline constexpr int kFileNameTooLong = 206;          // ERROR_FILENAME_EXCED_RANGE
inline constexpr int kMoreData = 234;                 // ERROR_MORE_DATA
inline constexpr int kNoMoreItems = 259;              // ERROR_NO_MORE_ITEMS
inline constexpr int kIoPending = 997;                // ERROR_IO_PENDING: ask again later
inline constexpr int kDllNotFound = 1157;             // ERROR_DLL_NOT_FOUND: a library cannot be loaded
inline constexpr int kBadDevice = 1200;               // ERROR_BAD_DEVICE: not a drive letter
inline constexpr int kConnectionUnavail = 1201;       // ERROR_CONNECTION_UNAVAIL: remembered, not connected
inline constexpr int kDeviceAlreadyRemembered = 1202; // ERROR_DEVICE_ALREADY_REMEMBERED
inline constexpr int kNoNetOrBadPath = 1203;          // ERROR_NO_NET_OR_BAD_PATH
inline constexpr int kExtendedError = 1208;           // ERROR_EXTENDED_ERROR
inline constexpr int kNoNetwork = 1222;               // ERROR_NO_NETWORK
inline constexpr int kCancelled = 1223;               // ERROR_CANCELLED
inline constexpr int kLogonFailure = 1326;            // ERROR_LOGON_FAILURE
inline constexpr int kOpenFiles = 2401;               // ERROR_OPEN_FILES: the drive is in use
inline constexpr int kDeviceInUse = 2404;             // ERROR_DEVICE_IN_USE
inline constexpr int kNotConnected = 2250;            // ERROR_NOT_CONNECTED: the letter is free

} // namespace win_error

} // namespace nasdock
