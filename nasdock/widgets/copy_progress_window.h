#pragma once

#include "app/copy_progress.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace nasdock {

class CopyAnimation;

// The copy progress dialog's window (CopyProgressDlg decides what it does): the animation, the
// status line, how much is done, the activity bar and Cancel. It has no parent and does not block the main window;
// it deletes itself when it has ended.
class CopyProgressWindow final : public QDialog, private CopyProgressView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CopyProgressWindow)

public:
    explicit CopyProgressWindow(CopyProgressValues &values);
    ~CopyProgressWindow() override;

    // Shows the window and opens the dialog (which may end it at once).
    void Start();

    // The controls, for tests.
    CopyAnimation *Animation() const { return animation_; }
    QLabel *StatusLine() const { return status_; }
    QLabel *AmountLine() const { return amount_; }
    QProgressBar *Bar() const { return bar_; }
    QPushButton *CancelButton() const { return cancel_; }
    bool ended() const { return logic_.ended(); }

protected:
    // The title bar's close button: Cancel.
    void closeEvent(QCloseEvent *event) override;
    // Esc: Cancel.
    void reject() override;

private:
    // CopyProgressView
    void ShowStatusText(const QString &text) override;
    void ShowAmountText(const QString &text) override;
    void SetBarPosition(int position) override;
    void PlayAnimation() override;
    void CloseAnimation() override;
    void StartTimer(int milliseconds) override;
    void KillTimer() override;
    void EndDialog() override;

    CopyProgressDlg logic_;
    CopyAnimation *animation_;
    QLabel *status_;
    QLabel *amount_;
    QProgressBar *bar_;
    QPushButton *cancel_;
    QTimer *timer_;
};

} // namespace nasdock
