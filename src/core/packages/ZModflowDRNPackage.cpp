#include "packages/ZModflowDRNPackage.h"

#include "app/XEnum.h"
#include "model/ZModflowData.h"
#include "model/ZModflowUtility.h"
#include "packages/ListPackagePest.h"
#include "packages/ZModflowArrayRecords.h"

#include <QCoreApplication>

namespace {

QString drnText(const char* text)
{
    return QCoreApplication::translate("ZModflowDRNPackage", text);
}

}  // namespace

ZModflowDRNPackage::ZModflowDRNPackage(ZModflowData* model, ZItemLink* item) : ZModflowListPackage(model, item)
{
    m_Type = XEnum::MDT_DRN;
    key = modelDataTypeName(m_Type);
    m_qsObjectType = key;
    m_qsDisplayName = drnText("Drain (DRN)");
    m_qsDescription = drnText("Modflow Drain Package");
    m_qsOutputFileName = defaultFileName();
    templateFilename = QStringLiteral("pest.drn");
    color0 = color1 = color2 = QColor::fromRgba(0xffffff80);
    m_fOpacity = 90;
    shapeValueCount = kPolylineValues;
    CellDataVersion = kCurrentCellDataVersion;
    if (model)
        model->registerPackage(ZModflowData::PackageKind::DRN, this);
    GetBasicSettingsXML();
}

ZModflowDRNPackage::~ZModflowDRNPackage()
{
    if (model)
        model->forgetPackage(this);
}

void ZModflowDRNPackage::registerFactory()
{
    ZModflowData::registerPackageFactory(ZModflowData::PackageKind::DRN,
                                         [](ZModflowData& model) { return new ZModflowDRNPackage(&model); });
}

ZObjectData::KeyLabelList ZModflowDRNPackage::getVariables(int, int, int)
{
    return {
        {drnText("Hydraulic Conductance [L^2/T]"), QStringLiteral("cond")},
        {drnText("Elevation [L]"), QStringLiteral("elevation")},
        {drnText("Elevation of Drain Bottom (SEAWAT) [L]"), QStringLiteral("drainbottomelevation")},
        {drnText("Parameter Number (PEST) [-]"), QStringLiteral("pn")},
    };
}

ZObjectData::KeyLabelList ZModflowDRNPackage::getGroupsAndVariables(int, int, int)
{
    return getGroups(0, 0) + getVariables();
}

ZObjectData::KeyLabelList ZModflowDRNPackage::getGroups(int, int)
{
    return {{drnText("Drains"), QStringLiteral("Drains")}};
}

bool ZModflowDRNPackage::ImportModflow1996File(QTextStream& log, const QString& fileName)
{
    return ImportModflow2000File(log, fileName);
}

bool ZModflowDRNPackage::ImportModflow2000File(QTextStream& log, const QString&)
{
    const ModflowInputFile* entry = model ? model->GetInputFileByType(QStringLiteral("drn")) : nullptr;
    log << QStringLiteral("....The file type 'drn' (%1) is not imported: no reader for it yet.\r\n")
               .arg(entry ? entry->fileName : QString());
    return true;
}

bool ZModflowDRNPackage::bottomWritten() const
{
    return model && model->GetMt3dData()->DRNBELEV != 0;
}

QString ZModflowDRNPackage::headerLine(int maxCount)
{
    const bool print = model && model->PrintInputValues();
    return QStringLiteral("%1 %2%3%4 -- 2. MXACTD IDRNCB [Option]\r\n")
        .arg(maxCount)
        .arg(kBudgetUnit)
        .arg(bottomWritten() ? QStringLiteral(" AUX DRNBELEV") : QString())
        .arg(print ? QString() : QStringLiteral(" NOPRINT"));
}

QString ZModflowDRNPackage::itmpLine(int itmp, int period) const
{
    return QStringLiteral("%1  0 -- 5. ITMP NP. Stress Period %2").arg(itmp).arg(period);
}

QString ZModflowDRNPackage::openFailureText(const QString& path, bool) const
{
    return ZModflowListPackage::openFailureText(path, true);
}

bool ZModflowDRNPackage::writtenToFile(const ZModflowDRNCell& cell) const
{
    return insideGrid(cell) && model->IsActiveCell(cell.cellindex3D);
}

QString ZModflowDRNPackage::recordLine(const ZModflowDRNCell& cell, bool first, const QStringList* pestNames) const
{
    QString line = QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(cell.Layer + 1)
                       .arg(cell.Row + 1)
                       .arg(cell.Column + 1)
                       .arg(ZModflowUtility::formatReal(cell.Elevation),
                            ListPackagePest::valueOrMarker(cell.Cond, cell.parameterNumber, QStringLiteral("DRN_"),
                                                           pestNames));
    if (bottomWritten())
        line += QLatin1Char(' ') + ZModflowUtility::formatReal(cell.DrainBottomElevation);
    line += QLatin1Char(' ');
    if (first)
        line += QStringLiteral(" -- 6. Layer Row Column Elevation Cond [DRNBELEV]");
    return line;
}

bool ZModflowDRNPackage::CheckPeriodCells(const RecordList& cells, QTextStream& log)
{
    const QList<double> ibound = iboundOfCells(cells);
    const QList<double> bottom = layerArrayOfCells(cells, modelDataTypeName(XEnum::MDT_CellBottom), 0.0);
    auto inside = [&](int i) { return insideGrid(cells.at(i)); };
    auto active = [&](int i) { return inside(i) && ibound.at(i) > 0; };
    auto belowBottom = [&](int i) { return inside(i) && bottom.at(i) > cells.at(i).Elevation; };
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
    ListPackagePest::Sums sums;
    const int nper = model ? model->GetNumberOfStressPeriods() : 0;
    for (int period = 0; period < nper; ++period) {
        if (!PeriodInUse(period))
            continue;
        bool found = false;
        for (const ZModflowDRNCell& cell : LoadCells(period, found))
            ListPackagePest::add(sums, cell.parameterNumber, cell.Cond);
    }
    const QStringList entries = ListPackagePest::entries(sums, QStringLiteral("DRN_"));
    return activeOnly ? ZModflowUtility::filterPestParameters(model, entries) : entries;
}

void ZModflowDRNPackage::AutoLayer(bool allPeriods)
{
    moveToLayersAt(allPeriods, [](const ZModflowDRNCell& cell) { return cell.Elevation; });
}
