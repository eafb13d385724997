#include "app/ui_language.h"

namespace nasdock {

QString UiLanguageCode(quint32 lcid)
{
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
