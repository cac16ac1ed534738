#include "core/storage/ZDatabase.h"
#include "gui/widgets/XSplashScreen.h"
#include "platform/InstanceRegistry.h"
#include "platform/ProcessHeap.h"
#include "platform/ProcessTimeZone.h"
#include "platform/TerminationSignals.h"
#include "gui/shell/FileMenu.h"
#include "gui/shell/InterfaceServices.h"
#include "gui/shell/Mainform.h"
#include "gui/shell/Shell.h"
#include "gui/shell/Startup.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    ProcessHeap::keepMemoryForLargeArrays();
    ProcessTimeZone::readZoneFileOnce();
    Startup::prepareMapDrawing();
    QApplication app(argc, argv);
    // Caught from the start: a session that ends while a project opens ends the program as a
    // close does once its window runs, never with the project's lock left behind.
    TerminationSignals terminationSignals;
    Startup::applyApplicationLook(app);
    InterfaceServices::install();
    const QString argument = Startup::projectArgument(QCoreApplication::arguments());

    int otherCopies = 0;  // windows of other running copies

    if (!Startup::confirmRunningCopies(InstanceRegistry(InstanceRegistry::defaultFolder()).otherTitles(),
                                       Startup::askToContinue, otherCopies)) {
        QCoreApplication::exit(0);
        return 0;
    }

    Startup::configureGeoLibraries(QCoreApplication::applicationDirPath());

    auto shell = std::make_unique<Shell>();
    shell->data().readSettings();
    shell->data().determineOnline();
    Startup::loadMapSpatialReference();

    {
        XSplashScreen splash(QPixmap(QStringLiteral(":/images/splash_logo_v11.png")), Qt::WindowStaysOnTopHint);
        splash.show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    const bool projectNamed = Startup::isProjectArgument(argument);
    auto window = std::make_unique<Mainform>(*shell, nullptr, Qt::Window);
    window->show();
    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
    // Delivered from here on: a signal while the named project opens stops the opening after the
    // object it is making, and the close follows. A close before the event loop runs ends the
    // program without it (a quit outside the loop is lost).
    bool ended = false;
    Startup::endOnTerminationSignals(terminationSignals, *window, [&ended] {
        ended = true;
        QCoreApplication::quit();
    });
    if (projectNamed)
        window->fileMenu()->openFromCommandLine(argument);
    else
        window->loadDefaultConfiguration();

    const int result = ended ? 0 : app.exec();
    window.reset();
    shell.reset();
    ZDatabase::setHost(nullptr);
    return result;
}
