/*
 * Holds the start-up steps that main() calls one by one, from the OpenGL format to the closing of
 * the window on a termination signal. Most steps set process-wide state of Qt, VTK, GDAL or PROJ,
 * so their place in the start-up order matters. The last part joins signals, a retry timer and the
 * window's close(), with CloseWaits telling it what is still under way.
 */
#include "gui/shell/Startup.h"

#include "core/app/AppGlobals.h"
#include "core/app/ApplicationInfo.h"
#include "gui/app/GAppData.h"
#include "gui/app/InterfaceGlobals.h"
#include "platform/TerminationSignals.h"
#include "core/runs/EngineProcess.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QLocale>
#include <QMessageBox>
#include <QSurfaceFormat>
#include <QTimer>
#include <QWidget>

#include <QVTKOpenGLNativeWidget.h>
#include <vtkOpenGLRenderWindow.h>

#include <memory>

#include <cpl_conv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>
#include <proj.h>

namespace Startup {

void prepareMapDrawing()
{
    // VTK reads this maximum when a render window is constructed, so it has to be set before the
    // map's window is made.
    vtkOpenGLRenderWindow::SetGlobalMaximumNumberOfMultiSamples(kMapMultiSamples);
    QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat());
}

void applyApplicationLook(QApplication& app)
{
    QApplication::setOrganizationName(ApplicationInfo::organisationName());
    QApplication::setOrganizationDomain(QStringLiteral("vantrel.example"));
    QApplication::setApplicationName(ApplicationInfo::applicationName());
    QApplication::setApplicationVersion(ApplicationInfo::versionText());
    QApplication::setFont(QFont(QStringLiteral("Segoe UI"), 9));
    app.setStyleSheet(QStringLiteral("QDockWidget {background-color: #ffeec1} Splitter::handle { background-color: gray } "
                                     "QStatusBar {background-color: #b1d2f3} "));
    // setStyleSheet() replaces the whole sheet, so each addition starts from the text already set.
    app.setStyleSheet(app.styleSheet()
                      + " QTableView::item:focus { background-color:#53acff; color:black; border-width: 1px; "
                        "border-style: solid; border-color: black;}");
    app.setStyleSheet(app.styleSheet() + " QTableView::item:disabled {background-color:#e1e1e1; color:gray;}");
    // QLocale objects made without arguments now use a decimal point, whatever language the system
    // is set to.
    QLocale::setDefault(QLocale::c());
}

QString projectArgument(const QStringList& arguments)
{
    // For example, "gravale", "my", "site.gvproj" gives "my site.gvproj".
    return arguments.mid(1).join(QLatin1Char(' '));
}

bool isProjectArgument(const QString& argument)
{
    // suffix() takes what follows the last dot, so "site.v2.GVPROJ" passes. Whether the file
    // exists is not checked here.
    return !argument.isEmpty() && QFileInfo(argument).suffix().toLower() == QLatin1String("gvproj");
}

bool confirmRunningCopies(const QStringList& titles, const std::function<bool(int)>& ask, int& count)
{
    for (const QString& title : titles) {
        if (!title.contains(QLatin1String("Gravale - [")))
            continue;
        ++count;
        // count is added to, not reset, so the caller starts it at 0. Four matching titles then
        // pass 1 and 2 silently and ask at 3 and again at 4; a refusal at 3 leaves count at 3.
        if (count >= 3 && !ask(count))
            return false;
    }
    return true;
}

bool askToContinue(int count)
{
    const QString text = QStringLiteral("A total of %1 instances of Gravale \nare already running on this computer.\n"
                                        "Do you want to continue?")
                             .arg(count);
    // Escape counts as No here, the only button with a rejecting role, and so gives false.
    return QMessageBox::question(nullptr, QStringLiteral("Gravale"), text, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

void configureGeoLibraries(const QString& programFolder)
{
    const QString data = programFolder + "/data";
    const QString nad = programFolder + "/nad";
    // Only folders that are really there: otherwise the system's own GDAL and PROJ data serve.
    if (QFileInfo(nad).isDir()) {
        // The array is named because `paths` points into it; a temporary would be gone before PROJ
        // reads the pointer.
        const QByteArray nadPath = QFile::encodeName(nad);
        const char* paths[] = {nadPath.constData()};
        proj_context_set_search_paths(nullptr, 1, paths);
        CPLSetConfigOption("PROJ_LIB", nadPath.constData());
    }
    if (QFileInfo(data).isDir())
        CPLSetConfigOption("GDAL_DATA", QFile::encodeName(data).constData());
    OGRRegisterAll();
}

bool loadMapSpatialReference()
{
    OGRSpatialReference& reference = mapSpatialReference();
    // World Mercator is an ESRI code; the EPSG registry of PROJ does not carry 54004.
    mapSpatialReferenceValid = reference.SetFromUserInput("ESRI:54004") == OGRERR_NONE;
    // GDAL 3 otherwise follows the axis order of the authority; this keeps x before y.
    reference.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    return mapSpatialReferenceValid;
}

CloseWaits sessionCloseWaits()
{
    CloseWaits waits;
    // The functions look gAppData up at each call, so they hold no pointer to the session; without
    // gAppData it counts as neither busy nor running.
    waits.busy = [] { return gAppData && gAppData->session().busy; };
    waits.stopBusyWork = [] {
        if (gAppData && gAppData->session().opening)
            gAppData->session().stopOpening = true;
    };
    waits.running = [] { return EngineProcess::anyRunning() || (gAppData && gAppData->session().modelRunning); };
    waits.endRuns = [] { EngineProcess::terminateAll(); };
    return waits;
}

void endOnTerminationSignals(TerminationSignals& handlers, QWidget& mainWindow, const std::function<void()>& ended,
                             const CloseWaits& waits)
{
    // The handler is copied into two connections. The shared flag lets both copies see the same
    // close under way.
    auto closing = std::make_shared<bool>(false);
    // The work the close waits for runs in event loops of its own (a save's progress lets events
    // in): the signal is taken in there and the close tried again from the timer until it is over.
    auto again = new QTimer(&mainWindow);
    again->setSingleShot(true);
    again->setInterval(100);
    auto closeWhenFree = [&mainWindow, ended, closing, waits, again] {
        // close() may ask a question in an event loop of its own, where another signal can arrive;
        // it returns here instead of closing twice.
        if (*closing)
            return;
        // An empty function in `waits` means there is nothing of that kind to wait for. Each retry
        // comes through here again, so endRuns is repeated about every 100 ms while an engine
        // runs, and busy work is looked at only once no run is left.
        if (waits.running && waits.running()) {
            if (waits.endRuns)
                waits.endRuns();
            again->start();
            return;
        }
        if (waits.busy && waits.busy()) {
            if (waits.stopBusyWork)
                waits.stopBusyWork();
            again->start();
            return;
        }
        *closing = true;
        const bool closed = mainWindow.close();
        *closing = false;
        // A refused close leaves the flag cleared, so a later signal can try again.
        if (closed)
            ended();
    };
    // The window is the context of both connections, so the handler, which holds a reference to
    // it, is not called after it is destroyed.
    QObject::connect(&handlers, &TerminationSignals::received, &mainWindow, closeWhenFree);
    QObject::connect(again, &QTimer::timeout, &mainWindow, closeWhenFree);
    // Delivery starts after the connections, so a signal caught earlier finds its receiver.
    handlers.startDelivery();
}

}  // namespace Startup
