#pragma once

#include <QString>

// One step of a package's long operation (building its files, checking or importing its data),
// as the run dialog and the status bar show it. The model says what is done, to which package
// and on which part of its data; the interface words it.
struct ProgressStep {
    enum Action {
        None,  // nothing under way
        BuildInputFile,
        BuildTemplateFile,
        CheckData,
        CheckElevations,
        CheckConfiningBedThickness,
        Import,
        ImportWellFile,
        RemoveWells,
        EachPeriod,  // a pass over the package's stress periods
        BuildPestFiles,  // one of the PEST run's files (the part names which)
    };
    // The part of the package's data (or of the run's files) the step is on; the periodic and
    // layered parts are numbered.
    enum Part {
        Whole,
        StressPeriod,
        Layer,
        ZoneArrayOfLayer,
        BoundaryOfLayer,  // the layer's IBOUND array
        StartingHeadOfLayer,
        FirstLayerTop,
        LayerBottom,
        ConfiningBedBottom,  // the bottom of the confining bed beneath the layer
        SinkSourceCount,     // counting the transport model's sinks and sources (MXSS)
        // The files of a PEST run.
        PestControlData,
        PestGridSpecification,
        PestBoreCoordinates,
        PestBoreInfo,
        PestStreamflowPoints,
        PestStreamflowTimes,
        PestLakePoints,
        PestLakeStageTimes,
        PestHeadBoreSamples,
        PestHeadMod2obsInput,
        PestDrawdownBoreSamples,
        PestDrawdownMod2obsInput,
        PestInstructions,
        PestBatchAndSettings,
    };

    Action action = None;
    QString package;  // the package's display name
    Part part = Whole;
    int number = 0;  // of the period or layer, from 1
    int count = 0;   // periods or layers in all; 0 when not told

    static ProgressStep of(Action action, const QString& package, Part part = Whole, int number = 0, int count = 0)
    {
        return ProgressStep{action, package, part, number, count};
    }

    bool operator==(const ProgressStep& other) const
    {
        return action == other.action && package == other.package && part == other.part && number == other.number
               && count == other.count;
    }
    bool operator!=(const ProgressStep& other) const { return !(*this == other); }
};
