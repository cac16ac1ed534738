/*
 * Checks how the settings file, an INI file with one group per program version, is turned into
 * GAppData and written back. Some tests save through one GAppData and load through another; others
 * put raw keys or literal text in the file first and then call readSettings, which ties the key
 * names down as well. The two sides meet in the file on disk, which the fixture clears around each
 * of its tests. The last used folder goes through LastFolder, which works on the same file by
 * path. Reading also sets Qt's application-wide proxy, so the fixture resets that too.
 */
#include "gui/app/GAppData.h"
#include "gui/app/RememberedLocations.h"
#include "gui/app/InterfaceSettings.h"
#include "gui/app/LastFolder.h"
#include "core/app/SettingsFile.h"
#include "gui/menus/HelpMenu.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

// Every test starts from a missing settings file in the private test home.
class GAppDataSettings : public ::testing::Test
{
protected:
    // A short-lived GAppData is built just to ask for the path. QFile::remove only returns false
    // when there is no file, so the first run needs no check.
    void SetUp() override { QFile::remove(GAppData().settingsFilePath()); }
    // The proxy is state of the whole process, not of one GAppData: without the reset, a test that
    // loads a SOCKS or HTTP proxy would leave it in force for every test run after it.
    void TearDown() override
    {
        QFile::remove(GAppData().settingsFilePath());
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }

    // Puts keys into the file without going through GAppData. A slash in the group nests it, so
    // "11.0.4/MainWindow" becomes section [11.0.4] with keys that begin with MainWindow. Keys not
    // named in the map keep their value, so a second call changes just what it lists.
    static void writeRaw(const QString& group, const QMap<QString, QVariant>& values)
    {
        // The values reach the disk at the latest when this local object is destroyed, so the file
        // is complete once the function returns and a GAppData can read it.
        QSettings settings(GAppData().settingsFilePath(), QSettings::IniFormat);
        settings.beginGroup(group);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            settings.setValue(it.key(), it.value());
    }
};

// Covers a start without a file, then a save and a load with the fields set. The thirteen program
// paths all differ, so a path read back into the wrong member fails. A key renamed for both
// reading and writing would still pass here; the tests with literal keys catch that.
TEST_F(GAppDataSettings, FirstStartThenEverySettingRoundTrips)
{
    // Taken before anything is read, for the later check that loading a remembered folder does not
    // change the working directory of the process.
    const QString before = QDir::currentPath();
    GAppData fresh;
    const GAppData defaults;
    fresh.readSettings();
    // Reading without a file is not a no-op: the option is 0 after construction, but a read that
    // finds no key gives 2. The program paths, in contrast, keep their constructed value.
    EXPECT_EQ(fresh.preferences().saveProjectFileOption, 2);
    EXPECT_EQ(defaults.preferences().saveProjectFileOption, 0);
    EXPECT_EQ(fresh.engines.modflowNwt, defaults.engines.modflowNwt);
    EXPECT_EQ(LastFolder(GAppData().settingsFilePath()).path(), QDir::homePath());
    EXPECT_FALSE(fresh.rememberedLocations().geographicSaved);

    GAppData written;
    written.preferences().defaultCoordinateSystemId = 1;
    // This stores the folder in the file at once, not in the object being filled. The
    // writeSettings call further down therefore has to leave that key alone, which the check after
    // reading confirms.
    LastFolder(GAppData().settingsFilePath()).remember(QDir::tempPath());
    written.mostRecentProjectFile = "/data/models/site.gvproj";
    written.engines.modflow2005 = "/opt/engines/mf2005";
    written.engines.modflowNwt = "/opt/engines/mfnwt";
    written.engines.gsflow = "/opt/engines/gsflow";
    written.engines.mt3dUsgs = "/opt/engines/mt3dusgs";
    written.engines.mt3dms = "/opt/engines/mt3dms";
    written.engines.seawat = "/opt/engines/swt_v4";
    written.engines.pest = "/opt/pest/pest";
    written.engines.beopest = "/opt/pest/beopest";
    written.engines.pestchek = "/opt/pest/pestchek";
    written.preferences().numberOfAgents = 7;
    written.preferences().pestVersion = 1;
    written.engines.modpath = "/opt/engines/mp7";
    written.engines.textEditor = "gedit";
    written.engines.zoneBudget = "/opt/engines/zonbud";
    written.engines.pestStop = "/opt/pest/pstop";
    written.engines.timeoutSeconds = 900;
    written.preferences().saveProjectFileOption = 1;
    written.preferences().deleteModelFileOption = 0;
    written.preferences().deleteModelFiles = true;
    written.preferences().numberOfBackups = 9;
    written.preferences().exportPrecision = 5;
    written.preferences().displayPrecision = 4;
    written.preferences().startInFirstPeriod = true;
    written.preferences().displayPackageOption = false;
    // A reference, not a copy: the assignments below land in the object that is saved, and the
    // same name serves as the expected value at the end.
    RememberedLocations& saved = written.rememberedLocations();
    saved.geographicSaved = true;
    // The coordinates are sums of powers of two, such as 4.0625 = 4 + 1/16, so they are exact in
    // binary and can be compared with plain equality after the trip through text.
    saved.geographicP1 = ZPoint2D(-1.5e6, 2.25e6);
    saved.geographicP2 = ZPoint2D(3.125, -4.0625);
    saved.cartesianSaved = true;
    saved.cartesianP1 = ZPoint2D(10, 20);
    saved.cartesianP2 = ZPoint2D(1000.5, 2000.25);
    // Type 0 selects no proxy, yet host, port, user and password are stored and read back all the
    // same, so switching the proxy off does not lose them.
    written.preferences().proxyType = 0;
    written.preferences().proxyHostname = "proxy.example.org";
    written.preferences().proxyPort = 3128;
    written.preferences().proxyUsername = "hydro";
    written.preferences().proxyPassword = "s3cret pass";
    written.writeSettings();

    {
        // Looks at the file by literal key, independent of GAppData's own reading, to check the
        // version group at the top level and the form in which the password is kept.
        QSettings raw(written.settingsFilePath(), QSettings::IniFormat);
        EXPECT_TRUE(raw.childGroups().contains("11.0.4"));
        EXPECT_EQ(raw.value("11.0.4/MainWindow/NumberofBackups").toInt(), 9);
        // Both checks are needed: a password that was not stored at all would also pass the test
        // for not containing the plain text.
        const QString stored = raw.value("11.0.4/ProxySettings/proxyPassword").toString();
        EXPECT_FALSE(stored.isEmpty());
        EXPECT_FALSE(stored.contains("s3cret"));
    }
    // Searches the raw text of the whole file, so a plain copy under some other key would be found
    // as well.
    EXPECT_FALSE(testsupport::readWholeFile(written.settingsFilePath()).contains("s3cret"));

    // A new object, so that a value equal to the written one can only have come from the file or
    // from a default.
    GAppData read;
    read.readSettings();
    EXPECT_EQ(read.preferences().defaultCoordinateSystemId, 1);
    EXPECT_EQ(LastFolder(GAppData().settingsFilePath()).path(), QDir::tempPath()) << "the last folder outlives the session";
    EXPECT_EQ(QDir::currentPath(), before) << "reading settings leaves the current folder";
    EXPECT_EQ(read.mostRecentProjectFile, written.mostRecentProjectFile);
    // Pointers to members let one expectation serve all the paths. A path added to EnginePaths is
    // not picked up by itself; it has to be added to this list.
    for (QString EnginePaths::*member :
         {&EnginePaths::modflow2005, &EnginePaths::modflowNwt, &EnginePaths::gsflow, &EnginePaths::mt3dUsgs,
          &EnginePaths::mt3dms, &EnginePaths::seawat, &EnginePaths::pest, &EnginePaths::beopest,
          &EnginePaths::pestchek, &EnginePaths::pestStop, &EnginePaths::modpath, &EnginePaths::textEditor,
          &EnginePaths::zoneBudget})
        EXPECT_EQ(read.engines.*member, written.engines.*member);
    EXPECT_EQ(read.engines.timeoutSeconds, 900);
    const Preferences& readPreferences = read.preferences();
    const Preferences& writtenPreferences = written.preferences();
    // The password compares equal although the file does not hold it in plain text, so reading
    // must reverse what writing did to it, the space in it included.
    for (QString Preferences::*member : {&Preferences::proxyHostname, &Preferences::proxyUsername, &Preferences::proxyPassword})
        EXPECT_EQ(readPreferences.*member, writtenPreferences.*member);
    for (int Preferences::*member :
         {&Preferences::numberOfAgents, &Preferences::pestVersion, &Preferences::saveProjectFileOption,
          &Preferences::deleteModelFileOption, &Preferences::numberOfBackups, &Preferences::exportPrecision,
          &Preferences::displayPrecision, &Preferences::proxyType, &Preferences::proxyPort})
        EXPECT_EQ(readPreferences.*member, writtenPreferences.*member);
    for (bool Preferences::*member :
         {&Preferences::deleteModelFiles, &Preferences::startInFirstPeriod, &Preferences::displayPackageOption})
        EXPECT_EQ(readPreferences.*member, writtenPreferences.*member);
    for (bool RememberedLocations::*member : {&RememberedLocations::geographicSaved, &RememberedLocations::cartesianSaved})
        EXPECT_EQ(read.rememberedLocations().*member, saved.*member);
    for (ZPoint2D RememberedLocations::*member : {&RememberedLocations::geographicP1, &RememberedLocations::geographicP2,
                                                  &RememberedLocations::cartesianP1, &RememberedLocations::cartesianP2})
        EXPECT_EQ(read.rememberedLocations().*member, saved.*member);
}

// Two rules about older content: groups of another version are ignored, and the LastLocation keys
// without "Geographic" in their name are still understood as the geographic extent.
TEST_F(GAppDataSettings, OtherVersionsAndLegacyExtentKeys)
{
    // Values that differ from the defaults: if this group were read by mistake, the backups would
    // be 11 instead of 3 and the precision 2 instead of 8.
    writeRaw("10.9.1/MainWindow", {{"NumberofBackups", 11}, {"exportPrecision", 2}});
    // No LastGeographicLocation key is present here, so the extent can only come from the older
    // names. The four coordinates differ, which shows up any swap of X and Y or of the two points.
    writeRaw("11.0.4/MainWindow", {{"LastLocationSaved", true}, {"LastLocationP1.X", 1.5}, {"LastLocationP1.Y", 2.5},
                                   {"LastLocationP2.X", 3.5}, {"LastLocationP2.Y", 4.5}});
    GAppData data;
    data.readSettings();
    EXPECT_EQ(data.preferences().numberOfBackups, 3);
    EXPECT_EQ(data.preferences().exportPrecision, 8);
    EXPECT_TRUE(data.rememberedLocations().geographicSaved);
    EXPECT_EQ(data.rememberedLocations().geographicP1, ZPoint2D(1.5, 2.5));
    EXPECT_EQ(data.rememberedLocations().geographicP2, ZPoint2D(3.5, 4.5));

    // Saving carries the extent over to the present key names: P2.Y was read as 4.5 from the older
    // key and must now stand under LastGeographicLocationP2.Y.
    data.writeSettings();
    QSettings raw(data.settingsFilePath(), QSettings::IniFormat);
    EXPECT_DOUBLE_EQ(raw.value("11.0.4/MainWindow/LastGeographicLocationP2.Y").toDouble(), 4.5);
    EXPECT_TRUE(raw.contains("11.0.4/MainWindow/LastLocationP1.X")) << "old keys stay in place";
}

// The keys a settings file of an earlier version holds the programs under.
TEST_F(GAppDataSettings, EarlierFilesGiveTheSamePrograms)
{
    // Ties each literal key to its member. The names do not always match: "MT3D" holds mt3dUsgs,
    // while "MT3DMS" holds mt3dms. Changing a key in the program would silently drop the path a
    // user has stored under it.
    const struct {
        const char* key;
        QString EnginePaths::*member;
    } keys[] = {
        {"Modflow2005", &EnginePaths::modflow2005}, {"ModflowNWT", &EnginePaths::modflowNwt},
        {"Gsflow", &EnginePaths::gsflow},           {"MT3D", &EnginePaths::mt3dUsgs},
        {"MT3DMS", &EnginePaths::mt3dms},           {"SEAWAT", &EnginePaths::seawat},
        {"PEST", &EnginePaths::pest},               {"BeoPEST", &EnginePaths::beopest},
        {"PESTCHEK", &EnginePaths::pestchek},       {"PestStop", &EnginePaths::pestStop},
        {"MODPATH", &EnginePaths::modpath},         {"TextEditor", &EnginePaths::textEditor},
        {"ZoneBudget", &EnginePaths::zoneBudget},
    };
    // Each path is made from its own key, for example "/opt/earlier/Gsflow", so a key read into
    // the wrong member gives a visible mismatch.
    QVariantMap values{{"EngineTimeoutSeconds", 120}};
    for (const auto& k : keys)
        values.insert(k.key, QStringLiteral("/opt/earlier/") + k.key);
    writeRaw("11.0.4/MainWindow", values);
    GAppData data;
    data.readSettings();
    for (const auto& k : keys)
        EXPECT_EQ(data.engines.*k.member, QStringLiteral("/opt/earlier/") + k.key) << k.key;
    EXPECT_EQ(data.engines.timeoutSeconds, 120);

    // Replaces only the time-out; the program keys written above stay in the file. The stored -5
    // must come back as 0.
    writeRaw("11.0.4/MainWindow", {{"EngineTimeoutSeconds", -5}});
    GAppData negative;
    negative.readSettings();
    EXPECT_EQ(negative.engines.timeoutSeconds, 0) << "a negative time-out is no limit";
}

// The writer never reads the file, so it has no cartesian extent of its own to save. writeSettings
// must then leave out these keys, or it would replace the stored flag and the 7.0 with its empty
// values.
TEST_F(GAppDataSettings, UnsavedCartesianExtentKeepsTheStoredOne)
{
    writeRaw("11.0.4/MainWindow", {{"LastCartesianLocationSaved", true}, {"LastCartesianLocationP1.X", 7.0}});
    GAppData writer;
    writer.writeSettings();
    GAppData reader;
    reader.readSettings();
    EXPECT_TRUE(reader.rememberedLocations().cartesianSaved);
    // Only P1.X was put in the file, so only x is compared.
    EXPECT_EQ(reader.rememberedLocations().cartesianP1.x, 7.0);
}

// Reading the settings has a side effect beyond the object: it installs the proxy for the whole
// application, which is what is checked here.
TEST_F(GAppDataSettings, ProxyTypesFromTheFile)
{
    struct Case { int type; QNetworkProxy::ProxyType expected; };
    // The order matters. Type 0 follows the HTTP case, so it passes only if reading actively takes
    // the earlier proxy away and does not just skip setting one. The 7 stands for a number with no
    // proxy type assigned and must end as no proxy too.
    const Case cases[] = {{2, QNetworkProxy::Socks5Proxy}, {3, QNetworkProxy::HttpProxy}, {0, QNetworkProxy::NoProxy},
                          {7, QNetworkProxy::NoProxy}};
    for (const Case& c : cases) {
        // Rewrites the same three keys each round, so only the type changes between the cases.
        writeRaw("11.0.4/ProxySettings", {{"proxyType", c.type}, {"proxyHostname", "gate.local"}, {"proxyPort", 8080}});
        GAppData data;
        data.readSettings();
        EXPECT_EQ(QNetworkProxy::applicationProxy().type(), c.expected) << c.type;
        // Host and port mean something only when a proxy is in use, so they are not compared for
        // the other cases, although the file holds them there too.
        if (c.expected != QNetworkProxy::NoProxy) {
            EXPECT_EQ(QNetworkProxy::applicationProxy().hostName(), "gate.local");
            EXPECT_EQ(QNetworkProxy::applicationProxy().port(), 8080);
        }
    }
}

// Damaged or unusable values must give the default or an empty value and leave the rest of the
// program as it was.
TEST_F(GAppDataSettings, HostileValuesNeverBecomePathsOrCommands)
{
    // Never reads the file, so it holds the constructed paths the refused values have to fall back
    // to.
    GAppData defaults;
    // Both program values contain a control character, a line break in one and the character 1 in
    // the other. The whole value is refused; it is not cut at that character or cleaned up.
    writeRaw("11.0.4/MainWindow", {{"ModflowNWT", "/opt/mfnwt\n; rm -rf ~"}, {"TextEditor", QString("vi\x01")},
                                   {"mostRecentPath", "/no/such/folder"}});
    writeRaw("11.0.4/ProxySettings", {{"proxyPassword", "plain-text-password"}});
    const QString before = QDir::currentPath();
    GAppData data;
    data.readSettings();
    EXPECT_EQ(data.engines.modflowNwt, defaults.engines.modflowNwt);
    EXPECT_EQ(data.engines.textEditor, defaults.engines.textEditor);
    EXPECT_EQ(QDir::currentPath(), before);
    EXPECT_EQ(LastFolder(GAppData().settingsFilePath()).path(), LastFolder::defaultPath()) << "a kept folder that is gone is not offered";
    EXPECT_EQ(data.preferences().proxyPassword, "") << "a value that cannot be unprotected gives an empty password";
}

// A settings file as the builds before wrote it, text for text: every preference of it is read.
TEST_F(GAppDataSettings, AFileOfTheEarlierBuildsReadsTheSame)
{
    {
        // Written as plain bytes and not through QSettings, so the exact text layout is tested. In
        // this format a backslash separates nested groups: "MainWindow\PEST" below [11.0.4] is the
        // key 11.0.4/MainWindow/PEST. The [General] section holds keys without any group. The
        // surrounding block closes the file, and so flushes it, before it is read.
        QFile file(GAppData().settingsFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\n"
                   "recentFileList=/data/a.gvproj, /data/b c.gvproj\n"
                   "\n"
                   "[11.0.4]\n"
                   "MainWindow\\DefaultCoordinateSystemID=1\n"
                   "MainWindow\\mostRecentGVPROJFile=/data/models/site.gvproj\n"
                   "MainWindow\\mostRecentPath=" + QDir::tempPath().toUtf8() + "\n"
                   "MainWindow\\Modflow2005=/opt/e/mf2005\n"
                   "MainWindow\\ModflowNWT=/opt/e/mfnwt\n"
                   "MainWindow\\Gsflow=/opt/e/gsflow\n"
                   "MainWindow\\MT3D=/opt/e/mt3dusgs\n"
                   "MainWindow\\MT3DMS=/opt/e/mt3dms\n"
                   "MainWindow\\SEAWAT=/opt/e/swt_v4\n"
                   "MainWindow\\PEST=/opt/e/pest\n"
                   "MainWindow\\BeoPEST=/opt/e/beopest\n"
                   "MainWindow\\PESTCHEK=/opt/e/pestchek\n"
                   "MainWindow\\PestStop=/opt/e/pstop\n"
                   "MainWindow\\MODPATH=/opt/e/mp7\n"
                   "MainWindow\\TextEditor=gedit\n"
                   "MainWindow\\ZoneBudget=/opt/e/zonbud\n"
                   "MainWindow\\EngineTimeoutSeconds=600\n"
                   "MainWindow\\NumberOfAgents=5\n"
                   "MainWindow\\PestVersion=1\n"
                   "MainWindow\\SaveProjectFileOption=1\n"
                   "MainWindow\\DeleteModelFileOption=0\n"
                   "MainWindow\\deleteModelFiles=true\n"
                   "MainWindow\\NumberofBackups=9\n"
                   "MainWindow\\exportPrecision=5\n"
                   "MainWindow\\displayPrecision=4\n"
                   "MainWindow\\StartInFirstPeriod=true\n"
                   "MainWindow\\DisplayPackageOption=false\n"
                   "MainWindow\\OnlineCheckURL=http://127.0.0.1:9/\n"
                   "MainWindow\\LastGeographicLocationSaved=true\n"
                   "MainWindow\\LastGeographicLocationP1.X=-1.5\n"
                   "MainWindow\\LastGeographicLocationP1.Y=2.25\n"
                   "MainWindow\\LastGeographicLocationP2.X=3.125\n"
                   "MainWindow\\LastGeographicLocationP2.Y=-4.0625\n"
                   "MainWindow\\LastCartesianLocationSaved=true\n"
                   "MainWindow\\LastCartesianLocationP1.X=10\n"
                   "MainWindow\\LastCartesianLocationP1.Y=20\n"
                   "MainWindow\\LastCartesianLocationP2.X=1000.5\n"
                   "MainWindow\\LastCartesianLocationP2.Y=2000.25\n"
                   "ProxySettings\\proxyType=2\n"
                   "ProxySettings\\proxyHostname=gate.local\n"
                   "ProxySettings\\proxyPort=3128\n"
                   "ProxySettings\\proxyUsername=hydro\n"
                   "\n"
                   "[HelpMenu]\n"
                   "WebSite=https://example.org/help\n");
    }
    GAppData data;
    // With type 2 in the file this also switches the application to a SOCKS5 proxy, which stays
    // until TearDown.
    data.readSettings();
    const Preferences& p = data.preferences();
    const EnginePaths& e = data.engines;
    EXPECT_EQ(p.defaultCoordinateSystemId, 1);
    EXPECT_EQ(data.mostRecentProjectFile, "/data/models/site.gvproj");
    EXPECT_EQ(LastFolder(GAppData().settingsFilePath()).path(), QDir::tempPath());
    // Collected into one list so that a single comparison covers all programs; the expected list
    // below must keep the same order.
    const QStringList programs{e.modflow2005, e.modflowNwt, e.gsflow, e.mt3dUsgs, e.mt3dms,  e.seawat,    e.pest,
                               e.beopest,     e.pestchek,   e.pestStop, e.modpath, e.textEditor, e.zoneBudget};
    EXPECT_EQ(programs, QStringList({"/opt/e/mf2005", "/opt/e/mfnwt", "/opt/e/gsflow", "/opt/e/mt3dusgs",
                                     "/opt/e/mt3dms", "/opt/e/swt_v4", "/opt/e/pest", "/opt/e/beopest",
                                     "/opt/e/pestchek", "/opt/e/pstop", "/opt/e/mp7", "gedit", "/opt/e/zonbud"}));
    EXPECT_EQ(e.timeoutSeconds, 600);
    // The values are matched by position: the 2 and the 3128 at the end are the proxy type and
    // port, not display settings.
    EXPECT_EQ(QList<int>({p.numberOfAgents, p.pestVersion, p.saveProjectFileOption, p.deleteModelFileOption,
                          p.numberOfBackups, p.exportPrecision, p.displayPrecision, p.proxyType, p.proxyPort}),
              QList<int>({5, 1, 1, 0, 9, 5, 4, 2, 3128}));
    EXPECT_TRUE(p.deleteModelFiles);
    EXPECT_TRUE(p.startInFirstPeriod);
    EXPECT_FALSE(p.displayPackageOption);
    EXPECT_EQ(data.onlineCheckUrl, "http://127.0.0.1:9/");
    EXPECT_EQ(p.proxyHostname, "gate.local");
    EXPECT_EQ(p.proxyUsername, "hydro");
    const RememberedLocations& kept = data.rememberedLocations();
    EXPECT_TRUE(kept.geographicSaved && kept.cartesianSaved);
    EXPECT_EQ(kept.geographicP1, ZPoint2D(-1.5, 2.25));
    EXPECT_EQ(kept.geographicP2, ZPoint2D(3.125, -4.0625));
    EXPECT_EQ(kept.cartesianP1, ZPoint2D(10, 20));
    EXPECT_EQ(kept.cartesianP2, ZPoint2D(1000.5, 2000.25));
    // The recent files and the help address lie outside the version group and are read by other
    // code than GAppData. The unquoted comma splits the line into two entries; the space after it
    // is dropped, while the one inside "b c" stays.
    SettingsFile settings(data.settingsFilePath());
    EXPECT_EQ(settings.value(InterfaceSettings::recentFiles), QStringList({"/data/a.gvproj", "/data/b c.gvproj"}));
    EXPECT_EQ(HelpMenu::webSiteAddress(data.settingsFilePath()), "https://example.org/help");
}

// What the preferences write is what the settings file has always held: the same keys, in the
// version's groups.
TEST_F(GAppDataSettings, ThePreferencesWriteTheKeysTheFileHasAlwaysHad)
{
    GAppData data;
    // An extent that is not marked as saved may be left out of the file, as the test of the
    // unsaved cartesian extent shows, so both flags are set to get the complete set of keys.
    data.rememberedLocations().geographicSaved = true;
    data.rememberedLocations().cartesianSaved = true;
    data.writeSettings();
    // mostRecentPath is the key LastFolder works with, so remember is called to make sure it is in
    // the file.
    LastFolder(GAppData().settingsFilePath()).remember(QDir::tempPath());
    QStringList expected;
    for (const char* key :
         {"DefaultCoordinateSystemID", "mostRecentGVPROJFile", "mostRecentPath", "Modflow2005", "ModflowNWT", "Gsflow",
          "MT3D", "MT3DMS", "SEAWAT", "PEST", "BeoPEST", "PESTCHEK", "PestStop", "MODPATH", "TextEditor", "ZoneBudget",
          "EngineTimeoutSeconds", "NumberOfAgents", "PestVersion", "BeopestPort", "PestMasterHost", "SaveProjectFileOption", "DeleteModelFileOption",
          "deleteModelFiles", "NumberofBackups", "exportPrecision", "displayPrecision", "StartInFirstPeriod",
          "DisplayPackageOption", "OnlineCheckURL", "LastGeographicLocationSaved", "LastGeographicLocationP1.X",
          "LastGeographicLocationP1.Y", "LastGeographicLocationP2.X", "LastGeographicLocationP2.Y",
          "LastCartesianLocationSaved", "LastCartesianLocationP1.X", "LastCartesianLocationP1.Y",
          "LastCartesianLocationP2.X", "LastCartesianLocationP2.Y"})
        expected << QStringLiteral("11.0.4/MainWindow/") + key;
    for (const char* key : {"proxyType", "proxyHostname", "proxyPort", "proxyUsername", "proxyPassword"})
        expected << QStringLiteral("11.0.4/ProxySettings/") + key;
    // Both lists are sorted because the order of the keys does not matter. The comparison works in
    // both directions: a missing key fails, and so does an additional one, so a new preference
    // needs its key in the list above.
    expected.sort();
    QStringList written = QSettings(data.settingsFilePath(), QSettings::IniFormat).allKeys();
    written.sort();
    EXPECT_EQ(written, expected);
}

// checkedExecutable answers with an empty string for a refusal. An absolute path and a bare name
// found on the search path both pass, which relies on sh being present.
TEST(GAppDataExecutables, OnlyRealProgramsPass)
{
    EXPECT_FALSE(GAppData::checkedExecutable("/bin/sh").isEmpty());
    EXPECT_FALSE(GAppData::checkedExecutable("sh").isEmpty());
    // Each entry fails for its own reason: nothing given, a command line with arguments, relative
    // paths with a slash, an existing file that is not executable, a missing file, and a good path
    // spoilt by a line break at its end.
    const char* rejected[] = {"", "sh -c 'id'", "../bin/sh", "/etc/passwd", "/no/such/engine", "bin/sh", "/bin/sh\n"};
    for (const char* path : rejected)
        EXPECT_TRUE(GAppData::checkedExecutable(path).isEmpty()) << path;
}

}  // namespace
