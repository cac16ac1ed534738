#include "common/ProgressTaskTexts.h"

#include <QCoreApplication>

namespace {

QString text(const char* source)
{
    return QCoreApplication::translate("ProgressTaskTexts", source);
}

}  // namespace

QString ProgressTaskTexts::caption(ProgressTask task)
{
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
    return QString();
}
