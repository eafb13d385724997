#pragma once

#include <QByteArray>
#include <QString>

namespace nasdock {

// The unescaped value of the Exec key in the [Desktop Entry] group of a desktop entry file;
// empty when there is none.
QString ExecFromDesktopEntry(const QByteArray &entry);

} // namespace nasdock
