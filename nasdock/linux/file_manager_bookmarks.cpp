/*
 * Adds and removes single lines of the bookmarks file by reading it whole, changing it in memory
 * and writing it back through WriteFileAtomically. A line is matched byte for byte, as the URI, a
 * space and the UTF-8 label, so an entry whose label was edited is neither seen by Add nor taken
 * out by Remove. When the file cannot be read whole, both leave it untouched.
 */
#include "linux/file_manager_bookmarks.h"

#include "linux/letter_table_store.h"

#include <QDebug>
#include <QFile>
#include <QList>
#include <QStandardPaths>

#include <optional>

namespace nasdock {

namespace {

// A bookmarks file is read and written whole; one larger than this is no bookmarks file of a
// desktop, and is left as it is.
constexpr qint64 kMaxBookmarksBytes = 16 * 1024 * 1024;

// The whole file: empty when there is none, nothing when it cannot be read whole.
std::optional<QByteArray> ReadWhole(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return QByteArray();
    if (file.size() > kMaxBookmarksBytes || !file.open(QIODevice::ReadOnly)) {
        qWarning().noquote()
            << QStringLiteral("%1: too large or unreadable; the bookmarks are left as they are").arg(path);
        return std::nullopt;
    }
    QByteArray contents = file.readAll();
    // A short read must not pass for the contents: the callers would write it back and lose the
    // rest.
    if (contents.size() != file.size())
        return std::nullopt;
    return contents;
}

} // namespace

FileManagerBookmarks::FileManagerBookmarks(QString path) : path_(path.isEmpty() ? DefaultPath() : std::move(path)) {}

QString FileManagerBookmarks::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/gtk-3.0/bookmarks");
}

bool FileManagerBookmarks::Add(const QByteArray &uri, const QString &label)
{
    std::optional<QByteArray> read = ReadWhole(path_);
    if (!read)
        return false;
    QByteArray contents = std::move(*read);
    const QByteArray line = uri + ' ' + label.toUtf8();
    for (const QByteArray &existing : contents.split('\n')) {
        if (existing == line)
            return true;
    }
    // A last line without its newline would otherwise run into the new one.
    if (!contents.isEmpty() && !contents.endsWith('\n'))
        contents += '\n';
    contents += line + '\n';
    return WriteFileAtomically(path_, contents);
}

void FileManagerBookmarks::Remove(const QByteArray &uri, const QString &label)
{
    const std::optional<QByteArray> read = ReadWhole(path_);
    if (!read || read->isEmpty())
        return;
    const QByteArray &contents = *read;
    const QByteArray line = uri + ' ' + label.toUtf8();
    QByteArray kept;
    bool removed = false;
    const QList<QByteArray> lines = contents.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Duplicates of the line go too, as the loop carries on.
        if (lines[i] == line) {
            removed = true;
            continue;
        }
        // split turns "a\n" into "a" and an empty piece; writing that piece back would add a blank
        // line with each removal.
        if (i + 1 == lines.size() && lines[i].isEmpty())
            break;
        kept += lines[i] + '\n';
    }
    if (removed)
        WriteFileAtomically(path_, kept);
}

} // namespace nasdock
