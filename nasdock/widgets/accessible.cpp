#include "widgets/accessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QShortcut>

#include <set>
#include <string>

namespace nasdock {

namespace {

// The widget classes ReportAsAnimation was given; read by the factory on the bridge's calls,
// which come on the window's thread, as do the calls of ReportAsAnimation.
std::set<std::string> &AnimationClasses()
{
    static std::set<std::string> classes;
    return classes;
}

QAccessibleInterface *AnimationFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType() || !AnimationClasses().contains(className.toStdString()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Animation);
}

} // namespace

void ReportAsAnimation(const char *className)
{
    if (AnimationClasses().empty())
        QAccessible::installFactory(&AnimationFactory);
    AnimationClasses().insert(className);
}

void OfferContextMenuKey(QAbstractItemView &view)
{
    auto *key = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), &view, nullptr, nullptr, Qt::WidgetShortcut);
    QObject::connect(key, &QShortcut::activated, &view, [&view] {
        const QRect item = view.visualRect(view.currentIndex());
        const QPoint at = item.isValid() ? item.center() : view.viewport()->rect().center();
        emit view.customContextMenuRequested(at);
    });
}

} // namespace nasdock
