#pragma once

#include "core/model/PackageLayersByElevation.h"
#include "core/model/PackagePest.h"
#include "core/packages/drn/ZModflowDRNCell.h"
#include "core/packages/list/ZModflowListPackage.h"

// The MODFLOW Drain package: drains per stress period, the input file "modflow.drn", the PEST
// template "pest.drn" (conductances of drains whose parameter number names an active PEST
// parameter "DRN_<n>") and the data check. Drains give the transport model no sources.
class ZModflowDRNPackage : public ZModflowListPackage<ZModflowDRNCell>, public PackagePest, public PackageLayersByElevation
{
    Q_OBJECT

public:
    explicit ZModflowDRNPackage(const PackageParts& parts, ZItemLink* item = nullptr);
    ~ZModflowDRNPackage() override;

    static constexpr int kBudgetUnit = 508;  // IDRNCB, the unit of the cell-by-cell budget file
    static constexpr int kPolylineValues = 4;

    QString headerLine(int maxCount) override;
    QString itmpLine(int itmp, int period) const override;
    QString openFailureText(const QString& path, bool templateFile) const override;

    // "DRN_<n>@<mean Cond>" per parameter number 1 ... 9999 of the used periods' drains,
    // ascending; activeOnly keeps those naming an active PEST parameter.
    int WritePestTemplateFile(QTextStream* log, const QString& folder) override
    {
        return writeRecordsPestTemplate(log, folder);
    }
    QStringList SearchPestParameters(bool activeOnly) override;
    PestEstimates::Taken TakePestEstimates(const PestEstimates& estimates) override
    {
        return takeRecordEstimates(QLatin1String(listLineForm().pestPrefix), estimates);
    }
    // The property-table rows of the loaded period's records at a cell; "None" without.
    QList<PropertyRow> CellInfoRows(int index3D) override;
    // Moves the drains to the layer in which their elevation lies.
    void AutoLayer(bool allPeriods) override;

    // State of the file last imported (not stored).
    int MXACTD = 0;
    int IDRNCB = 0;
    int NPDRN = 0;
    int MXL = 0;
    int auxIndexDRNBELEV = -1;  // position among the auxiliary variables, -1 when not declared

    // ---- Edits, copies and sections ----
    // "Copy Layer Data" takes the period's polygons and polylines of the layer along.
    bool copiesShapesWithLayer() const override { return true; }
    // Shape values: 0 conductance per unit area or length, 1 elevation (picks the layer),
    // 2 bottom elevation, 3 parameter number; no concentrations.
    ShapeRules shapeRules() const override { return {kPolylineValues, 0, -1, 1, true}; }

    // ---- Data tools (the list packages' routines with the drain fields) ----
    // "Create" makes records of conductance 1e-20 before it sets the field.
    ZModflowDRNCell createdRecord(int layer, int row, int column) const override;

protected:
    ListLineForm listLineForm() const override { return {"DRN_", ListLineForm::Commented, " "}; }
    // IBOUND and cell bottoms from the stored layer arrays (an active cell with a bottom of 0
    // where a layer's array is missing).
    bool CheckPeriodCells(const RecordList& cells, QTextStream& log) override;
    bool writtenToFile(const ZModflowDRNCell& cell) const override;
    bool logsRecordsOutsideGrid() const override { return true; }
    bool displayed(const ZModflowDRNCell& cell) const override { return cell.Cond > 0.0; }
    double displayValue(const ZModflowDRNCell&) const override { return 1.0; }

    // The import: item 2 is MXACTD IDRNCB, a line holds Elevation and Cond (Cond a factor of the
    // parameter's value on a parameter line); AUX DRNBELEV gives the drain bottom elevation.
    void importStarting() override;
    void importedHeader(const ListFileHeader& header) override;
    QString importBudgetUnitName() const override { return QStringLiteral("IDRNCB"); }
    ZModflowDRNCell importedRecord(const ListLine& line, const ImportedParameter* parameter) const override;
    // A negative conductance (or conductance factor) is refused.
    QString importedValuesProblem(const ListLine& line) const override
    {
        return conductanceProblem(line.values.value(1), "drain");
    }
};
