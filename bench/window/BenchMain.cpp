#include "support/BenchRun.h"

#include "shell/InterfaceServices.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLocale>
#include <QSurfaceFormat>
#include <QVTKOpenGLNativeWidget.h>

// The main window draws its map with OpenGL: run under an X server (Xvfb, as scripts/bench does).
int main(int argc, char** argv)
{
    QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat());
    QApplication application(argc, argv);
    QApplication::setOrganizationName("Vantrel Software");
    QApplication::setApplicationName("Gravale");
    QLocale::setDefault(QLocale::c());
    InterfaceServices::install();
    return runBenchmarks(argc, argv);
}
