/*
 * Holds the shared copy progress values and drives the dialog that shows them. The two texts are
 * guarded by a mutex, while requests to close or cancel travel through atomic flags. After
 * TakeProgressDialog claims the single dialog slot, Open starts the timer, and Tick refreshes the
 * view until End releases the slot.
 */
#include "app/copy_progress.h"

namespace nasdock {

QString CopyProgressValues::copyStatusText() const
{
    std::lock_guard lock(mutex_);
    return copyStatusText_;
}

void CopyProgressValues::SetCopyStatusText(const QString &text)
{
    std::lock_guard lock(mutex_);
    copyStatusText_ = text;
}

QString CopyProgressValues::amountText() const
{
    std::lock_guard lock(mutex_);
    return amountText_;
}

void CopyProgressValues::SetAmountText(const QString &text)
{
    std::lock_guard lock(mutex_);
    amountText_ = text;
}

void CopyProgressValues::Cancelled()
{
    copyCancelled = true;
    if (cancelHandler_)
        cancelHandler_();
}

bool TakeProgressDialog(CopyProgressValues &values)
{
    if (values.progressThread)
        return false;
    values.progressThread = true;
    return true;
}

CopyProgressDlg::CopyProgressDlg(CopyProgressValues &values, CopyProgressView &view) : values_(values), view_(view) {}

void CopyProgressDlg::Open()
{
    const QString status = values_.copyStatusText();
    if (!status.isEmpty())
        view_.ShowStatusText(status);
    view_.ShowAmountText(values_.amountText());
    if (values_.progressCloseRequest) {
        // Cancel also sets copyCancelled, so the clearing below must not run on this path.
        Cancel();
        return;
    }
    view_.PlayAnimation();
    view_.StartTimer(kTimerPeriodMs);
    values_.copyCancelled = false;
}

void CopyProgressDlg::Tick()
{
    if (ended_)
        return;
    // The exchange consumes the request, so it can't close the next dialog too.
    if (values_.progressCloseRequest.exchange(false)) {
        End();
        return;
    }
    view_.ShowStatusText(values_.copyStatusText());
    view_.ShowAmountText(values_.amountText());
    // Ticks 0, 10 ... 90 give those positions; 100 wraps to 0.
    view_.SetBarPosition(values_.progressTicks % 100);
    values_.progressTicks += kBarStep;
    // Catches a request that arrived during this tick, sparing another timer period.
    if (values_.progressCloseRequest.exchange(false))
        End();
}

void CopyProgressDlg::Cancel()
{
    if (ended_)
        return;
    values_.progressCloseRequest = false;
    view_.CloseAnimation();
    // End comes before the handler runs, so a nested Cancel returns at once and the slot is
    // already free.
    End();
    values_.Cancelled();
}

void CopyProgressDlg::Close()
{
    Cancel();
}

void CopyProgressDlg::End()
{
    ended_ = true;
    view_.KillTimer();
    view_.EndDialog();
    values_.progressThread = false;
}

} // namespace nasdock
