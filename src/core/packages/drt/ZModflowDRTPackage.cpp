/*
 * Implements the drain-return package on top of the generic list package: the base class runs the
 * writing, importing, checking and data-tool loops, and the overrides here supply what is
 * particular to a drain with a recipient cell. The option m_ReturnFlow is the shared state to
 * watch, because the header line, the record layout, the import, the check and the cell files all
 * depend on it. Recipients are held 0-based in the records but are 1-based in input files and data
 * tools. On import the header must be handled before the records, since it sets the option and the
 * auxiliary position with which each line is read.
 */
#include "core/packages/drt/ZModflowDRTPackage.h"

#include "core/app/XEnum.h"
#include "core/values/SettingTable.h"
#include "core/formats/ModflowFileModel.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/packages/list/ListConcentrationCells.h"
#include "core/packages/list/ListDataTools.h"
#include "core/model/ZMt3dData.h"

#include <QCoreApplication>
#include <QXmlStreamAttributes>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <QTextStream>

namespace {

// The stored settings: an older document without the return-flow switch has it on.
const SettingTable<ZModflowDRTPackage>& drtSettings()
{
    static const SettingTable<ZModflowDRTPackage> table{
        {"ReturnFlow", &ZModflowDRTPackage::m_ReturnFlow, true},
    };
    return table;
}

}  // namespace

ZModflowDRTPackage::ZModflowDRTPackage(const PackageParts& parts, ZItemLink* item) : ZModflowListPackage(parts, item)
{
    createOperation = true;
    // kShapeValues must match the length of ZModflowDRTCell::ShapeValue up to and including the
    // first concentration: Concentrations has index 9, so 10 values.
    setIdentity({PackageKind::DRT, QColor::fromRgba(0xffffff5a),
                 kShapeValues,
                 QString(), QString()});
}

ZModflowDRTPackage::~ZModflowDRTPackage()
{
    // Done in this destructor's body, while the object is still a complete ZModflowDRTPackage;
    // members and base classes are destroyed only afterwards.
    packageSet().forgetPackage(this);
}

void ZModflowDRTPackage::writeOwnSettings(QXmlStreamWriter& w) const
{
    drtSettings().write(w, *this);
}

void ZModflowDRTPackage::readOwnSettings(const QXmlStreamAttributes& attributes)
{
    drtSettings().read(attributes, *this);
}

// ---- Files ----

void ZModflowDRTPackage::storeEditedPeriod()
{
    // A negative loadedPeriod() means that no period is loaded, so there is nowhere to store the
    // records. An unmodified period is not saved again.
    if (isModified() && loadedPeriod() >= 0)
        SaveData(loadedPeriod(), loadedLayer(), -1);
}

int ZModflowDRTPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    // This test comes before the storing, so a call that writes nothing also leaves the pending
    // edits of the loaded period as they are.
    if (!rebuildWanted())
        return -1;
    storeEditedPeriod();
    return ZModflowListPackage::WriteInputFile(log, folder);
}

int ZModflowDRTPackage::WritePestTemplateFile(QTextStream* log, const QString& folder)
{
    storeEditedPeriod();
    // headerLine() reads this flag while the template is being written, so it has to be set before
    // the call and cleared after it; left on, the next ordinary input file would get the
    // template's item number.
    m_writingTemplate = true;
    const int status = writeRecordsPestTemplate(log, folder);
    m_writingTemplate = false;
    return status;
}

// Builds the item with the dimensions and options. With maxCount 12, return flow on, printing on
// and no auxiliary text the line starts "12 508 0 0 RETURNFLOW -- 1."; the template has "2."
// there. The two fixed zeros stand for NPDRT and MXL, so the file declares no list parameters. The
// three texts go into one arg() call, which replaces them together, so a percent sign inside one
// of them is not taken for a placeholder.
QString ZModflowDRTPackage::headerLine(int maxCount)
{
    const bool print = engineFiles().PrintInputValues();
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

// The template flag is dropped, so a failure to open the template gives the same text as one for
// the input file.
QString ZModflowDRTPackage::openFailureText(const QString& path, bool) const
{
    return ZModflowListPackage::openFailureText(path, false);
}

ZModflowDRTPackage::ListLineForm ZModflowDRTPackage::listLineForm() const
{
    ListLineForm form{"DRT_", ListLineForm::Bare};
    // The option selects the record layout for writing and, through importedRecord(), for reading.
    // It is taken from m_ReturnFlow at each call, so the form must not be kept across a change of
    // that switch.
    form.option = m_ReturnFlow ? 1 : 0;
    form.auxiliaryLead = " ";
    return form;
}

bool ZModflowDRTPackage::writtenToFile(const ZModflowDRTCell& cell) const
{
    return insideGrid(cell) && activeCell(cell.cellindex3D);
}

QStringList ZModflowDRTPackage::SearchPestParameters(bool definedOnly)
{
    return pestParameters(QLatin1String(listLineForm().pestPrefix), definedOnly);
}

// ---- Check ----

bool ZModflowDRTPackage::CheckPeriodCells(const RecordList& cells, QTextStream& log)
{
    // NaN marks a value that could not be had, which keeps it apart from a real IBOUND of 0 or a
    // real bottom elevation of 0.
    const double missing = std::nan("");
    const QList<double> ibound = layerArrayOfCells(cells, modelDataTypeName(XEnum::MDT_IBOUND), missing);
    const QList<double> bottom = layerArrayOfCells(cells, modelDataTypeName(XEnum::MDT_CellBottom), missing);
    int ncol = 0, nrow = 0, nlay = 0;
    grid().GetModelSize(ncol, nrow, nlay);
    QList<int> recipientLayers, recipientIndices;
    for (const ZModflowDRTCell& cell : cells) {
        recipientLayers.append(cell.LayerReturn);
        // Row-major index within one layer: with 10 columns, row 2 and column 3 (0-based) give 23.
        // The lists get one entry per drain, even where it returns no flow, so that position i
        // means the same drain in all arrays below.
        recipientIndices.append(cell.RowReturn * ncol + cell.ColumnReturn);
    }
    const QList<double> recipientIbound =
        layerArrayValues(modelDataTypeName(XEnum::MDT_IBOUND), recipientLayers, recipientIndices, missing);

    // The tests build on each other. A drain is known only if it lies in the grid and both its
    // arrays were found; one that isn't is left out of the IBOUND and elevation findings and shows
    // up under the outside-grid or missing-array finding instead. The grid test comes first in
    // each.
    auto known = [&](int i) { return insideGrid(cells.at(i)) && !std::isnan(ibound.at(i)) && !std::isnan(bottom.at(i)); };
    auto active = [&](int i) { return known(i) && ibound.at(i) > 0; };
    auto belowBottom = [&](int i) { return known(i) && bottom.at(i) > cells.at(i).Elevation; };
    auto returning = [&](int i) { return m_ReturnFlow && cells.at(i).IsReturnFlowOn; };
    auto recipientInside = [&](int i) { return recipientInsideGrid(cells.at(i)) && !std::isnan(recipientIbound.at(i)); };
    // The recipient's IBOUND counts only when the package option and the drain's own switch are
    // both on, so leftover recipient numbers of a drain without return flow raise no finding.
    auto recipientIs = [&](int i, auto test) { return returning(i) && recipientInside(i) && test(recipientIbound.at(i)); };
    auto recipient = [&](int i) {
        const ZModflowDRTCell& c = cells.at(i);
        // Layer, row, column: these findings name the recipient's position in place of the
        // drain's.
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

double ZModflowDRTPackage::GetCellValue(int index3D, int variable)
{
    // kReturnFlowVariable is 8, one past ReturnFlowProportion (7), the last of the record's
    // indexed values. The switch has no entry in that enum and is therefore answered here.
    if (variable != kReturnFlowVariable)
        return ZModflowListPackage::GetCellValue(index3D, variable);
    for (const ZModflowDRTCell& cell : qAsConst(m_Cells))
        if (cell.cellindex3D == index3D)
            return cell.IsReturnFlowOn ? 1.0 : 0.0;
    return 0.0;
}

QList<ZModflowListPackageBase::PropertyRow> ZModflowDRTPackage::CellInfoRows(int index3D)
{
    return cellInfoRows(index3D);
}

// ---- Polygons and polylines ----

void ZModflowDRTPackage::setShapeValue(ZModflowDRTCell& cell, int index, double value) const
{
    // An index without a field of its own gives a null pointer and is passed over.
    if (const RecordField<ZModflowDRTCell>* field = ZModflowDRTCell::fields().shapeField(index))
        field->set(cell, value);
}

void ZModflowDRTPackage::builtFromShape(ZModflowDRTCell& created, const cell& record, bool polyline)
{
    if (!polyline) {
        created.IsReturnFlowOn = record.values.value(ShapeValue::ReturnFlow) != 0.0;
        return;
    }
    // Adding 0.5 before floor() rounds to the nearest index, halves upward: an interpolated 2.6
    // becomes 3, where truncation would give 2 and move the recipient to a neighbouring cell.
    auto rounded = [&record](int index) { return int(std::floor(record.values.value(index) + 0.5)); };
    created.ColumnReturn = rounded(ShapeValue::ColumnReturn);
    created.RowReturn = rounded(ShapeValue::RowReturn);
    created.LayerReturn = rounded(ShapeValue::LayerReturn);
    const ZBaseline2D* line = GetPolyline(record.id);
    // A polyline that is not found, or has no properties, gives a drain without return flow.
    created.IsReturnFlowOn = line && !line->properties.isEmpty() && line->properties.first() != 0.0;
}

void ZModflowDRTPackage::refinedOtherCells(ZModflowDRTCell& cell, int ZModflowDRTCell::*coordinate,
                                           const QList<int>& first) const
{
    // Picks the recipient member that belongs to the refined direction; anything other than Column
    // or Row is treated as the layer.
    int ZModflowDRTCell::*recipient = coordinate == &ZModflowDRTCell::Column ? &ZModflowDRTCell::ColumnReturn
                                      : coordinate == &ZModflowDRTCell::Row  ? &ZModflowDRTCell::RowReturn
                                                                             : &ZModflowDRTCell::LayerReturn;
    const int old = cell.*recipient;
    // The list is indexed by the old position. If column 1 of three is split in two, first is {0,
    // 1, 3}: a recipient in column 2 moves to 3, one in column 1 stays at 1.
    if (old >= 0 && old < first.size())
        cell.*recipient = first.at(old);
}

// ---- Data tools ----

ZObjectData::KeyLabelList ZModflowDRTPackage::getImportVariables()
{
    // Keeps the first five entries: one leading entry and the four values up to ParameterNumber
    // (index 3). This relies on the recipient's values and the proportion standing last in the
    // Values enum.
    return ZModflowListPackage::getImportVariables().mid(0, 1 + ZModflowDRTCell::Values::ParameterNumber + 1);
}

ZModflowDRTCell ZModflowDRTPackage::createdRecord(int layer, int row, int column) const
{
    ZModflowDRTCell cell = newRecord(layer, row, column);
    // Tiny but positive, because kept() and displayed() both require a conductance above zero;
    // with 0 the new drain would not survive the edit that created it.
    cell.Cond = 1e-20;
    return cell;
}

void ZModflowDRTPackage::appendCellFileValues(const ZModflowDRTCell& cell, ArrayTextBuffer& text) const
{
    if (cell.IsReturnFlowOn) {
        ZModflowListPackage::appendCellFileValues(cell, text);
        return;
    }
    // The zero goes into a copy, so the drain in the model keeps its proportion. cellFileRead()
    // derives the switch from a proportion above 0, which is how the off state survives the round
    // trip.
    ZModflowDRTCell written = cell;
    written.ReturnFlowProportion = 0.0;
    ZModflowListPackage::appendCellFileValues(written, text);
}

bool ZModflowDRTPackage::recipientInsideGrid(const ZModflowDRTCell& cell) const
{
    int ncol = 0, nrow = 0, nlay = 0;
    grid().GetModelSize(ncol, nrow, nlay);
    return cell.LayerReturn >= 0 && cell.LayerReturn < nlay && cell.RowReturn >= 0 && cell.RowReturn < nrow
           && cell.ColumnReturn >= 0 && cell.ColumnReturn < ncol;
}

void ZModflowDRTPackage::cellFileRead(const QString& optionLine, RecordList& records)
{
    const QStringList words = ListDataTools::cellFileFields(optionLine);
    // An empty option line leaves the current option alone; a first word that is not a number
    // converts to 0 and turns it off.
    if (!words.isEmpty())
        m_ReturnFlow = words.first().toInt() != 0;
    for (ZModflowDRTCell& cell : records)
        cell.IsReturnFlowOn = m_ReturnFlow && cell.ReturnFlowProportion > 0.0;
}

void ZModflowDRTPackage::fieldBounds(int field, double& lower, double& upper) const
{
    ZModflowListPackage::fieldBounds(field, lower, upper);
    int ncol = 0, nrow = 0, nlay = 0;
    grid().GetModelSize(ncol, nrow, nlay);
    using Values = ZModflowDRTCell::Values;
    // Same order as ColumnReturn, RowReturn, LayerReturn in the Values enum, since the field's
    // offset from ColumnReturn is the index here.
    const int counts[] = {ncol, nrow, nlay};
    if (field >= Values::ColumnReturn && field <= Values::LayerReturn) {
        lower = 1.0;
        // At least 1, so that the upper bound never falls below the lower one, which std::clamp
        // requires, even when the grid reports no cells.
        upper = std::max(1, counts[field - Values::ColumnReturn]);
    }
}

double ZModflowDRTPackage::importedFieldValue(int field, double value) const
{
    // Relies on the enum order: the drain's own values come before ColumnReturn and follow the
    // base rule, the recipient's values and the proportion are clamped here.
    if (field < ZModflowDRTCell::Values::ColumnReturn)
        return ZModflowListPackage::importedFieldValue(field, value);
    double lower = 0.0, upper = 0.0;
    fieldBounds(field, lower, upper);
    const double kept = std::clamp(value, lower, upper);
    // In a grid of 5 columns an imported recipient column of 9 becomes 5, and 2.7 becomes 2. The
    // proportion is clamped but keeps its fraction.
    return wholeNumberField(field) ? std::trunc(kept) : kept;
}

double ZModflowDRTPackage::copiedFieldValue(int field, double value) const
{
    // The drain's own values are copied unchanged, without the base class's import rule.
    return field < ZModflowDRTCell::Values::ColumnReturn ? value : importedFieldValue(field, value);
}

// ---- Import ----

namespace {

bool wholeNumber(double value)
{
    // NaN fails the first comparison as it equals nothing, and infinity fails the second. The
    // limit keeps the later conversion to int within range.
    return std::trunc(value) == value && std::fabs(value) < 2147483647.0;
}

}  // namespace

void ZModflowDRTPackage::importStarting()
{
    // Clears what an earlier import left behind, so that a file without DRTBELEV does not inherit
    // the old position or the transport flag.
    NPDRT = 0;
    auxIndexDRTBELEV = -1;
    setTransportFlag(&ZMt3dData::DRTBELEV, false);
}

void ZModflowDRTPackage::importedHeader(const ListFileHeader& header)
{
    m_ReturnFlow = header.options.contains(QStringLiteral("RETURNFLOW"));
    NPDRT = header.parameterCount;
    // indexOf() gives -1 when the name is not declared, the same value importStarting() sets.
    auxIndexDRTBELEV = header.auxiliaryNames.indexOf(ZModflowDRTCell::fields().auxiliaryName(0));
    setTransportFlag(&ZMt3dData::DRTBELEV, auxIndexDRTBELEV >= 0);
}

QStringList ZModflowDRTPackage::importOptionWords() const
{
    return {QStringLiteral("RETURNFLOW"), QStringLiteral("NOPRINT")};
}

ZModflowDRTCell ZModflowDRTPackage::importedRecord(const ListLine& line, const ImportedParameter* parameter) const
{
    ZModflowDRTCell cell = newRecord(line.layer, line.row, line.column);
    // The values must be read first: on a parameter's line Cond holds only a factor, which the
    // next call combines with the parameter. The option comes from the header imported before.
    ZModflowDRTCell::fields().readListValues(line.values, cell, listLineForm().option);
    applyConductanceParameter(cell, parameter);
    ZModflowDRTCell::fields().readAuxiliary(0, line.auxiliaryValues, auxIndexDRTBELEV, cell);
    return cell;
}

QString ZModflowDRTPackage::importedValuesProblem(const ListLine& line) const
{
    // Position 1 is the conductance, after the elevation. Without the RETURNFLOW option a line has
    // no recipient values, so the check ends here.
    const QString conductance = conductanceProblem(line.values.value(1), "drain");
    if (!conductance.isEmpty() || !m_ReturnFlow)
        return conductance;
    // The recipient's layer, row and column (1-based, as the file has them).
    const int firstRecipientValue = ZModflowDRTCell::fields().find("LayerReturn")->listColumn();
    // File order is layer, row, column, unlike the column, row, layer order of the Values enum.
    int recipient[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const double value = line.values.value(firstRecipientValue + i);
        if (!wholeNumber(value))
            return QStringLiteral("the return-flow recipient's %1 %2 is no whole number")
                .arg(QLatin1String(i == 0 ? "layer" : i == 1 ? "row" : "column"))
                .arg(value);
        recipient[i] = int(value);
    }
    // Layer 0 means that the drain returns no flow, as in the "0 0 0 0" written for such a drain;
    // row, column and proportion are then not tested for range.
    if (recipient[0] == 0)
        return {};
    int ncol = 0, nrow = 0, nlay = 0;
    // Without a known grid size no recipient can be accepted, so this case is reported as outside
    // the grid too.
    const bool known = grid().GetModelSize(ncol, nrow, nlay);
    if (!known || recipient[0] < 1 || recipient[0] > nlay || recipient[1] < 1 || recipient[1] > nrow
        || recipient[2] < 1 || recipient[2] > ncol)
        return QStringLiteral("the return-flow recipient [%1, %2, %3] lies outside the model grid of %4 layers, %5 "
                              "rows and %6 columns")
            .arg(recipient[0]).arg(recipient[1]).arg(recipient[2]).arg(nlay).arg(nrow).arg(ncol);
    // The engine stops on a proportion of a recipient outside the field's range.
    const RecordField<ZModflowDRTCell>* proportion = ZModflowDRTCell::fields().find("ReturnFlowProportion");
    const double rfprop = line.values.value(proportion->listColumn());
    if (rfprop < proportion->lower() || rfprop > proportion->upper())
        return QStringLiteral("Rfprop is %1; the engine takes a return-flow proportion from %2 to %3")
            .arg(rfprop)
            .arg(proportion->lower())
            .arg(proportion->upper());
    return {};
}

std::unique_ptr<ConcentrationCells> ZModflowDRTPackage::concentrationCells(int period)
{
    return listConcentrationCells(*this, period);
}
