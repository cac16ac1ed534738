/*
 * Fills in what the general list package leaves open for river reaches: its identity, the header
 * and period lines of the input file, the mapping of imported lines to reach records and the data
 * check. An import depends on an order: importStarting switches two transport flags off,
 * importedHeader notes where the auxiliary values stand, and importedRecord uses those positions
 * for each line. Writing goes through WriteInputFile, which adjusts the file's status and hands
 * over to the base class. The remaining methods pass a river field, such as the riverbed bottom,
 * to shared routines.
 */
#include "core/packages/riv/ZModflowRIVPackage.h"

#include "core/app/XEnum.h"
#include "core/formats/ModflowFileModel.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/packages/list/ListConcentrationCells.h"
#include "core/packages/list/ListPackagePest.h"
#include "core/packages/base/PackageFileSteps.h"
#include "core/model/ZMt3dData.h"

#include <QCoreApplication>

#include <limits>
#include <QTextStream>

namespace {

// Translates under the class's own context, which a free function has to name itself because it
// has no tr() of the class.
QString rivText(const char* text)
{
    return QCoreApplication::translate("ZModflowRIVPackage", text);
}

}  // namespace

ZModflowRIVPackage::ZModflowRIVPackage(const PackageParts& parts, ZItemLink* item) : ZModflowListPackage(parts, item)
{
    createOperation = true;
    setIdentity({PackageKind::RIV, QColor::fromRgba(0xff0000ff),
                 kPolylineValues, rivText("Rivers"), QStringLiteral("Rivers")});
}

ZModflowRIVPackage::~ZModflowRIVPackage()
{
    packageSet().forgetPackage(this);
}

void ZModflowRIVPackage::importStarting()
{
    // Both flags go off before the header is read, so that a file in the plain form, for which
    // importedHeader returns early, leaves neither of them on from before.
    setTransportFlag(&ZMt3dData::RIVDEN, false);
    setTransportFlag(&ZMt3dData::RBDTHK, false);
}

void ZModflowRIVPackage::importedHeader(const ListFileHeader& header)
{
    // A count missing from the header reads as 0.
    MXACTR = header.counts.value(0);
    IRIVCB = header.counts.value(1);
    // The plain form leaves the auxiliary positions as they were; importedRecord returns before it
    // would use them.
    if (plainFormImport())
        return;
    NPRIV = header.parameterCount;
    MXL = header.parameterLineLimit;
    // indexOf gives -1 for a name the header does not declare, and the flags below follow from
    // that. With RIVDEN as the only auxiliary variable, auxIndexRBDTHK is -1 and its flag stays
    // off, while auxIndexRIVDEN is 0 and its flag goes on.
    auxIndexRBDTHK = header.auxiliaryNames.indexOf(ZModflowRIVCell::fields().auxiliaryName(0));
    auxIndexRIVDEN = header.auxiliaryNames.indexOf(ZModflowRIVCell::fields().auxiliaryName(1));
    setTransportFlag(&ZMt3dData::RBDTHK, auxIndexRBDTHK >= 0);
    setTransportFlag(&ZMt3dData::RIVDEN, auxIndexRIVDEN >= 0);
}

ZModflowRIVCell ZModflowRIVPackage::importedRecord(const ListLine& line, const ImportedParameter* parameter) const
{
    ZModflowRIVCell cell = newRecord(line.layer, line.row, line.column);
    ZModflowRIVCell::fields().readListValues(line.values, cell);
    // Has to follow readListValues, because on a parameter line the Cond just read is only a
    // factor of the parameter's value.
    applyConductanceParameter(cell, parameter);
    if (plainFormImport())
        return cell;
    ZModflowRIVCell::fields().readAuxiliary(0, line.auxiliaryValues, auxIndexRBDTHK, cell);
    ZModflowRIVCell::fields().readAuxiliary(1, line.auxiliaryValues, auxIndexRIVDEN, cell);
    return cell;
}

int ZModflowRIVPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    // The status is changed before the base call; afterwards it would replace whatever status the
    // writing left.
    if (rebuildWanted())
        setStatus(FileOutOfDate);
    return ZModflowListPackage::WriteInputFile(log, folder);
}

QString ZModflowRIVPackage::headerLine(int maxCount)
{
    const bool print = engineFiles().PrintInputValues();
    // The third and fourth parts follow the unit without a blank, so each must bring its own
    // leading one, as NOPRINT does. For 12 reaches, no auxiliary text and printing off, the line
    // starts "12 508 NOPRINT -- 2.".
    return QStringLiteral("%1 %2%3%4 -- 2. MXACTR IRIVCB [Option]\r\n")
        .arg(maxCount)
        .arg(kBudgetUnit)
        .arg(ZModflowRIVCell::fields().auxiliaryDeclarations(writtenAuxiliaries()) + otherAuxiliaryDeclarations())
        .arg(print ? QString() : QStringLiteral(" NOPRINT"));
}

QString ZModflowRIVPackage::itmpLine(int itmp, int period) const
{
    // NP is written as 0: the period refers to no list parameters, and its reaches stand as plain
    // lines with their final conductance.
    return QStringLiteral("%1  0  -- 5. ITMP NP. Stress Period %2 ").arg(itmp).arg(period);
}

QString ZModflowRIVPackage::openFailureText(const QString& path, bool) const
{
    // The template flag is dropped, so a failed template gets the same text as a failed input
    // file.
    return ZModflowListPackage::openFailureText(path, false);
}

bool ZModflowRIVPackage::writtenToFile(const ZModflowRIVCell& cell) const
{
    // The grid test comes first, so that activeCell is not asked about the index of a cell outside
    // the grid.
    return insideGrid(cell) && activeCell(cell.cellindex3D);
}

bool ZModflowRIVPackage::CheckPeriodCells(const RecordList& cells, QTextStream& log)
{
    // One IBOUND value per record in the records' order, so that the same i serves both lists. A
    // reach outside the grid gets 0, which is also the no-flow value; the no-flow finding
    // therefore tests inside(i) too.
    QList<double> ibound;
    ibound.reserve(cells.size());
    for (const ZModflowRIVCell& cell : cells)
        ibound.append(insideGrid(cell) ? grid().GetCellValue(cell.cellindex3D, modelDataTypeName(XEnum::MDT_IBOUND))
                                       : 0.0);
    auto inside = [&](int i) { return insideGrid(cells.at(i)); };
    auto active = [&](int i) { return inside(i) && ibound.at(i) > 0; };
    // The flag after each text is true for errors and false for warnings. A reach with stage 10
    // and bottom 12 is reported for its stage where IBOUND is 1, but only as a constant-head cell
    // where IBOUND is -1, since the value findings ask for an active cell.
    return reportFindings(
        cells, log,
        {
            {QStringLiteral("  [Error] Riverbed conductance <= 0 in the following cells:"), true,
             [&](int i) { return active(i) && cells.at(i).Cond <= 0; }, [&](int i) { return cells.at(i).Cond <= 0; }},
            {QStringLiteral("  [Error] The following river cells are constant head cells:"), true,
             [&](int i) { return inside(i) && ibound.at(i) < 0; }, {}},
            {QStringLiteral("  [Warning] The following river cells are no-flow cells:"), false,
             [&](int i) { return inside(i) && ibound.at(i) == 0; }, {}},
            {QStringLiteral("  [Warning] River stage is lower than the elevation of the riverbed bottom in the "
                            "following cells:"),
             false, [&](int i) { return active(i) && cells.at(i).Rbot > cells.at(i).Stage; },
             [&](int i) { return cells.at(i).Rbot > cells.at(i).Stage; }},
            {QStringLiteral("  [Error] The following river cells lie outside the model grid:"), true,
             [&](int i) { return !inside(i); }, {}},
        });
}

QStringList ZModflowRIVPackage::SearchPestParameters(bool activeOnly)
{
    return pestParameters(QLatin1String(listLineForm().pestPrefix), activeOnly);
}

QList<ss> ZModflowRIVPackage::GetSinkSourceCells(ZModflowPackage*, int period)
{
    return concentrationSources(period, {});
}

void ZModflowRIVPackage::AutoLayer(bool allPeriods)
{
    moveToLayersAt(allPeriods, [](const ZModflowRIVCell& cell) { return cell.Rbot; });
}

QList<ZModflowListPackageBase::PropertyRow> ZModflowRIVPackage::CellInfoRows(int index3D)
{
    return cellInfoRows(index3D);
}

void ZModflowRIVPackage::afterReset()
{
    SaveData(grid().currentStressPeriod, -1, -1);
}

std::unique_ptr<ConcentrationCells> ZModflowRIVPackage::concentrationCells(int period)
{
    return listConcentrationCells(*this, period);
}
