#pragma once

#include "core/gsflow/GsflowData.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "support/BenchModflowModel.h"
#include "support/BenchProject.h"
#include "support/PairedTiming.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <memory>

// A model in a bench project whose GSFLOW files the benchmarks write; messages go nowhere.
// Georeference the model before makeGrid, and store its HRU grid before taking its GSFLOW data.
struct GsflowBenchModel
{
    GsflowBenchModel()
    {
        silenceBenchMessages();
        model = std::make_unique<ZModflowData>(nullptr, QString());
        model->setProjectFolder(project.folder.path());
    }

    // One layer 10 thick with its top at 10 and one stress period of the given days, over
    // columns x rows cells spanning width x height; sets ready and the model's folder.
    bool makeGrid(int columns, int rows, double width, double height, double days)
    {
        ready = model->InitializeNewModel([&](ZModflowDiscretization& dis) {
            dis.NCOL = columns;
            dis.NROW = rows;
            dis.NLAY = 1;
            dis.NPER = 1;
            dis.newTotalWidthOfColumns = width;
            dis.newTotalWidthOfRows = height;
            dis.newTotalThickness = 10;
            dis.newTopElevation = 10;
            dis.newSimulationLength = days;
            return true;
        });
        folder = model->GetModelFolderPath(true);
        return ready;
    }

    BenchProject project;
    std::unique_ptr<ZModflowData> model;
    QString folder;
    bool ready = false;
};

// The program's writing of GSFLOW files (write(GsflowData&) answers whether every file was
// written) and its bare baseline, paired in the same iterations on a model kept between
// benchmarks. False, with the benchmark skipped, when the model could not be made or a side
// did not write its files; the caller then compares the two sides' contents.
template <class Write, class Bare>
bool pairedGsflowWrites(benchmark::State& state, GsflowBenchModel& data, Write&& write, Bare&& bare)
{
    data.project.use();
    if (!data.ready) {
        state.SkipWithError("the model could not be made");
        return false;
    }
    GsflowData& gsflow = *data.model->GetGsflowData();  // made with the model
    bool programWrote = true, bareWrote = true;
    paired_timing::run(
        state, [&] { programWrote = write(gsflow) && programWrote; }, [&] { bareWrote = bare() && bareWrote; });
    if (!programWrote)
        state.SkipWithError("the program did not write its files");
    else if (!bareWrote)
        state.SkipWithError("the baseline did not write its files");
    return programWrote && bareWrote;
}
