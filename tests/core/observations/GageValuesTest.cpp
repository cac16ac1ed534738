/*
 * Tests how streamflows and lake stages are read from the engine's gage output files into the
 * calculated series of observation points. Gages tie a point's id to a stream reach or a lake in
 * the model's packages; the header lines in a file name the same reach or lake, and this pairing
 * decides which rows go to which point. Tests put files in the model folder and set up gages and
 * points before they compute, and some then match the results to observed times.
 */
#include "ObservationTestModel.h"
#include "core/model/ModelParts.h"
#include "core/model/GagedPackage.h"
#include "support/TestSupport.h"

#include "core/observations/GageOutputFile.h"
#include "core/observations/ZObservation.h"

#include <QFile>

namespace {

using Kind = PackageKind;

class GageValuesTest : public ObservationTestModel
{
protected:
    void SetUp() override
    {
        makeModel(2, 2, 1);
        set = std::make_unique<ZObservation>(model.get());
        // The folder has to exist before a test writes a gage file into it.
        QDir().mkpath(model->GetModelFolder(false));
    }
    void TearDown() override
    {
        set.reset();
        ObservationTestModel::TearDown();
    }

    void gageReach(const QString& pointId, int segment, int reach)
    {
        // The package is made with the first gaged reach and later calls add to it, so a test that
        // gages no reach runs without this package.
        if (!sfr)
            sfr = new GagedPackage(model->packageParts(), Kind::SFR2);
        ZModflowSFR2Cell cell;
        cell.iseg = segment;
        cell.ireach = reach;
        cell.isObservationPoint = true;
        cell.observationPointName = pointId;
        sfr->reaches.append(cell);
    }

    void gageLake(const QString& pointId, int lake)
    {
        if (!lak)
            lak = new GagedPackage(model->packageParts(), Kind::LAK);
        // Lake numbers start at 1 and a lake's place in the list is its number less 1. Lakes
        // without a gage are filled in with empty ids: gaging lake 2 first gives an empty entry
        // and then the id.
        while (lak->lakes.size() < lake)
            lak->lakes.append(QString());
        lak->lakes[lake - 1] = pointId;
    }

    ObservationPoint& addPoint(const QString& id)
    {
        ObservationPoint p;
        p.id = id;
        return set->points.insert(id, p).value();
    }

    void placeFixture(const QString& relative, const QString& modelFile)
    {
        const QByteArray bytes = testsupport::readWholeFile(testsupport::fixturesDir() + "/" + relative);
        // A failed ASSERT in a helper ends only the helper; the test itself goes on.
        ASSERT_FALSE(bytes.isEmpty()) << relative.toStdString();
        placeText(bytes, modelFile);
    }

    void placeText(const QByteArray& text, const QString& modelFile)
    {
        ASSERT_TRUE(testsupport::writeWholeFile(model->GetModelFolderPath(false) + modelFile, text));
    }

    std::unique_ptr<ZObservation> set;
    GagedPackage* sfr = nullptr;
    GagedPackage* lak = nullptr;
};

// Three points show the three outcomes: a reach found in the file, a reach the file has no gage
// for, and no gage at all. The first two count as computed, the last does not, and the series it
// began with is emptied.
TEST_F(GageValuesTest, StreamflowOfTheGagedReachFromTheEnginesStreamGageFile)
{
    placeFixture("mf2005/UZFtest2/UZFtest2.sg1", model->results().reachprobeFileName);
    gageReach("onReach", 1, 4);
    gageReach("elsewhere", 9, 9);
    addPoint("onReach").streamflowObserved = series({{2.628e6, 16}});
    addPoint("elsewhere");
    addPoint("free").streamflowCalculated = series({{1, 1}});
    set->ComputeCalculatedStreamflows();
    set->MatchCalculatedStreamflows();
    const ObservationPoint& p = set->points["onReach"];
    ASSERT_GT(p.streamflowCalculated.size(), 10);
    EXPECT_DOUBLE_EQ(p.streamflowCalculated[0].elapsedTime, 2.628e6);
    EXPECT_DOUBLE_EQ(p.streamflowCalculated[0].calculatedValue, 16.646263);
    // The computation also puts observed values on the calculated entries; the observation lies
    // exactly at the first output time, so its 16 is taken over unchanged.
    EXPECT_EQ(p.streamflowCalculated[0].observedValue, 16);
    EXPECT_DOUBLE_EQ(p.streamflowCalculated[1].calculatedValue, 16.652283);
    EXPECT_DOUBLE_EQ(p.streamflowObserved[0].calculatedValue, 16.646263);
    EXPECT_TRUE(p.streamflowComputed);
    EXPECT_TRUE(set->points["elsewhere"].streamflowCalculated.isEmpty());
    EXPECT_TRUE(set->points["elsewhere"].streamflowComputed) << "tied to a reach without a gage in the file";
    EXPECT_TRUE(set->points["free"].streamflowCalculated.isEmpty());
    EXPECT_FALSE(set->points["free"].streamflowComputed);
}

// An imported model's stream gages write to files of their own units: the streamflows come from
// each of them, beside the program's own gage file.
TEST_F(GageValuesTest, StreamflowsFromEveryStreamGageFileOfTheModel)
{
    placeText(" \"GAGE No.  1:  K,I,J Coord. =   1,  3,  4;  STREAM SEGMENT =   3;  REACH =   2 \"\n"
              " \"DATA: Time Stage Midpt-Flow Width\"\n 1.0 100 11 1\n 2.0 100 12 1\n",
              model->results().reachprobeFileName);
    placeText(" \"GAGE No.  2:  K,I,J Coord. =   1,  3,  5;  STREAM SEGMENT =   5;  REACH =   1 \"\n"
              " \"DATA: Time Stage Midpt-Flow Width Depth Flow\"\n 1.0 200 21 2 1 20\n 2.0 200 22 2 1 21\n",
              model->results().reachprobeFileName + ".84");
    gageReach("own", 3, 2);
    gageReach("imported", 5, 1);
    sfr->streamFiles = {{"DATA", 84, model->results().reachprobeFileName + ".84"}};
    addPoint("own");
    addPoint("imported");
    set->ComputeCalculatedStreamflows();
    ASSERT_EQ(set->points["own"].streamflowCalculated.size(), 2);
    EXPECT_EQ(set->points["own"].streamflowCalculated[1].calculatedValue, 12);
    ASSERT_EQ(set->points["imported"].streamflowCalculated.size(), 2);
    // 21 is the midpoint flow; the Flow column at the end of that row holds 20.
    EXPECT_EQ(set->points["imported"].streamflowCalculated[0].calculatedValue, 21);
    EXPECT_EQ(set->points["imported"].streamflowCalculated[1].calculatedValue, 22);
}

TEST_F(GageValuesTest, GagesSharingAFileTakeTheRowsInTurn)
{
    // Both headers come first and the rows then alternate in header order: rows 1 and 3 belong to
    // gage 1, rows 2 and 4 to gage 2. Point a thus gets 11 and 12, point b 21 and 22.
    placeText(" \"GAGE No.  1:  K,I,J Coord. =   1,  3,  4;  STREAM SEGMENT =   3;  REACH =   2 \"\n"
              " \"DATA: Time Stage Midpt-Flow Width\"\n"
              " \"GAGE No.  2:  K,I,J Coord. =   1,  3,  5;  STREAM SEGMENT =   5;  REACH =   1 \"\n"
              " \"DATA: Time Stage Midpt-Flow Width\"\n"
              " 1.0 100 11 1\n 1.0 200 21 2\n 2.0 100 12 1\n 2.0 200 22 2\n",
              model->results().reachprobeFileName);
    gageReach("a", 3, 2);
    gageReach("b", 5, 1);
    addPoint("a");
    addPoint("b");
    set->ComputeCalculatedStreamflows();
    const QList<TimeValue>& a = set->points["a"].streamflowCalculated;
    const QList<TimeValue>& b = set->points["b"].streamflowCalculated;
    ASSERT_EQ(a.size(), 2);
    ASSERT_EQ(b.size(), 2);
    EXPECT_EQ(a[0].calculatedValue, 11);
    EXPECT_EQ(a[1].calculatedValue, 12);
    EXPECT_EQ(b[0].calculatedValue, 21);
    EXPECT_EQ(b[1].elapsedTime, 2);
    EXPECT_EQ(b[1].calculatedValue, 22);
}

// A Flow column does not stand in for the missing midpoint flow, so the file yields no gage. The
// file exists all the same, and the point's old series is emptied; once the file is removed, an
// old series is left alone.
TEST_F(GageValuesTest, GageHeadersWithoutTheirColumnGiveNoValues)
{
    QList<GageOutputFile::Gage> gages;
    placeText(" \"GAGE No.  1: STREAM SEGMENT =   3;  REACH =   2 \"\n \"DATA: Time Stage Flow\"\n 1.0 100 11\n",
              model->results().reachprobeFileName);
    EXPECT_FALSE(GageOutputFile::readStreamGages(model->GetModelFolderPath(false) + model->results().reachprobeFileName, gages));
    EXPECT_TRUE(gages.isEmpty());
    gageReach("a", 3, 2);
    addPoint("a").streamflowCalculated = series({{1, 1}});
    set->ComputeCalculatedStreamflows();
    EXPECT_TRUE(set->points["a"].streamflowCalculated.isEmpty());
    EXPECT_FALSE(set->points["a"].streamflowComputed);

    QFile::remove(model->GetModelFolderPath(false) + model->results().reachprobeFileName);
    set->points["a"].streamflowCalculated = series({{1, 1}});
    set->ComputeCalculatedStreamflows();
    EXPECT_EQ(set->points["a"].streamflowCalculated.size(), 1) << "no file: nothing changes";
}

// The flow out of the reach is the engine's "Flow" column, beside the midpoint's; a file of the
// output type that writes only time, stage and flow (its last name inside the line's closing
// quote) has the outflow as well.
TEST_F(GageValuesTest, TheReachOutflowIsTheFlowColumn)
{
    using Value = GageOutputFile::StreamValue;
    const QString path = model->GetModelFolderPath(false) + model->results().reachprobeFileName;
    placeFixture("mf2005/UZFtest2/UZFtest2.sg1", model->results().reachprobeFileName);
    QList<GageOutputFile::Gage> outflow, midpoint;
    ASSERT_TRUE(GageOutputFile::readStreamGages(path, outflow, Value::Outflow));
    ASSERT_TRUE(GageOutputFile::readStreamGages(path, midpoint, Value::MidpointFlow));
    ASSERT_FALSE(outflow.isEmpty());
    // Both lists come from the same file and differ in the column taken: 15.417415 leaves the
    // reach, 16.646263 passes its midpoint.
    ASSERT_EQ(outflow.first().rows.size(), midpoint.first().rows.size());
    EXPECT_DOUBLE_EQ(outflow.first().rows.first().second, 1.5417415E+01);
    EXPECT_DOUBLE_EQ(midpoint.first().rows.first().second, 1.6646263E+01);

    placeText(" \"GAGE No.  1: STREAM SEGMENT =   3;  REACH =   2 \"\n \"DATA: Time Stage Flow\"\n 1.0 100 11\n",
              model->results().reachprobeFileName);
    ASSERT_TRUE(GageOutputFile::readStreamGages(path, outflow, Value::Outflow));
    // The list still held the fixture's gages, so a size of 1 also shows that reading replaces
    // what was there.
    ASSERT_EQ(outflow.size(), 1);
    EXPECT_EQ(outflow.first().rows, (QList<QPair<double, double>>{{1.0, 11.0}}));
}

TEST_F(GageValuesTest, LakeStageOfTheGagedLakeFromTheEnginesLakeGageFile)
{
    placeFixture("mf2005/l1a2k/l1a2k.got", model->results().poolprobeFileName);
    gageLake("lakePoint", 1);
    addPoint("lakePoint");
    addPoint("free");
    set->ComputeCalculatedStages();
    const ObservationPoint& p = set->points["lakePoint"];
    ASSERT_GT(p.stageCalculated.size(), 2);
    EXPECT_EQ(p.stageCalculated[0].elapsedTime, 0);
    EXPECT_DOUBLE_EQ(p.stageCalculated[0].calculatedValue, 110.0);
    EXPECT_DOUBLE_EQ(p.stageCalculated[1].elapsedTime, 16.013809);
    EXPECT_DOUBLE_EQ(p.stageCalculated[1].calculatedValue, 110.2748411);
    EXPECT_TRUE(p.stageComputed);
    EXPECT_FALSE(set->points["free"].stageComputed);
}

// An imported model's lake gages may write to files of their own: each file the lake package
// names is read, and a gage of another file takes its rows from it.
TEST_F(GageValuesTest, LakeGagesOfSeveralFilesEachTakeTheirFilesRows)
{
    placeText(" \"GAGE No.  1:  Lake No. =   1 \"\n \"DATA: Time Stage(H) Volume\"\n 0.0 10 500\n 1.0 11 510\n",
              model->results().poolprobeFileName);
    // The stage is the third column here and the second in the other file, so each file's own
    // header decides the column: row 0.0 700 20 gives 20, not the volume 700.
    placeText(" \"GAGE No.  2:  Lake No. =   2 \"\n \"DATA: Time Volume Stage(H) \"\n 0.0 700 20\n 1.0 710 21\n",
              "modflow.poolprobeoutput.38");
    gageLake("one", 1);
    gageLake("two", 2);
    // The first entry is also the program's own gage file; the two values expected for lake 1 show
    // that its rows are not taken twice.
    lak->lakeFiles = {{"DATA", 37, model->results().poolprobeFileName}, {"DATA", 38, "modflow.poolprobeoutput.38"}};
    addPoint("one");
    addPoint("two");
    set->ComputeCalculatedStages();
    const auto stages = [&](const QString& id) {
        QList<double> values;
        for (const TimeValue& value : set->points[id].stageCalculated)
            values << value.calculatedValue;
        return values;
    };
    EXPECT_EQ(stages("one"), (QList<double>{10, 11}));
    EXPECT_EQ(stages("two"), (QList<double>{20, 21})) << "from the second file";
    EXPECT_TRUE(set->points["two"].stageComputed);
}

TEST_F(GageValuesTest, LakeGagesSharingAFileTakeTheRowsInTurn)
{
    // The turn follows the order of the headers and not the lake numbers: the first row, 0.0 500
    // 20, goes to lake 2 and the second, 0.0 10, to lake 1. The rows also differ in length, each
    // read by the columns of its own gage.
    placeText(" \"GAGE No.  1:  Lake No. =   2 \"\n \"DATA: Time Volume Stage(H) \"\n"
              " \"GAGE No.  2:  Lake No. =   1 \"\n \"DATA: Time Stage(H) \"\n"
              " 0.0 500 20\n 0.0 10\n 1.0 510 21\n 1.0 11\n",
              model->results().poolprobeFileName);
    gageLake("one", 1);
    gageLake("two", 2);
    addPoint("one");
    addPoint("two");
    set->ComputeCalculatedStages();
    const QList<TimeValue>& one = set->points["one"].stageCalculated;
    const QList<TimeValue>& two = set->points["two"].stageCalculated;
    ASSERT_EQ(one.size(), 2);
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(one[1].calculatedValue, 11);
    EXPECT_EQ(two[0].calculatedValue, 20);
    EXPECT_EQ(two[1].calculatedValue, 21);
}

// A stage beyond those the lake can have (999999 where two gages' rows met in one file) is no
// stage of it: left out, named once per lake, and no observation time is matched across it.
TEST_F(GageValuesTest, AStageTheLakeCannotHaveIsLeftOutAndNamed)
{
    placeText(" \"GAGE No.  1:  Lake No. =   1 \"\n \"DATA: Time Stage(H) \"\n"
              " 0.0 110\n 1.0 999999\n 2.0 999999\n 3.0 111\n",
              model->results().poolprobeFileName);
    gageLake("one", 1);
    lak->stageRanges.insert(1, {100.0, 170.0});
    addPoint("one").stageObserved = series({{0.5, 110}, {2.5, 110}, {3.0, 111}});
    set->ComputeCalculatedStages();
    QList<double> calculated;
    for (const TimeValue& value : set->points["one"].stageCalculated)
        calculated << value.calculatedValue;
    // The times of bad stages stay in the series with the missing value. Dropping them would let
    // the matching draw a line from 110 at time 0 to 111 at time 3.
    EXPECT_EQ(calculated, (QList<double>{110, TimeValue::kMissing, TimeValue::kMissing, 111}));
    ASSERT_EQ(set->stageNotes.size(), 1);
    EXPECT_EQ(set->stageNotes.first(), "Lake 1's gage gives a stage of 999999 at time 1, beyond the stages the lake "
                                       "can have (100 to 170), and such a stage at 1 more time; left out.");
    // Time 0.5 lies between 110 and a missing stage, and 2.5 between a missing stage and 111, so
    // neither gets a value; time 3 falls on an entry and gets 111.
    set->MatchCalculatedStages();
    QList<double> matched;
    for (const TimeValue& value : set->points["one"].stageObserved)
        matched << value.calculatedValue;
    EXPECT_EQ(matched, (QList<double>{TimeValue::kMissing, TimeValue::kMissing, 111}));

    // With the upper limit at 1e7 the same 999999 is accepted, and the note of the previous
    // computation is gone.
    lak->stageRanges.insert(1, {100.0, 1e7});
    set->ComputeCalculatedStages();
    EXPECT_TRUE(set->stageNotes.isEmpty()) << "within the stages the lake can have";
}

TEST_F(GageValuesTest, TheModelFindsTheGagesThatNameAPointById)
{
    ObservationPoint& p = addPoint("id1");
    p.name = "NAME1";
    // 0 stands for no lake, as lake numbers start at 1; for a reach the same answer is a null
    // pointer.
    EXPECT_EQ(model->FindGagedLake(p.id), 0);
    EXPECT_EQ(model->FindGagedReach(p.id), nullptr);
    gageLake("id1", 2);
    // This reach carries the point's name and comes first in the list, so a search by name would
    // find segment 1 in place of 4.
    gageReach("NAME1", 1, 1);
    gageReach("id1", 4, 2);
    EXPECT_EQ(model->FindGagedLake(p.id), 2);
    ASSERT_NE(model->FindGagedReach(p.id), nullptr);
    EXPECT_EQ(model->FindGagedReach(p.id)->iseg, 4);

    p.stageObserved = series({{1, 5}});
    EXPECT_TRUE(set->HasStageObservations());
    EXPECT_TRUE(set->points["id1"].hasStageData);
    EXPECT_FALSE(set->HasStreamflowObservations());
}

}  // namespace
