#pragma once

// The window's side of the device list's drops: the drops' copy (CopyDrops, a copy job per drop)
// and the copy progress dialog it shows.

#include "app/copy_drop.h"
#include "app/copy_progress.h"

#include <QPointer>
#include <QStringList>

#include <functional>

namespace nasdock {

class BackgroundWork;
class CopyProgressWindow;

class DropCopy {
public:
    // view: the window's messages and wait cursor. showProgress: ID_SHOW_COPY_PROGRESS queued to
    // the window; post: a call queued to the window's thread, where it runs on drops() unless
    // the window is gone. Both are called on a copy's threads.
    DropCopy(BackgroundWork &work, CopyDropView &view, std::function<void()> showProgress,
             std::function<void(std::function<void(CopyDrops &)>)> post);
    // The progress dialog goes with the window.
    ~DropCopy();
    DropCopy(const DropCopy &) = delete;
    DropCopy &operator=(const DropCopy &) = delete;

    // A drop on the device list: its paths as the list got them.
    void Drop(const QStringList &paths) { drops_.Drop(paths); }
    CopyDrops &drops() { return drops_; }
    // ID_SHOW_COPY_PROGRESS: the copy progress dialog, unless one is shown.
    void ShowCopyProgress();

    // The copy progress dialog while one is shown.
    CopyProgressWindow *progressWindow() const { return progressWindow_; }
    const CopyProgressValues &values() const { return values_; }

private:
    CopyProgressValues values_;
    CopyDrops drops_;
    QPointer<CopyProgressWindow> progressWindow_;
};

} // namespace nasdock
