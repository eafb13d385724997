// nasdock: the companion program "Corvantis Quorvale".
//   nasdock             start, or bring the running instance's window to the front
//   nasdock -s          start hidden in the notification area
//   nasdock -uninstall  end the running instance and remove the autostart entry
//   nasdock --version   print the version and end

#include "first_paint_mark.h"

#include "app/command_line.h"
#include "app/commands.h"
#include "app/appliance_watcher.h"
#include "app/companion_app.h"
#include "app/ui_language.h"
#include "linux/desktop_colour_scheme.h"
#include "linux/desktop_hot_key.h"
#include "linux/desktop_notifications.h"
#include "linux/linux_autostart.h"
#include "linux/linux_file_system.h"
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
#include "linux/profile_files.h"
#include "linux/server_probe.h"
#include "linux/status_notifier_host.h"
#include "presentation/translations.h"
#include "widgets/colour_scheme.h"
#include "widgets/main_wizard.h"

#include <QApplication>
#include <QSystemTrayIcon>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// How long the program's end waits for a copy under way to stop and clean up.
constexpr std::chrono::seconds kCopyEndLimit{3};

// Whether a window can be shown: a display to show it on, or a platform chosen by name
// (QT_QPA_PLATFORM, such as offscreen). Without either, making the window's application ends the
// process at once.
bool DisplayAvailable()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// The platform services of the window.
struct WindowServices {
    nasdock::LinuxUdp udp;
    nasdock::LinuxResolver resolver;
    nasdock::LinuxLocalAddresses localAddresses;
    nasdock::LinuxNetworkDrives drives;
    nasdock::LinuxShell shell;
    nasdock::LinuxNetworkShares shares;
    nasdock::LinuxShortcuts shortcuts;
    nasdock::LinuxHttpClient http;
    nasdock::LinuxFileSystem files;
    nasdock::PreferencesFile preferences;
    std::unique_ptr<nasdock::GlobalHotKey> hotKey = nasdock::MakeDesktopHotKey(&preferences);
    nasdock::ApplianceMemoryFile memory;
    nasdock::LinuxDesktopNotifications notifications;
    // Asked before the notification icon is made, as Qt asks when it makes it.
    bool desktopShowsTrayMenu = nasdock::StatusNotifierHostPresent();

    nasdock::MainWizardServices Services()
    {
        nasdock::WakeTiming wakeTiming;
        wakeTiming.limit = nasdock::MillisecondsFromEnvironment("NASDOCK_WAKE_LIMIT_MS", wakeTiming.limit);
        return {{udp,
                resolver,
                localAddresses,
                drives,
                shell,
                shares,
                shortcuts,
                http,
                files,
                &memory,
                &preferences,
                &notifications,
                nasdock::MillisecondsFromEnvironment("NASDOCK_WATCH_PERIOD_MS", nasdock::kWatchPeriod),
                wakeTiming,
                [](quint32 address, quint16 port) {
                    return nasdock::AcceptsConnection(nasdock::FormatIpv4(address), port, std::chrono::seconds(2));
                }},
                desktopShowsTrayMenu};
    }
};

} // namespace

int main(int argc, char *argv[])
{
    using namespace nasdock;
    // Passwords may be typed later (administrator, share): no core file or debugger sees them.
    KeepProcessFromDumps();

    // Answered before anything starts: no instance is reached, no autostart entry written.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::fputs("nasdock " CORVANTIS_VERSION "\n", stdout);
        return 0;
    }

    // Start-up needs no display: a later start that passes its command on, and "-uninstall", run
    // under a core application. Only a first instance that shows its window makes the window's
    // application, in its place.
    auto startUp = std::make_unique<QCoreApplication>(argc, argv);
    // Made in the start-up's place; it outlives everything below.
    std::unique_ptr<QApplication> app;
    const QString commandLine = CommandLineText(QCoreApplication::arguments());
    LinuxSingleInstance singleInstance(kPassedCommands);
    LinuxAutostart autostart(QCoreApplication::applicationFilePath());
    LinuxSystemLocale systemLocale;

    std::unique_ptr<WindowServices> services;
    std::vector<std::unique_ptr<QTranslator>> translators;
    bool noDisplay = false;
    std::weak_ptr<const BackgroundWork> work;

    CompanionApp *companionApp = nullptr;
    CompanionApp companion(singleInstance, autostart, systemLocale, [&](bool showAtStart) -> std::unique_ptr<QObject> {
        if (!DisplayAvailable()) {
            noDisplay = true;
            std::fputs("nasdock: no display to show the window on (DISPLAY and WAYLAND_DISPLAY are unset)\n", stderr);
            return nullptr;
        }
        startUp.reset();
        app = std::make_unique<QApplication>(argc, argv);
        QApplication::setApplicationName(QStringLiteral("nasdock"));
        // On Wayland the window's app id: the desktop finds the program's name and icon through
        // the desktop entry of that name (in the dock, the task bar, the window switcher).
        QGuiApplication::setDesktopFileName(QStringLiteral("com.corvantis.Quorvale"));
        // Closing or hiding the window leaves the program in the notification area.
        QApplication::setQuitOnLastWindowClosed(false);
        // Light or dark: as the user chose for the program, else as the desktop prefers.
        const std::optional<ColourScheme> chosen = ChosenColourScheme();
        UseColourScheme(chosen.value_or(ColourScheme::Light));
        if (!chosen)
            FollowDesktopColourScheme(app.get(), [](bool dark) {
                UseColourScheme(dark ? ColourScheme::Dark : ColourScheme::Light);
            });

        services = std::make_unique<WindowServices>();
        const QString language = UiLanguageCode(companionApp->uiLocale());
        translators = LoadTranslations(language);
        InstallTranslations(translators);
        auto wizard = std::make_unique<MainWizard>(services->Services(), showAtStart, language);
        MarkFirstPaint(*wizard);
        if (!QSystemTrayIcon::isSystemTrayAvailable())
            std::fputs("nasdock: no notification area on this desktop; a hidden window comes back when nasdock "
                       "is started again\n",
                       stderr);
        wizard->SetLanguageName(companionApp->languageName());
        work = wizard->work();
        wizard->RegisterHotKey(services->hotKey.get());
        QObject::connect(&singleInstance, &SingleInstance::CommandReceived, wizard.get(), &MainWizard::HandleCommand);
        return wizard;
    });
    companionApp = &companion;

    int exitCode = 0;
    if (companion.Start(commandLine))
        exitCode = QCoreApplication::exec();
    companion.End();
    if (const std::shared_ptr<const BackgroundWork> running = work.lock()) {
        // A copy under way stops at its next block and removes the file it was writing; an
        // appliance that no longer answers is not waited for long.
        running->WaitForCopies(kCopyEndLimit);
    }
    if (!work.expired()) {
        // Background work that runs on is not waited for: it ends with the process, which ends
        // at once, before anything that work may still use is torn down.
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }
    return noDisplay ? 1 : exitCode;
}
