#include "core/gsflow/GsflowData.h"

#include <gtest/gtest.h>

namespace {

// The run dialog shows the GSFLOW build's steps as the interface captions them: the step's number
// of the 25, its name, and the observation data's progress by day.
TEST(GsflowBuildCaptions, EachStepIsCaptionedByItsNumberAndName)
{
    struct Case {
        GsflowBuildStep step;
        int day;
        const char* caption;
    };
    const Case cases[] = {
        {GsflowBuildStep::ControlFile, 0, "Building GSFLOW Input Files (1 of 25): Control File"},
        {GsflowBuildStep::ReadTmin, 0, "Building GSFLOW Input Files (11 of 25): Read Tmin Observation Data"},
        {GsflowBuildStep::ObservationData, 0, "Building GSFLOW Input Files (12 of 25): Write Observation Data"},
        {GsflowBuildStep::ObservationData, 11, "Building GSFLOW Input Files (12 of 25): Observation Data (day 11/365)"},
        {GsflowBuildStep::Dimension, 0, "Building GSFLOW Input Files (13 of 25): Dimension"},
        {GsflowBuildStep::SoilZoneModule, 0, "Building GSFLOW Input Files (25 of 25): Soil Zone Module"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GsflowData::stepCaption(c.step, c.day, 365).toStdString(), c.caption);
}

}  // namespace
