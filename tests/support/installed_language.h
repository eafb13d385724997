#pragma once

// A language's tables installed over the English ones of the test main for as long as the object
// lives, as the program installs them at start-up; the texts read in that language meanwhile.

#include "presentation/translations.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

namespace nasdock::test {

class InstalledLanguage {
public:
    explicit InstalledLanguage(const QString &language) : translators_(LoadTranslations(language))
    {
        InstallTranslations(translators_);
    }
    ~InstalledLanguage()
    {
        for (const auto &translator : translators_)
            QCoreApplication::removeTranslator(translator.get());
    }
    InstalledLanguage(const InstalledLanguage &) = delete;
    InstalledLanguage &operator=(const InstalledLanguage &) = delete;

private:
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

} // namespace nasdock::test
