/*
 * Describes the entries that StartMenuDlg paints to assistive technology, as children of the
 * window's own interface. Once the factory is installed, Qt calls MenuFactory when it needs an
 * interface for a dialog, and the resulting AccessibleMenuWindow registers one AccessibleEntry for
 * each visible entry. The entries keep no copy of the menu's state: text, place and focus are read
 * from the dialog at each call. A press travels back through ChooseEntry, and a move by the keys
 * is reported through AnnounceHotEntry.
 */
#include "program/accessible_menu.h"

#include "core/start_menu.h"
#include "program/start_menu_dlg.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <vector>

namespace discmenu {

namespace {

// One visible entry, a push button.
class AccessibleEntry final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleEntry(StartMenuDlg *window, int id) : window_(window), id_(id) {}

    bool isValid() const override { return !window_.isNull(); }
    // An entry is only painted and has no QObject, so window() and parent() are answered through
    // the dialog, and the entry is registered by hand.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(window_.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && window_ ? window_->EntryText(id_) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!window_)
            return {};
        // ControlRect counts from the window's corner while assistive technology expects screen
        // coordinates, so the corner is mapped and the size kept.
        const QRect r = ControlRect(id_);
        return {window_->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        // A hot entry in an inactive window does not count as focused.
        state.focused = window_ && window_->isActiveWindow() && window_->menu().HotEntry() == id_;
        state.invisible = !window_ || !window_->isVisible();
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the action interface is a second base class at another address, and
        // the caller gets only a void pointer.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        // Out of the bridge's call: choosing may open a message box.
        if (name == pressAction() && window_)
            QTimer::singleShot(0, window_.data(), [window = window_, id = id_] {
                // The lambda holds copies instead of this, because the entry may be deleted before
                // the timer fires. With the dialog as its context, the call is dropped if the
                // dialog goes first.
                if (window)
                    window->ChooseEntry(id);
            });
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    int id() const { return id_; }

private:
    QPointer<StartMenuDlg> window_;
    int id_;
};

// The window, with the entries as its children.
class AccessibleMenuWindow final : public QAccessibleWidget {
public:
    explicit AccessibleMenuWindow(StartMenuDlg *window) : QAccessibleWidget(window, QAccessible::Dialog)
    {
        // Qt takes over each registered interface and only its id is kept here. Ids run from 1003
        // to 1007, so child 0 is 1003.
        for (int id = kInstall; id <= kQuit; ++id)
            entries_.push_back(QAccessible::registerAccessibleInterface(new AccessibleEntry(window, id)));
    }
    ~AccessibleMenuWindow() override
    {
        // No QObject stands behind the entries whose destruction would remove them, so they are
        // unregistered here.
        for (const QAccessible::Id entry : entries_)
            QAccessible::deleteAccessibleInterface(entry);
    }

    int childCount() const override { return int(entries_.size()); }
    QAccessibleInterface *child(int index) const override
    {
        return index >= 0 && index < childCount() ? QAccessible::accessibleInterface(entries_[size_t(index)]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int index = 0; index < childCount(); ++index) {
            // Comparing pointers is enough, since an id gives back the same registered object each
            // time.
            if (this->child(index) == child)
                return index;
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int index = 0; index < childCount(); ++index) {
            if (child(index)->rect().contains(x, y))
                return child(index);
        }
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        // The cast holds because the constructor accepts nothing but a StartMenuDlg.
        const int hot = static_cast<const StartMenuDlg *>(widget())->menu().HotEntry();
        // Hot entry 1005 gives child 2; 0 means that none is hot.
        return hot ? child(hot - kInstall) : nullptr;
    }

private:
    std::vector<QAccessible::Id> entries_;
};

// The class name is ignored: StartMenuDlg has no Q_OBJECT, so its meta-object is that of QDialog.
// For the same reason dynamic_cast has to tell it from other dialogs, such as message boxes. Null
// leaves the object to Qt's other factories.
QAccessibleInterface *MenuFactory(const QString &, QObject *object)
{
    if (auto *window = qobject_cast<QDialog *>(object); window && dynamic_cast<StartMenuDlg *>(window))
        return new AccessibleMenuWindow(static_cast<StartMenuDlg *>(window));
    return nullptr;
}

} // namespace

void InstallAccessibleMenu()
{
    // The static's initialiser runs once, however many dialogs call this from their constructors.
    static const bool installed = [] {
        QAccessible::installFactory(&MenuFactory);
        return true;
    }();
    (void)installed;
}

void AnnounceHotEntry(StartMenuDlg &window, int id)
{
    // Without an active client no interfaces are built. The range check also keeps the hidden
    // entries, 1001 and 1002, from becoming negative child indexes.
    if (!QAccessible::isActive() || id < kInstall || id > kQuit)
        return;
    QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(&window);
    if (QAccessibleInterface *entry = menu ? menu->child(id - kInstall) : nullptr) {
        // The event names the interface because the entry has no object. The caller has already
        // moved the hot entry, so state() reports the new focus when it is asked.
        QAccessibleEvent focus(entry, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

} // namespace discmenu
