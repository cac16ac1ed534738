// The reservoir package's input file (RES1), its PEST template, its data check and the import of
// reservoir files. Both writers and the check read what storage holds into their own lists, so
// edits not yet stored stay in memory untouched.
#include "core/packages/res/ZModflowRESPackage.h"

#include "core/packages/list/ListPackagePest.h"
#include "core/packages/base/WrittenUnitCheck.h"

#include "core/formats/ModflowInputReader.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/StressPeriod.h"
#include "core/formats/ModflowFileModel.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/packages/base/PackageFileSteps.h"

#include <QFile>
#include <QLocale>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace {

// writeFile puts this number in the IRESCB column of item 1 for both the input file and the
// template, whatever unit an imported file named there.
constexpr int kReservoirBudgetUnit = 508;
// The import cuts each stage line at ten-character steps, so this width and the mid calls in
// importReservoirFile must stay equal.
constexpr int kStageWidth = 10;
// writeFile passes the bare prefix for the template, while TakePestEstimates adds an underscore to
// it before looking up names. A change here affects both directions.
const QString kReservoirPestPrefix = QStringLiteral("RES");

// MODFLOW's NRESOP for the stored option: 1 top layer, 3 highest active cell, 2 layer IRESL.
int fileConnectionOption(int stored)
{
    // The stored numbers are not MODFLOW's, so they must pass through here before being written.
    // Any stored value other than 1 or 2 is written as 1, the top layer.
    switch (stored) {
    case 1:
        return 3;
    case 2:
        return 2;
    default:
        return 1;
    }
}

// The stored option for MODFLOW's NRESOP 1 to 3 (3 is the highest active cell).
int storedConnectionOption(int inFile)
{
    // The inverse of fileConnectionOption: 1, 2, 3 in the file become 0, 2, 1 in storage and go
    // back to 1, 2, 3 when written. The import refuses values outside 1 to 3 beforehand, so the
    // default branch stands for 3.
    switch (inFile) {
    case 1:
        return 0;
    case 2:
        return 2;
    default:
        return 1;
    }
}

// The next line of a reservoir file, refused when the file ends before it.
QString requiredReservoirLine(QTextStream& in, const QString& expected)
{
    QString line;
    if (!ModflowInputReader::nextLine(in, line))
        ModflowInputReader::refuseAt(in, QStringLiteral("the file ends before %1").arg(expected));
    return line;
}

}  // namespace

// ---- Stages ----

double ZModflowRESPackage::stageAt(const QList<QPair<double, double>>& series, double t)
{
    // A reservoir without stage entries is written with stage 0 rather than left out, because the
    // file needs a line for each reservoir in each period.
    if (series.isEmpty())
        return 0.0;
    // Outside the recorded times the nearest entry holds, with no extrapolation: the first stage
    // before the first time and, below, the last stage after the last time. The series must be in
    // time order.
    if (series.size() == 1 || t < series.first().first)
        return series.first().second;
    if (t > series.last().first)
        return series.last().second;
    bool inInterval = false;
    double stage = 0.0;
    // The loop does not stop at the first match, so the latest interval that contains t wins. With
    // (0, 10), (5, 12), (5, 20), (10, 20) and t = 5, the first interval gives 12 and the last one
    // replaces it with 20, the stage after the jump.
    for (int k = 0; k + 1 < series.size(); ++k) {
        const auto& [t0, s0] = series.at(k);
        const auto& [t1, s1] = series.at(k + 1);
        // The two entries of a jump share one time, and leaving that pair out keeps the division
        // below from dividing by zero.
        if (t0 <= t && t <= t1 && t1 != t0) {
            stage = s0 + (s1 - s0) * (t - t0) / (t1 - t0);
            inInterval = true;
        }
    }
    if (inInterval)
        return stage;
    // Every entry at t lies at one time: the last of them holds.
    for (int k = series.size() - 1; k >= 0; --k)
        if (series.at(k).first <= t)
            return series.at(k).second;
    // For ordinary numbers the loop above has returned by now, since t is not before the first
    // entry; a NaN time is what can get this far.
    return series.first().second;
}

// Gives the stage reached on arriving at t, where stageAt gives the one holding from t on. For (0,
// 10), (5, 12), (5, 20), (10, 20) and t = 5 it returns 12, while stageAt returns 20. writeFile
// uses the pair for the end and the start of a period.
double ZModflowRESPackage::stageBefore(const QList<QPair<double, double>>& series, double t)
{
    // The interval that ends at t counts before one that starts there: a jump at a period's end
    // belongs to the next period.
    for (int k = series.size() - 1; k > 0; --k) {
        const auto& [t0, s0] = series.at(k - 1);
        const auto& [t1, s1] = series.at(k);
        // The strict t0 < t excludes an interval that starts at t, and together with t <= t1 it
        // also excludes a pair at equal times, so the divisor is above zero.
        if (t0 < t && t <= t1)
            return s0 + (s1 - s0) * (t - t0) / (t1 - t0);
    }
    // Reached when t lies at or before the first entry, after the last one, or when there are
    // fewer than two entries. A first period of length 0 ends at time 0 and gets its end stage
    // this way.
    return stageAt(series, t);
}

// Returns exactly ten characters, right-aligned. The text is held to nine, so two stages written
// side by side stay apart for readers that split on blanks as well as for those that go by
// columns.
QString ZModflowRESPackage::stageField(double stage)
{
    // Every digit the stage was read or entered with where they fit; otherwise as many as leave
    // the leading blank.
    QString text = QString::number(stage, 'g', QLocale::FloatingPointShortest);
    // Significant digits are dropped one at a time until the text fits. 123.4567891 has 11
    // characters; nine digits give 123.456789, still 10, and eight give 123.45679, which fits in
    // 9. One digit fits even with a sign and a three-digit exponent.
    for (int precision = 9; text.size() > kStageWidth - 1 && precision > 0; --precision)
        text = QString::number(stage, 'g', precision);
    return QStringLiteral("%1").arg(text, kStageWidth);
}

// ---- Stored data ----

ZModflowRESPackage::StoredData ZModflowRESPackage::readStoredData()
{
    // LoadCellsFromDatabase fills the package's own members, so the current values are set aside
    // first and put back once the loaded ones have been copied out. A further member that loading
    // overwrites and that must survive has to be added to both halves.
    const QList<ZModflowRESCell> cells = m_cells;
    const QList<Reservoir> reservoirs = m_reservoirs;
    const int option = NRESOP;
    const StageSeriesMap series = TimeSeries;
    const double version = cellDataVersion();
    StoredData data;
    data.found = LoadCellsFromDatabase();
    data.cells = m_cells;
    data.reservoirs = m_reservoirs;
    data.NRESOP = NRESOP;
    data.series = TimeSeries;
    // The version goes back along with the cells, so that the restored cells are not paired with
    // the version of the stored ones.
    m_cells = cells;
    m_reservoirs = reservoirs;
    NRESOP = option;
    TimeSeries = series;
    setCellDataVersion(version);
    return data;
}

// Turns the cell list into full-grid arrays in row order, as the array writers need them. Grid
// places without a cell keep 0, which in IRES means no reservoir. The layer plays no part, and if
// two cells share a column and row the later one overwrites the earlier. parameterNumber stays
// empty unless it is asked for.
ZModflowRESPackage::CellArrays ZModflowRESPackage::cellArrays(const QList<ZModflowRESCell>& cells, int ncol, int nrow,
                                                             bool withParameterNumbers)
{
    // Negative dimensions are raised to 0 before the conversion to an unsigned type, where they
    // would turn into huge sizes.
    const std::size_t count = std::size_t(std::max(ncol, 0)) * std::size_t(std::max(nrow, 0));
    CellArrays arrays;
    for (std::vector<double>* array : {&arrays.IRES, &arrays.IRESL, &arrays.BRES, &arrays.HCRES, &arrays.RBTHCK})
        array->assign(count, 0.0);
    if (withParameterNumbers)
        arrays.parameterNumber.assign(count, 0.0);
    for (const ZModflowRESCell& cell : cells) {
        // A cell outside the current grid is left out, as its index would fall outside the arrays
        // or land on another row's place.
        if (cell.Column < 0 || cell.Column >= ncol || cell.Row < 0 || cell.Row >= nrow)
            continue;
        // With 10 columns, row 2 and column 3 (both from 0) give 2 * 10 + 3 = 23.
        // importReservoirFile splits the same index back with % and /.
        const std::size_t at = std::size_t(cell.Row) * std::size_t(ncol) + std::size_t(cell.Column);
        arrays.IRES[at] = double(cell.IRES);
        arrays.IRESL[at] = double(cell.IRESL);
        arrays.BRES[at] = cell.BRES;
        arrays.HCRES[at] = cell.HCRES;
        arrays.RBTHCK[at] = cell.RBTHCK;
        if (withParameterNumbers)
            arrays.parameterNumber[at] = double(cell.parameterNumber);
    }
    return arrays;
}

// ---- Writers ----

void ZModflowRESPackage::writeFile(QTextStream& out, const StoredData& data, bool asTemplate)
{
    // Writes items 1 to 7 in the order importReservoirFile reads them. NRES is taken from the
    // member and not from data, so the caller must set it from the same stored reservoirs first;
    // otherwise the count in item 1 would disagree with the lines of item 7.
    const int ncol = grid().GetNumberOfColumns();
    const int nrow = grid().GetNumberOfRows();
    const bool print = engineFiles().PrintInputValues();
    IRESPT = print ? 1 : 0;
    // Each number fills ten columns because item 1 is read by position. The label starts after
    // column 50, behind the last field.
    out << QStringLiteral("%1%2%3%4%5 --1. NRES IRESCB NRESOP IRESPT NPTS (5I10)\r\n")
               .arg(NRES, 10)
               .arg(kReservoirBudgetUnit, 10)
               .arg(fileConnectionOption(data.NRESOP), 10)
               .arg(IRESPT, 10)
               .arg(NPTS, 10);
    const CellArrays arrays = cellArrays(data.cells, ncol, nrow, asTemplate);
    ZModflowUtility::writeIntegerVectorArray(engineFiles(), out, ncol, nrow, arrays.IRES, print,
                                             QStringLiteral("-- 2. IRES(NCOL,NROW)"));
    // Option 2 has the same number in storage and in the file, so no conversion is needed here.
    // The array must appear for that option and no other, since a reader would take an extra array
    // for BRES.
    if (data.NRESOP == 2)
        ZModflowUtility::writeIntegerVectorArray(engineFiles(), out, ncol, nrow, arrays.IRESL, print,
                                                 QStringLiteral("-- 3. IRESL(NCOL,NROW) only if NRESOP = 2"));
    ZModflowUtility::writeRealVectorArray(engineFiles(), out, ncol, nrow, arrays.BRES, print,
                                          QStringLiteral("-- 4. BRES(NCOL,NROW)"));
    // Item 5 is the one array that differs in a template: it is built from the parameter numbers
    // and the HCRES values together, where the input file has the plain values.
    if (asTemplate)
        ZModflowUtility::writeTemplateArrayFromLists(
            engineFiles(), out, QList<double>(arrays.parameterNumber.begin(), arrays.parameterNumber.end()),
            QList<double>(arrays.HCRES.begin(), arrays.HCRES.end()), kReservoirPestPrefix, ncol, nrow,
            QStringLiteral("-- 5. [HCres(NCOL,NROW)]"));
    else
        ZModflowUtility::writeRealVectorArray(engineFiles(), out, ncol, nrow, arrays.HCRES, print,
                                              QStringLiteral("-- 5. HCres(NCOL,NROW)"));
    ZModflowUtility::writeRealVectorArray(engineFiles(), out, ncol, nrow, arrays.RBTHCK, print,
                                          QStringLiteral("-- 6. Rbthck(NCOL,NROW)"));
    // Item 7: the stages at each period's start and end; the n-th reservoir is number n.
    const int nper = grid().GetNumberOfStressPeriods();
    double start = 0.0;
    for (int period = 0; period < nper; ++period) {
        // A period without an entry in the discretization counts as length 0, so its start and end
        // fall on the same time and it still gets its stage lines.
        const double length = grid().discretization && period < grid().discretization->periods.size()
                                  ? grid().discretization->periods.at(period).Length
                                  : 0.0;
        const double end = start + length;
        for (const Reservoir& reservoir : data.reservoirs) {
            // value returns an empty series for an id that is not in the map, and stageAt then
            // gives 0 for both stages.
            const QList<QPair<double, double>> series = data.series.value(reservoir.m_id);
            out << stageField(stageAt(series, start)) << stageField(stageBefore(series, end)) << "\r\n";
        }
        // Times are running totals from 0, summed in the same way as in the import, so the
        // boundaries of an imported series are met again exactly while the period lengths are
        // unchanged.
        start = end;
    }
}

int ZModflowRESPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    if (!rebuildWanted())
        return -1;
    // The stored data is read once, before the file is built, and the lambda works on that copy.
    const StoredData data = readStoredData();
    NRES = data.reservoirs.size();
    return PackageFileSteps::buildInputFile(*this, log, folder, [&](QTextStream& out) {
        setProgressStep(ProgressStep::BuildInputFile);
        // A true result from StartWriteInputFile means stop, the reverse of what the lambda
        // returns: false here tells buildInputFile that nothing was written.
        if (StartWriteInputFile(log))
            return false;
        writeFile(out, data, false);
        return true;
    });
}

int ZModflowRESPackage::WritePestTemplateFile(QTextStream* log, const QString& folder)
{
    // Without parameters there is nothing to put in a template, so -1 is returned before storage
    // is read.
    if (SearchPestParameters(true).isEmpty())
        return -1;
    const StoredData data = readStoredData();
    NRES = data.reservoirs.size();
    // Taken before the build starts, because the shared start step below can alter the status that
    // belongs to the input file.
    const qint32 inputFileStatus = status();
    return PackageFileSteps::buildTemplateFile(
        *this, log, folder,
        [&](QTextStream& out) {
            setProgressStep(ProgressStep::BuildTemplateFile);
            if (StartWriteInputFile(log)) {
                setStatus(inputFileStatus);  // the input file's state is not the template's
                return false;
            }
            // PEST expects this as a template's first line; it names the character that encloses
            // the parameter fields. The rest has the layout of the input file.
            out << "ptf !\r\n";
            writeFile(out, data, true);
            return true;
        },
        [this](const QString& path) {
            return m_qsDescription + QStringLiteral("\r\n...Could not open the following file for writing.\r\n   ") + path +
                   QStringLiteral("\r\n");
        });
}

PestEstimates::Taken ZModflowRESPackage::TakePestEstimates(const PestEstimates& estimates)
{
    PestEstimates::Taken taken;
    // The estimates are applied to the stored cells, not to the ones being edited.
    QList<ZModflowRESCell> cells = readStoredData().cells;
    ListPackagePest::takeEstimates(cells, &ZModflowRESCell::HCRES, kReservoirPestPrefix + QLatin1Char('_'), estimates,
                                   taken);
    if (!taken.changed)
        return taken;
    // The cells are stored with the stored reservoirs and settings around them.
    LoadCellsFromDatabase();
    // The load before this line puts the stored reservoirs, option and stages into the members, so
    // the save writes them back unchanged beside the new cells. The load after it brings the
    // members in line with storage. Edits held only in memory are therefore replaced once an
    // estimate has changed something.
    SaveCellsToDatabase(-1, cells);
    LoadCellsFromDatabase();
    return taken;
}

// Not a pure getter: an empty output name is replaced in the member itself and stays replaced
// after the call.
QString ZModflowRESPackage::GetNameFileEntry()
{
    // A new package writes the kind's "modflow.res1"; a name emptied since falls back to
    // "modflow.res", the name such a package has always been written under.
    if (m_qsOutputFileName.isEmpty())
        m_qsOutputFileName = QStringLiteral("modflow.res");
    return kindNameFileLine();
}

// ---- Check ----

namespace {

void logCellLines(QTextStream& report, const QList<ZModflowRESCell>& cells,
                  const std::function<bool(const ZModflowRESCell&)>& failing)
{
    // Cells are held with indices from 0 and shown from 1 in the order layer, row, column, so (0,
    // 4, 9) appears as [1, 5, 10].
    for (const ZModflowRESCell& cell : cells)
        if (failing(cell))
            report << QStringLiteral("  [%1, %2, %3]\r\n").arg(cell.Layer + 1).arg(cell.Row + 1).arg(cell.Column + 1);
}

// Logs the error and its cells when any cell fails; true when none does.
bool checkCells(QTextStream& report, const QList<ZModflowRESCell>& cells, const QString& error,
                const std::function<bool(const ZModflowRESCell&)>& failing)
{
    // An empty cell list passes, since none_of is true for an empty range.
    if (std::none_of(cells.begin(), cells.end(), failing))
        return true;
    report << error << "\r\n";
    logCellLines(report, cells, failing);
    return false;
}

}  // namespace

bool ZModflowRESPackage::CheckModelData(QTextStream* report)
{
    // Without a report nothing is examined, and the result is false rather than a pass.
    if (!report)
        return false;
    *report << m_qsDescription << "\r\n";
    setProgressStep(ProgressStep::CheckData);
    if (StartCheckModelData(report))
        return false;
    const StoredData data = readStoredData();
    // Every check runs even after an earlier one has failed, so one report lists all the kinds of
    // error found.
    bool passed = checkCells(
        *report, data.cells,
        tr("  [Error] The vertical hydraulic conductivity for reservior bed in the following cells is negative:"),
        [](const ZModflowRESCell& c) { return c.HCRES < 0.0; });
    // checkCells stands to the left of && on purpose: with passed first, an earlier failure would
    // skip the call and its cells would not be logged.
    passed = checkCells(*report, data.cells,
                        tr("  [Error] The reservior bed thickness of the following cells is less than or equal to zero:"),
                        [](const ZModflowRESCell& c) { return c.RBTHCK <= 0.0; }) &&
             passed;
    // The input file numbers the reservoirs by their place in the list, and the cells' numbers
    // refer to those places.
    const int count = data.reservoirs.size();
    QStringList misnumbered;
    for (int i = 0; i < count; ++i) {
        const Reservoir& reservoir = data.reservoirs.at(i);
        bool isNumber = false;
        // Blanks around the number are accepted, so " 2 " is right at the second place, while "3"
        // or "2a" there is reported. toInt must come first in the condition because it sets
        // isNumber.
        if (reservoir.ReservoirNumber.trimmed().toInt(&isNumber) != i + 1 || !isNumber)
            misnumbered << QStringLiteral("  Reservoir \"%1\" numbered %2 at place %3\r\n")
                               .arg(reservoir.ReservoirName, reservoir.ReservoirNumber)
                               .arg(i + 1);
    }
    if (!misnumbered.isEmpty()) {
        *report << tr("  [Error] The following reservoirs are not numbered by their place in the list (1 to %1), "
                      "by which the input file numbers them:")
                       .arg(count)
                << "\r\n"
                << misnumbered.join(QString());
        passed = false;
    }
    // With two reservoirs a cell numbered 3 is reported. A number below 1 is not, as the import
    // treats such a cell as belonging to no reservoir.
    passed = checkCells(*report, data.cells,
                        tr("  [Error] The reservoir number of the following cells names no reservoir (1 to %1):").arg(count),
                        [count](const ZModflowRESCell& c) { return c.IRES > count; }) &&
             passed;
    if (passed)
        *report << "  [Pass]\r\n";
    return passed;
}

// ---- Import ----

bool ZModflowRESPackage::ImportModflow2000File(QTextStream& log, const QString& fileName)
{
    return ImportModflow1996File(log, fileName);
}

bool ZModflowRESPackage::ImportModflow1996File(QTextStream& log, const QString& fileName)
{
    log << QStringLiteral("Import %1 %2\r\n").arg(m_qsDescription, fileName);
    setProgressStep(ProgressStep::Import);
    // The members are emptied before the file is located, so a failed import leaves them empty or
    // partly filled. Storage is not written until the whole file has been read.
    m_reservoirs.clear();
    TimeSeries.clear();
    m_cells.clear();
    QString located = fileName;
    int unit = ZModflowUtility::unknownUnit;
    if (!engineFiles().LocateInputFile(&log, located, unit, QStringLiteral("res")))
        return false;
    QFile source(located);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
        log << QStringLiteral("Could not open the file %1\r\n").arg(located);
        return false;
    }
    QTextStream in(&source);
    const ModflowInputReader lines(in, located);
    try {
        importReservoirFile(in, unit, log);
        source.close();
        // A failed save ends the import with false and without the success line.
        if (!SaveCellsToDatabase(-1, m_cells))
            return false;
        log << "...." << tr("imported successfully") << ".\r\n";
        return true;
    } catch (...) {
        // A refusal or any other exception raised while reading or saving is logged here, and the
        // import then returns false.
        PackageFileSteps::logImportException(*this, &log);
    }
    return false;
}

void ZModflowRESPackage::importReservoirFile(QTextStream& in, int unit, QTextStream& log)
{
    const int ncol = grid().GetNumberOfColumns();
    const int nrow = grid().GetNumberOfRows();
    const int nlay = grid().discretization ? grid().discretization->NLAY : 1;
    const int count = ncol * nrow;

    // Item 1, in five columns of ten, always fixed; a blank field is 0, as the engine reads it.
    QString line;
    if (!PackageFileSteps::nextDataLine(in, line))
        ModflowInputReader::refuseAt(in, QStringLiteral("the file ends before NRES IRESCB NRESOP IRESPT NPTS"));
    // Field i covers columns i * 10 + 1 to i * 10 + 10, counted from 1: NRESOP, field 2, is read
    // from columns 21 to 30.
    auto field = [&](int i, const char* name) {
        return ModflowInputReader::integerAt(in, ModflowInputReader::fixedColumns(line, i * 10 + 1, i * 10 + 10),
                                             QLatin1String(name));
    };
    NRES = field(0, "NRES");
    WrittenUnitCheck::checkBudgetUnit(in, *this, field(1, "IRESCB"), QStringLiteral("IRESCB"), &log);
    const int option = field(2, "NRESOP");
    IRESPT = field(3, "IRESPT");
    NPTS = field(4, "NPTS");
    if (NRES < 1)
        ModflowInputReader::refuseAt(in, QStringLiteral("NRES is %1; the engine stops on fewer than 1 reservoir").arg(NRES));
    if (option < 1 || option > 3)
        ModflowInputReader::refuseAt(
            in, QStringLiteral("NRESOP is %1; the engine takes 1 to 3 and stops on any other value").arg(option));
    if (NPTS > kMostTablePoints)
        ModflowInputReader::refuseAt(
            in, QStringLiteral("NPTS is %1; the engine prints a stage-volume table of that many stages of each "
                               "reservoir in its listing (%2 lines of 40 characters, %3 GB, each stage summed over the "
                               "grid's cells), which no model needs: the import takes at most %4 stages")
                    .arg(NPTS)
                    .arg(qint64(NPTS) * NRES)
                    .arg(QString::number(double(NPTS) * NRES * 40 / 1e9, 'f', 1))
                    .arg(kMostTablePoints));
    // Twelve bytes per reservoir are three values of 4 bytes: one for HRES and two for HRESSE. The
    // check comes before anything is created per reservoir.
    const QString room = ModflowInputReader::roomProblem(QStringLiteral("NRES"), NRES, QStringLiteral("reservoirs"), 12,
                                                         QStringLiteral("HRES's value and HRESSE's 2, 4 bytes each"));
    if (!room.isEmpty())
        ModflowInputReader::refuseAt(in, room);
    // Every reservoir has a stage line in every stress period, each at least a line end.
    const qint64 stageLines = qint64(NRES) * std::max(1, grid().GetNumberOfStressPeriods());
    if (in.device() && stageLines > in.device()->size())
        ModflowInputReader::refuseAt(in, QStringLiteral("NRES is %1, more reservoirs than the file can hold "
                                                        "(it needs a stage line for each in each stress period)")
                                             .arg(NRES));

    const QList<int> ires = ZModflowUtility::requireIntegerArray(engineFiles(), unit, in, count, QStringLiteral("IRES"));
    // Runs parallel to m_cells: positions[k] is the grid index of m_cells[k]. The later arrays
    // cover the whole grid and are picked from by it, so m_cells must not be reordered or filtered
    // until they have been applied.
    QList<int> positions;
    for (int i = 0; i < count; ++i) {
        // An IRES of 0 or less means no reservoir at this place. A number above NRES is kept, and
        // CheckModelData reports it later.
        if (ires.at(i) < 1)
            continue;
        ZModflowRESCell cell;
        // The inverse of the index in cellArrays: with 10 columns, i = 23 gives column 3 and row
        // 2.
        cell.Column = i % ncol;
        cell.Row = i / ncol;
        cell.Layer = 0;
        cell.IRES = ires.at(i);
        m_cells.append(cell);
        positions.append(i);
    }
    NRESOP = storedConnectionOption(option);
    // IRESL is in the file for option 2 alone. Reading it for another option would consume BRES
    // and shift every later array.
    if (option == 2) {
        const QList<int> layers = ZModflowUtility::requireIntegerArray(engineFiles(), unit, in, count, QStringLiteral("IRESL"));
        // Layers are forced into 1 to nlay; in a grid of 3 layers, 0 becomes 1 and 7 becomes 3.
        // The inner max keeps the upper bound from falling below the lower one, which clamp does
        // not allow.
        for (int k = 0; k < m_cells.size(); ++k)
            m_cells[k].IRESL = std::clamp(layers.at(positions.at(k)), 1, std::max(1, nlay));
    } else if (option != 1 && grid().discretization) {
        // For option 3 the file gives no layer, so it is derived from the grid; the added 1 turns
        // an index from 0 into a layer number from 1. Under option 1 the cells keep their initial
        // IRESL.
        for (ZModflowRESCell& cell : m_cells)
            cell.IRESL = 1 + grid().discretization->GetTopActiveLayer(cell.Column, cell.Row, false);
    }
    // The three arrays are read in file order, whole, even where few cells use them, because the
    // stream has to stand at item 7 afterwards.
    const QList<double> bres = ZModflowUtility::requireRealArray(engineFiles(), unit, in, count, QStringLiteral("BRES"));
    const QList<double> hcres = ZModflowUtility::requireRealArray(engineFiles(), unit, in, count, QStringLiteral("HCres"));
    const QList<double> thickness = ZModflowUtility::requireRealArray(engineFiles(), unit, in, count, QStringLiteral("Rbthck"));
    for (int k = 0; k < m_cells.size(); ++k) {
        m_cells[k].BRES = bres.at(positions.at(k));
        m_cells[k].HCRES = hcres.at(positions.at(k));
        m_cells[k].RBTHCK = thickness.at(positions.at(k));
    }
    // The engine divides the bed's conductance by its thickness in a reservoir's cells.
    const auto thin = std::find_if(m_cells.cbegin(), m_cells.cend(), [&](const ZModflowRESCell& cell) {
        return cell.IRES <= NRES && cell.RBTHCK <= 0.0;
    });
    if (thin != m_cells.cend())
        log << ModflowInputReader::warningLine(
            QStringLiteral("%1: Rbthck is %2 at row %3, column %4, a cell of reservoir %5; a bed thickness not above 0 has "
                           "no meaning, and the engine divides the bed's conductance by it; kept as read")
                .arg(ModflowInputReader::locationAt(in))
                .arg(thin->RBTHCK)
                .arg(thin->Row + 1)
                .arg(thin->Column + 1)
                .arg(thin->IRES));
    updateCellIndices();

    // Numbers run from 1 in list order, which is the numbering CheckModelData demands and the
    // stage lines below depend on.
    for (int n = 1; n <= NRES; ++n) {
        Reservoir reservoir;
        reservoir.ReservoirNumber = QString::number(n);
        reservoir.ReservoirName = QStringLiteral("Reservoir %1").arg(n);
        m_reservoirs.append(reservoir);
        // Each reservoir gets its own, still empty, series under its id, the key by which
        // writeFile looks it up.
        TimeSeries.insert(reservoir.m_id, {});
    }
    // Item 7: a stage that goes on unchanged into the next period gives one entry at the
    // boundary, a jump two entries at the same time.
    const int nper = grid().GetNumberOfStressPeriods();
    double start = 0.0;
    for (int period = 0; period < nper; ++period) {
        setProgressStep(ProgressStep::Import, ProgressStep::StressPeriod, period + 1, nper);
        tickProgress();
        const double length = grid().discretization && period < grid().discretization->periods.size()
                                  ? grid().discretization->periods.at(period).Length
                                  : 0.0;
        const double end = start + length;
        // Periods form the outer loop and reservoirs the inner one, as in writeFile; swapping them
        // would give stages to the wrong reservoir.
        for (const Reservoir& reservoir : qAsConst(m_reservoirs)) {
            const QString what = QStringLiteral("Ststage Endstage of reservoir %1 in stress period %2")
                                     .arg(reservoir.ReservoirNumber)
                                     .arg(period + 1);
            const QString stages = requiredReservoirLine(in, what);
            const double first = ModflowInputReader::realAt(in, stages.mid(0, 10), what);
            const double last = ModflowInputReader::realAt(in, stages.mid(10, 10), what);
            QList<QPair<double, double>>& series = TimeSeries[reservoir.m_id];
            // With periods of length 5, stages 10 to 12 and then 12 to 15 give (0, 10), (5, 12),
            // (10, 15). If the second period starts at 20 instead, (5, 20) follows (5, 12), and
            // stageBefore and stageAt tell the two apart when the file is written.
            if (series.isEmpty() || !(series.last().second == first))
                series.append({start, first});
            series.append({end, last});
        }
        start = end;
    }
}
