// Calculated streamflows and lake stages at the observation points, from the gage files.
#include "observations/ZObservation.h"

#include "streams/ZModflowSFR2Cell.h"
#include "model/ZModflowData.h"
#include "model/ZModflowPackageOutputs.h"
#include "observations/GageOutputFile.h"

#include <QFileInfo>

namespace {

void appendRows(ObservationPoint& point, const QList<QPair<double, double>>& rows,
                QList<TimeValue> ObservationPoint::*observed, QList<TimeValue> ObservationPoint::*calculated)
{
    for (const auto& row : rows) {
        TimeValue value;
        value.elapsedTime = row.first;
        value.calculatedValue = row.second;
        ZObservation::InterpolateValue(point.*observed, row.first, &value.observedValue, &value.weight);
        (point.*calculated).append(value);
    }
}

}  // namespace

void ZObservation::ComputeCalculatedStreamflows()
{
    if (!model)
        return;
    // The program's own gage file and those of an imported model's gage units.
    QStringList paths;
    const ZModflowPackageOutputs* streams = model->packageSet.packageOutputs(PackageKind::SFR2);
    QStringList names{model->results.reachprobeFileName};
    // A gage on a unit another package's output shares is in that output's file.
    for (const NameFileOutput& file : streams ? streams->streamGageFiles() : QList<NameFileOutput>())
        names << model->writtenOutputFileName(file);
    for (const QString& name : qAsConst(names))
        if (QFileInfo::exists(model->GetModelFolderPath(false) + name))
            paths << model->GetModelFolderPath(false) + name;
    if (paths.isEmpty())
        return;
    QMap<QString, const ZModflowSFR2Cell*> reachOf;
    for (ObservationPoint& point : points) {
        point.streamflowCalculated.clear();
        point.streamflowComputed = false;
        if (const ZModflowSFR2Cell* reach = model->FindGagedReach(point.id))
            reachOf.insert(point.id, reach);
    }
    QList<GageOutputFile::Gage> gages;
    bool read = false;
    for (const QString& path : qAsConst(paths)) {
        QList<GageOutputFile::Gage> ofFile;
        if (!reachOf.isEmpty() && GageOutputFile::readStreamGages(path, ofFile)) {
            read = true;
            gages += ofFile;
        }
    }
    if (!read)
        return;
    for (auto it = reachOf.cbegin(); it != reachOf.cend(); ++it) {
        ObservationPoint& point = points[it.key()];
        for (const GageOutputFile::Gage& gage : gages)
            if (gage.segment == it.value()->iseg && gage.reach == it.value()->ireach)
                appendRows(point, gage.rows, &ObservationPoint::streamflowObserved,
                           &ObservationPoint::streamflowCalculated);
        point.touchedInPass = false;
        point.streamflowComputed = true;
    }
}

void ZObservation::ComputeCalculatedStages()
{
    if (!model)
        return;
    QStringList paths;
    const ZModflowPackageOutputs* lakes = model->packageSet.packageOutputs(PackageKind::LAK);
    for (const NameFileOutput& file : lakes ? lakes->outputFiles() : QList<NameFileOutput>())
        if (const QString name = model->writtenOutputFileName(file); QFileInfo::exists(model->GetModelFolderPath(false) + name))
            paths << model->GetModelFolderPath(false) + name;
    if (paths.isEmpty())
        return;
    QMap<QString, int> lakeOf;
    for (ObservationPoint& point : points) {
        point.stageCalculated.clear();
        point.stageComputed = false;
        const int lake = model->FindGagedLake(point.id);
        if (lake > 0)
            lakeOf.insert(point.id, lake);
    }
    // Each lake gage file of the model (an imported model's gages may write to several).
    QList<GageOutputFile::Gage> gages;
    bool read = false;
    for (const QString& path : qAsConst(paths)) {
        QList<GageOutputFile::Gage> ofFile;
        if (!lakeOf.isEmpty() && GageOutputFile::readLakeGages(path, ofFile)) {
            read = true;
            gages += ofFile;
        }
    }
    if (!read)
        return;
    for (auto it = lakeOf.cbegin(); it != lakeOf.cend(); ++it) {
        ObservationPoint& point = points[it.key()];
        for (const GageOutputFile::Gage& gage : gages)
            if (gage.lake == it.value())
                appendRows(point, gage.rows, &ObservationPoint::stageObserved, &ObservationPoint::stageCalculated);
        point.touchedInPass = false;
        point.stageComputed = true;
    }
}

void ZObservation::MatchCalculatedStreamflows()
{
    matchSeries(&ObservationPoint::streamflowObserved, &ObservationPoint::streamflowCalculated);
}

void ZObservation::MatchCalculatedStages()
{
    matchSeries(&ObservationPoint::stageObserved, &ObservationPoint::stageCalculated);
}
