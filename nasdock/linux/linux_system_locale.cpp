/*
 * Derives a numeric language id from the locale variables of the environment. The first variable
 * with a value is cut into language and territory, and the pair is looked up in a fixed table that
 * falls back to the language alone, then to US English. Nothing is cached, so each call reads the
 * environment again.
 */
#include "linux/linux_system_locale.h"

#include <QtGlobal>

#include <array>

namespace nasdock {

namespace {

constexpr quint32 kEnglishUs = 1033;

// The lookup compares exactly after changing the case of its input, so entries need a lower-case
// language and an upper-case territory.
struct LocaleId {
    const char *language;
    const char *territory; // "" for the language's main id
    quint32 lcid;
};

// Spain maps to 3082 (Spanish with modern sort), the id Spanish systems report
// today; 1034 (traditional sort) stays the id of Spanish elsewhere.
constexpr std::array kLocaleIds{
    LocaleId{"de", "", 1031},   LocaleId{"de", "CH", 2055}, LocaleId{"de", "AT", 3079}, LocaleId{"en", "", 1033},
    LocaleId{"es", "", 1034},   LocaleId{"es", "ES", 3082}, LocaleId{"es", "MX", 2058}, LocaleId{"fr", "", 1036},
    LocaleId{"fr", "BE", 2060}, LocaleId{"fr", "CA", 3084}, LocaleId{"fr", "CH", 4108}, LocaleId{"it", "", 1040},
    LocaleId{"it", "CH", 2064}, LocaleId{"nl", "", 1043},   LocaleId{"nl", "BE", 2067}, LocaleId{"nb", "", 1044},
    LocaleId{"no", "", 1044},   LocaleId{"nn", "", 2068},   LocaleId{"sv", "", 1053},   LocaleId{"cs", "", 1029},
    LocaleId{"da", "", 1030},   LocaleId{"el", "", 1032},   LocaleId{"fi", "", 1035},   LocaleId{"hu", "", 1038},
    LocaleId{"ja", "", 1041},   LocaleId{"ko", "", 1042},   LocaleId{"pl", "", 1045},   LocaleId{"pt", "", 2070},
    LocaleId{"pt", "BR", 1046}, LocaleId{"ru", "", 1049},   LocaleId{"tr", "", 1055},   LocaleId{"zh", "", 2052},
    LocaleId{"zh", "TW", 1028},
};

} // namespace

quint32 LinuxSystemLocale::DefaultLcid() const
{
    // The first non-empty variable decides even when its value is unknown: LC_ALL=C gives 1033
    // although LANG is de_DE.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return LcidFromLocaleName(value);
    }
    return kEnglishUs;
}

quint32 LinuxSystemLocale::LcidFromLocaleName(const QString &localeName)
{
    QString name = localeName;
    // "de_DE.UTF-8@euro" becomes "de_DE.UTF-8", then "de_DE".
    for (const QChar end : {u'@', u'.'}) {
        if (const qsizetype at = name.indexOf(end); at >= 0)
            name.truncate(at);
    }
    const qsizetype separator = name.indexOf(u'_');
    // Without an underscore the separator is -1, and left(-1) returns the whole name.
    const QString language = name.left(separator).toLower();
    const QString territory = separator < 0 ? QString() : name.mid(separator + 1).toUpper();

    quint32 languageId = kEnglishUs;
    for (const LocaleId &entry : kLocaleIds) {
        if (language != QLatin1String(entry.language))
            continue;
        if (territory == QLatin1String(entry.territory))
            return entry.lcid;
        // The main id is only remembered, as an exact territory may follow: fr_CA passes 1036 and
        // returns 3084, while fr_LU ends with 1036.
        if (entry.territory[0] == '\0')
            languageId = entry.lcid;
    }
    return languageId;
}

} // namespace nasdock
