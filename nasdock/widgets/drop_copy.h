#pragma once

// The window's side of the device list's drops: the drops' copy (CopyDrops, one worker per item)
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
    // the window; called on a copy's worker thread.
    DropCopy(BackgroundWork &work, CopyDropView &view, std::function<void()> showProgress);
    // The progress dialog goes with the window.
    ~DropCopy();
    DropCopy(const DropCopy &) = delete;
    DropCopy &operator=(const DropCopy &) = delete;

    // A drop on the device list: its paths as the list got them.
    void Drop(const QStringList &paths) { drops_.Drop(paths); }
    // ID_SHOW_COPY_PROGRESS: the copy progress dialog, unless one is shown.
    void ShowCopyProgress();

    // The copy progress dialog while one is shown.
    CopyProgressWindow *progressWindow() const { return progressWindow_; }
    const CopyProgressValues &values() const { return values_; }

private:
    CopyProgressValues values_;
    CopyJobs jobs_;
    CopyDrops drops_;
    QPointer<CopyProgressWindow> progressWindow_;
};

} // namespace nasdock
