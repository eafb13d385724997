#include "presentation/translations.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include "test_support.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && QByteArrayView(argv[1]) == "--hold-instance")
        return nasdock::test::HoldInstance(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    // The English table, as the programs install it: the failures' texts read in English.
    QTranslator english;
    if (nasdock::LoadTranslation(english, QStringLiteral("en")).isEmpty())
        return 1;
    QCoreApplication::installTranslator(&english);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
