#pragma once

#include <QByteArray>
#include <QString>

namespace nasdock {

// The file manager's bookmarks ($XDG_CONFIG_HOME/gtk-3.0/bookmarks), where each drive letter
// shows as "Music (Z:)". The user's file: it is read and written whole, atomically.
class FileManagerBookmarks {
public:
    // path empty: the file in the user's configuration folder.
    explicit FileManagerBookmarks(QString path = {});

    static QString DefaultPath();

    // Adds the line "uri label" unless it is there; false when the file could not be written.
    bool Add(const QByteArray &uri, const QString &label);
    // Removes the line "uri label" when it is there.
    void Remove(const QByteArray &uri, const QString &label);

private:
    QString path_;
};

} // namespace nasdock
