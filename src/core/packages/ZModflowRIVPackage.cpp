/*
 * Supplies the river-specific parts of a list package whose general work lies in
 * ZModflowListPackage: names and defaults, the text of the input file, the cell checks, the PEST
 * parameters and the sources for transport. The header line and the record lines ask the same two
 * predicates about the optional SEAWAT columns, which keeps the declared and the written columns
 * in step. The checks work on a cell list passed in, while the parameter search and the transport
 * sources load the cells period by period. The constructor registers the package with its model
 * and the destructor withdraws it, so the model must outlive the package or the pointer must be
 * cleared first.
 */
#include "packages/ZModflowRIVPackage.h"

#include "app/XEnum.h"
#include "model/ZModflowData.h"
#include "model/ZModflowUtility.h"
#include "packages/ZModflowArrayRecords.h"
#include "packages/ListPackagePest.h"

#include <QCoreApplication>

namespace {

QString rivText(const char* text)
{
    return QCoreApplication::translate("ZModflowRIVPackage", text);
}

}  // namespace

ZModflowRIVPackage::ZModflowRIVPackage(ZModflowData* model, ZItemLink* item) : ZModflowListPackage(model, item)
{
    m_Type = XEnum::MDT_RIV;
    key = modelDataTypeName(m_Type);
    m_qsObjectType = key;
    m_qsDisplayName = rivText("River (RIV)");
    m_qsDescription = rivText("Modflow River Package");
    m_qsOutputFileName = defaultFileName();
    templateFilename = QStringLiteral("pest.riv");
    // Opaque blue, as the value is in ARGB order.
    color0 = color1 = color2 = QColor::fromRgba(0xff0000ff);
    m_fOpacity = 90;
    shapeValueCount = kPolylineValues;
    CellDataVersion = kCurrentCellDataVersion;
    if (model)
        model->registerPackage(ZModflowData::PackageKind::RIV, this);
    // Comes after the defaults above, so whatever this call assigns takes precedence over them.
    GetBasicSettingsXML();
}

ZModflowRIVPackage::~ZModflowRIVPackage()
{
    if (model)
        model->forgetPackage(this);
}

void ZModflowRIVPackage::registerFactory()
{
    // The lambda captures nothing and returns a new package built without an item; its constructor
    // then registers it with the model.
    ZModflowData::registerPackageFactory(ZModflowData::PackageKind::RIV,
                                         [](ZModflowData& model) { return new ZModflowRIVPackage(&model); });
}

ZObjectData::KeyLabelList ZModflowRIVPackage::getVariables(int, int, int)
{
    return {
        {rivText("Hydraulic Conductance [L^2/T]"), QStringLiteral("cond")},
        {rivText("River Stage [L]"), QStringLiteral("stage")},
        {rivText("Elevation of the Riverbed Bottom [L]"), QStringLiteral("RBelevation")},
        {rivText("Thickness of Riverbed Sediments (SEAWAT) [L]"), QStringLiteral("RBthickness")},
        {rivText("River Water Density (SEAWAT) [M/L^3]"), QStringLiteral("density")},
        {rivText("Parameter Number (PEST) [-]"), QStringLiteral("pn")},
    };
}

ZObjectData::KeyLabelList ZModflowRIVPackage::getGroupsAndVariables(int, int, int)
{
    return getGroups(0, 0) + getVariables();
}

ZObjectData::KeyLabelList ZModflowRIVPackage::getGroups(int, int)
{
    return {{rivText("Rivers"), QStringLiteral("Rivers")}};
}

// Both file generations take the same path, so a change to the 2000 import also applies here.
bool ZModflowRIVPackage::ImportModflow1996File(QTextStream& log, const QString& fileName)
{
    return ImportModflow2000File(log, fileName);
}

bool ZModflowRIVPackage::ImportModflow2000File(QTextStream& log, const QString&)
{
    const ModflowInputFile* entry = model ? model->GetInputFileByType(QStringLiteral("riv")) : nullptr;
    log << QStringLiteral("....The file type 'riv' (%1) is not imported: no reader for it yet.\r\n")
               .arg(entry ? entry->fileName : QString());
    return true;
}

// Decides both the AUX RBDTHK option in the header and the extra column in each record. Changing
// only one of those places would shift the columns for the reader of the file.
bool ZModflowRIVPackage::thicknessWritten() const
{
    return model && model->GetMt3dData()->RBDTHK != 0;
}

// The counterpart for density; when both options are on, thickness comes before density in the
// header and in the records.
bool ZModflowRIVPackage::densityWritten() const
{
    return model && model->GetMt3dData()->RIVDEN != 0;
}

int ZModflowRIVPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    // Marks the file as out of date before the base class runs, because the base class is what
    // acts on Status.
    if (rebuildInputFile)
        Status = FileOutOfDate;
    return ZModflowListPackage::WriteInputFile(log, folder);
}

// With maxCount 120, thickness on, density off and printing off, the line holds 120, the budget
// unit, AUX RBDTHK and NOPRINT. Without a model neither AUX option appears and NOPRINT is added.
QString ZModflowRIVPackage::headerLine(int maxCount)
{
    const bool print = model && model->PrintInputValues();
    return QStringLiteral("%1 %2%3%4%5 -- 2. MXACTR IRIVCB [Option]\r\n")
        .arg(maxCount)
        .arg(kBudgetUnit)
        .arg(thicknessWritten() ? QStringLiteral(" AUX RBDTHK") : QString())
        .arg(densityWritten() ? QStringLiteral(" AUX RIVDEN") : QString())
        .arg(print ? QString() : QStringLiteral(" NOPRINT"));
}

// ITMP is the value given by the caller; NP is fixed at 0, so no parameters are announced for the
// period.
QString ZModflowRIVPackage::itmpLine(int itmp, int period) const
{
    return QStringLiteral("%1  0  -- 5. ITMP NP. Stress Period %2 ").arg(itmp).arg(period);
}

// Ignores the caller's flag and passes false, so the base class gives the same variant of the text
// in either case.
QString ZModflowRIVPackage::openFailureText(const QString& path, bool) const
{
    return ZModflowListPackage::openFailureText(path, false);
}

// The grid test comes first, so the activity lookup is reached only for a cell inside the grid.
bool ZModflowRIVPackage::writtenToFile(const ZModflowRiverCell& cell) const
{
    return insideGrid(cell) && model->IsActiveCell(cell.cellindex3D);
}

QString ZModflowRIVPackage::recordLine(const ZModflowRiverCell& cell, bool first, const QStringList* pestNames) const
{
    // Layer, row and column are stored from 0 and written from 1: a cell at 0, 4, 9 starts its
    // record with 1 5 10. Conductance alone goes through valueOrMarker, which gets the parameter
    // number and can put a marker in place of the number.
    QString line = QStringLiteral("%1 %2 %3 %4 %5 %6")
                       .arg(cell.Layer + 1)
                       .arg(cell.Row + 1)
                       .arg(cell.Column + 1)
                       .arg(ZModflowUtility::formatReal(cell.Stage),
                            ListPackagePest::valueOrMarker(cell.Cond, cell.parameterNumber, QStringLiteral("RIV_"),
                                                              pestNames),
                            ZModflowUtility::formatReal(cell.Rbot));
    if (thicknessWritten())
        line += QLatin1Char(' ') + ZModflowUtility::formatReal(cell.RiverbedSedimentThickness);
    if (densityWritten())
        line += QLatin1Char(' ') + ZModflowUtility::formatReal(cell.density);
    line += QLatin1Char(' ');
    // Only the first record carries the column legend, which trails the data as a comment.
    if (first)
        line += QStringLiteral("-- 6. Layer Row Column Stage Cond Rbot [RBDTHK] [RIVDEN]");
    return line;
}

bool ZModflowRIVPackage::CheckPeriodCells(const RecordList& cells, QTextStream& log)
{
    QList<double> ibound;
    ibound.reserve(cells.size());
    // Keeps one entry per cell, in the order of cells, so the tests below can share an index. A
    // cell outside the grid gets 0.0 as a filler, which equals the no-flow value; the tests
    // therefore also ask inside() to avoid reporting it as no-flow.
    for (const ZModflowRiverCell& cell : cells)
        ibound.append(insideGrid(cell) ? model->GetCellValue(cell.cellindex3D, modelDataTypeName(XEnum::MDT_IBOUND))
                                       : 0.0);
    auto inside = [&](int i) { return insideGrid(cells.at(i)); };
    // Conductance and stage are tested for variable-head cells only, that is IBOUND above 0; a
    // constant head cell with zero conductance appears just in the constant head finding.
    auto active = [&](int i) { return inside(i) && ibound.at(i) > 0; };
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
    ListPackagePest::Sums sums;
    const int nper = model ? model->GetNumberOfStressPeriods() : 0;
    for (int period = 0; period < nper; ++period) {
        // Periods not in use are skipped, so they add nothing to the sums.
        if (!PeriodInUse(period))
            continue;
        bool found = false;
        // One sums object collects the conductances of all used periods, so a parameter number
        // found in several periods is accumulated under the same entry.
        for (const ZModflowRiverCell& cell : LoadCells(period, found))
            ListPackagePest::add(sums, cell.parameterNumber, cell.Cond);
    }
    const QStringList entries = ListPackagePest::entries(sums, QStringLiteral("RIV_"));
    return activeOnly ? ZModflowUtility::filterPestParameters(model, entries) : entries;
}

QList<ss> ZModflowRIVPackage::GetSinkSourceCells(ZModflowPackage*, int period)
{
    QList<ss> sources;
    // An empty list means that the rivers contribute no sources, whether the package is inactive,
    // excluded from transport or without a model.
    if (!includeConcInTransportModel || !Active || !model)
        return sources;
    bool found = false;
    // Loads the cells of the effective period, which may differ from the one asked for.
    for (const ZModflowRiverCell& cell : LoadCells(GetEffectivePeriod(period), found)) {
        ss source;
        source.Layer = cell.Layer;
        source.Row = cell.Row;
        source.Column = cell.Column;
        source.ITYPE = kSourceType;
        source.cellindex2D = model->GetCellIndex2D(cell.Column, cell.Row);
        source.cellindex3D = model->GetCellIndex3D(cell.Column, cell.Row, cell.Layer);
        source.conc = cell.conc;
        sources.append(source);
    }
    return sources;
}

// The riverbed bottom, not the stage, is the elevation that determines the layer.
void ZModflowRIVPackage::AutoLayer(bool allPeriods)
{
    moveToLayersAt(allPeriods, [](const ZModflowRiverCell& cell) { return cell.Rbot; });
}
