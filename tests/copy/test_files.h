#pragma once

// Helpers of the copy tests: files written and read back, a folder's tree as text, and a file
// system that passes every call to the real one unless a test steps in.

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
    std::function<int(const QString &)> kind;                          // an error instead of the answer
    std::function<void(const QString &, std::vector<Entry> &)> listed; // changes a listing
    std::function<void(const QString &)> beforeCreate;                 // runs before a file is made
    std::function<int(qint64 written)> write;                          // an error for a block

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
        if (listed)
            listed(folder, *entries);
        return error;
    }
    std::unique_ptr<Reader> OpenRead(const QString &path, int *error) override { return real.OpenRead(path, error); }
    std::unique_ptr<Writer> CreateNew(const QString &path, int *error) override
    {
        if (beforeCreate)
            beforeCreate(path);
        std::unique_ptr<Writer> writer = real.CreateNew(path, error);
        return writer ? std::make_unique<HookedWriter>(std::move(writer), *this) : nullptr;
    }
    int RemoveFile(const QString &path) override { return real.RemoveFile(path); }
    int RenameNew(const QString &from, const QString &to) override { return real.RenameNew(from, to); }
    int Modified(const QString &path, QDateTime *modified) override { return real.Modified(path, modified); }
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
                if (const int error = files_.write(written_))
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
