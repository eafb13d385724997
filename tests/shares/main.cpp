/*
 * Runs the tests inside a Qt application with the English translation installed first, since tests
 * compare displayed English text.
 */
#include "presentation/translations.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTranslator translator;
    nasdock::LoadTranslation(translator, QStringLiteral("en"));
    QCoreApplication::installTranslator(&translator);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
