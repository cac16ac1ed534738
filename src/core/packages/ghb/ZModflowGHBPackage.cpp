/*
 * Supplies what is special to general-head boundaries while the shared list code runs the loops
 * over periods and entries. It forms the header and stress-period lines, decides which entries
 * reach the input file, checks a period's entries and makes new ones. The record's field table
 * provides the auxiliary declarations, and the PEST prefix comes from listLineForm(), so names
 * agree between the search and the estimates.
 */
#include "core/packages/ghb/ZModflowGHBPackage.h"

#include "core/app/XEnum.h"
#include "core/interaction/UserInteraction.h"
#include "core/tree/ZItemLink.h"
#include "core/formats/ModflowFileModel.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/packages/list/ListConcentrationCells.h"
#include "core/packages/list/ListPackagePest.h"

#include <QCoreApplication>
#include <QMap>

#include <algorithm>
#include <limits>
#include <QTextStream>

namespace {

// Free functions have no tr(), so the class name is given as the translation context.
QString ghbText(const char* text)
{
    return QCoreApplication::translate("ZModflowGHBPackage", text);
}

// Cell indices are 0-based in the record and 1-based in the log: layer 0, row 4, column 9 appears
// as [1, 5, 10].
void writeGhbCellList(QTextStream& log, const QString& heading, const QList<const ZModflowGHBCell*>& cells)
{
    log << heading << "\r\n";
    for (const ZModflowGHBCell* c : cells)
        log << QStringLiteral("  [%1, %2, %3]\r\n").arg(c->Layer + 1).arg(c->Row + 1).arg(c->Column + 1);
}

}  // namespace

ZModflowGHBPackage::ZModflowGHBPackage(const PackageParts& parts, ZItemLink* item) : ZModflowListPackage(parts, item)
{
    setKindIdentity(PackageKind::GHB);
    createOperation = true;
    setAllColors(QColor(64, 64, 0));
    m_fOpacity = 90;
    // Six values: indices 0 to 4 of the record's Values and the concentrations at 5. The count
    // must agree with shapeRules().
    setShapeValueCount(6);
    setPrintFlagDependent(true);
    setCellDataVersion(kCurrentCellDataVersion);
    // Joining comes after the identity, colours and cell version, so the model meets a package
    // that has them set.
    joinModel();
}

ZModflowGHBPackage::~ZModflowGHBPackage()
{
    packageSet().forgetPackage(this);
}

// The conductance of 0 means that kept() and displayed() refuse the entry until a positive one is
// set.
ZModflowGHBCell ZModflowGHBPackage::newRecord(int layer, int row, int column) const
{
    ZModflowGHBCell cell(layer, column, row, 0.0, 0.0, 0.0);
    place(cell, layer, row, column);
    return cell;
}

// ---- Input file, template, check ----

QString ZModflowGHBPackage::headerLine(int maxCount)
{
    // With 12 entries, no auxiliary variables and printing off, the line starts "12 508 NOPRINT".
    // No blank stands before the third and fourth parts, so each has to bring its own.
    const bool print = engineFiles().PrintInputValues();
    return QStringLiteral("%1 %2%3%4 -- 2. MXACTB IGHBCB [Option]\r\n")
        .arg(maxCount)
        .arg(kBudgetUnit)
        .arg(ZModflowGHBCell::fields().auxiliaryDeclarations(writtenAuxiliaries()))
        .arg(print ? QString() : QStringLiteral(" NOPRINT"));
}

QString ZModflowGHBPackage::itmpLine(int itmp, int period) const
{
    // NP is a fixed 0: no parameters are activated in a period, only the ITMP entries that follow.
    return QStringLiteral("%1  0 -- 5. ITMP NP. Stress Period %2").arg(itmp).arg(period);
}

bool ZModflowGHBPackage::writtenToFile(const ZModflowGHBCell& c) const
{
    const ModelGrid* modelGrid = &grid();
    // GetCellIndex3D() takes column, row, layer, the reverse of the order used by place().
    return modelGrid && activeCell(modelGrid->GetCellIndex3D(c.Column, c.Row, c.Layer));
}

bool ZModflowGHBPackage::CheckPeriodCells(const RecordList& cells, QTextStream& log)
{
    // The values are matched to the entries by position, one for each.
    const QList<double> ibound = iboundOfCells(cells);
    bool conductanceError = false;
    QList<const ZModflowGHBCell*> badConductance, constantHead, noFlow;
    for (int i = 0; i < cells.size(); ++i) {
        const double value = ibound.at(i);
        // A conductance of 0 or less is an error only in an active cell. Once one is found, the
        // list in the log names such entries in inactive and constant-head cells too.
        if (value > 0 && cells.at(i).Cond <= 0.0)
            conductanceError = true;
        if (cells.at(i).Cond <= 0.0)
            badConductance.append(&cells.at(i));
        if (value < 0)
            constantHead.append(&cells.at(i));
        else if (value == 0)
            noFlow.append(&cells.at(i));
    }
    if (conductanceError)
        writeGhbCellList(log, ghbText("  [Error] GHB conductance <= 0 in the following cells:"), badConductance);
    if (!constantHead.isEmpty())
        writeGhbCellList(log, ghbText("  [Error] The following GHB cells are constant head cells:"), constantHead);
    if (!noFlow.isEmpty())
        writeGhbCellList(log, ghbText("  [Warning] The following GHB cells are no-flow cells:"), noFlow);
    if (!conductanceError && constantHead.isEmpty() && noFlow.isEmpty())
        log << "  [Pass]\r\n";
    // No-flow cells bring only a warning, so a period with nothing else to report still passes,
    // though without the [Pass] line.
    return !conductanceError && constantHead.isEmpty();
}

QStringList ZModflowGHBPackage::SearchPestParameters(bool definedOnly)
{
    return pestParameters(QLatin1String(listLineForm().pestPrefix), definedOnly);
}

QList<ss> ZModflowGHBPackage::GetSinkSourceCells(ZModflowPackage*, int period)
{
    return concentrationSources(period, {});
}

// ---- Cells ----

void ZModflowGHBPackage::AutoLayer(bool allPeriods)
{
    moveToLayersAt(allPeriods, [](const ZModflowGHBCell& cell) { return cell.BHead; });
}

QList<ZModflowListPackageBase::PropertyRow> ZModflowGHBPackage::CellInfoRows(int index3D)
{
    return cellInfoRows(index3D);
}

// ---- Data tools ----

ZModflowGHBCell ZModflowGHBPackage::createdRecord(int layer, int row, int column) const
{
    ZModflowGHBCell created = newRecord(layer, row, column);
    // A tiny positive conductance lets kept() and displayed() accept the new entry, which the 0
    // from newRecord() would not, and it equals the lower end of the field's range.
    created.Cond = 1e-20;
    return created;
}

std::unique_ptr<ConcentrationCells> ZModflowGHBPackage::concentrationCells(int period)
{
    return listConcentrationCells(*this, period);
}
