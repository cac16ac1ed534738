/*
 * Tests how an observation set turns the engine's saved heads and drawdowns into calculated series
 * at its points, and how those series are matched with observed ones. The model tests import an
 * engine fixture, put its binary layer file under the name the model reads, make the set over that
 * model, add points at cell centres and then compute. Expected numbers come from the records
 * themselves, read through the model's own result reader. The last two tests work on short series
 * typed in by hand.
 */
#include "ObservationTestModel.h"
#include "core/results/ResultFixtureModel.h"

#include "core/interaction/ProgressSteps.h"
#include "core/observations/ZObservation.h"
#include "core/results/ZModflowDrawdownResult.h"
#include "core/results/ZModflowHeadResult.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

// A model of an engine fixture with its binary heads and drawdowns in the model folder.
class CalculatedHeadsTest : public ResultFixtureModel
{
protected:
    void TearDown() override
    {
        // The set was made with a bare pointer to the model, so it is released before the base
        // class takes its own things down.
        set.reset();
        ResultFixtureModel::TearDown();
    }

    // A point at the centre of a cell, valued there without interpolation.
    ObservationPoint& addPoint(const QString& id, int column, int row, int layer)
    {
        return set->points.insert(id, cellCentrePoint(*model, id, column, row, layer)).value();
    }

    // The value of one cell of a layer in every record of that layer, by time.
    QMap<double, double> recordValues(ZModflowHeadResult* reader, int layer, int cell)
    {
        QMap<double, double> values;
        // The index is read after the scan. Records number their layers from 1 while callers count
        // from 0: layer 0 here picks the records whose layer is 1.
        reader->ScanFile();
        for (int i = 0; i < reader->index().size(); ++i)
            if (reader->index()[i].layer == layer + 1)
                values.insert(reader->index()[i].time, reader->ReadRecord(i)[cell]);
        return values;
    }

    std::unique_ptr<ZObservation> set;
};

// The binary layer files of a fixture whose first record is labelled so.
QStringList layerFilesLabelled(const QString& folder, const QByteArray& label)
{
    QStringList found;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        QFile file(folder + "/" + name);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // The label takes bytes 16 to 31 of the first record's header, after four 4-byte numbers,
        // and is padded with spaces. A file shorter than a whole header is passed over.
        const QByteArray head = file.read(44);
        if (head.size() == 44 && head.mid(16, 16).trimmed() == label)
            found << name;
    }
    return found;
}

// Every fixture that saved heads or drawdowns: a point at a cell centre gets the record values of
// its cell at every saved time.
TEST_F(CalculatedHeadsTest, APointAtACellCentreTakesItsCellsValueAtEverySavedTime)
{
    int checked = 0;
    const QString root = testsupport::fixturesDir() + "/mf2005";
    for (const QString& name : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString source = root + "/" + name;
        const QStringList heads = layerFilesLabelled(source, "HEAD");
        const QStringList drawdowns = layerFilesLabelled(source, "DRAWDOWN");
        if (!QFile::exists(source + "/" + name + ".dis") || (heads.isEmpty() && drawdowns.isEmpty()))
            continue;
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(importFixture(name));
        const int ncol = dis().NCOL, nrow = dis().NROW, nlay = dis().NLAY;
        for (const bool isHead : {true, false}) {
            const QStringList files = isHead ? heads : drawdowns;
            if (files.isEmpty())
                continue;
            SCOPED_TRACE(files.first().toStdString());
            ASSERT_TRUE(place(files.first(), isHead ? model->results().headFileName : model->results().drawdownFileName));
            set = std::make_unique<ZObservation>(model.get());
            const int column = ncol / 2, row = nrow / 2, layer = nlay - 1;
            addPoint("p", column, row, layer);
            ZModflowHeadResult* reader = isHead ? model->results().GetHeadResult() : model->results().GetDrawdownResult();
            if (isHead)
                set->ComputeCalculatedHeads();
            else
                set->ComputeCalculatedDrawdowns();
            const ObservationPoint& p = set->points["p"];
            const QList<TimeValue>& calculated = isHead ? p.headCalculated : p.drawdownCalculated;
            // A record holds a layer row by row, so the cell's position is its column plus the
            // full rows before it: column 2, row 2 of 5 columns is 12.
            const QMap<double, double> expected = recordValues(reader, layer, column + row * ncol);
            ASSERT_FALSE(expected.isEmpty());
            // Equal sizes, together with the look-up of each time below, mean that no saved time
            // may be dropped. The chosen cell has to hold a value in every record, as dry cells
            // leave gaps.
            ASSERT_EQ(calculated.size(), expected.size());
            for (const TimeValue& v : calculated) {
                ASSERT_TRUE(expected.contains(v.elapsedTime));
                EXPECT_DOUBLE_EQ(v.calculatedValue, expected.value(v.elapsedTime)) << "at " << v.elapsedTime;
                EXPECT_EQ(v.observedValue, TimeValue::kMissing);
            }
            EXPECT_TRUE(isHead ? p.headComputed : p.drawdownComputed);
            EXPECT_EQ(p.TierBlend.size(), nlay);
            ++checked;
        }
    }
    EXPECT_GE(checked, 2) << "fixtures with saved heads or drawdowns";
}

TEST_F(CalculatedHeadsTest, LayerProportionsWeighTheLayersOfTr2kS3)
{
    ASSERT_TRUE(importFixture("tr2k_s3"));
    ASSERT_TRUE(place("tr2k_s3.hed", model->results().headFileName));
    ASSERT_EQ(dis().NLAY, 3);
    set = std::make_unique<ZObservation>(model.get());
    ObservationPoint& spread = addPoint("spread", 3, 4, 0);
    // A layer of -1 hands the choice to the proportions. Two are given for three layers, and the
    // third then adds nothing: heads of 10 and 20 in the first two would give 15.
    spread.Layer = -1;
    spread.TierBlend = {0.5, 0.5};
    ObservationPoint& third = addPoint("third", 3, 4, 2);
    // For a point of one layer these proportions are overwritten: the first three become 0, 0, 1
    // for its layer index 2, and the 7 beyond the model's layers is left as it is.
    third.TierBlend = {1, 1, 0, 7};
    addPoint("off", 3, 4, 0).active = false;
    ObservationPoint& nothing = addPoint("nothing", 3, 4, 0);
    nothing.Layer = -1;
    nothing.TierBlend = {0, 0, 0};
    // The observed line climbs from 1 to 2 over 1e9 time units, so at output time t it is 1 + t /
    // 1e9: barely above 1, yet above it after time 0.
    set->points["third"].headObserved = series({{0, 1}, {1e9, 2}});

    set->ComputeCalculatedHeads();
    const int cell = 3 + 4 * dis().NCOL;
    const QMap<double, double> layer1 = recordValues(model->results().GetHeadResult(), 0, cell);
    const QMap<double, double> layer2 = recordValues(model->results().GetHeadResult(), 1, cell);
    const QMap<double, double> layer3 = recordValues(model->results().GetHeadResult(), 2, cell);
    const ObservationPoint& s = set->points["spread"];
    ASSERT_EQ(s.headCalculated.size(), layer1.size());
    for (const TimeValue& v : s.headCalculated)
        EXPECT_NEAR(v.calculatedValue, 0.5 * (layer1.value(v.elapsedTime) + layer2.value(v.elapsedTime)), 1e-9);

    const ObservationPoint& t = set->points["third"];
    EXPECT_EQ(t.TierBlend, (QList<double>{0, 0, 1, 7})) << "a point of one layer";
    ASSERT_EQ(t.headCalculated.size(), layer3.size());
    EXPECT_EQ(t.headCalculated[0].calculatedValue, layer3.first());
    EXPECT_GT(t.headCalculated[1].observedValue, 1.0) << "observed values interpolated to the output time";

    EXPECT_TRUE(set->points["off"].headCalculated.isEmpty());
    EXPECT_FALSE(set->points["off"].headComputed);
    EXPECT_TRUE(set->points["nothing"].headCalculated.isEmpty());
    EXPECT_FALSE(set->points["nothing"].headComputed);

    // Up-to-date points are not computed again until a run invalidates them.
    set->points["spread"].headCalculated.clear();
    // The emptied series serves as a marker: the point still counts as computed, so this call
    // passes it by. After the invalidation the same call fills it again.
    set->ComputeCalculatedHeads();
    EXPECT_TRUE(set->points["spread"].headCalculated.isEmpty());
    set->InvalidateHeadValues();
    set->ComputeCalculatedHeads();
    EXPECT_EQ(set->points["spread"].headCalculated.size(), layer1.size());
}

// Dry and inactive cells are no value: such a layer leaves the mean, and a time without any
// valued layer gives no calculated value.
TEST_F(CalculatedHeadsTest, DryLayersAreLeftOutOfTheMean)
{
    ASSERT_TRUE(importFixture("tr2k_s3"));
    ASSERT_TRUE(place("tr2k_s3.hed", model->results().headFileName));
    set = std::make_unique<ZObservation>(model.get());
    const int cell = 3 + 4 * dis().NCOL;
    const QMap<double, double> layer1 = recordValues(model->results().GetHeadResult(), 0, cell);
    const QMap<double, double> layer2 = recordValues(model->results().GetHeadResult(), 1, cell);
    // Layer 2 of the cell is dry at the first output time.
    model->runSettings().HDRY = layer2.first();
    ObservationPoint& spread = addPoint("spread", 3, 4, 0);
    spread.Layer = -1;
    // The mean divides by the weight of the layers that have a value. With layer 2 dry, 0.5 times
    // the first head over 0.5 gives that head itself, not half of it.
    spread.TierBlend = {0.5, 0.5, 0};
    addPoint("only2", 3, 4, 1);
    set->ComputeCalculatedHeads();
    const TimeValue& first = set->points["spread"].headCalculated.first();
    EXPECT_EQ(first.elapsedTime, layer1.firstKey());
    EXPECT_DOUBLE_EQ(first.calculatedValue, layer1.first());
    EXPECT_NE(set->points["only2"].headCalculated.first().elapsedTime, layer2.firstKey());
    // Counted, not taken as one less than the total, since a later time may happen to hold the
    // very value now used as the dry marker.
    const int wet = int(std::count_if(layer2.begin(), layer2.end(), [&](double v) { return v != model->runSettings().HDRY; }));
    EXPECT_EQ(set->points["only2"].headCalculated.size(), wet);
}

// A progress that counts its steps.
class CountedProgress : public ProgressSteps
{
public:
    explicit CountedProgress(int* count) : m_count(count) {}
    void advance() override { ++*m_count; }

private:
    int* m_count;
};

// The step count is the number of records divided by a stride of a hundredth of them, at least 1,
// and rounded up. With 250 records the stride is 2 and there are 125 steps; with 30 it is 1 and
// each record is a step.
TEST_F(CalculatedHeadsTest, TheProgressAdvancesOncePerHundredthOfTheRecords)
{
    ASSERT_TRUE(importFixture("tr2k_s3"));
    ASSERT_TRUE(place("tr2k_s3.hed", model->results().headFileName));
    set = std::make_unique<ZObservation>(model.get());
    addPoint("p", 1, 1, 0);
    ProgressTask shown = ProgressTask::RefineGrid;
    int steps = 0, advanced = 0;
    ZModflowData::setProgressDialogFactory([&](ProgressTask task, int count) -> std::unique_ptr<ProgressSteps> {
        shown = task;
        steps = count;
        return std::make_unique<CountedProgress>(&advanced);
    });
    set->ComputeCalculatedHeads();
    // The factory is shared by the whole class and refers to this test's local variables, so it is
    // taken out before they go out of scope.
    ZModflowData::setProgressDialogFactory({});
    const int records = model->results().GetHeadResult()->index().size();
    ASSERT_GT(records, 0);
    EXPECT_EQ(shown, ProgressTask::CalculatedHeads);
    EXPECT_EQ(steps, (records + std::max(1, records / 100) - 1) / std::max(1, records / 100));
    EXPECT_EQ(advanced, steps);
}

// No layer file is put in place. The leftover series, which was not marked as computed, is
// emptied; stream gages differ, as their series survive a missing file.
TEST_F(CalculatedHeadsTest, MissingResultFileEmptiesWhatWasNotUpToDate)
{
    ASSERT_TRUE(importFixture("tr2k_s3"));
    set = std::make_unique<ZObservation>(model.get());
    addPoint("p", 1, 1, 0).headCalculated = series({{1, 1}});
    set->ComputeCalculatedDrawdowns();
    set->ComputeCalculatedHeads();
    EXPECT_TRUE(set->points["p"].headCalculated.isEmpty());
    EXPECT_FALSE(set->points["p"].headComputed);
}

// The calculated line runs from 1 at time 10 to 3 at time 20, so time 15 gives 2. Times 5 and 25
// lie outside and get the missing value, as nothing is extrapolated. Time 9.99999 is just before
// the first entry but close enough to take its value of 1.
TEST(MatchCalculatedTest, ObservedEntriesTakeTheCalculatedSeriesAtTheirTimes)
{
    ZObservation set(nullptr);
    ObservationPoint p;
    p.headCalculated = series({{10, 0}, {20, 0}});
    p.headCalculated[0].calculatedValue = 1;
    p.headCalculated[1].calculatedValue = 3;
    p.headObserved = series({{5, 0}, {15, 0}, {25, 0}, {9.99999, 0}, {10.00001, 0}, {20, 0}});
    p.drawdownObserved = series({{10, 0}});
    set.points.insert(p.id, p);
    set.MatchCalculatedHeads();
    set.MatchCalculatedDrawdowns();
    const QList<TimeValue>& observed = set.points[p.id].headObserved;
    EXPECT_EQ(observed[0].calculatedValue, -99999);
    EXPECT_EQ(observed[1].calculatedValue, 2);
    EXPECT_EQ(observed[2].calculatedValue, -99999);
    EXPECT_EQ(observed[3].calculatedValue, 1);
    EXPECT_NEAR(observed[4].calculatedValue, 1 + 2 * 0.00001 / 10, 1e-12);
    EXPECT_EQ(observed[5].calculatedValue, 3);
    EXPECT_EQ(set.points[p.id].drawdownObserved[0].calculatedValue, -99999) << "no calculated drawdowns";
}

// A failed look-up still writes both outputs, -99999 for the value and 1 for the weight, so
// nothing of their former content remains. A successful one interpolates both: halfway between
// weights 1 and 3 is 2.
TEST(InterpolateValueTest, ObservedValuesBetweenTheirTimes)
{
    double value = 0, weight = 0;
    EXPECT_FALSE(ZObservation::InterpolateValue({}, 5, &value, &weight));
    EXPECT_EQ(value, -99999);
    EXPECT_EQ(weight, 1);

    QList<TimeValue> s = series({{0, 2}, {10, 4}});
    s[1].weight = 3;
    EXPECT_TRUE(ZObservation::InterpolateValue(s, 5, &value, &weight));
    EXPECT_EQ(value, 3);
    EXPECT_EQ(weight, 2);
    EXPECT_TRUE(ZObservation::InterpolateValue(s, 10.00001, &value, &weight));
    EXPECT_EQ(value, 4) << "almost at the entry of 10";
    EXPECT_FALSE(ZObservation::InterpolateValue(s, 11, &value, &weight));

    // With one end missing no value can be formed between the entries, but time 10 falls on the
    // entry that is still valid and takes its 4.
    s[0].observedValue = -99999;
    EXPECT_FALSE(ZObservation::InterpolateValue(s, 5, &value, &weight));
    EXPECT_EQ(value, -99999);
    EXPECT_EQ(weight, 1);
    EXPECT_TRUE(ZObservation::InterpolateValue(s, 10, &value, &weight));
    EXPECT_EQ(value, 4);
}

}  // namespace
