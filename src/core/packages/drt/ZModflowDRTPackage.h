#pragma once

#include "core/model/PackagePest.h"
#include "core/packages/drt/ZModflowDRTCell.h"
#include "core/packages/list/ZModflowListPackage.h"

// The MODFLOW Drain Return package (DRT1): drains per stress period, each of which may send a
// proportion of what it removes to a recipient cell (the RETURNFLOW option of the package); the
// input file "modflow.drt", the PEST template "pest.drt" (conductances of drains whose parameter
// number names a defined PEST parameter "DRT_<n>"), the data check, the import and the drains'
// concentrations as sources of the transport model (ITYPE 28).
class ZModflowDRTPackage : public ZModflowListPackage<ZModflowDRTCell>, public PackagePest
{
    Q_OBJECT

public:
    explicit ZModflowDRTPackage(const PackageParts& parts, ZItemLink* item = nullptr);
    ~ZModflowDRTPackage() override;
    // The cells whose concentrations the mixing file's import sets.
    std::unique_ptr<ConcentrationCells> concentrationCells(int period) override;

    static constexpr int kBudgetUnit = 508;  // IDRTCB

    QString getClassName() const override { return QStringLiteral("ZModflowDRTPackage"); }

    // The RETURNFLOW option: drains with IsReturnFlowOn send water to their recipients. Stored
    // with the package's settings; on where a project never stored it.
    bool m_ReturnFlow = true;
    // NPDRT of the file last imported (not stored); 0 when an import starts.
    int NPDRT = 0;
    int auxIndexDRTBELEV = -1;  // position among the imported file's auxiliary variables, -1 when not declared

    // ---- Input file and template: the edited period is stored first ----
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    int WritePestTemplateFile(QTextStream* log, const QString& folder) override;
    QString headerLine(int maxCount) override;
    QString itmpLine(int itmp, int period) const override;
    QString openFailureText(const QString& path, bool templateFile) const override;

    // "DRT_<n>@<mean Cond>" per parameter number 1 ... 9999 of the used periods' drains,
    // ascending; definedOnly keeps those the model's PEST data define.
    QStringList SearchPestParameters(bool definedOnly) override;
    PestEstimates::Taken TakePestEstimates(const PestEstimates& estimates) override
    {
        return takeRecordEstimates(QLatin1String(listLineForm().pestPrefix), estimates);
    }
    // Every drain of the effective period with its concentrations; none while
    // includeConcInTransportModel is off or the package is inactive.
    QList<ss> GetSinkSourceCells(ZModflowPackage* ssmPackage, int period) override;
    using PackageSinkSources::GetSinkSourceCells;
    // The property-table rows of the loaded period's drains at a cell; "None" without.
    QList<PropertyRow> CellInfoRows(int index3D) override;
    // The value at a position of the data tools' variable list (the recipient counted from 1, as
    // ModifyData compares it with its bounds), or with kReturnFlowVariable the first drain's
    // return-flow switch as 0 or 1; 0 without a drain.
    static constexpr int kReturnFlowVariable = 8;
    double GetCellValue(int index3D, int variable);
    double GetCellValue(int index3D) override { return GetCellValue(index3D, 0); }

    // The current cell's editor shows and sets the RETURNFLOW option.
    std::optional<bool> cellEditOption() const override { return m_ReturnFlow; }
    void setCellEditOption(bool on) override { m_ReturnFlow = on; }

    // ---- Polygons and polylines: the record's shape values ----
    static constexpr int kShapeValues = 10;
    using ShapeValue = ZModflowDRTCell::ShapeValue;
    ShapeRules shapeRules() const override
    {
        return {kShapeValues, ShapeValue::Conductance, ShapeValue::Concentrations, ShapeValue::Elevation, true};
    }
    // The field of the shape value (a recipient truncated toward zero); the switch and the
    // concentrations are read when a drain is built only.
    void setShapeValue(ZModflowDRTCell& cell, int index, double value) const override;
    // A drain built from a polyline rounds its interpolated recipient; its return flow follows
    // the polygon's switch or the polyline's first property.
    void builtFromShape(ZModflowDRTCell& created, const cell& record, bool polyline) override;
    bool copiesShapesWithLayer() const override { return true; }
    // A refined grid moves the recipient to the first new column (row, layer) of its old one; a
    // recipient outside the old grid stays where it is.
    void refinedOtherCells(ZModflowDRTCell& cell, int ZModflowDRTCell::*coordinate,
                           const QList<int>& first) const override;

    // ---- Data tools: "#DRTCELLS" files with the RETURNFLOW option's line, the recipients
    // counted from 1 and kept in the grid, the proportion in 0 ... 1 ----
    int cellFileOptionValue() const override { return m_ReturnFlow ? 1 : 0; }
    // The array imports reach the drain's own values only: conductance, elevation, bottom
    // elevation and parameter number.
    KeyLabelList getImportVariables() override;
    // "Create" makes drains of conductance 1e-20 before it sets the field.
    ZModflowDRTCell createdRecord(int layer, int row, int column) const override;
    // A drain without return flow writes its proportion as 0, so that the file read back knows it.
    void appendCellFileValues(const ZModflowDRTCell& cell, ArrayTextBuffer& text) const override;
    // Drains whose recipient lies outside the grid are passed over.
    bool cellFileRecordFits(const ZModflowDRTCell& cell) const override { return recipientInsideGrid(cell); }
    // The option line sets RETURNFLOW; under it a drain returns flow where its proportion is above 0.
    void cellFileRead(const QString& optionLine, RecordList& records) override;
    void fieldBounds(int field, double& lower, double& upper) const override;
    double importedFieldValue(int field, double value) const override;
    // A copy keeps the recipient in the grid and the proportion in 0 ... 1, as ModifyData does.
    double copiedFieldValue(int field, double value) const override;

    void writeOwnSettings(QXmlStreamWriter& w) const override;
    void readOwnSettings(const QXmlStreamAttributes& attributes) override;

protected:
    // "<layer> <row> <column> <elevation> <cond>", under RETURNFLOW the recipient and its
    // proportion (0 0 0 0 for a drain without return flow), a blank, and " <bottom>" where
    // DRTBELEV is written; the import reads the same columns.
    ListLineForm listLineForm() const override;
    bool CheckPeriodCells(const RecordList& cells, QTextStream& log) override;
    // The writers take the drains of active model cells only; the check sees them all.
    bool writtenToFile(const ZModflowDRTCell& cell) const override;
    bool logsRecordsOutsideGrid() const override { return true; }
    bool displayed(const ZModflowDRTCell& cell) const override { return cell.Cond > 0.0; }
    double displayValue(const ZModflowDRTCell&) const override { return 1.0; }

    // The import: item 1 is MXADRT IDRTCB NPDRT MXL and the options; a line holds Elevation and
    // Cond (a factor of the parameter's value on a parameter line), under RETURNFLOW the
    // recipient and its proportion; AUX DRTBELEV gives the bottom elevation.
    int headerParameterCountField() const override { return 2; }
    // The engine's record keeps two values beside the line's: the drain's and the return's flow.
    int engineRecordSlots() const override { return 2; }
    // A drain-return file has no MODFLOW-96 form.
    bool ImportModflow1996File(QTextStream&, const QString&) override { return false; }
    void importStarting() override;
    void importedHeader(const ListFileHeader& header) override;
    QString importBudgetUnitName() const override { return QStringLiteral("IDRTCB"); }
    QStringList importOptionWords() const override;
    ZModflowDRTCell importedRecord(const ListLine& line, const ImportedParameter* parameter) const override;
    // A negative conductance, a recipient that is no whole number or lies outside the grid.
    QString importedValuesProblem(const ListLine& line) const override;
    // A parameter of another type than DRT, more parameter list entries than MXL, more active
    // drains in a stress period than MXADRT: the engine stops on each.

private:
    bool recipientInsideGrid(const ZModflowDRTCell& cell) const;
    bool m_writingTemplate = false;
    void storeEditedPeriod();
};
