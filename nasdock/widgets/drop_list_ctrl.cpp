/*
 * Turns dragged URLs into a list of paths and passes it to the handler from the event loop. The
 * three drag events share one test, so enter, move and drop agree on what is taken. Key presses
 * are watched separately, to report a changed row.
 */
#include "widgets/drop_list_ctrl.h"

#include "copy/route_by_kind.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace nasdock {

namespace {

// Files and folders come as addresses; the list takes nothing else.
bool Acceptable(QDropEvent *event)
{
    if (!event->mimeData() || !event->mimeData()->hasUrls())
        return false;
    // Whatever action was proposed, the source is told it was a copy, so it has no reason to
    // remove its files as after a move.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

} // namespace

DropListCtrl::DropListCtrl(QWidget *parent) : QTreeWidget(parent)
{
    setDragDropMode(QAbstractItemView::DropOnly);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(false);
}

DropListCtrl::~DropListCtrl() = default;

void DropListCtrl::SetDropHandler(std::function<void(const QStringList &)> handler)
{
    handler_ = std::move(handler);
}

void DropListCtrl::dragEnterEvent(QDragEnterEvent *event)
{
    if (!Acceptable(event))
        event->ignore();
}

void DropListCtrl::dragMoveEvent(QDragMoveEvent *event)
{
    if (!Acceptable(event))
        event->ignore();
}

void DropListCtrl::dropEvent(QDropEvent *event)
{
    if (!Acceptable(event)) {
        event->ignore();
        return;
    }
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls())
        paths << DroppedPathOfUrl(url);
    if (!handler_ || paths.isEmpty())
        return;
    // Queued with this as context, so the call is dropped if the list is destroyed first. The
    // handler is captured by value: replacing it later does not affect a drop already queued.
    QMetaObject::invokeMethod(
        this, [handler = handler_, paths] { handler(paths); }, Qt::QueuedConnection);
}

void DropListCtrl::keyPressEvent(QKeyEvent *event)
{
    // The base class moves the row, so it is compared around that call: Down from row 0 emits 1,
    // Down on the last row nothing.
    const int before = currentIndex().row();
    QTreeWidget::keyPressEvent(event);
    const int after = currentIndex().row();
    if (after != before && after >= 0)
        emit rowKeyed(after);
}

} // namespace nasdock
