#include "shares/drive_mapping.h"

#include <gtest/gtest.h>

namespace nasdock {
namespace {

TEST(FillText, PrintfStyleFields)
{
    EXPECT_EQ(FillText(u"%s on %s (Corvantis) (%s)"_qs, {u"Music"_qs, u"Office"_qs, u"Z"_qs}),
              u"Music on Office (Corvantis) (Z)");
    EXPECT_EQ(FillText(u"%s (%C:)"_qs, {u"Music"_qs, u"Z"_qs}), u"Music (Z:)");
    // Arguments are not read as fields again; missing ones are empty.
    EXPECT_EQ(FillText(u"%s-%s"_qs, {u"%s"_qs}), u"%s-");
    EXPECT_EQ(FillText(u"100%% %d"_qs, {}), u"100% %d");
}

} // namespace
} // namespace nasdock
