#pragma once

#include "core/model/PackageCurrentCell.h"
#include "core/model/PackageLayerCopy.h"
#include "core/model/PackageSinkSources.h"
#include "core/model/PackageRefinement.h"
#include "core/model/PackageSections.h"
#include "core/packages/fhb/ZFHBPeriodData.h"
#include "core/packages/fhb/ZModflowFHBCell.h"
#include "core/packages/base/ZModflowFlowPackage.h"
#include "core/packages/fhb/ZFHBVarWeight.h"

#include "core/model/CellEditPlace.h"
#include "core/model/CellPropertyRow.h"
#include "core/model/PackageInputImport.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

class ConstantHeadDryCheck;
class ModflowInputReader;
template <class Record>
class RecordFieldTable;
class ZBaseline2D;
class ZPolygon2D;

// The flow-and-head boundary package (FHB1): one list of specified-flow and specified-head cells
// for the whole simulation, each with a value per time of the package's own time list BDTIM,
// between which the engine interpolates. The cells are stored as the list packages store a
// period's cells, at period -1; the settings (time list, multipliers, auxiliary weights) in the
// settings record; per stress period the cells' concentrations for the transport model, keyed
// by each cell's FHBCellID.
class ZModflowFHBPackage : public ZModflowFlowPackage,
                           public PackageInputImport,
                           public PackageSinkSources,
                           public PackageRefinement,
                           public PackageSections,
                           public PackageLayerCopy,
                           public PackageCurrentCell
{
    Q_OBJECT

public:
    static constexpr int kBudgetUnit = 508;

    // What the interface's dialogs are asked. The cell dialog (roles CurrentCell, Section, Reset)
    // gets the instances of one grid cell and gives back those to keep; a reset also answers
    // whether it applies to the whole model. The shape dialog (Polygon, Vertex) gets the shape's
    // values [boundary type, face], its time series and concentrations, and gives them back.
    struct EditRequest {
        enum Role { CurrentCell, Section, Reset, Polygon, Vertex };
        Role role = CurrentCell;
        int layer = 0;
        int row = 0;
        int column = 0;
        QList<ZModflowFHBCell> cells;
        bool includeConcentrations = true;
        bool wholeModel = false;
        QList<double> values;
        QList<double> timeSeries;
        QList<double> conc;
        ZPolygon2D* polygon = nullptr;
        ZBaseline2D* polyline = nullptr;
        int vertex = 0;
        bool rowSection = true;
        // A shape's values, series and concentrations as offered.
        QList<double> offeredValues;
        QList<double> offeredSeries;
        QList<double> offeredConc;
    };
    // The current cell's cells (with the current period's concentrations), a section's cell's
    // or, for a Reset, the current cell's for the current layer or the whole model.
    std::optional<EditRequest> cellEditRequest(CellEditPlace place, int layer, int row, int column);
    // Accepted, the cells there become the dialog's (a Reset's fill the layer or the model).
    void applyCellEdit(const EditRequest& request);
    // The picked polygon's values or the picked vertex's polyline's type and face, with the
    // shape's series and concentrations.
    std::optional<EditRequest> shapeEditRequest(bool polygon);
    void applyShapeEdit(const EditRequest& request);

    ZModflowFHBPackage(const PackageParts& parts, ZItemLink* item);
    ~ZModflowFHBPackage() override;
    // The cells whose concentrations the mixing file's import sets.
    std::unique_ptr<ConcentrationCells> concentrationCells(int period) override;

    QString getClassName() const override { return QStringLiteral("ZModflowFHBPackage"); }

    // ---- Storage ----
    // The stored cells (the period is not used: the list holds for the whole run), their
    // indices for the present grid; found tells whether a list is stored.
    QList<ZModflowFHBCell> GetCells(int period, bool& found);
    // The stored specified-head cells that are not no-flow, whose heads the engine sets at every
    // step over CHD's, into the constant-head check of an import that does not read this file.
    void noteSpecifiedHeads(ConstantHeadDryCheck& check);
    // Stores the list (chunks of kCellsPerChunk cells, one transaction); false when a row
    // failed, the earlier list then kept.
    virtual bool SaveCells(int period, const QList<ZModflowFHBCell>& cells);
    // The concentrations of the period in force at `period`; the default record, found false,
    // without a row.
    ZFHBPeriodData ReadPeriodData(int period, bool& found);
    // Stores the package's period data (or the given record) as the period's row, marking the
    // period as holding data.
    bool SavePeriodData(int period);
    bool SavePeriodData(int period, const ZFHBPeriodData& data);
    // The settings record, read once until ClearCurrentData; false when none is stored.
    bool ReadSettingsXML();
    bool WriteSettingsXML();
    // Cells of the boundary type on active grid cells (IBOUND > 0); with stopAtFirst at most 1.
    virtual int CountCellsOfType(int boundaryType, bool stopAtFirst);
    // Drops the concentrations of keys no cell of the list carries.
    void PruneCellConcentrations();

    bool LoadData(int period, int layer, int species, bool force, bool withPolygons) override;
    bool SaveData(int period, int layer, int species) override;
    bool LoadPeriodData(int period) override;
    void ClearCurrentData() override;

    // The cells at the model's current cell into the buffer, and the buffer back onto it (each
    // copy with a key of its own and its concentrations in the period data).
    double GetCurrentCellValue() override;
    bool SetCurrentCellValue() override;

    // Specified flows drawn below zero (the first colour), specified heads above (the third).
    void RefreshDisplayCells(int period) override;

    // ---- Editing, sections, shapes, copies and refinement (ZModflowFHBPackageEditing.cpp) ----
    // The cells at one grid cell, in list order.
    QList<ZModflowFHBCell> cellsAt(int layer, int row, int column) const;
    // The mean boundary type (FloodFillParameter 0) or face (1) of each grid cell's cells.
    QList<double> LayerHighlightValues(int layer) const override;
    void ShowRowSection(int row, const SectionHighlight& highlight) override;
    void ShowColumnSection(int column, const SectionHighlight& highlight) override;
    void SaveRowSection(int period, int species, int row, bool allLayers) override;
    void SaveColumnSection(int period, int species, int column, bool allLayers) override;
    void GetRowSectionCellValue(int index3D) override;
    void GetColumnSectionCellValue(int index3D) override;
    bool SetRowSectionCellValue(int layer, int row, int column) override;
    bool SetColumnSectionCellValue(int layer, int row, int column) override;
    // "Copy Slice Data": the cells of one row (column) of every layer replace those of another;
    // the copies share their sources' keys.
    bool CopySectionData(bool columns, int period, int species, int from, int to) override;
    // The stored cells of one layer copied, with keys of their own, onto another, with its shapes.
    bool CopyLayerData(int period, int species, int fromLayer, int toLayer) override;
    bool DeletePeriodData(int period) override;
    // Every cell becomes one per new column (row, layer); specified flows are shared among them.
    int RefineColumns(const QList<int>& counts) override;
    int RefineRows(const QList<int>& counts) override;
    int RefineLayers(const QList<int>& counts) override;
    void RefineGridPeriod(const QList<int>& columnCounts, const QList<int>& rowCounts, const QList<int>& layerCounts,
                          int period, ProgressSteps* progress) override;
    // The current layer's cells as the shapefile "cells"; ID counts the whole list.
    void ExportToShapefile(const QString& fileName) override;
    bool ExportCellsToShapefile(const QString& fileName);
    // The shapes' values make new cells of the current layer (whatever the operation: every one
    // replaces), or one value (selector 0 type, 1 face, 2 series, 3 concentrations) changes the
    // cells already there. Flows are given per area (polygons) or per length (polylines).
    void ApplyPolygonIntersections(int code, const QList<cell>& records, int selector) override;
    void ApplyPolylineIntersections(bool replace, const QList<cell>& records, int selector) override;

    // Replacing first pads every vertex's series of the polyline (or of all) to the time list.
    void ApplyPolylineData(bool replace) override;
    void ApplyAllPolylineData(bool replace, const ZModflowShapeCells::Progress& progress = {}) override;

public:

    // Every stored cell, whatever its type or grid cell.
    int GetSinkSourceCount() override;
    // One source of type 23 per stored cell with the period's concentrations; none without a
    // period row, or when the package is inactive or not part of the transport model.
    QList<ss> GetSinkSourceCells(ZModflowPackage* ssmPackage, int period) override;

    // A heading, five rows per cell at the grid cell, or "None".
    QList<CellPropertyRow> CellInfoRows(int index3D) override;

    // ---- Input file, check and import (ZModflowFHBPackageFiles.cpp) ----
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    QString GetNameFileEntry() override;
    bool CheckModelData(QTextStream* report) override;
    bool ImportModflow1996File(QTextStream& log, const QString& fileName) override;
    bool ImportModflow2000File(QTextStream& log, const QString& fileName) override;
    // A file imported on its own, outside a model's import, is checked as a model's import checks
    // it at its end: a head of the model's CHD that leaves its cell dry where the file sets no
    // head is refused (ConstantHeadDryCheck::importAlone).
    bool ImportModflowFile(QTextStream& log, const QString& fileName, int version, bool keepData) override;

    // Settings.
    QString settingsVersion = QStringLiteral("1.00");
    bool needtosave = true;
    qint32 IFHBSS = 0;
    qint32 NBDTIM = 0;
    qint32 IFHBCB = 0;
    qint32 NFLW = 0;
    qint32 NHED = 0;
    qint32 NFHBX1 = 0;
    qint32 NFHBX2 = 0;
    double MultiplierBDTIM = 1.0;
    double MultiplierFlow = 1.0;
    double MultiplierFlowaux = 1.0;
    double MultiplierHead = 1.0;
    double MultiplierHeadaux = 1.0;
    QList<double> BDTIM;
    // Why the engine stops on a list of times (its first is not 0, one is less than the one
    // before, there is none); empty when it takes them. The import and the time dialog ask it.
    static QString timesProblem(const QList<double>& times);
    QList<ZFHBVarWeight> FlowVarWeight;
    QList<ZFHBVarWeight> HeadVarWeight;

    QList<ZModflowFHBCell> m_cells;
    QList<ZModflowFHBCell> m_currentCells;
    ZFHBPeriodData periodData;
    // "Copy Cell Data" buffers of the sections (also the cells last edited there).
    QList<ZModflowFHBCell> rowSectionCells;
    QList<ZModflowFHBCell> columnSectionCells;
    // Each cell's key before the last refinement, in list order.
    QStringList refinedOldKeys;

private:
    // What an import reads before it keeps anything; item 1 of a file (its counts and flags)
    // as a table of list columns, and that item's values as written.
    struct ImportedFile;
    static const RecordFieldTable<ImportedFile>& itemOneFields();
    static QStringList itemOneValues(const ImportedFile& file);

    // IBOUND at each cell's grid cell: 1 where no array is stored or the cell lies beyond it.
    QVector<double> iboundOf(const QList<ZModflowFHBCell>& cells) const;
    bool insideGrid(const ZModflowFHBCell& cell) const;
    QString periodDataName() const;

    void writeFile(QTextStream& out, QTextStream* log);
    void importFile(ModflowInputReader& reader, int unit, ImportedFile& imported, QTextStream& log);
    // The arrays the engine allocates for item 1's counts, refused where they need more memory
    // than it is given.
    static void requireRoom(const ModflowInputReader& reader, const ImportedFile& f);
    // Refuses (at the record `reader` read last) a specified head that leaves its cell of a
    // convertible layer dry at the first time step, and warns of one that may later.
    void checkHeadAboveBottom(const ZModflowFHBCell& cell, const ImportedFile& f, ModflowInputReader& reader,
                              QTextStream& log) const;
    // The file of another unit of the imported name file; null when none is listed.
    QString fileOfUnit(int unit) const;

    // Editing (ZModflowFHBPackageEditing.cpp)
    EditRequest cellRequest(EditRequest::Role role, int layer, int row, int column) const;
    void storeEditedCells(const EditRequest& request, QList<ZModflowFHBCell>& buffer);
    void removeCellsAt(int layer, int row, int column);
    void removeCellsOfLayerAt(int layer, const QSet<int>& indices2D);
    // The layer's cells at the indices give way to the made ones (with their concentrations).
    void replaceCellsOfLayerAt(int layer, const QSet<int>& indices2D, const QList<ZModflowFHBCell>& made);
    // The period data keeps the keys the list carries and takes the added cells' concentrations.
    void rebuildCellConcentrations(const QList<ZModflowFHBCell>& added);
    static QSet<int> recordIndices(const QList<cell>& records);
    // The list positions of the layer's cells by 2-D index.
    QHash<int, QList<int>> positionsOfLayer(int layer) const;
    void pasteCells(QList<ZModflowFHBCell>& buffer, int layer, int row, int column);
    void applyReset(const EditRequest& request);
    QList<double> sectionHighlightValues(bool row, int index) const;
    double highlightQuantity(const ZModflowFHBCell& cell) const;
    void copySlice(bool columns, int from, int to);
    int refine(const QList<int>& counts, int ZModflowFHBCell::*place);
    void refinePeriodConcentrations(int period);
    // A cell of the current layer from a shape's record, appended to cells: nothing for a type
    // that is neither a head nor a flow; a flow's series times flowFactor (the cell's area or the
    // piece's length).
    void addShapeCell(const cell& record, const QList<double>& typeAndFace, double flowFactor,
                      QList<ZModflowFHBCell>& cells) const;
    // The values a shape request edits: the polygon's, or the vertex's polyline's type and face.
    static QList<double>* editedShapeValues(const EditRequest& request);
    void padPolylineSeries(ZBaseline2D& polyline) const;
    double polylineLength(const cell& record) const;
    void finishShapeApply();
    void showCurrentCell();

    bool m_settingsLoaded = false;
};
