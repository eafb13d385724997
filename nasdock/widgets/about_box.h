#pragma once

// AboutBox: the modal box that names the program and its version (system menu, notification menu).

#include <QDialog>

namespace nasdock {

class AboutBox : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutBox)

public:
    explicit AboutBox(QWidget *parent = nullptr);
    ~AboutBox() override;

    // The program's version, as the build gives it.
    static QString Version();
};

} // namespace nasdock
