#pragma once

#include "admin/add_share_checks.h"
#include "admin/http_fetcher.h"
#include "admin/operation_inputs.h"
#include "records/message_icon.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace nasdock {

// Everything the operations show or ask, and what they report as changed. The main window
// implements it (each call carried into the user-interface thread and waited for, its dialogs and
// message boxes modal to the window); nasdock-cli implements it on the terminal.
class AdminView : public FetchView {
public:
    // A failure report: a message without icon; whatever showed the work as busy stops.
    virtual void ShowErrorText(const QString &text) = 0;
    // A message with an icon.
    virtual void ShowMessage(const QString &text, MessageIcon icon) = 0;
    // A question answered Yes (true) or No.
    virtual bool AskYesNo(const QString &text, MessageIcon icon) = 0;
    // The administrator's user name and password; nothing when the user cancels.
    virtual std::optional<AdminCredentials> AskAdminCredentials(const QString &prompt) = 0;
    // The new shared folder, chosen among the sorted volumes and the free letters; nothing when
    // the user cancels.
    virtual std::optional<AddShareChoice> AskNewShare(const QStringList &volumes, const QStringList &freeLetters) = 0;
    // The folder the operation is about (the share tree's selection in the window); nothing for
    // none.
    virtual std::optional<SelectedShare> SelectedFolder() = 0;
    // The appliance's records changed (a new name, stored credentials): the device list is shown
    // again from the registry.
    virtual void RefreshDeviceView() = 0;
    // The appliance's shared folders changed: the share list is read again.
    virtual void ShareListChanged() = 0;
};

} // namespace nasdock
