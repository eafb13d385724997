/*
 * Asks for the details of a new shared folder and lets OK close the dialog only when CheckNewShare
 * has no objection. The public and private buttons switch the two password fields on and off. The
 * caller runs the dialog and reads choice() once it was accepted.
 */
#include "widgets/add_share_dlg.h"

#include "widgets/dialog_font.h"
#include "widgets/message_box.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace nasdock {

AddShareDlg::AddShareDlg(const QStringList &volumes, const QStringList &freeLetters, QWidget *parent)
    : QDialog(parent),
      shareName_(new QLineEdit(this)),
      volume_(new QComboBox(this)),
      driveLetter_(new QComboBox(this)),
      //% "&Public"
      public_(new QRadioButton(qtTrId("dlg182.public"), this)),
      //% "P&rivate"
      private_(new QRadioButton(qtTrId("dlg182.private"), this)),
      password_(new QLineEdit(this)),
      confirmation_(new QLineEdit(this))
{
    //% "Add a Shared Folder"
    setWindowTitle(qtTrId("dlg182.title"));
    setObjectName(QStringLiteral("AddShareDlg"));
    shareName_->setObjectName(QStringLiteral("1045"));
    volume_->setObjectName(QStringLiteral("1038"));
    driveLetter_->setObjectName(QStringLiteral("1043"));
    public_->setObjectName(QStringLiteral("1039"));
    private_->setObjectName(QStringLiteral("1040"));
    password_->setObjectName(QStringLiteral("1041"));
    confirmation_->setObjectName(QStringLiteral("1042"));

    volume_->addItems(volumes);
    // The first volume is preselected; with no volumes the box stays empty and choice() returns an
    // empty volume.
    volume_->setCurrentIndex(0);
    // The "no letter" text is the first row and the default, so a drive is chosen only on purpose.
    // choice() returns this text as it stands, and its reader must tell it from a letter.
    driveLetter_->addItem(NoDriveLetterText());
    driveLetter_->addItems(freeLetters);
    driveLetter_->setCurrentIndex(0);
    public_->setChecked(true);
    password_->setEchoMode(QLineEdit::Password);
    confirmation_->setEchoMode(QLineEdit::Password);
    // public_ was checked before the signal is connected, so the fields need this one direct call
    // to start out disabled.
    UpdatePasswordFields();
    // Listening to one button is enough: both have the same parent and exclude each other, so
    // choosing private also toggles public.
    connect(public_, &QRadioButton::toggled, this, &AddShareDlg::UpdatePasswordFields);

    auto *security = new QHBoxLayout;
    security->addWidget(public_);
    security->addWidget(private_);
    auto *form = new QFormLayout;
    //% "&New Share Name:"
    form->addRow(qtTrId("dlg182.name"), shareName_);
    //% "&Select Volume:"
    form->addRow(qtTrId("dlg182.volume"), volume_);
    //% "&Map Network Drive:"
    form->addRow(qtTrId("dlg182.letter"), driveLetter_);
    //% "Set Security:"
    form->addRow(qtTrId("dlg182.security"), security);
    //% "S&hare Password:"
    form->addRow(qtTrId("dlg182.password"), password_);
    //% "&Confirm Pasword:"
    form->addRow(qtTrId("dlg182.confirm"), confirmation_);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    //% "OK"
    buttons->button(QDialogButtonBox::Ok)->setText(qtTrId("dlg182.ok"));
    //% "Cancel"
    buttons->button(QDialogButtonBox::Cancel)->setText(qtTrId("dlg182.cancel"));
    // Goes to this class's accept, which checks the input first, whereas Cancel closes without a
    // check.
    connect(buttons, &QDialogButtonBox::accepted, this, &AddShareDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    shareName_->setFocus();
    // The template's size, 176 x 183 dialog units, unless the texts need more.
    const QSize size = DialogUnitsToPixels(QSize(176, 183), BaseUnitsOf(font()));
    // Measured after the layout is complete, since sizeHint comes from it; width and height are
    // each the larger of template and need. Unlike a fixed size, this leaves the dialog resizable.
    resize(std::max(size.width(), sizeHint().width()), std::max(size.height(), sizeHint().height()));
}

AddShareDlg::~AddShareDlg() = default;

void AddShareDlg::UpdatePasswordFields()
{
    const bool privateAccess = !public_->isChecked();
    // Disabling keeps the typed text, so switching to public and back to private does not lose it.
    password_->setEnabled(privateAccess);
    confirmation_->setEnabled(privateAccess);
}

AddShareChoice AddShareDlg::choice() const
{
    // The password comes from the confirmation field; accept has passed both fields to
    // CheckNewShare before the dialog closes with OK.
    return {shareName_->text(), volume_->currentText(), SecretText(confirmation_->text()), driveLetter_->currentText()};
}

void AddShareDlg::accept()
{
    const AddShareInput input{shareName_->text(), SecretText(password_->text()), SecretText(confirmation_->text()),
                              public_->isChecked()};
    // A message means the input was refused: it is shown and the dialog stays open with the fields
    // unchanged, so the user can correct them.
    if (const std::optional<QString> message = CheckNewShare(input)) {
        //% "Corvantis Quorvale"
        ExecMessageBox(QMessageBox::NoIcon, qtTrId("57344"), *message, QMessageBox::Ok, this);
        return;
    }
    QDialog::accept();
}

} // namespace nasdock
