#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QApplication;
class QWidget;
class TerminationSignals;

// The steps of program start-up that main() runs in order.
namespace Startup {

// The OpenGL the map is drawn with, before the application exists: the surface format of the
// map's widget and its multisampling. The program and its interface tests both start with it, so
// that the tests draw what the program draws.
void prepareMapDrawing();
// The samples per pixel of a new map window (VTK takes fewer where the OpenGL offers fewer).
inline constexpr int kMapMultiSamples = 8;

// Organisation and application names, font, style sheet and the C locale.
void applyApplicationLook(QApplication& app);

// The arguments after the program name joined with single blanks (a path with blanks that
// arrived split is so put back together); empty when there are none.
QString projectArgument(const QStringList& arguments);
// True when the argument names a project file (suffix "gvproj" in any case).
bool isProjectArgument(const QString& argument);

// Walks the titles of the other copies' main windows, counting those that contain
// "Gravale - [". From the third one on, ask(count) decides whether to go on; false stops the
// walk and the start. count receives the number counted.
bool confirmRunningCopies(const QStringList& titles, const std::function<bool(int)>& ask, int& count);
// The question of confirmRunningCopies as the user sees it.
bool askToContinue(int count);

// Points GDAL and PROJ at the "data" and "nad" folders beside the program, where they exist,
// and registers the OGR drivers.
void configureGeoLibraries(const QString& programFolder);
// Loads World Mercator into the process-wide map reference; true when that succeeded.
bool loadMapSpatialReference();

// What a close on a signal waits for, looked at again every 100 ms until none is under way:
// work on the project that a close in its midst would cut short (`busy`: a save writing the file,
// an opening), and engines that run (`running`), which `endRuns` asks to end first.
struct CloseWaits
{
    std::function<bool()> busy;
    // Asks the busy work to end early where it may (an opening; a save goes on to its end).
    std::function<void()> stopBusyWork;
    std::function<bool()> running;
    std::function<void()> endRuns;
};
// The program's: the project session's busy mark, an opening asked to stop; the engine processes
// and the session's run mark (a run's end taken in), every engine ended.
CloseWaits sessionCloseWaits();

// Ends the program as a closed main window does when the session or a terminal asks it to end
// (SIGTERM, SIGINT, SIGHUP, caught by `handlers` since the start): from now on, and for a signal
// that came before, the window is closed, asking to save as a close does, and once it has closed
// `ended` runs (main quits its event loop, whatever other windows are open). A signal during a
// save is noted and the close follows once the save has ended (its lock and store copy go only
// then); an opening stops after the object it is making and the close follows it, the project
// file as it was; engines that run are ended and their ends taken in first. A person who cancels the close
// keeps the program; a signal while a close is under way or awaited adds nothing.
void endOnTerminationSignals(TerminationSignals& handlers, QWidget& mainWindow, const std::function<void()>& ended,
                             const CloseWaits& waits = sessionCloseWaits());

}  // namespace Startup
