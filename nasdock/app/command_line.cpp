/*
 * Joins the start-up arguments into one text and turns that text into a StartDecision, which
 * CompanionApp::Start() acts on and End() consults for the autostart entry.
 */
#include "app/command_line.h"

namespace nasdock {

namespace {
const QString kStartHidden = QStringLiteral("-s");
const QString kUninstall = QStringLiteral("-uninstall");
} // namespace

QString CommandLineText(const QStringList &arguments)
{
    return arguments.mid(1).join(QLatin1Char(' '));
}

StartDecision DecideStart(const QString &commandLine, bool firstInstance)
{
    StartDecision decision;
    if (firstInstance) {
        decision.removeAutostart = true;
        // createMainWindow is still false here, so Start() returns false without writing the
        // autostart entry.
        if (commandLine == kUninstall)
            return decision;
        decision.createMainWindow = true;
        decision.showAtStart = commandLine != kStartHidden;
        return decision;
    }

    if (commandLine.isEmpty()) {
        decision.command = CommandId::ID_SHOW_MAIN_WINDOW;
        return decision;
    }
    const QString text = commandLine.toLower().trimmed();
    // Blanks alone trim to an empty text, which matches neither option and so shows the window.
    if (text == kUninstall) {
        decision.command = CommandId::ID_EXIT_PROGRAM;
        decision.removeAutostart = true;
    } else if (text != kStartHidden) {
        decision.command = CommandId::ID_SHOW_MAIN_WINDOW;
    }
    return decision;
}

} // namespace nasdock
