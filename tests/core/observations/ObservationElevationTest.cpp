/*
 * Sends the elevation look-up of an observation set to a replay server and checks what ends up on
 * the stored point. The fixture directs both services to the same server and installs the factory
 * from which a set gets its ZElevation. RequestPointElevation is given a copy of a point, and the
 * answer comes later, once the event loop runs, with the signal ElevationReady. The set then
 * changes the stored point of that id, if there still is one. Tests therefore prepare settings,
 * host and answers before they ask.
 */
#include "ObservationTestModel.h"
#include "core/observations/ElevationReplay.h"

#include "core/observations/ZObservation.h"

#include <QNetworkProxy>
#include <QSignalSpy>
#include <QTest>

namespace {

using elevationreplay::Host;
using elevationreplay::ReplayServer;
using elevationreplay::mapQuestSays;
using elevationreplay::nationalMapSays;

// A set whose elevation look-up asks the replay server.
class ObservationElevationTest : public ObservationTestModel
{
protected:
    void SetUp() override
    {
        // The proxy setting holds for the whole application; with none, the requests go straight
        // to the replay server.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        settings.nationalMapAddress = server.address();
        settings.mapQuestAddress = server.address();
        // The key must not be empty, or the profile service is not asked at all.
        settings.mapQuestKey = "Fmjtd%7Cluur2q";
        // The lambda reads settings and host when it is called, so a test can still change them in
        // its body before it makes the set.
        ZObservation::setElevationFactory([this] { return std::make_unique<ZElevation>(settings, host); });
        makeModel(2, 2, 1);
    }
    void TearDown() override
    {
        // The factory is static and captures this fixture. Left in place, it would reach into a
        // destroyed object when a later test makes a set.
        ZObservation::setElevationFactory({});
        ObservationTestModel::TearDown();
    }

    // The returned reference leads into set.points, so edits through it change the stored point
    // and not a copy.
    ObservationPoint& add(ZObservation& set, const QString& id)
    {
        ObservationPoint p;
        p.id = id;
        p.geographic = ZPoint2D(-100.5, 40.25);
        return set.points.insert(id, p).value();
    }

    ReplayServer server;
    ElevationServiceSettings settings;
    std::shared_ptr<Host> host = std::make_shared<Host>();
};

TEST_F(ObservationElevationTest, AnAnswerInMetresIsKeptInFeetOnTheStoredPoint)
{
    server.answerNationalMap(nationalMapSays("100"));
    ZObservation set(model.get());
    ASSERT_NE(set.elevationLookup(), nullptr);
    ObservationPoint& p = add(set, "p1");
    p.name = "before";
    // The request carries the old name while the stored point is renamed. Were the whole copy
    // written back with the answer, the name would return to "before".
    ObservationPoint asked = p;
    p.name = "edited while asking";
    QSignalSpy ready(set.elevationLookup(), &ZElevation::ElevationReady);
    set.RequestPointElevation(asked);
    ASSERT_TRUE(ready.wait(5000));
    // 100 m divided by 0.3048 m per foot gives 328.084 ft.
    EXPECT_NEAR(set.points["p1"].elevation, 328.084, 1e-3);
    EXPECT_EQ(set.points["p1"].name, "edited while asking") << "only the elevation changes";
}

TEST_F(ObservationElevationTest, AnAnswerForADeletedPointBringsItNotBack)
{
    server.answerNationalMap(nationalMapSays("100", 100));
    ZObservation set(model.get());
    const ObservationPoint asked = add(set, "gone");
    QSignalSpy ready(set.elevationLookup(), &ZElevation::ElevationReady);
    set.RequestPointElevation(asked);
    // No event has been processed since the request, so the point is gone before the answer is
    // handled. The look-up still announces it, and the set must not insert the id anew.
    set.points.remove("gone");
    ASSERT_TRUE(ready.wait(5000));
    EXPECT_TRUE(set.points.isEmpty());
}

TEST_F(ObservationElevationTest, AFeetAnswerStaysInFeet)
{
    // The host is shared by pointer, so the look-up sees this change.
    host->inMetres = false;
    // This value is out of range as an elevation and sends the look-up on to the profile service.
    server.answerNationalMap(nationalMapSays("-1000000"));
    server.answerMapQuest(mapQuestSays("250"));
    ZObservation set(model.get());
    const ObservationPoint asked = add(set, "p");
    QSignalSpy ready(set.elevationLookup(), &ZElevation::ElevationReady);
    set.RequestPointElevation(asked);
    ASSERT_TRUE(ready.wait(5000)) << "the profile service answers when the point query is out of range";
    EXPECT_DOUBLE_EQ(set.points["p"].elevation, 250);
    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_TRUE(server.requests[1].startsWith("/elevation/v1/profile?")) << server.requests[1].toStdString();
}

TEST_F(ObservationElevationTest, WithoutAKeyTheProfileServiceIsNotAsked)
{
    settings.mapQuestKey.clear();
    server.answerNationalMap(nationalMapSays("-1000000"));
    server.answerMapQuest(mapQuestSays("250"));
    ZObservation set(model.get());
    const ObservationPoint asked = add(set, "p");
    set.RequestPointElevation(asked);
    // Without a usable answer there is no signal to rely on. The wait ends when the query has
    // reached the server and the look-up is idle again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requests.isEmpty() && !set.elevationLookup()->busy(); }, 5000));
    QTest::qWait(200);  // a profile request, if one were sent, would arrive within this time
    EXPECT_EQ(server.requests.size(), 1);
    // The point keeps the elevation it had before the request; the out-of-range value is not
    // stored.
    EXPECT_EQ(set.points["p"].elevation, 0);
}

}  // namespace
