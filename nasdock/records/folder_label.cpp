/*
 * Builds the shown folder text by plain concatenation, taking both arguments as given.
 */
#include "records/folder_label.h"

namespace nasdock {

QString FolderLabel(const QString &name, QChar letter)
{
    return name + QStringLiteral(" (") + letter + QStringLiteral(":)");
}

} // namespace nasdock
