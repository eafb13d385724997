// Libraries loaded at their first use: what a missing library or function reports.
#include "linux/shared_library.h"
#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <cstring>

namespace nasdock {
namespace {

using StrlenFunction = decltype(&std::strlen);

struct LoadCase {
    const char *soname;
    const char *function;
    bool loaded;
    const char *reason; // what the error says beside the library's name
};

TEST(SharedLibraryTest, ALibraryLoadsOrSaysWhyNot)
{
    // The reasons are fragments of the system loader's own wording, so only a part is compared.
    // The third row opens a library that exists and still counts as not loaded, because one
    // missing function fails the whole library.
    const LoadCase cases[] = {
        {"libc.so.6", "strlen", true, nullptr},
        {"libnasdock-absent.so.0", "strlen", false, "cannot open shared object file"},
        {"libc.so.6", "nasdock_absent_function", false, "undefined symbol: nasdock_absent_function"},
    };
    for (const LoadCase &c : cases) {
        SCOPED_TRACE(c.soname + std::string(" ") + c.function);
        SharedLibrary library(c.soname);
        StrlenFunction function = nullptr;
        // Resolve has to come before loaded() is read: for libc.so.6 with an absent function, only
        // the lookup can turn the result to false.
        library.Resolve(function, c.function);
        EXPECT_EQ(library.loaded(), c.loaded);
        if (c.loaded) {
            EXPECT_EQ(function("four"), 4u);
            continue;
        }
        const QString error = library.error();
        EXPECT_TRUE(error.startsWith(u"The library "_qs + QLatin1StringView(c.soname) + u" cannot be loaded: "_qs))
            << error.toStdString();
        EXPECT_TRUE(error.contains(QLatin1StringView(c.reason))) << error.toStdString();
    }
}

// The functions wanted from one library, filled together by ResolveStrlen when LazyLibrary is
// first asked for them.
struct StrlenTable {
    StrlenFunction strlen;
};

void ResolveStrlen(SharedLibrary &library, StrlenTable &table)
{
    library.Resolve(table.strlen, "strlen");
}

TEST(SharedLibraryTest, AMissingLibraryFailsItsCallsWithItsName)
{
    LazyLibrary<StrlenTable> present("libc.so.6", ResolveStrlen);
    ASSERT_NE(present.Get(), nullptr);
    EXPECT_EQ(present.Get()->strlen("abc"), 3u);
    EXPECT_TRUE(present.error().isEmpty());

    // The same resolver is handed over here, but Get() yields null instead of a table with an
    // empty pointer, so callers test the table, not each function.
    LazyLibrary<StrlenTable> missing("libnasdock-absent.so.0", ResolveStrlen);
    EXPECT_EQ(missing.Get(), nullptr);
    EXPECT_EQ(missing.Get(), nullptr); // and stays missing
    EXPECT_TRUE(missing.error().contains(QLatin1StringView("libnasdock-absent.so.0")));
    // The error number the calls then report has that text.
    EXPECT_EQ(SystemErrorText(win_error::kDllNotFound), missing.error());
}

} // namespace
} // namespace nasdock
