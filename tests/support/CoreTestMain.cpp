// Shared main of the model-library tests: a QCoreApplication (no display, no platform plugin),
// the C locale, the program's organisation and application names, and a private settings folder.
#include "support/PrivateHome.h"

#include <QCoreApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testsupport::PrivateHome privateHome;
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Vantrel Software");
    QCoreApplication::setApplicationName("Gravale");
    QLocale::setDefault(QLocale::c());

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
