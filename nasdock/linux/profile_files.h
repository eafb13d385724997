#pragma once

#include "platform/appliance_memory.h"
#include "platform/preferences.h"

#include <QString>

#include <mutex>

namespace nasdock {

// The remembered appliances ($XDG_CONFIG_HOME/corvantis/appliances), written whole and atomically,
// readable by the user alone. A file larger than a list of appliances is neither read nor
// replaced.
class ApplianceMemoryFile final : public ApplianceMemory {
public:
    // path empty: the file in the user's configuration folder.
    explicit ApplianceMemoryFile(QString path = {});
    static QString DefaultPath();

    std::vector<RememberedAppliance> Read() override;
    bool Update(const std::function<bool(std::vector<RememberedAppliance> &)> &change) override;

private:
    std::vector<RememberedAppliance> ReadLocked(bool *whole);

    QString path_;
    std::mutex mutex_;
};

// The user's choices ($XDG_CONFIG_HOME/corvantis/preferences): "key=value" lines; lines it does
// not know are kept when it writes.
class PreferencesFile final : public Preferences {
public:
    explicit PreferencesFile(QString path = {});
    static QString DefaultPath();

    bool ShowNotifications() override;
    bool SetShowNotifications(bool on) override;
    QString ShortcutlessDesktop() override;
    bool SetShortcutlessDesktop(const QString &desktop) override;

private:
    // A key's value; null when the file has none.
    QString Value(const QString &key);
    // Writes the file whole with key's value replaced: false when it could not.
    bool SetValue(const QString &key, const QString &value);

    QString path_;
    std::mutex mutex_;
};

} // namespace nasdock
