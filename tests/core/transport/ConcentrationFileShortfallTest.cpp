// What a concentration file lacks of the output times its run should have written: every
// transport period's end and the output times within the simulation.
#include "core/transport/ConcentrationFileShortfall.h"

#include "core/transport/TransportTestProject.h"
#include "core/results/ModflowResultTime.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// A model of two layers and two periods whose lengths each test sets. The tests change the model
// and its transport settings in place, then ask again, so each step builds on the settings left by
// the one before it.
class ConcentrationFileShortfallTest : public ::testing::Test, public TransportTestProject
{
protected:
    // Must stay the first member: the two references below are bound to parts of this model when
    // the fixture is built.
    std::unique_ptr<ZModflowData> model = makeModel("m1", 2, 2, 2, 2);
    ZMt3dData& transport = *model->GetMt3dData();
    const ZModflowDiscretization& dis = *model->grid().discretization;

    // Two layers' records at each time.
    static QList<ModflowResultTime> recordsAt(const QList<double>& times)
    {
        // Each time gives two entries, one per layer, so a note that counted entries instead of
        // distinct times would report twice too many.
        QList<ModflowResultTime> index;
        for (double time : times)
            for (int layer = 1; layer <= 2; ++layer)
                index.append(ModflowResultTime(0, 1, 1, layer, float(time)));
        return index;
    }
};

TEST_F(ConcentrationFileShortfallTest, TheTimesAWholeRunSaves)
{
    model->grid().discretization->periods[0].Length = 10.0;
    model->grid().discretization->periods[1].Length = 990.0;
    transport.NPRS = 1;
    // Out of order on purpose: 10 and 1000 repeat the period ends, 0 is the start and 1200 lies
    // past the end at 10 + 990 = 1000. That leaves 50 as the one time this list adds.
    transport.TIMPRS = {0.0, 50.0, 10.0, 1000.0, 1200.0};
    EXPECT_EQ(ConcentrationFileShortfall::expectedTimes(transport, dis), (QList<double>{10.0, 50.0, 1000.0}))
        << "each period's end, the output times within the simulation, each once; no time 0";
    // A negative NPRS puts the TIMPRS list out of use, which leaves the period ends.
    transport.NPRS = -5;
    EXPECT_EQ(ConcentrationFileShortfall::expectedTimes(transport, dis), (QList<double>{10.0, 1000.0}));
    // A transport length takes the place of the flow period's length: the first period now ends at
    // 100. The second has none set and keeps its 990, so it ends at 1090.
    model->grid().discretization->periods[0].TransportLength = 100.0;
    EXPECT_EQ(ConcentrationFileShortfall::expectedTimes(transport, dis), (QList<double>{100.0, 1090.0}))
        << "the transport file's own period lengths";
    transport.NPER = 1;
    EXPECT_EQ(ConcentrationFileShortfall::expectedTimes(transport, dis), (QList<double>{100.0}))
        << "the transport model's periods only";
}

TEST_F(ConcentrationFileShortfallTest, AFileShortOfThemIsNamed)
{
    // The periods end at 500 and 1000, which are also multiples of 50, so the twenty output times
    // below stay twenty after the ends are merged in.
    model->grid().discretization->periods[0].Length = 500.0;
    model->grid().discretization->periods[1].Length = 500.0;
    transport.NPRS = 1;
    transport.TIMPRS.clear();
    for (int step = 1; step <= 20; ++step)
        transport.TIMPRS.append(50.0 * step);
    QList<double> all;
    for (double time : transport.TIMPRS)
        all.append(time);
    EXPECT_EQ(ConcentrationFileShortfall::note(transport, dis, recordsAt(all)), "") << "a whole run";
    EXPECT_EQ(ConcentrationFileShortfall::note(transport, dis, recordsAt({50.0})),
              "Incomplete: the concentration file holds 1 of the 20 output times its transport run should have "
              "written, the last at t = 50 of 1000: the run did not end normally.");
    EXPECT_EQ(ConcentrationFileShortfall::note(transport, dis, {}),
              "Incomplete: the concentration file holds none of the 20 output times its transport run should have "
              "written (to t = 1000): the run did not end normally.");
    // Takes out t = 200. The file then holds 19 of 20 times but still reaches 1000, and reaching
    // the end is what decides.
    all.removeAt(3);
    EXPECT_EQ(ConcentrationFileShortfall::note(transport, dis, recordsAt(all)), "")
        << "a file that reaches the end: its times may be those of settings changed since";
    // Now t = 1000 is gone too: 18 times remain and the last is 950, so the note appears.
    all.removeLast();
    EXPECT_EQ(ConcentrationFileShortfall::note(transport, dis, recordsAt(all)),
              "Incomplete: the concentration file holds 18 of the 20 output times its transport run should have "
              "written, the last at t = 950 of 1000: the run did not end normally.");
    // Saved every -NPRS transport steps: each time the file holds is an output of the run.
    for (const auto& [nprs, saved] : {std::pair<int, const char*>{-1, "every transport step"},
                                      std::pair<int, const char*>{-4, "every 4 transport steps"}}) {
        // The number of transport steps is not known beforehand, so the note gives the count found
        // and the saving interval, without a total to compare it with.
        transport.NPRS = nprs;
        EXPECT_EQ(ConcentrationFileShortfall::note(transport, dis, recordsAt({0.5, 2.0})).toStdString(),
                  std::string("Incomplete: the concentration file holds 2 times its transport run saved (") + saved +
                      "), the last at t = 2 of 1000: the run did not end normally.");
    }
    EXPECT_EQ(ConcentrationFileShortfall::note(transport, dis, recordsAt({1000.0})), "") << "a whole run";
    // With no record at all the note falls back on the times that are certain, the two period ends
    // at 500 and 1000.
    EXPECT_TRUE(ConcentrationFileShortfall::note(transport, dis, {}).startsWith(
        "Incomplete: the concentration file holds none of the 2 output times"));
    transport.SAVUCN = false;
    EXPECT_EQ(ConcentrationFileShortfall::note(transport, dis, {}), "") << "a run that saves no file";
}

}  // namespace
