#pragma once

#include "app/commands.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace nasdock {

// What start-up does with its command line, once it knows whether it is the
// first instance for this user.
struct StartDecision {
    bool createMainWindow = false; // go on with a normal start and create the main window
    bool showAtStart = true;       // the main window shows itself when it is created
    // The command for the running instance; none sends nothing.
    std::optional<CommandId> command;
    bool removeAutostart = false; // the end step removes the autostart entry
};

// The command-line text: the arguments after the program name, joined by
// single blanks ("" when there are none).
QString CommandLineText(const QStringList &arguments);

// A first instance compares the whole text exactly and case-sensitively with
// "-s" and "-uninstall". A second instance lower-cases and trims a non-empty
// text first. Only a first instance or an "-uninstall" run removes the
// autostart entry at its end: a second instance that merely signals the
// running one leaves that instance's entry in place.
StartDecision DecideStart(const QString &commandLine, bool firstInstance);

} // namespace nasdock
