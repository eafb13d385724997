#include "copy/file_operation.h"

#include <algorithm>
#include <climits>

namespace nasdock {

namespace {

// The size of one read and one write; large enough that a network copy keeps the line busy.
constexpr qint64 kBlockSize = 1024 * 1024;

// More free-name tries than any folder holds copies of one file: a server that calls every name
// taken does not keep the copy going round for ever.
constexpr int kMaxCollisionTries = 100000;

[[noreturn]] void Raise(CFExeption failure)
{
    throw failure;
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

// A name taken from a listing or a path, to be put below a folder: it must stay one part there.
void CheckName(const QString &name)
{
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..") || name.contains(u'/') ||
        name.contains(u'\\') || name.contains(QChar(0)))
        Raise(CFExeption::FromCode(win_error::kInvalidName));
}

// A path whose kind cannot be told: the failure names it.
CFExeption Undetermined(const QString &path, int error)
{
    QString text = SystemErrorText(error);
    if (text.isEmpty())
        text = QStringLiteral("Its kind cannot be determined.");
    return CFExeption{path + QStringLiteral(": ") + text, quint32(error)};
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

QString LinkLeadsOutsideText()
{
    //% "The link leads outside the copied folder."
    return qtTrId("copy.linkoutside");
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

bool FileOperation::Copy(const QString &source, const QString &destination)
{
    const QChar separator = PathSeparator(source);
    const qsizetype last = source.lastIndexOf(separator);
    if (PathKind(source) == Kind::Folder && last >= 0 &&
        source.left(last).compare(destination, Qt::CaseInsensitive) == 0)
        return true;

    bool result = true;
    totalBytes_ = 0;
    notCopied_.clear();
    root_.clear();
    try {
        CopyAny(source, destination);
    } catch (const CFExeption &failure) {
        lastError_ = failure.message;
        lastErrorCode_ = failure.code;
        result = false;
    }
    subfolderAllowance_ = -1;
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
    const QString notFound = source + QStringLiteral(" not found");
    int error = 0;
    const Kind sourceKind = PathKind(source, &error);
    if (sourceKind == Kind::Absent)
        Raise(CFExeption::FromText(notFound));
    if (sourceKind == Kind::NotDeterminable)
        Raise(Undetermined(source, error));
    if (PathKind(destination) == Kind::Absent) {
        const int created = files_.CreateFolder(destination);
        if (created != win_error::kSuccess && created != win_error::kAlreadyExists)
            Raise(CFExeption::FromCode(created));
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
        Raise(CFExeption::FromText(destination + QStringLiteral(" not found")));

    if (kindS == Kind::Folder && kindD == Kind::File)
        Raise(CFExeption::FromText(QStringLiteral("Wrong operation")));
    if (kindS == Kind::Folder) {
        std::vector<FileSystem::Entry> entries;
        if (files_.List(source, &entries) != win_error::kSuccess)
            Raise(CFExeption::FromText(notFound));
        destination = EnsureBackslash(destination);
        if (!IsNetworkPath(source))
            root_ = files_.CanonicalPath(source).value_or(QString());
        const QString name = FolderName(EnsureBackslash(source) + QStringLiteral("*.*"));
        if (!name.isEmpty()) {
            CheckName(name);
            destination += name + PathSeparator(destination);
            const int created = files_.CreateFolder(destination);
            if (created != win_error::kSuccess && created != win_error::kAlreadyExists)
                Raise(CFExeption::FromCode(created));
        }
        CopyTree(EnsureBackslash(source), std::move(entries), destination);
    } else if (kindD == Kind::File) {
        CopyOneFile(source, destination);
    } else {
        const QString name = LastPathPart(source);
        CheckName(name);
        CopyOneFile(source, EnsureBackslash(destination) + name);
    }
}

void FileOperation::CopyTree(const QString &folder, std::vector<FileSystem::Entry> entries, const QString &destination)
{
    // In name order, so that the subfolder allowance always enters the same folders.
    std::sort(entries.begin(), entries.end(), [](const FileSystem::Entry &a, const FileSystem::Entry &b) {
        return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
    });
    for (const FileSystem::Entry &entry : entries) {
        CheckName(entry.name);
        // A listed folder is a folder of the tree itself, never a link.
        if (entry.kind != FileKind::Folder && LeadsOutside(folder + entry.name)) {
            notCopied_.push_back({folder + entry.name, LinkLeadsOutsideText()});
            continue;
        }
        if (entry.kind == FileKind::File) {
            CopyOneFile(folder + entry.name, destination + entry.name);
        } else if (entry.kind == FileKind::Folder && subfolderAllowance_ != 0) {
            const QString subfolder = folder + entry.name + PathSeparator(folder);
            const QString newFolder = destination + entry.name + PathSeparator(destination);
            if (PathKind(newFolder) == Kind::Absent) {
                const int created = files_.CreateFolder(newFolder);
                if (created != win_error::kSuccess && created != win_error::kAlreadyExists)
                    Raise(CFExeption::FromCode(created));
            }
            if (subfolderAllowance_ > 0)
                --subfolderAllowance_;
            std::vector<FileSystem::Entry> children;
            if (const int listed = files_.List(subfolder, &children))
                Raise(CFExeption::FromCode(listed));
            CopyTree(subfolder, std::move(children), newFolder);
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

void FileOperation::CheckCancelled() const
{
    if (cancelled_ && cancelled_->load())
        Raise(CFExeption::FromCode(win_error::kCancelled));
}

void FileOperation::CopyOneFile(const QString &source, QString target)
{
    CheckCancelled();
    int error = 0;
    const std::unique_ptr<FileSystem::Reader> reader = files_.OpenRead(source, &error);
    if (!reader)
        Raise(CFExeption::FromCode(error));
    // The target is made exclusively: a name taken meanwhile, by anyone, is passed over.
    std::unique_ptr<FileSystem::Writer> writer;
    for (int tries = 0; !writer; ++tries) {
        writer = files_.CreateNew(target, &error);
        if (writer)
            break;
        if (error != win_error::kFileExists || tries >= kMaxCollisionTries)
            Raise(CFExeption::FromCode(error));
        target = CollisionName(target);
    }

    CopyProgress progress{source, target, 0, totalBytes_, false};
    if (progress_)
        progress_(progress);
    buffer_.resize(kBlockSize);
    try {
        for (;;) {
            CheckCancelled();
            const qint64 read = reader->Read(buffer_.data(), kBlockSize, &error);
            if (read < 0)
                Raise(CFExeption::FromCode(error));
            if (read == 0)
                break;
            if (const int written = writer->Write(buffer_.data(), read))
                Raise(CFExeption::FromCode(written));
            progress.fileBytes += read;
            progress.totalBytes = totalBytes_ + progress.fileBytes;
            if (progress_)
                progress_(progress);
        }
        if (const int closed = writer->Close())
            Raise(CFExeption::FromCode(closed));
    } catch (const CFExeption &) {
        // No half file under a real name.
        writer.reset();
        files_.RemoveFile(target);
        throw;
    }
    totalBytes_ = progress.totalBytes;
    progress.fileDone = true;
    if (progress_)
        progress_(progress);
}

} // namespace nasdock
