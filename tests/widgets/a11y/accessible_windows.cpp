// Shows every window of the program in turn, for a reader of the accessible tree
// (accessible_tree.py): accessible_windows LANGUAGE. For each window and each of its later
// states it prints the state's name on a line, then waits for a line on its input before it goes
// on; it ends after the last.
#include "window_cases.h"

#include "presentation/translations.h"

#include <QApplication>
#include <QMenu>
#include <QSocketNotifier>
#include <QTest>

#include <cstdio>
#include <unistd.h>

using namespace nasdock;
using namespace nasdock::testing;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString language = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("en");
    const auto translators = LoadTranslations(language);
    InstallTranslations(translators);

    // The states in order: a window's own first, then its later ones, each reached from the one
    // before. The reader's line moves on to the next.
    struct Step {
        size_t window;
        int state; // -1: as made
    };
    std::vector<Step> steps;
    for (size_t window = 0; window < Windows().size(); ++window) {
        steps.push_back({window, -1});
        for (size_t state = 0; state < Windows()[window].laterStates.size(); ++state)
            steps.push_back({window, int(state)});
    }
    size_t next = 0;
    Shown shown;
    auto advance = [&] {
        if (next == steps.size()) {
            // Before the end: quitting closes the windows, and the copy's window deletes itself
            // when closed.
            shown = {};
            QCoreApplication::quit();
            return;
        }
        const Step step = steps[next++];
        const WindowCase &windowCase = Windows()[step.window];
        QString name = QLatin1String(windowCase.name);
        if (step.state < 0) {
            shown = {};
            shown = windowCase.make(language);
            if (auto *menu = qobject_cast<QMenu *>(shown.window))
                menu->popup(QPoint(0, 0));
            else
                shown.window->show();
            if (!QTest::qWaitForWindowExposed(shown.window))
                qWarning("%s was not shown", windowCase.name);
        } else {
            const auto &[state, reach] = windowCase.laterStates[size_t(step.state)];
            reach(shown.window);
            name += u'-' + QLatin1String(state);
        }
        shown.window->activateWindow();
        std::printf("%s\n", qPrintable(name));
        std::fflush(stdout);
    };
    advance();
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        // One byte at a time: a line is one step. Making a window waits in an event loop of its
        // own, where the next line must not start the next step yet.
        char byte = 0;
        if (::read(STDIN_FILENO, &byte, 1) <= 0) {
            shown = {};
            QCoreApplication::quit();
            return;
        }
        if (byte != '\n')
            return;
        input.setEnabled(false);
        advance();
        input.setEnabled(true);
    });
    return QApplication::exec();
}
