/*
 * Checks that the Exec command is taken from the main group of a desktop entry, unescaped and
 * trimmed.
 */
#include "platform/desktop_entry.h"

#include <gtest/gtest.h>

using namespace nasdock;

namespace {

TEST(ExecFromDesktopEntry, ReadsTheMainGroupOnly)
{
    const QByteArray entry = "# comment\n"
                             "[Desktop Entry]\n"
                             "Name=Web\n"
                             "Exec=/opt/web\\sbrowser/run %u\n"
                             "TryExec=web\n"
                             "[Desktop Action new-window]\n"
                             "Exec=web --new-window\n";
    EXPECT_EQ(ExecFromDesktopEntry(entry), "/opt/web browser/run %u");
    EXPECT_EQ(ExecFromDesktopEntry("[Desktop Action x]\nExec=web\n"), "");
    // Executable must not pass for Exec, and spaces around the key and the equals sign are
    // dropped.
    EXPECT_EQ(ExecFromDesktopEntry("[Desktop Entry]\nExecutable=no\n Exec = web %U\n"), "web %U");
}

} // namespace
