/*
 * Checks that concentrations calculated at observation points come from the right species' result
 * file, with layers blended correctly. The fixture imports a model, places a result file under the
 * name of the species under test, and opens its own reader on it to supply expected values. Tests
 * add points to the observation set, compute one species by its id, and look at the series stored
 * per point and species. Computing must come before matching, which pairs those series with the
 * observed values.
 */
#include "ObservationTestModel.h"
#include "core/results/ResultFixtureModel.h"

#include "core/model/ZMt3dData.h"
#include "core/model/species.h"
#include "core/observations/ZObservation.h"
#include "core/results/ZMt3dConcResult.h"
#include "support/TransportSpecies.h"

namespace {

// MT3D problem 7 (8 layers of 15 x 21 cells, one output at 100 days) with species a, b and c of
// which b is inactive, and p7's concentration file as the file of c (the second active species).
class CalculatedConcentrationsTest : public ResultFixtureModel
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(importFixture("p7", "mt3dusgs"));
        dis().periods.last().Length = 100.0;  // the transport run's length
        // The steps depend on the period length, so they are updated after it changes.
        dis().UpdateTimeSteps();
        ZMt3dData& transport = *model->GetMt3dData();
        transport.CINACT = 999.99;
        testsupport::setActiveSpecies(transport, {"a", "b", "c"});
        // With b switched off, c is third in the list but second among the active species, and so
        // reads MT3D002.UCN. Counting inactive species would lead it to a third file that does not
        // exist.
        transport.speciesList[1]->isActive = false;
        a = transport.speciesList[0]->id;
        c = transport.speciesList[2]->id;
        ASSERT_TRUE(place("MT3D001.UCN", "MT3D002.UCN"));
        reader = std::make_unique<ZMt3dConcResult>(&model->grid(), model->GetMt3dData());
        reader->setFileName(model->GetModelFolderPath(false) + "MT3D002.UCN");
        // The index must be built before recordValue reads from this reader.
        ASSERT_TRUE(reader->buildTimeIndex());
        set = std::make_unique<ZObservation>(model.get());
    }
    void TearDown() override
    {
        // The observation set and the reader hold pointers into the model, so both go before the
        // base class tears it down.
        set.reset();
        reader.reset();
        ResultFixtureModel::TearDown();
    }

    // Returns a reference to the point stored in the set, so a test can change its layer or
    // observed values in place.
    ObservationPoint& addPoint(const QString& id, int column, int row, int layer)
    {
        return set->points.insert(id, cellCentrePoint(*model, id, column, row, layer)).value();
    }
    // The layer serves directly as the record number, which works because the file holds a single
    // output with one record per layer.
    double recordValue(int layer, int cell) { return reader->readRecord(layer)[cell]; }

    QString a, c;
    std::unique_ptr<ZMt3dConcResult> reader;
    std::unique_ptr<ZObservation> set;
};

TEST_F(CalculatedConcentrationsTest, TheSpeciesReadsTheFileOfItsPlaceAmongTheActiveOnes)
{
    // Cells are counted along the rows: column 7 of row 7, with 21 columns, is 7 + 147 = 154.
    const int cell = 7 + 7 * 21;
    addPoint("p", 7, 7, 0);
    set->ComputeCalculatedConcentrations(c);
    const QList<TimeValue>& series = set->points["p"].concentrationCalculated[c];
    ASSERT_EQ(series.size(), 1);
    EXPECT_EQ(series[0].elapsedTime, 100.0);
    EXPECT_FLOAT_EQ(float(series[0].calculatedValue), float(recordValue(0, cell)));
    EXPECT_GT(series[0].calculatedValue, 0.0);

    // a's file (Mt3d001.ucn) does not exist; an unknown id and a display name compute nothing.
    for (const QString& other : {a, QString("c"), QString("nobody")}) {
        set->ComputeCalculatedConcentrations(other);
        // This check must come before the next one, since indexing a map with an absent key would
        // itself add the entry. A species that yields nothing still gets an empty series.
        EXPECT_TRUE(set->points["p"].concentrationCalculated.contains(other)) << other.toStdString();
        EXPECT_TRUE(set->points["p"].concentrationCalculated[other].isEmpty()) << other.toStdString();
    }
    EXPECT_EQ(set->points["p"].concentrationCalculated[c].size(), 1) << "c's series stays";
}

// One up-to-date flag per species: computing one species leaves another to be computed.
TEST_F(CalculatedConcentrationsTest, EachSpeciesIsComputedOnItsOwn)
{
    addPoint("p", 7, 7, 0);
    ASSERT_TRUE(place("MT3D001.UCN", "MT3D001.UCN"));
    set->ComputeCalculatedConcentrations(a);
    set->ComputeCalculatedConcentrations(c);
    EXPECT_EQ(set->points["p"].concentrationCalculated[a].size(), 1);
    EXPECT_EQ(set->points["p"].concentrationCalculated[c].size(), 1);

    // An up-to-date species is not read again until the values are invalidated.
    QFile::remove(model->GetModelFolderPath(false) + "MT3D002.UCN");
    // The file is gone, so a series that still has one value shows that nothing was read again.
    // After invalidation the same call tries the file and ends with an empty series.
    set->ComputeCalculatedConcentrations(c);
    EXPECT_EQ(set->points["p"].concentrationCalculated[c].size(), 1);
    set->InvalidateConcentrationValues();
    set->ComputeCalculatedConcentrations(c);
    EXPECT_TRUE(set->points["p"].concentrationCalculated[c].isEmpty());
}

TEST_F(CalculatedConcentrationsTest, InactiveCellsAreLeftOutOfTheLayerWeighting)
{
    const int cell = 7 + 7 * 21;
    const double layer1 = recordValue(0, cell);
    const double layer2 = recordValue(1, cell);
    ASSERT_NE(layer1, layer2);
    // Declares the second layer's value at this cell to be the inactive marker. The two layers
    // must differ, or the first would be excluded as well.
    model->GetMt3dData()->CINACT = layer2;
    ObservationPoint& spread = addPoint("spread", 7, 7, 0);
    // A layer of -1 makes the point use its blend weights. With layer 2 left out, the remaining
    // weight is scaled up: 0.5 * layer1 / 0.5 = layer1, not half of it.
    spread.Layer = -1;
    spread.TierBlend = {0.5, 0.5};
    addPoint("only2", 7, 7, 1);
    set->ComputeCalculatedConcentrations(c);
    ASSERT_EQ(set->points["spread"].concentrationCalculated[c].size(), 1);
    EXPECT_FLOAT_EQ(float(set->points["spread"].concentrationCalculated[c][0].calculatedValue), float(layer1));
    // A point whose only layer is inactive gets no value at all, rather than a zero or the marker.
    EXPECT_TRUE(set->points["only2"].concentrationCalculated[c].isEmpty());
}

TEST_F(CalculatedConcentrationsTest, ObservedValuesOfTheSpeciesTakeTheCalculatedOnes)
{
    ObservationPoint& p = addPoint("p", 7, 7, 0);
    TimeValue observed;
    observed.elapsedTime = 100.0;
    observed.observedValue = 1.0;
    p.concentrationObserved[c] = {observed};
    TimeValue other = observed;
    // Species a gets a recognisable 42 at the same time of 100, so a match that strayed beyond c
    // would overwrite it.
    other.calculatedValue = 42;
    p.concentrationObserved[a] = {other};
    set->ComputeCalculatedConcentrations(c);
    set->MatchCalculatedConcentrations(c);
    const ObservationPoint& q = set->points["p"];
    EXPECT_EQ(q.concentrationObserved[c][0].calculatedValue, q.concentrationCalculated[c][0].calculatedValue);
    // Matching works both ways: the calculated entry at time 100 also receives the observed value.
    EXPECT_EQ(q.concentrationCalculated[c][0].observedValue, 1.0);
    EXPECT_EQ(q.concentrationObserved[a][0].calculatedValue, 42) << "other species are left alone";
}

}  // namespace
