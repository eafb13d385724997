#include "program/start_menu_dlg.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

namespace discmenu {

StartMenuDlg::StartMenuDlg(const QLocale &locale, QString cdFolder, Opener &opener)
    : QDialog(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      texts_(TextsFor(locale)),
      menu_(LanguageFolder(locale)),
      cdFolder_(std::move(cdFolder)),
      opener_(opener),
      background_(BackgroundPicture(locale)),
      marker_(QStringLiteral(":/discmenu/marker.png"))
{
    setWindowTitle(QStringLiteral("Corvantis"));
    setFixedSize(WindowPixels());
    setMouseTracking(true);
    entryFont_.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    entryFont_.setPixelSize(16);
    entryFont_.setBold(true);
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
    const std::optional<MenuAction> action = menu_.Click(event->position().toPoint());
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
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        accept();
    else
        QDialog::keyPressEvent(event); // Esc
}

} // namespace discmenu
