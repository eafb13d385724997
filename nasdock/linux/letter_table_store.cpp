#include "linux/letter_table_store.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace nasdock {

namespace {

// A letter table is a few dozen short lines; anything far larger is not ours.
constexpr qint64 kMaxTableBytes = 1024 * 1024;

} // namespace

bool WriteFileAtomically(const QString &path, const QByteArray &contents, FileAccess access)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (access == FileAccess::OwnerOnly)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The contents must have reached the new file before it takes the name: a write the disk cut
    // short fails here (QSaveFile's commit would not see an error of its last flush and would put
    // the cut file in place), and the new file is dropped.
    if (file.write(contents) != contents.size() || !file.flush())
        return false;
    return file.commit();
}

LetterTableStore::LetterTableStore(QString path) : path_(path.isEmpty() ? DefaultPath() : std::move(path)) {}

QString LetterTableStore::DefaultPath()
{
    // GenericConfigLocation follows $XDG_CONFIG_HOME and falls back to ~/.config.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/corvantis/drive-letters");
}

LetterTableStore::Table LetterTableStore::Read()
{
    Table table;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return table; // no table yet: no letters
    const QByteArray contents = file.read(kMaxTableBytes + 1);
    table.whole = contents.size() <= kMaxTableBytes;
    if (!table.whole)
        qWarning().noquote() << QStringLiteral("%1: larger than a letter table; only its start is read, and it is "
                                               "not written")
                                    .arg(path_);
    const QString text = QString::fromUtf8(contents.left(kMaxTableBytes));
    table.lines = text.split(u'\n');
    if (!table.lines.isEmpty() && table.lines.last().isEmpty())
        table.lines.removeLast();
    table.entries = ParseDriveLetterTable(text.toUtf8());
    int corrupt = 0;
    for (const QString &line : table.lines) {
        if (!line.trimmed().isEmpty() && !ParseDriveLetterLine(line))
            ++corrupt;
    }
    if (corrupt > 0 && !corruptReported_.exchange(true)) {
        qWarning().noquote()
            << QStringLiteral("%1: %2 line(s) that are not drive letters skipped").arg(path_).arg(corrupt);
    }
    return table;
}

bool LetterTableStore::Write(const Table &read, const QStringList &lines)
{
    if (!read.whole)
        return false;
    QByteArray contents;
    for (const QString &line : lines)
        contents += line.toUtf8() + '\n';
    return WriteFileAtomically(path_, contents);
}

} // namespace nasdock
