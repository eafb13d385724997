#pragma once

#include <QString>
#include <QUrl>

namespace nasdock {

// Links on the user's desktop, each found by its name (the file name without its extension).
// Names come from the caller already filled in; the implementation keeps a name from leaving
// the desktop folder (separators and dot names are replaced). Failures are reported by the
// return value only; callers may ignore them.
class Shortcuts {
public:
    virtual ~Shortcuts() = default;

    // Creates or replaces the link "name" leading to target (a file:// folder or an smb:// URL).
    virtual bool Create(const QString &name, const QUrl &target) = 0;

    // Deletes the link "name"; a missing link is not an error (true).
    virtual bool Remove(const QString &name) = 0;

    // Whether the link "name" exists.
    virtual bool Exists(const QString &name) = 0;
};

} // namespace nasdock
