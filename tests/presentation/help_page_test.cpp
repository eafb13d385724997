/*
 * Checks the help window from page choice to screen position, and the language fallbacks that
 * pages and texts share. A wizard step gives a page number, the number and a language give a
 * resource path, and the loaded RTF is read into paragraphs. The window size comes from a search
 * that calls back for the text height at each width it tries; a fake text with simple arithmetic
 * stands in for real fonts there.
 */
#include "presentation/help_page.h"
#include "presentation/rtf_reader.h"
#include "presentation/translations.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace nasdock {
namespace {

TEST(HelpPage, PageForEachWizardStep)
{
    // On the device list step the device count decides between 176 and 180, and the share flag has
    // no effect. On the other steps the share flag decides between 177 and 178, and the count has
    // no effect.
    struct {
        bool deviceListStep;
        int deviceCount;
        bool shareStep;
        int page;
    } cases[] = {
        {true, 2, true, 176},  {true, 1, false, 176}, {true, 0, true, 180},   {true, 0, false, 180},
        {false, 0, true, 177}, {false, 3, true, 177}, {false, 3, false, 178}, {false, 0, false, 178},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HelpPageForStep(c.deviceListStep, c.deviceCount, c.shareStep), c.page)
            << c.deviceListStep << " " << c.deviceCount << " " << c.shareStep;
}

// Text of `chars` average characters on lines of `lineHeight` pixels, 7 pixels per character,
// with a 4-pixel margin each side; records the widths it was asked for.
struct FakeText {
    int chars;
    int lineHeight = 14;
    std::vector<int> asked;
    int Height(int width) const
    {
        // At least one character per line keeps the division below from dividing by zero at very
        // small widths.
        const int perLine = std::max(1, (width - 8) / 7);
        // Rounds the line count up. With 300 characters at width 562, (562 - 8) / 7 = 79 fit on a
        // line, which makes 4 lines and a height of 4 * 14 + 4 = 60.
        return ((chars + perLine - 1) / perLine) * lineHeight + 4;
    }
    std::function<int(int)> Callback()
    {
        // The lambda holds a pointer to this object, so the FakeText must outlive the callback and
        // must not be moved meanwhile.
        return [this](int w) {
            asked.push_back(w);
            return Height(w);
        };
    }
};

TEST(HelpPage, WidthSearchFindsNarrowestWidthNoTallerThanTheMiddle)
{
    struct {
        int screenWidth;
        int chars;
    } cases[] = {{1024, 300}, {1280, 1200}, {1921, 800}, {800, 40}, {1600, 5}, {640, 3000}};
    for (const auto &c : cases) {
        FakeText text{c.chars, 14, {}};
        const HelpScreen screen{c.screenWidth, 2000, 19};
        const QSize size = SearchHelpSize(screen, text.Callback());

        ASSERT_FALSE(text.asked.empty());
        // Clearing the lowest bit makes an odd width even: 1921 becomes 1920, and the first width
        // tried is (100 + 1920) / 2 = 1010.
        const int firstWidth = (100 + (c.screenWidth & ~1)) / 2;
        EXPECT_EQ(text.asked.front(), firstWidth) << "the search starts between 100 and the even screen width";
        const int reference = text.Height(firstWidth);
        int narrowest = firstWidth;
        // Finds the expected width by walking down a pixel at a time. Height never falls as the
        // width shrinks, so the first taller width ends the walk. Height is called directly, which
        // leaves the list of asked widths untouched.
        while (narrowest > 100 && text.Height(narrowest - 1) <= reference)
            --narrowest;

        // The returned size is 5 pixels wider than the text, and its height adds the 19 from the
        // screen record and 2 more. Both are taken off or added here to compare with the text
        // alone.
        const int width = size.width() - 5;
        EXPECT_LE(text.Height(width), reference) << c.chars << " chars: no taller than at the middle";
        EXPECT_GE(width, narrowest) << c.chars;
        EXPECT_LE(width, narrowest + 1) << c.chars << ": within a pixel of the narrowest";
        EXPECT_EQ(size.height(), text.Height(width) + 19 + 2) << c.chars;
        EXPECT_LT(text.asked.size(), 16u) << "a binary search";
    }
}

TEST(HelpPage, TallTextStopsAtScreenHeightLess80)
{
    // At the starting width of 562 this text needs 760 lines, or 10644 pixels, and even the full
    // screen width leaves it far taller than 700, so the limit must apply.
    FakeText text{60000, 14, {}};
    const QSize size = SearchHelpSize(HelpScreen{1024, 700, 19}, text.Callback());
    EXPECT_EQ(size.height(), 700 - 80);
}

TEST(HelpPage, WindowSitsInTheWorkAreasCorner)
{
    // The frame adds 14 to the width and 40 to the height: 300 by 200 becomes 314 by 240. Its
    // corner is that of the work area, which need not be at 0, 0.
    EXPECT_EQ(HelpWindowFrame(QRect(0, 30, 1920, 1050), QSize(300, 200)), QRect(0, 30, 314, 240));
    EXPECT_EQ(HelpWindowFrame(QRect(64, 0, 1856, 1080), QSize(105, 21)), QRect(64, 0, 119, 61));
}

TEST(HelpPage, EveryPageIsInEveryLanguageAndReads)
{
    for (const char *language : {"en", "de", "es", "fr", "it", "nl", "nb", "nn", "sv"}) {
        for (int id : {176, 177, 178, 180}) {
            SCOPED_TRACE(QStringLiteral("%1/%2").arg(QLatin1String(language)).arg(id).toStdString());
            EXPECT_EQ(HelpPagePath(id, QLatin1String(language)),
                      QStringLiteral(":/help/%1/%2.rtf").arg(QLatin1String(language)).arg(id));
            const RtfDocument doc = RtfReader::Read(LoadHelpPage(id, QLatin1String(language)));
            EXPECT_GE(doc.paragraphs.size(), 4);
            EXPECT_TRUE(std::any_of(doc.paragraphs.begin(), doc.paragraphs.end(), [](const RtfParagraph &p) {
                return p.bullet;
            })) << "has a list";
            const QString text = doc.PlainText();
            EXPECT_FALSE(text.contains(u'\\')) << "every control word understood";
            EXPECT_FALSE(text.contains(u'\uFFFD')) << "every character decoded";
        }
    }
    EXPECT_TRUE(HelpPagePath(999, "en").isEmpty());
    EXPECT_TRUE(LoadHelpPage(999, "en").isEmpty());
}

TEST(HelpPage, RegionalPagesFallBackPageByPage)
{
    // The fallback is decided for each page, not for the language as a whole: fr_CA has its own
    // 177 but takes 176 from fr. An unknown or empty language ends at English.
    struct {
        int id;
        const char *language;
        const char *path;
    } cases[] = {
        {176, "de_CH", ":/help/de_CH/176.rtf"}, // quotes as « »
        {177, "de_CH", ":/help/de/177.rtf"},    // nothing to change: the German page
        {177, "fr_CA", ":/help/fr_CA/177.rtf"}, {176, "fr_CA", ":/help/fr/176.rtf"},
        {176, "de_AT", ":/help/de/176.rtf"},    {180, "nl_BE", ":/help/nl/180.rtf"},
        {178, "nn", ":/help/nn/178.rtf"},       {178, "xx", ":/help/en/178.rtf"},
        {178, "", ":/help/en/178.rtf"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HelpPagePath(c.id, QLatin1String(c.language)), QLatin1String(c.path)) << c.language << " " << c.id;

    const QString swiss = RtfReader::Read(LoadHelpPage(176, "de_CH")).PlainText();
    EXPECT_FALSE(swiss.contains(u'\u00DF'));
    EXPECT_TRUE(swiss.contains(QStringLiteral("\u00ABAllgemeine Einstellungen\u00BB")));
    // French sets a narrow no-break space before the semicolon and the Canadian page does not, so
    // this pair shows that the regional text was really loaded.
    EXPECT_TRUE(RtfReader::Read(LoadHelpPage(177, "fr")).PlainText().contains(QStringLiteral("\u202F;")));
    EXPECT_FALSE(RtfReader::Read(LoadHelpPage(177, "fr_CA")).PlainText().contains(QStringLiteral("\u202F;")));
}

TEST(Translations, LanguageFallbacks)
{
    // Nynorsk goes through Bokmål before English. English closes each chain and is not listed
    // twice when it is the language asked for.
    const std::vector<std::pair<QString, QStringList>> cases{
        {"de_CH", {"de_CH", "de", "en"}},
        {"fr_CA", {"fr_CA", "fr", "en"}},
        {"nn", {"nn", "nb", "en"}},
        {"sv", {"sv", "en"}},
        {"en", {"en"}},
        {"", {"en"}},
    };
    for (const auto &[language, chain] : cases)
        EXPECT_EQ(LanguageFallbacks(language), chain) << language.toStdString();
}

TEST(Translations, EnglishTableGivesTheTextsForTheIds)
{
    // QCoreApplication keeps a reference to argc, so the variable has to outlive the application
    // object.
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    QTranslator translator;
    EXPECT_EQ(LoadTranslation(translator, "xx"), QStringLiteral("en")) << "unknown language falls back";
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    EXPECT_EQ(qtTrId("1"), QStringLiteral("About Corvantis Quorvale"));
    EXPECT_EQ(qtTrId("dlg175.title"), QStringLiteral("Corvantis Quorvale Help"));
    // The translator has to be removed before the next check, which expects the bare id back.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(qtTrId("1"), QStringLiteral("1")) << "without a table the id shows";
}

} // namespace
} // namespace nasdock
