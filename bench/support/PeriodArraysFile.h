#pragma once

#include "support/BareModelData.h"
#include "support/BareText.h"
#include "support/BenchProject.h"
#include "support/PairedTiming.h"
#include "support/SameValues.h"

#include "core/model/ZModflowPackage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

// A package file of stress periods (recharge, evapotranspiration) whose periods either give
// stored arrays of their own or reuse the last ones.
struct PeriodArraysFile
{
    const char* extension;  // "rch": the program's "modflow.rch" against the bare "bare.rch"
    int periods;
    std::vector<int> periodsWithArrays;
    std::vector<const char*> arrays;  // stored rows of a period, in the file's order
    const char* integerArray;         // the one written as integers
    int columns;
    const char* givenFlags;   // a period's flags line when it gives arrays, and when it reuses them
    const char* reusedFlags;
    const char* flagsLabel;
};

// The program's file against the same rows read with sqlite3 and zlib and printed by a plain
// writer (std::to_chars, 20 values a line and a line end after each row), timed in the same
// iterations; the arrays and lines of both files must hold the same text.
inline void periodArraysAgainstBareLoop(benchmark::State& state, const BenchProject& project, ZModflowPackage& package,
                                        const PeriodArraysFile& f)
{
    const QString folder = project.folder.path() + "/";
    const QString programPath = folder + "modflow." + f.extension, barePath = folder + "bare." + f.extension;
    BareModelData bare(project.path);
    std::vector<double> values;
    bool rowsRead = true;
    auto program = [&] {
        package.setRebuildWanted(true);
        benchmark::DoNotOptimize(package.WriteInputFile(nullptr, folder));
    };
    auto bareLoop = [&] {
        BareText file(barePath);
        for (int period = 0; period < f.periods; ++period) {
            const bool given = std::count(f.periodsWithArrays.begin(), f.periodsWithArrays.end(), period) > 0;
            file.text(((given ? f.givenFlags : f.reusedFlags) + std::string(" -- ") + f.flagsLabel + ". Stress Period "
                       + std::to_string(period + 1) + "\r\n")
                          .c_str());
            if (!given)
                continue;
            for (const char* name : f.arrays) {
                rowsRead = bare.readDoubles("bench", name, -1, period, -1, values) && rowsRead;
                file.internalArray(values, size_t(f.columns), std::string(name) == f.integerArray);
            }
        }
    };
    program();
    bareLoop();
    if (!rowsRead || !sameValues(programPath, barePath)) {
        state.SkipWithError("the sides wrote different values");
        return;
    }
    paired_timing::run(state, program, bareLoop);
}
