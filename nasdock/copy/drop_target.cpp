#include "copy/drop_target.h"

#include "copy/resolve_shortcut.h"
#include "copy/route_by_kind.h"
#include "platform/file_system.h"

namespace nasdock {

std::optional<DropItemKind> AcceptedDropKind(FileSystem &files, const QString &source, DropOptions options)
{
    if (source.isEmpty())
        return std::nullopt;
    FileKind kind = FileKind::Other;
    if (files.Kind(source, &kind, nullptr) != win_error::kSuccess)
        return std::nullopt;
    if (kind == FileKind::Folder && options.testFlag(DropOption::AcceptFolders))
        return DropItemKind::Folder;
    if (kind == FileKind::File && options.testFlag(DropOption::AcceptFiles))
        return DropItemKind::File;
    return std::nullopt;
}

void HandleDroppedPaths(FileSystem &files, const QStringList &paths, DropOptions options, const DropHandler &handler)
{
    for (const QString &dropped : paths) {
        const QString target = ResolveShortcut(files, dropped);
        const QString source = DroppedSourcePath(target.isEmpty() ? dropped : target);
        const std::optional<DropItemKind> kind = AcceptedDropKind(files, source, options);
        if (!kind)
            continue;
        if (options.testFlag(DropOption::HandEveryItem) && handler && handler(source, *kind) != DropResult::NextItem)
            break;
    }
    if (handler)
        handler(QString(), DropItemKind::End);
}

} // namespace nasdock
