/*
 * Fits the drain package into the shared list-package code, which does the bulk of the import, the
 * output and the editing. In an import the transport flag for the drain bottom elevation is
 * cleared first, then the header gives the counts and the position of that auxiliary variable, and
 * the records use this position line by line. For output, the header and period lines are built
 * here and a filter keeps drains outside the grid or in inactive cells out of the file. The data
 * check compares a period's drains with IBOUND and the cell bottoms.
 */
#include "core/packages/drn/ZModflowDRNPackage.h"

#include "core/app/XEnum.h"
#include "core/formats/ModflowFileModel.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/packages/list/ListPackagePest.h"
#include "core/packages/base/PackageFileSteps.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/ZMt3dData.h"

#include <QCoreApplication>

#include <limits>
#include <QTextStream>

namespace {

QString drnText(const char* text)
{
    return QCoreApplication::translate("ZModflowDRNPackage", text);
}

}  // namespace

ZModflowDRNPackage::ZModflowDRNPackage(const PackageParts& parts, ZItemLink* item) : ZModflowListPackage(parts, item)
{
    createOperation = true;
    setIdentity({PackageKind::DRN, QColor::fromRgba(0xffffff80),
                 kPolylineValues, drnText("Drains"), QStringLiteral("Drains")});
}

ZModflowDRNPackage::~ZModflowDRNPackage()
{
    // Runs before the base class destructors, so the set gets the pointer while the package's base
    // parts still exist.
    packageSet().forgetPackage(this);
}

void ZModflowDRNPackage::importStarting()
{
    // A plain-form import leaves importedHeader before the flag is set there, so without this line
    // the flag of an earlier file would stay on.
    setTransportFlag(&ZMt3dData::DRNBELEV, false);
}

void ZModflowDRNPackage::importedHeader(const ListFileHeader& header)
{
    MXACTD = header.counts.value(0);
    IDRNCB = header.counts.value(1);
    if (plainFormImport())
        return;
    NPDRN = header.parameterCount;
    MXL = header.parameterLineLimit;
    // The index is -1 where the name is not declared, which also leaves the transport flag off;
    // with auxiliary variables IFACE and DRNBELEV it is 1.
    auxIndexDRNBELEV = header.auxiliaryNames.indexOf(ZModflowDRNCell::fields().auxiliaryName(0));
    setTransportFlag(&ZMt3dData::DRNBELEV, auxIndexDRNBELEV >= 0);
}

ZModflowDRNCell ZModflowDRNPackage::importedRecord(const ListLine& line, const ImportedParameter* parameter) const
{
    ZModflowDRNCell cell = newRecord(line.layer, line.row, line.column);
    // The line's values have to be in the cell before the parameter is applied, because on a
    // parameter line Cond holds the factor: 2.5 with a parameter value of 4 becomes Condfact 2.5
    // and Cond 10.
    ZModflowDRNCell::fields().readListValues(line.values, cell);
    applyConductanceParameter(cell, parameter);
    // In the plain form importedHeader has not set auxIndexDRNBELEV, so the index must not be
    // used.
    if (!plainFormImport())
        ZModflowDRNCell::fields().readAuxiliary(0, line.auxiliaryValues, auxIndexDRNBELEV, cell);
    return cell;
}

QString ZModflowDRNPackage::headerLine(int maxCount)
{
    const bool print = engineFiles().PrintInputValues();
    // No blank stands between the last three places, so the auxiliary text and NOPRINT bring their
    // own. With 12 drains, no auxiliary text and printing on, the line starts "12 508 -- 2.".
    return QStringLiteral("%1 %2%3%4 -- 2. MXACTD IDRNCB [Option]\r\n")
        .arg(maxCount)
        .arg(kBudgetUnit)
        .arg(ZModflowDRNCell::fields().auxiliaryDeclarations(writtenAuxiliaries()))
        .arg(print ? QString() : QStringLiteral(" NOPRINT"));
}

QString ZModflowDRNPackage::itmpLine(int itmp, int period) const
{
    // NP is fixed at 0, so a period calls up no list parameters and its drains stand as plain
    // records. Unlike headerLine, the text has no line end.
    return QStringLiteral("%1  0 -- 5. ITMP NP. Stress Period %2").arg(itmp).arg(period);
}

QString ZModflowDRNPackage::openFailureText(const QString& path, bool) const
{
    return ZModflowListPackage::openFailureText(path, true);
}

bool ZModflowDRNPackage::writtenToFile(const ZModflowDRNCell& cell) const
{
    // The grid test comes first, as cellindex3D can only be looked up for a cell inside the grid.
    return insideGrid(cell) && activeCell(cell.cellindex3D);
}

bool ZModflowDRNPackage::CheckPeriodCells(const RecordList& cells, QTextStream& log)
{
    // Both lists run parallel to cells: entry i belongs to drain i, and the tests below share that
    // index.
    const QList<double> ibound = iboundOfCells(cells);
    const QList<double> bottom = layerArrayOfCells(cells, modelDataTypeName(XEnum::MDT_CellBottom), 0.0);
    auto inside = [&](int i) { return insideGrid(cells.at(i)); };
    auto active = [&](int i) { return inside(i) && ibound.at(i) > 0; };
    auto belowBottom = [&](int i) { return inside(i) && bottom.at(i) > cells.at(i).Elevation; };
    // IBOUND separates the cases: above 0 active, below 0 constant head, 0 no-flow. A drain with
    // Cond 0 in a constant head cell is therefore listed under constant head and not under
    // conductance. The elevation test is strict: with a cell bottom of 10, a drain at 9.5 is
    // listed and one at 10 is not.
    return reportFindings(
        cells, log,
        {
            {QStringLiteral("  [Error] Drain conductance <= 0 in the following cells:"), true,
             [&](int i) { return active(i) && cells.at(i).Cond <= 0; }, [&](int i) { return cells.at(i).Cond <= 0; }},
            {QStringLiteral("  [Error] The following drain cells are constant head cells:"), true,
             [&](int i) { return inside(i) && ibound.at(i) < 0; }, {}},
            {QStringLiteral("  [Warning] The following drain cells are no-flow cells:"), false,
             [&](int i) { return inside(i) && ibound.at(i) == 0; }, {}},
            {QStringLiteral("  [Warning] Drain elevation is lower than the cell bottom elevation in the following "
                            "cells:"),
             false, [&](int i) { return active(i) && belowBottom(i); }, belowBottom},
            {QStringLiteral("  [Error] The following drain cells lie outside the model grid:"), true,
             [&](int i) { return !inside(i); }, {}},
        });
}

QStringList ZModflowDRNPackage::SearchPestParameters(bool activeOnly)
{
    return pestParameters(QLatin1String(listLineForm().pestPrefix), activeOnly);
}

void ZModflowDRNPackage::AutoLayer(bool allPeriods)
{
    moveToLayersAt(allPeriods, [](const ZModflowDRNCell& cell) { return cell.Elevation; });
}

QList<ZModflowListPackageBase::PropertyRow> ZModflowDRNPackage::CellInfoRows(int index3D)
{
    return cellInfoRows(index3D);
}

