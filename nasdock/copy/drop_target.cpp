/*
 * Resolves a link before asking for kind and size, so both describe its target.
 */
#include "copy/drop_target.h"

#include "copy/resolve_shortcut.h"
#include "copy/route_by_kind.h"

namespace nasdock {

DroppedItem ResolveDroppedItem(FileSystem &files, const QString &path)
{
    DroppedItem item;
    const QString target = ResolveShortcut(files, path);
    item.link = !target.isEmpty();
    item.source = DroppedSourcePath(item.link ? target : path);
    // With an empty source nothing is asked: error stays kSuccess, and accepted() still refuses
    // the item.
    if (!item.source.isEmpty())
        item.error = files.Kind(item.source, &item.kind, &item.size);
    return item;
}

} // namespace nasdock
