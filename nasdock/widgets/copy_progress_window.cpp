#include "widgets/copy_progress_window.h"

#include "widgets/copy_animation.h"
#include "widgets/dialog_font.h"
#include "widgets/plain_text.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace nasdock {

CopyProgressWindow::CopyProgressWindow(CopyProgressValues &values)
    : QDialog(nullptr),
      logic_(values, *this),
      animation_(new CopyAnimation(this)),
      status_(new QLabel(this)),
      amount_(new QLabel(this)),
      bar_(new QProgressBar(this)),
      //% "Cancel"
      cancel_(new QPushButton(qtTrId("dlg1024.cancel"), this)),
      timer_(new QTimer(this))
{
    setObjectName(QStringLiteral("CopyProgressDlg"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(false);
    // The caption stays empty; a screen reader still names the window.
    //% "Copying to the Corvantis"
    //: what the copy's progress window is called for a screen reader (its caption is empty)
    setAccessibleName(qtTrId("a11y.copywindow"));

    const DialogBaseUnits base = BaseUnitsOf(font());
    auto place = [&](QWidget *widget, int x, int y, int width, int height) {
        widget->setGeometry(DialogUnitsToPixels(QRect(x, y, width, height), base));
    };
    setFixedSize(DialogUnitsToPixels(QSize(250, 84), base));

    // The animation keeps its own size, centred in its rectangle.
    const QRect area = DialogUnitsToPixels(QRect(7, 5, 236, 25), base);
    animation_->move(area.center().x() - CopyAnimation::kWidth / 2,
                     std::max(area.top() / 2, area.center().y() - CopyAnimation::kHeight / 2));
    status_->setObjectName(QStringLiteral("104"));
    SetPlainText(*status_, QString());
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    status_->setWordWrap(true);
    place(status_, 7, 40, 236, 18);
    // Below the animation: the status line's rectangle starts where the animation ends.
    status_->move(status_->x(), std::max(status_->y(), animation_->geometry().bottom() + 4));
    // How much is done: one line under the status line.
    amount_->setObjectName(QStringLiteral("amount"));
    SetPlainText(*amount_, QString());
    amount_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(amount_, 7, 58, 236, 10);
    amount_->move(amount_->x(), std::max(amount_->y(), status_->geometry().bottom() + 2));
    bar_->setObjectName(QStringLiteral("106"));
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    //% "Copy progress"
    //: what the copy's progress bar is called for a screen reader
    bar_->setAccessibleName(qtTrId("a11y.copyprogress"));
    //% "Copying"
    //: what the copy's animation is called for a screen reader
    animation_->setAccessibleName(qtTrId("a11y.copying"));
    // Cancel is a little wider than the template's 40 units, the bar shorter by as much: the
    // style's least button width and the other languages' word need the room.
    place(bar_, 7, 63, 184, 8);
    cancel_->setObjectName(QStringLiteral("2"));
    cancel_->setDefault(true);
    place(cancel_, 196, 62, 46, 14);
    const int bottom = std::max(amount_->geometry().bottom(), animation_->geometry().bottom()) + 6;
    if (bar_->y() < bottom) {
        const int shift = bottom - bar_->y();
        bar_->move(bar_->x(), bar_->y() + shift);
        cancel_->move(cancel_->x(), cancel_->y() + shift);
        setFixedHeight(height() + shift);
    }

    connect(cancel_, &QPushButton::clicked, this, [this] { logic_.Cancel(); });
    connect(timer_, &QTimer::timeout, this, [this] { logic_.Tick(); });
}

CopyProgressWindow::~CopyProgressWindow() = default;

void CopyProgressWindow::Start()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    logic_.Open();
}

void CopyProgressWindow::closeEvent(QCloseEvent *event)
{
    if (!logic_.ended()) {
        // The title bar's close button is Cancel; the dialog's own ending closes the window.
        event->ignore();
        logic_.Close();
        return;
    }
    QDialog::closeEvent(event);
}

void CopyProgressWindow::reject()
{
    logic_.Cancel();
}

void CopyProgressWindow::ShowStatusText(const QString &text)
{
    SetPlainText(*status_, text);
}

void CopyProgressWindow::ShowAmountText(const QString &text)
{
    SetPlainText(*amount_, text);
}

void CopyProgressWindow::SetBarPosition(int position)
{
    bar_->setValue(position);
}

void CopyProgressWindow::PlayAnimation()
{
    animation_->Play();
}

void CopyProgressWindow::CloseAnimation()
{
    animation_->Close();
}

void CopyProgressWindow::StartTimer(int milliseconds)
{
    timer_->start(milliseconds);
}

void CopyProgressWindow::KillTimer()
{
    timer_->stop();
}

void CopyProgressWindow::EndDialog()
{
    hide();
    // Out of the handler that ended it.
    deleteLater();
}

} // namespace nasdock
