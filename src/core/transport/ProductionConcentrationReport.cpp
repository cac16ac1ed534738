/*
 * Sums a well package's extraction and the solute it carries away, by well name, at the output
 * times of a concentration file, and writes the sums as comma-separated lines.
 * WriteProductionConcentrationReport checks the result files, opens the report, counts the output
 * times for the progress display and hands over to write. There the concentration file supplies
 * the times, the discretization turns a time into a date and a period, and the period's well list
 * says which cells belong to which name. Flows come from the budget file, not from the rates in
 * the well list.
 */
#include "core/transport/ProductionConcentrationReport.h"

#include "core/interaction/ProgressSteps.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelResultHooks.h"
#include "core/model/PackageModelServices.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/packages/wel/ZModflowWELPackage.h"
#include "core/results/ZModflowFlowResult.h"
#include "core/results/ZMt3dConcResult.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QTextStream>

#include <algorithm>

namespace {

// Budget term labels are 16 characters wide and right-aligned, so the leading blanks are part of
// the search key.
const QString kWellsTerm = QStringLiteral("           WELLS");

QString rateNumber(double value)
{
    return QString::number(value, 'G', 12);
}

// Names that differ only in surrounding or repeated blanks fall into one group. Unnamed wells of
// the same row and column share a group whatever their layer.
QString wellGroupName(const ZModflowWELCell& well)
{
    const QString name = well.name.simplified();
    return name.isEmpty() ? QStringLiteral("%1_%2").arg(well.Row).arg(well.Column) : name;
}

// Keeps the first occurrence of a time that the index lists more than once, in file order. The
// progress count and the loop in write both use this list, so they agree.
QList<double> outputTimes(const ZMt3dConcResult& reader)
{
    QList<double> times;
    for (const ModflowResultTime& entry : reader.index())
        if (!times.contains(entry.time))
            times.append(entry.time);
    return times;
}

}  // namespace

// The heading goes out before any check, so a report without usable data still holds that one
// line. A time that lacks a period, a well list, flows or concentrations is passed over without a
// message.
void ProductionConcentrationReport::write(ZModflowWELPackage& wells, const QString& concentrationFile,
                                          QTextStream& out, ProgressSteps* progress)
{
    out << "SimulationTime, Period, TimeStep, Date, Well, PumpingRate, MassRate, Concentration\r\n";
    const ZModflowDiscretization* dis = wells.grid().discretization;
    if (!dis)
        return;
    ZMt3dConcResult concentrations(&wells.grid(), wells.modelServices().transport());
    concentrations.setFileName(concentrationFile);
    concentrations.buildTimeIndex();
    ZModflowFlowResult* budget = wells.resultHooks()->GetFlowResult();
    budget->ScanBudgetFile(kWellsTerm);
    const QList<ModflowResultTime> budgetIndex = budget->GetIndex(kWellsTerm);
    if (budgetIndex.isEmpty())
        return;
    const int cells2D = dis->NCOL * dis->NROW;
    for (double time : outputTimes(concentrations)) {
        // Advances before the checks below, so skipped times count too and the steps add up to the
        // total given to the progress display.
        if (progress)
            progress->advance();
        // Only the first and last entries are compared, which relies on the budget index being in
        // ascending time.
        if (time < budgetIndex.first().time || time > budgetIndex.last().time)
            continue;
        const QDateTime date = dis->GetDateTime(time);
        int period = 0, step = 0;
        dis->FindTimeStep(date, period, step);
        if (period < 0)
            continue;
        bool found = false;
        const QVector<ZModflowWELCell> list = wells.LoadCells(wells.GetEffectivePeriod(period), found);
        if (!found)
            continue;
        // The flows are owned here and freed at the end of the pass, while the concentrations stay
        // with the reader until releaseAllLayers.
        const std::unique_ptr<float[]> rates = budget->GetTermAtDate(kWellsTerm, date);
        const float* all = concentrations.getAllLayers(date);
        if (!rates || !all)
            continue;
        // The flow array has one value per cell, so a cell entered twice in a group would double
        // its rate. Two groups that share a cell both count its whole flow.
        QMap<QString, QSet<int>> groups;  // name order; each cell once
        // Keeps the index inside both arrays. With 10 columns and 5 rows, column 6, row 4, layer 1
        // (all from 0) becomes 6 + 40 + 50 = 96.
        for (const ZModflowWELCell& well : list)
            if (well.Column >= 0 && well.Row >= 0 && well.Layer >= 0 && well.Column < dis->NCOL
                && well.Row < dis->NROW && well.Layer < dis->NLAY)
                groups[wellGroupName(well)].insert(well.Column + well.Row * dis->NCOL + well.Layer * cells2D);
        for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
            double pumping = 0.0, mass = 0.0;
            for (int cell : group.value()) {
                const double q = rates[cell];
                // Extraction is negative in the budget.
                if (q >= 0.0)
                    continue;
                pumping += std::abs(q);
                // A negative concentration counts as 0, yet the cell's rate stays in the pumping
                // sum and so lowers the group's mean.
                mass += std::abs(std::max(double(all[cell]), 0.0) * q);
            }
            // A group that extracts nothing gets no line, which also keeps the division below from
            // a zero divisor.
            if (pumping <= 0.0)
                continue;
            // The last column is the flow-weighted mean: cells extracting 100 at 2 and 300 at 4
            // give 1400 / 400 = 3.5. The texts go in through a single arg call, so a percent sign
            // and digit in a well name is not taken for a placeholder.
            out << QStringLiteral("%1, %2, %3, %4, %5, %6, %7, %8\r\n")
                       .arg(rateNumber(time))
                       .arg(period + 1)
                       .arg(step + 1)
                       .arg(date.toString(QStringLiteral("yyyy-MM-dd")), group.key(), rateNumber(pumping),
                            rateNumber(mass), rateNumber(mass / pumping));
        }
        concentrations.releaseAllLayers();
    }
}

bool ProductionConcentrationReport::resultFilesExist(ZModflowWELPackage& wells, int species)
{
    // A package made without a model has no model folder, and no result files to look for.
    const QString modelFolder = wells.modelServices().modelFolder();
    if (modelFolder.isEmpty())
        return false;
    if (!QFileInfo::exists(wells.resultHooks()->resultFiles().budget())) {
        UserInteraction::warning(QStringLiteral(
            "The result file storing cell-by-cell flow terms does not exist.\nCheck the Save Cell-By-Cell Flow Term box "
            "in MODFLOW > Output Control, \n then run the model to generate the file. "));
        return false;
    }
    const QString concentrationFile =
        ZMt3dConcResult::modelFilePath(modelFolder, ZMt3dConcResult::concentrationFileName(species, 0));
    // Species numbers start at 1, so a smaller one gets the same warning as a missing file.
    if (species < 1 || !QFileInfo::exists(concentrationFile)) {
        UserInteraction::warning(QStringLiteral(
            "The concentration file of the selected species does not exist.\nCheck the SAVUCN box in MT3D/SEAWAT > "
            "Output Control, \n then run the model to generate the file. "));
        return false;
    }
    return true;
}

FileOffer ProductionConcentrationReport::WriteProductionConcentrationReport(ZModflowWELPackage& wells, int species,
                                                                            const QString& fileName)
{
    if (!resultFilesExist(wells, species))
        return {};
    const QString concentrationFile = ZMt3dConcResult::modelFilePath(wells.modelServices().modelFolder(),
                                                                     ZMt3dConcResult::concentrationFileName(species, 0));
    QFile file;
    if (!ZModflowData::openReportFile(file, fileName, false))
        return {};
    {
        // This reader serves only to count the output times; write builds its own. The inner block
        // ends the stream and the progress display before the report is offered.
        ZMt3dConcResult times(&wells.grid(), wells.modelServices().transport());
        times.setFileName(concentrationFile);
        times.buildTimeIndex();
        const std::unique_ptr<ProgressSteps> progress = ZModflowData::showProgress(
            ProgressTask::ProductionConcentrationSummary, int(outputTimes(times).size()));
        QTextStream out(&file);
        write(wells, concentrationFile, out, progress.get());
        out.flush();
        file.close();
    }
    if (!file.exists())
        return {};
    return ZModflowData::reportOffer(fileName, QStringLiteral("The report has been created.\nDo you want to open the file?"));
}
