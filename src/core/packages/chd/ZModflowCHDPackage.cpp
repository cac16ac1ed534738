/*
 * Keeps the specified-head records of each stress period and takes them through file output, the
 * data check, the import and the hand-over of concentrations to the mixing package. For output,
 * loadPeriodForOutput merges a period's records by cell and writeUsedPeriod prints the merged
 * list. For import, the auxiliary columns are reset, then found in the header, then used for each
 * line's record. Records sharing a cell are averaged when written but summed when imported, so the
 * two merges are not interchangeable.
 */
#include "core/packages/chd/ZModflowCHDPackage.h"

#include "core/app/XEnum.h"
#include "core/formats/ArrayTextBuffer.h"
#include "core/formats/ModflowFileModel.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/flow/ConstantHeadDryCheck.h"
#include "core/packages/base/PackageFileSteps.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"
#include "core/formats/SinglePrecision.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/ZMt3dData.h"

#include <QHash>
#include <QTextStream>

#include <algorithm>
#include <map>

namespace {

// The records of a period by 3-D cell index, in ascending order, each cell's in list order.
std::map<int, QList<const ZModflowCHDCell*>> recordsByCell(const QVector<ZModflowCHDCell>& records)
{
    // The pointers refer into the caller's vector, which must outlive the map and stay unchanged
    // while it is used. Grouping relies on cellindex3D being set in each record, and a cell has an
    // entry only if at least one record names it.
    std::map<int, QList<const ZModflowCHDCell*>> cells;
    for (const ZModflowCHDCell& record : records)
        cells[record.cellindex3D].append(&record);
    return cells;
}

QString cellText(const ZModflowCHDCell& cell)
{
    // Indices are stored from 0 and shown from 1: layer 0, row 4, column 9 gives [1, 5, 10].
    return QStringLiteral("  [%1, %2, %3]\r\n").arg(cell.Layer + 1).arg(cell.Row + 1).arg(cell.Column + 1);
}

}  // namespace

ZModflowCHDPackage::ZModflowCHDPackage(const PackageParts& parts, ZItemLink* item) : ZModflowListPackage(parts, item)
{
    setKindIdentity(PackageKind::CHD);
    createOperation = true;
    setAllColors(QColor(192, 253, 112));
    m_fOpacity = 90;
    // Has to agree with the shape positions 0 to 4 in the record's field table and with the 5 in
    // shapeRules().
    setShapeValueCount(5);  // flag, start head, end head, density, density option
    setCellDataVersion(kCurrentCellDataVersion);
    setLoadForDrawing(true);
    setUnloadAfterDrawing(false);
    joinModel();
}

ZModflowCHDPackage::~ZModflowCHDPackage()
{
    packageSet().forgetPackage(this);
}

// ---- Cells ----

double ZModflowCHDPackage::GetCellValue(int index3D, int valueIndex)
{
    // Index 3, the parameter number among the record's values, is cut off here and gives 0.0, as a
    // negative index does.
    if (valueIndex < 0 || valueIndex > 2)
        return 0.0;
    return ZModflowListPackage::GetCellValue(index3D, valueIndex);
}

QList<ss> ZModflowCHDPackage::GetSinkSourceCells(ZModflowPackage* ssmPackage, int period)
{
    QList<ss> sources;
    if (!Active)
        return sources;
    // The package passed in takes precedence; the model's own mixing package is asked only when
    // none is given.
    const ZModflowPackage* mixing = ssmPackage ? ssmPackage : transport()->ssmPackage();
    if (!mixing || !mixing->property("ConstantHead").toBool())
        return sources;
    bool found = false;
    // Records come from the effective period, which may differ from the one asked for, while the
    // concentrations below are read for the period asked for.
    for (const ZModflowCHDCell& record : LoadCells(GetEffectivePeriod(period), found)) {
        sources.append(sinkSourceAt(record.Layer, record.Row, record.Column));
    }
    const QString arrayName = modelDataTypeName(XEnum::MDT_MT3DSSM_CONSTANT_HEAD);
    const int nlay = grid().GetNumberOfLayers();
    // Species form the outer loop, so each source collects its concentrations in species order. A
    // source lies in one layer and therefore gains one value per species: with two species and
    // three layers, two values, not six. An index outside the array adds 0.0, which keeps later
    // species in their places.
    for (const species& active : transport()->getActiveSpecies())
        for (int layer = 0; layer < nlay; ++layer) {
            QList<double> values;
            ModelDataStore::readDoubleList(modelId(), QStringLiteral("ModelData"), arrayName, layer, period, active.index, values);
            for (ss& source : sources)
                if (source.Layer == layer)
                    source.conc.append(source.cellindex2D >= 0 && source.cellindex2D < values.size()
                                           ? values.at(source.cellindex2D)
                                           : 0.0);
        }
    QList<ss> withConcentration;
    // One concentration other than 0 keeps the source with its whole list: {0, 5} stays and {0, 0}
    // goes. With no active species the lists are empty and nothing is returned.
    for (const ss& source : qAsConst(sources))
        if (std::any_of(source.conc.cbegin(), source.conc.cend(), [](double c) { return c != 0.0; }))
            withConcentration.append(source);
    return withConcentration;
}

// ---- Input file and check ----

QString ZModflowCHDPackage::headerLine(int maxCount)
{
    const bool print = engineFiles().PrintInputValues();
    // With 12 as the count and printing off, the line starts "12 NOPRINT", followed by the
    // auxiliary declarations.
    return QStringLiteral("%1 %2%3\r\n")
        .arg(maxCount)
        .arg(print ? QString() : QStringLiteral("NOPRINT"))
        .arg(ZModflowCHDCell::fields().auxiliaryDeclarations(writtenAuxiliaries()));
}

QString ZModflowCHDPackage::itmpLine(int itmp, int period) const
{
    // The fixed 0 is NP: a written period activates no parameter, since imported parameter records
    // already hold their multiplied heads.
    return QStringLiteral("%1  0 -- 5. ITMP NP. Stress Period %2").arg(itmp).arg(period);
}

QVector<ZModflowCHDCell> ZModflowCHDPackage::writtenCells(const RecordList& records) const
{
    RecordList written;
    for (const auto& [index3D, cell] : recordsByCell(records)) {
        if (grid().IsInactiveCell(index3D))
            continue;
        // The last record supplies whatever is not averaged below, such as the density option,
        // because a mean of option codes would have no meaning.
        ZModflowCHDCell merged = *cell.last();
        double shead = 0.0, ehead = 0.0, density = 0.0;
        for (const ZModflowCHDCell* record : cell) {
            shead += record->Shead;
            ehead += record->Ehead;
            density += record->density;
        }
        // Records with start heads 10 and 14 give one line with 12. The size is at least 1, as
        // recordsByCell makes no empty groups.
        merged.Shead = shead / cell.size();
        merged.Ehead = ehead / cell.size();
        merged.density = density / cell.size();
        written.append(merged);
    }
    return written;
}

bool ZModflowCHDPackage::loadPeriodForOutput(int period)
{
    if (!ZModflowListPackage::loadPeriodForOutput(period))
        return false;
    // Merging here rather than while writing lets the record count, needed ahead of the lines,
    // already be the number of active cells.
    m_WrittenCells = writtenCells(m_OutputCells);
    return true;
}

int ZModflowCHDPackage::writeUsedPeriod(QTextStream& out, QTextStream* log, int period, const QStringList* pestNames)
{
    // Must precede the count, because m_WrittenCells is filled by loadPeriodForOutput.
    holdPeriodForOutput(period);
    const int count = m_WrittenCells.size();
    writePeriodStart(out, log, period, count, {});
    ArrayTextBuffer text(out);
    const unsigned auxiliaries = writtenAuxiliaries();
    for (int i = 0; i < count; ++i) {
        appendRecordLine(text, m_WrittenCells.at(i), i == 0, pestNames, auxiliaries);
        text.appendLineEnd();
    }
    text.flush();
    // Both lists belong to this period alone; the count was taken earlier, so the return value is
    // unaffected by the clearing.
    m_WrittenCells.clear();
    m_OutputCells.clear();
    return count;
}

bool ZModflowCHDPackage::CheckPeriodCells(const RecordList& cells, QTextStream& log)
{
    QString noFlow, multiple;
    // The two tests are independent, so a no-flow cell with several records appears in both lists.
    // Only its first record is printed, which names a cell once however many records it has.
    for (const auto& [index3D, records] : recordsByCell(cells)) {
        if (grid().IsInactiveCell(index3D))
            noFlow += cellText(*records.first());
        if (records.size() > 1)
            multiple += cellText(*records.first());
    }
    if (!noFlow.isEmpty())
        log << "  [Warning] The following CHD cells are no-flow cells that cannot be converted\r\n"
               "            to specified head by the CHD packge. These CHD cells will be excluded\r\n"
               "            from the simulation.\r\n"
            << noFlow;
    if (!multiple.isEmpty())
        log << "  [Warning] Multiple CHD instances are assigned to the following cells. One instance per cell\r\n"
               "            with the average specified head and density values will be included in the simulation.\r\n"
            << multiple;
    if (noFlow.isEmpty() && multiple.isEmpty())
        log << "  [Pass]\r\n";
    // Both findings are warnings that the written file already accounts for by leaving out or
    // averaging, so neither fails the check.
    return true;
}

// ---- Import ----

bool ZModflowCHDPackage::ImportModflowFile(QTextStream& log, const QString& fileName, int version, bool keepData)
{
    // The list import is passed as a callback so that the constant-head check can run around it;
    // importedPeriodRead supplies that check with each period's heads.
    return ConstantHeadDryCheck::importAlone(*this, PackageKind::CHD, log, fileName, [&] {
        return ZModflowListPackage::ImportModflowFile(log, fileName, version, keepData);
    });
}

void ZModflowCHDPackage::noteConstantHeads(ConstantHeadDryCheck& check)
{
    // noteChdPeriod requires a log, so its text goes into this local string and is dropped on
    // return.
    QString unsaid;
    QTextStream noLog(&unsaid);
    const int periods = grid().GetNumberOfStressPeriods();
    for (int period = 0; period < periods; ++period) {
        bool found = false;
        QVector<ConstantHeadDryCheck::ChdCell> cells;
        for (const ZModflowCHDCell& cell : writtenCells(LoadCells(GetEffectivePeriod(period), found)))
            cells.append({cell.Layer, cell.Row, cell.Column, cell.Shead, cell.Ehead, 1, 0});
        check.noteChdPeriod(*this, period, cells, QString(), noLog);
    }
}

void ZModflowCHDPackage::importStarting()
{
    m_NPCHD = m_MXL = m_MXACTC = 0;
    // -1 means not declared. Without the reset, a file with no auxiliary variables would be read
    // with the columns of the file imported before it.
    m_DensityOptionColumn = m_DensityColumn = -1;
}

void ZModflowCHDPackage::importedHeader(const ListFileHeader& header)
{
    m_MXACTC = header.counts.value(0);
    m_NPCHD = header.parameterCount;
    m_MXL = header.parameterLineLimit;
    // The position counts among the auxiliary names only, not among all values of a line; indexOf
    // gives -1 for a name that is absent.
    m_DensityOptionColumn = header.auxiliaryNames.indexOf(QStringLiteral("CHDDENSOPT"));
    m_DensityColumn = header.auxiliaryNames.indexOf(QStringLiteral("CHDDEN"));
    // Files written by earlier builds declared the density as CHDDENS, a name SEAWAT does not know.
    if (m_DensityColumn < 0)
        m_DensityColumn = header.auxiliaryNames.indexOf(QStringLiteral("CHDDENS"));
}

// An empty result accepts the line; any text is the reason for refusing it.
QString ZModflowCHDPackage::importedValuesProblem(const ListLine& line) const
{
    // GetCellIndex3D takes column, row, layer, the reverse of the order newRecord uses.
    if (grid().IsInactiveCell(grid().GetCellIndex3D(line.column, line.row, line.layer)))
        return QStringLiteral("the cell [%1, %2, %3] is a no-flow cell (IBOUND 0); the engine cannot make it a "
                              "constant-head cell")
            .arg(line.layer + 1)
            .arg(line.row + 1)
            .arg(line.column + 1);
    if (m_DensityOptionColumn < 0 || m_DensityOptionColumn >= line.auxiliaryValues.size())
        return {};
    // The field's text is tested, not its number, because importedRecord converts with int(),
    // which would silently turn 1.7 into 1. The bound above is that of auxiliaryValues, so both
    // lists must be equally long.
    const QString& field = line.auxiliary.at(m_DensityOptionColumn);
    int option = 0;
    if (!ModflowInputReader::toInteger(field, option))
        return QStringLiteral("CHDDENSOPT is %1; it must be a whole number").arg(field);
    return {};
}

ZModflowCHDCell ZModflowCHDPackage::importedRecord(const ListLine& line, const ImportedParameter* parameter) const
{
    ZModflowCHDCell cell = newRecord(line.layer, line.row, line.column);
    // A flag of 0 would make kept() false and leave the record undrawn.
    cell.flag = 1.0;
    ZModflowCHDCell::fields().readListValues(line.values, cell);
    if (parameter) {
        // On a parameter line the values just read are factors, so they are saved before the heads
        // are overwritten. A factor of 2 with a Parval of 15.5 leaves SheadFactor 2 and Shead 31.
        const double parval = parameter->parameter->Parval;
        cell.SheadFactor = cell.Shead;
        cell.EheadFactor = cell.Ehead;
        cell.Shead = SinglePrecision::product(cell.Shead, parval);
        cell.Ehead = SinglePrecision::product(cell.Ehead, parval);
        cell.parameterNumber = parameter->position;
    }
    // A variable that is undeclared or missing from this line leaves the field as newRecord set
    // it.
    if (m_DensityOptionColumn >= 0 && m_DensityOptionColumn < line.auxiliaryValues.size())
        cell.HeadConversionOption = int(line.auxiliaryValues.at(m_DensityOptionColumn));
    if (m_DensityColumn >= 0 && m_DensityColumn < line.auxiliaryValues.size())
        cell.density = line.auxiliaryValues.at(m_DensityColumn);
    return cell;
}

ZModflowListPackage<ZModflowCHDCell>::RecordList ZModflowCHDPackage::importedPeriodForm(const RecordList& records) const
{
    RecordList merged;
    for (const auto& [index3D, cell] : recordsByCell(records)) {
        Q_UNUSED(index3D);
        // Density, option, factors and parameter number stay those of the last record. Its heads
        // are zeroed because the loop adds that record again.
        ZModflowCHDCell sum = *cell.last();
        sum.Shead = sum.Ehead = 0.0;
        for (const ZModflowCHDCell* record : cell) {
            sum.Shead += record->Shead;
            sum.Ehead += record->Ehead;
        }
        // Heads 10 and 2.5 become a single record of 12.5. With one record left per cell, the
        // averaging in writtenCells later divides by 1 and writes the sum unchanged.
        merged.append(sum);
    }
    return merged;
}

void ZModflowCHDPackage::importedPeriodRead(int period, const RecordList& records, const QVector<int>& lines,
                                            const QString& fileName, QTextStream& log)
{
    ConstantHeadDryCheck* check = ConstantHeadDryCheck::ofImport(*this);
    if (!check)
        return;
    // The engine adds the heads of a cell's records; the cells in the order they are first listed.
    QVector<ConstantHeadDryCheck::ChdCell> cells;
    // Maps a 3-D cell index to its place in cells. Records at indices 7, 3, 7 give two entries,
    // the first holding both records of cell 7.
    QHash<int, int> placeOf;
    for (int i = 0; i < records.size(); ++i) {
        const ZModflowCHDCell& record = records.at(i);
        // A parameter's records are not indexed yet.
        const int index3D = grid().GetCellIndex3D(record.Column, record.Row, record.Layer);
        const auto found = placeOf.constFind(index3D);
        if (found == placeOf.cend()) {
            placeOf.insert(index3D, cells.size());
            cells.append({record.Layer, record.Row, record.Column, record.Shead, record.Ehead, 1, lines.value(i)});
            continue;
        }
        ConstantHeadDryCheck::ChdCell& cell = cells[found.value()];
        cell.shead += record.Shead;
        cell.ehead += record.Ehead;
        ++cell.records;
        // The entry ends up with the line of the cell's last record; value(i) gives 0 where no
        // line number was passed.
        cell.line = lines.value(i);
    }
    check->noteChdPeriod(*this, period, cells, fileName, log);
}

QList<ZModflowListPackageBase::PropertyRow> ZModflowCHDPackage::CellInfoRows(int index3D)
{
    return cellInfoRows(index3D);
}
