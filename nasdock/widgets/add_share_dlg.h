#pragma once

#include "admin/add_share_checks.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace nasdock {

// "Add a Shared Folder": name, volume, public or private with a share password, drive letter.
class AddShareDlg final : public QDialog {
    Q_OBJECT

public:
    // volumes: already sorted (VolumeEntries); freeLetters: Z down to D (AddShareDriveLetters).
    AddShareDlg(const QStringList &volumes, const QStringList &freeLetters, QWidget *parent = nullptr);
    ~AddShareDlg() override;

    // Valid after OK.
    AddShareChoice choice() const;

    void accept() override;

private:
    void UpdatePasswordFields();

    QLineEdit *shareName_;
    QComboBox *volume_;
    QComboBox *driveLetter_;
    QRadioButton *public_;
    QRadioButton *private_;
    QLineEdit *password_;
    QLineEdit *confirmation_;
};

} // namespace nasdock
