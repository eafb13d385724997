#pragma once

#include <QString>

namespace nasdock {

// "http://%s" with the appliance's address: the page its web manager starts on.
QString ManagerAddress(const QString &ipText);

// The smb:// address the file manager opens for a network path "\\server[\share[\folder...]]":
// "smb://server/share/folder/", each name percent-encoded as a path segment. Empty for a text
// that is not such a path.
QString SmbUrlFromUncPath(const QString &uncPath);

} // namespace nasdock
