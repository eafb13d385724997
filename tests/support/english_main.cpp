// Test main with the English texts installed, as the program installs them at start-up.

#include "presentation/translations.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

// The English table is installed, so expectations read the program's own texts.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTranslator translator;
    if (nasdock::LoadTranslation(translator, QStringLiteral("en")).isEmpty())
        return 1;
    QCoreApplication::installTranslator(&translator);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
