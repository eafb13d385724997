/*
 * Picks the translation tables for a language, loads them from the resources and installs them in
 * the application. LanguageFallbacks gives the chain, LoadTranslations walks it backwards, and
 * InstallTranslations keeps that order, so the most special table is asked first. LoadTranslation
 * is the single-table way, with English as its only fallback.
 */
#include "presentation/translations.h"

#include <QCoreApplication>

namespace nasdock {

namespace {

const QString kEnglish = QStringLiteral("en");

bool LoadTable(QTranslator &translator, const QString &language)
{
    return !language.isEmpty() && translator.load(QStringLiteral(":/i18n/nasdock_%1.qm").arg(language));
}

} // namespace

QStringList LanguageFallbacks(const QString &language)
{
    QStringList chain;
    if (!language.isEmpty() && language != kEnglish)
        chain << language;
    // Above 0 rules out both no underscore (-1) and a leading one, whose prefix would be empty;
    // "fr_CA" has it at 2 and adds "fr".
    if (const qsizetype region = language.indexOf(u'_'); region > 0)
        chain << language.left(region);
    // Nynorsk and Bokmål are the two written forms of Norwegian.
    if (language == u"nn")
        chain << QStringLiteral("nb");
    // "en_GB" has already added "en" as its prefix, so English isn't listed twice.
    if (chain.isEmpty() || chain.back() != kEnglish)
        chain << kEnglish;
    return chain;
}

QString LoadTranslation(QTranslator &translator, const QString &language)
{
    for (const QString &lang : {language, kEnglish}) {
        if (LoadTable(translator, lang))
            return lang;
    }
    return {};
}

std::vector<std::unique_ptr<QTranslator>> LoadTranslations(const QString &language)
{
    std::vector<std::unique_ptr<QTranslator>> tables;
    const QStringList chain = LanguageFallbacks(language);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        auto translator = std::make_unique<QTranslator>();
        // A table that fails to load is dropped and the rest still serve; the result may be empty.
        if (LoadTable(*translator, *it))
            tables.push_back(std::move(translator));
    }
    return tables;
}

void InstallTranslations(const std::vector<std::unique_ptr<QTranslator>> &translators)
{
    // The application gets bare pointers; ownership stays with the vector.
    for (const auto &translator : translators)
        QCoreApplication::installTranslator(translator.get());
}

QString WithoutMnemonic(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips the marker and takes the next character as it is, so the second & of "&&"
        // survives; a lone & at the very end is kept.
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i;
        shown += text.at(i);
    }
    return shown;
}

} // namespace nasdock
