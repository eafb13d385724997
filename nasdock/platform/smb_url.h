#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace nasdock {

// The parts of a network path \\server\share\folder...: server first. Empty when the text is not
// such a path or a part is empty, "." or "..", or holds a control character or a slash.
QStringList UncPathParts(const QString &uncPath);

// The smb:// URL of a network path (\\Office\Shared Files gives smb://Office/Shared%20Files),
// every part percent-encoded so that no name can add a user, a port or a path of its own; a
// bare server gives smb://server/. Empty for a text that is not a network path.
QByteArray SmbUrl(const QString &uncPath);

} // namespace nasdock
