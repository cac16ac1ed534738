#pragma once

#include "core/model/PackageLayersByElevation.h"
#include "core/model/PackagePest.h"
#include "core/packages/list/ZModflowListPackage.h"
#include "core/packages/riv/ZModflowRIVCell.h"

// The MODFLOW River package: river reaches per stress period, the input file "modflow.riv", the
// PEST template "pest.riv" (conductances of reaches whose parameter number names an active PEST
// parameter "RIV_<n>"), the data check and the reaches' concentrations for the transport model.
class ZModflowRIVPackage : public ZModflowListPackage<ZModflowRIVCell>, public PackagePest, public PackageLayersByElevation
{
    Q_OBJECT

public:
    explicit ZModflowRIVPackage(const PackageParts& parts, ZItemLink* item = nullptr);
    ~ZModflowRIVPackage() override;
    // The cells whose concentrations the mixing file's import sets.
    std::unique_ptr<ConcentrationCells> concentrationCells(int period) override;

    static constexpr int kBudgetUnit = 508;  // IRIVCB, the unit of the cell-by-cell budget file
    static constexpr int kPolylineValues = 7;

    QString headerLine(int maxCount) override;
    QString itmpLine(int itmp, int period) const override;
    QStringList ownAuxiliaryNames() const override { return {"RBDTHK", "RIVDEN"}; }
    bool keepsOtherAuxiliary() const override { return true; }
    QString openFailureText(const QString& path, bool templateFile) const override;
    // Marks the file as not up to date while it is written.
    int WriteInputFile(QTextStream* log, const QString& folder) override;

    // "RIV_<n>@<mean Cond>" per parameter number 1 ... 9999 of the used periods' reaches,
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
    // Every reach of the effective period with its concentrations; none while
    // includeConcInTransportModel is off or the package is inactive.
    QList<ss> GetSinkSourceCells(ZModflowPackage* ssmPackage, int period) override;
    using PackageSinkSources::GetSinkSourceCells;
    // The property-table rows of the loaded period's records at a cell; "None" without.
    QList<PropertyRow> CellInfoRows(int index3D) override;
    // Moves the reaches to the layer in which their riverbed bottom lies.
    void AutoLayer(bool allPeriods) override;

    // State of the file last imported (not stored).
    int MXACTR = 0;
    int IRIVCB = 0;
    int NPRIV = 0;
    int MXL = 0;
    int auxIndexRBDTHK = -1;  // position among the auxiliary variables, -1 when not declared
    int auxIndexRIVDEN = -1;

    // ---- Edits, copies and sections ----
    // "Copy Layer Data" takes the period's polygons and polylines of the layer along.
    bool copiesShapesWithLayer() const override { return true; }
    // A river Reset stores the current period at once (a drain's waits for the edit to be saved).
    void afterReset() override;
    // Shape values: 0 conductance per unit area or length, 1 stage, 2 riverbed bottom (picks the
    // layer), 3 sediment thickness, 4 water density, 5 parameter number, 6 the concentrations.
    ShapeRules shapeRules() const override { return {kPolylineValues, 0, 6, 2, true}; }

    // ---- Data tools (the list packages' routines with the river fields) ----
    // The current layer's cells are picked from any file (the import dialog tells a river cell
    // file by its marker).
    FilterFormatList getImportFormats() override;
    // "Create" makes records of conductance 1e-20 before it sets the field.
    ZModflowRIVCell createdRecord(int layer, int row, int column) const override;

protected:
    ListLineForm listLineForm() const override { return {"RIV_", ListLineForm::Commented}; }
    bool CheckPeriodCells(const RecordList& cells, QTextStream& log) override;
    bool writtenToFile(const ZModflowRIVCell& cell) const override;
    bool logsRecordsOutsideGrid() const override { return true; }
    bool displayed(const ZModflowRIVCell& cell) const override { return cell.Cond > 0.0; }
    double displayValue(const ZModflowRIVCell&) const override { return 1.0; }

    // The import: item 2 is MXACTR IRIVCB, a line holds Stage, Cond and Rbot (Cond a factor of
    // the parameter's value on a parameter line); AUX RBDTHK and AUX RIVDEN give the riverbed
    // thickness and the water density.
    void importStarting() override;
    void importedHeader(const ListFileHeader& header) override;
    QString importBudgetUnitName() const override { return QStringLiteral("IRIVCB"); }
    ZModflowRIVCell importedRecord(const ListLine& line, const ImportedParameter* parameter) const override;
    // A negative conductance (or conductance factor) is refused.
    QString importedValuesProblem(const ListLine& line) const override
    {
        return conductanceProblem(line.values.value(1), "river");
    }
};
