#include "widgets/message_box.h"

#include "widgets/plain_text.h"

#include <QAbstractButton>

namespace nasdock {

QMessageBox::StandardButton ExecMessageBox(QMessageBox::Icon icon, const QString &caption, const QString &text,
                                           QMessageBox::StandardButtons buttons, QWidget *parent,
                                           QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, caption, QString(), buttons, parent);
    SetPlainText(box, text);
    SetButtonTexts(box);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

void SetButtonTexts(QMessageBox &box)
{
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
