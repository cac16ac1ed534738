#pragma once

#include "core/model/PackageCurrentCell.h"
#include "core/model/PackageLayersByElevation.h"
#include "core/model/PackageSinkSources.h"
#include "core/model/PackagePest.h"
#include "core/model/PackageRefinement.h"
#include "core/model/RecordDataExchange.h"
#include "core/packages/res/Reservoir.h"
#include "core/packages/res/RESStageFile.h"
#include "core/packages/base/ZModflowFlowPackage.h"
#include "core/packages/res/ZModflowRESCell.h"

#include "core/model/CellEditPlace.h"
#include "core/model/CellPropertyRow.h"
#include "core/model/PackageInputImport.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class ZPolygon2D;

// The reservoir package (RES1) of a model: one set of reservoir cells for the whole run, placed
// by grid column and row, the reservoirs and a stage series per reservoir. The cells are stored
// like the other cell lists (period -1): the header row key + "_cellsXML" holds the settings
// (NRESOP), the stage series, the counts and the reservoirs; the cells follow in chunk rows.
// Format 1.0 kept the cells as XML elements of the header, 2.0 in one row key + "_cellsBIN".
class ZModflowRESPackage : public ZModflowFlowPackage,
                           public PackageInputImport,
                           public PackageSinkSources,
                           public PackagePest,
                           public PackageRefinement,
                           public RecordDataExchange,
                           public PackageLayersByElevation,
                           public PackageCurrentCell
{
    Q_OBJECT

public:
    // A reservoir's stage entries (elapsed time, stage), keyed by the reservoir's m_id.
    using StageSeriesMap = RESStageFile::StageSeriesMap;
    // Indices of the cell variables (the data tools' variable index, FloodFillParameter).
    enum Variable { ReservoirNumber = 0, Elevation, VerticalK, BedThickness, ConnectionLayer, ParameterNumber };
    static constexpr int kVariableCount = 6;
    static constexpr int kValuesPerCell = 7;

    // What the interface's cell dialog is asked: the cells of the model's current grid column
    // and row (a new one when there are none) and the transport box; on acceptance the cells
    // with a reservoir number. Reset asks the same with the reset title.
    struct CellEditRequest {
        bool reset = false;
        QList<ZModflowRESCell> cells;
        bool includeConcentrations = true;
    };
    // What the polygon dialog is asked: reservoir number, land surface, conductivity, thickness,
    // IRESL, parameter number, Auto (1 or 0) and the connection option NRESOP, with the
    // polygon's concentrations; its apply buttons push single values onto the polygon's cells.
    struct PolygonEditRequest {
        QList<double> values;
        QList<double> concentrations;
        ZPolygon2D* polygon = nullptr;
        bool includeConcentrations = true;
        QList<double> offered;  // the values as shown
    };

    ZModflowRESPackage(const PackageParts& parts, ZItemLink* item);
    ~ZModflowRESPackage() override;
    // The cells whose concentrations the mixing file's import sets.
    std::unique_ptr<ConcentrationCells> concentrationCells(int period) override;

    QString getClassName() const override { return QStringLiteral("ZModflowRESPackage"); }
    KeyLabelList getVariables(int a = 0, int b = 0, int c = 0) override;
    const char* variableField(const QString& variableKey) const override;
    // The matrix view: each variable as an array of the current layer, a cell holding the value
    // of its first reservoir cell (0 without one); an edited value writes back into that cell,
    // and no cell is made.
    QMap<QString, QList<double>> GetDataMap() const override;
    void SetDataMap(const QMap<QString, QList<double>>& map) override;

    // ---- Storage ----
    bool SaveData(int period, int layer, int species) override;
    bool LoadData(int period, int layer, int species, bool force, bool withPolygons) override;
    bool LoadPeriodData(int period) override;
    void InitializeData() override;
    void ClearCurrentData() override;
    // CellDataVersion from the header row (1.0 when it lacks it) and its number of cells; 0 and
    // found false without the row.
    int ReadCellsHeader(int period, bool& found) override;
    bool writeCellsHeader(int period, int count) override;
    // Stores the settings, reservoirs, stage series and the given cells in the current format
    // (in one transaction: a failed save keeps the earlier rows). The period is not used.
    virtual bool SaveCellsToDatabase(int period, const QList<ZModflowRESCell>& cells);
    // Replaces the cells, reservoirs, NRESOP and the stage series (when stored) by the stored
    // ones; false without a header row or when a stored row does not decode (the other rows
    // are still read).
    bool LoadCellsFromDatabase();

    // The drawn cells: every cell with a reservoir number, in the layer the connection option
    // gives it, with the reservoir number as its value.
    void RefreshDisplayCells(int period) override;
    // Column and row indices of every cell for the model's present grid.
    void updateCellIndices();

    // ---- Input file, PEST template, check and import (ZModflowRESPackageFiles.cpp) ----
    // What storage holds, read without touching the package's members (so that edits not yet
    // stored stay in memory).
    struct StoredData {
        bool found = false;
        int NRESOP = 0;
        QList<ZModflowRESCell> cells;
        QList<Reservoir> reservoirs;
        StageSeriesMap series;
    };
    StoredData readStoredData();
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    int WritePestTemplateFile(QTextStream* log, const QString& folder) override;
    QString GetNameFileEntry() override;
    bool CheckModelData(QTextStream* report) override;
    // Both engine versions read the same RES1 layout.
    bool ImportModflow1996File(QTextStream& log, const QString& fileName) override;
    bool ImportModflow2000File(QTextStream& log, const QString& fileName) override;
    // The stage of a series at time t: the first stage before it, the last after it, else linear
    // within the last interval of positive length holding t; 0 for an empty series.
    static double stageAt(const QList<QPair<double, double>>& series, double t);
    // The stage as t is reached from before (a period's end stage): of two entries at t, the
    // first.
    static double stageBefore(const QList<QPair<double, double>>& series, double t);
    // A stage in ten columns that always begin with a blank (the engine reads 2F10.0).
    static QString stageField(double stage);

    // ---- Cells of the current column and row, values, grid changes (ZModflowRESPackageEdits.cpp) ----
    double GetCurrentCellValue() override;
    bool SetCurrentCellValue() override;
    // The variable of the first cell whose 3-D index is given; 0 without one.
    double cellValue(int index3D, int variable) const;
    double GetCellValue(int index3D) override { return cellValue(index3D, floodFillParameter()); }
    // Per grid column and row (row * NCOL + column) the mean of the shown variable over its cells.
    QList<double> highlightValues() const;
    // The reservoir cells of a column and row count whatever layer they are attributed to.
    QList<double> LayerHighlightValues(int /*layer*/) const override { return highlightValues(); }
    void ShowEqualValueCells();
    void AutoLayer(bool allPeriods) override;
    // ---- Edits: the interface asks for the request and hands the accepted one back ----
    // The current cell's edit or a Reset (none for a section's cell).
    std::optional<CellEditRequest> cellEditRequest(CellEditPlace place, int layer = 0, int row = 0, int column = 0);
    // The accepted cells replace the current column and row's, or (Reset) fill every column and
    // row.
    void applyCellEdit(const CellEditRequest& request);
    // The picked polygon's values (none for a polyline: reservoirs have no polylines).
    std::optional<PolygonEditRequest> shapeEditRequest(bool polygon);
    void applyShapeEdit(const PolygonEditRequest& request);
    int RefineColumns(const QList<int>& counts) override;
    int RefineRows(const QList<int>& counts) override;
    int RefineLayers(const QList<int>& counts) override;
    void ModifyData(const QString& arrayKey, int variable, int code, const QString& area, double value,
                    double minimum, double maximum, int layer, int period, int species, bool allLayers,
                    bool allPeriods) override;
    bool ApplySourceData(const QString& sourceKey, int sourceLayer, int sourcePeriod, int sourceSpecies, int code,
                         int allLayers, int variable, const QString& area, int destinationPeriod) override;
    int GetSinkSourceCount() override;
    QList<ss> GetSinkSourceCells(ZModflowPackage* ssmPackage, int period) override;
    // "RES_<n>@<mean bed conductivity>" per parameter number of the stored cells; with filter
    // only the active PEST parameters.
    QStringList SearchPestParameters(bool filter);
    // The estimates taken into the HCres of the stored cells whose parameter number names an
    // estimated parameter.
    PestEstimates::Taken TakePestEstimates(const PestEstimates& estimates) override;
    // The rows of the model's property table for the reservoir cells at the 3-D index's column
    // and row: a header, seven rows per cell, or "None".
    QList<CellPropertyRow> CellInfoRows(int index3D) override;

    // ---- Polygons (ZModflowRESPackageEdits.cpp) ----
    // Value index -1 replaces the cells at the records' positions by the polygons' cells; 0 to 5
    // sets that value of the current layer's cells there (a reservoir number of 0 or less
    // removes the cell), 6 their concentrations. Stored at once.
    void ApplyPolygonIntersections(int code, const QList<cell>& records, int valueIndex) override;

    // ---- Cell files, arrays and the shapefile (ZModflowRESPackageDataTools.cpp) ----
    FilterFormatList getImportFormats() override;
    KeyLabelList getImportVariables();
    KeyLabelList getExportVariables();
    QMap<int, QList<int>> GetImportFields();
    QList<int> GetExportFields();
    bool exportToFile(const QString& fileName, int format, int option, const QList<double>& parameters) override;
    PackageDataExchange* dataExchange() override { return this; }

private:
    bool importRecordFile(const DataImportRequest& request) override;
    bool importRecordValues(const DataImportRequest& request) override;

public:
    virtual bool ImportCellsFile(const QString& fileName);
    virtual bool ImportArrayValues(const QString& fileName, int format, int variable, int operation,
                                   const QString& area);
    void ExportToShapefile(const QString& fileName) override;
    // The current layer's cells into the named shapefile; false when it cannot be written.
    bool exportCellsToShapefile(const QString& fileName);

public:

    QList<ZModflowRESCell> m_cells;
    int NRES = 0;
    // 0 top layer, 1 highest active cell, 2 the cell's IRESL (the file's 1, 3 and 2).
    int NRESOP = 0;
    int IRESPT = 1;
    int NPTS = 15;
    // The most points of the stage-volume table the import takes: the engine prints a line of each
    // for every reservoir, each summed over the grid's cells, and a hundred thousand already
    // resolve a thousandth of a millimetre over a range of a hundred metres.
    static constexpr int kMostTablePoints = 100000;
    QList<ZModflowRESCell> m_currentCells;
    QList<Reservoir> m_reservoirs;
    StageSeriesMap TimeSeries;

private:
    // A new cell of the editors and data tools: reservoir 1, IRESL 1, the rest 0, no concentrations.
    ZModflowRESCell newCell(int layer, int row, int column) const;
    // Removes every cell at the grid column and row (any layer).
    void removeCellsAt(int column, int row);
    QList<ZModflowRESCell> cellsAt(int column, int row) const;
    double variableOf(const ZModflowRESCell& cell, int variable) const;
    // Integer variables truncated toward zero.
    void setVariable(ZModflowRESCell& cell, int variable, double value) const;
    // The stored cells' values of the file's arrays, one per grid column and row (0 where no
    // cell is, a later cell wins), gathered in one pass over the cells.
    struct CellArrays {
        std::vector<double> IRES, IRESL, BRES, HCRES, RBTHCK, parameterNumber;
    };
    static CellArrays cellArrays(const QList<ZModflowRESCell>& cells, int ncol, int nrow, bool withParameterNumbers);
    // The file up to item 4 (for the template) or whole, for the stored data.
    void writeFile(QTextStream& out, const StoredData& data, bool asTemplate);
    void importReservoirFile(QTextStream& in, int unit, QTextStream& log);
    // Redraws the cells and shows the current cell's rows in the property table.
    void afterCellChange(bool showTopLayer);

    // The settings row: the "Package" element's attributes and its "Reservoir" children.
    QByteArray settingsDocument(int cellCount) const;
    bool readSettingsDocument(const QByteArray& document);
    bool readStoredCells();
    bool decodeCellsInto(const QString& rowName);
};
