#pragma once

// The main window's message boxes and its share-password prompt, with the program's caption.
// Modal to the window; a message or question shown while the window is hidden stands alone.

#include "records/message_icon.h"
#include "records/secret_text.h"

#include <QString>

#include <optional>

class QWidget;

namespace nasdock {

// The caption of the main window and of its message boxes.
QString WindowCaption();

void ShowWindowMessage(QWidget &window, const QString &text, MessageIcon icon);
// True for Yes.
bool AskWindowYesNo(QWidget &window, const QString &question, MessageIcon icon);
// A message with the exclamation icon, always over the window.
void ShowWindowWarning(QWidget &window, const QString &text);
// The password dialog in share mode (user name disabled): the password on OK, nothing on Cancel.
std::optional<SecretText> AskSharePassword(QWidget &window, const QString &prompt);

} // namespace nasdock
