#pragma once

#include <QChar>
#include <QDialog>
#include <QString>

#include <optional>
#include <vector>

class QComboBox;
class QWidget;

namespace nasdock {

// The connection dialog of "Map Network Drive...": the folder's network path (read only) and the
// drive letter to give it, chosen among letters (the first one preselected); OK only when there
// is a letter to choose.
class ConnectionDlg : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConnectionDlg)

public:
    ConnectionDlg(const QString &remoteName, const std::vector<QChar> &letters, QWidget *parent = nullptr);
    ~ConnectionDlg() override;

    // The letter chosen, nothing when there is none to choose.
    std::optional<QChar> letter() const;

private:
    std::vector<QChar> letters_;
    QComboBox *drive_ = nullptr;
};

// Runs the dialog: the chosen letter, or nothing when cancelled or when there is no letter.
std::optional<QChar> ChooseDriveLetter(QWidget *parent, const QString &remoteName, const std::vector<QChar> &letters);

} // namespace nasdock
