#pragma once

// The copy progress: the values a drop, its copy workers and the progress dialog share, and the
// progress dialog's behaviour without its window.

#include <QString>

#include <atomic>
#include <functional>
#include <mutex>

namespace nasdock {

// One set for the whole program, owned by the main window.
class CopyProgressValues {
public:
    // "Copying %s to %s..." of the item being copied; written by the drop, read by the dialog,
    // each access under a lock.
    QString copyStatusText() const;
    void SetCopyStatusText(const QString &text);

    // How much of the drop is copied, how fast, how long it still takes (CopyAmountText); shown
    // under the status line.
    QString amountText() const;
    void SetAmountText(const QString &text);

    // Set by the end of a drop; cleared whenever a dialog closes or is closed.
    std::atomic<bool> progressCloseRequest{false};
    // Set by the dialog's Cancel; cleared when a dialog opens without a pending close request.
    std::atomic<bool> copyCancelled{false};
    // +10 at every tick of a dialog, never reset; the bar shows it modulo 100.
    int progressTicks = 0;
    // A progress dialog runs; user-interface thread only.
    bool progressThread = false;

    // Called on the user-interface thread when a dialog's Cancel sets copyCancelled: the drop
    // stops there and then.
    void SetCancelHandler(std::function<void()> handler) { cancelHandler_ = std::move(handler); }
    void Cancelled();

private:
    mutable std::mutex mutex_;
    QString copyStatusText_;
    QString amountText_;
    std::function<void()> cancelHandler_;
};

// ID_SHOW_COPY_PROGRESS: whether a progress dialog is to be started now. It is unless one runs;
// then it counts as running from now on.
bool TakeProgressDialog(CopyProgressValues &values);

// The progress dialog as its logic drives it.
class CopyProgressView {
public:
    virtual ~CopyProgressView() = default;
    virtual void ShowStatusText(const QString &text) = 0;
    virtual void ShowAmountText(const QString &text) = 0;
    virtual void SetBarPosition(int position) = 0;
    // The animation from its first frame, repeating without end.
    virtual void PlayAnimation() = 0;
    virtual void CloseAnimation() = 0;
    // The dialog's one timer; starting it again restarts it.
    virtual void StartTimer(int milliseconds) = 0;
    virtual void KillTimer() = 0;
    // The dialog ends (as with Cancel, the plain ending) and its window goes.
    virtual void EndDialog() = 0;
};

// The progress dialog of a drop: it shows the status line of the item being copied, how much of
// the drop is done, and a bar that steps by one tenth a second (activity), closes within a tick of the drop's
// end, and its Cancel (the button, Esc, the title bar's close) abandons the rest of the drop.
class CopyProgressDlg {
public:
    CopyProgressDlg(CopyProgressValues &values, CopyProgressView &view);
    CopyProgressDlg(const CopyProgressDlg &) = delete;
    CopyProgressDlg &operator=(const CopyProgressDlg &) = delete;

    // The window has been made: a close request pending from before closes it at once, as
    // Cancel does; otherwise the animation plays, the timer starts and copyCancelled is cleared.
    void Open();
    // The timer.
    void Tick();
    // The Cancel button and Esc.
    void Cancel();
    // The title bar's close button: the same as Cancel.
    void Close();

    bool ended() const { return ended_; }

    static constexpr int kTimerPeriodMs = 1000;
    static constexpr int kBarStep = 10;

private:
    // Ends the dialog; progressThread becomes false.
    void End();

    CopyProgressValues &values_;
    CopyProgressView &view_;
    bool ended_ = false;
};

} // namespace nasdock
