#pragma once

#include "platform/file_system.h"

#include <QString>

#include <atomic>
#include <functional>
#include <vector>

namespace nasdock {

// A failure inside a copy: the text to report and the system's error number (0 for the engine's
// own texts).
struct CFExeption {
    QString message;
    quint32 code = 0;

    static CFExeption FromCode(int code);
    static CFExeption FromText(QString text);
};

// Where a copy stands, reported on the copying thread before each file, after each block of it,
// and when the file is complete.
struct CopyProgress {
    QString source;        // the file being copied
    QString target;        // where it lands, under the name it finally got
    qint64 fileBytes = 0;  // copied of this file
    qint64 totalBytes = 0; // copied by this Copy so far
    bool fileDone = false; // the file is complete under its target name
};

// An item inside a copied folder that was left where it is, and why.
struct NotCopied {
    QString path; // as the source folder's listing reached it
    QString reason;
    bool operator==(const NotCopied &) const = default;
};

// The reason for a link inside a copied folder whose target lies outside that folder.
QString LinkLeadsOutsideText();

// The line that reports an item left inside the copied folder: its path from that folder's own
// name on, then the reason ("Photos/2005/key: The link leads outside the copied folder.").
QString NotCopiedLine(const QString &folder, const NotCopied &item);

// Copies one file or one folder tree into a destination folder, never overwriting: a taken name
// gets the next of "Copy of ", "Copy (1) of ", "Copy (2) of ", ... (CollisionName). Paths are
// those of FileSystem: "/..." on this computer, \\server\share\... on an appliance. Inside a
// folder of this computer, a symbolic link is followed only when the end of its chain lies inside
// that folder; any other link is left and listed in notCopied(). One object serves one Copy at a
// time on its caller's thread.
class FileOperation {
public:
    explicit FileOperation(FileSystem &files);

    // True when the copy ran to its end or had nothing to do (a folder copied into the folder that
    // holds it); false when it stopped at a failure, which lastError() and lastErrorCode() then
    // describe. Files copied before a failure stay; a file cut short is removed.
    bool Copy(const QString &source, const QString &destination);

    const QString &lastError() const { return lastError_; }
    // The items the last Copy left inside the folder it copied, whether it ended or failed.
    const std::vector<NotCopied> &notCopied() const { return notCopied_; }
    quint32 lastErrorCode() const { return lastErrorCode_; }

    // Called for every step of the copy, on the copying thread.
    void SetProgress(std::function<void(const CopyProgress &)> progress) { progress_ = std::move(progress); }
    // Looked at before each file and each block: once it is set, the copy ends as a failure with
    // kCancelled and the file it was writing is removed.
    void SetCancelFlag(const std::atomic<bool> *cancelled) { cancelled_ = cancelled; }

    // What PathKind finds at a path.
    enum class Kind : int {
        NotDeterminable = -1, // the error in *error
        Absent = 0,
        File = 1,
        Folder = 2,
    };
    Kind PathKind(const QString &path, int *error = nullptr);

private:
    void CopyAny(const QString &source, QString destination);
    void CopyTree(const QString &folder, std::vector<FileSystem::Entry> entries, const QString &destination);
    void CopyOneFile(const QString &source, QString target);
    void CheckCancelled() const;
    bool LeadsOutside(const QString &path);

    FileSystem &files_;
    QString lastError_ = QStringLiteral("No error");
    quint32 lastErrorCode_ = 0;
    int subfolderAllowance_ = -1;
    std::function<void(const CopyProgress &)> progress_;
    const std::atomic<bool> *cancelled_ = nullptr;
    qint64 totalBytes_ = 0;
    std::vector<char> buffer_;
    // The copied folder of this computer, canonical; empty when it could not be resolved (then
    // no link inside is followed).
    QString root_;
    std::vector<NotCopied> notCopied_;
};

// The next free-name candidate for a taken path: "song.mp3" gives "Copy of song.mp3", that gives
// "Copy (1) of song.mp3", then "Copy (2) of song.mp3", ...; the folder part stays.
QString CollisionName(const QString &path);

// The own name of the folder a search pattern lists ("/home/u/Photos/*.*" gives "Photos"); empty
// for the root.
QString FolderName(const QString &pattern);

// The path with its separator at the end.
QString EnsureBackslash(const QString &path);

} // namespace nasdock
