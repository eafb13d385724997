#include "widgets/drop_copy.h"

#include "app/background_work.h"
#include "widgets/copy_progress_window.h"

namespace nasdock {

DropCopy::DropCopy(BackgroundWork &work, CopyDropView &view, std::function<void()> showProgress)
    : jobs_(values_,
            CopyJobs::Services{
                work.files(),
                [&work](std::function<void()> copy) { return work.StartCopyThread(std::move(copy)); },
                std::move(showProgress),
                HandleEventsWhileWaiting,
                work.stopToken(),
            }),
      drops_(work.registry().selection(), work.registry().lastSearch(), work.files(), values_, jobs_, view)
{
}

DropCopy::~DropCopy()
{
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
