#pragma once

#include "packages/ZGHBParameter.h"
#include "packages/ZModflowGHBCell.h"
#include "packages/ZModflowListPackage.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The MODFLOW General-Head Boundary package: boundary entries per stress period, the input file
// "modflow.ghb" (entries in active cells only), the PEST template "pest.ghb" (conductances of
// entries whose parameter number names a defined PEST parameter "GHB_<n>"), the data check, the
// imports of MODFLOW-96 and MODFLOW-2000/2005 files, the entries made from polygons and
// polylines, the cell files of the data tools and the transport model's GHB sources.
class ZModflowGHBPackage : public ZModflowListPackage<ZModflowGHBCell>
{
    Q_OBJECT

public:
    explicit ZModflowGHBPackage(ZModflowData* model, ZItemLink* item = nullptr);
    ~ZModflowGHBPackage() override;

    // Makes the model create its GHB package with this class.
    static void registerFactory();

    static constexpr int kUnit = 111;
    static constexpr int kBudgetUnit = 308;  // IGHBCB
    static constexpr int kParameterLimit = 10000;
    static constexpr int kSourceType = 5;    // ITYPE of a GHB cell in the sink/source list
    // Format codes of the cell files: every entry, or the current layer's entries.
    static constexpr int kAllCellsFormat = 100;
    static constexpr int kLayerCellsFormat = 101;

    enum Variable { Conductance = 0, Head = 1, Elevation = 2, Density = 3, ParameterNumber = 4 };

    QString getClassName() const override { return QStringLiteral("ZModflowGHBPackage"); }
    KeyLabelList getVariables(int a = 0, int b = 0, int c = 0) override;

    // ---- Input file, template, check ----
    QString fileType() const override { return QStringLiteral("GHB"); }
    int fileUnit() const override { return kUnit; }
    QString defaultFileName() const override { return QStringLiteral("modflow.ghb"); }
    QString headerLine(int maxCount) override;
    QString itmpLine(int itmp, int period) const override;
    bool elevationWritten() const;  // the transport model's GHBELEV
    bool densityWritten() const;    // the transport model's GHBDENS

    // "GHB_<n>@<mean conductance>" per parameter number used, ascending; definedOnly keeps those
    // the model's PEST data define.
    QStringList SearchPestParameters(bool definedOnly) override;
    // Every entry of the effective period with its concentrations; none while
    // includeConcInTransportModel is off or the package is inactive.
    QList<ss> GetSinkSourceCells(ZModflowPackage* ssmPackage, int period) override;
    using ZModflowPackage::GetSinkSourceCells;

    // ---- Cells ----
    // An entry whose conductance is not positive leaves the cell dialog without being placed.
    bool keptAfterEdit(const ZModflowGHBCell& cell) const override { return cell.Cond > 0.0; }
    ZModflowGHBCell newRecord(int layer, int row, int column) const override;
    // Entries with a positive conductance are drawn.
    void RefreshDisplayCells(int period) override;
    // Moves entries to the layer that holds their head (the current period, or every period
    // with data of its own).
    void AutoLayer(bool allPeriods);
    // The property-table rows of the entries at a cell: one block per instance; "None" without.
    QList<PropertyRow> CellInfoRows(int index3D) const;

    // ---- Import of MODFLOW files (the list packages' loop) ----
    int m_auxElevationColumn = -1;  // position of GHBELEV among the file's auxiliary variables
    int m_auxDensityColumn = -1;    // position of GHBDENS

    // ---- Polygons and polylines ----
    // Shape values: 0 conductance per unit area or length, 1 head (picks the layer), 2 elevation,
    // 3 density, 4 parameter number, 5 the concentrations.
    ShapeRules shapeRules() const override { return {6, Conductance, 5, Head, true}; }

    // ---- Data tools ----
    KeyLabelList getImportVariables();
    KeyLabelList getExportVariables();
    FilterFormatList getImportFormats() override;
    // Import variable -> its formats: the cells take the cell files, each value the arrays.
    QMap<int, QList<int>> GetImportFields();
    FilterFormatList getExportFormats() override;
    bool exportToFile(const QString& fileName, int format, int option, const QList<double>& parameters) override;
    bool ImportCellsFile(const QString& fileName, int format);
    bool ImportArrayValues(const QString& fileName, int format, int variable, int operation, const QString& area);
    bool ImportData(const QString& fileName, int format, int parameterIndex, int manipulation, int startRow,
                    int startColumn, int endRow, int endColumn, int neighbours, double radius, bool logValues,
                    double replacement, const QString& area, const ZModflowShapeCells::Progress& progress = {}) override;
    // The current layer's entries as cell polygons; asks for the file name.
    void ExportToShapefile() override;
    bool ExportGHBCellsToShapefile(const QString& fileName);
    void ModifyData(const QString& arrayKey, int field, int code, const QString& area, double value, double minimum,
                    double maximum, int layer, int period, int species, bool allLayers, bool allPeriods) override;
    bool ApplySourceData(const QString& sourceKey, int sourceLayer, int sourcePeriod, int sourceSpecies, int code,
                         int allLayers, int field, const QString& area, int destinationPeriod) override;

protected:
    QString recordLine(const ZModflowGHBCell& cell, bool first, const QStringList* pestNames) const override;
    bool CheckPeriodCells(const RecordList& cells, QTextStream& log) override;
    // The writers take the entries of active model cells only; the check sees them all.
    bool writtenToFile(const ZModflowGHBCell& cell) const override;

    // Item 2 holds MXACTB and IGHBCB; a line holds BHead and Cond (or its factor).
    int importHeaderCountFields() const override { return 2; }
    int importLineValueCount() const override { return 2; }
    void importStarting() override;
    void importedHeader(const ListFileHeader& header) override;
    ZModflowGHBCell importedRecord(const ListLine& line, const ImportedParameter* parameter) const override;

private:
    static QString parameterName(int number);
    // The entry's value of a variable and its setting, parameter numbers truncated.
    static double variableValue(const ZModflowGHBCell& cell, int variable) { return cell.value(variable); }
    int layerOfHead(int column, int row, double head, int fallback) const;
    // Whether a cell (2-D index) lies in the area a data tool names; no area: everywhere.
    std::function<bool(int index2D)> areaTest(const QString& area) const;
    void reloadCurrentPeriod();
};
