/*
 * Exercises GAppData and what is reached through it: the session, the map view, the program paths
 * and the lists of files to delete. Tests that touch the disk work in temporary folders or in the
 * places given by the XDG variables, and judge the outcome by what is on disk afterwards. For the
 * programs, the tests follow the paths from their default names, through the tree items that hand
 * them to a run, to the message shown when one cannot be started.
 */
#include "gui/app/GAppData.h"
#include "gui/app/InterfaceGlobals.h"
#include "core/runs/PestRunSettings.h"
#include "gui/shell/Shell.h"
#include "gui/tree/XItem.h"
#include "gui/tree/XObjectList.h"

#include <QTreeWidget>
#include "gui/canvas/MapView.h"
#include "core/runs/PestRunSettings.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <QCoreApplication>

#include <cmath>

TEST(GAppData, ConstructionDefaults)
{
    GAppData data;
    // Constructing the object also makes it the one the global pointer refers to, so code that
    // uses gAppData sees this instance.
    EXPECT_EQ(gAppData, &data);
    EXPECT_EQ(data.session().projectFileName, "untitled");
    EXPECT_TRUE(QFileInfo(data.getSettingsFolder()).isDir());
    // Half the threads, rounded down, but at least one: 8 threads give 4 agents, 3 give 1, and a
    // single one gives 1 instead of 0.
    const int threads = QThread::idealThreadCount();
    EXPECT_EQ(data.preferences().numberOfAgents, threads >= 2 ? threads / 2 : 1);
    // The timer already runs after construction, with no further call needed; the interval is in
    // milliseconds, so it fires every five seconds.
    EXPECT_TRUE(data.mapView().blinkTimer().isActive());
    EXPECT_EQ(data.mapView().blinkTimer().interval(), 5000);
}

// The desktop's places: the configuration folder for the settings file, the data folder for the
// program's own files; nothing under ~/AppData.
TEST(GAppData, SettingsAndDataGoToTheDesktopsPlaces)
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString share = qEnvironmentVariable("XDG_DATA_HOME");
    ASSERT_FALSE(config.isEmpty()) << "the test main sets a private configuration place";
    GAppData data;
    // Both folders are returned with a slash at the end, and callers append a file name directly,
    // as the test of the temporary file list does with dataFolder. Dropping the slash would break
    // those paths.
    EXPECT_EQ(data.getSettingsFolder(), config + "/Vantrel Software/Gravale/");
    EXPECT_EQ(data.settingsFilePath(), config + "/Vantrel Software/Gravale/vu11r.ini");
    EXPECT_EQ(GAppData::dataFolder(), share + "/Vantrel Software/Gravale/");
    EXPECT_TRUE(QFileInfo(GAppData::dataFolder()).isDir());
    data.writeSettings();
    EXPECT_TRUE(QFileInfo(config + "/Vantrel Software/Gravale/vu11r.ini").isFile());
    EXPECT_FALSE(QFileInfo::exists(QDir::homePath() + "/AppData"));
}

// adoptEarlierSettings copies the settings file and the key file from an older folder, but does
// not replace a settings file that already exists in the new one.
TEST(GAppData, SettingsOfTheEarlierPlaceComeAlongOnce)
{
    QTemporaryDir earlier;
    ASSERT_TRUE(testsupport::writeWholeFile(earlier.filePath("vu11r.ini"), "[11.0.4]\nMainWindow\\TextEditor=kate\n"));
    ASSERT_TRUE(testsupport::writeWholeFile(earlier.filePath("protected-data.key"), "key"));
    const QString settings = GAppData::settingsFile();
    // Both targets have to be absent first, since files left by another test would keep the copy
    // from happening.
    QFile::remove(settings);
    QFile::remove(GAppData::settingsFolder() + "protected-data.key");

    GAppData::adoptEarlierSettings(earlier.path());
    EXPECT_EQ(testsupport::readWholeFile(settings), testsupport::readWholeFile(earlier.filePath("vu11r.ini")));
    EXPECT_EQ(testsupport::readWholeFile(GAppData::settingsFolder() + "protected-data.key"), "key");

    // The source is changed before the second call, as otherwise a repeated copy would give the
    // same content and go unnoticed.
    ASSERT_TRUE(testsupport::writeWholeFile(earlier.filePath("vu11r.ini"), "[changed]\n"));
    GAppData::adoptEarlierSettings(earlier.path());
    EXPECT_NE(testsupport::readWholeFile(settings), "[changed]\n") << "a settings file of the new place stays";
    // Cleans up the shared settings folder, so that the made-up key file and settings do not reach
    // the tests that follow.
    QFile::remove(settings);
    QFile::remove(GAppData::settingsFolder() + "protected-data.key");
}

TEST(GAppData, EnginesDefaultToTheirNamesOnThePath)
{
    GAppData data;
    // Some paths and the time-out are set to other values first, to show that the call really
    // resets them and does not just fill in what is empty.
    data.engines.modflow2005 = data.engines.gsflow = data.engines.pestStop = "/somewhere/else";
    data.engines.timeoutSeconds = 60;
    data.setDefaultEnginePaths();
    // The defaults are bare names without a folder, so they are looked up on the search path.
    // pestStop is the exception and has no default program.
    const std::pair<QString EnginePaths::*, const char*> defaults[] = {
        {&EnginePaths::modflow2005, "mf2005"}, {&EnginePaths::modflowNwt, "mfnwt"},
        {&EnginePaths::mt3dUsgs, "mt3dusgs"},  {&EnginePaths::mt3dms, "mt3dms"},
        {&EnginePaths::seawat, "swt_v4"},      {&EnginePaths::modpath, "mp7"},
        {&EnginePaths::pest, "pest"},          {&EnginePaths::pestchek, "pestchek"},
        {&EnginePaths::beopest, "beopest"},    {&EnginePaths::zoneBudget, "zonbud"},
        {&EnginePaths::gsflow, "gsflow"},      {&EnginePaths::textEditor, "xdg-open"},
        {&EnginePaths::pestStop, ""}};
    for (const auto& [path, name] : defaults)
        EXPECT_EQ(data.engines.*path, name);
    EXPECT_EQ(data.engines.timeoutSeconds, 0);
}

// What the interface hands to the runs is the shell's own, through the tree its items stand in;
// an item outside a shell's tree has no program set, so nothing is started.
TEST(GAppData, TheRunsAreHandedTheShellsPrograms)
{
    const QString EnginePaths::*programs[] = {
        &EnginePaths::modflow2005, &EnginePaths::modflowNwt, &EnginePaths::mt3dUsgs, &EnginePaths::mt3dms,
        &EnginePaths::seawat,      &EnginePaths::modpath,    &EnginePaths::pest,     &EnginePaths::pestchek,
        &EnginePaths::beopest,     &EnginePaths::pestStop,   &EnginePaths::zoneBudget, &EnginePaths::gsflow,
        &EnginePaths::textEditor};
    QTreeWidget plain;
    const XItem::BareItemsForTests bareItems;
    // This item stands in an ordinary tree widget that knows no shell. Its paths must be empty,
    // not the usual default names, since a default such as "mf2005" could be started.
    const XItem* outside = new XItem(&plain, "Outside");
    for (const auto program : programs)
        EXPECT_EQ(outside->enginePaths().*program, "");
    EXPECT_EQ(PestRunSettings::of(outside->preferences()).version, PestRunSettings::kPest);

    Shell shell;
    // A reference to the shell's own data, so the values set below are the ones the items have to
    // find.
    GAppData& data = shell.data();
    data.engines.modpath = "/opt/mp7";
    data.engines.timeoutSeconds = 30;
    data.preferences().pestVersion = PestRunSettings::kBeopest;
    data.preferences().numberOfAgents = 5;
    data.preferences().beopestPort = 4711;
    XObjectList tree(shell.parts(), nullptr);
    // The item sits one level below a folder, so the settings have to reach it through its parent
    // and not just from the tree directly.
    const XItem* item = new XItem(new XItem(&tree, "Folder"), "Item");
    // Compares addresses, not contents: the items refer to the shell's object, so a path changed
    // later in the preferences is seen without updating the tree.
    EXPECT_EQ(&item->enginePaths(), &data.engines) << "handed down from the tree through the parent";
    EXPECT_EQ(item->enginePaths().modpath, "/opt/mp7");
    EXPECT_EQ(item->enginePaths().timeoutSeconds, 30);
    const PestRunSettings run = PestRunSettings::of(item->preferences());
    EXPECT_TRUE(run.beopest());
    EXPECT_EQ(run.agents, 5);
    EXPECT_EQ(run.port, 4711);
}

// engineProblem returns the message to show, or an empty string when the program can be started.
// Its wording is compared in full, so a change to the text has to be made here as well.
TEST(GAppData, AnEngineThatCannotRunIsRefusedWithAClearMessage)
{
    QTemporaryDir folder;
    const QString script = folder.filePath("mf2005");
    // Newly written without permission to execute, which the case of the file that is not
    // executable depends on.
    ASSERT_TRUE(testsupport::writeWholeFile(script, "#!/bin/sh\n"));
    const QString where = "\nSet its path in File > Preferences, on the Path tab.";
    struct Case {
        QString path;
        QString expected;
    };
    // Blanks count as no program set. A value with a folder in it is checked as a file, first for
    // existence and then for being executable, while a bare name is searched for on the PATH; each
    // way has its own message.
    const Case cases[] = {
        {"", "No program is set for MODFLOW-2005." + where},
        {"  ", "No program is set for MODFLOW-2005." + where},
        {folder.filePath("bin/mf2005"), "The MODFLOW-2005 program \"" + folder.filePath("bin/mf2005") + "\" does not exist." + where},
        {script, "The MODFLOW-2005 program \"" + script + "\" is not an executable file." + where},
        {"gv-no-such-engine", "The MODFLOW-2005 program \"gv-no-such-engine\" was not found on the search path (PATH)." + where},
        {"sh", ""},
        {"/bin/sh", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GAppData::engineProblem("MODFLOW-2005", c.path), c.expected) << c.path.toStdString();
    // Only the permission changes, and the same path now passes, so the refusal above was due to
    // nothing else.
    QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner);
    EXPECT_EQ(GAppData::engineProblem("MODFLOW-2005", script), "");
}

TEST(GAppData, ViewExtentMarginAndClamp)
{
    GAppData data;
    // The four numbers are passed in and changed in place. With a margin of 0.1 the low side moves
    // from 0 to -10; the width is then 110, and a tenth of that, 11, takes the high side from 100
    // to 111.
    double xmin = 0, ymin = 0, xmax = 100, ymax = 100;
    EXPECT_TRUE(data.mapView().adjustExtent(xmin, ymin, xmax, ymax, true, false, 0.1));
    EXPECT_DOUBLE_EQ(xmin, -10);
    EXPECT_DOUBLE_EQ(xmax, 111);
    EXPECT_DOUBLE_EQ(ymin, -10);
    EXPECT_DOUBLE_EQ(ymax, 111);

    // Both x limits lie beyond the permitted range and are pulled back to it, which the return
    // value false reports. The y limits are within range and stay as they were.
    xmin = -3e7, ymin = -1e6, xmax = 3e7, ymax = 1e6;
    EXPECT_FALSE(data.mapView().adjustExtent(xmin, ymin, xmax, ymax, true, false, 0));
    EXPECT_DOUBLE_EQ(xmin, -20037508);
    EXPECT_DOUBLE_EQ(xmax, 20037508);
    EXPECT_DOUBLE_EQ(ymin, -1e6);

    // A view turned by 90 degrees about the origin: the map extent is the turned box.
    data.mapView().setRotation(PlaneRotation(90, ZPoint2D(0, 0)));
    // The box of 20 by 10 becomes 10 by 20 after the quarter turn. The comparison allows a small
    // tolerance because turning the corners can leave rounding errors.
    xmin = 0, ymin = 0, xmax = 20, ymax = 10;
    EXPECT_TRUE(data.mapView().adjustExtent(xmin, ymin, xmax, ymax, false, true, 0));
    EXPECT_NEAR(xmax - xmin, 10, 1e-9);
    EXPECT_NEAR(ymax - ymin, 20, 1e-9);
}

TEST(GAppData, TemporaryFileListIsWorkedOffAndRemoved)
{
    GAppData data;
    QTemporaryDir dir;
    const QString present = dir.path() + "/temp.bin";
    const QString folder = dir.path() + "/folder";
    ASSERT_TRUE(testsupport::writeWholeFile(present, "x"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Registering writes the path to a list on disk, one per line ending in CR LF. The three
    // entries are a file, a missing file and a folder: only the file is deleted, and neither of
    // the others keeps the list itself from being removed at the end.
    data.registerTemporaryFile(present);
    data.registerTemporaryFile(dir.path() + "/missing.bin");
    data.registerTemporaryFile(folder);
    const QString list = GAppData::dataFolder() + "TemporaryFilesToBeDeleted.txt";
    EXPECT_TRUE(testsupport::readWholeFile(list).contains("temp.bin\r\n"));
    data.deleteTemporaryFiles();
    EXPECT_FALSE(QFileInfo::exists(present));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_FALSE(QFileInfo::exists(list));
}

TEST(GAppData, PendingDeletionsAndProjectNames)
{
    GAppData data;
    QTemporaryDir dir;
    // The file lies two levels down, so removing model_1 has to work through its subfolders as
    // well.
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/model_1/sub"));
    ASSERT_TRUE(testsupport::writeWholeFile(dir.path() + "/model_1/sub/a.hds", "h"));
    ASSERT_TRUE(testsupport::writeWholeFile(dir.path() + "/out.ptl", "p"));
    // What lies outside the project's folder stays, whatever the lists name.
    QTemporaryDir outside;
    ASSERT_TRUE(testsupport::writeWholeFile(outside.path() + "/kept.ptl", "k"));
    ASSERT_TRUE(QDir().mkpath(outside.path() + "/model_2"));
    // Has to be set before the deletion, because the folder of this path decides which of the
    // listed entries may be removed.
    data.session().projectPath = dir.path() + "/site.gvproj";
    // The third entry begins with the project's folder but leaves it again through "..", ending at
    // the kept file. Comparing the beginning of the text would let it through; the path has to be
    // resolved first.
    data.session().pendingFileDeletions << dir.path() + "/out.ptl" << outside.path() + "/kept.ptl"
                              << dir.path() + "/../" + QFileInfo(outside.path()).fileName() + "/kept.ptl";
    data.session().pendingFolderDeletions << dir.path() + "/model_1" << outside.path() + "/model_2";
    data.deletePendingFiles();
    // The lists are emptied even though some entries were refused, so those are not tried again on
    // the next call.
    EXPECT_TRUE(data.session().pendingFileDeletions.isEmpty());
    EXPECT_TRUE(data.session().pendingFolderDeletions.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(outside.path() + "/kept.ptl"));
    EXPECT_TRUE(QFileInfo(outside.path() + "/model_2").isDir());

    // The base name ends at the first dot, not the last, so "site.v2.gvproj" gives "site".
    data.session().projectPath = "/data/site.v2.gvproj";
    EXPECT_EQ(data.session().workingFolder(), "/data");
    EXPECT_EQ(data.session().projectBaseName(), "site");
}

// A project command asked for while a model runs is refused with a warning; none otherwise.
TEST(GAppData, AModelRunningRefusesWithAWarning)
{
    GAppData data;
    // Records the messages the program would show to the user, so that they can be checked without
    // a dialog.
    testsupport::RecordingInteraction answers;
    EXPECT_FALSE(data.isModelRunning());
    EXPECT_TRUE(answers.messages.isEmpty());
    data.session().modelRunning = true;
    // Asking is not free of effects: when a model runs, the call itself shows the warning. It
    // suits the start of a command, but not a check that is repeated in the background.
    EXPECT_TRUE(data.isModelRunning());
    // Stops the test if the count is wrong, since the calls to first below need an entry in the
    // list.
    ASSERT_EQ(answers.messages.size(), 1);
    EXPECT_EQ(answers.kinds.first(), UserInteraction::Kind::Warning);
    EXPECT_TRUE(answers.messages.first().startsWith("A model is currently running."));
}
