#pragma once

#include <QString>
#include <QStringView>

namespace nasdock {

// A name from the network in a tab-separated line of a file of the user's: '%' and control
// characters (tab and line breaks among them) are written as %XX, so that no name can end its
// field or its line.
QString EscapeProfileField(const QString &name);
QString UnescapeProfileField(QStringView field);

} // namespace nasdock
