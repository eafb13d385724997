#pragma once

#include "core/start_menu.h"
#include "core/texts.h"

#include <QString>

#include <optional>

namespace discmenu {

enum class LaunchOutcome {
    Started,
    Failed,    // missing, or it could not be started
    NoHandler, // a document whose type no program on this computer opens
};

// Starts the CD's programs and shows its documents.
class Opener {
public:
    virtual ~Opener() = default;
    // A program the menu names as one: started in its own folder when it is an executable file.
    virtual LaunchOutcome Run(const QString &absolutePath) = 0;
    // A document: handed to the desktop's program for its type, whatever its mode; never run.
    virtual LaunchOutcome View(const QString &absolutePath) = 0;
};

// Carries out a row's Run or View on a file of the CD, whose path is relative to cdFolder (the
// folder discmenu itself is in). On failure, the text of the message box: "can't load", and for a
// document without a program to open it, a space and the hint to install a reader.
std::optional<QString> LaunchFile(Opener &opener, const QString &cdFolder, const MenuAction &action,
                                  const MenuTexts &texts);

} // namespace discmenu
