#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include "app/command_line.h"

namespace nasdock {

class Autostart;
class SingleInstance;
class SystemLocale;

// The English name of a locale's language as the appliance expects it, taken
// from the primary language id (lcid & 0x3FF): "German", "Spanish", "French",
// "Italian", "Dutch", "Norwegian", "Swedish", or "English" for any other.
QString LanguageNameFromLcid(quint32 lcid);

// Start-up and end of the program, apart from the windows themselves.
class CompanionApp {
public:
    // Creates the main window; showAtStart tells it whether to show itself.
    // Returns null when the window cannot be created.
    using MainWindowFactory = std::function<std::unique_ptr<QObject>(bool showAtStart)>;

    CompanionApp(SingleInstance &singleInstance, Autostart &autostart, const SystemLocale &systemLocale,
                 MainWindowFactory createMainWindow);
    ~CompanionApp();

    CompanionApp(const CompanionApp &) = delete;
    CompanionApp &operator=(const CompanionApp &) = delete;

    // Runs start-up with the command-line text. True when the main window
    // exists and the event loop should run; otherwise the program goes
    // straight on to End().
    bool Start(const QString &commandLine);

    // The end step, once the event loop has ended (or at once when Start()
    // returned false): removes the autostart entry where this run owns it or
    // uninstalls, then destroys the main window.
    void End();

    bool showAtStart() const { return showAtStart_; }
    const QString &languageName() const { return languageName_; }
    // The locale whose user-interface resources are used.
    quint32 uiLocale() const { return uiLocale_; }
    QObject *mainWindow() const { return mainWindow_.get(); }

private:
    SingleInstance &singleInstance_;
    Autostart &autostart_;
    const SystemLocale &systemLocale_;
    MainWindowFactory createMainWindow_;

    StartDecision decision_;
    bool showAtStart_ = true;
    QString languageName_ = QStringLiteral("English");
    quint32 uiLocale_ = 1033;
    std::unique_ptr<QObject> mainWindow_;
};

} // namespace nasdock
