/*
 * Turns choices in the context menus into calls on the controller, the drive mapping and the
 * background work. Each menu method builds its menu, waits in exec() and compares the returned
 * action with those it added; a tree choice goes on to TreeCommand, a device choice to
 * DeviceCommand or straight to the controller. Drive-letter changes come back from the mapping
 * into RunDriveWork, which starts the work, holds off the window's input and has the end reported
 * through the bridge.
 */
#include "widgets/share_commands.h"

#include "app/background_work.h"
#include "app/wizard_controller.h"
#include "records/mapped_drive.h"
#include "widgets/share_tree_ctrl.h"
#include "widgets/window_bridge.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenu>

#include <map>

namespace nasdock {

// parts_ must stay declared before mapping_: members are initialised in that order, and mapping_
// is built from parts_ because the parameter has been moved from by then.
ShareCommands::ShareCommands(Parts parts)
    : QObject(&parts.window),
      parts_(std::move(parts)),
      mapping_(parts_.tree, parts_.tree.logic(), *parts_.bridge, parts_.drives, parts_.shortcuts,
               parts_.work.registry().selection(), parts_.work.registry().driveTable())
{
    mapping_.SetRunner(
        [this](std::function<void()> work, std::function<void()> done) {
            RunDriveWork(std::move(work), std::move(done));
        },
        parts_.work.stopToken());
    // The appliance's folders are read again on the listing's thread, never on the window's.
    mapping_.SetFolderRefresh(
        [this](TreeItem) { parts_.controller.ListSharesAgain(); });
}

void ShareCommands::RunDriveWork(std::function<void()> work, std::function<void()> done)
{
    // Overlapping changes share one filter. With two of them the count goes 0, 1, 2, 1, 0: the
    // first installs the filter, the last to finish removes it.
    if (driveWork_++ == 0)
        qApp->installEventFilter(this);
    // The count drops before done runs, so after the last change done finds the window taking
    // input again, and a new change started from it installs the filter afresh.
    auto finish = [this, done = std::move(done)] {
        if (--driveWork_ == 0)
            qApp->removeEventFilter(this);
        done();
    };
    // Back through the bridge: it runs only while the window (and so this) is there.
    if (!parts_.work.StartDriveWork(std::move(work), [bridge = parts_.bridge, finish] {
            bridge->Post([finish](MainWizard &) { finish(); });
        })) {
        // No thread to be had: the change runs here.
        work();
        finish();
    }
}

// Installed on the application, this sees the events of every object in its thread. Returning true
// swallows an event; types not listed, such as painting and timers, pass, so the window keeps
// drawing itself.
bool ShareCommands::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Drop:
        // While a drive letter connects, the window takes no input; its dialogs do.
        if (auto *widget = qobject_cast<QWidget *>(watched); widget && widget->window() == &parts_.window)
            return true;
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void ShareCommands::ShowTreeMenu(const QPoint &at)
{
    ShareTreeCtrl &tree = parts_.tree;
    QTreeWidgetItem *item = tree.itemAt(at);
    if (!item || !tree.Node(item))
        return;
    // TreeCommand works on the tree's current item and is not told which one was clicked, so the
    // clicked item has to become current first.
    tree.setCurrentItem(item);
    QMenu menu(&parts_.window);
    std::map<QAction *, TreeMenuCommand> commands;
    // The node lives inside the item, so it is read only before exec(): while the menu is open
    // events go on, and the tree's items may be replaced.
    const NetResourceNode *node = tree.Node(item);
    const bool hasDriveLetter = DriveLetterOfFolder(parts_.work.registry().driveTable().Entries(), *node).has_value();
    for (const TreeMenuEntry &entry : ShareTreeMenu(item->parent() != nullptr, hasDriveLetter, parts_.languageName)) {
        if (!entry.command)
            menu.addSeparator();
        else
            commands[menu.addAction(entry.text)] = *entry.command;
    }
    // The point is in viewport coordinates, as itemAt() took it, while exec() wants screen ones. A
    // dismissed menu returns null, which is no key of the map, so nothing happens.
    QAction *chosen = menu.exec(tree.viewport()->mapToGlobal(at));
    if (const auto it = commands.find(chosen); it != commands.end())
        TreeCommand(it->second);
}

void ShareCommands::TreeCommand(TreeMenuCommand command)
{
    const std::optional<TreeCommandMessage> message = MessageForTreeCommand(command);
    if (!message)
        return;
    using enum TreeMessage;
    switch (message->message) {
    case WM_TREE_OPEN_DEVICE: parts_.controller.Command(DeviceMenuCommand::ID_DEVICE_OPEN); break;
    case WM_TREE_MANAGE_DEVICE:
        if (const QTreeWidgetItem *item = parts_.tree.currentItem())
            parts_.controller.ManageTreeDevice(item->text(0));
        break;
    case WM_TREE_MAP_SHARE:
        // One message serves both drive-letter commands: a nonzero wParam maps the folder, zero
        // unmaps it.
        if (message->wParam)
            mapping_.MapSelectedShare(true);
        else
            mapping_.UnmapSelectedShare(true);
        break;
    case WM_TREE_ADD_SHARE: StartOperation(OperationCode::AddSharedFolder); break;
    case WM_TREE_DELETE_SHARE: StartOperation(OperationCode::DeleteSharedFolder); break;
    default: break;
    }
}

void ShareCommands::ShowDeviceMenu(const QPoint &at)
{
    QMenu menu(&parts_.window);
    //% "Manage"
    QAction *manage = menu.addAction(qtTrId("6"));
    menu.addSeparator();
    //% "Open"
    QAction *open = menu.addAction(qtTrId("4"));
    menu.addSeparator();
    //% "Set a Unique Device Name"
    QAction *uniqueName = menu.addAction(qtTrId("57385"));
    // An appliance that is away: the actions say so; Wake Up wakes it.
    QAction *wakeUp = nullptr;
    if (parts_.controller.awaySelected()) {
        menu.addSeparator();
        wakeUp = menu.addAction(qtTrId("device.wakeup"));
        menu.setDefaultAction(wakeUp);
        wakeUp->setEnabled(!parts_.controller.waking());
    }
    menu.addSeparator();
    QAction *byAddress = menu.addAction(qtTrId("address.menu"));
    parts_.window.activateWindow();
    // Null means dismissed, and wakeUp is null too unless the appliance is away. Hence the extra
    // test of chosen in the last comparison: null would otherwise equal null and send the wake-up
    // command.
    QAction *chosen = menu.exec(at);
    if (chosen == byAddress)
        parts_.controller.AddByAddress();
    else if (chosen == manage)
        DeviceCommand(DeviceMenuCommand::ID_DEVICE_MANAGE);
    else if (chosen == open)
        DeviceCommand(DeviceMenuCommand::ID_DEVICE_OPEN);
    else if (chosen == uniqueName)
        DeviceCommand(DeviceMenuCommand::ID_DEVICE_UNIQUE_NAME);
    else if (chosen && chosen == wakeUp)
        DeviceCommand(DeviceMenuCommand::ID_DEVICE_WAKE_UP);
}

void ShareCommands::ShowListMenu(const QPoint &at)
{
    if (!parts_.controller.DeviceListStep())
        return;
    QMenu menu(&parts_.window);
    QAction *byAddress = menu.addAction(qtTrId("address.menu"));
    QAction *why = parts_.controller.screen().offerAddress ? menu.addAction(qtTrId("address.why")) : nullptr;
    parts_.window.activateWindow();
    QAction *chosen = menu.exec(at);
    if (chosen == byAddress)
        parts_.controller.AddByAddress();
    else if (chosen && chosen == why)
        parts_.controller.Why();
}

void ShareCommands::DeviceCommand(DeviceMenuCommand command)
{
    // SayIfAway() is asked only for the unique-name command. If it returns true the command ends
    // in the next branch, else the operation starts; all other commands go to the controller.
    if (command == DeviceMenuCommand::ID_DEVICE_UNIQUE_NAME && !parts_.controller.SayIfAway())
        StartOperation(OperationCode::SetUniqueDeviceName);
    else if (command == DeviceMenuCommand::ID_DEVICE_UNIQUE_NAME)
        return;
    else
        parts_.controller.Command(command);
}

void ShareCommands::StartOperation(OperationCode code)
{
    parts_.work.StartOperation(code);
}

} // namespace nasdock
