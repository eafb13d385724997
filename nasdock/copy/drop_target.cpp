#include "copy/drop_target.h"

#include "copy/resolve_shortcut.h"
#include "copy/route_by_kind.h"
#include "platform/file_system.h"

namespace nasdock {

int AcceptedDropKind(FileSystem &files, const QString &source, unsigned options)
{
    if (source.isEmpty())
        return 0;
    FileKind kind = FileKind::Other;
    if (files.Kind(source, &kind, nullptr) != win_error::kSuccess)
        return 0;
    if (kind == FileKind::Folder && (options & kDropAcceptFolders))
        return kDropFolder;
    if (kind == FileKind::File && (options & kDropAcceptFiles))
        return kDropFile;
    return 0;
}

void HandleDroppedPaths(FileSystem &files, const QStringList &paths, unsigned options, const DropHandler &handler)
{
    for (const QString &dropped : paths) {
        const QString target = ResolveShortcut(files, dropped);
        const QString source = DroppedSourcePath(target.isEmpty() ? dropped : target);
        const int kind = AcceptedDropKind(files, source, options);
        if (kind == 0)
            continue;
        if ((options & kDropHandEveryItem) && handler && handler(source, kind) != 0)
            break;
    }
    if (handler)
        handler(QString(), kDropEnd);
}

} // namespace nasdock
