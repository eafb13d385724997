#pragma once

// Every window of the program, made for a test on fake services: the main window (on a simulated
// network of two appliances, or of none) and its later steps, the help pages, the about box, the
// administration's dialogs, the connection dialog, the tray menu, a question and the copy
// progress dialog.

#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QWidget;

namespace nasdock::testing {

// A window made for the test, with what it needs kept alive beside it.
struct Shown {
    std::shared_ptr<void> keep;
    QWidget *window = nullptr;
};

// A window, and the later states it is checked in (each reached from the one before).
struct WindowCase {
    const char *name;
    std::function<Shown(const QString &language)> make;
    std::vector<std::pair<const char *, std::function<void(QWidget *)>>> laterStates = {};
};

const std::vector<WindowCase> &Windows();

} // namespace nasdock::testing
