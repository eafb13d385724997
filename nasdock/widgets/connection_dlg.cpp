#include "widgets/connection_dlg.h"

#include "presentation/program_name.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>

namespace nasdock {

std::optional<QChar> ChooseDriveLetter(QWidget *parent, const QString &remoteName, const std::vector<QChar> &letters)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("ConnectionDlg"));
    dialog.setWindowTitle(QString::fromLatin1(kProgramName));
    auto *form = new QFormLayout(&dialog);
    auto *drive = new QComboBox(&dialog);
    for (QChar letter : letters)
        drive->addItem(QString(letter) + u':', QVariant::fromValue(letter));
    auto *folder = new QLineEdit(remoteName, &dialog);
    folder->setReadOnly(true);
    //% "Drive:"
    form->addRow(qtTrId("connectdlg.drive"), drive);
    //% "Folder:"
    form->addRow(qtTrId("connectdlg.folder"), folder);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!letters.empty());
    if (dialog.exec() != QDialog::Accepted || letters.empty())
        return std::nullopt;
    return letters.at(static_cast<size_t>(drive->currentIndex()));
}

} // namespace nasdock
