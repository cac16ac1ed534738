// The flow-and-head boundary input file (FHB1), its data check and the import of FHB1 files.
#include "core/packages/fhb/ZModflowFHBPackage.h"
#include "core/packages/base/WrittenUnitCheck.h"

#include "core/files/FileFunctions.h"
#include "core/formats/ModflowInputFile.h"
#include "core/formats/ListDirectedRecord.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/StressPeriod.h"
#include "core/formats/ModflowFileModel.h"
#include "core/model/ModelGrid.h"
#include "core/model/PackageKindTable.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/packages/flow/ConstantHeadDryCheck.h"
#include "core/packages/base/PackageFileSteps.h"
#include "core/packages/base/RecordFieldTable.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <QTextStream>

namespace {

// The most auxiliary variables of each list the engine holds.
constexpr int kMostAuxiliaryVariables = 5;

// The values of an FHB1 file: separated by white space, running on over line ends; an item
// ends where its last value was read and the rest of that line is passed over.
// The values of the file's READ(unit,*) statements, each ended by endItem.
class FhbValues
{
public:
    explicit FhbValues(ModflowInputReader& reader) : m_items(reader) {}

    int integer(const QString& what) { return m_items.integer(what); }
    double real(const QString& what) { return m_items.real(what); }
    // A list column's value: a whole number when `whole`, else a real.
    double value(bool whole, const QString& what) { return whole ? double(integer(what)) : real(what); }
    void endItem() { m_items.endRecord(); }
    ModflowInputReader& reader() { return m_items.reader(); }

private:
    ListDirectedRecord::Sequence m_items;
};

// Whether a series holds a value for BDTIM index j: the dialogs pad a series to the times with
// the no-value marker, which the time-series table shows as 0.
bool hasValue(const QList<double>& series, int j)
{
    return j < series.size() && series.at(j) != ModflowCell::NoValue;
}

const RecordFieldTable<ZModflowFHBCell>& cellFields()
{
    return ZModflowFHBCell::fields();
}

// A control line (items 4a, 5a to 8a): the unit a list is read from, its multiplier and
// whether it is printed.
struct ControlLine {
    int IFHBUN = 0;
    double CNSTM = 1.0;
    int IFHBPT = 0;
};

// CNSTM as a real with its point ("1.0", not the shortest form "1").
QString multiplierText(const ControlLine& line)
{
    QString text = ZModflowUtility::formatReal(line.CNSTM);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('E')))
        text += QLatin1String(".0");
    return text;
}

const RecordFieldTable<ControlLine>& controlFields()
{
    using Field = RecordField<ControlLine>;
    static const RecordFieldTable<ControlLine> table(
        "ZModflowFHBPackage", 'G',
        {Field(nullptr, &ControlLine::IFHBUN).listColumn(0, "IFHBUN"),
         Field(nullptr, &ControlLine::CNSTM).listColumn(1, "CNSTM").listForm(multiplierText, nullptr),
         Field(nullptr, &ControlLine::IFHBPT).listColumn(2, "IFHBPT")});
    return table;
}

// "<item>. IFHBUN CNSTM IFHBPT": what a reader names, and a written line's comment after "-- ".
QString controlItem(const char* item)
{
    return QStringLiteral("%1. %2").arg(QLatin1String(item), controlFields().listHeadings(0));
}

// How many of the first count BDTIM times none of the cells gives a value for.
int missingValues(const QList<const ZModflowFHBCell*>& cells, int count)
{
    int missing = 0;
    for (int j = 0; j < count; ++j)
        missing += std::none_of(cells.cbegin(), cells.cend(), [j](const ZModflowFHBCell* c) { return hasValue(c->var, j); });
    return missing;
}

// The build-log line of a written line that holds a 0 for a time without a value.
QString missingValuesText(const QList<const ZModflowFHBCell*>& cells, int count, const char* what)
{
    const int missing = missingValues(cells, count);
    if (missing == 0)
        return {};
    const ZModflowFHBCell& cell = *cells.last();
    return QStringLiteral("...The %1 at [%2, %3, %4] has no value for %5 of the %6 BDTIM times: 0 is written there.\r\n")
        .arg(QLatin1String(what))
        .arg(cell.Layer + 1)
        .arg(cell.Row + 1)
        .arg(cell.Column + 1)
        .arg(missing)
        .arg(count);
}

// Per BDTIM index the mean of the heads given for it; 0 where none is.
QList<double> meanHeads(const QList<const ZModflowFHBCell*>& cells, int count)
{
    QList<double> means;
    for (int j = 0; j < count; ++j) {
        double sum = 0.0;
        int n = 0;
        for (const ZModflowFHBCell* cell : cells)
            if (hasValue(cell->var, j)) {
                sum += cell->var.at(j);
                ++n;
            }
        means << (n > 0 ? sum / n : 0.0);
    }
    return means;
}

struct GridSize {
    int ncol, nrow, nlay;
};

// count records of the boundary type's list, each layer, row, column and the list's columns
// (IAUX, valuesPerCell values times multiplier); a cell outside the grid is refused.
// `check` sees each record once read, while its line is the reader's last.
using CellCheck = std::function<void(const ZModflowFHBCell& cell, ModflowInputReader& reader)>;

QList<ZModflowFHBCell> readCellRecords(FhbValues& in, int count, int valuesPerCell, int boundaryType,
                                       double multiplier, const GridSize& grid, const CellCheck& check = {})
{
    const int list = boundaryType == ZModflowFHBCell::SpecifiedFlow ? ZModflowFHBCell::FlowList : ZModflowFHBCell::HeadList;
    const char* item = list == ZModflowFHBCell::FlowList ? "5b" : "7b";
    QList<ZModflowFHBCell> cells;
    for (int n = 0; n < count; ++n) {
        // Each value named by its variable and record: "Layer of record 2 of 5b".
        const auto what = [&](const QString& variable) {
            return QStringLiteral("%1 of record %2 of %3").arg(variable).arg(n + 1).arg(QLatin1String(item));
        };
        const int layer = in.integer(what(QStringLiteral("Layer")));
        const int row = in.integer(what(QStringLiteral("Row")));
        const int column = in.integer(what(QStringLiteral("Column")));
        ZModflowFHBCell cell(layer - 1, column - 1, row - 1, boundaryType);
        if (layer < 1 || layer > grid.nlay || row < 1 || row > grid.nrow || column < 1 || column > grid.ncol)
            in.reader().refuse(
                QStringLiteral("the cell [%1, %2, %3] lies outside the model grid of %4 layers, %5 rows and %6 columns")
                    .arg(layer)
                    .arg(row)
                    .arg(column)
                    .arg(grid.nlay)
                    .arg(grid.nrow)
                    .arg(grid.ncol));
        cellFields().readListColumns(cell, list, valuesPerCell,
                                     [&](bool whole, const QString& name) { return in.value(whole, what(name)); });
        for (double& value : cell.var)
            value *= multiplier;
        if (check)
            check(cell, in.reader());
        in.endItem();
        cells << cell;
    }
    return cells;
}

}  // namespace

// What an import reads before it keeps anything.
struct ZModflowFHBPackage::ImportedFile {
    int NBDTIM = 0, NFLW = 0, NHED = 0, IFHBSS = 0, IFHBCB = 0, NFHBX1 = 0, NFHBX2 = 0;
    double MultiplierBDTIM = 1.0, MultiplierFlow = 1.0, MultiplierFlowaux = 1.0, MultiplierHead = 1.0,
           MultiplierHeadaux = 1.0;
    QList<double> BDTIM;
    QList<ZFHBVarWeight> flowWeights, headWeights;
    QList<ZModflowFHBCell> cells;
    bool cancelled = false;  // neither flow nor head cells: the engine drops the package
};

const RecordFieldTable<ZModflowFHBPackage::ImportedFile>& ZModflowFHBPackage::itemOneFields()
{
    using Field = RecordField<ImportedFile>;
    static const RecordFieldTable<ImportedFile> table(
        "ZModflowFHBPackage", 'G',
        {Field(nullptr, &ImportedFile::NBDTIM).listColumn(0, "NBDTIM"),
         Field(nullptr, &ImportedFile::NFLW).listColumn(1, "NFLW"),
         Field(nullptr, &ImportedFile::NHED).listColumn(2, "NHED"),
         Field(nullptr, &ImportedFile::IFHBSS).listColumn(3, "IFHBSS"),
         Field(nullptr, &ImportedFile::IFHBCB).listColumn(4, "IFHBCB"),
         Field(nullptr, &ImportedFile::NFHBX1).listColumn(5, "NFHBX1"),
         Field(nullptr, &ImportedFile::NFHBX2).listColumn(6, "NFHBX2")});
    return table;
}

QStringList ZModflowFHBPackage::itemOneValues(const ImportedFile& file)
{
    QStringList values;
    for (const RecordField<ImportedFile>* field : itemOneFields().listColumnFields(0))
        values << QString::number(int(field->get(file)));
    return values;
}

// ---- Input file ----

QString ZModflowFHBPackage::GetNameFileEntry()
{
    return kindNameFileLine();
}

int ZModflowFHBPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    if (!rebuildWanted())
        return -1;
    // The file is written from the project: edits held in memory are stored first (a list that
    // was cleared, not loaded, is no edit).
    if (isModified() && isDataLoaded() && loadedPeriod() != -2)
        SaveData(-1, -1, -1);
    LoadData(-1, -1, -1, false, true);
    return PackageFileSteps::buildInputFile(*this, log, folder, [&](QTextStream& out) {
        setProgressStep(ProgressStep::BuildInputFile);
        if (StartWriteInputFile(log))
            return false;
        writeFile(out, log);
        return true;
    });
}

void ZModflowFHBPackage::writeFile(QTextStream& out, QTextStream* log)
{
    const ModelGrid* modelGrid = &grid();
    const int unit = PackageKindTable::info(PackageKind::FHB).fileUnit;
    QList<ZModflowFHBCell> cells = m_cells;
    for (ZModflowFHBCell& cell : cells)
        cell.placeInGrid(modelGrid->GetNumberOfColumns(), modelGrid->GetNumberOfRows());
    const QVector<double> ibound = iboundOf(cells);
    QMap<int, QList<const ZModflowFHBCell*>> heads;  // by 3-D index: in ascending order
    QList<const ZModflowFHBCell*> flows;
    for (int i = 0; i < cells.size(); ++i) {
        const ZModflowFHBCell& cell = cells.at(i);
        if (!insideGrid(cell)) {
            PackageFileSteps::logText(log, tr("...The FHB cell at [%1, %2, %3] lies outside the grid and is left out.\r\n")
                                               .arg(cell.Layer + 1)
                                               .arg(cell.Row + 1)
                                               .arg(cell.Column + 1));
            continue;
        }
        // The engine keeps a no-flow cell no-flow, yet gives it the specified head (its head
        // file shows it there): the head is written for it too.
        if (cell.mBDType == ZModflowFHBCell::SpecifiedHead)
            heads[cell.cellindex3D].append(&cell);
        else if (cell.mBDType == ZModflowFHBCell::SpecifiedFlow && ibound.at(i) > 0)
            flows.append(&cell);
    }
    const bool transient = modelGrid->discretization
                           && std::any_of(modelGrid->discretization->periods.cbegin(), modelGrid->discretization->periods.cend(),
                                          [](const StressPeriod& p) { return !p.isSteady; });
    IFHBSS = transient ? 1 : 0;
    NBDTIM = BDTIM.size();
    NFLW = flows.size();
    NHED = heads.size();
    NFHBX1 = NFHBX2 = 0;
    const int print = engineFiles().PrintInputValues() ? 1 : 0;
    ImportedFile written;
    written.NBDTIM = NBDTIM;
    written.NFLW = NFLW;
    written.NHED = NHED;
    written.IFHBSS = IFHBSS;
    written.IFHBCB = kBudgetUnit;
    written.NFHBX1 = NFHBX1;
    written.NFHBX2 = NFHBX2;
    out << itemOneValues(written).join(QLatin1Char(' ')) << " -- 1. " << itemOneFields().listHeadings(0) << "\r\n";
    ControlLine controlLine;
    controlLine.IFHBUN = unit;
    controlLine.IFHBPT = print;
    const auto control = [&](const char* item) {
        out << controlFields().listTexts(controlLine).join(QLatin1Char(' ')) << " -- " << controlItem(item) << "\r\n";
    };
    control("4a");
    out << RecordFieldTable<ZModflowFHBCell>::seriesText(BDTIM, NBDTIM) << " -- 4b. BDTIM(NBDTIM)\r\n";
    // Each line the cell's list line and, after it, the list's item and columns.
    const auto writeLine = [&](const ZModflowFHBCell& cell, int list, const char* item) {
        out << cellFields().blankEndedListLine(cell, list, NBDTIM) << " -- " << cellFields().listItem(item, list)
            << " \r\n";
    };
    if (NFLW > 0) {
        control("5a");
        for (const ZModflowFHBCell* cell : qAsConst(flows)) {
            PackageFileSteps::logText(log, missingValuesText({cell}, NBDTIM, "specified flow"));
            writeLine(*cell, ZModflowFHBCell::FlowList, "5b.");
        }
    }
    if (NHED > 0) {
        control("7a");
        for (const QList<const ZModflowFHBCell*>& group : qAsConst(heads)) {
            PackageFileSteps::logText(log, missingValuesText(group, NBDTIM, "specified head"));
            // The heads at one grid cell become one: the last cell's place and face, their mean.
            ZModflowFHBCell written = *group.last();
            written.var = meanHeads(group, NBDTIM);
            writeLine(written, ZModflowFHBCell::HeadList, "7b.");
        }
    }
}

// ---- Check ----

bool ZModflowFHBPackage::CheckModelData(QTextStream* report)
{
    if (!report)
        return false;
    LoadData(-1, -1, -1, false, true);
    *report << m_qsDescription << "\r\n";
    setProgressStep(ProgressStep::CheckData);
    if (StartCheckModelData(report))
        return false;
    const QVector<double> ibound = iboundOf(m_cells);
    const auto logCells = [&](int type, const std::function<bool(double)>& failing, const QStringList& warning) {
        bool any = false;
        for (int i = 0; i < m_cells.size(); ++i) {
            const ZModflowFHBCell& cell = m_cells.at(i);
            if (cell.mBDType != type || !failing(ibound.at(i)))
                continue;
            if (!any)
                *report << warning.join(QStringLiteral("\r\n")) << "\r\n";
            any = true;
            *report << QStringLiteral("  [%1, %2, %3]\r\n").arg(cell.Layer + 1).arg(cell.Row + 1).arg(cell.Column + 1);
        }
        return any;
    };
    const auto section = [&](int type, const QString& heading, const QString& none, const QStringList& constantHead,
                             const QStringList& noFlow) {
        *report << heading << "\r\n";
        const bool anyOfType = std::any_of(m_cells.cbegin(), m_cells.cend(),
                                           [type](const ZModflowFHBCell& c) { return c.mBDType == type; });
        if (!anyOfType) {
            *report << none << "\r\n";
            return;
        }
        const bool onConstantHead = logCells(type, [](double v) { return v < 0; }, constantHead);
        const bool onNoFlow = logCells(type, [](double v) { return v == 0; }, noFlow);
        if (!onConstantHead && !onNoFlow)
            *report << "  [Pass]\r\n";
    };
    section(ZModflowFHBCell::SpecifiedFlow, tr("- Specified-flow cells"), tr("  [Pass] - no specified-flow cells found"),
            {tr("  [Warning] The following specified-flow cells are constant head cells:")},
            {tr("  [Warning] The following specified-flow cells are no-flow cells:")});
    section(ZModflowFHBCell::SpecifiedHead, tr("- Specified-head cells"), tr("  [Pass] - no specified-head cells found"),
            {tr("  [Warning] The following specified-head cells are constant head cells:")},
            {tr("  [Warning] The following specified-head cells are no-flow cells."),
             tr("  No-flow cells cannot be converted to specified-head")});
    return true;
}

// ---- Import ----

bool ZModflowFHBPackage::ImportModflowFile(QTextStream& log, const QString& fileName, int version, bool keepData)
{
    return ConstantHeadDryCheck::importAlone(*this, PackageKind::FHB, log, fileName, [&] {
        return ZModflowFlowPackage::ImportModflowFile(log, fileName, version, keepData);
    });
}

bool ZModflowFHBPackage::ImportModflow1996File(QTextStream& log, const QString& fileName)
{
    return ImportModflow2000File(log, fileName);
}

bool ZModflowFHBPackage::ImportModflow2000File(QTextStream& log, const QString& fileName)
{
    log << tr("Import %1 %2\r\n").arg(m_qsDescription, fileName);
    setProgressStep(ProgressStep::Import);
    ImportedFile imported;
    const bool read = PackageFileSteps::readLocatedInputFile(*this, log, fileName, QStringLiteral("fhb"),
                                                             [&](ModflowInputReader& reader, int unit) {
                                                                 importFile(reader, unit, imported, log);
                                                                 return true;
                                                             });
    if (!read)
        return false;
    ClearCurrentData();
    m_settingsLoaded = true;
    if (imported.cancelled)
        imported = ImportedFile();
    NBDTIM = imported.NBDTIM;
    NFLW = imported.NFLW;
    NHED = imported.NHED;
    IFHBSS = imported.IFHBSS;
    IFHBCB = imported.IFHBCB;
    NFHBX1 = imported.NFHBX1;
    NFHBX2 = imported.NFHBX2;
    MultiplierBDTIM = imported.MultiplierBDTIM;
    MultiplierFlow = imported.MultiplierFlow;
    MultiplierFlowaux = imported.MultiplierFlowaux;
    MultiplierHead = imported.MultiplierHead;
    MultiplierHeadaux = imported.MultiplierHeadaux;
    BDTIM = imported.BDTIM;
    FlowVarWeight = imported.flowWeights;
    HeadVarWeight = imported.headWeights;
    m_cells = imported.cells;
    for (ZModflowFHBCell& cell : m_cells)
        cell.placeInGrid(grid().GetNumberOfColumns(), grid().GetNumberOfRows());
    if (!SaveData(-1, -1, -1))
        return false;
    setLoadedPeriod(-1);
    setDataLoaded(true);
    log << "...." << tr("imported successfully") << ".\r\n";
    return true;
}

QString ZModflowFHBPackage::timesProblem(const QList<double>& times)
{
    if (times.isEmpty())
        return QStringLiteral("NBDTIM is 0; the engine requires at least one time");
    if (times.first() != 0.0)
        return QStringLiteral("BDTIM(1) is %1; the engine requires the first time to be 0").arg(times.first());
    for (int j = 1; j < times.size(); ++j)
        if (times.at(j) < times.at(j - 1))
            return QStringLiteral("BDTIM(%1) is %2, less than BDTIM(%3) (%4); the engine requires the times not to "
                                  "decrease")
                .arg(j + 1)
                .arg(times.at(j))
                .arg(j)
                .arg(times.at(j - 1));
    return {};
}

QString ZModflowFHBPackage::fileOfUnit(int unit) const
{
    const ModflowInputFile* entry = engineFiles().GetInputFileByUnit(QString::number(unit));
    return entry ? entry->fileName : QString();
}

void ZModflowFHBPackage::requireRoom(const ModflowInputReader& reader, const ImportedFile& f)
{
    // The engine keeps NBDTIM values of each flow cell and of each of its auxiliary variables, its
    // budget values and its place; the same of the head cells.
    const auto require = [&](const char* name, qint64 count, const char* records, qint64 values, int auxiliaries) {
        const QString room = ModflowInputReader::roomProblem(
            QLatin1String(name), count, QLatin1String(records), 4 * values,
            QStringLiteral("%1 values of 4 bytes: NBDTIM (%2) of the cell and of its %3 auxiliary variables, its "
                           "budget and its place")
                .arg(values)
                .arg(f.NBDTIM)
                .arg(auxiliaries));
        if (!room.isEmpty())
            reader.refuse(room);
    };
    const QString times = ModflowInputReader::roomProblem(QStringLiteral("NBDTIM"), f.NBDTIM, QStringLiteral("times"), 4,
                                                          QStringLiteral("BDTIM's value"));
    if (!times.isEmpty())
        reader.refuse(times);
    require("NFLW", f.NFLW, "specified-flow cells", qint64(f.NBDTIM) * (1 + f.NFHBX1) + 2 + f.NFHBX1 + 4, f.NFHBX1);
    require("NHED", f.NHED, "specified-head cells", qint64(f.NBDTIM) * (1 + f.NFHBX2) + f.NFHBX2 + 4, f.NFHBX2);
}

void ZModflowFHBPackage::importFile(ModflowInputReader& reader, int unit, ImportedFile& f, QTextStream& log)
{
    int ncol = 0, nrow = 0, nlay = 0;
    grid().GetModelSize(ncol, nrow, nlay);
    FhbValues values(reader);
    const QString headings = itemOneFields().listHeadings(0);
    for (const RecordField<ImportedFile>* field : itemOneFields().listColumnFields(0))
        field->set(f, values.integer(QLatin1String(field->listHeading())));
    values.endItem();
    // The engine looks at no other count first: without cells it drops the package for the run
    // and reads nothing more of the file.
    if (f.NFLW < 1 && f.NHED < 1) {
        f.cancelled = true;
        reader.warn(log, QStringLiteral("NFLW is %1 and NHED %2, neither above 0; the engine cancels the package "
                                        "(\"SPECIFIED FLOW AND HEAD BOUNDARY OPTION CANCELLED\") and reads nothing "
                                        "more of the file: no cell is imported")
                             .arg(f.NFLW)
                             .arg(f.NHED));
        return;
    }
    WrittenUnitCheck::checkBudgetUnit(reader.stream(), *this, f.IFHBCB, QStringLiteral("IFHBCB"), &log);
    for (int count : {f.NBDTIM, f.NFLW, f.NHED, f.NFHBX1, f.NFHBX2})
        if (count < 0)
            reader.refuse(QStringLiteral("a count of item 1 is %1; the counts must not be negative").arg(count));
    if (f.NBDTIM < 1)
        reader.refuse(timesProblem({}));
    for (const auto& [name, count] : {std::pair{"NFHBX1", f.NFHBX1}, std::pair{"NFHBX2", f.NFHBX2}})
        if (count > kMostAuxiliaryVariables)
            reader.refuse(QStringLiteral("%1 is %2; the engine stops on more than %3 auxiliary variables (\"A MAXIMUM "
                                         "OF 5 AUXILIARY VARIABLES CAN BE DEFINED BY FHB\")")
                              .arg(QLatin1String(name))
                              .arg(count)
                              .arg(kMostAuxiliaryVariables));
    log << "1. Data: " << headings << "\r\n" << itemOneValues(f).join(QStringLiteral(", ")) << "\r\n";
    const auto readWeights = [&](int count, const char* heading, QList<ZFHBVarWeight>& weights) {
        log << heading << "\r\n";
        for (int i = 0; i < count; ++i) {
            const QStringList fields = ModflowInputReader::freeFields(reader.requiredData(QLatin1String(heading)));
            ZFHBVarWeight weight;
            weight.name = fields.value(0);
            weight.weight = reader.real(fields.value(1), QStringLiteral("the weight of %1").arg(weight.name));
            if (weight.weight < 0.0 || weight.weight > 1.0)
                reader.refuse(QStringLiteral("the weight of %1 is %2; the engine stops on a weight below 0 or above 1 "
                                             "(\"Weights for Auxiliary variables cannot be less than 0.0 or greater "
                                             "than 1.0\")")
                                  .arg(weight.name)
                                  .arg(weight.weight));
            weights << weight;
        }
    };
    readWeights(f.NFHBX1, "2. Data: VarName Weight (NFHBX1 times)", f.flowWeights);
    readWeights(f.NFHBX2, "3. Data: VarName Weight (NFHBX2 times)", f.headWeights);
    requireRoom(reader, f);

    // A control line: the list's unit and multiplier; a list of another unit is read from that
    // unit's file of the name file (from its beginning), unless the file was named directly.
    const auto control = [&](const char* item, double& multiplier) {
        log << item << ". Data: " << controlFields().listHeadings(0) << "\r\n";
        ControlLine line;
        controlFields().readListColumns(line, 0, 0, [&](bool whole, const QString& name) {
            return values.value(whole, QStringLiteral("%1 of %2").arg(name, QLatin1String(item)));
        });
        values.endItem();
        const int listUnit = line.IFHBUN;
        multiplier = line.CNSTM;
        if (listUnit == unit || unit == ZModflowUtility::unknownUnit)
            return QString();
        const QString file = fileOfUnit(listUnit);
        if (file.isEmpty())
            reader.refuse(QStringLiteral("IFHBUN is %1, a unit the name file does not list").arg(listUnit));
        return file;
    };
    // Reads from the separate file, or inline when `file` is empty.
    const auto fromUnit = [&](const QString& file, const std::function<void(FhbValues&)>& read) {
        if (file.isEmpty()) {
            read(values);
            return;
        }
        QFile source(file);
        if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
            reader.refuse(QStringLiteral("the file %1 of the unit cannot be opened").arg(file));
        QTextStream in(&source);
        ModflowInputReader unitReader(in, file);
        FhbValues unitValues(unitReader);
        read(unitValues);
    };
    const auto skipAuxiliaryLists = [&](int lists, int records, const char* item, double& multiplier) {
        for (int list = 0; list < lists; ++list) {
            const bool inline_ = control(item, multiplier).isEmpty();
            for (int r = 0; inline_ && r < records; ++r) {
                for (int j = 0; j < f.NBDTIM; ++j)
                    values.real(QStringLiteral("value %1 of record %2 of %3").arg(j + 1).arg(r + 1).arg(QLatin1String(item)));
                values.endItem();
            }
        }
    };

    const QString bdtimFile = control("4a", f.MultiplierBDTIM);
    log << "4b. Data: BDTIM(NBDTIM)\r\n";
    fromUnit(bdtimFile, [&](FhbValues& in) {
        for (int j = 0; j < f.NBDTIM; ++j)
            f.BDTIM << in.real(QStringLiteral("BDTIM(%1) of 4b").arg(j + 1)) * f.MultiplierBDTIM;
        in.endItem();
        const QString problem = timesProblem(f.BDTIM);
        if (!problem.isEmpty())
            in.reader().refuse(problem);
    });
    if (f.NFLW > 0) {
        const QString file = control("5a", f.MultiplierFlow);
        log << "5b. Data: Layer Row Column IAUX FLWRAT(NBDTIM); repeat 5b NFLW times\r\n";
        fromUnit(file, [&](FhbValues& in) {
            f.cells << readCellRecords(in, f.NFLW, f.NBDTIM, ZModflowFHBCell::SpecifiedFlow, f.MultiplierFlow, {ncol, nrow, nlay});
        });
        skipAuxiliaryLists(f.NFHBX1, f.NFLW, "6a", f.MultiplierFlowaux);
    }
    if (f.NHED > 0) {
        const QString file = control("7a", f.MultiplierHead);
        fromUnit(file, [&](FhbValues& in) {
            f.cells << readCellRecords(in, f.NHED, f.NBDTIM, ZModflowFHBCell::SpecifiedHead, f.MultiplierHead,
                                       {ncol, nrow, nlay}, [&](const ZModflowFHBCell& cell, ModflowInputReader& lines) {
                                           checkHeadAboveBottom(cell, f, lines, log);
                                       });
        });
        skipAuxiliaryLists(f.NFHBX2, f.NHED, "8a", f.MultiplierHeadaux);
    }
}

namespace {

// How the engine's head of an FHB cell at the end of the first time step follows from the list:
// the first value where the heads are constant (a steady model without IFHBSS, or one time),
// else the value it interpolates (or extrapolates) at that time between the times around it, in
// single precision as it computes it.
float firstStepHead(const QList<double>& times, const QList<double>& heads, bool constant, double stepEnd)
{
    if (constant || times.size() < 2 || heads.size() < times.size())
        return float(heads.value(0));
    int second = times.size() - 1;
    for (int l = 1; l < times.size(); ++l)
        if (stepEnd <= times.at(l)) {
            second = l;
            break;
        }
    const int first = second - 1;
    const float factor = float((stepEnd - times.at(first)) / (times.at(second) - times.at(first)));
    return float(heads.at(first)) + factor * (float(heads.at(second)) - float(heads.at(first)));
}

}  // namespace

// The FHB makes every cell of its heads that is not no-flow a constant-head cell, with the head
// it sets at the end of each step (over CHD's and the starting head, ConstantHeadDryCheck): one
// the first step leaves dry stops the engine there and is refused; a listed head at or below the
// bottom can stop a later step, and is said in the log.
void ZModflowFHBPackage::checkHeadAboveBottom(const ZModflowFHBCell& cell, const ImportedFile& f,
                                              ModflowInputReader& reader, QTextStream& log) const
{
    using Check = ConstantHeadDryCheck;
    if (iboundOf({cell}).value(0) == 0.0)
        return;
    if (Check* check = Check::ofImport(*this))
        check->noteFhbCell(*this, cell.Layer, cell.Row, cell.Column);
    const Check::Thickness thickness = Check::thicknessOf(*this, cell.Layer);
    if (thickness == Check::Thickness::NotTested)
        return;
    const ZModflowDiscretization* dis = grid().discretization;
    const auto dry = [&](double head) { return Check::leavesDry(*this, thickness, cell.Layer, cell.Row, cell.Column, head); };
    const QString place = QStringLiteral("the specified head of the cell [%1, %2, %3]").arg(cell.Layer + 1).arg(cell.Row + 1).arg(cell.Column + 1);
    const QString bottom = Check::bottomText(*this, thickness, cell.Layer, cell.Row, cell.Column);
    const bool steady = std::all_of(dis->periods.cbegin(), dis->periods.cend(), [](const StressPeriod& p) { return p.isSteady; });
    const bool constant = (steady && f.IFHBSS == 0) || f.NBDTIM == 1;
    const float first = firstStepHead(f.BDTIM, cell.var, constant, dis->GetTimeStepLength(0, 0));
    if (dry(first))
        reader.refuse(QStringLiteral("%1 at the end of the first time step is %2, leaving no saturated thickness "
                                     "above %3; %4")
                          .arg(place)
                          .arg(double(first))
                          .arg(bottom, QLatin1String(Check::kEngineStops)));
    for (int j = 0; !constant && j < cell.var.size() && j < f.BDTIM.size(); ++j)
        if (dry(cell.var.at(j))) {
            log << ModflowInputReader::warningLine(
                ModflowInputReader::location(reader.fileName(), reader.lineNumber()) +
                QStringLiteral(": %1 at time %2 (BDTIM(%3)) is %4, leaving no saturated thickness above %5; the engine "
                               "stops (\"CONSTANT-HEAD CELL WENT DRY\") only at a time step whose head, interpolated "
                               "at its end, lies there; kept as read")
                    .arg(place)
                    .arg(f.BDTIM.at(j))
                    .arg(j + 1)
                    .arg(cell.var.at(j))
                    .arg(bottom));
            return;
        }
}
