#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace nasdock {

// The parts of a network path \\server\share\folder...: server first. Empty when the text is not
// such a path or a part is empty, "." or "..", or holds a control character or a slash.
QStringList UncPathParts(const QString &uncPath);

// The smb:// URL of a network path (\\Office\Shared Files gives smb://Office/Shared%20Files),
// every part percent-encoded so that no name can add a user, a port or a path of its own; a
// bare server gives smb://server/. Empty for a text that is not a network path.
QByteArray SmbUrl(const QString &uncPath);

// Whether a server part is an IPv4 address in dotted-decimal form (four numbers 0 to 255).
bool IsIpv4Address(QStringView server);

// The smb:// URL of a network path whose server is an IPv4 address; empty for any other path.
// Connections to an appliance go to the address it answered the search from: a name would be
// resolved by whoever answers it on the network.
QByteArray SmbAddressUrl(const QString &uncPath);

// The network path with its server part replaced (\\Office\Music with 192.0.2.20 gives
// \\192.0.2.20\Music); empty for a text that is not a network path, or a server that cannot be
// one part of it.
QString WithServer(const QString &uncPath, const QString &server);

} // namespace nasdock
