#pragma once

// Helpers of the copy tests: files written and read back, a folder's tree as text, and a file
// system that passes every call to the real one unless a test steps in.

#include "copy/file_operation.h"
#include "linux/linux_file_system.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

#include <functional>
#include <ostream>

// Readable QString values in test failures.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace nasdock {

inline void PrintTo(FileOperation::Result result, std::ostream *os)
{
    constexpr const char *names[] = {"Copied", "Failed", "Stopped"};
    *os << names[int(result)];
}

inline constexpr FileOperation::Result kCopied = FileOperation::Result::Copied;
inline constexpr FileOperation::Result kFailed = FileOperation::Result::Failed;
inline constexpr FileOperation::Result kStopped = FileOperation::Result::Stopped;

} // namespace nasdock

namespace nasdock::test {

inline void WriteFile(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(path.left(path.lastIndexOf(u'/')));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(contents);
}

inline QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every file and folder below root, relative, sorted; folders end in "/".
inline QStringList Tree(const QString &root)
{
    QStringList paths;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        paths << QDir(root).relativeFilePath(path) +
                     (it.fileInfo().isDir() && !it.fileInfo().isSymLink() ? QStringLiteral("/") : QString());
    }
    paths.sort();
    return paths;
}

// A block of n bytes that tells its blocks apart.
inline QByteArray Contents(qsizetype n, char seed = 'a')
{
    QByteArray data(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i)
        data[i] = char(seed + (i / 4093) % 23);
    return data;
}

// The real files, with hooks a test sets to change one answer.
class HookedFiles final : public FileSystem {
public:
    std::function<int(const QString &)> kind;                             // an error instead of the answer
    std::function<int(const QString &, std::vector<Entry> &)> listed;     // changes a listing, or an error
    std::function<int(const QString &)> open;                             // an error instead of a reader
    std::function<void(const QString &to)> beforeRename;                  // runs before a file takes its name
    std::function<void(const QString &from, const QString &to)> renaming; // sees each rename
    std::function<int(qint64 written, qint64 size)> write;                // an error for a block
    std::function<void(QDateTime &)> modifiedTime;                        // changes a time of last writing
    std::function<bool(const QString &)> keep;                            // a removal that leaves the file
    std::function<int(const QString &)> removeFails;                      // an error instead of a removal

    int Kind(const QString &path, FileKind *k, qint64 *size) override
    {
        if (kind)
            if (const int error = kind(path))
                return error;
        return real.Kind(path, k, size);
    }
    int CreateFolder(const QString &path) override { return real.CreateFolder(path); }
    int List(const QString &folder, std::vector<Entry> *entries) override
    {
        const int error = real.List(folder, entries);
        if (modifiedTime)
            for (Entry &entry : *entries)
                if (entry.modified.isValid())
                    modifiedTime(entry.modified);
        if (listed)
            if (const int changed = listed(folder, *entries))
                return changed;
        return error;
    }
    std::unique_ptr<Reader> OpenRead(const QString &path, int *error) override
    {
        if (open)
            if ((*error = open(path)))
                return nullptr;
        return real.OpenRead(path, error);
    }
    std::unique_ptr<Writer> CreateNew(const QString &path, int *error) override
    {
        std::unique_ptr<Writer> writer = real.CreateNew(path, error);
        return writer ? std::make_unique<HookedWriter>(std::move(writer), *this) : nullptr;
    }
    int RemoveFile(const QString &path) override
    {
        if (keep && keep(path))
            return win_error::kSuccess;
        if (removeFails)
            if (const int error = removeFails(path))
                return error;
        return real.RemoveFile(path);
    }
    int RemoveFolder(const QString &path) override { return real.RemoveFolder(path); }
    int RenameNew(const QString &from, const QString &to) override
    {
        if (beforeRename)
            beforeRename(to);
        if (renaming)
            renaming(from, to);
        return real.RenameNew(from, to);
    }
    int RenameToUnique(const QString &from, const QString &to) override
    {
        if (renaming)
            renaming(from, to);
        return real.RenameToUnique(from, to);
    }
    int Modified(const QString &path, QDateTime *modified) override
    {
        const int error = real.Modified(path, modified);
        if (modifiedTime && error == win_error::kSuccess)
            modifiedTime(*modified);
        return error;
    }
    std::optional<QString> LinkTarget(const QString &path) override { return real.LinkTarget(path); }
    std::optional<QString> CanonicalPath(const QString &path) override { return real.CanonicalPath(path); }

    LinuxFileSystem real;

private:
    class HookedWriter final : public Writer {
    public:
        HookedWriter(std::unique_ptr<Writer> writer, HookedFiles &files) : writer_(std::move(writer)), files_(files) {}
        int Write(const char *data, qint64 size) override
        {
            if (files_.write)
                if (const int error = files_.write(written_, size))
                    return error;
            written_ += size;
            return writer_->Write(data, size);
        }
        int Close() override { return writer_->Close(); }

    private:
        std::unique_ptr<Writer> writer_;
        HookedFiles &files_;
        qint64 written_ = 0;
    };
};

} // namespace nasdock::test
