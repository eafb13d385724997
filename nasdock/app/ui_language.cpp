#include "app/ui_language.h"

namespace nasdock {

QString UiLanguageCode(quint32 lcid)
{
    // The regional sets. Those with a table of their own: Swiss German (2055) writes "ss" for "ß"
    // and quotes with « »; Mexican Spanish (2058) has its own words for "add", "computer" and
    // "congratulations"; Canadian French (3084) sets no space before ? and ! and marks a trade mark
    // with (MC); Nynorsk (2068) is a written form of its own. The others differ from their
    // language in nothing the program says, so they are mere fallbacks: Austrian German (3079),
    // Spanish with modern sort (3082), Belgian and Swiss French (2060, 4108), Swiss Italian (2064)
    // and Belgian Dutch (2067).
    switch (lcid) {
    case 2055: return QStringLiteral("de_CH");
    case 3079: return QStringLiteral("de_AT");
    case 2058: return QStringLiteral("es_MX");
    case 3082: return QStringLiteral("es_ES");
    case 2060: return QStringLiteral("fr_BE");
    case 3084: return QStringLiteral("fr_CA");
    case 4108: return QStringLiteral("fr_CH");
    case 2064: return QStringLiteral("it_CH");
    case 2067: return QStringLiteral("nl_BE");
    case 2068: return QStringLiteral("nn");
    default: break;
    }
    switch (lcid & 0x3FF) {
    case 0x07: return QStringLiteral("de");
    case 0x0A: return QStringLiteral("es");
    case 0x0C: return QStringLiteral("fr");
    case 0x10: return QStringLiteral("it");
    case 0x13: return QStringLiteral("nl");
    case 0x14: return QStringLiteral("nb");
    case 0x1D: return QStringLiteral("sv");
    default: return QStringLiteral("en");
    }
}

} // namespace nasdock
