// Shared main of the interface tests: a QApplication (offscreen or under Xvfb) with the
// program's interface services installed, the C locale, the organisation and application names,
// and a private settings folder.
#include "support/PrivateHome.h"

#include "app/InterfaceServices.h"

#include <QApplication>
#include <QLocale>
#include <QSurfaceFormat>
#include <QVTKOpenGLNativeWidget.h>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testsupport::PrivateHome privateHome;
    QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat());
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Vantrel Software");
    QApplication::setApplicationName("Gravale");
    QLocale::setDefault(QLocale::c());
    InterfaceServices::install();

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
