/*
 * Asks for a drive letter in a modal dialog and returns the choice as an optional.
 * ChooseDriveLetter builds the dialog on the stack, runs it and reads letter() only after OK. The
 * combo box and letters_ are filled from the same list in the same order, so a row number in one
 * is an index into the other.
 */
#include "widgets/connection_dlg.h"

#include "presentation/program_name.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>

namespace nasdock {

ConnectionDlg::ConnectionDlg(const QString &remoteName, const std::vector<QChar> &letters, QWidget *parent)
    : QDialog(parent),
      letters_(letters),
      drive_(new QComboBox(this))
{
    setObjectName(QStringLiteral("ConnectionDlg"));
    setWindowTitle(QString::fromLatin1(kProgramName));
    auto *form = new QFormLayout(this);
    for (QChar letter : letters)
        drive_->addItem(QString(letter) + u':', QVariant::fromValue(letter));
    auto *folder = new QLineEdit(remoteName, this);
    folder->setReadOnly(true);
    //% "&Drive:"
    form->addRow(qtTrId("connectdlg.drive"), drive_);
    //% "&Folder:"
    form->addRow(qtTrId("connectdlg.folder"), folder);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    //% "OK"
    buttons->button(QDialogButtonBox::Ok)->setText(qtTrId("connectdlg.ok"));
    //% "Cancel"
    buttons->button(QDialogButtonBox::Cancel)->setText(qtTrId("connectdlg.cancel"));
    // With no letters the dialog still opens, but can only be cancelled.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!letters.empty());
}

ConnectionDlg::~ConnectionDlg() = default;

std::optional<QChar> ConnectionDlg::letter() const
{
    // An empty combo box has index -1, which must not reach the cast to size_t below.
    if (letters_.empty() || drive_->currentIndex() < 0)
        return std::nullopt;
    return letters_.at(static_cast<size_t>(drive_->currentIndex()));
}

std::optional<QChar> ChooseDriveLetter(QWidget *parent, const QString &remoteName, const std::vector<QChar> &letters)
{
    ConnectionDlg dialog(remoteName, letters, parent);
    // Cancel, Esc and the close button all end here, whatever row is selected.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.letter();
}

} // namespace nasdock
