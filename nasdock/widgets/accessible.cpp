/*
 * Stores a role as a property on the widget, where a factory registered with Qt finds it when the
 * widget's accessible interface is made, and lets Shift+F10 raise a view's context-menu signal.
 */
#include "widgets/accessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QShortcut>

namespace nasdock {

namespace {

// The property that carries a widget's role for the factory below.
constexpr char kRoleProperty[] = "nasdockAccessibleRole";

QAccessibleInterface *RoleFactory(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(kRoleProperty);
    // Null leaves widgets without a role to Qt's other factories.
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Role(role.toInt()));
}

} // namespace

void SetAccessibleRole(QWidget &widget, QAccessible::Role role)
{
    // The static's initialiser runs once, so repeated calls do not register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(&RoleFactory);
        return true;
    }();
    (void)installed;
    widget.setProperty(kRoleProperty, int(role));
}

void OfferContextMenuKey(QAbstractItemView &view)
{
    auto *key = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), &view, nullptr, nullptr, Qt::WidgetShortcut);
    QObject::connect(key, &QShortcut::activated, &view, [&view] {
        const QRect item = view.visualRect(view.currentIndex());
        // Without a visible current item the menu is asked for at the viewport's centre.
        const QPoint at = item.isValid() ? item.center() : view.viewport()->rect().center();
        emit view.customContextMenuRequested(at);
    });
}

} // namespace nasdock
