/*
 * Joins the drop copies to the background work and to one progress dialog. The copies and the
 * dialog share values_, which is declared first and so outlives both.
 */
#include "widgets/drop_copy.h"

#include "app/background_work.h"
#include "widgets/copy_progress_window.h"

namespace nasdock {

DropCopy::DropCopy(BackgroundWork &work, CopyDropView &view, std::function<void()> showProgress,
                   std::function<void(std::function<void(CopyDrops &)>)> post)
    : drops_(work.registry().selection(), work.registry().lastSearch(), values_,
             CopyDrops::Services{
                 work.files(),
                 &work.shares(),
                 // The job's threads hold the work (and what it holds) until they end.
                 [weak = work.weak_from_this()](std::function<void()> copy) {
                     // A weak pointer does not keep the work alive; once it is gone, no thread
                     // starts and the result is false.
                     const std::shared_ptr<BackgroundWork> held = weak.lock();
                     return held && held->StartCopyThread(std::move(copy));
                 },
                 std::move(post),
                 std::move(showProgress),
                 work.stopToken(),
             },
             view)
{
}

DropCopy::~DropCopy()
{
    // Deleted before values_, which it refers to; the QPointer is null if the dialog has already
    // deleted itself.
    delete progressWindow_;
}

void DropCopy::ShowCopyProgress()
{
    if (!TakeProgressDialog(values_))
        return;
    progressWindow_ = new CopyProgressWindow(values_);
    progressWindow_->Start();
}

} // namespace nasdock
