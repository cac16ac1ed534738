#pragma once

#include "core/model/PackageCurrentCell.h"
#include "core/model/PackageLayersByElevation.h"
#include "core/model/PackageLayerCopy.h"
#include "core/model/RecordDataExchange.h"
#include "core/model/ZModflowPackageOutputs.h"
#include "core/model/CellEditPlace.h"
#include "core/model/CellPropertyRow.h"
#include "core/packages/base/PackageOutputUnits.h"
#include "core/packages/gage/ZModflowGageSites.h"
#include "core/packages/stream/ZModflowStreamPackage.h"
#include "core/packages/sfr2/ZSFR2PeriodData.h"
#include "core/shapes/ZBaseline2D.h"
#include "core/model/PackageInputImport.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <functional>
#include <limits>
#include <optional>

template <class Record>
class RecordFieldTable;

// The streamflow-routing package (SFR2) of a model. Reaches do not vary in time: one list serves
// the whole run, stored with the settings (row key + "_SettingsXML"). Each stress period keeps its
// segments and, per reach id, the reach's stream-transport boundary type and source
// concentrations (row key + "_cellsXML" of the period). A period without its own row takes the
// data of the latest earlier period that has one.
class ZModflowSFR2Package : public ZModflowStreamPackage, public PackageInputImport, public RecordDataExchange, public ZModflowPackageOutputs, public ZModflowGageSites,
                            public PackageLayerCopy,
                            public PackageLayersByElevation,
                            public PackageCurrentCell
{
    Q_OBJECT

public:
    const ZModflowPackageOutputs* outputs() const override { return this; }
    ZModflowGageSites* gageSites() override { return this; }
    using TabSeries = QList<QPair<double, double>>;  // (time, inflow)
    static constexpr int kListingUnit = 516;
    // Where an imported output unit above 100 moves to (PackageOutputUnits); an imported gage
    // record on the program's own gage file (kStreamGageUnit) stays there.
    static constexpr int kFirstMovedOutputUnit = PackageOutputUnits::kFirstStreamUnit;
    // ISTCB2 of a model made in the program: the stream output follows the output control.
    static constexpr int kStreamOutputOfOutputControl = std::numeric_limits<int>::min();
    static constexpr double kDefaultConst = 1.0;
    static constexpr double kDefaultDleak = 1.0e-4;
    static constexpr int kFirstTabUnit = 3001;
    // The stored settings and their tabular inflow series (keyed by segment), whose file names
    // the open check holds to the rule of a file name.
    static constexpr const char* kSettingsRow = "MDT_SFR2_SettingsXML";
    static constexpr const char* kTabFilesKey = "Tabfiles";

    ZModflowSFR2Package(const PackageParts& parts, ZItemLink* item);

    QString getClassName() const override { return QStringLiteral("ZModflowSFR2Package"); }
    // The cells whose concentrations the mixing file's import sets.
    std::unique_ptr<ConcentrationCells> concentrationCells(int period) override;

    // ---- Storage ----
    void WriteSettingsXML();
    // Reads the settings row once; a missing row leaves everything as it is.
    void ReadSettingsXML();
    virtual bool SavePeriodData(int period, ZSFR2PeriodData record, bool mark);
    ZSFR2PeriodData ReadPeriodData(int period, bool& found) const;
    bool SaveData(int period, int layer, int species) override;
    bool LoadData(int period, int layer, int species, bool force, bool withPolylines) override;
    bool LoadPeriodData(int period) override;
    void ClearCurrentData() override;
    void RefreshDisplayCells(int period) override;
    double GetCurrentCellValue() override;
    void GetRowSectionCellValue(int index3D) override;
    void GetColumnSectionCellValue(int index3D) override;
    void SaveRowSection(int period, int species, int row, bool allLayers) override;
    void SaveColumnSection(int period, int species, int column, bool allLayers) override;
    // Drops the period's boundary types and concentrations of reach ids no reach has.
    void RemoveOrphanPeriodEntries();

    // ---- What other builders ask of the package ----
    QString GetNameFileEntry() override;
    // The reaches the input file lists (one per segment and reach number).
    int GetSinkSourceCount() override;
    int getNumberOfGages() const override;
    int ownFileGageCount() const override;
    // The largest number of segments of a period with data; completes and stores each such
    // period with a default segment for every reach segment number it lacks.
    virtual int GetSegmentCount();
    // The same count without storing the completed periods.
    int GetMaximumSegmentCount();
    // The number of reaches (read from the settings first when none is loaded).
    int GetNumberOfReaches();
    virtual int GetMaxTransportBoundaryCount();
    QList<double> GetReachInitialConcentrations(int species) const;
    QList<double> GetReachDispersionCoefficients(int species) const;
    void SetReachInitialConcentrations(int species, const QList<double>& values);
    void SetReachDispersionCoefficients(int species, const QList<double>& values);
    QList<ss> GetSinkSourceCells(ZModflowPackage* requester, int period) override;
    QStringList SearchPestParameters(bool onlyDefined) override;
    // The estimates taken into the streambed conductivity (STRHC1) of the reaches.
    PestEstimates::Taken TakePestEstimates(const PestEstimates& estimates) override;
    // A reach's transport boundary type (-1 none; 0 headwater, 1 precipitation, 2 runoff, 3
    // constant concentration) as the index of its name among the interface's names, "none" first.
    static constexpr int kLastBoundaryType = 3;
    static int boundaryTypeName(int type);
    static bool segmentNumberLess(const ZModflowSFR2Segment& a, const ZModflowSFR2Segment& b);
    // Segment numbers ascending, reach numbers ascending within a segment; of reaches sharing
    // both numbers the last in the list.
    QList<const ZModflowSFR2Cell*> reachesInFileOrder() const;
    // Number of reaches sharing their segment and reach numbers with an earlier one.
    int duplicateReachCount() const;

    // Name file, gage package and observations.
    // The rows of each tabular inflow series, by series key (text order); an empty one is left out.
    QMap<QString, int> tabularSeriesSizes() const;
    // The unit each series' tab file is written on: an imported table's own where it is at most
    // PackageOutputUnits::kLargestKept and no series before took it, else the next of
    // kFirstTabUnit on.
    QMap<QString, int> tabularSeriesUnits() const override;
    QList<const ZModflowSFR2Cell*> streamReaches() const override;
    QList<Reach> gageReaches() const override;
    bool setReachGage(int segment, int reach, bool on) override;
    bool addReachGage(int segment, int reach, const ZModflowSFR2Cell::GageRecord& record) override;
    // The GAGE file's records of the gaged reaches, with the units the written files give them:
    // each reach's imported records, or unit 523 and OUTTYPE 1 for a gage of the program's own;
    // in the order of the imported file, then those of the program's own in file order.
    QList<StreamGageLine> streamGageLines() const override;
    // The files of the imported gage records' units and of an imported ISTCB2, in that order
    // (the program's own gage file, unit 523, is the name file's).
    QList<NameFileOutput> outputFiles() const override;
    // The files of the imported gage records' units, each "modflow.reachprobeoutput.<unit>".
    QList<NameFileOutput> streamGageFiles() const override;
    bool keepsStreamOutputUnit() const override { return fileISTCB2 != kStreamOutputOfOutputControl; }
    // ISTCB2 as written: an imported file's (its unit moved where it lies above 100; on the
    // model's budget file where it saved there), else by the output control's choice.
    int writtenISTCB2() const;

    // ---- Stream polylines (ZModflowSFR2PackagePolylines.cpp) and the dialogs' hooks ----
    // Each polyline in its own call: a polyline is one segment, its reaches numbered from 1.
    void ApplyAllPolylineData(bool replace, const ZModflowShapeCells::Progress& progress = {}) override;
    // Replaces the reaches of the pieces' segments by one reach per piece with a SLOPE; the
    // polyline's AutoLayerMethod (0 current layer, 1 highest active layer, 2 the layer holding
    // the streambed bottom, 3 the highest active layer holding it) places each reach.
    void ApplyPolylineIntersections(bool replace, const QList<cell>& records, int valueIndex) override;

    // ---- Grid refinement ----
    int RefineColumns(const QList<int>& counts) override;
    int RefineRows(const QList<int>& counts) override;
    int RefineLayers(const QList<int>& counts) override;
    void RefineGridPeriod(const QList<int>& columnCounts, const QList<int>& rowCounts, const QList<int>& layerCounts,
                          int period, ProgressSteps* progress) override;

    // ---- Engine files ----
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    int WritePestTemplateFile(QTextStream* log, const QString& folder) override;
    // The tab series under folder + "tabfiles"; false (with a log line) when one cannot be written.
    bool WriteTabFiles(const QString& folder, QTextStream* log = nullptr);
    // The file of "tabfiles" that holds the tabular inflow series of that key (its segment).
    static QString tabFileName(const QString& key);
    int GetNumberOfTabFiles() const;
    // MAXVAL as written: an imported file's, unless a series holds more rows.
    int GetMaxTabFileValues() const;
    bool CheckModelData(QTextStream* report) override;

    // ---- Import ----
    bool ImportModflow1996File(QTextStream& log, const QString& fileName) override;
    bool ImportModflow2000File(QTextStream& log, const QString& fileName) override;
    // A refused file leaves the options as they were before the import.
    bool ImportModflowFile(QTextStream& log, const QString& fileName, int version, bool keepData) override;

    // ---- Reach editing per cell, section, row, column and layer (ZModflowSFR2PackageEdit.cpp) ----
    // What the interface's reach dialog is asked: the cell's reaches (ReachEdit; a cell without
    // any, a section's too, is offered a new reach at the model's current cell). Reset also hands
    // over the loaded period's segments and takes them back.
    struct ReachEditRequest : ReachEdit<ZModflowSFR2Cell> {
        QList<ZModflowSFR2Segment> segments;
    };
    // What the polyline vertex dialog is asked: a copy of the picked polyline whose vertex holds
    // all its values (none missing: shown as 0); on acceptance the edited copy replaces the
    // polyline (`edited`) and `modified` says whether anything changed.
    struct VertexEditRequest {
        ZBaseline2D polyline{16};
        int vertex = -1;
        bool modified = false;
        ZBaseline2D* edited = nullptr;
    };
    // The reaches of the model's current cell (also for a Reset, with the period's segments) or
    // of a section's cell.
    std::optional<ReachEditRequest> cellEditRequest(CellEditPlace place, int layer, int row, int column);
    // The kept reaches replace the cell's, or (Reset) go into every cell of the current layer or
    // of the grid.
    void applyCellEdit(const ReachEditRequest& request);
    // The picked polyline vertex (none for a polygon: streams have none).
    std::optional<VertexEditRequest> shapeEditRequest(bool polygon);
    void applyShapeEdit(const VertexEditRequest& request);
    // Paste of the copied reaches (new reach ids, their period entries carried over).
    bool SetCurrentCellValue() override;
    bool SetRowSectionCellValue(int layer, int row, int column) override;
    bool SetColumnSectionCellValue(int layer, int row, int column) override;
    void CopyRowData(int period, int species, int fromRow, int toRow);
    void CopyColumnData(int period, int species, int fromColumn, int toColumn);
    bool CopySectionData(bool columns, int period, int species, int from, int to) override;
    bool CopyLayerData(int period, int species, int fromLayer, int toLayer) override;
    void ChangePeriod(int layer, int species, int oldPeriod, int newPeriod) override;
    // The reaches stay: only the period's segments and entries go.
    bool DeletePeriodData(int period) override;
    // Empties the reaches, the period's record and the copied reaches, then the stored rows; the
    // options, tab series and section reaches stay.
    void clearData() override;

    // ---- Files, arrays, cell values and the shapefile (ZModflowSFR2PackageExchange.cpp) ----
    // The reach attributes k = 0 to 10: RCHLEN, SLOPE, STRTOP, STRTHICK, STRHC1, THTS, THTI,
    // EPS, UHC, the gage flag (0 or 1) and the parameter number.
    static constexpr int kAttributeCount = 11;
    static constexpr int kGageAttribute = 9;
    static constexpr int kParameterAttribute = 10;
    // Parameter numbers lie below this.
    static constexpr int kParameterNumberLimit = 10000;
    // A stream polyline's vertex carries SLOPE, STRTOP, STRTHICK, STRHC1, THTS, THTI, EPS, UHC
    // and the parameter number (the table's shape values), then the intersected piece's length.
    static constexpr int kVertexParameterNumber = 8;
    static constexpr int kVertexValueCount = 9;
    // The reach's fields: the attributes (values and variables, with the ranges the data tools
    // keep them in), the property rows, the reach file's and the input file's columns and the
    // shapefile fields.
    static const RecordFieldTable<ZModflowSFR2Cell>& reachFields();
    // A segment's values NSEG to DEPTH2 (value i the segment editor's column i), ICALC and
    // IPRIOR with the codes they take.
    static const RecordFieldTable<ZModflowSFR2Segment>& segmentFields();
    // A point (XCPT, ZCPT) of a segment's eight-point cross section (`eightpoint`).
    using CrossSectionPoint = QPair<double, double>;
    static const RecordFieldTable<CrossSectionPoint>& crossSectionFields();
    static double attribute(const ZModflowSFR2Cell& reach, int k);
    static void setAttribute(ZModflowSFR2Cell& reach, int k, double value);
    static constexpr int kReachFileFormat = kAllCellsFormat;
    // The attributes' labels, keyed as the matrix view's arrays.
    KeyLabelList getVariables(int a = 0, int b = 0, int c = 0) override;
    const char* variableField(const QString& variableKey) const override;
    static QStringList attributeKeys();
    KeyLabelList getImportVariables() override;
    KeyLabelList getExportVariables() override;
    FilterFormatList getImportFormats() override;
    QMap<int, QList<int>> GetImportFields() override;
    QList<int> GetExportFields();
    // The ".SFR2Cells" reach file of every reach.
    bool exportToFile(const QString& fileName, int format, int option, const QList<double>& parameters) override;
    PackageDataExchange* dataExchange() override { return this; }

private:
    bool importRecordFile(const DataImportRequest& request) override;
    bool importRecordValues(const DataImportRequest& request) override;

public:
    virtual bool ImportReachFile(const QString& fileName);
    virtual bool ImportReachArray(const QString& fileName, int format, int variable, int operation, const QString& text);
    double GetCellValue(int index3D, int k) override;
    bool ExportReachesToShapefile(const QString& fileName) override;
    // The property table's rows of the reaches at a cell: a header, a block per reach or "None".
    // Completes the reaches' per-species lists and the period's concentrations it shows.
    QList<CellPropertyRow> CellInfoRows(int index3D) override;

    // ---- Highlighting, layers by elevation and the data tools (ZModflowSFR2PackageValues.cpp) ----
    // The highlight variable (FloodFillParameter) of a reach: 0 ISEG, 1 IREACH, 2 to 10 the real
    // attributes, 11 the parameter number (the reach's property rows), 12 the boundary type; any
    // other index ISEG.
    static constexpr int kBoundaryTypeHighlight = 12;
    double highlightValue(const ZModflowSFR2Cell& reach) const;
    // Per cell of a layer (2-D index), of a row section (layer * NCOL + column) or of a column
    // section (layer * NROW + row) the mean highlight value of its reaches; 0 without reaches.
    QList<double> LayerHighlightValues(int layer) const override;
    QList<double> RowSectionHighlightValues(int row) const;
    QList<double> ColumnSectionHighlightValues(int column) const;
    void ShowEqualValueCells();
    void ShowRowSection(int row, const SectionHighlight& highlight) override;
    void ShowColumnSection(int column, const SectionHighlight& highlight) override;
    // Each reach into the top active layer whose bottom lies at or below its streambed bottom,
    // else the lowest active layer; stored at once.
    void AssignLayersByElevation(int unused = 0);
    void AutoLayer(bool) override { AssignLayersByElevation(); }
    bool ApplySourceData(const QString& sourceKey, int sourceLayer, int sourcePeriod, int sourceSpecies, int code,
                         int perLayer, int field, const QString& area, int destinationPeriod) override;
    // The matrix view: each attribute as an array of the current layer, a cell holding the value
    // of its first reach (0 without one); an edited cell writes back into that reach, and a cell
    // without a reach gets none.
    QMap<QString, QList<double>> GetDataMap() const override;
    QMap<QString, QList<double>> GetValueRangeMap() const override;
    void SetDataMap(const QMap<QString, QList<double>>& map) override;
    void ModifyData(const QString& arrayKey, int k, int code, const QString& area, double value, double minimum,
                    double maximum, int layer, int period, int species, bool allLayers, bool allPeriods) override;

    QList<ZModflowSFR2Cell> m_RowSectionReaches;
    QList<ZModflowSFR2Cell> m_ColumnSectionReaches;
    QString m_DataVersion = QStringLiteral("2.10");
    int isfropt = 1;
    bool transientRoute = false;
    int numtim = 10;
    double weight = 0.5;
    double flwtol = 0.001;
    int Nstrail = 10;
    int Isuzn = 100;
    int Nsfrsets = 1;
    int m_Numtab = 0;
    int m_Maxval = 0;
    QMap<QString, TabSeries> Tabfiles;  // by segment number as text
    // Takes a segment's tabular inflow series; why not (the name its file would be given breaks
    // the rule the open check holds it to), and nothing taken, otherwise.
    QString enterTabSeries(const QString& key, const TabSeries& series);
    // An imported file's tables: the unit each was read from, and MAXVAL (0 for a model made in
    // the program, whose MAXVAL is its longest series).
    QMap<QString, int> tabUnits;
    int fileMaxval = 0;
    QList<ZModflowSFR2Cell> Reaches;
    ZSFR2PeriodData m_PeriodData;
    // CONST and DLEAK of data set 1c; an imported file's as it gives them (the roughness of its
    // segments is kept for its CONST).
    double m_Const = kDefaultConst;
    double dleak = kDefaultDleak;
    // ISTCB2 as an imported file gives it (-kBudgetUnit where it names the unit of ISTCB1, the
    // budget file); kStreamOutputOfOutputControl for a model made in the program.
    int fileISTCB2 = kStreamOutputOfOutputControl;
    QList<ZModflowSFR2Cell> m_CurrentCellReaches;
    QList<QString> m_ReachIds;

private:
    struct Options {
        int isfropt = 1;
        bool transientRoute = false;
        int numtim = 10;
        double weight = 0.5;
        double flwtol = 0.001;
        int Nstrail = 10;
        int Isuzn = 100;
        int Nsfrsets = 1;
        int numtab = 0;
        int maxval = 0;
        double constant = kDefaultConst;
        double dleak = kDefaultDleak;
        int istcb2 = kStreamOutputOfOutputControl;
    };
    Options options() const;
    void setOptions(const Options& o);

    bool importFile(QTextStream& log, const QString& fileName);
    QList<ZModflowSFR2Cell> reachesAt(int column, int row, int layer) const;
    // A reach of the record's defaults at the cell.
    ZModflowSFR2Cell newReachAt(int layer, int row, int column) const;
    void setReachValues(int species, const QList<double>& values, QList<double> ZModflowSFR2Cell::*list);
    QList<double> reachValues(int species, QList<double> ZModflowSFR2Cell::*list) const;
    // The reaches of the settings document's "Reaches" element, the reader on it.
    void readReachesElement(QXmlStreamReader& reader);
    template <class Place>
    int refine(const QList<int>& counts, int current, Place place);
    void renumberReaches();
    // The input file and its template share every line but the STRHC1 column, the option line of
    // transient routing and the 6a comment.
    bool writeFile(QTextStream& out, const QStringList* pestNames);
    QString reachLine(const ZModflowSFR2Cell& reach, bool first, const QStringList* pestNames) const;
    void writePeriod(QTextStream& out, int period, bool templateFile);
    int iboundAt(const ZModflowSFR2Cell& reach, QMap<int, QList<double>>& cache) const;
    PackageOutputUnits outputUnits() const;

    // Editing helpers (ZModflowSFR2PackageEdit.cpp).
    void removeReachesWhere(const std::function<bool(const ZModflowSFR2Cell&)>& picked, ZSFR2PeriodData& record);
    void removeReachesAt(int layer, int row, int column);
    void renewReachId(ZModflowSFR2Cell& copy, ZSFR2PeriodData& record);
    int countSegments(bool storeCompleted);
    bool pasteReaches(QList<ZModflowSFR2Cell>& source, int layer, int row, int column);
    void storeSettings() override { WriteSettingsXML(); }
    void takeEditedReaches(QList<ZModflowSFR2Cell>& target, QList<ZModflowSFR2Cell> edited, int layer, int row,
                           int column);
    // The copy buffer an edit at `place` fills: a section's, or the current cell's.
    QList<ZModflowSFR2Cell>& editBuffer(CellEditPlace place);
    // The kept reaches copied into every cell of the current layer (scope 0) or grid (1), the
    // request's segments the period's.
    void resetReaches(const ReachEditRequest& request, const QList<ZModflowSFR2Cell>& kept);
    void copySlice(int period, int from, int to, int ZModflowSFR2Cell::*place);
    // Per index of `size` cells, the mean highlight value of the reaches indexOf places there
    // (an index outside leaves the reach out).
    QList<double> highlightMeans(const std::function<int(const ZModflowSFR2Cell&)>& indexOf, int size) const;
    QList<double> planeHighlightValues(int ZModflowSFR2Cell::*fixed, int at, int ZModflowSFR2Cell::*outer,
                                       int outerCount, int ZModflowSFR2Cell::*inner, int innerCount) const;
};
