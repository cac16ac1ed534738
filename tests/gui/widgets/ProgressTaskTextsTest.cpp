/*
 * Checks the wording that ProgressTaskTexts::step() gives a reported step. Step::of() takes a
 * task, a package name and, where needed, a part with its number and total; the table pairs each
 * such step with the complete line expected for it. The comparison is exact, so punctuation,
 * spacing and the ending count as much as the words.
 */
#include "gui/widgets/ProgressTaskTexts.h"

#include <gtest/gtest.h>

namespace {

using Step = ProgressStep;

}  // namespace

// The lines the run dialog and the status bar show for the steps the model reports.
TEST(ProgressTaskTexts, EachStepIsWordedWithItsPackageAndPart)
{
    // The rows that build input or template files and those that check data carry this ending, on
    // a second line of its own. The PEST, import, well removal and per-period rows do not.
    const QString esc = "\nPress Esc to Stop.";
    struct Case {
        ProgressStep step;
        QString text;
    };
    // A numbered part usually reads as number/total, so 2 and 5 give "Stress Period 2/5". The
    // thickness check and EachPeriod drop the total, and RemoveWells and ImportWellFile drop the
    // package name. The name with %2 and %3 must come out unchanged: filling a text by chained
    // QString::arg() calls would take those as places for the later values. The last two rows
    // expect an empty line, for a default step and for an import with a part it has no words for.
    const Case cases[] = {
        {Step::of(Step::BuildInputFile, "Well (WEL)"), "Building Input File for Well (WEL)" + esc},
        {Step::of(Step::BuildInputFile, "Well (WEL)", Step::StressPeriod, 2, 5),
         "Building Input File for Well (WEL); Stress Period 2/5" + esc},
        {Step::of(Step::BuildTemplateFile, "River (RIV)", Step::StressPeriod, 1, 3),
         "Building Template File for River (RIV); Stress Period 1/3" + esc},
        {Step::of(Step::BuildTemplateFile, "Interbed Storage (IBS)", Step::Layer, 3, 4),
         "Building Template File for Interbed Storage (IBS); Layer 3/4" + esc},
        {Step::of(Step::BuildInputFile, "Basic (BAS6)", Step::StartingHeadOfLayer, 1, 2),
         "Building Input File for Basic (BAS6); Starting Head for Layer 1/2" + esc},
        {Step::of(Step::BuildInputFile, "Zone Budget", Step::ZoneArrayOfLayer, 2, 2),
         "Building Input File for Zone Budget; Zone Array for Layer 2/2" + esc},
        {Step::of(Step::BuildInputFile, "Discretization (DIS)", Step::FirstLayerTop),
         "Building Input File for Discretization (DIS); Top Elevation of First Layer" + esc},
        {Step::of(Step::BuildInputFile, "Discretization (DIS)", Step::ConfiningBedBottom, 1, 3),
         "Building Input File for Discretization (DIS); Bottom Elevation of Quasi-3D Confining Bed for Layer 1/3" + esc},
        {Step::of(Step::BuildInputFile, "Sink and Source Mixing (SSM)", Step::SinkSourceCount),
         "Building Input File for Sink and Source Mixing (SSM); Counting Sinks and Sources (MXSS)" + esc},
        // A PEST run's files are named by the part alone.
        {Step::of(Step::BuildPestFiles, "", Step::PestControlData), "Building PEST Control Data file"},
        {Step::of(Step::BuildPestFiles, "", Step::PestBatchAndSettings), "Building Batch and Setting files"},
        {Step::of(Step::CheckData, "Reservoir (RES)"), "Checking data for Reservoir (RES)" + esc},
        {Step::of(Step::CheckData, "Lake (LAK)", Step::StressPeriod, 4, 4), "Checking data for Lake (LAK); Stress Period 4/4" + esc},
        {Step::of(Step::CheckConfiningBedThickness, "Discretization (DIS)", Step::Layer, 2, 3),
         "Checking thickness of Semi-3D Confining Bed for Discretization (DIS); Layer 2" + esc},
        {Step::of(Step::Import, "Stream (STR)"), "Importing Stream (STR)..."},
        {Step::of(Step::Import, "Stream (STR)", Step::StressPeriod, 2, 3), "Importing Stream (STR) Period 2/3..."},
        {Step::of(Step::Import, "Layer-Property Flow (LPF)", Step::Layer, 1, 2), "Importing Layer-Property Flow (LPF) Layer 1/2..."},
        {Step::of(Step::ImportWellFile, "Well (WEL)"), "Import in progress..."},
        {Step::of(Step::RemoveWells, "Well (WEL)", Step::StressPeriod, 3, 7), "Working...Period 3/7"},
        {Step::of(Step::EachPeriod, "Stream (STR)", Step::StressPeriod, 2, 3), "Stress Period 2:"},
        {Step::of(Step::BuildInputFile, "Odd %2 and %3 name", Step::Layer, 1, 1),
         "Building Input File for Odd %2 and %3 name; Layer 1/1" + esc},
        {Step(), ""},
        {Step::of(Step::Import, "Stream (STR)", Step::ZoneArrayOfLayer, 1, 1), ""},
    };
    for (const Case& c : cases) {
        // Names the failing row by its expected text; the two rows that expect an empty line give
        // an empty trace.
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(ProgressTaskTexts::step(c.step), c.text);
    }
}
