/*
 * The tests follow a POSIX locale name to a Windows locale id, and from that id to a resource set,
 * a language name and the texts shown. The first two use LcidFromLocaleName directly on tables of
 * names, while the last sets environment variables and asks DefaultLcid which one counts.
 * Installed translations and the environment belong to the whole process, so each test that
 * changes them puts them back.
 */
#include <gtest/gtest.h>

#include "app/companion_app.h"
#include "app/ui_language.h"
#include "linux/linux_system_locale.h"
#include "presentation/translations.h"

#include <QCoreApplication>

namespace nasdock {
namespace {

TEST(LinuxSystemLocale, LocaleNamesMapToLocaleIds)
{
    // An id holds the language in its low ten bits and the region above them: 1031 is 1024 + 7 for
    // German in Germany, 2055 is 2048 + 7 for German in Switzerland. A region without a row of its
    // own takes an id of its language, as de_LU gives 1031. A language the program has no name for
    // can keep its id and still be named English, as da_DK does with 1030. C, POSIX and an empty
    // name give 1033.
    struct Case {
        const char *localeName;
        quint32 lcid;
        const char *languageName;
    } cases[] = {
        {"de_DE.UTF-8", 1031, "German"},
        {"de_CH.UTF-8", 2055, "German"},
        {"de_AT", 3079, "German"},
        {"de_LU.UTF-8", 1031, "German"},
        {"de", 1031, "German"},
        {"en_US.UTF-8", 1033, "English"},
        {"en_GB.UTF-8", 1033, "English"},
        {"es_ES.UTF-8", 3082, "Spanish"},
        {"es_MX.UTF-8", 2058, "Spanish"},
        {"es_AR.UTF-8", 1034, "Spanish"},
        {"fr_FR.UTF-8", 1036, "French"},
        {"fr_BE@euro", 2060, "French"},
        {"fr_CA.UTF-8", 3084, "French"},
        {"fr_CH", 4108, "French"},
        {"fr_LU.UTF-8", 1036, "French"},
        {"it_IT.UTF-8", 1040, "Italian"},
        {"it_CH.UTF-8", 2064, "Italian"},
        {"nl_NL.UTF-8", 1043, "Dutch"},
        {"nl_BE.UTF-8", 2067, "Dutch"},
        {"nb_NO.UTF-8", 1044, "Norwegian"},
        {"no_NO", 1044, "Norwegian"},
        {"nn_NO.UTF-8", 2068, "Norwegian"},
        {"sv_SE.UTF-8", 1053, "Swedish"},
        {"sv_FI.UTF-8", 1053, "Swedish"},
        {"da_DK.UTF-8", 1030, "English"},
        {"pt_BR.UTF-8", 1046, "English"},
        {"fi_FI", 1035, "English"},
        {"sr_RS@latin", 1033, "English"},
        {"C", 1033, "English"},
        {"POSIX", 1033, "English"},
        {"C.UTF-8", 1033, "English"},
        {"", 1033, "English"},
        // Spelling variants of the same names.
        {"DE_ch.utf8", 2055, "German"},
        {"fr_ca.ISO-8859-1@euro", 3084, "French"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.localeName);
        // The encoding, the part after @ and the case of the letters do not change the result for
        // the names listed: DE_ch.utf8 gives 2055 just like de_CH.UTF-8.
        const quint32 lcid = LinuxSystemLocale::LcidFromLocaleName(QString::fromUtf8(c.localeName));
        EXPECT_EQ(lcid, c.lcid);
        EXPECT_EQ(LanguageNameFromLcid(lcid), c.languageName);
    }
}

// The locale picks the resource set, and with it the texts the program shows, and the language
// it names to the appliance. Regions without a table of their own show their language's texts.
TEST(LinuxSystemLocale, LocaleChoosesTheTextsAndTheLanguageName)
{
    // The texts are chosen to tell neighbouring sets apart: de_CH writes Schliessen without ß,
    // es_MX has its own congratulation, and fr_CA has no narrow space before the exclamation mark
    // where the other French sets do.
    struct Case {
        const char *localeName;
        quint32 lcid;
        const char *set;
        const char *languageName;
        const char *close, *open, *congratulations; // texts 57355, 4, 57391
    } cases[] = {
        {"de_DE.UTF-8", 1031, "de", "German", "Schließen", "Öffnen", "Herzlichen Glückwunsch!"},
        {"de_CH.UTF-8", 2055, "de_CH", "German", "Schliessen", "Öffnen", "Herzlichen Glückwunsch!"},
        {"de_AT.UTF-8", 3079, "de_AT", "German", "Schließen", "Öffnen", "Herzlichen Glückwunsch!"},
        {"es_ES.UTF-8", 3082, "es_ES", "Spanish", "Cerrar", "Abrir", "¡Enhorabuena!"},
        {"es_AR.UTF-8", 1034, "es", "Spanish", "Cerrar", "Abrir", "¡Enhorabuena!"},
        {"es_MX.UTF-8", 2058, "es_MX", "Spanish", "Cerrar", "Abrir", "¡Felicidades!"},
        {"fr_FR.UTF-8", 1036, "fr", "French", "Fermer", "Ouvrir", "Félicitations\u202F!"},
        {"fr_BE.UTF-8", 2060, "fr_BE", "French", "Fermer", "Ouvrir", "Félicitations\u202F!"},
        {"fr_CH.UTF-8", 4108, "fr_CH", "French", "Fermer", "Ouvrir", "Félicitations\u202F!"},
        {"fr_CA.UTF-8", 3084, "fr_CA", "French", "Fermer", "Ouvrir", "Félicitations!"},
        {"it_IT.UTF-8", 1040, "it", "Italian", "Chiudi", "Apri", "Congratulazioni!"},
        {"it_CH.UTF-8", 2064, "it_CH", "Italian", "Chiudi", "Apri", "Congratulazioni!"},
        {"nl_NL.UTF-8", 1043, "nl", "Dutch", "Sluiten", "Openen", "Gefeliciteerd!"},
        {"nl_BE.UTF-8", 2067, "nl_BE", "Dutch", "Sluiten", "Openen", "Gefeliciteerd!"},
        {"nb_NO.UTF-8", 1044, "nb", "Norwegian", "Lukk", "Åpne", "Gratulerer!"},
        {"nn_NO.UTF-8", 2068, "nn", "Norwegian", "Lukk", "Opna", "Gratulerer!"},
        {"sv_SE.UTF-8", 1053, "sv", "Swedish", "Stäng", "Öppna", "Grattis!"},
        {"en_GB.UTF-8", 1033, "en", "English", "Close", "Open", "Congratulations!"},
        {"da_DK.UTF-8", 1030, "en", "English", "Close", "Open", "Congratulations!"},
        {"C", 1033, "en", "English", "Close", "Open", "Congratulations!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.localeName);
        const quint32 lcid = LinuxSystemLocale::LcidFromLocaleName(QString::fromUtf8(c.localeName));
        EXPECT_EQ(lcid, c.lcid);
        // The set is finer than the language name: es_ES, es and es_MX are three sets, yet all are
        // named Spanish. An id without a set, such as 1030, leads to en.
        EXPECT_EQ(UiLanguageCode(lcid), QLatin1String(c.set));
        EXPECT_EQ(LanguageNameFromLcid(lcid), QLatin1String(c.languageName));

        const auto translators = LoadTranslations(UiLanguageCode(lcid));
        InstallTranslations(translators);
        // This text carries a mnemonic mark for the keyboard, which is taken out before comparing;
        // the other two are compared as they are.
        EXPECT_EQ(WithoutMnemonic(qtTrId("57355")), QString::fromUtf8(c.close));
        EXPECT_EQ(qtTrId("4"), QString::fromUtf8(c.open));
        EXPECT_EQ(qtTrId("57391"), QString::fromUtf8(c.congratulations));
        // Qt asks the installed translators from the newest to the oldest. Left in place, an
        // earlier language could answer for a text missing in the next one and hide the gap.
        for (const auto &translator : translators)
            QCoreApplication::removeTranslator(translator.get());
    }
}

TEST(LinuxSystemLocale, FirstSetVariableDecides)
{
    // Null stands for a variable that is not set, "" for one set to nothing. Both are passed over:
    // with LC_ALL empty, fr_FR in LC_MESSAGES decides and gives 1036. C is a real value, so in the
    // last row it gives 1033 although the other two name languages.
    struct Case {
        const char *lcAll;
        const char *lcMessages;
        const char *lang;
        quint32 lcid;
    } cases[] = {
        {"de_CH.UTF-8", "fr_FR.UTF-8", "it_IT.UTF-8", 2055},
        {"", "fr_FR.UTF-8", "it_IT.UTF-8", 1036},
        {nullptr, nullptr, "it_IT.UTF-8", 1040},
        {"", "", "", 1033},
        {nullptr, nullptr, nullptr, 1033},
        {"C", "fr_FR.UTF-8", "it_IT.UTF-8", 1033},
    };
    const QByteArray saved[] = {qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG")};
    // Kept beside the values so that a variable that was not set is removed again at the end, not
    // left behind as an empty one.
    const bool wasSet[] = {qEnvironmentVariableIsSet("LC_ALL"), qEnvironmentVariableIsSet("LC_MESSAGES"),
                           qEnvironmentVariableIsSet("LANG")};
    // The order matches saved, wasSet and values, which share one index.
    const char *names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

    for (const Case &c : cases) {
        const char *values[] = {c.lcAll, c.lcMessages, c.lang};
        for (int i = 0; i < 3; ++i) {
            if (values[i])
                qputenv(names[i], values[i]);
            else
                qunsetenv(names[i]);
        }
        // A new object is asked for each row, after all three variables are in place. The message
        // prints "-" for null, which must not be streamed as a string.
        EXPECT_EQ(LinuxSystemLocale().DefaultLcid(), c.lcid)
            << (c.lcAll ? c.lcAll : "-") << ' ' << (c.lcMessages ? c.lcMessages : "-") << ' '
            << (c.lang ? c.lang : "-");
    }

    // The checks above are EXPECT, not ASSERT, so a failing row does not leave the function before
    // the environment is restored for later tests.
    for (int i = 0; i < 3; ++i) {
        if (wasSet[i])
            qputenv(names[i], saved[i]);
        else
            qunsetenv(names[i]);
    }
}

} // namespace
} // namespace nasdock
