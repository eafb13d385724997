// nasdock: the companion program "Corvantis Quorvale".
//   nasdock             start, or bring the running instance's window to the front
//   nasdock -s          start hidden in the notification area
//   nasdock -uninstall  end the running instance and remove the autostart entry

#include "app/command_line.h"
#include "app/commands.h"
#include "app/companion_app.h"
#include "app/ui_language.h"
#include "linux/linux_autostart.h"
#include "linux/linux_http_client.h"
#include "linux/linux_local_addresses.h"
#include "linux/linux_network_drives.h"
#include "linux/linux_network_shares.h"
#include "linux/linux_resolver.h"
#include "linux/linux_shell.h"
#include "linux/linux_shortcuts.h"
#include "linux/linux_single_instance.h"
#include "linux/linux_system_locale.h"
#include "linux/linux_udp.h"
#include "presentation/translations.h"
#include "widgets/main_wizard.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char *argv[])
{
    using namespace nasdock;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nasdock"));
    // Closing or hiding the window leaves the program in the notification area.
    QApplication::setQuitOnLastWindowClosed(false);

    LinuxSingleInstance singleInstance(kPassedCommands);
    LinuxAutostart autostart(QCoreApplication::applicationFilePath());
    LinuxSystemLocale systemLocale;
    LinuxUdp udp;
    LinuxResolver resolver;
    LinuxLocalAddresses localAddresses;
    LinuxNetworkDrives drives;
    LinuxShell shell;
    LinuxNetworkShares shares;
    LinuxShortcuts shortcuts;
    LinuxHttpClient http;
    const MainWizardServices services{udp, resolver, localAddresses, drives, shell, shares, shortcuts, http};
    QTranslator translator;

    CompanionApp *companionApp = nullptr;
    CompanionApp companion(singleInstance, autostart, systemLocale, [&](bool showAtStart) -> std::unique_ptr<QObject> {
        const QString language = UiLanguageCode(companionApp->uiLocale());
        if (!LoadTranslation(translator, language).isEmpty())
            QCoreApplication::installTranslator(&translator);
        auto wizard = std::make_unique<MainWizard>(services, showAtStart, language);
        wizard->SetLanguageName(companionApp->languageName());
        QObject::connect(&singleInstance, &SingleInstance::CommandReceived, wizard.get(), &MainWizard::HandleCommand);
        return wizard;
    });
    companionApp = &companion;

    int exitCode = 0;
    if (companion.Start(CommandLineText(QCoreApplication::arguments())))
        exitCode = QApplication::exec();
    companion.End();
    return exitCode;
}
