/*
 * Starts the program: prepares Qt, asks about other running copies, sets up the application data
 * and database host, then shows the main window and runs the event loop. The application data,
 * host and window live on the stack of main, so they last for the whole loop and are destroyed in
 * reverse order.
 */
#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "app/GAppDatabaseHost.h"
#include "app/ZDatabase.h"
#include "app/Startup.h"
#include "platform/InstanceRegistry.h"

#include <QApplication>
#include <QMainWindow>
#include <QSurfaceFormat>

#include <QVTKOpenGLNativeWidget.h>

int main(int argc, char** argv)
{
    // The default surface format has to be set before QApplication exists, so that OpenGL contexts
    // created later get what the VTK widget needs.
    QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat());
    QApplication app(argc, argv);
    Startup::applyApplicationLook(app);
    const QString argument = Startup::projectArgument(QCoreApplication::arguments());

    // A negative answer ends the program here, before settings are read or a window is made.
    if (!Startup::confirmRunningCopies(InstanceRegistry(InstanceRegistry::defaultFolder()).otherTitles(),
                                       Startup::askToContinue, instanceCount)) {
        QCoreApplication::exit(0);
        return 0;
    }

    Startup::configureGeoLibraries(QCoreApplication::applicationDirPath());

    GAppData appData;
    GAppDatabaseHost databaseHost;
    // The database receives the address of a local object, which must stay alive until the host is
    // cleared after the loop.
    ZDatabase::setHost(&databaseHost);
    appData.readSettings();
    appData.determineOnline();
    Startup::loadMapSpatialReference();

    // A named project is opened by the File menu's command-line open; until a project is
    // opened every start shows the empty "untitled" project.
    const bool projectNamed = Startup::isProjectArgument(argument);
    QMainWindow window(nullptr, Qt::Window);
    const QString title = QStringLiteral("%1 - [%2]").arg(appData.applicationName, appData.projectFileName);
    window.setWindowTitle(title);
    appData.mainWindowWidget = &window;
    appData.publishWindowTitle(title);
    window.resize(1024, 768);
    window.show();
    Q_UNUSED(projectNamed);

    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
    const int result = app.exec();
    // Detach the host before databaseHost goes out of scope, or the database would keep a dangling
    // pointer.
    ZDatabase::setHost(nullptr);
    return result;
}
