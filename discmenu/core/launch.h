#pragma once

#include "core/texts.h"

#include <QString>

#include <optional>

namespace discmenu {

enum class LaunchOutcome {
    Started,
    Failed,    // missing, or it could not be started
    NoHandler, // a document whose type no program on this computer opens
};

// Starts a program, or opens a document with the desktop's program for its type.
class Opener {
public:
    virtual ~Opener() = default;
    virtual LaunchOutcome Open(const QString &absolutePath) = 0;
};

// Opens a file of the CD, given relative to the folder the menu was started in. On failure, the
// text of the message box: "can't load", and for a document without a program to open it, a
// space and the hint to install a reader.
std::optional<QString> LaunchFile(Opener &opener, const QString &startFolder, const QString &relativePath,
                                  const MenuTexts &texts);

} // namespace discmenu
