#include "core/interaction/ProgressSteps.h"
#include "core/model/ModelParts.h"
#include "core/model/PackageLayerData.h"
#include "core/model/PackageRefinement.h"
#include "core/model/SmallGridProject.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ModelDataStore.h"
#include "core/model/StressPeriod.h"
#include "core/model/TimeStep.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

// A period-dependent package of stored arrays whose loading and storing is counted.
class PeriodArrays : public ZModflowPackage, public PackageRefinement, public PackageLayerData
{
public:
    explicit PeriodArrays(const PackageParts& parts) : ZModflowPackage(parts, nullptr, 0.0, true, -1e30, 1e30, 1)
    {
        setKey(QStringLiteral("MDT_TransientSandBox1"));
        m_qsObjectType = key();
        setPeriodDependent(true);
    }
    void ClearCurrentData() override {}
    bool SaveData(int period, int, int) override
    {
        saved << period;
        return true;
    }
    // Shares its log with LoadPeriodData, so `loaded` counts a load by either way in the order of
    // the calls.
    bool LoadData(int period, int, int, bool, bool) override
    {
        loaded << period;
        return true;
    }
    bool LoadPeriodData(int period) override
    {
        loaded << period;
        return true;
    }

    QList<int> loaded;
    QList<int> saved;
};

class CountedSteps : public ProgressSteps
{
public:
    void advance() override { ++steps; }
    int steps = 0;
};

class PeriodData : public ::testing::Test
{
protected:
    // Periods ending at the given times, one time step each.
    void setEndTimes(const QList<double>& ends)
    {
        // NPER and the list of periods are set together so that they agree. Each step starts where
        // the last one ended; equal end times therefore give periods in which no time passes.
        project.dis->NPER = ends.size();
        project.dis->periods.clear();
        double start = 0;
        for (double end : ends) {
            StressPeriod period;
            TimeStep step;
            step.startElapsedTime = start;
            step.endElapsedTime = end;
            period.timeSteps = {step};
            period.nTimeSteps = 1;
            project.dis->periods << period;
            start = end;
        }
    }
    void store(const QString& name, int layer, int period, const QList<double>& values)
    {
        // A failed assertion leaves this helper only; the calling test is marked as failed but
        // runs on.
        ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", name, layer, period, -1, values));
    }
    QList<double> stored(const QString& name, int layer, int period)
    {
        QList<double> values;
        // The result of the read is not looked at: an array that was never stored shows as an
        // empty list.
        ModelDataStore::readDoubleList("m1", "ModelData", name, layer, period, -1, values);
        return values;
    }
    // The weight is the share of `b`. As `b` is 30 above `a` in each cell, a weight of 1/3 gives
    // 10, 11 and so on up to 15.
    static QList<double> between(const QList<double>& a, const QList<double>& b, double w)
    {
        QList<double> values;
        for (int i = 0; i < a.size(); ++i)
            values << a[i] + (b[i] - a[i]) * w;
        return values;
    }

    // Must stand before the package, which is built from this project's model: members are made in
    // the order of their declaration and destroyed in reverse.
    SmallGridProject project{3};
    PeriodArrays package{project.model->packageParts()};
    const QList<double> a{0, 1, 2, 3, 4, 5};
    const QList<double> b{30, 31, 32, 33, 34, 35};
};

void expectNear(const QList<double>& actual, const QList<double>& expected, const char* what)
{
    // The sizes have to match before the loop, which indexes both lists by the length of the
    // first.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (int i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-9) << what << " cell " << i;
}

TEST_F(PeriodData, InterpolatesInTimeOrCopiesTheFirstPeriod)
{
    // Evenly spaced ends: period 1 lies (20 - 10) / (40 - 10) = 1/3 of the way and period 2 lies
    // 2/3.
    setEndTimes({10, 20, 30, 40});
    package.setDataArrayNames({{"ARRAY_RATE", true}, {"ARRAY_LAYER", false}});
    // Both arrays get the same data, so the flag in the array's name entry alone decides between
    // interpolating and copying period 0.
    for (int layer = 0; layer < 3; ++layer) {
        store("ARRAY_RATE", layer, 0, a);
        store("ARRAY_RATE", layer, 3, b);
        store("ARRAY_LAYER", layer, 0, a);
        store("ARRAY_LAYER", layer, 3, b);
    }
    // The spy has to be connected before the call, as it records only signals sent from then on.
    QSignalSpy steps(&package, &ZModflowPackage::AdvanceInterpolationStep);
    package.InterpolatePeriods(0, 3, -1);

    for (int layer = 0; layer < 3; ++layer) {
        expectNear(stored("ARRAY_RATE", layer, 1), between(a, b, 1.0 / 3), "period 1");
        expectNear(stored("ARRAY_RATE", layer, 2), between(a, b, 2.0 / 3), "period 2");
        EXPECT_EQ(stored("ARRAY_LAYER", layer, 1), a);
        EXPECT_EQ(stored("ARRAY_LAYER", layer, 2), a);
    }
    EXPECT_EQ(stored("ARRAY_RATE", 0, 3), b) << "the last period is never written";
    ASSERT_EQ(steps.size(), 12) << "three layers, two periods, two arrays";
    // The first array takes 3 layers x 2 periods = 6 steps, so the seventh signal belongs to the
    // second array.
    EXPECT_EQ(steps[5].at(0).toInt(), 6);
    EXPECT_EQ(steps[6].at(0).toInt(), 7) << "the count runs on over the arrays";
    for (int period : {1, 2}) {
        EXPECT_TRUE(package.HasPeriodData(period));
        EXPECT_EQ(package.periodDataStatus()[period].UseFlag, 1);
        // The note counts periods from 1, the call from 0: periods 0 and 3 are named 1 and 4.
        EXPECT_EQ(package.periodDataStatus()[period].notes, "Interpolated between periods 1 and 4");
    }
}

TEST_F(PeriodData, RealEndTimesWeighTheInterpolation)
{
    struct Case {
        QList<double> ends;
        double weight;
    };
    // 10.9 .. 40.2: the middle period ends at 25.55, exactly half way.
    const QList<Case> cases{{{10.9, 25.55, 40.2}, 0.5}, {{0.2, 0.5, 0.8}, 0.5}, {{1, 1.25, 2}, 0.25}};
    package.setTwoDimensional(true);
    package.setDataArrayNames({{"ARRAY_RATE", true}});
    for (const Case& c : cases) {
        setEndTimes(c.ends);
        store("ARRAY_RATE", -1, 0, a);
        store("ARRAY_RATE", -1, 2, b);
        // Empties the middle period; the first two cases expect the same values, so a result left
        // from the first could hide that the second wrote nothing.
        store("ARRAY_RATE", -1, 1, {});
        package.InterpolatePeriods(0, 2, -1);
        expectNear(stored("ARRAY_RATE", -1, 1), between(a, b, c.weight), "middle period");
    }
}

TEST_F(PeriodData, NothingIsWrittenWithoutAPeriodBetweenOrWithoutTimePassing)
{
    package.setDataArrayNames({{"ARRAY_RATE", true}});
    QSignalSpy steps(&package, &ZModflowPackage::AdvanceInterpolationStep);
    setEndTimes({10, 20, 30});
    package.InterpolatePeriods(0, 1, -1);
    // All periods end at 10, so the time span the weight is divided by is zero.
    setEndTimes({10, 10, 10});
    package.InterpolatePeriods(0, 2, -1);
    EXPECT_EQ(steps.size(), 0);
    EXPECT_TRUE(stored("ARRAY_RATE", 0, 1).isEmpty());

    // Missing arrays count as zeros.
    setEndTimes({10, 20, 30});
    // Period 0 has no array in the store; the middle period must get half of `b`, 15 to 17.5.
    store("ARRAY_RATE", 0, 2, b);
    package.InterpolatePeriods(0, 2, -1);
    expectNear(stored("ARRAY_RATE", 0, 1), between({0, 0, 0, 0, 0, 0}, b, 0.5), "from zeros");
}

TEST_F(PeriodData, RefiningAPeriodStoresAndReloadsOnlyPeriodsWithData)
{
    CountedSteps progress;
    package.setPeriodDataStatus({});
    package.RefineGridPeriod({2, 1, 1}, {1, 1}, {1, 1, 1}, 0, &progress);
    package.SetPeriodStatus(1, 0, 0);
    package.RefineGridPeriod({2, 1, 1}, {1, 1}, {1, 1, 1}, 1, &progress);
    // Both calls advance the progress, one without a status entry and one with a use flag of 0,
    // though neither touches any data.
    EXPECT_EQ(progress.steps, 2);
    EXPECT_TRUE(package.saved.isEmpty());
    EXPECT_TRUE(package.loaded.isEmpty());

    package.SetPeriodStatus(1, 1, 1);
    package.setModified(false);
    package.startColumn = package.endColumn = 2;
    package.RefineGridPeriod({2, 1, 1}, {1, 1}, {1, 1, 1}, 1, &progress);
    EXPECT_EQ(progress.steps, 3);
    EXPECT_EQ(package.saved, QList<int>({1}));
    EXPECT_EQ(package.loaded, QList<int>({1, 1})) << "loaded, and loaded again after storing";
    // No period counts as loaded afterwards, so the arrays of the refined period are not taken for
    // current ones.
    EXPECT_EQ(package.loadedPeriod(), -1);
    EXPECT_TRUE(package.isModified());
    // The range was set to column 2 alone before the call and must come back as the whole grid of
    // 3 columns and 2 rows.
    EXPECT_EQ(package.startColumn, 1);
    EXPECT_EQ(package.endColumn, 3) << "the base keeps its data: the present grid";
    EXPECT_EQ(package.endRow, 2);
    // The settings are stored too, under the package's key in upper case with a suffix.
    EXPECT_TRUE(ModelDataStore::modelDataExists(project.model.get(), "MDT_TRANSIENTSANDBOX1_BASICSETTINGSXML", -1, -1, -1));
}

}  // namespace
