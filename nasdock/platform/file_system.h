#pragma once

#include "platform/copy_workers.h"
#include "records/windows_errors.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace nasdock {

// What a path names.
enum class FileKind {
    File,
    Folder,
    Other, // a device, a pipe, a socket: nothing a copy reads
};

// Files and folders on this computer (a path beginning with "/") and on the appliances (a network
// path \\server\share\...). Every operation reports a number of win_error. The object may be
// used from several threads at once; a reader or writer belongs to the thread that opened it.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    struct Entry {
        QString name;
        FileKind kind = FileKind::Other;
        // As the listing tells them, without opening the file: a file's size (-1 when not told)
        // and when it was last written by the clock of the system that holds it (invalid when not
        // told).
        qint64 size = -1;
        QDateTime modified;
    };

    class Reader {
    public:
        virtual ~Reader() = default;
        // Up to size bytes into data: their number, 0 at the end of the file, -1 with the error
        // in *error.
        virtual qint64 Read(char *data, qint64 size, int *error) = 0;
    };

    class Writer {
    public:
        virtual ~Writer() = default;
        // Writes all size bytes: kSuccess or the error.
        virtual int Write(const char *data, qint64 size) = 0;
        // Closes the file: kSuccess, or the error of the data still on its way.
        virtual int Close() = 0;
    };

    // What path names: kSuccess with its kind (and the size of a file in *size); kFileNotFound or
    // kPathNotFound when nothing is there; another error when it cannot be told (the server is
    // away, the share does not exist, access is denied).
    virtual int Kind(const QString &path, FileKind *kind, qint64 *size) = 0;

    // Makes one folder (its parent must exist): kSuccess, kAlreadyExists, or another error.
    virtual int CreateFolder(const QString &path) = 0;

    // The entries of a folder, without "." and "..", in no particular order.
    virtual int List(const QString &folder, std::vector<Entry> *entries) = 0;

    // Opens a file for reading: null with the error in *error when it cannot be opened.
    virtual std::unique_ptr<Reader> OpenRead(const QString &path, int *error) = 0;

    // Creates a new file for writing, never opening one that is there: null with kFileExists in
    // *error when the name is taken (also by a folder), or with another error.
    virtual std::unique_ptr<Writer> CreateNew(const QString &path, int *error) = 0;

    // Removes a file.
    virtual int RemoveFile(const QString &path) = 0;
    // Removes an empty folder.
    virtual int RemoveFolder(const QString &) { return win_error::kNotSupported; }

    // Gives the file or folder at from the name to in the same folder, never replacing what is there:
    // kFileExists when to is taken (also by a folder), or another error; the file keeps its name
    // then. Where the file system cannot rename without replacing, the name is first taken by an
    // empty file of this call's own, which the rename then replaces; an end of the program or of
    // the connection right then may leave that empty file under to (see FileOperation).
    virtual int RenameNew(const QString &from, const QString &to) = 0;

    // Gives the file at from a name in the same folder that no other file can have (a new hidden
    // name of random digits): what stands under to may be replaced. The same as RenameNew unless a
    // file system can do it in fewer steps.
    virtual int RenameToUnique(const QString &from, const QString &to) { return RenameNew(from, to); }

    // When the file or folder at path was last written, by the clock of the system that holds it.
    virtual int Modified(const QString &path, QDateTime *modified) = 0;

    // Whether a path of this computer is a symbolic link: then where its chain of links ends, as
    // an absolute path (the missing path it points at when that end is gone). Nothing for any
    // other path, a network path among them.
    virtual std::optional<QString> LinkTarget(const QString &path) = 0;

    // A path of this computer with every link and every "." and ".." resolved, as LinkTarget
    // gives a link's end. Nothing when it does not exist, or for a network path.
    virtual std::optional<QString> CanonicalPath(const QString &path) = 0;

    // Starts up to count helpers that copy files to the appliances on connections of their own,
    // for one copy (see CopyWorkers); null where there are none (the copy then runs its files on
    // its own thread).
    virtual std::unique_ptr<CopyWorkers> StartCopyWorkers(int count)
    {
        Q_UNUSED(count);
        return nullptr;
    }
};

// Whether a path is a network path \\server\...; every other path is one of this computer.
bool IsNetworkPath(const QString &path);

// The separator of a path's parts: the backslash in a network path, the slash on this computer.
QChar PathSeparator(const QString &path);
// The part of a path after its last separator: the name of the file or folder it ends in.
QString LastPathPart(const QString &path);

// Why an operation failed, for a win_error number: the program's own text in the user's language
// (in English as the system words it, "Access is denied."), or an empty text for a number without
// one (kExtendedError among them).
QString SystemErrorText(int error);

// Makes text (which library, and why) the text of kDllNotFound, which a service reports when a
// library it loads at its first use cannot be loaded. Safe from any thread.
void SetMissingLibraryText(const QString &text);

} // namespace nasdock
