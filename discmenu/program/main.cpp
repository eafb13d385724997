// discmenu: the start menu of the appliance's CD. It shows one window and ends when it closes.
#include "linux/desktop_opener.h"
#include "program/start_menu_dlg.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::fputs("discmenu " CORVANTIS_VERSION "\n", stdout);
        return 0;
    }
    QApplication app(argc, argv);
    // A second menu while one runs ends silently.
    if (!discmenu::TakeMenuLock())
        return 0;
    discmenu::DesktopOpener opener;
    // The CD's files are beside discmenu, wherever it was started from.
    discmenu::StartMenuDlg dialog(QLocale::system(), QCoreApplication::applicationDirPath(), opener);
    dialog.exec();
    return 0;
}
