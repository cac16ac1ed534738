#include "packages/ZModflowDRTPackage.h"

#include "app/XEnum.h"
#include "common/RecordXml.h"
#include "model/ZModflowData.h"
#include "model/ZModflowUtility.h"

#include <QCoreApplication>
#include <QXmlStreamAttributes>
#include <QXmlStreamWriter>

#include <cmath>

namespace {

QString drtText(const char* text)
{
    return QCoreApplication::translate("ZModflowDRTPackage", text);
}

}  // namespace

ZModflowDRTPackage::ZModflowDRTPackage(ZModflowData* model, ZItemLink* item) : ZModflowListPackage(model, item)
{
    createOperation = true;
    setIdentity({XEnum::MDT_DRT, ZModflowData::PackageKind::DRT, drtText("Drain Return (DRT1)"),
                 drtText("Modflow Drain Return Package"), QStringLiteral("pest.drt"), QColor::fromRgba(0xffffff5a), 0,
                 QString(), QString()});
}

ZModflowDRTPackage::~ZModflowDRTPackage()
{
    if (model)
        model->forgetPackage(this);
}

void ZModflowDRTPackage::registerFactory()
{
    ZModflowData::registerPackageFactory(ZModflowData::PackageKind::DRT,
                                         [](ZModflowData& model) { return new ZModflowDRTPackage(&model); });
}

void ZModflowDRTPackage::writeOwnSettings(QXmlStreamWriter& w) const
{
    RecordXml::write(w, "ReturnFlow", m_ReturnFlow);
}

void ZModflowDRTPackage::readOwnSettings(const QXmlStreamAttributes& attributes)
{
    m_ReturnFlow = true;
    RecordXml::read(attributes, "ReturnFlow", m_ReturnFlow);
}

// ---- Files ----

void ZModflowDRTPackage::storeEditedPeriod()
{
    if (modified && loadedPeriod >= 0)
        SaveData(loadedPeriod, loadedLayer, -1);
}

int ZModflowDRTPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    if (!rebuildInputFile)
        return -1;
    storeEditedPeriod();
    return ZModflowListPackage::WriteInputFile(log, folder);
}

int ZModflowDRTPackage::WritePestTemplateFile(QTextStream* log, const QString& folder)
{
    storeEditedPeriod();
    m_writingTemplate = true;
    const int status = ZModflowListPackage::WritePestTemplateFile(log, folder);
    m_writingTemplate = false;
    return status;
}

QString ZModflowDRTPackage::headerLine(int maxCount)
{
    const bool print = model && model->PrintInputValues();
    return QStringLiteral("%1 %2 0 0%3%4%5 -- %6. MXADRT IDRTCB NPDRT MXL [Option]\r\n")
        .arg(maxCount)
        .arg(kBudgetUnit)
        .arg(ZModflowDRTCell::fields().auxiliaryDeclarations(writtenAuxiliaries()),
             m_ReturnFlow ? QStringLiteral(" RETURNFLOW") : QString(),
             print ? QString() : QStringLiteral(" NOPRINT"))
        .arg(m_writingTemplate ? 2 : 1);
}

QString ZModflowDRTPackage::itmpLine(int itmp, int period) const
{
    return QStringLiteral("%1  0 -- 4. ITMP NP. Stress Period %2").arg(itmp).arg(period);
}

QString ZModflowDRTPackage::openFailureText(const QString& path, bool) const
{
    return ZModflowListPackage::openFailureText(path, false);
}

QString ZModflowDRTPackage::recordLine(const ZModflowDRTCell& cell, bool first, const QStringList* pestNames) const
{
    QString line;
    appendRecordLine(line, cell, first, pestNames, 0);
    if (m_ReturnFlow) {
        if (cell.IsReturnFlowOn)
            line += QStringLiteral(" %1 %2 %3 %4")
                        .arg(cell.LayerReturn + 1)
                        .arg(cell.RowReturn + 1)
                        .arg(cell.ColumnReturn + 1)
                        .arg(ZModflowUtility::formatReal(cell.ReturnFlowProportion));
        else
            line += QStringLiteral(" 0 0 0 0");
    }
    line += QLatin1Char(' ');
    if (writtenAuxiliaries() & 1u)
        line += QLatin1Char(' ') + ZModflowUtility::formatReal(cell.DrainBottomElevation);
    return line;
}

bool ZModflowDRTPackage::writtenToFile(const ZModflowDRTCell& cell) const
{
    return insideGrid(cell) && model->IsActiveCell(cell.cellindex3D);
}

QStringList ZModflowDRTPackage::SearchPestParameters(bool definedOnly)
{
    return pestParameters(QLatin1String(listLineForm().pestPrefix), definedOnly);
}

// ---- Check ----

bool ZModflowDRTPackage::CheckPeriodCells(const RecordList& cells, QTextStream& log)
{
    const double missing = std::nan("");
    const QList<double> ibound = layerArrayOfCells(cells, modelDataTypeName(XEnum::MDT_IBOUND), missing);
    const QList<double> bottom = layerArrayOfCells(cells, modelDataTypeName(XEnum::MDT_CellBottom), missing);
    int ncol = 0, nrow = 0, nlay = 0;
    if (model)
        model->GetModelSize(ncol, nrow, nlay);
    QList<int> recipientLayers, recipientIndices;
    for (const ZModflowDRTCell& cell : cells) {
        recipientLayers.append(cell.LayerReturn);
        recipientIndices.append(cell.RowReturn * ncol + cell.ColumnReturn);
    }
    const QList<double> recipientIbound =
        layerArrayValues(modelDataTypeName(XEnum::MDT_IBOUND), recipientLayers, recipientIndices, missing);

    auto known = [&](int i) { return insideGrid(cells.at(i)) && !std::isnan(ibound.at(i)) && !std::isnan(bottom.at(i)); };
    auto active = [&](int i) { return known(i) && ibound.at(i) > 0; };
    auto belowBottom = [&](int i) { return known(i) && bottom.at(i) > cells.at(i).Elevation; };
    auto returning = [&](int i) { return m_ReturnFlow && cells.at(i).IsReturnFlowOn; };
    auto recipientInside = [&](int i) {
        const ZModflowDRTCell& c = cells.at(i);
        return c.LayerReturn >= 0 && c.LayerReturn < nlay && c.RowReturn >= 0 && c.RowReturn < nrow
               && c.ColumnReturn >= 0 && c.ColumnReturn < ncol && !std::isnan(recipientIbound.at(i));
    };
    auto recipientIs = [&](int i, auto test) { return returning(i) && recipientInside(i) && test(recipientIbound.at(i)); };
    auto recipient = [&](int i) {
        const ZModflowDRTCell& c = cells.at(i);
        return std::array<int, 3>{c.LayerReturn, c.RowReturn, c.ColumnReturn};
    };
    return reportFindings(
        cells, log,
        {
            {QStringLiteral("  [Error] Drain conductance <= 0 in the following cells:"), true,
             [&](int i) { return active(i) && cells.at(i).Cond <= 0; }, [&](int i) { return cells.at(i).Cond <= 0; }, {}},
            {QStringLiteral("  [Error] The following drain cells are constant head cells:"), true,
             [&](int i) { return known(i) && ibound.at(i) < 0; }, {}, {}},
            {QStringLiteral("  [Error] The following return-flow recipient cells are constant head cells:"), true,
             [&](int i) { return recipientIs(i, [](double v) { return v < 0; }); }, {}, recipient},
            {QStringLiteral("  [Error] The following return-flow recipient cells are no-flow cells:"), true,
             [&](int i) { return recipientIs(i, [](double v) { return v == 0; }); }, {}, recipient},
            {QStringLiteral("  [Warning] The following drain cells are no-flow cells:"), false,
             [&](int i) { return known(i) && ibound.at(i) == 0; }, {}, {}},
            {QStringLiteral("  [Warning] Drain elevation is lower than the cell bottom elevation in the following "
                            "cells:"),
             false, [&](int i) { return active(i) && belowBottom(i); }, belowBottom, {}},
            {QStringLiteral("  [Error] The following drain cells lie outside the model grid:"), true,
             [&](int i) { return !insideGrid(cells.at(i)); }, {}, {}},
            {QStringLiteral("  [Error] The IBOUND or cell bottom array of the layer of the following drain cells is "
                            "missing:"),
             true, [&](int i) { return insideGrid(cells.at(i)) && !known(i); }, {}, {}},
            {QStringLiteral("  [Error] The following return-flow recipient cells lie outside the model grid:"), true,
             [&](int i) { return returning(i) && !recipientInside(i); }, {}, recipient},
        });
}

// ---- Transport sources and cell information ----

QList<ss> ZModflowDRTPackage::GetSinkSourceCells(ZModflowPackage*, int period)
{
    return concentrationSources(period, {});
}

QList<ZModflowListPackageBase::PropertyRow> ZModflowDRTPackage::CellInfoRows(int index3D)
{
    return cellInfoRows(index3D, QCoreApplication::translate("ZModflowPackage", "DRT at [%1, %2, %3]"),
                        QCoreApplication::translate("ZModflowPackage", "Instance %1"));
}

// ---- Import ----

namespace {

// The recipient's layer, row and column of a RETURNFLOW line (1-based, as the file has them).
constexpr int kRecipientValue = 2;

bool wholeNumber(double value)
{
    return std::trunc(value) == value && std::fabs(value) < 2147483647.0;
}

}  // namespace

int ZModflowDRTPackage::importLineValueCount() const
{
    // Elevation and Cond, under RETURNFLOW the recipient's layer, row, column and proportion.
    return ZModflowDRTCell::fields().listColumnCount() + (m_importReturnFlow ? 4 : 0);
}

void ZModflowDRTPackage::importStarting()
{
    NPDRT = 0;
    auxIndexDRTBELEV = -1;
    m_importReturnFlow = false;
    if (model)
        model->GetMt3dData()->DRTBELEV = 0;
}

void ZModflowDRTPackage::importedHeader(const ListFileHeader& header)
{
    m_importReturnFlow = header.options.contains(QStringLiteral("RETURNFLOW"));
    m_ReturnFlow = m_importReturnFlow;
    NPDRT = header.parameterCount;
    auxIndexDRTBELEV = header.auxiliaryNames.indexOf(ZModflowDRTCell::fields().auxiliaryName(0));
    if (model)
        model->GetMt3dData()->DRTBELEV = auxIndexDRTBELEV >= 0 ? 1 : 0;
}

ZModflowDRTCell ZModflowDRTPackage::importedRecord(const ListLine& line, const ImportedParameter* parameter) const
{
    ZModflowDRTCell cell = newRecord(line.layer, line.row, line.column);
    ZModflowDRTCell::fields().readListValues(line.values, cell);
    applyConductanceParameter(cell, parameter);
    if (m_importReturnFlow) {
        // A recipient layer of 0 ("0 0 0") means the drain returns nothing.
        const int layer = int(line.values.value(kRecipientValue));
        cell.IsReturnFlowOn = layer > 0;
        cell.LayerReturn = layer - 1;
        if (cell.IsReturnFlowOn) {
            cell.RowReturn = int(line.values.value(kRecipientValue + 1)) - 1;
            cell.ColumnReturn = int(line.values.value(kRecipientValue + 2)) - 1;
            cell.ReturnFlowProportion = line.values.value(kRecipientValue + 3);
        }
    }
    ZModflowDRTCell::fields().readAuxiliary(0, line.auxiliary, auxIndexDRTBELEV, cell);
    return cell;
}

QString ZModflowDRTPackage::importedValuesProblem(const ListLine& line) const
{
    const QString conductance = conductanceProblem(line.values.value(1), "drain");
    if (!conductance.isEmpty() || !m_importReturnFlow)
        return conductance;
    int recipient[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const double value = line.values.value(kRecipientValue + i);
        if (!wholeNumber(value))
            return QStringLiteral("the return-flow recipient's %1 %2 is no whole number")
                .arg(QLatin1String(i == 0 ? "layer" : i == 1 ? "row" : "column"))
                .arg(value);
        recipient[i] = int(value);
    }
    if (recipient[0] == 0)
        return {};
    int ncol = 0, nrow = 0, nlay = 0;
    const bool known = model && model->GetModelSize(ncol, nrow, nlay);
    if (known && recipient[0] >= 1 && recipient[0] <= nlay && recipient[1] >= 1 && recipient[1] <= nrow
        && recipient[2] >= 1 && recipient[2] <= ncol)
        return {};
    return QStringLiteral("the return-flow recipient [%1, %2, %3] lies outside the model grid of %4 layers, %5 rows "
                          "and %6 columns")
        .arg(recipient[0]).arg(recipient[1]).arg(recipient[2]).arg(nlay).arg(nrow).arg(ncol);
}
