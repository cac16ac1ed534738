#include "support/BenchRun.h"

#include "gui/shell/InterfaceServices.h"
#include "gui/shell/Startup.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLocale>

// The main window draws its map with OpenGL, started as the program starts it: run under an X
// server (Xvfb, as scripts/bench does).
int main(int argc, char** argv)
{
    Startup::prepareMapDrawing();
    QApplication application(argc, argv);
    QApplication::setOrganizationName("Vantrel Software");
    QApplication::setApplicationName("Gravale");
    QLocale::setDefault(QLocale::c());
    InterfaceServices::install();
    return runBenchmarks(argc, argv);
}
