#include "widgets/password_dlg.h"

#include "widgets/dialog_font.h"
#include "widgets/plain_text.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace nasdock {

PasswordDlg::PasswordDlg(const QString &prompt, bool userNameEnabled, QWidget *parent)
    : QDialog(parent),
      prompt_(new QLabel(this)),
      userName_(new QLineEdit(this)),
      password_(new QLineEdit(this))
{
    //% "Enter Corvantis Password"
    setWindowTitle(qtTrId("dlg159.title"));
    setObjectName(QStringLiteral("PasswordDlg"));
    prompt_->setObjectName(QStringLiteral("1036"));
    userName_->setObjectName(QStringLiteral("1037"));
    password_->setObjectName(QStringLiteral("1015"));
    // The prompt names the appliance or the shared folder.
    SetPlainText(*prompt_, prompt);
    prompt_->setWordWrap(true);
    userName_->setEnabled(userNameEnabled);
    password_->setEchoMode(QLineEdit::Password);

    auto *form = new QFormLayout;
    //% "&User Name:"
    form->addRow(qtTrId("dlg159.user"), userName_);
    //% "&Password:"
    form->addRow(qtTrId("dlg159.password"), password_);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    //% "OK"
    buttons->button(QDialogButtonBox::Ok)->setText(qtTrId("dlg159.ok"));
    //% "Cancel"
    buttons->button(QDialogButtonBox::Cancel)->setText(qtTrId("dlg159.cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addLayout(form);
    layout->addWidget(buttons);

    (userNameEnabled ? userName_ : password_)->setFocus();
    // The template's size, 186 x 103 dialog units, unless the texts need more.
    const QSize size = DialogUnitsToPixels(QSize(186, 103), BaseUnitsOf(font()));
    resize(std::max(size.width(), sizeHint().width()), std::max(size.height(), sizeHint().height()));
}

PasswordDlg::~PasswordDlg() = default;

QString PasswordDlg::userName() const
{
    return userName_->text();
}

SecretText PasswordDlg::password() const
{
    // The field's text is shared, not copied, on its way into the secret.
    return SecretText(password_->text());
}

} // namespace nasdock
