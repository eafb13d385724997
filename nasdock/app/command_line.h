#pragma once

#include <QString>
#include <QStringList>

namespace nasdock {

// What start-up does with its command line, once it knows whether it is the
// first instance for this user.
struct StartDecision {
    bool createMainWindow = false; // go on with a normal start and create the main window
    bool showAtStart = true;       // the main window shows itself when it is created
    int command = 0;               // command for the running instance; 0 sends nothing
    bool removeAutostart = false;  // the end step removes the autostart entry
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
