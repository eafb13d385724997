// Test main with the English texts installed, as the program installs them at start-up.

#include "presentation/translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    QTranslator translator;
    if (nasdock::LoadTranslation(translator, QStringLiteral("en")).isEmpty())
        return 1;
    QCoreApplication::installTranslator(&translator);
    return RUN_ALL_TESTS();
}
