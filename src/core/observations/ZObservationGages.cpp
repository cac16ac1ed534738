// Calculated streamflows and lake stages at the observation points, from the gage files.
#include "core/observations/ZObservation.h"

#include "core/streams/ZModflowSFR2Cell.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowPackageOutputs.h"
#include "core/observations/GageOutputFile.h"

#include <QFileInfo>
#include <QMap>
#include <QPair>

namespace {

// Appends without clearing, so the rows of several gages for one point follow each other in the
// order given; the callers empty the calculated series first.
void appendRows(ObservationPoint& point, const QList<QPair<double, double>>& rows,
                QList<TimeValue> ObservationPoint::*observed, QList<TimeValue> ObservationPoint::*calculated)
{
    for (const auto& row : rows) {
        TimeValue value;
        value.elapsedTime = row.first;
        value.calculatedValue = row.second;
        // The result is not checked because a time with no observation around it still gives a
        // usable entry: observed value -99999 and weight 1.
        ZObservation::InterpolateValue(point.*observed, row.first, &value.observedValue, &value.weight);
        (point.*calculated).append(value);
    }
}

// A gage row whose stage lies beyond the stages the lake can have is no stage of it (the
// rows of two gages sharing one file, read as one gage's): it is left out, its time kept with
// no value, and the first of them is named.
void leaveOutUnreachableStages(GageOutputFile::Gage& gage, const QPair<double, double>& reachable,
                               QMap<int, QString>& notes)
{
    // Counts the rows left out of this one gage, so that a single message can name the first and
    // only number the rest.
    int count = 0;
    for (auto& row : gage.rows) {
        // Both bounds belong to the lake: with 10 to 20 reachable, a stage of 20 stays and 20.5 is
        // left out.
        if (!(row.second < reachable.first || row.second > reachable.second))
            continue;
        if (count++ == 0 && !notes.contains(gage.lake))
            notes.insert(gage.lake, QStringLiteral("Lake %1's gage gives a stage of %2 at time %3, beyond the stages "
                                                   "the lake can have (%4 to %5)")
                                        .arg(gage.lake)
                                        .arg(row.second)
                                        .arg(row.first)
                                        .arg(reachable.first)
                                        .arg(reachable.second));
        row.second = TimeValue::kMissing;
    }
    // The first row is already named in full, so it is taken off the count: three rows left out
    // read "at 2 more times".
    if (count > 1)
        notes[gage.lake] += count == 2 ? QStringLiteral(", and such a stage at 1 more time")
                                       : QStringLiteral(", and such stages at %1 more times").arg(count - 1);
    if (count > 0)
        notes[gage.lake] += QStringLiteral("; left out.");
}

}  // namespace

// Without a gage file on disk the earlier results stay as they are. Once one exists, every point
// is emptied and unmarked, and only points tied to a gaged reach are filled again, so a failed
// reading leaves them all uncomputed.
void ZObservation::ComputeCalculatedStreamflows()
{
    if (!model)
        return;
    // The program's own gage file and those of an imported model's gage units.
    QStringList paths;
    const ZModflowPackageOutputs* streams = model->packageSet().packageOutputs(PackageKind::SFR2);
    QStringList names{model->results().reachprobeFileName};
    // A gage on a unit another package's output shares is in that output's file.
    for (const NameFileOutput& file : streams ? streams->streamGageFiles() : QList<NameFileOutput>())
        names << model->writtenOutputFileName(file);
    for (const QString& name : qAsConst(names))
        if (QFileInfo::exists(model->GetModelFolderPath(false) + name))
            paths << model->GetModelFolderPath(false) + name;
    if (paths.isEmpty())
        return;
    // Keyed by the point's own id, which must equal its key in points: the filling loop looks
    // points up with operator[], which would insert a blank point for an unknown id.
    QMap<QString, const ZModflowSFR2Cell*> reachOf;
    for (ObservationPoint& point : points) {
        point.streamflowCalculated.clear();
        point.streamflowComputed = false;
        if (const ZModflowSFR2Cell* reach = model->FindGagedReach(point.id))
            reachOf.insert(point.id, reach);
    }
    QList<GageOutputFile::Gage> gages;
    // Kept apart from gages being empty: a file that was read but held no gages still counts as a
    // result.
    bool read = false;
    for (const QString& path : qAsConst(paths)) {
        QList<GageOutputFile::Gage> ofFile;
        // With no point tied to a reach no file is parsed, and the method ends at the check below.
        if (!reachOf.isEmpty() && GageOutputFile::readStreamGages(path, ofFile)) {
            read = true;
            gages += ofFile;
        }
    }
    if (!read)
        return;
    for (auto it = reachOf.cbegin(); it != reachOf.cend(); ++it) {
        ObservationPoint& point = points[it.key()];
        // No break here: segment and reach must both agree, and every gage that fits adds its
        // rows, from whichever file it came.
        for (const GageOutputFile::Gage& gage : gages)
            if (gage.segment == it.value()->iseg && gage.reach == it.value()->ireach)
                appendRows(point, gage.rows, &ObservationPoint::streamflowObserved,
                           &ObservationPoint::streamflowCalculated);
        point.touchedInPass = false;
        // Set even when no gage fitted, so such a point counts as computed with an empty series.
        point.streamflowComputed = true;
    }
}

void ZObservation::ComputeCalculatedStages()
{
    // Cleared before the early returns, so notes of a previous run never outlast it.
    stageNotes.clear();
    if (!model)
        return;
    QStringList paths;
    // Without a lake package paths stays empty and the method returns early, which is why lakes
    // can be used unchecked further down.
    const ZModflowPackageOutputs* lakes = model->packageSet().packageOutputs(PackageKind::LAK);
    for (const NameFileOutput& file : lakes ? lakes->outputFiles() : QList<NameFileOutput>())
        if (const QString name = model->writtenOutputFileName(file); QFileInfo::exists(model->GetModelFolderPath(false) + name))
            paths << model->GetModelFolderPath(false) + name;
    if (paths.isEmpty())
        return;
    QMap<QString, int> lakeOf;
    for (ObservationPoint& point : points) {
        point.stageCalculated.clear();
        point.stageComputed = false;
        // Only a positive lake number ties the point to a gage.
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
    QMap<int, QString> notes;  // by lake
    for (auto it = lakeOf.cbegin(); it != lakeOf.cend(); ++it) {
        ObservationPoint& point = points[it.key()];
        QPair<double, double> reachable;
        const bool bounded = lakes->reachableStages(it.value(), reachable);
        // Taken by value because leaving out stages overwrites rows; a second point on the same
        // lake must start from the rows as read.
        for (GageOutputFile::Gage gage : gages) {
            if (gage.lake != it.value())
                continue;
            if (bounded)
                leaveOutUnreachableStages(gage, reachable, notes);
            appendRows(point, gage.rows, &ObservationPoint::stageObserved, &ObservationPoint::stageCalculated);
        }
        point.touchedInPass = false;
        point.stageComputed = true;
    }
    // The map is sorted by key, so the lines come in ascending lake number.
    stageNotes = notes.values();
}

// The reverse of appendRows: here the observed entries receive calculated values. It reads the
// calculated series, so ComputeCalculatedStreamflows has to run first.
void ZObservation::MatchCalculatedStreamflows()
{
    matchSeries(&ObservationPoint::streamflowObserved, &ObservationPoint::streamflowCalculated);
}

// Relies in the same way on ComputeCalculatedStages having filled the calculated series.
void ZObservation::MatchCalculatedStages()
{
    matchSeries(&ObservationPoint::stageObserved, &ObservationPoint::stageCalculated);
}
