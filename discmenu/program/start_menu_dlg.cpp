#include "program/start_menu_dlg.h"

#include "program/accessible_menu.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

namespace discmenu {

namespace {

// A picture of the menu for the screen's density: the window keeps its size and positions in
// logical pixels, and each picture is rendered from its drawing at 1, 1.5 and 2 device pixels
// per logical pixel (picture@1.5x.png, picture@2x.png); it takes the least dense rendering that
// is at least as dense as the screen.
QPixmap ScreenPicture(const QString &path)
{
    const qreal ratio = qApp->devicePixelRatio();
    if (ratio <= 1.0)
        return QPixmap(path);
    const qreal density = ratio <= 1.51 ? 1.5 : 2.0;
    QPixmap dense(QString(path).replace(QStringLiteral(".png"), QStringLiteral("@%1x.png").arg(density)));
    if (dense.isNull())
        return QPixmap(path);
    dense.setDevicePixelRatio(density);
    return dense;
}

} // namespace

StartMenuDlg::StartMenuDlg(const QLocale &locale, QString cdFolder, Opener &opener)
    : QDialog(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      texts_(TextsFor(locale)),
      menu_(LanguageFolder(locale)),
      cdFolder_(std::move(cdFolder)),
      opener_(opener),
      background_(ScreenPicture(BackgroundPicture(locale))),
      marker_(ScreenPicture(QStringLiteral(":/discmenu/marker.png")))
{
    setWindowTitle(QStringLiteral("Corvantis"));
    setFixedSize(WindowPixels());
    setMouseTracking(true);
    entryFont_.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    entryFont_.setPixelSize(16);
    entryFont_.setBold(true);
    InstallAccessibleMenu();
}

void StartMenuDlg::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawTiledPixmap(rect(), background_);
    painter.setFont(entryFont_);
    for (int id = kInstall; id <= kQuit; ++id) {
        painter.setPen(menu_.IsHot(id) ? QColor(0, 0, 255) : QColor(0, 0, 0));
        painter.drawText(ControlRect(id), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         texts_.entries[size_t(id - kInstall)]);
        painter.drawPixmap(ControlRect(kArrowInstall + (id - kInstall)).topLeft(), marker_);
    }
    // The thin border of the window.
    painter.setPen(QColor(0x7b, 0x86, 0x96));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void StartMenuDlg::mouseMoveEvent(QMouseEvent *event)
{
    if (menu_.MouseMove(event->position().toPoint()))
        update();
}

void StartMenuDlg::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    Run(menu_.Click(event->position().toPoint()));
}

QString StartMenuDlg::EntryText(int id) const
{
    return id >= kInstall && id <= kQuit ? texts_.entries[size_t(id - kInstall)] : QString();
}

void StartMenuDlg::ChooseEntry(int id)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    Run(menu_.Choose(id));
}

// Runs what a row does; the wait cursor set before goes when it has started.
void StartMenuDlg::Run(const std::optional<MenuAction> &action)
{
    std::optional<QString> failure;
    if (action)
        failure = LaunchFile(opener_, cdFolder_, *action, texts_);
    QGuiApplication::restoreOverrideCursor();
    if (action && action->kind == MenuAction::Close) {
        accept();
    } else if (failure) {
        QMessageBox box(QMessageBox::Warning, texts_.title, *failure, QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}

void StartMenuDlg::keyPressEvent(QKeyEvent *event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: accept(); return;
    case Qt::Key_Space:
        if (const int hot = menu_.HotEntry())
            ChooseEntry(hot);
        return;
    case Qt::Key_Down:
    case Qt::Key_Tab: step = 1; break;
    case Qt::Key_Up:
    case Qt::Key_Backtab: step = -1; break;
    default: QDialog::keyPressEvent(event); return; // Esc
    }
    AnnounceHotEntry(*this, menu_.StepHot(step));
    update();
}

} // namespace discmenu
