#include "copy/file_operation.h"

#include "copy/copy_failures.h"
#include "copy/copy_helpers.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <algorithm>
#include <climits>
#include <thread>

namespace nasdock {

using namespace copy_failures;

namespace {

// The size of one read and one write: large enough that a network copy keeps the line busy. A
// block that takes longer than kBlockTime halves the next, down to kSmallestBlock, so that a stop
// is seen soon on a slow link; one that takes under a quarter of it doubles the next again.
constexpr qint64 kBlockSize = 1024 * 1024;
constexpr qint64 kSmallestBlock = 64 * 1024;
constexpr std::chrono::milliseconds kBlockTime{250};

// More free-name tries than any folder holds copies of one file: a server that calls every name
// taken does not keep the copy going round for ever.
constexpr int kMaxCollisionTries = 100000;

// New part names tried when one is taken (by chance, or by a server that calls every name taken).
constexpr int kMaxPartNameTries = 16;

constexpr QLatin1String kPartPrefix(".~nasdock-");
constexpr QLatin1String kPartSuffix(".part");
// The random digits of a part's name, and those that pair it with the name it is to take.
constexpr qsizetype kPartDigits = 16;
constexpr qsizetype kPairDigits = 16;

// An empty file that a stale part's copy left under the name it was to take was made just after the
// part was last written: within this much of it (by the clock of the folder's system), and more
// only if the appliance's clock jumped.
constexpr std::chrono::minutes kPlaceholderSpan{10};

// How long a file that a helper left cut short is asked to go, and how often: the server may keep
// the ended helper's handle on it until it sees that connection end.
constexpr std::chrono::seconds kAbandonedRemoval{5};
constexpr std::chrono::milliseconds kRemovalStep{100};

bool IsHexDigits(QStringView digits)
{
    return std::all_of(digits.begin(), digits.end(),
                       [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); });
}

// The digits that pair a part's random digits with a name.
QString PairDigits(QStringView random, const QString &name)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(random.toUtf8());
    hash.addData(QByteArrayView("/"));
    hash.addData(name.toUtf8());
    return QString::fromLatin1(hash.result().left(kPairDigits / 2).toHex());
}

// The random digits of a part's name; empty for another name.
QStringView RandomDigits(const QString &partName)
{
    return IsPartName(partName) ? QStringView(partName).sliced(kPartPrefix.size(), kPartDigits) : QStringView();
}

// Whether a destination refuses a name, as it refuses a name it cannot be given.
bool NameRefusedError(int error)
{
    return error == win_error::kInvalidName || error == win_error::kFileNameTooLong;
}

// The C library's atoi: blanks, a sign, leading digits; 0 without digits. Held within int.
qint64 LeadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text.at(i) == u' ' || (text.at(i) >= u'\t' && text.at(i) <= u'\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        negative = text.at(i++) == u'-';
    qint64 value = 0;
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i)
        value = std::min<qint64>(value * 10 + (text.at(i).unicode() - u'0'), qint64(INT_MAX) + 1);
    return negative ? std::max<qint64>(-value, INT_MIN) : std::min<qint64>(value, INT_MAX);
}

// Whether a name taken from a listing or a path cannot be put below the destination folder: it
// must stay one part there, and an appliance's file names hold no control character and none of
// the characters its protocol keeps for itself.
bool NameRefused(const QString &name, const QString &destination)
{
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..") || name.contains(u'/') ||
        name.contains(u'\\') || name.contains(QChar(0)))
        return true;
    if (!IsNetworkPath(destination))
        return false;
    return std::any_of(name.begin(), name.end(),
                       [](QChar c) { return c.unicode() < 0x20 || QStringView(u"\":*?<>|").contains(c); });
}

// A path whose kind cannot be told: the failure names it.
CFExeption Undetermined(const QString &path, int error)
{
    QString text = SystemErrorText(error);
    if (text.isEmpty())
        //% "Its kind cannot be determined."
        text = qtTrId("error.kind");
    return CFExeption{path + QStringLiteral(": ") + text, quint32(error)};
}

// A path that is not there, named.
QString NotFoundText(const QString &path)
{
    //% "%1 not found"
    return qtTrId("copy.notfound").arg(path);
}

} // namespace

CFExeption CFExeption::FromCode(int code)
{
    return CFExeption{SystemErrorText(code), quint32(code)};
}

CFExeption CFExeption::FromText(QString text)
{
    return CFExeption{std::move(text), 0};
}

QString EnsureBackslash(const QString &path)
{
    const QChar separator = PathSeparator(path);
    return path.endsWith(separator) ? path : path + separator;
}

QString FolderName(const QString &pattern)
{
    const QChar separator = PathSeparator(pattern);
    QString path = pattern;
    const qsizetype last = path.lastIndexOf(separator);
    if (last >= 0)
        path.truncate(last);
    const qsizetype newLast = path.lastIndexOf(separator);
    return newLast >= 0 ? path.mid(newLast + 1) : QString();
}

QString CollisionName(const QString &path)
{
    const qsizetype nameStart = path.lastIndexOf(PathSeparator(path)) + 1;
    const QString folder = path.left(nameStart);
    const QString file = path.mid(nameStart);
    const qsizetype dot = file.lastIndexOf(u'.');
    const QString name = dot >= 0 ? file.left(dot) : file;
    const QString extension = dot >= 0 ? file.mid(dot) : QString();

    QString newName;
    if (!name.contains(QStringLiteral("Copy "))) {
        newName = QStringLiteral("Copy of ") + name + extension;
    } else if (!name.contains(u'(')) {
        newName = QStringLiteral("Copy (1) of ") + name.mid(8) + extension;
    } else if (!name.contains(u')')) {
        newName = QStringLiteral("Copy of ") + name + extension;
    } else {
        const qsizetype close = name.indexOf(u')');
        const qsizetype open = name.indexOf(u'(');
        const QStringView between = open < close ? QStringView(name).sliced(open + 1, close - open - 1) : QStringView();
        const qint64 k = LeadingNumber(between);
        newName = QStringLiteral("Copy (") + QString::number(k + 1) + QStringLiteral(") of ") + name.mid(close + 5) +
                  extension;
    }
    return folder + newName;
}

QString NewPartName(const QString &name)
{
    const QString digits = QString::number(QRandomGenerator::global()->generate64(), 16);
    return PartNameFor(kPartPrefix + digits.rightJustified(kPartDigits, u'0') + kPartSuffix, name);
}

QString PartNameFor(const QString &partName, const QString &name)
{
    const QStringView random = RandomDigits(partName);
    return kPartPrefix + random.toString() + PairDigits(random, name) + kPartSuffix;
}

bool IsPartName(const QString &name)
{
    const qsizetype digits = name.size() - kPartPrefix.size() - kPartSuffix.size();
    return (digits == kPartDigits || digits == kPartDigits + kPairDigits) && name.startsWith(kPartPrefix) &&
           name.endsWith(kPartSuffix) && IsHexDigits(QStringView(name).sliced(kPartPrefix.size(), digits));
}

bool IsPairedName(const QString &partName, const QString &name)
{
    if (!IsPartName(partName) || partName.size() != kPartPrefix.size() + kPartDigits + kPairDigits + kPartSuffix.size())
        return false;
    return QStringView(partName).sliced(kPartPrefix.size() + kPartDigits, kPairDigits) ==
           PairDigits(RandomDigits(partName), name);
}

QString LinkLeadsOutsideText()
{
    //% "The link leads outside the copied folder."
    return qtTrId("copy.linkoutside");
}

QString SourceChangedText()
{
    //% "The file changed while it was copied."
    return qtTrId("copy.sourcechanged");
}

QString NotCopiedLine(const QString &folder, const NotCopied &item)
{
    const QString name = item.path.startsWith(folder) ? LastPathPart(folder) + item.path.mid(folder.size()) : item.path;
    return name + QStringLiteral(": ") + item.reason;
}

FileOperation::FileOperation(FileSystem &files) : files_(files) {}

FileOperation::Kind FileOperation::PathKind(const QString &path, int *error)
{
    FileKind kind = FileKind::Other;
    const int result = files_.Kind(path, &kind, nullptr);
    if (error)
        *error = result;
    if (result == win_error::kFileNotFound || result == win_error::kPathNotFound)
        return Kind::Absent;
    if (result != win_error::kSuccess)
        return Kind::NotDeterminable;
    switch (kind) {
    case FileKind::File: return Kind::File;
    case FileKind::Folder: return Kind::Folder;
    case FileKind::Other: break;
    }
    if (error)
        *error = win_error::kAccessDenied;
    return Kind::NotDeterminable;
}

FileOperation::Result FileOperation::Copy(const QString &source, const QString &destination, std::stop_token stop)
{
    const QChar separator = PathSeparator(source);
    const qsizetype last = source.lastIndexOf(separator);
    if (PathKind(source) == Kind::Folder && last >= 0 &&
        source.left(last).compare(destination, Qt::CaseInsensitive) == 0)
        return Result::Copied;

    Result result = Result::Copied;
    totalBytes_ = 0;
    notCopied_.clear();
    listed_.clear();
    entries_ = 0;
    root_.clear();
    folderPart_.clear();
    folderTarget_.clear();
    cutLeft_.clear();
    stop_ = std::move(stop);
    // The folders are walked here, the files copied by the helpers.
    if (helpers_)
        helpers_->Attach(*this);
    CFExeption failure;
    try {
        CopyAny(source, destination);
        if (attached_)
            helpers_->Finish();
    } catch (const CFExeption &raised) {
        failure = raised;
        result = Result::Failed;
    } catch (const StopRequested &) {
        failure = CFExeption::FromCode(win_error::kCancelled);
        result = Result::Stopped;
    }
    if (attached_ && result != Result::Copied)
        helpers_->Abandon();
    if (attached_)
        helpers_->Detach();
    // The whole files stay, whatever ended the copy.
    if (const int named = NameFolderPart(); named && result == Result::Copied) {
        failure = CFExeption::FromCode(named);
        result = Result::Failed;
    }
    // The entries left in the order they were met, however the helpers' answers came.
    std::stable_sort(listed_.begin(), listed_.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (auto &[order, left] : listed_)
        notCopied_.push_back(std::move(left));
    listed_.clear();
    if (result != Result::Copied) {
        lastError_ = failure.message;
        lastErrorCode_ = failure.code;
    }
    subfolderAllowance_ = -1;
    stop_ = {};
    return result;
}

void FileOperation::CopyAny(const QString &source, QString destination)
{
    if (destination.contains(source)) {
        const qsizetype a = source.count(PathSeparator(source));
        const qsizetype b = destination.count(PathSeparator(destination));
        if (b >= a)
            subfolderAllowance_ = int(std::min<qsizetype>(b - a, INT_MAX));
    }
    CheckStop();
    const QString notFound = NotFoundText(source);
    int error = 0;
    const Kind sourceKind = PathKind(source, &error);
    if (sourceKind == Kind::Absent)
        Raise(CFExeption::FromText(notFound));
    if (sourceKind == Kind::NotDeterminable)
        Raise(Undetermined(source, error));
    // Only a folder that was there before can hold parts left by an earlier copy.
    bool sweep = true;
    if (PathKind(destination) == Kind::Absent) {
        const int created = files_.CreateFolder(destination);
        if (created != win_error::kSuccess && created != win_error::kAlreadyExists)
            Raise(CFExeption::FromCode(created));
        sweep = created == win_error::kAlreadyExists;
    }

    const Kind kindS = PathKind(source, &error);
    if (kindS == Kind::NotDeterminable)
        Raise(Undetermined(source, error));
    if (kindS == Kind::Absent)
        Raise(CFExeption::FromText(notFound));
    const Kind kindD = PathKind(destination, &error);
    if (kindD == Kind::NotDeterminable)
        Raise(Undetermined(destination, error));
    if (kindD == Kind::Absent)
        Raise(CFExeption::FromText(NotFoundText(destination)));

    if (kindS == Kind::Folder && kindD == Kind::File)
        //% "Wrong operation"
        Raise(CFExeption::FromText(qtTrId("copy.wrongoperation")));
    if (kindS == Kind::Folder) {
        std::vector<FileSystem::Entry> entries;
        if (files_.List(source, &entries) != win_error::kSuccess)
            Raise(CFExeption::FromText(notFound));
        destination = EnsureBackslash(destination);
        if (!IsNetworkPath(source))
            root_ = files_.CanonicalPath(source).value_or(QString());
        const QString name = FolderName(EnsureBackslash(source) + QStringLiteral("*.*"));
        if (!name.isEmpty()) {
            if (NameRefused(name, destination))
                Raise(CFExeption::FromCode(win_error::kInvalidName));
            destination += name + PathSeparator(destination);
            if (PathKind(destination) == Kind::Absent) {
                // Filled under a hidden name, named once it holds what it is to hold.
                folderTarget_ = destination;
                destination = MakeFolderPart(destination);
                folderPart_ = destination;
                sweep = false;
            } else {
                const int created = files_.CreateFolder(destination);
                if (created != win_error::kSuccess && created != win_error::kAlreadyExists)
                    Raise(CFExeption::FromCode(created));
                sweep = created == win_error::kAlreadyExists;
            }
        }
        CopyTree(EnsureBackslash(source), std::move(entries), destination, sweep);
        return;
    }
    QString target = destination;
    if (kindD != Kind::File) {
        const QString name = LastPathPart(source);
        if (NameRefused(name, destination))
            Raise(CFExeption::FromCode(win_error::kInvalidName));
        target = EnsureBackslash(destination) + name;
    }
    try {
        CopyOneFile(source, target, &sweep, false);
    } catch (const EntryRefused &refused) {
        Raise(CFExeption{refused.reason, quint32(refused.code)});
    }
}

void FileOperation::CopyTree(const QString &folder, std::vector<FileSystem::Entry> entries, const QString &destination,
                             bool sweep)
{
    // In name order, so that the subfolder allowance always enters the same folders.
    std::sort(entries.begin(), entries.end(), [](const FileSystem::Entry &a, const FileSystem::Entry &b) {
        return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
    });
    for (const FileSystem::Entry &entry : entries) {
        CheckStop();
        const QString path = folder + entry.name;
        if (NameRefused(entry.name, destination)) {
            List(path, SystemErrorText(win_error::kInvalidName));
            continue;
        }
        // A listed folder is a folder of the tree itself, never a link.
        if (entry.kind != FileKind::Folder && LeadsOutside(path)) {
            List(path, LinkLeadsOutsideText());
            continue;
        }
        try {
            if (entry.kind == FileKind::File) {
                CopyOneFile(path, destination + entry.name, &sweep, true);
            } else if (entry.kind == FileKind::Folder && subfolderAllowance_ != 0) {
                const QString subfolder = path + PathSeparator(folder);
                std::vector<FileSystem::Entry> children;
                if (const int listed = files_.List(subfolder, &children))
                    RaiseUnreadable(listed);
                const QString newFolder = destination + entry.name + PathSeparator(destination);
                bool existed = true;
                if (PathKind(newFolder) == Kind::Absent) {
                    const int created = files_.CreateFolder(newFolder);
                    if (NameRefusedError(created))
                        throw EntryRefused{created};
                    if (created != win_error::kSuccess && created != win_error::kAlreadyExists)
                        Raise(CFExeption::FromCode(created));
                    existed = created == win_error::kAlreadyExists;
                }
                if (subfolderAllowance_ > 0)
                    --subfolderAllowance_;
                CopyTree(subfolder, std::move(children), newFolder, existed);
            }
        } catch (const EntryRefused &refused) {
            List(path, refused.reason);
        }
    }
}

bool FileOperation::LeadsOutside(const QString &path)
{
    if (IsNetworkPath(path))
        return false;
    const std::optional<QString> end = files_.LinkTarget(path);
    if (!end)
        return false;
    const QString inside = root_.endsWith(u'/') ? root_ : root_ + u'/';
    return root_.isEmpty() || !end->startsWith(inside) || end->size() == inside.size();
}

void FileOperation::CheckStop() const
{
    if (stop_.stop_requested())
        throw StopRequested{};
}

void FileOperation::List(const QString &path, QString reason)
{
    listed_.push_back({++entries_, NotCopied{path, std::move(reason)}});
}

void FileOperation::Report(const CopyProgress &progress)
{
    if (!progress_)
        return;
    if (folderPart_.isEmpty() || !progress.target.startsWith(folderPart_))
        return progress_(progress);
    // Told by the name the folder is to take, not its hidden one.
    CopyProgress told = progress;
    told.target = folderTarget_ + progress.target.mid(folderPart_.size());
    progress_(told);
}

void FileOperation::CopyOneFile(const QString &source, QString target, bool *sweep, bool listed)
{
    CheckStop();
    const bool first = std::exchange(*sweep, false);
    const bool direct = !folderPart_.isEmpty() && target.startsWith(folderPart_);
    if (attached_)
        helpers_->Submit(source, target, first, listed, ++entries_, direct);
    else
        CopyFileHere(source, target, first, true, direct);
}

QString FileOperation::MakeFolderPart(const QString &folder)
{
    const QChar separator = PathSeparator(folder);
    const QString wanted = folder.endsWith(separator) ? folder.chopped(1) : folder;
    const QString parent = wanted.left(wanted.lastIndexOf(separator) + 1);
    for (int tries = 0;; ++tries) {
        const QString part = parent + NewPartName(LastPathPart(wanted));
        const int created = files_.CreateFolder(part);
        if (created == win_error::kSuccess) {
            RemoveStaleFolders(parent, LastPathPart(part));
            return part + separator;
        }
        if (created != win_error::kAlreadyExists || tries >= kMaxPartNameTries)
            Raise(CFExeption::FromCode(created));
    }
}

void FileOperation::RemoveStaleFolders(const QString &parent, const QString &ownPart)
{
    std::vector<FileSystem::Entry> entries;
    if (files_.List(parent, &entries) != win_error::kSuccess)
        return;
    // Ages by the clock of the system that holds the folder: the own one was just made.
    const auto own = std::find_if(entries.begin(), entries.end(),
                                  [&](const FileSystem::Entry &entry) { return entry.name == ownPart; });
    if (own == entries.end() || !own->modified.isValid())
        return;
    for (const FileSystem::Entry &entry : entries) {
        if (entry.kind == FileKind::Folder && entry.name != ownPart && IsPartName(entry.name) &&
            entry.modified.isValid() &&
            entry.modified.secsTo(own->modified) > std::chrono::seconds(kStalePartAge).count())
            RemoveTree(parent + entry.name);
    }
}

void FileOperation::RemoveTree(const QString &folder)
{
    const QChar separator = PathSeparator(folder);
    std::vector<FileSystem::Entry> entries;
    if (files_.List(folder + separator, &entries) != win_error::kSuccess)
        return;
    for (const FileSystem::Entry &entry : entries) {
        const QString path = folder + separator + entry.name;
        if (entry.kind == FileKind::Folder)
            RemoveTree(path);
        else
            files_.RemoveFile(path);
    }
    files_.RemoveFolder(folder);
}

int FileOperation::RemoveWithin(const QString &path, std::chrono::milliseconds within)
{
    const auto until = std::chrono::steady_clock::now() + within;
    for (;;) {
        const int removed = files_.RemoveFile(path);
        if (removed == win_error::kSuccess || removed == win_error::kFileNotFound ||
            removed == win_error::kPathNotFound)
            return win_error::kSuccess;
        if (std::chrono::steady_clock::now() >= until)
            return removed;
        std::this_thread::sleep_for(kRemovalStep);
    }
}

int FileOperation::NameFolderPart()
{
    if (folderPart_.isEmpty())
        return win_error::kSuccess;
    const QString part = folderPart_.chopped(1);
    QString target = folderTarget_.chopped(1);
    folderPart_.clear();
    // A file cut short that is still there keeps the folder hidden.
    for (const QString &cut : std::exchange(cutLeft_, {})) {
        if (const int removed = RemoveWithin(cut, std::chrono::milliseconds(0))) {
            folderTarget_.clear();
            return removed;
        }
    }
    for (int tries = 0;; ++tries) {
        const int renamed = files_.RenameNew(part, target);
        if (renamed == win_error::kSuccess) {
            folderTarget_ = target + PathSeparator(target);
            return renamed;
        }
        if (renamed != win_error::kFileExists || tries >= kMaxCollisionTries)
            return renamed;
        target = CollisionName(target);
    }
}

std::unique_ptr<FileSystem::Writer> FileOperation::MakeNamed(QString *target)
{
    int error = 0;
    for (int tries = 0;; ++tries) {
        if (std::unique_ptr<FileSystem::Writer> writer = files_.CreateNew(*target, &error))
            return writer;
        if (NameRefusedError(error))
            throw EntryRefused{error};
        if (error != win_error::kFileExists || tries >= kMaxCollisionTries)
            Raise(CFExeption::FromCode(error));
        *target = CollisionName(*target);
    }
}

QString FileOperation::CopyFileHere(const QString &source, const QString &given, bool sweep, bool name, bool direct)
{
    CheckStop();
    int error = 0;
    const std::unique_ptr<FileSystem::Reader> reader = files_.OpenRead(source, &error);
    if (!reader)
        RaiseUnreadable(error);
    QString target = given;
    QString part;
    std::unique_ptr<FileSystem::Writer> writer = direct ? MakeNamed(&target) : MakePart(target, &part);
    if (direct)
        part = target;
    CopyProgress progress{source, target, 0, totalBytes_, false};
    try {
        if (partMade_)
            partMade_(part);
        if (sweep && !direct)
            RemoveStaleParts(part.left(part.lastIndexOf(PathSeparator(part)) + 1), part);
        Report(progress);
        WriteBlocks(*reader, *writer, progress);
        if (const int closed = writer->Close())
            Raise(CFExeption::FromCode(closed));
        if (!name && !direct)
            return part;
        if (!direct)
            progress.target = GiveName(part, target);
    } catch (...) {
        // Nothing cut short stays, not even under the hidden name.
        writer.reset();
        files_.RemoveFile(part);
        throw;
    }
    totalBytes_ = progress.totalBytes;
    progress.fileDone = true;
    Report(progress);
    return progress.target;
}

std::unique_ptr<FileSystem::Writer> FileOperation::MakePart(const QString &target, QString *part)
{
    // The part is made exclusively under a new name: never a file that is there.
    const QString folder = target.left(target.lastIndexOf(PathSeparator(target)) + 1);
    int error = 0;
    for (int tries = 0;; ++tries) {
        *part = folder + NewPartName(LastPathPart(target));
        if (std::unique_ptr<FileSystem::Writer> writer = files_.CreateNew(*part, &error))
            return writer;
        if (error != win_error::kFileExists || tries >= kMaxPartNameTries)
            Raise(CFExeption::FromCode(error));
    }
}

void FileOperation::RunTask(const FileTask &task, std::stop_token stop,
                            const std::function<void(const TaskEvent &)> &report)
{
    stop_ = std::move(stop);
    totalBytes_ = 0;
    qint64 reported = 0;
    const auto say = [&](TaskEvent::Kind kind, qint64 bytes = 0, QString text = {}, quint32 code = 0) {
        report(TaskEvent{kind, task.id, bytes, std::move(text), code});
    };
    progress_ = [&](const CopyProgress &progress) {
        if (progress.fileBytes > reported) {
            say(TaskEvent::Kind::Progress, progress.fileBytes - reported);
            reported = progress.fileBytes;
        }
    };
    partMade_ = [&](const QString &part) { say(TaskEvent::Kind::PartMade, 0, part); };
    try {
        const QString name = CopyFileHere(task.source, task.target, task.sweep, !task.hold, task.direct);
        say(TaskEvent::Kind::Done, reported, name);
    } catch (const CFExeption &failure) {
        say(TaskEvent::Kind::Failed, 0, failure.message, failure.code);
    } catch (const EntryRefused &refused) {
        say(TaskEvent::Kind::Refused, 0, refused.reason, quint32(refused.code));
    } catch (const StopRequested &) {
        say(TaskEvent::Kind::Stopped);
    }
    progress_ = nullptr;
    partMade_ = nullptr;
    stop_ = {};
}

void FileOperation::WriteBlocks(FileSystem::Reader &reader, FileSystem::Writer &writer, CopyProgress &progress)
{
    buffer_.resize(kBlockSize);
    qint64 block = kBlockSize;
    int error = 0;
    for (;;) {
        CheckStop();
        const auto started = std::chrono::steady_clock::now();
        const qint64 read = reader.Read(buffer_.data(), block, &error);
        if (read < 0)
            RaiseUnreadable(error);
        if (read == 0) {
            CheckWholeSource(progress);
            return;
        }
        if (const int written = writer.Write(buffer_.data(), read))
            Raise(CFExeption::FromCode(written));
        const auto took = std::chrono::steady_clock::now() - started;
        if (took > kBlockTime)
            block = std::max(kSmallestBlock, block / 2);
        else if (took < kBlockTime / 4)
            block = std::min(kBlockSize, block * 2);
        progress.fileBytes += read;
        progress.totalBytes = totalBytes_ + progress.fileBytes;
        Report(progress);
    }
}

void FileOperation::CheckWholeSource(const CopyProgress &progress)
{
    // A file cut shorter than what was read ends early: that is not the file, nor a whole one. (Cut
    // beyond it, the rest was read: the copy is the file as it is now.)
    FileKind kind = FileKind::Other;
    qint64 size = 0;
    if (files_.Kind(progress.source, &kind, &size) == win_error::kSuccess && kind == FileKind::File &&
        size != progress.fileBytes)
        throw EntryRefused{0, SourceChangedText()};
}

QString FileOperation::GiveName(QString &part, QString target)
{
    // A name taken meanwhile, by anyone, is passed over.
    for (int tries = 0;; ++tries) {
        const int renamed = files_.RenameNew(part, target);
        if (renamed == win_error::kSuccess)
            return target;
        if (NameRefusedError(renamed))
            throw EntryRefused{renamed};
        if (renamed != win_error::kFileExists || tries >= kMaxCollisionTries)
            Raise(CFExeption::FromCode(renamed));
        target = CollisionName(target);
        // The part is named after each name it is to take (see RemoveStaleParts).
        const QString paired = part.left(part.lastIndexOf(PathSeparator(part)) + 1) +
                               PartNameFor(LastPathPart(part), LastPathPart(target));
        if (const int moved = files_.RenameToUnique(part, paired))
            Raise(CFExeption::FromCode(moved));
        part = paired;
    }
}

void FileOperation::RemoveStaleParts(const QString &folder, const QString &ownPart)
{
    std::vector<FileSystem::Entry> entries;
    if (files_.List(folder, &entries) != win_error::kSuccess)
        return;
    // Ages are told by the clock of the system that holds the folder: the own part was just made.
    // The times come from the listing: the parts other copies are writing are not opened.
    QDateTime now;
    for (const FileSystem::Entry &entry : entries) {
        if (folder + entry.name == ownPart)
            now = entry.modified;
    }
    for (const FileSystem::Entry &entry : entries) {
        const QString path = folder + entry.name;
        if (entry.kind != FileKind::File || !IsPartName(entry.name) || path == ownPart)
            continue;
        if (!now.isValid() && files_.Modified(ownPart, &now) != win_error::kSuccess)
            return;
        if (!entry.modified.isValid() || entry.modified.secsTo(now) <= std::chrono::seconds(kStalePartAge).count())
            continue;
        RemoveLeftPlaceholder(folder, entry, entries);
        files_.RemoveFile(path);
    }
}

void FileOperation::RemoveAbandonedPart(const QString &part)
{
    const QString folder = part.left(part.lastIndexOf(PathSeparator(part)) + 1);
    const QString name = LastPathPart(part);
    // A file written straight under its name in a hidden folder of the copy.
    if (!IsPartName(name)) {
        if (RemoveWithin(part, kAbandonedRemoval) != win_error::kSuccess)
            cutLeft_.push_back(part);
        return;
    }
    std::vector<FileSystem::Entry> entries;
    if (files_.List(folder, &entries) != win_error::kSuccess) {
        files_.RemoveFile(part);
        return;
    }
    for (const FileSystem::Entry &entry : entries) {
        if (entry.kind != FileKind::File || !IsPartName(entry.name) || RandomDigits(entry.name) != RandomDigits(name))
            continue;
        RemoveLeftPlaceholder(folder, entry, entries);
        files_.RemoveFile(folder + entry.name);
    }
}

void FileOperation::RemoveLeftPlaceholder(const QString &folder, const FileSystem::Entry &part,
                                          const std::vector<FileSystem::Entry> &entries)
{
    // Where a file system cannot rename without replacing, it first takes the name with an empty
    // file of its own (FileSystem::RenameNew); a copy that ended right then (a crash, a power cut,
    // the appliance gone) left it. It is the empty file under the very name the part was named
    // after, made just after the part was last written.
    for (const FileSystem::Entry &entry : entries) {
        if (entry.kind != FileKind::File || IsPartName(entry.name) || !IsPairedName(part.name, entry.name))
            continue;
        if (entry.size == 0 && entry.modified.isValid() && part.modified.isValid() &&
            std::abs(part.modified.secsTo(entry.modified)) <= std::chrono::seconds(kPlaceholderSpan).count())
            files_.RemoveFile(folder + entry.name);
        return;
    }
}

} // namespace nasdock
