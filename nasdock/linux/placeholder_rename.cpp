#include "linux/placeholder_rename.h"

#include <QDateTime>

#include <chrono>
#include <cstdlib>

namespace nasdock {

namespace {

// The placeholder is made just after the file to be renamed was last written (by the same clock,
// the appliance's): within this much of it.
constexpr std::chrono::seconds kPlaceholderSpan{120};

// Whether an error says that the path is not there, rather than that it could not be asked.
bool Absent(int error)
{
    return error == win_error::kFileNotFound || error == win_error::kPathNotFound;
}

} // namespace

int PlaceholderRename::RenameNew(const QString &from, const QString &to)
{
    if (const int taken = steps_.createEmpty(to))
        return taken;
    int renamed = steps_.rename(from, to);
    if (renamed == win_error::kSuccess)
        return renamed;
    bool unreachable = false;
    if (renamed == win_error::kFileExists || renamed == win_error::kAlreadyExists) {
        // The placeholder could not be removed, or another took the name between its removal and
        // the second rename: what is there now may be theirs. Only when the appliance cannot be
        // asked any more may it still be the placeholder, left for later.
        renamed = win_error::kFileExists;
        FileKind kind = FileKind::Other;
        const int asked = steps_.kind(to, &kind, nullptr);
        unreachable = asked != win_error::kSuccess && !Absent(asked);
    } else {
        const int removed = steps_.remove(to);
        unreachable = removed != win_error::kSuccess && !Absent(removed);
    }
    if (unreachable) {
        std::lock_guard lock(mutex_);
        left_.push_back({to, from});
        hasLeft_ = true;
    }
    return renamed;
}

bool PlaceholderRename::Ours(const Left &left, bool *unreachable)
{
    const auto failed = [&](int error) {
        *unreachable = *unreachable || (error != win_error::kSuccess && !Absent(error));
        return error != win_error::kSuccess;
    };
    FileKind kind = FileKind::Other;
    qint64 size = -1;
    QDateTime made;
    QDateTime written;
    if (failed(steps_.kind(left.placeholder, &kind, &size)) || kind != FileKind::File || size != 0 ||
        failed(steps_.modified(left.placeholder, &made)) || failed(steps_.modified(left.from, &written)))
        return false;
    return std::abs(written.secsTo(made)) <= kPlaceholderSpan.count();
}

void PlaceholderRename::RemoveLeft()
{
    std::vector<Left> left;
    {
        std::lock_guard lock(mutex_);
        left.swap(left_);
        hasLeft_ = false;
    }
    std::vector<Left> kept;
    for (const Left &one : left) {
        bool unreachable = false;
        if (Ours(one, &unreachable)) {
            const int removed = steps_.remove(one.placeholder);
            unreachable = removed != win_error::kSuccess && !Absent(removed);
        }
        if (unreachable)
            kept.push_back(one);
    }
    if (kept.empty())
        return;
    std::lock_guard lock(mutex_);
    left_.insert(left_.end(), kept.begin(), kept.end());
    hasLeft_ = true;
}

} // namespace nasdock
