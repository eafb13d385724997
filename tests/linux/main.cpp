#include <QByteArrayView>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include "test_support.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && QByteArrayView(argv[1]) == "--hold-instance")
        return nasdock::test::HoldInstance(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
