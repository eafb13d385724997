#pragma once

#include "platform/file_system.h"

#include <QString>

#include <chrono>
#include <functional>
#include <stop_token>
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
    QString target;        // where it lands: the name it is meant to get, the name it got once done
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
// The reason for a file whose size at the end of reading is not what was read.
QString SourceChangedText();

// The line that reports an item left inside the copied folder: its path from that folder's own
// name on, then the reason ("Photos/2005/key: The link leads outside the copied folder.").
QString NotCopiedLine(const QString &folder, const NotCopied &item);

// Copies one file or one folder tree into a destination folder, never overwriting: a taken name
// gets the next of "Copy of ", "Copy (1) of ", "Copy (2) of ", ... (CollisionName). Paths are
// those of FileSystem: "/..." on this computer, \\server\share\... on an appliance.
//
// No file appears under its real name before it is whole. A copied folder that is not at the
// destination yet is made under a hidden name of its own (a part, as below) and filled there, each
// file written straight under its name; the whole folder then takes its name with
// FileSystem::RenameNew (the next "Copy of" name when it was taken meanwhile), after a failure or a
// stop too, with the files that were whole (a copy that never ended leaves it hidden: the next copy of
// a folder there removes it once it is older than kStalePartAge). Any other file is written under a
// hidden name of its own in its destination folder (NewPartName: ".~nasdock-" and 32 hexadecimal digits,
// ".part", paired with the name it is to take) and then takes its name with FileSystem::RenameNew,
// which never replaces what is there: a name taken meanwhile, by anyone, is passed over for the
// next "Copy of" name. A failure or a stop removes the part. A part that a crash or a power cut
// left behind is removed by the next copy that writes a file into that folder, once it is older
// than kStalePartAge by the clock of the system that holds it, and with it the empty file a
// rename that cannot do without one left under the name the part is paired with (made within
// minutes of the part's last writing, and still empty); no other name is ever removed.
//
// Inside a copied folder one entry does not stop the rest: an entry that cannot be read, or
// whose name cannot be given at the destination (on an appliance: a control character or one of
// \ / : * ? " < > |), is left and listed in notCopied() with the reason, and so is a symbolic link
// of this computer unless the end of its chain lies inside that folder, and a file whose size at
// the end of reading is not what was read (cut shorter while it was copied). What fails for every
// entry alike (the appliance gone, its disk full, access denied at the destination) ends the copy.
// One object serves one Copy at a time on its caller's thread.
class CopyHelpers;

class FileOperation {
public:
    explicit FileOperation(FileSystem &files);

    enum class Result {
        Copied,  // the copy ran to its end or had nothing to do (a folder into the folder that holds it)
        Failed,  // it ended at a failure, which lastError() and lastErrorCode() describe
        Stopped, // stop was requested: the file being written is removed (code kCancelled)
    };
    // Files copied before a failure or a stop stay. The stop is looked at before each entry and
    // between the blocks of a file; a block takes at most about a quarter of a second on a slow
    // link (blocks shrink from 1 MiB to 64 KiB), so a stop takes effect within a second.
    Result Copy(const QString &source, const QString &destination, std::stop_token stop = {});

    const QString &lastError() const { return lastError_; }
    // The items the last Copy left inside the folder it copied, whether it ended or failed.
    const std::vector<NotCopied> &notCopied() const { return notCopied_; }
    quint32 lastErrorCode() const { return lastErrorCode_; }
    // The name the last Copy gave the folder it made at the destination; empty when it made none.
    QString madeFolderName() const
    {
        return folderTarget_.isEmpty() ? QString() : LastPathPart(folderTarget_.chopped(1));
    }

    // Called for every step of the copy, on the copying thread.
    void SetProgress(std::function<void(const CopyProgress &)> progress) { progress_ = std::move(progress); }

    // Hands the files of a copy to an appliance to the helpers of the copy job (CopyHelpers),
    // several at once, while the folders are walked and made on the calling thread; null (at the
    // start): every file is copied on the calling thread. The rules stay: each file takes its name
    // only when whole, the entries left are listed in the order they were met, a stop ends every
    // helper's file within a second and removes its part.
    void SetHelpers(CopyHelpers *helpers) { helpers_ = helpers; }

    // What a helper runs for one task, each of its events through report: it copies the file as
    // Copy copies one file into a folder, its part removed unless it ends Done.
    void RunTask(const FileTask &task, std::stop_token stop, const std::function<void(const TaskEvent &)> &report);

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
    // sweep: the destination folder was there before this copy and has not been swept of stale
    // parts yet.
    void CopyTree(const QString &folder, std::vector<FileSystem::Entry> entries, const QString &destination,
                  bool sweep);
    // A new hidden folder beside folder (no separator at its end), to be filled and named after it.
    QString MakeFolderPart(const QString &folder);
    // Gives the hidden folder of the copy its name: an error it gave when that failed.
    int NameFolderPart();
    // Removes the hidden folders that copies which never ended left beside parent's own new one
    // (ownPart, its name), once they are older than kStalePartAge, with all they hold.
    void RemoveStaleFolders(const QString &parent, const QString &ownPart);
    void RemoveTree(const QString &folder);
    // Removes a file, asking again for up to within while it cannot be (the connection of a helper
    // that ended may hold it open a moment longer): the last error, kSuccess once it is gone.
    int RemoveWithin(const QString &path, std::chrono::milliseconds within);
    friend class CopyHelpers;

    // The file at source to target: handed to a helper, or copied here. sweep: the folder has not
    // been swept yet (cleared); listed: an entry of a copied folder, left and listed when refused.
    void CopyOneFile(const QString &source, QString target, bool *sweep, bool listed);
    // Copies a file here: the name it got; name false: leaves the whole part unnamed, its path.
    // direct: target is in a folder this copy made under a hidden name: the file is written there
    // under target's free name.
    QString CopyFileHere(const QString &source, const QString &target, bool sweep, bool name = true,
                         bool direct = false);
    // A new file at target's free name, made exclusively: its writer; *target follows the name.
    std::unique_ptr<FileSystem::Writer> MakeNamed(QString *target);
    // A new part beside target, made exclusively: its writer, its path in *part.
    std::unique_ptr<FileSystem::Writer> MakePart(const QString &target, QString *part);
    void WriteBlocks(FileSystem::Reader &reader, FileSystem::Writer &writer, CopyProgress &progress);
    // Removes what a helper that ended in the middle of a file left: its part under any name it was
    // paired with, and the empty file a rename of it may have left.
    void RemoveAbandonedPart(const QString &part);
    // An entry left, listed in the order met.
    void List(const QString &path, QString reason);
    void Report(const CopyProgress &progress);
    // At the end of the source: refuses the file when what was read is not its size now.
    void CheckWholeSource(const CopyProgress &progress);
    // Gives the whole part at part its free name, from target on: the name it got. part follows the
    // part's name, which is paired with each name it is to take.
    QString GiveName(QString &part, QString target);
    void RemoveStaleParts(const QString &folder, const QString &ownPart);
    void RemoveLeftPlaceholder(const QString &folder, const FileSystem::Entry &part,
                               const std::vector<FileSystem::Entry> &entries);
    void CheckStop() const;
    bool LeadsOutside(const QString &path);

    FileSystem &files_;
    QString lastError_ = QStringLiteral("No error");
    quint32 lastErrorCode_ = 0;
    int subfolderAllowance_ = -1;
    std::function<void(const CopyProgress &)> progress_;
    std::stop_token stop_;
    qint64 totalBytes_ = 0;
    std::vector<char> buffer_;
    // The copied folder of this computer, canonical; empty when it could not be resolved (then
    // no link inside is followed).
    QString root_;
    std::vector<NotCopied> notCopied_;
    // The entries met so far, and those left with the number they were met as.
    quint64 entries_ = 0;
    std::vector<std::pair<quint64, NotCopied>> listed_;
    CopyHelpers *helpers_ = nullptr;
    bool attached_ = false; // a Copy to an appliance hands its files to the helpers
    // The folder this Copy made under a hidden name (with its separator) and the name it is to take.
    QString folderPart_;
    QString folderTarget_;
    // Files cut short in that folder that could not be removed yet: it takes its name only without them.
    std::vector<QString> cutLeft_;
    std::function<void(const QString &part)> partMade_;
};

// A part left by a copy that ended without removing it is stale once it is older than this: a
// running copy writes into its part at least once a minute even on the slowest link, so a part
// untouched for a day belongs to no copy still running, while a day also covers a computer that
// slept through a night with a copy open and an appliance whose clock is hours off this
// computer's (the age is measured by the appliance's clock, against the copy's own new part).
inline constexpr std::chrono::hours kStalePartAge{24};

// A new hidden name for a file while it is written, paired with the name it is to take: ".~nasdock-",
// 16 random lowercase hexadecimal digits, 16 more that a hash makes of those and the name, ".part".
QString NewPartName(const QString &name);
// The part's name (its random digits kept) paired with another name it is to take.
QString PartNameFor(const QString &partName, const QString &name);
// Whether a name is a part's: of that form, or of the earlier one with the random digits alone.
bool IsPartName(const QString &name);
// Whether name is the one a part's name is paired with.
bool IsPairedName(const QString &partName, const QString &name);

// The next free-name candidate for a taken path: "song.mp3" gives "Copy of song.mp3", that gives
// "Copy (1) of song.mp3", then "Copy (2) of song.mp3", ...; the folder part stays.
QString CollisionName(const QString &path);

// The own name of the folder a search pattern lists ("/home/u/Photos/*.*" gives "Photos"); empty
// for the root.
QString FolderName(const QString &pattern);

// The path with its separator at the end.
QString EnsureBackslash(const QString &path);

} // namespace nasdock
