/*
 * Looks up the progress caption of a model operation and passes it through Qt's translation, which
 * returns the English text when no translation is installed.
 */
#include "common/ProgressTaskTexts.h"

#include <QCoreApplication>

namespace {

QString captionText(const char* source)
{
    return QCoreApplication::translate("ProgressTaskTexts", source);
}

}  // namespace

QString ProgressTaskTexts::caption(ProgressTask task)
{
    // There is no default branch, so a compiler can warn about a task without a caption; such a
    // value gets an empty string.
    switch (task) {
    case ProgressTask::RefineGrid:
        return captionText("Refine Model Grid");
    case ProgressTask::ImportModelData:
        return captionText("Importing Model Data...");
    case ProgressTask::ImportTransportModelData:
        return captionText("Importing Transport Model Data...");
    case ProgressTask::ImportPackageFile:
        return captionText("Importing...");
    case ProgressTask::CalculatedHeads:
        return captionText("Please wait...");
    case ProgressTask::ConcentrationSummary:
        return captionText("Creating Concentration Summary");
    case ProgressTask::ProductionConcentrationSummary:
        return captionText("Creating Production Concentration Summary");
    }
    return QString();
}
