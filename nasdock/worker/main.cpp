// nasdock-copy-worker: copies the files a copy to an appliance hands it (its standard input),
// answering on its standard output, until the copy lets it go. Not for running by hand.

#include "app/ui_language.h"
#include "copy/file_operation.h"
#include "linux/linux_copy_workers.h"
#include "linux/linux_file_system.h"
#include "linux/linux_system_locale.h"
#include "presentation/translations.h"

#include <QCoreApplication>

#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (::isatty(STDIN_FILENO)) {
        // Started by hand.
        return 2;
    }
    // Its failures read in the language of the program that started it.
    const auto translators =
        nasdock::LoadTranslations(nasdock::UiLanguageCode(nasdock::LinuxSystemLocale().DefaultLcid()));
    nasdock::InstallTranslations(translators);

    nasdock::LinuxFileSystem files;
    nasdock::FileOperation operation(files);
    nasdock::ServeCopyTasks(STDIN_FILENO, STDOUT_FILENO,
                            [&](const nasdock::FileTask &task, std::stop_token stop,
                                const std::function<void(const nasdock::TaskEvent &)> &report) {
                                operation.RunTask(task, std::move(stop), report);
                            });
    return 0;
}
