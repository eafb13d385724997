#include "records/folder_label.h"

namespace nasdock {

QString FolderLabel(const QString &name, QChar letter)
{
    return name + QStringLiteral(" (") + letter + QStringLiteral(":)");
}

bool HasDriveLetterMarker(const QString &label)
{
    return label.contains(QStringLiteral(":)"));
}

std::optional<QChar> DriveLetterOfText(const QString &label)
{
    const qsizetype p = label.indexOf(QStringLiteral(":)"));
    if (p > 0)
        return label.at(p - 1);
    return std::nullopt;
}

QString FolderNameOfLabel(const QString &label)
{
    const qsizetype open = label.indexOf(u'(');
    QString name = label.left(open < 0 ? label.size() : open);
    while (!name.isEmpty() && name.back().isSpace())
        name.chop(1);
    return name;
}

} // namespace nasdock
