// Shared main of every test binary: a QApplication (offscreen or under Xvfb), the C locale,
// the program's organisation and application names, and a private settings folder so that
// tests never read or write the user's own settings.
#include <QApplication>
#include <QLocale>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QVTKOpenGLNativeWidget.h>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QTemporaryDir privateHome;
    qputenv("XDG_CONFIG_HOME", (privateHome.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (privateHome.path() + "/data").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (privateHome.path() + "/cache").toLocal8Bit());
    qputenv("HOME", privateHome.path().toLocal8Bit());

    QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat());
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Vantrel Software");
    QApplication::setApplicationName("Gravale");
    QLocale::setDefault(QLocale::c());

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
