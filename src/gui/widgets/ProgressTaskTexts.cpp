/*
 * Turns progress values into the translated text a person reads. A caption comes straight from a
 * switch over the task. A step's line comes from a table keyed by action and part: the matching
 * row's format is translated first and its placeholders are filled afterwards, so translators see
 * the bare format and may reorder the placeholders. Either lookup gives an empty string when
 * nothing matches. There is no state besides the constant table.
 */
#include "gui/widgets/ProgressTaskTexts.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// Looks the source text up in the installed translators at the moment of the call, so a change of
// language shows from the next call on. The context name must equal the one in the table's
// QT_TRANSLATE_NOOP marks, or the lookup finds nothing and returns the source text unchanged.
QString text(const char* source)
{
    return QCoreApplication::translate("ProgressTaskTexts", source);
}

// %1 is the package, %2 the number of the period or layer, %3 their count.
struct StepText {
    // Action and part together form the key of a row.
    ProgressStep::Action action;
    ProgressStep::Part part;
    // The untranslated source text. It points at a string literal, so the row owns nothing and the
    // pointer stays valid for the whole run.
    const char* format;
};

// Each pair of action and part occurs once, so the order of the rows does not affect the result. A
// new pair needs a row here, otherwise its step has no text. QT_TRANSLATE_NOOP only marks the
// literal for extraction and leaves it as it is; the translation happens at lookup. A format may
// leave placeholders out: the rows for a whole package use %1 alone, and the one for removing
// wells uses just %2 and %3. The build and check rows for packages carry the Esc hint on a second
// line, while the PEST, import and well removal rows do not.
const StepText kStepTexts[] = {
    {ProgressStep::BuildInputFile, ProgressStep::Whole, QT_TRANSLATE_NOOP("ProgressTaskTexts", "Building Input File for %1\nPress Esc to Stop.")},
    {ProgressStep::BuildInputFile, ProgressStep::StressPeriod,
     QT_TRANSLATE_NOOP("ProgressTaskTexts", "Building Input File for %1; Stress Period %2/%3\nPress Esc to Stop.")},
    {ProgressStep::BuildInputFile, ProgressStep::Layer,
     QT_TRANSLATE_NOOP("ProgressTaskTexts", "Building Input File for %1; Layer %2/%3\nPress Esc to Stop.")},
    {ProgressStep::BuildInputFile, ProgressStep::ZoneArrayOfLayer,
     QT_TRANSLATE_NOOP("ProgressTaskTexts", "Building Input File for %1; Zone Array for Layer %2/%3\nPress Esc to Stop.")},
    {ProgressStep::BuildInputFile, ProgressStep::BoundaryOfLayer,
     QT_TRANSLATE_NOOP("ProgressTaskTexts", "Building Input File for %1; IBOUND for Layer %2/%3\nPress Esc to Stop.")},
    {ProgressStep::BuildInputFile, ProgressStep::StartingHeadOfLayer,
     QT_TRANSLATE_NOOP("ProgressTaskTexts", "Building Input File for %1; Starting Head for Layer %2/%3\nPress Esc to Stop.")},
    {ProgressStep::BuildInputFile, ProgressStep::FirstLayerTop,
     QT_TRANSLATE_NOOP("ProgressTaskTexts", "Building Input File for %1; Top Elevation of First Layer\nPress Esc to Stop.")},
    {ProgressStep::BuildInputFile, ProgressStep::LayerBottom,
     QT_TRANSLATE_NOOP("ProgressTaskTexts", "Building Input File for %1; Bottom Elevation of Layer %2/%3\nPress Esc to Stop.")},
    {ProgressStep::BuildInputFile, ProgressStep::ConfiningBedBottom,
     QT_TRANSLATE_NOOP("ProgressTaskTexts",
                       "Building Input File for %1; Bottom Elevation of Quasi-3D Confining Bed for Layer %2/%3\nPress Esc to Stop.")},
    {ProgressStep::BuildInputFile, ProgressStep::SinkSourceCount,
     QT_TRANSLATE_NOOP("ProgressTaskTexts", "Building Input File for %1; Counting Sinks and Sources (MXSS)\nPress Esc to Stop.")},
    {ProgressStep::BuildTemplateFile, ProgressStep::Whole,
     QT_TRANSLATE_NOOP("ProgressTaskTexts", "Building Template File for %1\nPress Esc to Stop.")},
    {ProgressStep::BuildTemplateFile, ProgressStep::StressPeriod,
     QT_TRANSLATE_NOOP("ProgressTaskTexts", "Building Template File for %1; Stress Period %2/%3\nPress Esc to Stop.")},
    {ProgressStep::BuildTemplateFile, ProgressStep::Layer,
     QT_TRANSLATE_NOOP("ProgressTaskTexts", "Building Template File for %1; Layer %2/%3\nPress Esc to Stop.")},
    {ProgressStep::CheckData, ProgressStep::Whole, QT_TRANSLATE_NOOP("ProgressTaskTexts", "Checking data for %1\nPress Esc to Stop.")},
    {ProgressStep::CheckData, ProgressStep::StressPeriod,
     QT_TRANSLATE_NOOP("ProgressTaskTexts", "Checking data for %1; Stress Period %2/%3\nPress Esc to Stop.")},
    {ProgressStep::CheckData, ProgressStep::Layer,
     QT_TRANSLATE_NOOP("ProgressTaskTexts", "Checking data for %1; Layer %2/%3\nPress Esc to Stop.")},
    {ProgressStep::CheckElevations, ProgressStep::Layer,
     QT_TRANSLATE_NOOP("ProgressTaskTexts", "Checking elevation data for %1; Layer %2/%3\nPress Esc to Stop.")},
    {ProgressStep::CheckConfiningBedThickness, ProgressStep::Layer,
     QT_TRANSLATE_NOOP("ProgressTaskTexts", "Checking thickness of Semi-3D Confining Bed for %1; Layer %2\nPress Esc to Stop.")},
    {ProgressStep::BuildPestFiles, ProgressStep::PestControlData, QT_TRANSLATE_NOOP("ProgressTaskTexts", "Building PEST Control Data file")},
    {ProgressStep::BuildPestFiles, ProgressStep::PestGridSpecification, QT_TRANSLATE_NOOP("ProgressTaskTexts", "Building PEST Grid Specification file")},
    {ProgressStep::BuildPestFiles, ProgressStep::PestBoreCoordinates, QT_TRANSLATE_NOOP("ProgressTaskTexts", "Building Bore Coordinate file")},
    {ProgressStep::BuildPestFiles, ProgressStep::PestBoreInfo, QT_TRANSLATE_NOOP("ProgressTaskTexts", "Building Bore Info file")},
    {ProgressStep::BuildPestFiles, ProgressStep::PestStreamflowPoints, QT_TRANSLATE_NOOP("ProgressTaskTexts", "Building Streamflow Observation Point file")},
    {ProgressStep::BuildPestFiles, ProgressStep::PestStreamflowTimes, QT_TRANSLATE_NOOP("ProgressTaskTexts", "Building Streamflow Observation Time file")},
    {ProgressStep::BuildPestFiles, ProgressStep::PestLakePoints, QT_TRANSLATE_NOOP("ProgressTaskTexts", "Building Lake Observation Point file")},
    {ProgressStep::BuildPestFiles, ProgressStep::PestLakeStageTimes, QT_TRANSLATE_NOOP("ProgressTaskTexts", "Building Lake Stage Observation Time file")},
    {ProgressStep::BuildPestFiles, ProgressStep::PestHeadBoreSamples, QT_TRANSLATE_NOOP("ProgressTaskTexts", "Building bore sample file for head")},
    {ProgressStep::BuildPestFiles, ProgressStep::PestHeadMod2obsInput, QT_TRANSLATE_NOOP("ProgressTaskTexts", "Building MOD2OBS input file for head")},
    {ProgressStep::BuildPestFiles, ProgressStep::PestDrawdownBoreSamples, QT_TRANSLATE_NOOP("ProgressTaskTexts", "Building bore sample file for drawdown")},
    {ProgressStep::BuildPestFiles, ProgressStep::PestDrawdownMod2obsInput, QT_TRANSLATE_NOOP("ProgressTaskTexts", "Building MOD2OBS input file for drawdown")},
    {ProgressStep::BuildPestFiles, ProgressStep::PestInstructions, QT_TRANSLATE_NOOP("ProgressTaskTexts", "Building Instruction files")},
    {ProgressStep::BuildPestFiles, ProgressStep::PestBatchAndSettings, QT_TRANSLATE_NOOP("ProgressTaskTexts", "Building Batch and Setting files")},
    {ProgressStep::Import, ProgressStep::Whole, QT_TRANSLATE_NOOP("ProgressTaskTexts", "Importing %1...")},
    {ProgressStep::Import, ProgressStep::StressPeriod, QT_TRANSLATE_NOOP("ProgressTaskTexts", "Importing %1 Period %2/%3...")},
    {ProgressStep::Import, ProgressStep::Layer, QT_TRANSLATE_NOOP("ProgressTaskTexts", "Importing %1 Layer %2/%3...")},
    {ProgressStep::ImportWellFile, ProgressStep::Whole, QT_TRANSLATE_NOOP("ProgressTaskTexts", "Import in progress...")},
    {ProgressStep::RemoveWells, ProgressStep::StressPeriod, QT_TRANSLATE_NOOP("ProgressTaskTexts", "Working...Period %2/%3")},
    {ProgressStep::EachPeriod, ProgressStep::StressPeriod, QT_TRANSLATE_NOOP("ProgressTaskTexts", "Stress Period %2:")},
};

// The format with its %1..%3 replaced in one pass, so that a package name holding a "%2" stays.
QString filled(const QString& format, const ProgressStep& step)
{
    // Position 0 answers to %1, position 1 to %2 and position 2 to %3. The numbers are converted
    // even if the format does not use them.
    const QString values[] = {step.package, QString::number(step.number), QString::number(step.count)};
    QString result;
    // Only the format is scanned, never the text already inserted. With package "A%2", number 4
    // and count 9, "Importing %1 Layer %2/%3..." becomes "Importing A%2 Layer 4/9...", whereas
    // chained arg() calls would also replace the %2 inside the name.
    for (int i = 0; i < format.size(); ++i) {
        // The length check comes before the look at the next character, so a percent sign at the
        // very end gives -1. digitValue() also gives -1 for a character that is not a digit.
        const int index = format.at(i) == QLatin1Char('%') && i + 1 < format.size() ? format.at(i + 1).digitValue() : -1;
        // Just one digit is read: "%12" yields the package followed by a 2. "%0" and "%4" to "%9"
        // fall outside the range and are copied as they stand.
        if (index >= 1 && index <= int(std::size(values))) {
            result += values[index - 1];
            // Steps onto the digit; the loop's own increment then moves past it.
            ++i;
        } else {
            // Copies one character only, so after a plain percent sign the next character is
            // examined afresh: "%%1" gives a percent sign and then the package.
            result += format.at(i);
        }
    }
    return result;
}

}  // namespace

QString ProgressTaskTexts::caption(ProgressTask task)
{
    // There is no default case, which lets compilers that check switches over enumerations warn
    // when a task has no caption.
    switch (task) {
    case ProgressTask::RefineGrid:
        return text("Refine Model Grid");
    case ProgressTask::ImportModelData:
        return text("Importing Model Data...");
    case ProgressTask::ImportTransportModelData:
        return text("Importing Transport Model Data...");
    case ProgressTask::ImportPackageFile:
        return text("Importing...");
    case ProgressTask::CalculatedHeads:
        return text("Please wait...");
    case ProgressTask::ConcentrationSummary:
        return text("Creating Concentration Summary");
    case ProgressTask::ProductionConcentrationSummary:
        return text("Creating Production Concentration Summary");
    }
    // Reached only by a value that matches none of the cases.
    return QString();
}

// Searches the table from the top and stops at the first row where both halves of the key agree.
// The translated format, not the source, goes to filled(), so the placeholders must survive
// translation.
QString ProgressTaskTexts::step(const ProgressStep& step)
{
    for (const StepText& row : kStepTexts)
        if (row.action == step.action && row.part == step.part)
            return filled(text(row.format), step);
    return QString();
}
