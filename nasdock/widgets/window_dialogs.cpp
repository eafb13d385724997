/*
 * Turns the program's own icon kinds and questions into modal Qt boxes and returns the user's
 * answer as a plain value. Each function blocks until its box closes and must run on the
 * user-interface thread.
 */
#include "widgets/window_dialogs.h"

#include "presentation/program_name.h"
#include "widgets/message_box.h"
#include "widgets/password_dlg.h"

#include <QWidget>

namespace nasdock {

namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon)
{
    // None leaves the switch and ends at NoIcon.
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QWidget *OwnerWhenShown(QWidget &window)
{
    // A null owner makes the box a window of its own, so it does not depend on a hidden parent.
    return window.isVisible() ? &window : nullptr;
}

} // namespace

QString WindowCaption()
{
    return QString::fromLatin1(kProgramName);
}

void ShowWindowMessage(QWidget &window, const QString &text, MessageIcon icon)
{
    ExecMessageBox(BoxIcon(icon), WindowCaption(), text, QMessageBox::Ok, OwnerWhenShown(window));
}

bool AskWindowYesNo(QWidget &window, const QString &question, MessageIcon icon)
{
    // Whatever comes back other than Yes counts as No.
    return ExecMessageBox(BoxIcon(icon), WindowCaption(), question, QMessageBox::Yes | QMessageBox::No,
                          OwnerWhenShown(window), QMessageBox::Yes) == QMessageBox::Yes;
}

void ShowWindowWarning(QWidget &window, const QString &text)
{
    ExecMessageBox(QMessageBox::Warning, WindowCaption(), text, QMessageBox::Ok, &window);
}

std::optional<SecretText> AskSharePassword(QWidget &window, const QString &prompt)
{
    PasswordDlg dialog(prompt, false, &window);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The password is taken while the dialog still exists; it is destroyed on return.
    return dialog.password();
}

} // namespace nasdock
