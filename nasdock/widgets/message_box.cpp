#include "widgets/message_box.h"

#include "widgets/pictures.h"
#include "widgets/plain_text.h"

#include <QAbstractButton>
#include <QLabel>

namespace nasdock {

QMessageBox::StandardButton ExecMessageBox(QMessageBox::Icon icon, const QString &caption, const QString &text,
                                           QMessageBox::StandardButtons buttons, QWidget *parent,
                                           QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, caption, QString(), buttons, parent);
    SetPlainText(box, text);
    FinishMessageBox(box);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

namespace {

// The name of a box's icon among the program's pictures, or none.
QString IconPicture(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Information: return QStringLiteral("box_information");
    case QMessageBox::Warning: return QStringLiteral("box_warning");
    case QMessageBox::Critical: return QStringLiteral("box_critical");
    case QMessageBox::Question: return QStringLiteral("box_question");
    case QMessageBox::NoIcon: break;
    }
    return {};
}

} // namespace

void FinishMessageBox(QMessageBox &box)
{
    // The style's icon is a small bitmap, scaled up on a dense screen: the program's own is drawn
    // for the screen. It goes into the box's icon label, so that the box keeps its kind.
    auto *iconLabel = box.findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
    if (const QString picture = IconPicture(box.icon()); !picture.isEmpty() && iconLabel)
        iconLabel->setPixmap(NamedPixmap(picture));
    if (QAbstractButton *ok = box.button(QMessageBox::Ok))
        //% "OK"
        ok->setText(qtTrId("msgbox.ok"));
    if (QAbstractButton *yes = box.button(QMessageBox::Yes))
        //% "Yes"
        yes->setText(qtTrId("msgbox.yes"));
    if (QAbstractButton *no = box.button(QMessageBox::No))
        //% "No"
        no->setText(qtTrId("msgbox.no"));
}

} // namespace nasdock
