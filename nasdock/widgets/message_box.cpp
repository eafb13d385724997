#include "widgets/message_box.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace nasdock {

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
