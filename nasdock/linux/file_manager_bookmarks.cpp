#include "linux/file_manager_bookmarks.h"

#include "linux/letter_table_store.h"

#include <QFile>
#include <QList>
#include <QStandardPaths>

namespace nasdock {

namespace {

// The part of a bookmarks file that is read.
constexpr qint64 kMaxTableBytes = 1024 * 1024;

} // namespace

FileManagerBookmarks::FileManagerBookmarks(QString path) : path_(path.isEmpty() ? DefaultPath() : std::move(path)) {}

QString FileManagerBookmarks::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/gtk-3.0/bookmarks");
}

bool FileManagerBookmarks::Add(const QByteArray &uri, const QString &label)
{
    QByteArray contents;
    QFile file(path_);
    if (file.open(QIODevice::ReadOnly))
        contents = file.read(kMaxTableBytes);
    file.close();
    const QByteArray line = uri + ' ' + label.toUtf8();
    for (const QByteArray &existing : contents.split('\n')) {
        if (existing == line)
            return true;
    }
    if (!contents.isEmpty() && !contents.endsWith('\n'))
        contents += '\n';
    contents += line + '\n';
    return WriteFileAtomically(path_, contents);
}

void FileManagerBookmarks::Remove(const QByteArray &uri, const QString &label)
{
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray contents = file.read(kMaxTableBytes);
    file.close();
    const QByteArray line = uri + ' ' + label.toUtf8();
    QByteArray kept;
    bool removed = false;
    const QList<QByteArray> lines = contents.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i] == line) {
            removed = true;
            continue;
        }
        if (i + 1 == lines.size() && lines[i].isEmpty())
            break;
        kept += lines[i] + '\n';
    }
    if (removed)
        WriteFileAtomically(path_, kept);
}

} // namespace nasdock
