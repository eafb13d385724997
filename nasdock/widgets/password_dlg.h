#pragma once

#include "records/secret_text.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QLabel;

namespace nasdock {

// "Enter Corvantis Password": administrator mode (user name and password) for the
// administration pages, share mode (password only) for a private shared folder.
class PasswordDlg final : public QDialog {
    Q_OBJECT

public:
    // userNameEnabled: administrator mode.
    PasswordDlg(const QString &prompt, bool userNameEnabled, QWidget *parent = nullptr);
    ~PasswordDlg() override;

    // After OK. In share mode the user name is the empty field.
    QString userName() const;
    SecretText password() const;

private:
    QLabel *prompt_;
    QLineEdit *userName_;
    QLineEdit *password_;
};

} // namespace nasdock
