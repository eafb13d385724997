/*
 * Keeps the window alive during slow drive calls by moving them to a worker thread and running the
 * event loop until they finish. The caller still gets the result as from an ordinary blocking
 * call.
 */
#include "app/responsive_drives.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include <atomic>
#include <thread>

namespace nasdock {

ResponsiveDrives::ResponsiveDrives(NetworkDrives &drives, QObject &uiObject) : drives_(drives), uiObject_(uiObject) {}

template <typename Call> int ResponsiveDrives::WhileEventsRun(Call call)
{
    // Other threads have no window to keep painting, so they simply block.
    if (QThread::currentThread() != uiObject_.thread())
        return call();
    std::atomic<bool> done{false};
    int result = 0;
    std::thread worker([&] {
        result = call();
        // Set before the wake-up is posted, so the woken loop finds it true and stops.
        done = true;
        // Wakes the loop below if it is waiting for events.
        QMetaObject::invokeMethod(
            &uiObject_, [] {}, Qt::QueuedConnection);
    });
    while (!done.load())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    // The worker uses this function's locals by reference, so it must end before they go.
    worker.join();
    return result;
}

int ResponsiveDrives::AddConnection(QChar letter, const QString &uncPath, const std::optional<SecretText> &password,
                                    bool updateProfile, const ApplianceIdentity &appliance)
{
    return WhileEventsRun([&] { return drives_.AddConnection(letter, uncPath, password, updateProfile, appliance); });
}

int ResponsiveDrives::CancelConnection(QChar letter, bool updateProfile, bool force)
{
    return WhileEventsRun([&] { return drives_.CancelConnection(letter, updateProfile, force); });
}

} // namespace nasdock
