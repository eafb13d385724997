#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace nasdock::test {

// Runs the event loop until done() holds or the time is up; returns done().
template <typename Done> bool WaitUntil(Done done, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return done();
}

// The body of the helper process the single-instance tests start.
int HoldInstance(const QString &runtimeDirectory, int listenDelayMs);

} // namespace nasdock::test
