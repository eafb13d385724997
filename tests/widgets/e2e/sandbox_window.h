#pragma once

// The main window on the Linux services, for the end-to-end tests inside the sandbox: a profile
// of the test's own and the platform services as the program builds them.

#include "linux/linux_file_system.h"
#include "linux/linux_http_client.h"
#include "linux/linux_local_addresses.h"
#include "linux/linux_network_drives.h"
#include "linux/linux_network_shares.h"
#include "linux/linux_resolver.h"
#include "linux/linux_shell.h"
#include "linux/linux_shortcuts.h"
#include "linux/linux_udp.h"
#include "presentation/translations.h"
#include "records/device_registry.h"
#include "widgets/main_wizard.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>

namespace nasdock::testing {

// HOME and XDG_CONFIG_HOME (file-manager bookmarks, the letter table) point into a folder of
// the test's own, and desktop links go to another.
class TestProfile {
public:
    TestProfile()
    {
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home_.path() + QStringLiteral("/.config")).toUtf8());
    }

    QString letterTable() const { return home_.filePath(QStringLiteral("drive-letters")); }
    QString desktop() const { return desktop_.path(); }
    QString DesktopFile(const QString &name) const { return desktop_.filePath(name); }

private:
    QTemporaryDir home_;
    QTemporaryDir desktop_;
};

// The window's platform services; shell, when given, stands in for the desktop's.
struct LinuxWindowServices {
    explicit LinuxWindowServices(const TestProfile &profile, Shell *shell = nullptr)
        : drives(profile.letterTable()),
          shellInUse(shell ? *shell : linuxShell),
          shortcuts(profile.desktop())
    {
    }

    MainWizardServices Services()
    {
        return {udp, resolver, localAddresses, drives, shellInUse, shares, shortcuts, http, files};
    }

    LinuxUdp udp;
    LinuxResolver resolver;
    LinuxLocalAddresses localAddresses;
    LinuxNetworkDrives drives;
    LinuxShell linuxShell;
    Shell &shellInUse;
    LinuxNetworkShares shares;
    LinuxShortcuts shortcuts;
    LinuxHttpClient http;
    LinuxFileSystem files;
};

// The window's search has ended with count appliances listed.
inline bool FoundAppliances(MainWizard &wizard, int count)
{
    return wizard.registry().lastSearch().result()->deviceCount == count &&
           !wizard.registry().searchGuard().searching();
}

// The English texts for the window's text ids, installed in the application.
inline bool InstallEnglish(QTranslator &translator)
{
    if (LoadTranslation(translator, QStringLiteral("en")).isEmpty())
        return false;
    QCoreApplication::installTranslator(&translator);
    return true;
}

// The window shown with the English texts, on the Linux services with a profile of its own.
struct EnglishWindow {
    EnglishWindow() : english(InstallEnglish(translator)), services(profile), wizard(services.Services(), true, u"en"_qs)
    {
    }

    QTranslator translator;
    bool english; // the texts are installed
    TestProfile profile;
    LinuxWindowServices services;
    MainWizard wizard;
};

} // namespace nasdock::testing
