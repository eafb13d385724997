/*
 * Checks the start menu on its own: where its controls lie, what pointer, click and key input does
 * to the hot entries, which texts and pictures a locale gets, and how a chosen action becomes a
 * launch or a message. Input goes straight to a StartMenu object, which holds the hot entries
 * between calls and hands back a MenuAction without starting anything. LaunchFile then takes such
 * an action to an Opener, and a scripted one stands in here so that no program runs. The tests
 * share no menu. Fonts are measured for real, so main must create the QGuiApplication before the
 * tests run.
 */
#include "core/launch.h"
#include "core/start_menu.h"
#include "core/texts.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>

using namespace discmenu;

namespace {

// The centre keeps these steps clear of the edge rules, which have a case of their own below.
QPoint On(int id)
{
    return ControlRect(id).center();
}

// The window is 427 pixels high, so y = 440 lies below it and outside its controls.
const QPoint kNowhere{2, 440};

} // namespace

TEST(StartMenuTest, GeometryOfTheTemplate)
{
    EXPECT_EQ(WindowPixels(), QSize(449, 427)); // 299 × 263 dialog units
    EXPECT_EQ(ControlRect(kInstall), QRect(86, 130, 342, 21));
    EXPECT_EQ(ControlRect(kQuit).top(), 267);
    EXPECT_EQ(ControlRect(kArrowInstall + 4).topLeft(), QPoint(59, 270));
    EXPECT_EQ(ControlRect(kArrowWizard).size(), kArrowPixels);
}

// Each step: where the pointer goes or clicks, what is hot after it, whether it redraws or what it
// starts.
TEST(StartMenuTest, HoverAndClickRules)
{
    // For a Move the return value is compared with redraw, for a Click with starts, so a redraw
    // given in a Click step would go unchecked. An empty starts means the click must start
    // nothing. hotAfter is checked after both kinds and lists ids in ascending order.
    struct Step {
        enum { Move, Click } kind;
        QPoint at;
        std::vector<int> hotAfter;
        bool redraw = false;
        std::optional<MenuAction> starts = std::nullopt;
    };
    const MenuAction reader{MenuAction::Run, QStringLiteral("Acrobat/setup")};
    const MenuAction wizard{MenuAction::Run, QStringLiteral("Wizard/DevSetup")};
    const MenuAction manual{MenuAction::View, QStringLiteral("Quorvale/german/Userbook.pdf")};
    const MenuAction quit{MenuAction::Close, {}};
    // One move changes one thing. Going from a hot entry to another, the first move only cools the
    // old entry, the second heats the new one, and a third at the same place changes nothing and
    // asks for no redraw. In the edge case the entry is QRect(86, 130, 342, 21), whose last column
    // by QRect's own count is 427. The point at offset 342, x = 428, must still hit and x = 429
    // must not, so a plain QRect::contains would fail this case.
    const std::vector<std::pair<const char *, std::vector<Step>>> cases = {
        {"Acrobat to Quit in two moves",
         {{Step::Move, On(kInstallReader), {kInstallReader}, true},
          {Step::Move, On(kQuit), {}, true}, // the Acrobat entry turns black first
          {Step::Move, On(kQuit), {kQuit}, true},
          {Step::Move, On(kQuit), {kQuit}, false}}},
        {"the edges of an entry are on it",
         {{Step::Move, ControlRect(kInstall).topLeft(), {kInstall}, true},
          {Step::Move, ControlRect(kInstall).topLeft() + QPoint(342, 21), {kInstall}, false},
          {Step::Move, ControlRect(kInstall).topLeft() + QPoint(343, 21), {}, true}}},
        {"a click on a cold text only heats it, the second starts it",
         {{Step::Click, On(kInstallReader), {kInstallReader}},
          {Step::Click, On(kInstallReader), {kInstallReader}, false, reader}}},
        {"a hot text starts at once",
         {{Step::Move, On(kUserManual), {kUserManual}, true},
          {Step::Click, On(kUserManual), {kUserManual}, false, manual}}},
        {"the arrow starts its row at once", {{Step::Click, On(kArrowInstall + 4), {}, false, quit}}},
        {"two clicks on the hidden entry 1001",
         {{Step::Click, On(kHiddenWizard), {kHiddenWizard}},
          {Step::Click, On(kHiddenWizard), {kHiddenWizard}, false, wizard}}},
        {"one click on the hidden arrow 1010", {{Step::Click, On(kArrowWizard), {}, false, wizard}}},
        {"a click elsewhere cools the tested texts without starting anything",
         {{Step::Move, On(kQuit), {kQuit}, true}, {Step::Click, kNowhere, {}}}},
    };
    for (const auto &[name, steps] : cases) {
        // Each case gets a fresh menu, while its steps share it: the second click of a pair starts
        // something only because the first left the text hot.
        StartMenu menu(QStringLiteral("german"));
        int n = 0;
        for (const Step &step : steps) {
            SCOPED_TRACE(testing::Message() << name << ", step " << ++n);
            if (step.kind == Step::Move) {
                EXPECT_EQ(menu.MouseMove(step.at), step.redraw);
            } else {
                EXPECT_EQ(menu.Click(step.at), step.starts);
            }
            std::vector<int> hot;
            // Scanning by ascending id gives the order hotAfter is written in. The range takes in
            // the hidden entries too, so one that is hot by mistake also fails the step.
            for (int id = kHiddenWizard; id <= kQuit; ++id)
                if (menu.IsHot(id))
                    hot.push_back(id);
            EXPECT_EQ(hot, step.hotAfter);
        }
    }
}

TEST(StartMenuTest, LanguageFolderAndTextsFromTheLocale)
{
    // A language without a folder of its own, such as Finnish or Japanese here, gets the English
    // one. The region plays no part, and both Norwegian locales share a folder although their
    // texts differ below.
    const std::pair<const char *, const char *> folders[] = {
        {"de_DE", "german"},    {"de_CH", "german"},    {"en_US", "english"}, {"fi_FI", "english"},
        {"es_MX", "spanish"},   {"fr_CA", "french"},    {"it_IT", "italian"}, {"nl_BE", "dutch"},
        {"nb_NO", "norwegian"}, {"nn_NO", "norwegian"}, {"sv_SE", "swedish"}, {"ja_JP", "english"},
    };
    for (const auto &[locale, folder] : folders)
        EXPECT_EQ(LanguageFolder(QLocale(QString::fromLatin1(locale))), QString::fromLatin1(folder)) << locale;

    EXPECT_EQ(TextsFor(QLocale(u"fi_FI"_qs)).entries[4], u"Quit");
    EXPECT_EQ(TextsFor(QLocale(u"de_AT"_qs)).entries[4], u"Beenden"); // the language's set
    EXPECT_EQ(TextsFor(QLocale(u"nn_NO"_qs)).entries[2], u"Vis brukarhandbok");
    EXPECT_EQ(TextsFor(QLocale(u"nb_NO"_qs)).entries[2], u"Vis brukerhåndbok");
    // A regional set of its own; its entries name the guides as the French set does, by their titles.
    EXPECT_NE(TextsFor(QLocale(u"fr_CA"_qs)).cannotLoad, TextsFor(QLocale(u"fr_FR"_qs)).cannotLoad);

    // The picture follows the language and not the region. Italian has a document folder and texts
    // but takes the general picture, so the three lookups must not be assumed to cover the same
    // languages.
    EXPECT_EQ(BackgroundPicture(QLocale(u"es_MX"_qs)), u":/discmenu/background_es.png");
    EXPECT_EQ(BackgroundPicture(QLocale(u"fr_CH"_qs)), u":/discmenu/background_fr.png");
    EXPECT_EQ(BackgroundPicture(QLocale(u"it_IT"_qs)), u":/discmenu/background.png");
}

TEST(StartMenuTest, EveryEntryFitsItsControlInEveryLanguage)
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    // A size in pixels keeps the text widths independent of the screen's resolution, as the
    // control's width of 342 is in pixels too.
    font.setPixelSize(16);
    font.setBold(true);
    // QFontMetrics takes the font as it is at construction, so it has to come after the family,
    // size and weight are set.
    const QFontMetrics metrics(font);
    for (const char *name :
         {"en_US", "de_DE", "es_ES", "es_MX", "fr_FR", "fr_CA", "it_IT", "nl_NL", "nb_NO", "nn_NO", "sv_SE"}) {
        for (const QString &entry : TextsFor(QLocale(QString::fromLatin1(name))).entries)
            EXPECT_LE(metrics.horizontalAdvance(entry), ControlRect(kInstall).width())
                << name << ": " << qPrintable(entry);
    }
}

// Only the programs of the table run; the guides are shown, whatever their files' modes. An entry
// chosen without the pointer (the keys, a screen reader) does what a click on its arrow does.
TEST(StartMenuTest, EachRowRunsAProgramOrShowsADocument)
{
    const std::pair<int, MenuAction> rows[] = {
        {kArrowWizard, {MenuAction::Run, u"Wizard/DevSetup"_qs}},
        {kArrowConfig, {MenuAction::Run, u"Quorvale/ApplConfig"_qs}},
        {kArrowInstall, {MenuAction::Run, u"Quorvale/setup"_qs}},
        {kArrowInstall + 1, {MenuAction::View, u"Quorvale/english/Startguide.pdf"_qs}},
        {kArrowInstall + 2, {MenuAction::View, u"Quorvale/english/Userbook.pdf"_qs}},
        {kArrowInstall + 3, {MenuAction::Run, u"Acrobat/setup"_qs}},
        {kArrowInstall + 4, {MenuAction::Close, {}}},
    };
    for (const auto &[arrow, action] : rows) {
        // A new menu for each row, so that a hot entry left by one row cannot change what the next
        // click does.
        StartMenu menu(u"english"_qs);
        EXPECT_EQ(menu.Click(On(arrow)), action) << arrow;
        // The two hidden rows are mapped by name, the others by their distance from the first
        // arrow: kArrowInstall + 2 gives kInstall + 2, the row of the Userbook. This needs the
        // arrows and the texts to be numbered in the same order.
        const int text = arrow == kArrowWizard ? kHiddenWizard
                         : arrow == kArrowConfig ? kHiddenConfig
                                                 : kInstall + (arrow - kArrowInstall);
        // Choose starts a cold entry at once, where a click on the same text would only heat it.
        EXPECT_EQ(StartMenu(u"english"_qs).Choose(text), action) << text;
    }
    EXPECT_EQ(StartMenu(u"english"_qs).Choose(kMessageLine), std::nullopt);
}

// Up and Down move the one hot entry among the visible ones, around the ends; the pointer's entry
// is where they start from.
TEST(StartMenuTest, ArrowKeysMoveTheHotEntry)
{
    StartMenu menu(u"english"_qs);
    EXPECT_EQ(menu.HotEntry(), 0);
    // With nothing hot, Down goes to the first entry. Up from kInstall wraps to kQuit, and Down
    // from there wraps back.
    const std::pair<int, int> steps[] = {{1, kInstall}, {1, kQuickGuide}, {-1, kInstall}, {-1, kQuit}, {1, kInstall}};
    for (const auto &[step, hot] : steps) {
        EXPECT_EQ(menu.StepHot(step), hot);
        for (int id = kInstall; id <= kQuit; ++id)
            EXPECT_EQ(menu.IsHot(id), id == hot) << id;
    }
    EXPECT_EQ(StartMenu(u"english"_qs).StepHot(-1), kQuit);
    // The keys left kInstall hot, so the first move only cools it and the second heats the manual.
    // With a single move no entry would be hot.
    menu.MouseMove(ControlRect(kUserManual).center());
    menu.MouseMove(ControlRect(kUserManual).center());
    EXPECT_EQ(menu.HotEntry(), kUserManual);
    EXPECT_EQ(menu.StepHot(1), kInstallReader);
}

namespace {

// Keeps the last path given to each method and returns whatever outcome the test has set. A path
// that stays empty shows that the method was not called.
struct ScriptedOpener : Opener {
    LaunchOutcome outcome = LaunchOutcome::Started;
    QString ran, viewed;
    LaunchOutcome Run(const QString &path) override
    {
        ran = path;
        return outcome;
    }
    LaunchOutcome View(const QString &path) override
    {
        viewed = path;
        return outcome;
    }
};

} // namespace

// Started gives no message, Failed gives the plain one, and NoHandler gives the same text with the
// advice about a reader added. The action's path is relative, and LaunchFile puts the disc's
// folder and a slash before it.
TEST(StartMenuTest, LaunchFileMessages)
{
    const MenuTexts english = TextsFor(QLocale(u"en_US"_qs));
    const MenuAction guide{MenuAction::View, u"Quorvale/english/Startguide.pdf"_qs};
    const MenuAction setup{MenuAction::Run, u"Quorvale/setup"_qs};
    ScriptedOpener opener;
    EXPECT_EQ(LaunchFile(opener, u"/media/cdrom"_qs, guide, english), std::nullopt);
    EXPECT_EQ(opener.viewed, u"/media/cdrom/Quorvale/english/Startguide.pdf");
    EXPECT_EQ(opener.ran, QString());
    opener.outcome = LaunchOutcome::Failed;
    EXPECT_EQ(LaunchFile(opener, u"/media/cdrom"_qs, setup, english), u"Can't load the program or file!"_qs);
    EXPECT_EQ(opener.ran, u"/media/cdrom/Quorvale/setup");
    opener.outcome = LaunchOutcome::NoHandler;
    EXPECT_EQ(LaunchFile(opener, u"/media/cdrom"_qs, {MenuAction::View, u"Quorvale/english/Userbook.pdf"_qs}, english),
              u"Can't load the program or file! You may need to install Acrobat reader first."_qs);
}

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QGuiApplication is constructed, so this must be set
    // earlier. The offscreen plugin lets the tests run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // font metrics
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
