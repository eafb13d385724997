#pragma once

#include "records/secret_text.h"

#include <QString>

namespace nasdock {

// The shared folder an operation is about: its name on the appliance, and whether it has a drive
// letter on this computer (by the mapped drives, never by how it is labelled).
struct SelectedShare {
    QString name;
    bool hasDriveLetter = false;
};

struct AdminCredentials {
    SecretText user;
    SecretText password;
};

} // namespace nasdock
