#pragma once

// The steps of building a model's GSFLOW input files, in their order: the first is step 1 of
// kGsflowBuildStepCount. The interface captions each one while the build runs.
enum class GsflowBuildStep {
    ControlFile,
    // The observed series reloaded into the observation points, one kind a step.
    ReadHumidity,
    ReadPanEvaporation,
    ReadPotentialET,
    ReadPrecipitation,
    ReadRunoff,
    ReadSnowDepth,
    ReadSolarRadiation,
    ReadWindSpeed,
    ReadTmax,
    ReadTmin,
    // The station names and the data file; its progress is told by day.
    ObservationData,
    Dimension,
    GsflowModule,
    CascadeFlowModule,
    PrecipitationModule,
    TemperatureModule,
    SolarRadiationModule,
    PotentialETModule,
    TranspirationModule,
    InterceptionModule,
    SnowModule,
    SurfaceRunoffModule,
    DepressionStorageModule,
    SoilZoneModule,
};

constexpr int kGsflowBuildStepCount = int(GsflowBuildStep::SoilZoneModule) + 1;
