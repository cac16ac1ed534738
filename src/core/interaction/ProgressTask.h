#pragma once

// The long model operations that show their progress; the interface captions each one.
enum class ProgressTask {
    RefineGrid,
    ImportModelData,
    ImportTransportModelData,
    ImportPackageFile,
    CalculatedHeads,
    ConcentrationSummary,
    ProductionConcentrationSummary,
};
