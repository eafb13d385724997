#include "widgets/tray_icon.h"

#include "app/commands.h"
#include "discovery/device_list_state.h"
#include "widgets/about_box.h"
#include "widgets/pictures.h"
#include "widgets/plain_text.h"

#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>

namespace nasdock {

namespace {

// The tooltip of the notification icon holds at most this many characters.
constexpr int kTrayTipLength = 63;

} // namespace

std::map<QAction *, const TrayMenuItem *> FillTrayMenu(QMenu &menu, const TrayMenu &items)
{
    std::map<QAction *, const TrayMenuItem *> actions;
    auto fill = [&actions](auto &self, QMenu &target, const TrayMenu &entries) -> void {
        for (const TrayMenuItem &item : entries) {
            const QIcon icon = item.bitmap ? ProgramIcon(item.bitmap) : QIcon();
            switch (item.kind) {
            case TrayMenuItem::Kind::Separator: target.addSeparator(); break;
            case TrayMenuItem::Kind::Submenu:
                self(self, *target.addMenu(icon, PlainMenuText(item.text)), item.items);
                break;
            case TrayMenuItem::Kind::Action: {
                QAction *action = target.addAction(icon, PlainMenuText(item.text));
                action->setCheckable(item.checkable);
                action->setChecked(item.checked);
                actions[action] = &item;
                break;
            }
            }
        }
    };
    fill(fill, menu, items);
    return actions;
}

TrayIcon::TrayIcon(TrayMenuServices services, std::function<void(CommandId command)> postCommand, QObject *parent)
    : QObject(parent),
      postCommand_(std::move(postCommand)),
      menu_(*this, std::move(services))
{
    icon_ = new QSystemTrayIcon(ProgramIcon(kTrayIconNormal), this);
    present_ = true;
    iconId_ = kTrayIconNormal;
    icon_->setToolTip(qtTrId("1").left(kTrayTipLength));
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick)
            PostCommand(CommandId::ID_SHOW_MAIN_WINDOW);
        else if (reason == QSystemTrayIcon::Context)
            // The menu runs its own event loop: not inside the icon's mouse handling.
            QMetaObject::invokeMethod(
                this, [this] { menu_.RightClick(); }, Qt::QueuedConnection);
    });
    // Without a notification area now, Qt adds the icon once one appears; meanwhile a second
    // start of the program brings the window back.
    icon_->show();
}

void TrayIcon::SetTrayIcon(int iconId)
{
    if (!present_)
        return;
    iconId_ = iconId;
    icon_->setIcon(ProgramIcon(iconId));
    icon_->setToolTip(TrayTipForIcon(iconId).left(kTrayTipLength));
}

void TrayIcon::Remove()
{
    present_ = false;
    icon_->hide();
}

std::optional<TrayMenuItem> TrayIcon::ShowTrayMenu(const TrayMenu &items)
{
    QMenu menu;
    const std::map<QAction *, const TrayMenuItem *> actions = FillTrayMenu(menu, items);
    // Right-aligned to the pointer, as far as the screen allows.
    const QPoint pointer = QCursor::pos();
    QAction *chosen = menu.exec(pointer - QPoint(menu.sizeHint().width(), 0));
    if (const auto it = actions.find(chosen); it != actions.end())
        return *it->second;
    return std::nullopt;
}

void TrayIcon::ShowAboutBox()
{
    AboutBox box;
    box.exec();
}

} // namespace nasdock
