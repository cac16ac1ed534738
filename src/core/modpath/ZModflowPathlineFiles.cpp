/*
 * Writes the four MODPATH 7 input files of an instance and tells beforehand whether the flow
 * model's budget file can be tracked on. BuildModpathFiles runs the four writers in a fixed order;
 * each hands a function for its lines to writeInstanceFile, which opens and commits the file and
 * keeps its should-build flag and build time. The files are tied together by names made from
 * fileStem(): the simulation file names the name file, the outputs and the starting locations, and
 * the name file names the basic data file. Writing the starting locations also numbers the
 * particles in memory, and the output readers match records to starting points by those numbers.
 * The layer loops use the members ncol, nrow and nlay, which must hold the grid's size by then.
 */
#include "core/modpath/ZModflowPathline.h"

#include "core/app/ApplicationInfo.h"
#include "core/files/FileFunctions.h"
#include "core/files/FolderHandle.h"
#include "core/files/GeneratedFile.h"
#include "core/files/ReplacedLinks.h"
#include "core/interaction/UserInteraction.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ZModflowPackageOutputs.h"
#include "core/results/ModflowBudgetFile.h"

#include <QFile>
#include <QLocale>
#include <QTextStream>

#include <algorithm>

namespace {

// The shortest text that reads back as the same double (1/6 is not 0.166667).
QString exactText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Reals as MODPATH reads them: the shorter of fixed and exponent form, 15 significant digits.
QString g15(double value)
{
    return QString::number(value, 'G', 15);
}


}  // namespace

// The first problem found is returned. The model's settings are looked at before the file, so a
// long scan starts only when they allow tracking. The result is also empty without a model or a
// grid size, so an empty text does not prove that a budget file exists.
QString ZModflowPathline::budgetFileProblem() const
{
    // These locals hide the members of the same names: the check goes by the grid's present size,
    // not by the size the instance holds.
    int ncol = 0, nrow = 0, nlay = 0;
    if (!model || !model->grid().GetModelSize(ncol, nrow, nlay))
        return QString();
    if (const ZModflowPackageOutputs* outputs = model->packageSet().packageOutputs(PackageKind::OC); outputs && !outputs->saveBudgetFile())
        return QStringLiteral("MODPATH 7 reads the cell-by-cell budget file, which the model's output control does not "
                              "save: check \"Save Flow\" in Output Control and run MODFLOW again.\n");
    if (nrow < 2)
        return QStringLiteral("MODPATH 7 needs the flow across the front faces of the cells (\"FLOW FRONT FACE\"), "
                              "which MODFLOW saves only for a model of more than one row.\n");
    for (const Layer& layer : model->grid().discretization->layers)
        if (layer.LAYCBD != 0)
            return QStringLiteral("MODPATH 7 does not track through quasi-3D confining beds, which the model's "
                                  "discretization has (LAYCBD).\n");
    ModflowBudgetFile file(model->results().resultFiles().budget(), ncol, nrow, nlay);
    int full = 0, compact = 0;
    bool frontFaces = false;
    // Method 0 counts as a full record, any other method as a compact one, so a file with three
    // records of method 0 and one of method 1 ends with full = 3 and compact = 1 and is turned
    // down as mixed. Record names in a budget file are padded with blanks, hence the trimming
    // before the comparison.
    const bool read = file.scan([&](const ModflowBudgetFile::Record& record) {
        ++(record.method == 0 ? full : compact);
        frontFaces = frontFaces || record.text.trimmed() == "FLOW FRONT FACE";
    });
    if (!read)
        return QStringLiteral("MODPATH 7 cannot read the cell-by-cell budget file:\n%1\n").arg(file.messages().join('\n'));
    if (full > 0 && compact > 0)
        return QStringLiteral("The cell-by-cell budget file holds full and compact records; MODPATH 7 reads one form "
                              "only. Run MODFLOW again with the output control's compact budget on.\n");
    if (!frontFaces)
        return QStringLiteral("The cell-by-cell budget file holds no flow across the front faces of the cells "
                              "(\"FLOW FRONT FACE\"), which MODPATH 7 needs. Run MODFLOW again saving the budget.\n");
    return QString();
}

// The discretization is checked here because writeBasicDataLines uses it without a check of its
// own; a direct call of WriteBasicDataFile needs one as well.
bool ZModflowPathline::BuildModpathFiles()
{
    if (!model || !model->grid().discretization)
        return false;
    const ReplacedLinks told;
    const FolderHandle::Inside inside(model->projectFolderPath());
    const QString folder = model->BuildFolderPath();
    // An empty folder would turn the log path into a bare file name, which QFile resolves against
    // the current directory.
    if (folder.isEmpty())
        return false;
    const FolderHandle::Inside modelFolder(folder);
    const QString logPath = folder + fileStem() + QStringLiteral("_build_log.txt");
    QFile logFile(logPath);
    if (!openAtOwnName(logFile, QIODevice::WriteOnly | QIODevice::Truncate)) {
        UserInteraction::warning(QStringLiteral("Could not open the following log file for writing.\n") + logPath);
        return false;
    }
    QTextStream log(&logFile);
    log << QString(108, QLatin1Char('-')) << "\r\n";
    log << "DateTime: " << QDateTime::currentDateTime().toString(Qt::TextDate) << "\r\n";
    // The chain stops at the first writer that fails. The files after it are not touched, and
    // their should-build flags stay as they were.
    return WriteSimulationFile(log) && WriteNameFile(log) && WriteBasicDataFile(log)
           && WriteStartingLocationsFile(log);
}

bool ZModflowPathline::writeInstanceFile(const QString& suffix, bool& shouldBuild, QDateTime& builtAt,
                                         const std::function<void(QTextStream&)>& writeLines)
{
    // The flag goes up before anything can fail, so each early return leaves the file marked as
    // still to be built. It comes down, together with the new build time, only after the commit
    // has succeeded.
    shouldBuild = true;
    if (!model)
        return false;
    const QString path = model->GetModelFolderPath(true) + fileStem() + suffix;
    GeneratedFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        UserInteraction::warning(QStringLiteral("Could not open the following file for writing.\n") + path);
        return false;
    }
    QTextStream out(&file);
    out.setCodec("UTF-8");
    writeLines(out);
    if (!commitTextFile(out, file)) {
        UserInteraction::warning(QStringLiteral("Could not write the following file whole.\n") + path);
        return false;
    }
    shouldBuild = false;
    builtAt = QDateTime::currentDateTimeUtc();
    return true;
}

bool ZModflowPathline::WriteSimulationFile(QTextStream&)
{
    return writeInstanceFile(QStringLiteral(".sim"), ShouldBuildSimulationFile, SimulationFileBuildDateTime,
                             [this](QTextStream& out) { writeSimulationLines(out); });
}

// MODPATH reads this file by position, so the order of the lines is fixed, and an option line
// decides whether the lines belonging to it follow. Each condition must therefore agree with the
// option number written before it.
void ZModflowPathline::writeSimulationLines(QTextStream& out)
{
    const ZModflowDiscretization* dis = model->grid().discretization;
    const int ntp = numberofTimePoints;
    out << QStringLiteral("#MODPATH 7 Simulation File; %1\r\n").arg(ApplicationInfo::builtByText());
    out << fileStem() + QStringLiteral(".nam\r\n");
    out << fileStem() + QStringLiteral(".list\r\n");
    // The members count their choices from 0, MODPATH from 1. With 1000 time points, forward
    // tracking and both weak options 0 the line reads "4, 1, 1, 1, 0, 0"; without time points it
    // starts with 2 and asks for pathlines without a time series.
    out << QStringLiteral("%1, %2, %3, %4, 0, 0\r\n")
               .arg(ntp > 0 ? 4 : 2)
               .arg(trackingDirection + 1)
               .arg(weakSinkOption + 1)
               .arg(weakSourceOption + 1);
    out << fileStem() + QStringLiteral(".endpoint\r\n");
    out << fileStem() + QStringLiteral(".pathline\r\n");
    // Must follow the same condition as the 4 above: MODPATH expects this name only when a time
    // series is asked for, and would otherwise take it for the next item.
    if (ntp > 0)
        out << fileStem() + QStringLiteral(".timeseries\r\n");
    out << "0 --Item 9. BudgetCellCount\r\n";
    if (AutoReferenceTime) {
        out << "2 --Item 11 ReferenceTimeOption\r\n";
        // The reference time is given as period, step and fraction of the step: the start of the
        // first step for forward tracking, the end of the last step for backward. Three periods,
        // the last with 10 steps, give "3 10 1". If the discretization lists fewer periods than
        // the grid reports, the step falls back to 1.
        if (trackingDirection == 0) {
            out << "1  1  0\r\n";
        } else {
            const int periodCount = model->grid().GetNumberOfStressPeriods();
            const int lastSteps =
                periodCount > 0 && dis && dis->periods.size() >= periodCount ? dis->periods.at(periodCount - 1).nTimeSteps : 1;
            out << QStringLiteral("%1 %2 1\r\n").arg(periodCount).arg(lastSteps);
        }
    } else {
        out << "1 --Item 11 ReferenceTimeOption\r\n";
        out << g15(ReferenceTime) << "\r\n";
    }
    out << QStringLiteral("%1 --Item 14 StopTimeOption\r\n").arg(stopOption + 1);
    // The stop time is capped at the simulation length: 5000 is written as 3650 when
    // simulationLength() gives 3650.
    if (stopOption == 2)
        out << QStringLiteral("%1 --Item 15 StopTime \r\n").arg(g15(std::min(simulationLength(), stopTime)));
    if (ntp > 0) {
        out << "1 --Item 16. TimePointOption\r\n";
        out << QStringLiteral("%1 %2 --Item 17. TimePointCount, TimePointInterval\r\n").arg(ntp).arg(g15(timePointInterval));
    }
    // Zones name where each particle ends in the end-point file, stop zone or not.
    bool zones = stopZone > 0;
    // The search ends at the first layer with stored zones and does not start when a stop zone is
    // set. Once zones are on, an array is written for each of the nlay layers, including those
    // without stored data, because MODPATH reads one per layer.
    for (int k = 0; k < nlay && !zones; ++k)
        zones = ModelDataStore::modelDataExists(model, QStringLiteral("MDT_StopZone"), k, -1, -1);
    out << QStringLiteral("%1 --Item 20: ZoneDataOption\r\n").arg(zones ? 2 : 1);
    if (zones) {
        out << QStringLiteral("%1 --Item 21: StopZone\r\n").arg(stopZone);
        for (int k = 0; k < nlay; ++k)
            ZModflowUtility::writeIntegerArrayFromDB(model->engineFiles(), out, QStringLiteral("MDT_StopZone"), k, -1, -1, ncol, nrow, 0,
                                                     false, QStringLiteral(" -- 22. Zone of Layer %1").arg(k + 1), false);
    }
    out << QStringLiteral("%1 --Item 23. RetardationFactorOption\r\n").arg(useRetardation ? 2 : 1);
    if (useRetardation) {
        for (int k = 0; k < nlay; ++k)
            ZModflowUtility::writeRealArrayFromDB(model->engineFiles(), out, QStringLiteral("MDT_RetardationFactor"), k, -1, -1, ncol,
                                                  nrow, model->defaultRetardationFactor(), false,
                                                  QStringLiteral(" -- 24. Retardation of Layer %1").arg(k + 1));
    }
    // One group released at time 0 holds all particles, so differing release times come from the
    // starting locations file alone.
    out << "1 --Item 25. ParticleGroupCount\r\n";
    out << "Group\r\n";
    out << "1 --Item 27. ReleaseOption\r\n";
    out << "0 --Item 28. ReleaseTime\r\n";
    out << QStringLiteral("EXTERNAL ") + fileStem() + QStringLiteral(".locations\r\n");
}

bool ZModflowPathline::WriteNameFile(QTextStream&)
{
    return writeInstanceFile(QStringLiteral(".nam"), ShouldBuildNameFile, NameFileBuildDateTime, [this](QTextStream& out) {
        // The type is padded on the right to 15 characters and the unit on the left to 5: "MPBAS"
        // is followed by ten blanks, then "  100", a blank and the file name.
        const auto line = [&out](const QString& type, int unit, const QString& file) {
            out << QStringLiteral("%1%2 %3\r\n").arg(type, -15).arg(unit, 5).arg(file);
        };
        line(QStringLiteral("MPBAS"), 100, fileStem() + QStringLiteral(".bas"));
        line(QStringLiteral("DIS"), 102, model->grid().discretization ? model->grid().discretization->m_qsOutputFileName : QString());
        line(QStringLiteral("HEAD"), 309, model->results().headFileName);
        line(QStringLiteral("BUDGET"), 308, model->results().budgetFileName);
    });
}

bool ZModflowPathline::WriteBasicDataFile(QTextStream&)
{
    return writeInstanceFile(QStringLiteral(".bas"), ShouldBuildBASFile, BASFileBuildDateTime,
                             [this](QTextStream& out) { writeBasicDataLines(out); });
}

void ZModflowPathline::writeBasicDataLines(QTextStream& out)
{
    out << QStringLiteral("#MODPATH Basic Data File; %1\r\n").arg(ApplicationInfo::builtByText());
    out << QStringLiteral("%1 %2 -- Item 1. HNOFLO NDRY \r\n").arg(g15(model->runSettings().HNOFLOW), g15(model->runSettings().HDRY));
    struct FaceLine {
        bool present;
        const char* label;
        int face;
    };
    const FaceLine faces[] = {{model->packageSet().typedPackage(PackageKind::RCH) != nullptr, "RECHARGE", RCHFace},
                              {model->packageSet().typedPackage(PackageKind::EVT) != nullptr, "ET", ETFace},
                              {model->packageSet().typedPackage(PackageKind::ETS) != nullptr, "ET SEGMENTS", ETFace}};
    // The count has to stand before the entries, so the present packages are counted first. With
    // recharge and EVT present and RCHFace at 7, the file gets 2, then "RECHARGE" and 6, then "ET"
    // and its face. EVT and ETS share ETFace.
    const int faceCount = int(std::count_if(std::begin(faces), std::end(faces), [](const FaceLine& f) { return f.present; }));
    out << QStringLiteral("%1 -- Item 2. DefaultFaceCount \r\n").arg(faceCount);
    for (const FaceLine& f : faces) {
        if (f.present)
            out << f.label << "\r\n" << (f.face - 1) << "\r\n";
    }
    QList<int> layerTypes;
    const QList<Layer>& layers = model->grid().discretization->layers;
    // Any LAYTYP other than 0 becomes 1, and a layer missing from the list counts as 0: types 0, 3
    // and -1 are written as 0, 1 and 1.
    for (int k = 0; k < nlay; ++k)
        layerTypes << (k < layers.size() && layers.at(k).LAYTYP != 0 ? 1 : 0);
    ZModflowUtility::writeIntegerLine(out, layerTypes);
    for (int k = 0; k < nlay; ++k)
        ZModflowUtility::writeIntegerArrayFromDB(model->engineFiles(), out, QStringLiteral("MDT_IBOUND"), k, -1, -1, ncol, nrow, 1, false,
                                                 QStringLiteral(" -- 6. IBOUND of Layer %1").arg(k + 1), false);
    // A second loop is needed because MODPATH reads the IBOUND arrays of all layers before the
    // first porosity array.
    for (int k = 0; k < nlay; ++k)
        ZModflowUtility::writeRealArrayFromDB(model->engineFiles(), out, QStringLiteral("MDT_Porosity"), k, -1, -1, ncol, nrow,
                                              model->defaultPorosity(), false,
                                              QStringLiteral(" -- 7. Porosity of Layer %1").arg(k + 1));
}

bool ZModflowPathline::WriteStartingLocationsFile(QTextStream&)
{
    return writeInstanceFile(QStringLiteral(".locations"), ShouldBuildStartLocationFile, StartLocationFileBuildDateTime,
                             [this](QTextStream& out) { writeStartingLocationLines(out); });
}

// Besides writing, this gives the particles their numbers, 1 to n in key order, and the present
// tracking direction. startingKeys later finds the starting point of an output record by this
// number, so the line number and particleID must stay the same value.
void ZModflowPathline::writeStartingLocationLines(QTextStream& out)
{
    out << QStringLiteral("#MODPATH Starting Locations File; %1\r\n").arg(ApplicationInfo::builtByText());
    out << "1\r\n" << "1\r\n";
    out << QStringLiteral("%1 1\r\n").arg(Particles.size());
    int n = 0;
    for (Particle& p : Particles) {
        ++n;
        p.trackingDirection = trackingDirection;
        // Release times are counted from the reference time along the tracking direction. A
        // release at 30 is written as 20 when tracking forward from 10, and as 70 when tracking
        // backward from 100. recordFromOutput does the reverse: 10 + 20 and 100 - 70 both give 30
        // again.
        double releaseTime = 0.0;
        if (trackingDirection == 0)
            releaseTime = p.releaseElapsedTime - ReferenceTime;
        else if (trackingDirection == 1)
            releaseTime = ReferenceTime - p.releaseElapsedTime;
        p.particleID = n;
        // Cell indices count from 0 in memory and from 1 in the file, so layer 0, row 4, column 9
        // becomes "1 5 10".
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 0\r\n")
                   .arg(n)
                   .arg(p.cell.layer + 1)
                   .arg(p.cell.row + 1)
                   .arg(p.cell.column + 1)
                   .arg(exactText(p.local.x))
                   .arg(exactText(p.local.y))
                   .arg(exactText(p.local.z))
                   .arg(g15(releaseTime));
    }
}
