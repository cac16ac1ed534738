/*
 * Drives the elevation look-up against a local replay server and checks which service is asked,
 * what is signalled and when nothing is sent. A request goes to the National Map first and falls
 * back to Map Quest if the answer is unusable. A usable value arrives by ElevationReady and as
 * label text by ElevationText. Replies come through the event loop, so the tests must wait on a
 * signal or on settle before they look at results. Two further tests cover how the service
 * settings are kept in a file.
 */
#include "core/observations/ZElevation.h"
#include "core/app/ApplicationInfo.h"
#include "core/maps/ElevationServiceSettings.h"
#include "core/observations/ElevationReplay.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>

namespace {

using elevationreplay::Host;
using elevationreplay::ReplayServer;
using elevationreplay::mapQuestSays;
using elevationreplay::nationalMapSays;

class ElevationTest : public ::testing::Test
{
protected:
    // Longitude comes before latitude, matching x and y of ZPoint2D.
    ObservationPoint point(const QString& id, double lng, double lat)
    {
        ObservationPoint p;
        p.id = id;
        p.geographic = ZPoint2D(lng, lat);
        return p;
    }

    // Lets the event loop run until the look-up is idle (and a little longer for late replies).
    void settle(ZElevation& elevation, int extra = 0)
    {
        // Waiting runs the event loop; without it neither replies nor time-outs would be handled.
        // The extra time is for showing that nothing more arrives.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !elevation.busy(); }, 5000)) << "the look-up stays busy";
        if (extra > 0)
            QTest::qWait(extra);
    }

    // Declared before settings, whose initialiser takes the server. Members are built in order of
    // declaration, so the two must not be swapped.
    ReplayServer server;
    ElevationServiceSettings settings = elevationreplay::replayedServices(server);
    // Shared with the look-up, so a test can change the host's state while a request is under way.
    std::shared_ptr<Host> host = std::make_shared<Host>();
};

QStringList texts(const QSignalSpy& spy)
{
    QStringList result;
    // The text is the first argument of the recorded signal. An emptied label counts as an entry
    // with an empty string, unlike no signal at all.
    for (const QList<QVariant>& args : spy)
        result << args[0].toString();
    return result;
}

TEST_F(ElevationTest, NationalMapAnswerReachesThePoint)
{
    server.answerNationalMap(nationalMapSays("123.456"));
    ZElevation elevation(settings, host);
    QSignalSpy ready(&elevation, &ZElevation::ElevationReady);
    QSignalSpy text(&elevation, &ZElevation::ElevationText);
    elevation.requestElevationForPoint(point("well-7", -122.5, 45.25));
    // Busy as soon as the request is made, before the event loop has run.
    EXPECT_TRUE(elevation.busy());
    ASSERT_TRUE(ready.wait(5000));
    const auto found = ready[0][0].value<ObservationPoint>();
    EXPECT_EQ(found.id, "well-7");
    EXPECT_DOUBLE_EQ(found.elevation, 123.456);
    // The label rounds to two decimals, 123.456 to 123.46, while the point keeps the full value.
    EXPECT_EQ(texts(text), QStringList{"Elevation (National Map): 123.46 [m]"});
    EXPECT_EQ(server.requests, QStringList{"/epqs/pqs.php?x=-122.500000&y=45.250000&units=Meters&output=xml"});
}

TEST_F(ElevationTest, InvalidOrFailedNationalMapAnswerFallsBackToMapQuest)
{
    struct Case
    {
        const char* what;
        ReplayServer::Answer nationalMap;
    };
    // Four ways for an answer to be unusable: a value out of range, an HTTP error, text in place
    // of a number, and XML that breaks off.
    const Case cases[] = {
        {"below the accepted range", nationalMapSays("-1000000")},
        {"server error", {500, "oops", 0, {}}},
        {"not a number", nationalMapSays("n/a")},
        {"not XML", {200, "<Elevation>12", 0, {}}},
    };
    // Selects feet, seen in the label's unit and in unit=f of the Map Quest request.
    host->inMetres = false;
    for (const Case& c : cases) {
        server.requests.clear();
        server.answerNationalMap(c.nationalMap);
        server.answerMapQuest(mapQuestSays("250.5"));
        // A new look-up for each case, so that no remembered point or switched-off service carries
        // over from the one before.
        ZElevation elevation(settings, host);
        QSignalSpy ready(&elevation, &ZElevation::ElevationReady);
        QSignalSpy text(&elevation, &ZElevation::ElevationText);
        elevation.requestElevation(7.125, -33.5);
        ASSERT_TRUE(ready.wait(5000)) << c.what;
        // A request for a bare position has no point behind it; its result carries this id in
        // place of a point's.
        EXPECT_EQ(ready[0][0].value<ObservationPoint>().id, "NOT_VALID");
        EXPECT_EQ(texts(text), QStringList{"Elevation (Map Quest): 250.50 [ft]"}) << c.what;
        ASSERT_EQ(server.requests.size(), 2) << c.what;
        // Map Quest takes latitude before longitude, the reverse of the call's arguments.
        EXPECT_EQ(server.requests[1], "/elevation/v1/profile?&shapeFormat=raw&useFilter=true&outFormat=xml"
                                      "&unit=f&latLngCollection=-33.500000,7.125000&key=Fmjtd%7Cluur2q");
    }
}

TEST_F(ElevationTest, InvalidMapQuestAnswerEmptiesTheLabel)
{
    server.answerNationalMap(nationalMapSays("-1000000"));
    // Outside the accepted range as well, so neither service gives a usable value.
    server.answerMapQuest(mapQuestSays("60000"));
    ZElevation elevation(settings, host);
    QSignalSpy ready(&elevation, &ZElevation::ElevationReady);
    QSignalSpy text(&elevation, &ZElevation::ElevationText);
    elevation.requestElevation(1, 2);
    ASSERT_TRUE(text.wait(5000));
    // Lets the look-up finish first; otherwise a later ElevationReady could be missed by the check
    // that there is none.
    settle(elevation);
    EXPECT_EQ(texts(text), QStringList{""});
    EXPECT_TRUE(ready.isEmpty());
}

TEST_F(ElevationTest, RequestsThatSendNothing)
{
    // The delay of 200 ms keeps the first request in flight while the next one is made.
    server.answerNationalMap(nationalMapSays("10", 200));
    ZElevation elevation(settings, host);
    // Just beyond the valid degrees: longitude ends at 180, and latitude at 90 in the next call.
    elevation.requestElevation(181, 10);
    elevation.requestElevation(10, 91);
    host->reachable = false;
    elevation.requestElevation(10, 10);
    host->reachable = true;
    // The refused requests must not leave the look-up busy, or the next one would be dropped.
    EXPECT_FALSE(elevation.busy());
    elevation.requestElevation(10, 10);
    elevation.requestElevationForPoint(point("queued?", 11, 11));  // in flight: dropped
    settle(elevation);
    elevation.requestElevation(10, 10);  // the same point again
    settle(elevation, 100);
    // Of the six requests made, one reached the server.
    EXPECT_EQ(server.requests.size(), 1);
}

TEST_F(ElevationTest, CursorReplyAfterMouseLeftEmptiesLabel)
{
    server.answerNationalMap(nationalMapSays("10", 100));
    ZElevation elevation(settings, host);
    QSignalSpy ready(&elevation, &ZElevation::ElevationReady);
    QSignalSpy text(&elevation, &ZElevation::ElevationText);
    elevation.requestElevation(3, 4);
    // Set while the reply is still 100 ms away: the host is asked again on arrival, not just when
    // the request is sent.
    host->mouseOver = false;
    ASSERT_TRUE(text.wait(5000));
    EXPECT_EQ(texts(text), QStringList{""});
    EXPECT_TRUE(ready.isEmpty());
}

TEST_F(ElevationTest, TimedOutReplyNeverLandsOnTheNextPoint)
{
    // National Map answers point A only after its time-out; point B then goes to Map Quest.
    server.answerNationalMap(nationalMapSays("111", 2500));
    // Quick enough to reach point B before the late answer for point A is due.
    server.answerMapQuest(mapQuestSays("222", 100));
    ZElevation elevation(settings, host);
    QSignalSpy ready(&elevation, &ZElevation::ElevationReady);
    elevation.requestElevationForPoint(point("A", 5, 5));
    settle(elevation);
    // The time-out has moved the look-up away from the National Map. Point A itself gets no
    // elevation, and B is asked elsewhere at once.
    EXPECT_FALSE(elevation.usesNationalMap());
    EXPECT_TRUE(ready.isEmpty());
    elevation.requestElevationForPoint(point("B", 6, 6));
    ASSERT_TRUE(ready.wait(5000));
    // Waits long enough for the late answer of 111 to come in, which must then change nothing.
    settle(elevation, 2000);
    ASSERT_EQ(ready.size(), 1);
    const auto found = ready[0][0].value<ObservationPoint>();
    EXPECT_EQ(found.id, "B");
    EXPECT_DOUBLE_EQ(found.elevation, 222);
}

TEST_F(ElevationTest, SilentMapQuestIsSwitchedOffUntilReenabled)
{
    // Set before the look-up is built from these settings. The later wait of 8 seconds leaves
    // ample room for these 3.
    settings.reenableMilliseconds = 3000;
    server.answerNationalMap(nationalMapSays("-1000000"));
    ZElevation elevation(settings, host);  // Map Quest never answers
    elevation.requestElevation(8, 8);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !elevation.mapQuestEnabled(); }, 5000)) << "Map Quest stays on";
    EXPECT_FALSE(elevation.busy());
    EXPECT_TRUE(QTest::qWaitFor([&] { return elevation.mapQuestEnabled(); }, 8000)) << "Map Quest stays off";
    // An answer out of range is still an answer, so the National Map stays in use; it was silence
    // that switched Map Quest off.
    EXPECT_TRUE(elevation.usesNationalMap());
}

TEST(ElevationServiceSettings, KeptInTheSettingsFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("vu11r.ini");
    // The file does not exist yet, so this reads the built-in defaults.
    const ElevationServiceSettings defaults = ElevationServiceSettings::read(file);
    EXPECT_EQ(defaults.timeoutMilliseconds, 5000);
    EXPECT_TRUE(defaults.mapQuestKey.isEmpty());
    ElevationServiceSettings changed;
    changed.mapQuestAddress = "http://127.0.0.1:1";
    // Holds an escaped character, to show that the key comes back as written and is not decoded.
    changed.mapQuestKey = "abc%7Cdef";
    changed.timeoutMilliseconds = 2500;
    changed.write(file);
    const ElevationServiceSettings read = ElevationServiceSettings::read(file);
    EXPECT_EQ(read.mapQuestAddress, changed.mapQuestAddress);
    EXPECT_EQ(read.mapQuestKey, changed.mapQuestKey);
    EXPECT_EQ(read.timeoutMilliseconds, 2500);
    // A value left unchanged must equal the default after being written and read.
    EXPECT_EQ(read.nationalMapAddress, defaults.nationalMapAddress);
}

TEST(ElevationServiceSettings, TheKeyIsKeptProtectedAndAClearOneIsTakenOver)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("vu11r.ini");
    {
        // The block ends the life of this object, whose destructor writes the value to disk before
        // the settings are read.
        QSettings earlier(file, QSettings::IniFormat);
        earlier.setValue(ApplicationInfo::versionText() + "/ElevationServices/MapQuestKey", "clear%7Ckey");
    }
    ElevationServiceSettings settings = ElevationServiceSettings::read(file);
    // A key stored as clear text is accepted on reading.
    EXPECT_EQ(settings.mapQuestKey, "clear%7Ckey");
    settings.mapQuestKey = "secret%7Ckey";
    settings.write(file);
    QFile stored(file);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray text = stored.readAll();
    // Looks at the raw bytes of the file: neither the new key nor the earlier clear one may remain
    // readable, although read still returns the new key.
    EXPECT_FALSE(text.contains("secret")) << text.constData();
    EXPECT_FALSE(text.contains("clear")) << text.constData();
    EXPECT_EQ(ElevationServiceSettings::read(file).mapQuestKey, "secret%7Ckey");
}

}  // namespace
