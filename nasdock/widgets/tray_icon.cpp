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

std::map<QAction *, const TrayMenuItem *> FillTrayMenu(QMenu &menu, const TrayMenu &items, TrayMenuShown shown)
{
    // The desktop's menu (dbusmenu) takes "__" for a "_" shown; Qt hands it an "&&" as "&".
    auto text = [shown](const QString &plain) {
        QString menuText = PlainMenuText(plain);
        if (shown == TrayMenuShown::ByDesktop)
            menuText.replace(u'_', QStringLiteral("__"));
        return menuText;
    };
    std::map<QAction *, const TrayMenuItem *> actions;
    auto fill = [&actions, &text](auto &self, QMenu &target, const TrayMenu &entries) -> void {
        for (const TrayMenuItem &item : entries) {
            const QIcon icon = item.bitmap ? ProgramIcon(item.bitmap) : QIcon();
            switch (item.kind) {
            case TrayMenuItem::Kind::Separator: target.addSeparator(); break;
            case TrayMenuItem::Kind::Submenu:
                self(self, *target.addMenu(icon, text(item.text)), item.items);
                break;
            case TrayMenuItem::Kind::Action: {
                QAction *action = target.addAction(icon, text(item.text));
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

TrayIcon::TrayIcon(TrayMenuServices services, std::function<void(CommandId command)> postCommand,
                   bool desktopShowsMenu, QObject *parent)
    : QObject(parent),
      postCommand_(std::move(postCommand)),
      menu_(*this, std::move(services))
{
    icon_ = new QSystemTrayIcon(ProgramIcon(kTrayIconNormal), this);
    present_ = true;
    iconId_ = kTrayIconNormal;
    icon_->setToolTip(qtTrId("1").left(kTrayTipLength));
    if (desktopShowsMenu) {
        // The desktop may read the menu before it first shows it; it asks for it again each time
        // just before it shows (aboutToShow), and the items follow when a stale list is renewed.
        desktopMenu_ = std::make_unique<QMenu>();
        SetDesktopMenu(menu_.CurrentItems());
        connect(desktopMenu_.get(), &QMenu::aboutToShow, this, [this] {
            SetDesktopMenu(menu_.ItemsToShow([this](const TrayMenu &items) { SetDesktopMenu(items); }));
        });
        icon_->setContextMenu(desktopMenu_.get());
    }
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick)
            PostCommand(CommandId::ID_SHOW_MAIN_WINDOW);
        else if (reason == QSystemTrayIcon::Context && !desktopMenu_)
            // The menu runs its own event loop: not inside the icon's mouse handling.
            QMetaObject::invokeMethod(
                this, [this] { menu_.RightClick(); }, Qt::QueuedConnection);
    });
    // Without a notification area now, Qt adds the icon once one appears; meanwhile a second
    // start of the program brings the window back.
    icon_->show();
}

TrayIcon::~TrayIcon()
{
    // The icon first: it must not outlive the menu it was handed.
    delete icon_;
}

void TrayIcon::SetDesktopMenu(const TrayMenu &items)
{
    if (items == desktopItems_)
        return;
    desktopItems_ = items;
    // clear() takes the actions away, not the submenus behind them.
    for (QMenu *submenu : desktopMenu_->findChildren<QMenu *>(Qt::FindDirectChildrenOnly))
        submenu->deleteLater();
    desktopMenu_->clear();
    for (const auto &[action, item] : FillTrayMenu(*desktopMenu_, desktopItems_, TrayMenuShown::ByDesktop)) {
        // Chosen while the desktop's call is being answered: acted on after it.
        connect(action, &QAction::triggered, this, [this, chosen = *item] {
            QMetaObject::invokeMethod(
                this, [this, chosen] { menu_.Choose(chosen); }, Qt::QueuedConnection);
        });
    }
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
