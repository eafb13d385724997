/*
 * Writes one line to standard error at a window's first paint event, through an event filter that
 * then retires itself.
 */
#include "first_paint_mark.h"

#include <QEvent>
#include <QWidget>

#include <cstdio>

namespace nasdock {

namespace {

class FirstPaintFilter final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            std::fputs("first paint\n", stderr);
            std::fflush(stderr);
            watched->removeEventFilter(this);
            // Deferred, since the filter is still inside its own method; if no paint ever comes,
            // the window deletes it as its parent.
            deleteLater();
        }
        // False lets the paint go on to the window.
        return false;
    }
};

} // namespace

void MarkFirstPaint(QWidget &window)
{
    if (qEnvironmentVariableIsEmpty("NASDOCK_FIRST_PAINT_MARK"))
        return;
    window.installEventFilter(new FirstPaintFilter(&window));
}

} // namespace nasdock
