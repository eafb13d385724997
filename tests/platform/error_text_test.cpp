// The reasons the program gives when an operation fails: its own table of the errors it can meet,
// read in the user's language.

#include "installed_language.h"

#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <map>

namespace nasdock {
namespace {

// Every number below the largest win_error the platform reports, with its text in the installed
// language (numbers without a text left out).
std::map<int, QString> Reasons()
{
    std::map<int, QString> reasons;
    for (int error = 0; error < 3000; ++error) {
        if (const QString text = SystemErrorText(error); !text.isEmpty())
            reasons[error] = text;
    }
    return reasons;
}

TEST(SystemErrorText, EveryReasonReadsInTheUsersLanguage)
{
    // The test main installs English: the texts read as the system words them.
    const std::map<int, QString> english = Reasons();
    EXPECT_EQ(english.at(win_error::kAccessDenied), u"Access is denied.");
    EXPECT_EQ(english.at(win_error::kBadNetName), u"The network name cannot be found.");
    EXPECT_EQ(english.at(win_error::kHandleDiskFull), english.at(win_error::kDiskFull));
    for (const int mountFailure : {win_error::kAlreadyAssigned, win_error::kOpenFiles, win_error::kNoNetwork,
                                   win_error::kBadDevice, win_error::kNotConnected})
        EXPECT_TRUE(english.count(mountFailure)) << mountFailure << ": a failed mount has a reason";
    EXPECT_FALSE(english.count(win_error::kExtendedError)) << "says nothing the message does not";

    for (const char *language : {"de", "de_CH", "es", "es_MX", "fr", "fr_CA", "it", "nl", "nb", "nn", "sv"}) {
        SCOPED_TRACE(language);
        std::map<int, QString> translated;
        {
            const test::InstalledLanguage installed(QString::fromLatin1(language));
            translated = Reasons();
        }

        ASSERT_EQ(translated.size(), english.size());
        for (const auto &[error, text] : english) {
            EXPECT_NE(translated.at(error), text) << error << " left in English";
            EXPECT_FALSE(translated.at(error).startsWith(u"error.")) << error << " has no text";
        }
        if (language[0] == 'd') {
            EXPECT_EQ(translated.at(win_error::kAccessDenied), u"Zugriff verweigert.");
        }
    }
}

} // namespace
} // namespace nasdock
