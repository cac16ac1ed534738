// The observation inputs of mod2obs, tierblend, reachprobe and poolprobe, and the instruction
// files through which PEST reads what they make of the model's output.

#include "core/pest/PestData.h"

#include "core/model/ZFDModel.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModflowRunSettings.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/observations/ObservationPoint.h"
#include "core/observations/ZObservation.h"
#include "core/pest/PestControlData.h"
#include "core/pest/PestDrawdownObservationData.h"
#include "core/pest/PestHeadObservationData.h"
#include "core/pest/PestLakeStageObservationData.h"
#include "core/pest/PestStreamflowObservationData.h"
#include "core/pest/PestText.h"

#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// One width per column (or row): "<count>*<width>" when all are equal, else ten to a line.
void writeGridWidths(QTextStream& out, const QList<double>& widths)
{
    // Equality is exact, so widths that differ only by rounding are listed one by one. An empty
    // list fails the first test, which keeps first() from being called on it, and then writes
    // nothing in the loop.
    if (!widths.isEmpty() && std::all_of(widths.cbegin(), widths.cend(), [&](double w) { return w == widths.first(); })) {
        out << widths.size() << '*' << PestText::real(widths.first()) << "\r\n";
        return;
    }
    for (int i = 0; i < widths.size(); ++i) {
        out << PestText::real(widths[i]) << ' ';
        // The line ends after every tenth width and after the last one. 23 widths make lines of
        // 10, 10 and 3; 20 widths make two lines and no blank third one, as both conditions meet
        // in a single line end.
        if ((i + 1) % 10 == 0 || i + 1 == widths.size())
            out << "\r\n";
    }
}

// An input file of reachprobe or poolprobe, written only when the model has observations of its
// kind (else nothing is needed: 1).
int writeToolInput(QTextStream* log, const QString& description, bool needed, const char* logLine, const QString& path,
                   const std::function<void(QTextStream&)>& records)
{
    if (!needed)
        return 1;
    return PestText::writeFile(log, description, QString::fromLatin1(logLine), path, [&](QTextStream& out) {
        records(out);
        return true;
    });
}

// A bore has one name per layer: "B1" in layer 3 is "B1~3". The coordinate, info and sample files
// all take their names from here, as the tools match bores across the files by name.
QString boreName(const ObservationPoint& point, int layer)
{
    return point.name + QLatin1Char('~') + QString::number(layer);
}

}  // namespace

int PestData::WriteGridSpecification(QTextStream* log, const QString& folder)
{
    return PestText::writeFile(log, m_qsDescription,
                               QStringLiteral("Write the grid specification file \"pest.gridspecification\""),
                               folder + QStringLiteral("pest.gridspecification"), [this](QTextStream& out) {
                                   const ZModflowDiscretization& dis = *discretization();
                                   out << dis.NROW << ' ' << dis.NCOL << "\r\n";
                                   // Origin and rotation are zero because the bore coordinates are
                                   // written in the grid's own system (ModelToGridPoint in
                                   // borePoints). A real origin here would shift the grid away
                                   // from its bores.
                                   out << "0 0 0\r\n";
                                   // DELR holds a width per column and DELC one per row, so the
                                   // order of the two calls follows the format: columns first,
                                   // then rows.
                                   writeGridWidths(out, dis.DELR);
                                   writeGridWidths(out, dis.DELC);
                                   return true;
                               });
}

// Writes both bore files from one walk over bores and layers, so that they hold the same names in
// the same order. The coordinate file, for mod2obs, has name, x, y and layer; the info file, for
// tierblend, has name and layer weight.
int PestData::writeBoreList(QTextStream* log, const QString& folder, bool withCoordinates)
{
    // Without bores neither mod2obs nor tierblend runs: nothing to write. A set-up without any
    // observation is told once by the build.
    if (!hasHeadObservations && !hasDrawdownObservations)
        return 1;
    const QString name = withCoordinates ? QStringLiteral("pest.borecoordinate") : QStringLiteral("pest.boreinfo");
    const QString logLine = withCoordinates ? QStringLiteral("Write the bore coordinate file \"%1\"")
                                            : QStringLiteral("Write the bore info file \"%1\"");
    return PestText::writeFile(log, m_qsDescription, logLine.arg(name), folder + name, [&](QTextStream& out) {
        const int nlay = discretization()->NLAY;
        for (const BorePoint& bore : borePoints()) {
            // A bore screened in two layers gives two lines, one for each layer with its own
            // weight.
            for (const auto& [layer, weight] : PestBoreObservationData::ScreenedLayers(*bore.point, nlay)) {
                if (withCoordinates)
                    out << boreName(*bore.point, layer) << ' ' << PestText::real(bore.local.x) << ' '
                        << PestText::real(bore.local.y) << ' ' << layer << "\r\n";
                else
                    out << boreName(*bore.point, layer) << ' ' << QString::number(weight, 'g', 6) << "\r\n";
            }
        }
        return true;
    });
}

// The bores hold pointers into the model's observation set, so the list must be used before the
// set's points change. It is empty when the model has no observation set or no discretization.
QList<PestData::BorePoint> PestData::borePoints() const
{
    QList<BorePoint> bores;
    const ZObservation* set = ZObservation::ofModel(model);
    ZModflowDiscretization* dis = discretization();
    if (!set || !dis)
        return bores;
    for (const ObservationPoint& point : set->points) {
        ZPoint2D local;
        // Head or drawdown data is enough, since both kinds share the bore files. The conversion
        // stands last: it runs only for points that pass the other tests, and "local" is used only
        // when it succeeded.
        if (point.active && point.inGrid && (point.hasHeadData || point.hasDrawdownData)
            && dis->ModelToGridPoint(point.mercator.x, point.mercator.y, local))
            bores.append({&point, local});
    }
    return bores;
}

int PestData::WriteBoreCoordinates(QTextStream* log, const QString& folder)
{
    return writeBoreList(log, folder, true);
}

int PestData::WriteBoreInfo(QTextStream* log, const QString& folder)
{
    return writeBoreList(log, folder, false);
}

// Writes the samples that tell mod2obs at which dates and times to take the model's values for
// each bore. Without observations of the kind it returns 1, as there is nothing to write and
// nothing has failed.
int PestData::writeBoreSamples(QTextStream* log, const QString& folder, bool heads)
{
    if ((heads ? controlData->NHEADOBS : controlData->NDDOWNOBS) <= 0)
        return 1;
    // The cast gives both branches one common type, which the two observation classes do not have
    // by themselves. The reference binds to the existing object; nothing is copied.
    const PestObservationData& kind = heads ? static_cast<const PestObservationData&>(*headObservations) : *drawdownObservations;
    const QString name = heads ? QStringLiteral("pest.boresamplehead") : QStringLiteral("pest.boresampledrawdown");
    return PestText::writeFile(
        log, m_qsDescription, QStringLiteral("Write the bore sample file \"%1\"").arg(name), folder + name, [&](QTextStream& out) {
            const ZModflowDiscretization& dis = *discretization();
            // The candidate times belong to the kind, not to a point, so they are fetched once and
            // handed to every point.
            const QList<double> times = kind.CandidateTimes();
            for (const ObservationPoint* point : kind.TakingPartPoints()) {
                // The samples are those of the observations, so that tierblend's lines are the
                // instruction file's.
                const QList<PestObservation> observations = kind.PointObservations(*point, times);
                // Each screened layer repeats all the point's observations under its own bore
                // name: 2 layers and 5 observations make 10 lines, the first 5 for the first
                // layer. A bore's samples thus stay together.
                for (const auto& [layer, weight] : PestBoreObservationData::ScreenedLayers(*point, dis.NLAY)) {
                    for (const PestObservation& observation : observations) {
                        const QDateTime at = dis.GetDateTime(observation.time);
                        // Where the kind does not work at observation times there is no measured
                        // value for the line, so a 0 fills the column; the date and time are what
                        // is needed then.
                        const QString value =
                            kind.AtObservationTimes() ? QString::number(observation.value, 'g', 6) : QStringLiteral("0");
                        out << boreName(*point, layer) << ' ' << at.toString(QStringLiteral("MM/dd/yyyy")) << ' '
                            << at.toString(QStringLiteral("hh:mm:ss")) << ' ' << value << "\r\n";
                    }
                }
            }
            return true;
        });
}

int PestData::WriteBoreSampleHead(QTextStream* log, const QString& folder)
{
    return writeBoreSamples(log, folder, true);
}

int PestData::WriteBoreSampleDrawdown(QTextStream* log, const QString& folder)
{
    return writeBoreSamples(log, folder, false);
}

// Writes the answers to mod2obs's questions, which modelrun.bat feeds to its standard input. The
// program takes them strictly by position, so a line added, dropped or moved here shifts every
// answer after it.
int PestData::writeMod2obsInput(QTextStream* log, const QString& folder, bool heads)
{
    if ((heads ? controlData->NHEADOBS : controlData->NDDOWNOBS) <= 0)
        return 1;
    const int timeUnit = modelObject()->timeUnit;
    // The unit is an index into the five letters of "smhdy" below, so it is checked before the
    // file is opened. Here 0 means a failure, unlike the 1 returned above when no file is needed.
    if (timeUnit < 0 || timeUnit > 4) {
        PestText::log(log, PestText::translated("...the time unit %1 is not supported.\r\n").arg(timeUnit));
        return 0;
    }
    const QString kind = heads ? QStringLiteral("head") : QStringLiteral("drawdown");
    const QString name = QStringLiteral("pest.mod2obs%1input").arg(kind);
    return PestText::writeFile(
        log, m_qsDescription, QStringLiteral("Write the mod2obs input file \"%1\"").arg(name), folder + name, [&](QTextStream& out) {
            const ZModflowDiscretization& dis = *discretization();
            const QDateTime start = dis.GetStartDateTime();
            out << "pest.gridspecification\r\n";
            out << "pest.borecoordinate\r\n";
            // The coordinate file is named a second time as the list of bores to use, so that
            // every bore in it is taken.
            out << "pest.borecoordinate\r\n";
            out << (heads ? "pest.boresamplehead\r\n" : "pest.boresampledrawdown\r\n");
            out << (heads ? "modflow.head\r\n" : "modflow.drawdown\r\n");
            out << "f\r\n";
            // The threshold from which mod2obs treats a cell as inactive. It must lie below the
            // size of both marker values, whatever their signs: HDRY -888 and HNOFLOW 999 give
            // 0.99 * 888 = 879.12. Real heads and drawdowns have to stay below it.
            out << PestText::real(
                0.99 * std::min(std::fabs(runSettings()->HDRY), std::fabs(runSettings()->HNOFLOW)))
                << "\r\n";
            // Unit 0 gives "s" and unit 4 "y"; a model in days has unit 3 and gives "d".
            out << QString(QStringLiteral("smhdy").at(modelObject()->timeUnit)) << "\r\n";
            // The start is the calendar moment of model time zero. The sample dates come from the
            // same discretization, so both sides count from one origin.
            out << start.toString(QStringLiteral("MM/dd/yyyy")) << "\r\n";
            out << start.toString(QStringLiteral("hh:mm:ss")) << "\r\n";
            out << dis.NLAY << "\r\n";
            out << "0.01\r\n";
            // The name must be the one modelrun.bat hands to tierblend, "pest.mod2obsheadoutput"
            // or "pest.mod2obsdrawdownoutput".
            out << "pest.mod2obs" << kind << "output";
            return true;
        });
}

int PestData::WriteMod2obsHeadInput(QTextStream* log, const QString& folder)
{
    return writeMod2obsInput(log, folder, true);
}

int PestData::WriteMod2obsDrawdownInput(QTextStream* log, const QString& folder)
{
    return writeMod2obsInput(log, folder, false);
}

int PestData::WriteStreamReach(QTextStream* log, const QString& folder)
{
    // The file is written when there are flow observations and the model has an SFR2 package.
    // WriteStreamflowObservationTimes has the same condition, and must keep it, because reachprobe
    // is given both files in one call.
    return writeToolInput(
        log, m_qsDescription, controlData->NFLOWOBS > 0 && packageSet()->typedPackage(PackageKind::SFR2),
        "Write the stream reach file \"pest.streamreach\"", folder + QStringLiteral("pest.streamreach"),
        [this](QTextStream& out) { streamflowObservations->WriteReachRecords(out); });
}

int PestData::WriteStreamflowObservationTimes(QTextStream* log, const QString& folder)
{
    return writeToolInput(log, m_qsDescription,
                          controlData->NFLOWOBS > 0 && packageSet()->typedPackage(PackageKind::SFR2),
                          "Write the stream flow observation time file \"pest.streamflowobstimes\"",
                          folder + QStringLiteral("pest.streamflowobstimes"),
                          [this](QTextStream& out) { streamflowObservations->WriteTimeRecords(out); });
}

int PestData::WriteLakeObservationPoints(QTextStream* log, const QString& folder)
{
    // Needs lake stage observations and a LAK package, as does the file of times below; poolprobe
    // reads the two together.
    return writeToolInput(
        log, m_qsDescription, controlData->NLAKESTAGEOBS > 0 && packageSet()->typedPackage(PackageKind::LAK),
        "Write the lake observation point file \"pest.lakeobspt\"", folder + QStringLiteral("pest.lakeobspt"),
        [this](QTextStream& out) { lakeStageObservations->WritePointRecords(out); });
}

int PestData::WriteLakeStageObservationTimes(QTextStream* log, const QString& folder)
{
    return writeToolInput(log, m_qsDescription,
                          controlData->NLAKESTAGEOBS > 0 && packageSet()->typedPackage(PackageKind::LAK),
                          "Write the lake stage observation time file \"pest.lakestageobstimes\"",
                          folder + QStringLiteral("pest.lakestageobstimes"),
                          [this](QTextStream& out) { lakeStageObservations->WriteTimeRecords(out); });
}

int PestData::writeInstruction(QTextStream* log, const QString& folder, const QString& name, int count,
                               const PestObservationData& kind)
{
    // WriteControlFile names an instruction file only for a count above 0, so a kind without
    // observations needs none.
    if (count < 1)
        return 1;
    return PestText::writeFile(log, m_qsDescription, QStringLiteral("Write the instruction file \"%1\"").arg(name),
                               folder + name, [&](QTextStream& out) {
                                   // The header sets "#" as the marker that encloses search text
                                   // in the instructions. The records that follow must use the
                                   // same character.
                                   out << "pif #\r\n";
                                   kind.WriteInstructionRecords(log, out);
                                   return true;
                               });
}

int PestData::WriteHeadInstruction(QTextStream* log, const QString& folder)
{
    // The file names in this method and the three after it must match the table in
    // WriteControlFile, where PEST finds each instruction file beside the output it reads.
    return writeInstruction(log, folder, QStringLiteral("pest.headinstruction"), controlData->NHEADOBS, *headObservations);
}

int PestData::WriteDrawdownInstruction(QTextStream* log, const QString& folder)
{
    return writeInstruction(log, folder, QStringLiteral("pest.drawdowninstruction"), controlData->NDDOWNOBS,
                            *drawdownObservations);
}

int PestData::WriteStreamInstruction(QTextStream* log, const QString& folder)
{
    return writeInstruction(log, folder, QStringLiteral("pest.streaminstruction"), controlData->NFLOWOBS,
                            *streamflowObservations);
}

int PestData::WriteLakeInstruction(QTextStream* log, const QString& folder)
{
    return writeInstruction(log, folder, QStringLiteral("pest.lakeinstruction"), controlData->NLAKESTAGEOBS,
                            *lakeStageObservations);
}
