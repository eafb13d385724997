#include "presentation/translations.h"

namespace nasdock {

QString LoadTranslation(QTranslator &translator, const QString &language)
{
    for (const QString &lang : {language, QStringLiteral("en")}) {
        if (!lang.isEmpty() && translator.load(QStringLiteral(":/i18n/nasdock_%1.qm").arg(lang)))
            return lang;
    }
    return {};
}

} // namespace nasdock
