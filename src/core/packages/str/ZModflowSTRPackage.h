#pragma once

#include "core/model/PackageCurrentCell.h"
#include "core/model/PackageLayersByElevation.h"
#include "core/model/PackageLayerCopy.h"
#include "core/model/RecordDataExchange.h"
#include "core/model/CellEditPlace.h"
#include "core/model/CellPropertyRow.h"
#include "core/packages/stream/ZModflowStreamPackage.h"
#include "core/packages/str/ZSTRParameter.h"
#include "core/packages/str/ZSTRPeriodData.h"
#include "core/model/PackageInputImport.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QTextStream;

// The stream package (STR) of a model. Each stress period with data of its own keeps its reaches
// and segments in one document (row key + "_cellsXML" of the period); a period without one takes
// the data of the latest earlier period that has one. NSS, NDIV and ICALC are the package's
// settings (row key + "_SettingsXML"); the package holds the reaches and segments of one period
// in memory, the loaded period.
class ZModflowSTRPackage : public ZModflowStreamPackage, public PackageInputImport, public RecordDataExchange,
                           public PackageLayerCopy,
                           public PackageLayersByElevation,
                           public PackageCurrentCell
{
    Q_OBJECT

public:
    static constexpr int kTributaryCount = ZModflowSTRSegment::kTributaries;
    // Parameter numbers 1 to 9999 name the PEST parameters "STR_<n>".
    static constexpr int kParameterNumberLimit = 10000;
    // Format ids of the data tools.
    static constexpr int kReachFileFormat = kAllCellsFormat;
    static constexpr int kMatrixFormat = 0;
    static constexpr int kModflowArrayFormat = 1;

    ZModflowSTRPackage(const PackageParts& parts, ZItemLink* item);

    QString getClassName() const override { return QStringLiteral("ZModflowSTRPackage"); }
    // The cells whose concentrations the mixing file's import sets.
    std::unique_ptr<ConcentrationCells> concentrationCells(int period) override;

    // ---- Storage ----
    void SavePackageSettings();
    // Reads the settings row once (until UnloadData); without one the values stay.
    void LoadPackageSettings();
    virtual bool SavePeriodDataXML(int period, ZSTRPeriodData data, bool markPeriod);
    ZSTRPeriodData LoadPeriodDataXML(int period, bool* found) const;
    bool SaveData(int period, int layer, int species) override;
    bool LoadData(int period, int layer, int species, bool force, bool withPolylines) override;
    bool LoadPeriodData(int period) override;
    // Replaces the target layer's reaches of the period in effect by copies of the source layer's
    // and stores the result, with the source layer's polylines, under the given period.
    bool CopyLayerData(int period, int species, int fromLayer, int toLayer) override;
    void ClearCurrentData() override;
    void clearData() override;
    void RefreshDisplayCells(int period) override;
    // The reaches of the loaded period in the cell (0-based).
    QList<ZModflowSTRCell> reachesAt(int column, int row, int layer) const;

    // ---- Editing at cells and sections ----
    // What the interface's reach dialog is asked besides the cell's reaches (ReachEdit): ICALC
    // and the transport box, both taken back on acceptance.
    struct ReachEditRequest : ReachEdit<ZModflowSTRCell> {
        int calculateStage = 0;
        bool includeConcentrations = false;
    };
    // The reaches of the model's current cell (also for a Reset) or of a section's cell.
    std::optional<ReachEditRequest> cellEditRequest(CellEditPlace place, int layer, int row, int column);
    // The kept reaches replace the cell's; a Reset's go into every cell of the current layer or
    // of the model.
    void applyCellEdit(const ReachEditRequest& request);

    // The buffers: copies of the reaches at a cell, and putting them back in place of its reaches.
    double GetCurrentCellValue() override;
    bool SetCurrentCellValue() override;
    void GetRowSectionCellValue(int index3D) override;
    void GetColumnSectionCellValue(int index3D) override;
    bool SetRowSectionCellValue(int layer, int row, int column) override;
    bool SetColumnSectionCellValue(int layer, int row, int column) override;
    // The loaded period stored under the period (nothing for a negative one); the row or column
    // is not used.
    void SaveRowSection(int period, int species, int row, bool allLayers) override;
    void SaveColumnSection(int period, int species, int column, bool allLayers) override;
    // The reaches of the source row (column) replace those of the target; the period is stored.
    void CopyRowSection(int period, int species, int fromRow, int toRow);
    void CopyColumnSection(int period, int species, int fromColumn, int toColumn);
    bool CopySectionData(bool columns, int period, int species, int from, int to) override;
    // The reach value FloodFillParameter chooses (0 segment, 1 inflow, 2 reach, 3 stage, 4 Cond,
    // 5 top, 6 bottom, 7 width, 8 slope, 9 roughness, 10 parameter; another index the segment).
    double highlightValue(const ZModflowSTRCell& reach) const;
    // Per cell of the layer (row * NCOL + column) the mean highlight value of its reaches; 0
    // without one. The map's equal-value highlight compares these.
    QList<double> LayerHighlightValues(int layer) const override;
    void ShowEqualValueCells();
    // The same over the section's cells of every layer (layer * NCOL + column for a row).
    void ShowRowSection(int row, const SectionHighlight& highlight) override;
    void ShowColumnSection(int column, const SectionHighlight& highlight) override;

    // ---- Data tools and grid refinement ----
    // One reach value (field 0 to 8: inflow, stage, Cond, top, bottom, width, slope, roughness,
    // parameter number) of the reaches in the layer (or every layer) and area combined with the
    // operand, where the value lies in [minimum, maximum]; the loaded period changes and the
    // package is marked modified. An area that names no polygon and no view is refused.
    void ModifyData(const QString& arrayKey, int field, int code, const QString& area, double value, double minimum,
                    double maximum, int layer, int period, int species, bool allLayers, bool allPeriods) override;
    // One reach value combined with a stored array (layered: each layer's reaches with their
    // layer's array, or the one source layer; else the current layer's reaches); stored under
    // the target period. False, with a message and the reaches unchanged, when the source cannot
    // be read.
    bool ApplySourceData(const QString& sourceKey, int sourceLayer, int sourcePeriod, int sourceSpecies, int code,
                         int layered, int field, const QString& area, int targetPeriod) override;
    // Each reach to the layer of its streambed bottom (the first active cell from the top whose
    // bottom lies at or below it, else the lowest active cell above it).
    void AssignLayersByElevation(bool allPeriods);
    void AutoLayer(bool allPeriods) override { AssignLayersByElevation(allPeriods); }
    // Each reach becomes counts[i] reaches in the new columns (rows, layers) of its old one, its
    // conductance split among them; every segment's reaches are numbered again along the old order.
    int RefineColumns(const QList<int>& counts) override;
    int RefineRows(const QList<int>& counts) override;
    int RefineLayers(const QList<int>& counts) override;

    // ---- Reaches from polylines ----
    // Each polyline is one segment (properties: segment number, inflow); its pieces in the grid
    // cells become the segment's reaches in the loaded period, in place of the reaches it had.
    // The segment records stay, with their tributaries and upstream segments. The replace flag
    // and the period are not used.
    void ApplyPolylineIntersections(bool replace, const QList<cell>& records, int valueIndex) override;
    // What the interface's vertex dialog is asked: the polyline's segment number and inflow, the
    // vertex's nine values (unset ones shown as 0), its concentrations, the auto-layer choice,
    // ICALC and the transport box. On acceptance the request holds the edited values and whether
    // any changed.
    struct VertexEditRequest {
        QList<double> properties;
        QList<double> values;
        QList<double> concentrations;
        bool autoLayerNumber = false;
        int calculateStage = 0;
        bool includeConcentrations = false;
        bool modified = false;
        ZBaseline2D* polyline = nullptr;
        int vertex = -1;
    };
    // The picked vertex of a stream polyline, on copies (none for a polygon: streams have none);
    // the polyline and vertex change only when the accepted request comes back.
    std::optional<VertexEditRequest> shapeEditRequest(bool polygon);
    void applyShapeEdit(const VertexEditRequest& request);
    // One polyline after another, so that each numbers its own reaches.
    void ApplyAllPolylineData(bool replace, const ZModflowShapeCells::Progress& progress = {}) override;

    // ---- The model's property table ----
    // A header, then per reach of the loaded period in the cell its rows; "None" without one.
    QList<CellPropertyRow> CellInfoRows(int index3D) override;
    // Whether the field `key` shows a channel row (width, slope, roughness), which applies only
    // while ICALC > 0.
    static bool isChannelField(const char* key);

    // ---- What other builders ask of the package ----
    QString GetNameFileEntry() override;
    // The largest number of reaches a period with data writes (MXACTS).
    int GetSinkSourceCount() override;
    // NSS: the largest segment number of the periods with data. Each such period is completed
    // with a segment for every segment number its reaches use and stored again.
    virtual int CountSegments();
    QList<ss> GetSinkSourceCells(ZModflowPackage* requester, int period) override;
    QStringList SearchPestParameters(bool onlyDefined) override;
    // The estimates taken into the conductance of the reaches, in every period with data.
    PestEstimates::Taken TakePestEstimates(const PestEstimates& estimates) override;

    // ---- Engine files ----
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    int WritePestTemplateFile(QTextStream* log, const QString& folder) override;
    bool CheckModelData(QTextStream* report) override;

    // ---- Import ----
    bool ImportModflow1996File(QTextStream& log, const QString& fileName) override;
    bool ImportModflow2000File(QTextStream& log, const QString& fileName) override;

    // ---- Data tools ----
    // The reach fields in the order of ZModflowSTRCell::Field, keyed as the matrix view's arrays;
    // the interface names each by its field.
    KeyLabelList getVariables(int a, int b, int c) override;
    const char* variableField(const QString& variableKey) const override;
    static QStringList reachValueKeys();
    // The matrix view: each reach field as an array of the current layer, a cell holding the
    // value of its first reach of the loaded period (0 without one); an edited cell writes back
    // into that reach, kept within the field's bounds, and a cell without a reach gets none.
    QMap<QString, QList<double>> GetDataMap() const override;
    QMap<QString, QList<double>> GetValueRangeMap() const override;
    void SetDataMap(const QMap<QString, QList<double>>& map) override;
    KeyLabelList getGroupsAndVariables(int a, int b, int c) override;
    KeyLabelList getGroups(int a, int b) override;
    KeyLabelList getImportVariables() override;
    KeyLabelList getExportVariables() override;
    FilterFormatList getImportFormats() override;
    QMap<int, QList<int>> GetImportFields() override;
    QList<int> GetOperationFormats() override;
    // The reach file of the loaded period (the format and further choices are not used).
    bool exportToFile(const QString& fileName, int format, int option, const QList<double>& parameters) override;
    PackageDataExchange* dataExchange() override { return this; }

private:
    bool importRecordFile(const DataImportRequest& request) override;
    bool importRecordValues(const DataImportRequest& request) override;

public:
    // Replaces the loaded period's reaches by those of a reach file.
    virtual bool ImportReaches(const QString& fileName);
    // One reach value (variable 1 to 9) of the reaches in the current layer combined with the
    // values of a 2-D matrix (format 0) or MODFLOW array (format 1) file by the operation code.
    virtual bool ImportReachValues(const QString& fileName, int format, int variable, int operation, int startRow,
                                   int startColumn, int endRow, int endColumn, const QString& area);
    // The field (0 to 8) of the first loaded reach in the cell; 0 without one.
    double GetCellValue(int index3D, int field) override;
    using ZModflowStreamPackage::GetCellValue;
    bool ExportReachesToShapefile(const QString& fileName) override;

    QString m_SettingsVersion = QStringLiteral("1.00");
    int ICALC = 0;
    int NDIV = 0;
    int NSS = 0;
    int NTRIB = 0;
    double CONST = 1.0;  // held in memory only
    // Read by the imports only.
    int MXACTS = 0;
    int ISTCB1 = 0;
    int ISTCB2 = 0;
    int NPSTR = 0;
    int MXL = 0;
    ZSTRPeriodData m_PeriodData;
    QList<ZModflowSTRCell> m_CellReaches;
    QList<ZModflowSTRCell> m_RowSectionReaches;
    QList<ZModflowSTRCell> m_ColumnSectionReaches;

private:
    // The reaches at the cell, and their removal from the loaded period.
    QList<ZModflowSTRCell> reachesInCell(int layer, int row, int column) const;
    void removeReachesInCell(int layer, int row, int column);
    // The buffer's reaches placed at the cell, appended to the loaded period.
    void placeReaches(QList<ZModflowSTRCell>& buffer, int layer, int row, int column);
    void storeSettings() override { SavePackageSettings(); }
    // The copy buffer an edit at `place` fills: a section's, or the current cell's.
    QList<ZModflowSTRCell>& editBuffer(CellEditPlace place);
    // The current cell's buffer placed in every cell of the current layer (scope 0) or model (1).
    void resetReaches(int scope);
    // The reach of a polyline piece (segment 0 without its polyline); false for a piece that
    // gives none: too few values, no stage or no length.
    bool reachOfPiece(const cell& piece, ZModflowSTRCell& reach);
    bool isActiveCell(const ZModflowSTRCell& reach) const;
    int refineReaches(const QList<int>& counts, int ModflowCell::*position, int present);
    std::function<bool(int index2D)> reachArea(const QString& area, bool* known) const;
    void layerByElevation(ZModflowSTRCell& reach) const;
    // Per cell of a row (column) section, layer * cells across + position across, the mean
    // highlight value of its reaches.
    QList<double> sectionHighlightValues(int ModflowCell::*line, int at, int ModflowCell::*across,
                                         int acrossCount) const;
    // The input file and its template share every line but item 5's comment, the widths of
    // items 6 and 8 and the conductance markers. False when the person stopped the build.
    bool writeFile(QTextStream& out, QTextStream* log, const QStringList* pestNames);
    void writePeriod(QTextStream& out, const ZSTRPeriodData& data, int period, const QStringList* pestNames);
    QString reachLine(const ZModflowSTRCell& reach, const QString& comment, const QStringList* pestNames) const;
    static QString reachLineComment();
    int budgetOutputUnit() const;
    int readFlag() const;
    void checkPeriod(QTextStream& log, const ZSTRPeriodData& data, bool& passed) const;

    bool importFile(QTextStream* log, const QString& fileName, bool modflow96);
};
