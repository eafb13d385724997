#pragma once

// What the main window's context menus do: the share tree's menu (open, drive letters, manage,
// add and delete a shared folder) and the device list's (manage, open, a unique name). Drive
// letters change through DriveMapping, whose connecting runs on a thread of the background work
// while the window takes no input; the administration runs as operations of the background work.

#include "admin/operations_worker.h"
#include "app/wizard_view.h"
#include "shares/drive_mapping.h"
#include "shares/share_tree.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QPoint;
class QWidget;

namespace nasdock {

class BackgroundWork;
class NetworkDrives;
class ShareTreeCtrl;
class Shortcuts;
class WindowBridge;
class WizardController;

class ShareCommands final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShareCommands)

public:
    struct Parts {
        QWidget &window;
        ShareTreeCtrl &tree;
        WizardController &controller;
        BackgroundWork &work;
        // What the mapping asks goes through the bridge, from the thread it connects on.
        std::shared_ptr<WindowBridge> bridge;
        NetworkDrives &drives;
        Shortcuts &shortcuts;
        // The appliances' name of the user-interface language ("English", ...): the
        // administration items of the tree's menu show only for English.
        const QString &languageName;
    };
    explicit ShareCommands(Parts parts);

    DriveMapping &mapping() { return mapping_; }
    // Whether a drive-letter change is connecting on another thread.
    bool DriveWorkRunning() const { return driveWork_ > 0; }

    // The share tree's menu for the item at a point of its viewport, and its commands (ID_TREE_...).
    void ShowTreeMenu(const QPoint &at);
    // A right click (or the menu key) on the device list outside an appliance's row, at a point
    // of the screen: "Add by Address...".
    void ShowListMenu(const QPoint &at);
    void TreeCommand(TreeMenuCommand command);
    // The device list's menu at a point of the screen, and its commands (ID_DEVICE_...).
    void ShowDeviceMenu(const QPoint &at);
    void DeviceCommand(DeviceMenuCommand command);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The connecting part of a drive-letter change on a thread of the background work, then done
    // here; keyboard and mouse input to the window is ignored meanwhile.
    void RunDriveWork(std::function<void()> work, std::function<void()> done);
    void StartOperation(OperationCode code);

    Parts parts_;
    DriveMapping mapping_;
    // Drive-letter changes connecting on another thread.
    int driveWork_ = 0;
};

} // namespace nasdock
