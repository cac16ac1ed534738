#include "core/model/DiscretizationLimits.h"

#include "core/formats/GridCellLimit.h"

#include <gtest/gtest.h>

namespace {

constexpr quint64 kGigabyte = 1024ull * 1024 * 1024;

}  // namespace

// The cases the import met: 2 layers of 10000 × 10000 cells, a million periods, and steps per
// period up to the largest integer, against machines of 24, 16 and 2 GB; and grids of more cells
// than a model may have on any machine.
TEST(DiscretizationLimits, CountsAreWeighedAgainstTheMachinesMemory)
{
    struct Case { const char* what; quint64 memory; qint64 layers, rows, columns, periods, steps; const char* refusal; };
    const Case cases[] = {
        {"engine test model", 24 * kGigabyte, 3, 15, 15, 2, 20, nullptr},
        {"a million cells in ten layers", 24 * kGigabyte, 10, 1000, 1000, 1000, 100, nullptr},
        {"two layers of 10^8 cells, 16 GB machine", 16 * kGigabyte, 2, 10000, 10000, 1, 1, "NLAY 2, NROW 10000 and NCOL 10000"},
        {"a million periods", 24 * kGigabyte, 1, 1, 1, 1000000, 1, nullptr},
        {"a million periods, small machine", 2 * kGigabyte, 1, 1, 1, 1000000, 1, "NPER 1000000"},
        {"steps beyond the cap", 24 * kGigabyte, 1, 1, 1, 1, 2147483647, "NSTP 2147483647 is more than the 100000"},
        {"steps at the cap", 24 * kGigabyte, 1, 1, 1, 1, 100000, nullptr},
        {"memory unknown: the most cells a model may have", 0, 1, 10000, 10000, 1000000, 100000, nullptr},
        {"memory unknown: more cells than a model may have", 0, 2, 10000, 10000, 1, 1,
         "The grid of NLAY 2, NROW 10000 and NCOL 10000 has 200000000 cells, more than the 100000000 a model may have."},
        {"16384 × 16384 cells, a machine of a terabyte", 1024 * kGigabyte, 1, 16384, 16384, 1, 1,
         "has 268435456 cells, more than the 100000000"},
        {"counts whose product passes 64 bits", 1024 * kGigabyte, 2147483647, 2147483647, 2147483647, 1, 1,
         "more than the 100000000"},
    };
    for (const Case& c : cases) {
        const DiscretizationLimits limits(c.memory);
        QString refusal = limits.gridRefusal(c.layers, c.rows, c.columns);
        if (refusal.isEmpty())
            refusal = limits.periodRefusal(c.periods);
        if (refusal.isEmpty())
            refusal = limits.timeStepRefusal(c.steps, 0, c.periods);
        if (c.refusal)
            EXPECT_TRUE(refusal.contains(c.refusal)) << c.what << ": " << refusal.toStdString();
        else
            EXPECT_TRUE(refusal.isEmpty()) << c.what << ": " << refusal.toStdString();
    }
}

TEST(DiscretizationLimits, StepsOfAllPeriodsCountTogether)
{
    const DiscretizationLimits limits(kGigabyte);
    EXPECT_TRUE(limits.timeStepRefusal(100000, 0, 10).isEmpty());
    const QString refusal = limits.timeStepRefusal(100000, 1000000, 10);
    EXPECT_TRUE(refusal.contains("brings the time steps to 1100000")) << refusal.toStdString();
    EXPECT_GT(DiscretizationLimits::physicalMemory(), 0u);
}

// What a grid takes is its four arrays of every cell and the points of every cell of a layer: 10^8
// cells in one layer take 9.6 GB, in ten layers 3.8 GB. A grid may take half the machine's memory.
TEST(DiscretizationLimits, AGridIsWeighedByTheBytesItTakes)
{
    struct Case { const char* what; quint64 memory; qint64 layers, rows, columns; const char* refusal; };
    const Case cases[] = {
        {"10^8 cells in a layer, 32 GiB", 32 * kGigabyte, 1, 10000, 10000, nullptr},
        {"10^8 cells in a layer, 16 GiB", 16 * kGigabyte, 1, 10000, 10000,
         "The grid of NLAY 1, NROW 10000 and NCOL 10000 takes about 9600000000 bytes (8.9 GiB) of memory, more than "
         "the 8589934592 bytes (8.0 GiB) a grid may take on this computer (half of its memory)."},
        {"10^8 cells in ten layers, 8 GiB", 8 * kGigabyte, 10, 1000, 10000, nullptr},
        {"10^8 cells in ten layers, 4 GiB", 4 * kGigabyte, 10, 1000, 10000, "takes about 3840000000 bytes (3.6 GiB)"},
        {"a thousand cells, memory unknown", 0, 1, 10, 100, nullptr},
    };
    for (const Case& c : cases) {
        const QString refusal = DiscretizationLimits(c.memory).gridRefusal(c.layers, c.rows, c.columns);
        EXPECT_EQ(refusal, GridCellLimit::refusal(c.layers, c.rows, c.columns, c.memory)) << c.what;
        EXPECT_EQ(GridCellLimit::fits(c.layers, c.rows, c.columns, c.memory), refusal.isEmpty()) << c.what;
        if (c.refusal)
            EXPECT_TRUE(refusal.contains(c.refusal)) << c.what << ": " << refusal.toStdString();
        else
            EXPECT_TRUE(refusal.isEmpty()) << c.what << ": " << refusal.toStdString();
    }
    EXPECT_EQ(GridCellLimit::physicalMemory(), DiscretizationLimits::physicalMemory());
}
