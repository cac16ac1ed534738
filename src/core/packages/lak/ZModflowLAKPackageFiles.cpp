// The lake package's input file (LAK3), its PEST template, its data check, its sink/source
// cells and the import of lake files. The writers and the check read the stored records into
// copies of their own, so the loaded period stays as it is.
#include "core/packages/lak/ZModflowLAKPackage.h"

#include "core/app/ApplicationInfo.h"
#include "core/app/XEnum.h"
#include "core/files/FileFunctions.h"
#include "core/formats/ModflowInputFile.h"
#include "core/formats/ListDirectedRecord.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/model/PestParameterNames.h"
#include "core/model/ZMt3dData.h"
#include "core/model/species.h"
#include "core/packages/lak/LAKCell.h"
#include "core/packages/base/PackageFileSteps.h"
#include "core/packages/base/WrittenUnitCheck.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// Joined with a parameter number into names such as LAK_3. The template writer, the parameter
// search and the taking of estimates all use this one prefix, so the names agree between them.
const QString kLakePestPrefix = QStringLiteral("LAK");

QString lakeNumber(double value)
{
    // Up to 15 significant digits without trailing zeros: 0.1 stays "0.1", where 17 digits would
    // give 0.10000000000000001, and 0.00001 becomes "1e-05".
    return QString::number(value, 'g', 15);
}

// A stored cell value (an edited or exchanged array may hold any real) as the whole number the
// engine truncates it to; NaN is no number and values beyond int stop at its limits, so that the
// check names them (no lake or parameter has such a number) without undefined conversions.
int storedWhole(double value)
{
    // NaN has to go first, because neither the clamp nor the conversion to int has a defined
    // result for it. Otherwise 2.9 gives 2, -0.5 gives 0 and 1e12 stops at 2147483647.
    if (std::isnan(value))
        return 0;
    return int(std::clamp(std::trunc(value), double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

}  // namespace

// ---- Name file and input file ----

QString ZModflowLAKPackage::GetNameFileEntry()
{
    QString entries = kindNameFileLine();
    LoadPackageSettings();
    // The settings are loaded first because the tables come from m_Lakes. The unit numbers are the
    // written ones of writtenTables(), which writeLakeItems() also puts on the lakes' stage lines,
    // so both files name the same unit for a table.
    for (const QPair<int, QString>& table : writtenTables(m_Lakes))
        entries += ModflowFileModel::NameFileLine(QStringLiteral("DATA"), table.first, table.second);
    return entries;
}

// Each table file once, as it was imported: a stored text is written only as the table the
// engine reads, rows of stage, volume and area, so that nothing else goes into the model folder.
bool ZModflowLAKPackage::writeTableFiles(QTextStream* log, const QString& folder) const
{
    // Empty as soon as one lake lacks a complete table; then no file is written and the method
    // succeeds.
    const QMap<int, QPair<int, QString>> tables = writtenTables(m_Lakes);
    for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
        QString text;
        // The lakes sharing this unit are counted because the table must hold a full set of rows
        // for each of them. An import gives all lakes of a unit the same text, so it does not
        // matter which of them supplies it.
        int lakes = 0;
        for (const ZModflowLAKLake& lake : m_Lakes)
            if (lake.m_TableUnit == it.key()) {
                text = lake.m_TableText;
                ++lakes;
            }
        const QString path = folder + QLatin1Char('/') + it->second;
        // The check reports a bad table by throwing. Here that becomes a log line and a false
        // return, before the file is touched, so the caller can mark the build as failed.
        try {
            checkBathymetryTable(text, it->second, lakes);
        } catch (const ModflowReadError& error) {
            PackageFileSteps::logText(log, QStringLiteral("...The bathymetry table %1 is not written: %2\r\n").arg(path, error.message()));
            return false;
        }
        // Latin-1 mirrors the reading in importBathymetryTables(), so an imported table goes out
        // with the bytes it came in with.
        if (!writeFileWhole(path, text.toLatin1())) {
            PackageFileSteps::logText(log, QStringLiteral("...Could not write the bathymetry table %1\r\n").arg(path));
            return false;
        }
    }
    return true;
}

// Returns -1 without loading or writing anything when no rebuild is wanted. Otherwise
// buildInputFile() is given the writer below, which answers false to refuse.
int ZModflowLAKPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    if (!rebuildWanted())
        return -1;
    LoadPackageSettings();
    return PackageFileSteps::buildInputFile(*this, log, folder, [this, log, &folder](QTextStream& out) {
        // A later period without arrays of its own is written as ITMP -1, reuse of the period
        // before. The first period has none before it, so it must hold data.
        if (!periodInUse(0)) {
            PackageFileSteps::logText(log, QStringLiteral("...lake data has not been specified for the first period.\r\n"));
            setStatus(BuildFailed);
            return false;
        }
        out << PackageFileSteps::inputFileHeader(m_qsDescription) << "\r\n";
        // The tables go out before the lake items, which refer to them by unit; a table that fails
        // its check stops the build here.
        if (!writeTableFiles(log, folder)) {
            setStatus(BuildFailed);
            return false;
        }
        return writeLakeItems(out, log, false);
    });
}

// Returns -1 when no parameter in use is among the active PEST names, as a template would then
// have nothing to fill in. Otherwise it follows WriteInputFile(), with the items written in
// template form and no table files.
int ZModflowLAKPackage::WritePestTemplateFile(QTextStream* log, const QString& folder)
{
    if (SearchPestParameters(true).isEmpty())
        return -1;
    LoadPackageSettings();
    return PackageFileSteps::buildTemplateFile(
        *this, log, folder,
        [this, log](QTextStream& out) {
            if (!periodInUse(0)) {
                PackageFileSteps::logText(log,
                                          QStringLiteral("...lake data has not been specified for the first period.\r\n"));
                setTemplateStatus(BuildFailed);
                return false;
            }
            // PEST requires "ptf" and the marker character on the very first line of a template,
            // so the descriptive header can only follow it.
            out << "ptf !\r\n"
                << QStringLiteral("#%1 Template File; Built by %2 %3\r\n")
                       .arg(m_qsDescription, ApplicationInfo::applicationName(), ApplicationInfo::versionText());
            return writeLakeItems(out, log, true);
        },
        [this](const QString& path) {
            return m_qsDescription + QStringLiteral("\r\n...Could not open the following file for writing.\r\n   ") + path +
                   QStringLiteral("\r\n");
        });
}

// Writes items 1a to 9a in the order the engine reads them, for both the input file and the
// template; importLakeFile() reads the same order back. The two forms differ only in the calls
// that write the layer arrays. The result is false only when StartWriteInputFile() asks to stop at
// a stress period.
bool ZModflowLAKPackage::writeLakeItems(QTextStream& out, QTextStream* log, bool asTemplate)
{
    const int ncol = grid().GetNumberOfColumns();
    const int nrow = grid().GetNumberOfRows();
    const int nlay = grid().GetNumberOfLayers();
    const int nper = grid().GetNumberOfStressPeriods();
    const bool print = engineFiles().PrintInputValues();
    Lakes lakes = m_Lakes;
    SublakeSystems systems = m_SublakeSystems;
    // The first period's record is read before anything is written, because the stages and stage
    // limits of item 3 precede the loop over the periods.
    readPeriodRecord(0, lakes, systems);
    const int nlakes = lakes.size();
    const QMap<int, QPair<int, QString>> tableFiles = writtenTables(lakes);
    const bool tables = !tableFiles.isEmpty();
    bool tablesWanted = false;
    // Separates "no lake wants a table" from "some lake lacks its table". With units 31, 31 and 0,
    // writtenTables() is empty but this is true, so the log explains why no TABLEINPUT appears;
    // with 0, 0 and 0 nothing is logged.
    for (const ZModflowLAKLake& lake : qAsConst(lakes))
        tablesWanted = tablesWanted || lake.m_TableUnit > 0;
    if (tablesWanted && !tables)
        PackageFileSteps::logText(log, QStringLiteral("...a lake's bathymetry table file is missing: the lakes' "
                                                      "areas and volumes come from the lake cells (no TABLEINPUT).\r\n"));

    // The keyword has to come before NLAKES, since it tells the engine to expect a table unit on
    // every lake's stage line.
    if (tables)
        out << "TABLEINPUT -- 1a.\r\n";
    out << QStringLiteral("%1 %2 --1b. NLAKES ILKCB\r\n").arg(nlakes).arg(kBudgetUnit);
    // THETA is written negative whatever sign it is stored with, as 0.5 becomes -0.5: a negative
    // value makes the engine read all four numbers of this line, SURFDEPTH included.
    out << QStringLiteral("%1 %2 %3 %4 --2. THETA NSSITR SSCNCR SURFDEPTH\r\n")
               .arg(lakeNumber(-std::fabs(m_Theta)))
               .arg(m_Nssitr)
               .arg(lakeNumber(m_Sscncr), lakeNumber(m_Surfdep));
    // Stage limits belong on item 3 only when the first period is steady; for later steady periods
    // writeLakeRates() puts them on the rate lines. Leaving them out or adding them wrongly would
    // shift the table unit to another field.
    const bool steady = firstPeriodSteady();
    for (int i = 0; i < nlakes; ++i) {
        const ZModflowLAKLake lake = lakes.value(i);
        QString values = lakeNumber(lake.m_InitialStage);
        if (steady) {
            const QPair<double, double> limits = writtenStageLimits(lake, i, 0);
            values += QStringLiteral(" %1 %2").arg(lakeNumber(limits.first), lakeNumber(limits.second));
        }
        // The lookup is by the stored unit and gives the written one. A map that is not empty
        // holds the unit of every lake, so it cannot miss here.
        if (tables)
            values += QStringLiteral(" %1").arg(tableFiles.value(lake.m_TableUnit).first);
        QString comment;
        if (i == 0)
            comment = steady ? QStringLiteral("-- 3. STAGES [SSMN SSMX]") : QStringLiteral("-- 3. STAGES");
        if (i == 0 && tables)
            comment += QStringLiteral(" IUNITLAKTAB");
        out << values << ' ' << comment << "\r\n";
    }

    for (int k = 0; k < nper; ++k) {
        setProgressStep(asTemplate ? ProgressStep::BuildTemplateFile : ProgressStep::BuildInputFile,
                        ProgressStep::StressPeriod, k + 1, nper);
        // A true return means stop: the loop ends and the caller gets false.
        if (StartWriteInputFile(log))
            return false;
        // Arrays and rates are renewed independently. A period with new rates only is written as
        // "-1 1 0" and followed by rate lines alone; one with neither is "-1 -1 0" with nothing
        // after it.
        const bool newArrays = periodInUse(k);
        const bool newRates = periodRatesNew(k);
        out << QStringLiteral("%1 %2 0 -- //4. ITMP ITMP1 LWRT. Stress Period %3\r\n")
                   .arg(newArrays ? 1 : -1)
                   .arg(newRates ? 1 : -1)
                   .arg(k + 1);
        // The record is read into the local lakes and systems only when the period has something
        // new; otherwise they keep the values of the period last read.
        if (newArrays || newRates)
            readPeriodRecord(k, lakes, systems);
        if (!newArrays) {
            if (newRates)
                writeLakeRates(out, k, lakes);
            continue;
        }
        const QString lakeArray = arrayName(XEnum::MDT_LAK_LKARR);
        const QString leakanceArray = arrayName(XEnum::MDT_LAK_BDLKNC);
        // All layers of LKARR come before the first layer of BDLKNC. Writing the two arrays layer
        // by layer in one loop would break the format.
        for (int i = 0; i < nlay; ++i) {
            const QString label = QStringLiteral("-- 5. LKARR(NCOL,NROW) of Layer %1").arg(i + 1);
            if (asTemplate)
                ZModflowUtility::writeRealArrayFromDB(engineFiles(), out, lakeArray, i, k, -1, ncol, nrow, 0.0, print, label);
            else
                ZModflowUtility::writeIntegerArrayFromDB(engineFiles(), out, lakeArray, i, k, -1, ncol, nrow, 0, print, label,
                                                         false);
        }
        for (int i = 0; i < nlay; ++i) {
            const QString label = QStringLiteral("-- 6. BDLKNC(NCOL,NROW) of Layer %1").arg(i + 1);
            // Only the leakances can carry parameters: the PN array says which number a cell has,
            // and the prefix makes the name from it. The lake numbers above go out as plain values
            // in a template too.
            if (asTemplate)
                ZModflowUtility::writeTemplateArray(engineFiles(), out, leakanceArray, arrayName(XEnum::MDT_LAK_PN),
                                                    kLakePestPrefix, i, k, -1, ncol, nrow, 0.0, label);
            else
                ZModflowUtility::writeRealArrayFromDB(engineFiles(), out, leakanceArray, i, k, -1, ncol, nrow, 0.0, print, label);
        }
        // The engine reads the sublake systems only along with new arrays, and before the rates,
        // so the systems stay on this side of the early continue above.
        writeSublakeSystems(out, systems);
        if (newRates)
            writeLakeRates(out, k, lakes);
    }
    return true;
}

// All or nothing: TABLEINPUT holds for every lake, so one lake without unit, text or file name
// empties the whole map. The units are renumbered from kFirstTableUnit in lake order. Stored units
// 45, 12, 45 become kFirstTableUnit for 45 and kFirstTableUnit + 1 for 12, the third lake sharing
// the first one's table. The same lakes therefore give the same units at each call.
QMap<int, QPair<int, QString>> ZModflowLAKPackage::writtenTables(const Lakes& lakes) const
{
    QMap<int, QPair<int, QString>> tables;  // stored unit -> (written unit, file name)
    for (const ZModflowLAKLake& lake : lakes) {
        if (lake.m_TableUnit <= 0 || lake.m_TableText.isEmpty() || lake.m_TableFileName.isEmpty())
            return {};
        if (!tables.contains(lake.m_TableUnit))
            tables.insert(lake.m_TableUnit, {kFirstTableUnit + tables.size(), lake.m_TableFileName});
    }
    return tables;
}

// Each system takes two lines. The first lake has no sill of its own, so the second line holds one
// value fewer than there are lakes: lakes 1, 2 and 4 give "3 1 2 4" and then two sill elevations,
// those of lakes 2 and 4. A system of one lake still gets its second line, without values, because
// the reader expects it.
void ZModflowLAKPackage::writeSublakeSystems(QTextStream& out, const SublakeSystems& systems)
{
    out << QStringLiteral("%1 --7. NSLMS\r\n").arg(systems.size());
    for (const QList<ZLAKSubLake>& system : systems) {
        out << QStringLiteral("%1 ").arg(system.size());
        for (const ZLAKSubLake& entry : system)
            out << QStringLiteral("%1 ").arg(entry.m_LakeID);
        out << "-- 8a. IC ISUB(1) ISUB(2).....ISUB(IC)\r\n";
        for (int m = 1; m < system.size(); ++m)
            out << QStringLiteral("%1 ").arg(lakeNumber(system.at(m).m_Sillvt));
        out << "-- 8b. SILLVT(2).....SILLVT(IC)\r\n";
    }
}

void ZModflowLAKPackage::writeLakeRates(QTextStream& out, int period, const Lakes& lakes)
{
    // The period counts from 0. The first period's limits are already on the stage lines of item
    // 3, so only later steady periods add the two fields here.
    const bool withLimits = period >= 1 && periodSteady(period);
    for (int i = 0; i < lakes.size(); ++i) {
        const ZModflowLAKLake lake = lakes.value(i);
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(lakeNumber(lake.m_Precipitation), lakeNumber(lake.m_Evaporation), lakeNumber(lake.m_Runoff),
                        lakeNumber(lake.m_Withdraw));
        if (withLimits) {
            const QPair<double, double> limits = writtenStageLimits(lake, i, period);
            out << QStringLiteral(" %1 %2").arg(lakeNumber(limits.first), lakeNumber(limits.second));
        }
        const QString comment = withLimits ? QStringLiteral(" -- 9a. PRCPLK EVAPLK RNF WTHDRW SSMN SSMX")
                                           : QStringLiteral(" -- 9a. PRCPLK EVAPLK RNF WTHDRW");
        // The column names follow the first lake's values only; the other lines end after the
        // numbers.
        out << ' ' << (i == 0 ? comment : QString()) << "\r\n";
    }
}

// ---- PEST parameters ----

QStringList ZModflowLAKPackage::SearchPestParameters(bool onlyDefined)
{
    // A sorted map, so the parameters come out in ascending order of their numbers.
    QMap<int, QPair<int, double>> found;  // number -> (cells, sum of leakances)
    const int nlay = grid().GetNumberOfLayers();
    const int nper = grid().GetNumberOfStressPeriods();
    for (int p = 0; p < nper; ++p) {
        // A later period without arrays of its own reuses earlier ones, and counting it again
        // would weight those cells twice in the mean. The first period is always looked at.
        if (p > 0 && !periodInUse(p))
            continue;
        for (int layer = 0; layer < nlay; ++layer) {
            const QList<double> numbers = storedArray(XEnum::MDT_LAK_PN, layer, p);
            const QList<double> leakances = storedArray(XEnum::MDT_LAK_BDLKNC, layer, p);
            if (numbers.isEmpty() || leakances.isEmpty())
                continue;
            for (int i = 0; i < numbers.size(); ++i) {
                const double number = numbers.at(i);
                // Written as a negated range so that NaN, which fails both comparisons, is skipped
                // as well. The limits also keep the conversion to int below within range; 2.7
                // counts as parameter 2.
                if (!(number >= 1.0 && number < ZModflowUtility::parameterNumberLimit))
                    continue;
                QPair<int, double>& entry = found[int(number)];
                ++entry.first;
                entry.second += leakances.at(i);
            }
        }
    }
    QStringList parameters;
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        const double mean = it->first > 0 ? it->second / it->first : 0.0;
        parameters << QStringLiteral("%1_%2@%3").arg(kLakePestPrefix).arg(it.key()).arg(QString::number(mean, 'G', 15));
    }
    return onlyDefined ? PestParameterNames::filterPestParameters(modelServices().activePestParameterNames(), parameters) : parameters;
}

// Visits each layer of each period with arrays of its own, as the others only reuse them, and
// passes the period as both ends of the range. All calls add to the one result, which covers the
// whole package when returned.
PestEstimates::Taken ZModflowLAKPackage::TakePestEstimates(const PestEstimates& estimates)
{
    PestEstimates::Taken taken;
    const int nlay = grid().GetNumberOfLayers();
    const int nper = grid().GetNumberOfStressPeriods();
    for (int period = 0; period < nper; ++period)
        if (periodInUse(period))
            for (int layer = 0; layer < nlay; ++layer)
                TakeArrayPestEstimates(arrayName(XEnum::MDT_LAK_BDLKNC), arrayName(XEnum::MDT_LAK_PN), kLakePestPrefix, layer,
                                       period, period, 0.0, estimates, taken);
    return taken;
}

// ---- Check ----

bool ZModflowLAKPackage::CheckModelData(QTextStream* report)
{
    if (!report)
        return false;
    const int ncol = grid().GetNumberOfColumns();
    const int count = cellCount();
    const int nlay = grid().GetNumberOfLayers();
    const int nper = grid().GetNumberOfStressPeriods();
    LoadPackageSettings();
    *report << m_qsDescription << "\r\n";
    // Without stress periods there is nothing to check, and the check counts as passed.
    if (nper < 1)
        return true;
    // THETA 0 is written as "-0", which the engine does not take as negative.
    if (m_Theta == 0.0)
        *report << tr("  [Warning] THETA 0: MODFLOW uses its default NSSITR, SSCNCR and SURFDEPTH") << "\r\n";
    // Only the rules marked as errors turn this false. Warnings show in the report and suppress
    // the period's [Pass] line, yet the model still passes.
    bool passed = true;
    for (int i = 0; i < nper; ++i) {
        *report << tr("- Stress Period %1").arg(i + 1) << "\r\n";
        setProgressStep(ProgressStep::CheckData, ProgressStep::StressPeriod, i + 1, nper);
        if (StartCheckModelData(report))
            return false;
        // The data reused here were already checked under the period that holds them.
        if (!periodInUse(i)) {
            *report << tr("  Data of the previous period will be used for simulation.") << "\r\n";
            continue;
        }
        QList<LAKCell> cells;
        // Kept in step with cells: entry k of both belongs to the same lake cell, and the rules
        // below are given that k. Append to both or to neither.
        QList<double> ibounds;  // of each lake cell
        // Holds the 3D indices of the period's lake cells. It has to be complete for all layers
        // before the rules run, since one of them looks up the cells above.
        QSet<int> lakeCells;
        for (int layer = 0; layer < nlay; ++layer) {
            const QList<double> numbers = storedArray(XEnum::MDT_LAK_LKARR, layer, i);
            const QList<double> leakances = storedArray(XEnum::MDT_LAK_BDLKNC, layer, i);
            const QList<double> parameters = storedArray(XEnum::MDT_LAK_PN, layer, i);
            if (numbers.isEmpty() || leakances.isEmpty() || parameters.isEmpty())
                continue;
            const QList<double> ibound = storedLayerArray(XEnum::MDT_IBOUND, layer);
            for (int j = 0; j < count; ++j) {
                // Judged on the whole number the engine would use, so a stored 0.6 is no lake cell
                // and 1.8 belongs to lake 1.
                if (storedWhole(numbers.at(j)) <= 0)
                    continue;
                LAKCell cell;
                cell.Column = j % ncol;
                cell.Row = j / ncol;
                cell.Layer = layer;
                cell.cellindex2D = j;
                // With 100 cells in a layer, cell 5 of layer 2 (counted from 0) is 205. The
                // overlay rule builds its lookups with the same formula.
                cell.cellindex3D = j + layer * count;
                cell.m_LakeNumber = storedWhole(numbers.at(j));
                cell.m_Leakance = leakances.at(j);
                cell.m_ParameterNumber = storedWhole(parameters.at(j));
                // A layer without its IBOUND array counts as active.
                ibounds.append(ibound.size() == count ? ibound.at(j) : 1.0);
                cells.append(cell);
                lakeCells.insert(cell.cellindex3D);
            }
        }
        const int lakesDefined = m_Lakes.size();
        // A rule is a heading, a severity and a test of one cell. Its heading is printed only when
        // at least one cell meets the test, followed by those cells. The tests refer to this
        // period's local lists, so the rules must not outlive the loop body.
        struct Rule {
            QString heading;
            bool error;
            std::function<bool(int)> applies;  // by place in cells
        };
        const Rule rules[] = {
            {tr("  [Error] The following Lake cells are not located in no-flow cells:"), true,
             [&ibounds](int k) { return ibounds.at(k) != 0.0; }},
            {tr("  [Error] The following Lake cells are located in rewettable cells:"), true,
             [&](int k) { return modelServices().isWettableCell(cells.at(k).cellindex3D); }},
            {tr("  [Error] The following Lake cells are overlain by non-lake cells:"), true,
             [&](int k) {
                 const LAKCell& c = cells.at(k);
                 // Every cell above must be a lake cell too, not just the next one: a lake cell in
                 // the third layer needs lake cells in the second and the first. In the top layer
                 // the loop does not run and the cell passes.
                 for (int above = c.Layer - 1; above >= 0; --above)
                     if (!lakeCells.contains(c.cellindex2D + above * count))
                         return true;
                 return false;
             }},
            {tr("  [Warning] The following cells have negative values of lakebed leakance:"), false,
             [&](int k) { return cells.at(k).m_Leakance < 0.0; }},
            {tr("  [Warning] The following cells contain invalid lake number:"), false,
             [&](int k) { return cells.at(k).m_LakeNumber > lakesDefined || cells.at(k).m_LakeNumber < 0; }},
        };
        bool anyFlag = false;
        for (const Rule& rule : rules) {
            QList<int> applying;
            for (int k = 0; k < cells.size(); ++k)
                if (rule.applies(k))
                    applying.append(k);
            if (applying.isEmpty())
                continue;
            anyFlag = true;
            passed = passed && !rule.error;
            *report << rule.heading << "\r\n";
            // Layer, row and column are counted from 0 inside and from 1 in the report.
            for (int k : qAsConst(applying))
                *report << QStringLiteral("  [%1, %2, %3]\r\n").arg(cells.at(k).Layer + 1).arg(cells.at(k).Row + 1).arg(cells.at(k).Column + 1);
        }
        // Unlike the rules, which judge single cells, this looks at whole lakes and takes its own
        // reading of the arrays. It never makes the check fail.
        for (int lake : couplingOf(i).lakesWithNothingBelow()) {
            anyFlag = true;
            *report << tr("  [Warning] Lake %1 has no active cell below it: MODFLOW joins it to the aquifer only "
                          "beside its cells, and it may go dry.").arg(lake) << "\r\n";
        }
        if (!anyFlag)
            *report << "  [Pass]\r\n";
    }
    return passed;
}

// ---- How the lakes join the aquifer ----

LAKCoupling ZModflowLAKPackage::couplingOf(int period) const
{
    // Goes back to the period whose arrays are in force: with arrays in periods 0 and 3, period 5
    // uses those of 3. The search ends at period 0 whether or not that one is in use, so the index
    // never becomes negative.
    int arrays = period;
    while (arrays > 0 && !periodInUse(arrays))
        --arrays;
    const int nlay = grid().GetNumberOfLayers();
    // The position in both lists is the layer, so a layer without stored values still takes its
    // place as an empty entry. All layers are read anew at each call, which matters to callers
    // that loop over lakes.
    QList<QList<double>> numbers, ibound;
    for (int layer = 0; layer < nlay; ++layer) {
        numbers << storedArray(XEnum::MDT_LAK_LKARR, layer, arrays);
        ibound << storedLayerArray(XEnum::MDT_IBOUND, layer);
    }
    return LAKCoupling(cellCount(), numbers, ibound);
}

// Limits of 0 and 0 mean that none were given, and only then are they worked out from the lake's
// cells and the layer elevations. One value other than 0 is enough to keep the pair: 0 and 12 are
// written as they stand. The index counts from 0, while the coupling wants the lake number, hence
// the + 1 below.
QPair<double, double> ZModflowLAKPackage::writtenStageLimits(const ZModflowLAKLake& lake, int lakeIndex, int period) const
{
    if (lake.m_SSMN != 0.0 || lake.m_SSMX != 0.0)
        return {lake.m_SSMN, lake.m_SSMX};
    QList<QList<double>> bottoms;
    for (int layer = 0; layer < grid().GetNumberOfLayers(); ++layer)
        bottoms << storedLayerArray(XEnum::MDT_CellBottom, layer);
    const auto bounds = couplingOf(period).stageBounds(lakeIndex + 1, storedLayerArray(XEnum::MDT_CellTop, 0), bottoms);
    // When the cells give no bounds either, the stored pair, here 0 and 0, is written so that the
    // line keeps its two fields.
    if (!bounds)
        return {lake.m_SSMN, lake.m_SSMX};
    return {bounds->minimum, bounds->maximum};
}

// Takes a lake number counted from 1 and gives the widest range from the cells and the given
// limits, based on the first period's arrays. False means that the lake is unknown or has neither
// source, and stages is then left as the caller set it.
bool ZModflowLAKPackage::reachableStages(int lakeNumber, QPair<double, double>& stages) const
{
    // The lake is looked up in m_Lakes, so the settings have to be loaded first. Loading is not a
    // const operation, hence the cast in this const method.
    const_cast<ZModflowLAKPackage*>(this)->LoadPackageSettings();
    const auto lake = m_Lakes.constFind(lakeNumber - 1);
    if (lake == m_Lakes.constEnd())
        return false;
    QList<QList<double>> bottoms;
    for (int layer = 0; layer < grid().GetNumberOfLayers(); ++layer)
        bottoms << storedLayerArray(XEnum::MDT_CellBottom, layer);
    const auto bounds = couplingOf(0).stageBounds(lakeNumber, storedLayerArray(XEnum::MDT_CellTop, 0), bottoms);
    const bool given = lake->m_SSMN != 0.0 || lake->m_SSMX != 0.0;
    // Here the two ranges are joined, whereas writtenStageLimits() lets given limits replace the
    // computed ones. Bounds of 10 to 20 with limits of 12 to 25 give 10 to 25.
    if (bounds && given)
        stages = {std::min(bounds->minimum, lake->m_SSMN), std::max(bounds->maximum, lake->m_SSMX)};
    else if (bounds)
        stages = {bounds->minimum, bounds->maximum};
    else if (given)
        stages = {lake->m_SSMN, lake->m_SSMX};
    return bounds || given;
}

// Names each lake once, with the first period in which it has no active cell below. The periods
// are visited in ascending order, so the first find is the earliest; later ones are dropped by the
// set.
QList<ZModflowLAKPackage::LakeWithNothingBelow> ZModflowLAKPackage::lakesWithNothingBelow()
{
    QList<LakeWithNothingBelow> found;
    QSet<int> named;
    const int nper = grid().GetNumberOfStressPeriods();
    for (int period = 0; period < nper; ++period) {
        // A period that reuses its arrays would only repeat the finding of an earlier one.
        if (period > 0 && !periodInUse(period))
            continue;
        for (int lake : couplingOf(period).lakesWithNothingBelow())
            if (!named.contains(lake)) {
                named.insert(lake);
                found.append({lake, period});
            }
    }
    // The lakes were found in order of period and are wanted in order of number. The numbers are
    // unique by now, so the order is fully settled.
    std::sort(found.begin(), found.end(),
              [](const LakeWithNothingBelow& a, const LakeWithNothingBelow& b) { return a.lakeNumber < b.lakeNumber; });
    return found;
}

// Returns an empty text when there is nothing to warn of, so the caller can test the result
// itself.
QString ZModflowLAKPackage::nothingBelowWarning()
{
    const QList<LakeWithNothingBelow> lakes = lakesWithNothingBelow();
    if (lakes.isEmpty())
        return QString();
    LoadPackageSettings();
    const bool periods = grid().GetNumberOfStressPeriods() > 1;
    QStringList names;
    for (const LakeWithNothingBelow& lake : lakes) {
        // The lake cells may carry a number for which no lake is defined. The lookup then gives a
        // default lake, and one without a name is listed by its number alone.
        const QString name = m_Lakes.value(lake.lakeNumber - 1).m_LakeName.trimmed();
        QString words = name.isEmpty() ? tr("Lake %1").arg(lake.lakeNumber)
                                       : tr("Lake %1 \"%2\"").arg(lake.lakeNumber).arg(name);
        if (periods)
            words += tr(" (from stress period %1)").arg(lake.period + 1);
        names << words;
    }
    // The three texts are filled in by a single arg() call, which replaces all places at once.
    // Chained calls would search the inserted lake names too, and a name containing "%2" would be
    // altered.
    return tr("%1 %2 no active cell below %3.\n"
              "MODFLOW joins a lake to the aquifer through the active cell under the deepest lake cell of each "
              "column whose top cell is a lake cell, and through the active cells beside its cells; a lake with no "
              "cell below it, such as one drawn in the bottom layer, seldom gets the water it loses and goes dry.")
        .arg(names.join(QStringLiteral("; ")), lakes.size() == 1 ? tr("has") : tr("have"),
             lakes.size() == 1 ? tr("it") : tr("them"));
}

// ---- Sink/source cells ----

int ZModflowLAKPackage::GetSinkSourceCount()
{
    // The result is the largest number of lake cells in any one period, not a sum: periods with 12
    // and 9 cells give 12. Periods without arrays of their own reuse counted ones and cannot raise
    // it.
    int largest = 0;
    for (int p = 0; p < grid().GetNumberOfStressPeriods(); ++p) {
        if (!periodInUse(p))
            continue;
        int cells = 0;
        for (int layer = 0; layer < grid().GetNumberOfLayers(); ++layer)
            for (double number : storedArray(XEnum::MDT_LAK_LKARR, layer, p))
                cells += storedWhole(number) > 0 ? 1 : 0;
        largest = std::max(largest, cells);
    }
    return largest;
}

// Works in two passes over the active species: the first collects the cells, the second gives each
// cell its concentrations. The cells come from the stored concentration arrays and not from the
// lake numbers, so a lake cell whose concentrations are all 0 is not listed.
QList<ss> ZModflowLAKPackage::GetSinkSourceCells(ZModflowPackage* ssmPackage, int period)
{
    QList<ss> sources;
    if (!Active)
        return sources;
    ZMt3dData* transportModel = transport();
    // A package handed in takes precedence over the transport model's own. Without either, or with
    // its LAK option off, the list stays empty.
    const ZModflowPackage* mixing = ssmPackage ? ssmPackage : (transportModel ? transportModel->ssmPackage() : nullptr);
    if (!mixing || !mixing->property("LAK").toBool())
        return sources;
    if (transportModel && transportModel->TransportModel == ZMt3dData::MT3DUSGS)
        for (const ZModflowPackage* package : qAsConst(transportModel->packages))
            if (package && package->m_Type == XEnum::MDT_MT3DLKT && package->Active)
                return sources;  // the lake transport package carries the lakes
    const int ncol = grid().GetNumberOfColumns();
    const int count = cellCount();
    const int nlay = grid().GetNumberOfLayers();
    const QString arrayName = modelDataTypeName(XEnum::MDT_MT3DSSM_LAK);
    const QList<species> active = transportModel ? transportModel->getActiveSpecies() : QList<species>();
    auto concentrations = [&](const species& s, int layer) {
        QList<double> values;
        ModelDataStore::readDoubleList(modelId(), QStringLiteral("ModelData"), arrayName, layer, period, s.index, values);
        // An array whose length does not match the layer counts as absent, so the index arithmetic
        // below only meets full layers.
        return count > 0 && values.size() == count ? values : QList<double>();
    };
    QSet<int> listed;
    for (const species& s : active)
        for (int layer = 0; layer < nlay; ++layer) {
            const QList<double> values = concentrations(s, layer);
            for (int k = 0; k < values.size(); ++k) {
                const int index3D = k + layer * count;
                // A cell is listed once, however many species have a concentration there; a second
                // entry would make it two sources.
                if (values.at(k) == 0.0 || listed.contains(index3D))  // NaN counts as not 0
                    continue;
                listed.insert(index3D);
                sources.append(sinkSourceAt(layer, k / ncol, k % ncol));
            }
        }
    // Starts only when the list is complete, because every source needs one value for each
    // species. A missing array or a zero adds 0, so position n in conc is the nth active species
    // for all sources: 2.5 for the first and no array for the second gives 2.5, 0.
    for (const species& s : active)
        for (int layer = 0; layer < nlay; ++layer) {
            const QList<double> values = concentrations(s, layer);
            for (ss& source : sources)
                if (source.Layer == layer)
                    source.conc.append(values.value(source.cellindex2D, 0.0));
        }
    return sources;
}

// ---- Import ----

bool ZModflowLAKPackage::ImportModflow2000File(QTextStream& log, const QString& fileName)
{
    log << QStringLiteral("Import %1 %2\r\n").arg(m_qsDescription, fileName);
    setProgressStep(ProgressStep::Import);
    QString path = fileName;
    int unit = ZModflowUtility::unknownUnit;
    // The path and the unit are passed as variables the call can set. The unit is handed on to the
    // array readers, so it has to be settled before the file is read.
    if (!engineFiles().LocateInputFile(&log, path, unit, QStringLiteral("lak")))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        log << QStringLiteral("Could not open the file %1\r\n").arg(path);
        return false;
    }
    QTextStream in(&file);
    const ModflowInputReader lines(in, path);
    bool stored = false;
    // A record the reader refuses ends the import by an exception, which is logged here and turned
    // into false. SavePackageSettings() below is reached only when the file was read to its end,
    // even if storing some of it failed.
    try {
        stored = importLakeFile(in, unit, log);
    } catch (...) {
        PackageFileSteps::logImportException(*this, &log);
        return false;
    }
    SavePackageSettings();
    if (stored)
        log << "...." << tr("imported successfully") << ".\r\n";
    return stored;
}

// Reads the items in the order writeLakeItems() writes them. There are two ways to fail: a
// malformed record is refused through an exception, while false means that the file was read but
// something could not be stored. The lakes are built in m_Lakes and updated period by period, each
// period's state being saved before the next is read.
bool ZModflowLAKPackage::importLakeFile(QTextStream& in, int unit, QTextStream& log)
{
    const bool freeFormat = runSettings().freeFormatInput;
    const int count = cellCount();
    const int nlay = grid().GetNumberOfLayers();
    const int nper = grid().GetNumberOfStressPeriods();
    // One steady period anywhere in the run, not only the first, makes the engine expect NSSITR
    // and SSCNCR on the THETA line.
    bool hasSteady = false;
    for (int p = 0; p < nper; ++p)
        hasSteady = hasSteady || periodSteady(p);

    auto required = [&in](const QString& expected) {
        QString line;
        if (!ModflowInputReader::nextLine(in, line))
            ModflowInputReader::refuseAt(in, QStringLiteral("the file ends before %1").arg(expected));
        return line;
    };
    // Value n (from 1) of a free-format line, else the fixed columns first..last as the engine
    // reads them (a short line padded with blanks); empty when absent.
    auto value = [freeFormat](const QString& line, int n, int first, int last) {
        if (freeFormat)
            return ModflowInputReader::freeFields(line).value(n - 1);
        return ModflowInputReader::fixedColumns(line, first, last);
    };
    // The engine reads a free-format record list-directed: a line short of its values takes
    // the rest from the lines after it, which no lake file means.
    auto requireValues = [&in, freeFormat](const QString& line, int needed, const QString& what) {
        const int held = ModflowInputReader::freeFields(line).size();
        if (freeFormat && held < needed)
            ModflowInputReader::refuseAt(
                in, QStringLiteral("the line holds %1 of the %2 values of %3").arg(held).arg(needed).arg(what));
    };
    // A blank fixed-format field is 0 to the engine, and keeps the value it has here.
    auto real = [&in](const QString& field, double& target, const QString& what) {
        if (!field.trimmed().isEmpty())
            target = ModflowInputReader::realAt(in, field, what);
    };
    auto integer = [&in](const QString& field, int& target, const QString& what) {
        if (!field.trimmed().isEmpty())
            target = ModflowInputReader::fortranIntegerAt(in, field, what);
    };

    // Items 0 and 1a: comments, blank lines and the TABLEINPUT keyword (the first word).
    QString line;
    bool tableInput = false;
    // Loops until a line is neither blank, a comment nor the keyword; that line is left in the
    // variable as item 1b. The keyword is recognised in either case of letters and with comments
    // before or after it.
    for (;;) {
        line = required(QStringLiteral("NLAKES ILKCB"));
        const QString simplified = line.simplified();
        if (simplified.isEmpty() || simplified.startsWith(QLatin1Char('#')))
            continue;
        if (ModflowInputReader::freeFields(simplified).value(0).compare(QLatin1String("TABLEINPUT"), Qt::CaseInsensitive) == 0) {
            tableInput = true;
            continue;
        }
        break;
    }
    int nlakes = 0;
    int ilkcb = 0;
    if (freeFormat) {
        // READ(IN,*): one list-directed record over the lines it needs. A null NLAKES leaves the
        // 0 the engine set before the read; ILKCB it set to nothing.
        ModflowInputReader reader(in);
        const ListDirectedRecord record = ListDirectedRecord::read(reader, line, 2, QStringLiteral("NLAKES ILKCB"));
        nlakes = record.integer(0, QStringLiteral("NLAKES"), 0);
        if (!record.isValue(0))
            reader.warn(log, QStringLiteral("\"%1\" leaves NLAKES as the engine held it; kept as 0, the value the "
                                            "engine sets before the read")
                                 .arg(record.at(0).text),
                        record.at(0).line);
        ilkcb = record.integer(1, QStringLiteral("ILKCB"));
    } else {
        // In fixed format a blank field leaves the 0 set above, as integer() does not touch its
        // target then.
        integer(value(line, 1, 1, 10), nlakes, QStringLiteral("NLAKES"));
        integer(value(line, 2, 11, 20), ilkcb, QStringLiteral("ILKCB"));
    }
    if (nlakes < 0)
        ModflowInputReader::refuseAt(in, QStringLiteral("NLAKES is %1, not a number of lakes").arg(nlakes));
    // The engine keeps the sublakes, sill elevations and lake links of every pair of lakes.
    const QString room = ModflowInputReader::roomProblem(
        QStringLiteral("NLAKES x NLAKES"), qint64(nlakes) * nlakes, QStringLiteral("pairs of lakes"), 12,
        QStringLiteral("ISUB's, SILLVT's and MSUB's values, 4 bytes each"));
    if (!room.isEmpty())
        ModflowInputReader::refuseAt(in, room);
    WrittenUnitCheck::checkBudgetUnit(in, *this, ilkcb, QStringLiteral("ILKCB"), &log);
    // Cleared only after item 1 has been accepted, so a file refused up to this point leaves the
    // lakes already held untouched.
    m_Lakes.clear();
    m_SublakeSystems.clear();
    m_SettingsLoaded = false;

    // Item 2: THETA, with NSSITR and SSCNCR when a period is steady or THETA is negative, and then
    // SURFDEPTH (fixed format: only on a line of more than 30 characters).
    line = required(QStringLiteral("THETA"));
    requireValues(line, hasSteady ? 3 : 1, hasSteady ? QStringLiteral("THETA NSSITR SSCNCR") : QStringLiteral("THETA"));
    // Reset before reading because a blank field keeps what the variable holds; otherwise values
    // of the previous settings would pass for values of the file.
    m_Theta = 0.0;
    m_Nssitr = 0;
    m_Sscncr = 0.0;
    m_Surfdep = 0.0;
    real(value(line, 1, 1, 10), m_Theta, QStringLiteral("THETA"));
    // A negative THETA: the engine reads the line again for THETA NSSITR SSCNCR SURFDEPTH, in free
    // format list-directed, so that a line of three takes SURFDEPTH from the next one (a lake's
    // stages) and every later record is read a line off.
    const int thetaValues = int(ModflowInputReader::freeFields(line).size());
    if (m_Theta < 0.0 && freeFormat && thetaValues < 4)
        ModflowInputReader::refuseAt(
            in, QStringLiteral("THETA is %1, and the line holds %2 of THETA NSSITR SSCNCR SURFDEPTH: the engine reads "
                               "the four again, list-directed, the rest from the next line (%3), and every later "
                               "record a line off")
                    .arg(m_Theta)
                    .arg(thetaValues)
                    .arg(nlakes > 0 ? QStringLiteral("the stages of lake 1") : QStringLiteral("ITMP ITMP1 LWRT")));
    // The two values are taken only when the engine would read them. In a run without steady
    // periods and with THETA not negative, whatever else stands on the line is ignored.
    if (m_Theta < 0.0 || hasSteady) {
        integer(value(line, 2, 11, 20), m_Nssitr, QStringLiteral("NSSITR"));
        real(value(line, 3, 21, 30), m_Sscncr, QStringLiteral("SSCNCR"));
    }
    if (m_Theta < 0.0 && !freeFormat) {
        real(value(line, 4, 31, 40), m_Surfdep, QStringLiteral("SURFDEPTH"));
    } else if (m_Theta < 0.0) {
        // Free format: the engine takes a SURFDEPTH it cannot read as 0.
        if (!ModflowInputReader::toReal(value(line, 4, 31, 40), m_Surfdep))
            m_Surfdep = 0.0;
    } else if (m_Nssitr == 0) {
        m_Nssitr = 100;  // the engine's defaults
        m_Sscncr = 1.0e-5;
    }

    // Item 3, one line per lake; the lakes are made as their lines are read.
    const bool steadyFirst = firstPeriodSteady();
    // Remembers where each lake's line stands, in lake order. The tables are opened after all the
    // lines are read, when the stream has moved on and could no longer name the right place.
    QStringList unitLines;
    for (int i = 0; i < nlakes; ++i) {
        const QString what = QStringLiteral("STAGES of lake %1").arg(i + 1);
        line = required(what);
        unitLines << ModflowInputReader::locationAt(in);
        // The stage, two limits when the first period is steady, and a unit when there are tables:
        // 4 values with both, 1 with neither.
        requireValues(line, 1 + (steadyFirst ? 2 : 0) + (tableInput ? 1 : 0), what);
        ZModflowLAKLake lake;
        real(value(line, 1, 1, 10), lake.m_InitialStage, what);
        if (steadyFirst) {
            real(value(line, 2, 11, 20), lake.m_SSMN, QStringLiteral("SSMN of lake %1").arg(i + 1));
            real(value(line, 3, 21, 30), lake.m_SSMX, QStringLiteral("SSMX of lake %1").arg(i + 1));
        }
        if (tableInput) {
            // The unit follows whatever stage fields the line has, so it is the fourth or the
            // second value. In fixed format it is 5 columns wide and not 10.
            const QString unitField = steadyFirst ? value(line, 4, 31, 35) : value(line, 2, 11, 15);
            integer(unitField, lake.m_TableUnit, QStringLiteral("IUNITLAKTAB of lake %1").arg(i + 1));
        }
        // The key counts from 0 and the lake number is always the key plus 1; the writers and the
        // table import rely on this.
        m_Lakes.insert(i, lake);
    }
    // Has to wait for all lakes, because the rows a table must hold depend on how many lakes share
    // its unit.
    if (tableInput)
        importBathymetryTables(unitLines, log);

    // Stays false after the first failure to store. The arrays of later layers and periods are
    // then no longer stored, but their records are still read, so the stream stays in step and a
    // malformed record is still refused.
    bool stored = true;
    for (int j = 0; j < nper; ++j) {
        setProgressStep(ProgressStep::Import, ProgressStep::StressPeriod, j + 1, nper);
        tickProgress();
        const QString period = QStringLiteral(" of stress period %1").arg(j + 1);
        line = required(QStringLiteral("ITMP ITMP1 LWRT") + period);
        requireValues(line, 3, QStringLiteral("ITMP ITMP1 LWRT") + period);
        int itmp = 0;
        int itmp1 = 0;
        int lwrt = 0;
        integer(value(line, 1, 1, 10), itmp, QStringLiteral("ITMP") + period);
        integer(value(line, 2, 11, 20), itmp1, QStringLiteral("ITMP1") + period);
        integer(value(line, 3, 21, 30), lwrt, QStringLiteral("LWRT") + period);
        // The engine's rates are not set before their first record: it would compute with
        // whatever its memory holds.
        if (j == 0 && itmp == 0)
            ModflowInputReader::refuseAt(in, QStringLiteral("ITMP is 0 in stress period 1: the engine then reads neither "
                                                            "the lakes' cells nor their rates, and the lakes are "
                                                            "computed with rates no file gave it"));
        if (j == 0 && itmp != 0 && itmp1 < 0)
            ModflowInputReader::refuseAt(in, QStringLiteral("ITMP1 is %1 in stress period 1: the engine would reuse the "
                                                            "lake rates of an earlier period, and there is none (it "
                                                            "computes with rates it never read)")
                                                 .arg(itmp1));
        // ITMP above 0 brings new arrays and systems, 0 means a period without lake cells, and a
        // negative value falls through both branches and leaves the earlier arrays in force.
        if (itmp > 0) {
            for (int layer = 0; layer < nlay; ++layer) {
                const QList<int> numbers = ZModflowUtility::requireIntegerArray(
                    engineFiles(), unit, in, count, QStringLiteral("LKARR of layer %1").arg(layer + 1) + period);
                QList<double> values;
                for (int number : numbers)
                    values.append(number);
                stored = stored && storeArray(XEnum::MDT_LAK_LKARR, layer, j, values);
            }
            for (int layer = 0; layer < nlay; ++layer) {
                const QList<double> values = ZModflowUtility::requireRealArray(
                    engineFiles(), unit, in, count, QStringLiteral("BDLKNC of layer %1").arg(layer + 1) + period);
                stored = stored && storeArray(XEnum::MDT_LAK_BDLKNC, layer, j, values);
            }
            m_SublakeSystems = importSublakeSystems(in, nlakes, period);
        } else if (itmp == 0) {
            // No lake cells in this period: the engine reads nothing more of it.
            const QList<double> none = QVector<double>(count, 0.0).toList();
            // The zeros are stored on purpose: the period is marked as having arrays of its own
            // below, so it shows no lakes and does not fall back on those of an earlier period.
            for (int layer = 0; layer < nlay; ++layer)
                stored = stored && storeArray(XEnum::MDT_LAK_LKARR, layer, j, none) &&
                         storeArray(XEnum::MDT_LAK_BDLKNC, layer, j, none);
            m_SublakeSystems.clear();
        }
        // The two conditions mirror the engine: with ITMP 0 it reads no rates whatever ITMP1 says,
        // and a negative ITMP1 reuses the last ones.
        const bool newRates = itmp != 0 && itmp1 >= 0;
        if (newRates) {
            // The first period is excluded because its limits were read with the stages in item 3.
            const bool limits = j > 0 && periodSteady(j);
            for (int i = 0; i < nlakes; ++i) {
                const QString what = QStringLiteral("PRCPLK EVAPLK RNF WTHDRW") +
                                     (limits ? QStringLiteral(" SSMN SSMX") : QString()) +
                                     QStringLiteral(" of lake %1").arg(i + 1) + period;
                line = required(what);
                requireValues(line, limits ? 6 : 4, what);
                // The lake is changed in place, so its stage, its table and, in a period without
                // limits, its SSMN and SSMX carry over from earlier records.
                ZModflowLAKLake& lake = m_Lakes[i];
                for (double* rate : {&lake.m_Precipitation, &lake.m_Evaporation, &lake.m_Runoff, &lake.m_Withdraw})
                    *rate = 0.0;  // a blank field is 0
                real(value(line, 1, 1, 10), lake.m_Precipitation, what);
                real(value(line, 2, 11, 20), lake.m_Evaporation, what);
                real(value(line, 3, 21, 30), lake.m_Runoff, what);
                real(value(line, 4, 31, 40), lake.m_Withdraw, what);
                if (limits) {
                    lake.m_SSMN = lake.m_SSMX = 0.0;
                    real(value(line, 5, 41, 50), lake.m_SSMN, what);
                    real(value(line, 6, 51, 60), lake.m_SSMX, what);
                }
            }
        }
        // Both flags depend on ITMP alone. With ITMP -1 and ITMP1 1 the period stays marked as
        // reusing its arrays, and the new rates are kept by the record saved next.
        SetPeriodStatus(j, itmp >= 0 ? 1 : 0, itmp >= 0 ? 1 : 0);
        if (itmp >= 0 || newRates)
            stored = SaveLakesToDatabaseXML(j, newRates) && stored;
    }
    return stored;
}

// Items 7 and 8 as the engine reads them: it stops at a system of no lakes (IC <= 0), and the
// lakes after that line are read as the next item.
ZModflowLAKPackage::SublakeSystems ZModflowLAKPackage::importSublakeSystems(QTextStream& in, int nlakes,
                                                                             const QString& period) const
{
    const bool freeFormat = runSettings().freeFormatInput;
    auto required = [&in](const QString& expected) {
        QString line;
        if (!ModflowInputReader::nextLine(in, line))
            ModflowInputReader::refuseAt(in, QStringLiteral("the file ends before %1").arg(expected));
        return line;
    };
    // The index counts from 0 in both formats. In fixed format, index 2 with width 5 is columns 11
    // to 15.
    auto field = [freeFormat](const QString& line, int index, int width) {
        return freeFormat ? ModflowInputReader::freeFields(line).value(index)
                          : ModflowInputReader::fixedColumns(line, index * width + 1, (index + 1) * width);
    };
    QString line = required(QStringLiteral("NSLMS") + period);
    if (freeFormat && ModflowInputReader::freeFields(line).isEmpty())
        ModflowInputReader::refuseAt(in, QStringLiteral("the line holds no NSLMS") + period);
    const int count = ModflowInputReader::fortranIntegerAt(in, field(line, 0, 5), QStringLiteral("NSLMS") + period);
    SublakeSystems systems;
    for (int s = 0; s < count; ++s) {
        const QString what = QStringLiteral("IC ISUB of multiple-lake system %1").arg(s + 1) + period;
        line = required(what);
        const int ic = ModflowInputReader::fortranIntegerAt(in, field(line, 0, 5), what);
        if (ic <= 0)
            break;
        if (ic > nlakes)
            ModflowInputReader::refuseAt(in, QStringLiteral("IC is %1, more lakes than the %2 of the file").arg(ic).arg(nlakes));
        // IC and the lakes share a line of 80 columns in fields of 5: IC takes one field, which
        // leaves 15.
        if (!freeFormat && ic > 15)
            ModflowInputReader::refuseAt(in, QStringLiteral("IC is %1: a fixed-format line holds at most 15 lakes").arg(ic));
        if (freeFormat && ModflowInputReader::freeFields(line).size() < ic + 1)
            ModflowInputReader::refuseAt(in, QStringLiteral("the line holds fewer than the %1 lakes of %2").arg(ic).arg(what));
        QList<ZLAKSubLake> system;
        for (int m = 1; m <= ic; ++m) {
            const int lakeId = ModflowInputReader::fortranIntegerAt(in, field(line, m, 5), what);
            if (lakeId < 1 || lakeId > nlakes)
                ModflowInputReader::refuseAt(in, QStringLiteral("lake %1 of multiple-lake system %2 is not one of the %3 lakes")
                                                     .arg(lakeId)
                                                     .arg(s + 1)
                                                     .arg(nlakes));
            // Every lake starts with a sill of 0. The first keeps it, as the file gives sills from
            // the second lake on.
            system.append(ZLAKSubLake(lakeId, 0.0));
        }
        const QString sills = QStringLiteral("SILLVT of multiple-lake system %1").arg(s + 1) + period;
        // The line is read for a system of one lake as well, although no value is needed from it;
        // skipping it would take it for the next system.
        line = required(sills);
        if (freeFormat && ModflowInputReader::freeFields(line).size() < ic - 1)
            ModflowInputReader::refuseAt(in, QStringLiteral("the line holds fewer than the %1 values of %2").arg(ic - 1).arg(sills));
        // The values start with the second lake, so entry m takes field m - 1: the second lake's
        // sill is in the first 10 columns.
        for (int m = 1; m < ic; ++m)
            system[m].m_Sillvt = ModflowInputReader::realAt(in, field(line, m - 1, 10), sills);
        systems.insert(systems.size(), system);
    }
    return systems;
}

void ZModflowLAKPackage::importBathymetryTables(const QStringList& unitLines, QTextStream& log)
{
    QMap<int, int> lakesOfUnit;
    QMap<int, QString> firstLineOfUnit;
    for (auto lake = m_Lakes.cbegin(); lake != m_Lakes.cend(); ++lake) {
        // The count decides how many rows the unit's table must hold; the first line naming the
        // unit is kept for the error message.
        ++lakesOfUnit[lake->m_TableUnit];
        if (!firstLineOfUnit.contains(lake->m_TableUnit))
            firstLineOfUnit.insert(lake->m_TableUnit,
                                   unitLines.value(lake.key()) + QStringLiteral(": IUNITLAKTAB of lake %1").arg(lake.key() + 1));
    }
    QMap<int, QPair<QString, QString>> files;  // unit -> (file name, text)
    for (auto it = lakesOfUnit.cbegin(); it != lakesOfUnit.cend(); ++it) {
        // With TABLEINPUT every lake must name a unit, so 0 or a negative one is refused in the
        // same way as a unit without a file.
        const ModflowInputFile* entry = it.key() > 0 ? engineFiles().GetInputFileByUnit(QString::number(it.key())) : nullptr;
        QFile file(entry ? entry->fileName : QString());
        if (!entry || !file.open(QIODevice::ReadOnly))
            throw ModflowReadError(QStringLiteral("%1 is %2, a unit on which the name file gives no file that is there; "
                                                  "the engine cannot read the lake's bathymetry table (TABLEINPUT)")
                                       .arg(firstLineOfUnit.value(it.key()))
                                       .arg(it.key()));
        // Latin-1 gives one character for each byte, and the file is opened without text
        // conversion, so line ends and odd bytes are kept for writeTableFiles().
        const QString text = QString::fromLatin1(file.readAll());
        checkBathymetryTable(text, file.fileName(), it.value());
        // Reached only with a table that passed the check. Each unit comes here once, so a changed
        // name is logged once even when several lakes share the table.
        files.insert(it.key(), {keptTableFileName(QFileInfo(file.fileName()).fileName(), it.key(), log), text});
    }
    // Lakes of one unit all get the same name and text, on which writeTableFiles() relies when it
    // takes the text from one of them.
    for (ZModflowLAKLake& lake : m_Lakes) {
        lake.m_TableFileName = files.value(lake.m_TableUnit).first;
        lake.m_TableText = files.value(lake.m_TableUnit).second;
    }
}

// A table the program may not write under its imported name (a name of its own files, one the
// engine would read in part) is written under a name of the program's, told in the log.
QString ZModflowLAKPackage::keptTableFileName(const QString& imported, int unit, QTextStream& log)
{
    const QString problem = ZModflowLAKLake::tableFileNameProblem(imported);
    if (problem.isEmpty())
        return imported;
    // The unit number keeps the replacement names of different tables apart, as in
    // lake_table_31.txt for unit 31.
    const QString name = QStringLiteral("lake_table_%1.txt").arg(unit);
    log << QStringLiteral("....Warning: the bathymetry table %1 is not kept under that name (%2): it is written as %3.\r\n")
               .arg(imported, problem, name);
    return name;
}

// The engine reads kTableRows list-directed records of stage, volume and area for each lake of
// the unit, one after the other; a record may go on over lines and ignores the rest of its last.
void ZModflowLAKPackage::checkBathymetryTable(const QString& text, const QString& fileName, int lakes)
{
    // QTextStream wants a string it may change, and the argument is const, so it reads from a copy
    // that outlives the stream.
    QString content = text;
    QTextStream in(&content);
    ModflowInputReader reader(in, fileName);
    // A table shared by two lakes needs 2 * kTableRows rows. Text after the last row needed is not
    // looked at.
    for (int row = 0; row < kTableRows * lakes; ++row) {
        const QString what = QStringLiteral("row %1 of the bathymetry table (stage, volume, area)").arg(row + 1);
        QStringList values;
        // Lines are joined until three values are there, and the list starts empty for each row.
        // The lines "1 2" and "3 9" make the row 1, 2, 3; the 9 is dropped and the next row begins
        // on the next line.
        while (values.size() < 3)
            values += ModflowInputReader::freeFields(reader.required(what));
        // The numbers themselves are not kept: the call is made only so that a field that is no
        // number is refused under the row's name.
        for (int k = 0; k < 3; ++k)
            reader.real(values.at(k), what);
    }
}
