#pragma once

#include "platform/file_system.h"

#include <QDateTime>
#include <QString>

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace nasdock {

// A rename that never replaces, built on one that removes what is in the way (libsmbclient's rename
// removes a file it finds under the new name and renames again; so does rename(2) where the file
// system has no other): the new name is first taken by an empty file of this rename's own, made
// exclusively, so that the removal can meet only that file.
//
// When the rename fails and that empty file cannot be removed (the connection to the appliance
// broke off), it is remembered and removed by RemoveLeft once it can be: if it is still an empty
// file made within minutes of the file being renamed, which is still there. A program that ends
// first leaves it to the next copy into the folder (FileOperation). Safe from several threads.
class PlaceholderRename {
public:
    struct Steps {
        // Makes an empty file, never opening one that is there: kFileExists when the name is taken.
        std::function<int(const QString &path)> createEmpty;
        // Renames, removing a file that stands under to.
        std::function<int(const QString &from, const QString &to)> rename;
        std::function<int(const QString &path)> remove;
        std::function<int(const QString &path, FileKind *kind, qint64 *size)> kind;
        std::function<int(const QString &path, QDateTime *modified)> modified;
    };

    explicit PlaceholderRename(Steps steps) : steps_(std::move(steps)) {}

    // FileSystem::RenameNew.
    int RenameNew(const QString &from, const QString &to);

    // Whether a placeholder is waiting to be removed (cheap: to be asked before every call).
    bool HasLeft() const { return hasLeft_.load(std::memory_order_relaxed); }
    // Removes the placeholders earlier renames left that can be removed now; those that are not
    // theirs any more are forgotten, those that cannot be reached are kept.
    void RemoveLeft();

private:
    Steps steps_;
    std::mutex mutex_;
    // An empty file this rename made under to, and the file that was to take its name.
    struct Left {
        QString placeholder;
        QString from;
    };
    bool Ours(const Left &left, bool *unreachable);

    std::vector<Left> left_;
    std::atomic<bool> hasLeft_{false};
};

} // namespace nasdock
