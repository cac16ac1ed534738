#pragma once

#include "core/model/PackageCurrentCell.h"
#include "core/model/PackageLayerCopy.h"
#include "core/model/PackageRefinement.h"
#include "core/model/PackageLineSections.h"
#include "core/model/ArrayDataExchange.h"
#include "core/model/CellEditPlace.h"
#include "core/model/CellPropertyRow.h"
#include "core/packages/areal/ZModflowArealPackage.h"
#include "core/packages/base/ZModflowFlowPackage.h"
#include "core/model/PackageInputImport.h"

#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>

class ModflowInputReader;

// MODFLOW's seawater-intrusion package (SWI2): the interfaces (zeta surfaces) between zones of
// different density. The settings (surfaces, density option, solver, tip and toe control,
// adaptive steps) and the zone densities NU are one XML document in the row key + "_SettingsXML";
// each layer has the rows "MDT_SWI2_ISOURCE" and "MDT_SWI2_ZETA<surface from 0>" (period and
// species -1). Only the current layer is held. The input file is "modflow.swi"; the zeta surfaces
// go to unit 512 and the zone budgets to the budget file on unit 508. The file's SSZ array is the
// model's porosity.
class ZModflowSWI2Package : public ZModflowFlowPackage,
                            public PackageInputImport,
                            public PackageRefinement,
                            public PackageLineSections,
                            public ArrayDataExchange,
                            public PackageLayerCopy,
                            public PackageCurrentCell
{
    Q_OBJECT

public:
    // The largest NSRF; every cell, polygon and polyline vertex carries ISOURCE and this many
    // zeta values.
    static constexpr int SurfaceCapacity = 10;
    static constexpr int kValueCount = SurfaceCapacity + 1;
    // The most surfaces an imported file may give.
    static constexpr int kMostImportedSurfaces = 100;
    static constexpr int kZetaUnit = 512;
    static constexpr int kBudgetUnit = 508;

    // "MDT_SWI2_ISOURCE" and "MDT_SWI2_ZETA<surface from 0>".
    static QString isourceName();
    static QString zetaName(int surface);

    // The interface's dialog gets the place's 11 values (ISOURCE, zeta of surfaces 1 to 10) in
    // the request's role (a cell, a polygon, a polyline vertex or Reset; a section's cell is a
    // cell with its place); on acceptance it has written the settings and NU into the package
    // and hands back the values.
    struct EditRequest : ZModflowArealPackage::EditRequest {
        CellEditPlace place = CellEditPlace::CurrentCell;
        int layer = 0;
        int row = 0;
        int column = 0;
    };

    ZModflowSWI2Package(const PackageParts& parts, ZItemLink* item);
    ~ZModflowSWI2Package() override;

    QString getClassName() const override { return QStringLiteral("ZModflowSWI2Package"); }

    // ---- Settings and the current layer in the project ----
    void LoadSettingsXML();
    bool SaveSettingsXML();
    bool settingsLoaded() const { return m_settingsLoaded; }
    bool LoadData(int period, int layer, int species, bool force, bool withShapes) override;
    bool SaveData(int period, int layer, int species) override;
    void ClearCurrentData() override;
    // Fills every surface below SurfaceCapacity that does not cover the grid with zeros.
    void EnsureZetaSurfaces();
    // Stores zeros for the model's current layer unless its ISOURCE row exists.
    void InitializeData() override;
    bool CopyLayerData(int period, int species, int fromLayer, int toLayer) override;
    QMap<QString, bool> GetDataArrayNames() const override;
    // The variables carry no labels: the interface names them by their fields, "ISOURCE" and
    // "ZETA" (numbered by the surface from 1).
    KeyLabelList getVariables(int a = 0, int b = 0, int c = 0) override;
    const char* variableField(const QString& variableKey) const override;
    int variableNumber(const QString& variableKey) const override;

    // ---- Current cell and the editor ----
    double GetCurrentCellValue() override;
    bool SetCurrentCellValue() override;
    // ---- Edits: the interface asks for the request and hands the accepted one back ----
    // The current cell's values (also for a Reset, which gives them to every cell) or a
    // section's cell's.
    std::optional<EditRequest> cellEditRequest(CellEditPlace place, int layer, int row, int column);
    void applyCellEdit(const EditRequest& request);
    // The picked polygon's (polyline vertex's) values; unset values show, and stay, as 0.
    std::optional<EditRequest> shapeEditRequest(bool polygon);
    void applyShapeEdit(const EditRequest& request);

    // A header "SWI2 at [layer, row, column]", then NSRF, ISOURCE and the zeta of every active
    // surface at the cell of the layer held.
    QList<CellPropertyRow> CellInfoRows(int index3D) override;
    // The highlight's array: ISOURCE for FloodFillParameter 0, else the zeta of that surface
    // (from 1); empty when it does not cover the grid.
    QList<double> LayerHighlightValues(int layer) const override;

    // The value of a field (0 ISOURCE, k the zeta of surface k) at the 3-D cell's column and row
    // of the layer held, whatever the cell's layer; 0 where the array does not reach.
    double GetCellValue(int index3D, int field) override;
    double GetCellValue(int index3D) override { return GetCellValue(index3D, floodFillParameter()); }

    // ---- Shapes (ZModflowSWI2PackageShapes.cpp): every shape carries the 11 values ----
    // field: -1 every value, 0 ISOURCE only, 1 the zeta values only; the package replaces
    // whatever the operation. Values at the no-value marker are not applied.
    void ApplyPolygonIntersections(int code, const QList<cell>& records, int field) override;
    void ApplyPolylineIntersections(bool replace, const QList<cell>& records, int field) override;
    // A source array into ISOURCE (field 0) or a zeta surface (field k), in the current layer
    // (mode 0) or every layer (mode 1); the copy's result.
    bool ApplySourceData(const QString& sourceKey, int sourceLayer, int sourcePeriod, int sourceSpecies, int code,
                         int mode, int field, const QString& area, int destinationPeriod) override;

    // ---- Sections (ZModflowSWI2PackageSections.cpp): ISOURCE and all ten surfaces of every
    // layer's row (layer * NCOL + column) or column (layer * NROW + row) ----
    // "Copy Slice Data": the section of `from` (its edits stored first) into `to` of every layer;
    // the layer held is read again.
    bool CopySectionData(bool columns, int period, int species, int from, int to) override;

    // ---- Data tools and the matrix view (ZModflowSWI2PackageExchange.cpp) ----
    FilterFormatList getImportFormats() override;
    QMap<int, QList<int>> GetImportFields() override;
    QMap<QString, QList<double>> GetDataMap() const override;
    QMap<QString, QList<double>> GetValueRangeMap() const override;
    void SetDataMap(const QMap<QString, QList<double>>& map) override;
    PackageDataExchange* dataExchange() override { return this; }

private:
    QList<double>* importTarget(const DataImportRequest& request, QString& storedName) override;
    void finishArrayImport(const DataImportRequest& request, bool imported) override;

public:
    void ModifyData(const QString& arrayKey, int field, int code, const QString& area, double value, double minimum,
                    double maximum, int layer, int period, int species, bool allLayers, bool allPeriods) override;
    bool exportToFile(const QString& fileName, int format, int field, const QList<double>& parameters) override;

    // ---- Input file and import ----
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    QString GetNameFileEntry() override;
    bool ImportModflow2000File(QTextStream& log, const QString& fileName) override;

    // ---- Grid refinement: layer by layer, from the bottom up ----
    void RefineGridPeriod(const QList<int>& columnCounts, const QList<int>& rowCounts, const QList<int>& layerCounts,
                          int period, ProgressSteps* progress) override;
    int RefineColumns(const QList<int>& counts) override;
    int RefineRows(const QList<int>& counts) override;

public slots:
    // New shapes carry the 11 values, all at the no-value marker.
    void AddPolygon() override;
    void AddPolyline() override;

signals:
    // The number of surfaces, and with it the list of fields, may have changed.
    void VariablesChanged();

public:
    // ---- Settings ----
    QString DataVersion = QStringLiteral("1.00");
    int NSRF = 1;
    int ISTRAT = 0;
    int NOBS = 0;
    int ISWIZT = 0;   // not stored
    int ISWIBD = 0;   // not stored
    int ISWIOBS = 0;  // not stored
    int NSOLVER = 1;  // 0 the direct solver, 1 PCG (file value - 1)
    int IPRSOL = 1;
    int MUTSOL = 0;
    int MXITER = 50;
    int ITER1 = 30;
    int NPCOND = 0;  // file value - 1
    int NBPOL = 0;
    double ZCLOSE = 0.01;
    double RCLOSE = 0.01;
    double RELAX = 1.0;
    double DAMP = 1.0;
    double DAMPT = 1.0;
    bool adaptive = false;
    double TOESLOPE = 0.2;
    double TIPSLOPE = 0.2;
    double ALPHA = 0.1;
    double BETA = 0.1;
    int NADPTMX = 5;
    int NADPTMN = 1;
    double ADPTFCT = 1.0;
    QList<double> NU;

    // The NU values the file needs: NSRF + 2 for continuous density, NSRF + 1 stratified.
    int densityCount() const { return NSRF + (ISTRAT == 1 ? 1 : 2); }

    // ---- The current layer ----
    QList<double> CurrentISOURCE;
    QMap<int, QList<double>> CurrentZeta;  // surface from 0 -> NCOL x NROW elevations
    QList<double> CurrentCellValues;       // ISOURCE, then zeta of surfaces 1 to SurfaceCapacity

    // ---- The section caches ----
    QList<double> RowSectionISOURCE;
    QMap<int, QList<double>> RowSectionZeta;  // surface from 0 -> NLAY x NCOL elevations
    QList<double> RowCellValues;              // the row view's copied or last edited 11 values
    QList<double> ColumnSectionISOURCE;
    QMap<int, QList<double>> ColumnSectionZeta;
    QList<double> ColumnCellValues;

private:
    struct Section;
    Section section(bool row);
    // The sections hold no period or species.
    void loadSection(bool row, int period, int species, int index) override;
    // Writes the edited layers' lines (every layer's with allLayers) into the stored arrays,
    // only while the package is edited and the cache is whole; missing layer arrays are made
    // zeros first.
    void saveSection(bool row, int period, int species, int index, bool allLayers) override;
    // "Copy Cell Data": the cell's values from the layer held or the stored arrays.
    void copySectionCell(bool row, int index3D) override;
    // Pastes the copied values into the stored arrays and the caches at once; false before any
    // copy.
    bool pasteSectionCell(bool row, int layer, int rowIndex, int column) override;
    void showSection(bool row, int index, const SectionHighlight& highlight) override;
    std::optional<EditRequest> sectionRequest(bool row, int layer, int rowIndex, int column);
    void applySectionEdit(const EditRequest& request);
    static void setInside(QList<double>& values, int index, double value);
    // Every missing ISOURCE and zeta array of the layer stored as zeros.
    void createMissingLayerArrays(int layer);
    // The field's array of the layer held and its row name; nullptr for a surface outside
    // 0 ... SurfaceCapacity - 1.
    QList<double>* fieldArray(int field);
    QString fieldName(int field) const;
    void finishShapeApply();
    template <class Self, class Visit>
    static void visitSettings(Self& self, Visit&& visit);
    int cellsPerLayer() const;
    QList<double> storedLayerArray(const QString& name, int layer) const;
    // ISOURCE and the ten zeta values of the current cell, 0 where a surface does not reach it.
    QList<double> cellValues() const;
    // Values in cell order into the current cell, or into every cell when `whole`.
    void applyCellValues(const QList<double>& values, bool whole);
    void showCurrentCell();

    void writeFile(QTextStream& out, int ncol, int nrow, int nlay);
    void writeZeta(QTextStream& out, int surface, int layer, int ncol, int nrow);
    struct ImportedArrays;
    void importSettings(ModflowInputReader& reader, QTextStream& log);
    void importArrays(ModflowInputReader& reader, QTextStream& log, int unit, ImportedArrays& arrays);
    void importObservations(ModflowInputReader& reader, QTextStream& log) const;
    bool storeImported(const ImportedArrays& arrays);

    int m_layer = -1;  // the layer held in memory
    int m_refinedColumns = 0;
    int m_refinedRows = 0;
    bool m_settingsLoaded = false;
};
