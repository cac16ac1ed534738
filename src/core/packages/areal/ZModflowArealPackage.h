#pragma once

#include "core/model/PackageCurrentCell.h"
#include "core/model/PackagePest.h"
#include "core/model/PackageRefinement.h"
#include "core/model/ArrayDataExchange.h"
#include "core/formats/MF2KParameter.h"
#include "core/model/CellEditPlace.h"
#include "core/model/CellPropertyRow.h"
#include "core/packages/areal/ArealEditValues.h"
#include "core/packages/base/ZModflowFlowPackage.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class ListDirectedRecord;

class QTextStream;
class QXmlStreamAttributes;
class QXmlStreamWriter;
class ZBaseline2D;
class ZPolygon2D;

// What the areal array packages (RCH, EVT, ETS, UZF) share: per stress period a set of arrays over
// the plan view (NCOL x NROW doubles, index row * NCOL + column), each a ModelData row (layer -1,
// the period, species -1) named by its key, and package-wide settings in the row key +
// "_SettingsXML". A period without its own rows uses the latest earlier period that has them
// (GetEffectivePeriod). A package declares its arrays (ArealArray, in storage order) and where
// each lives (storedArray); the base loads, stores, initialises, refines, interpolates, searches
// PEST parameters, runs the data tools and gives the cell rows over that table, and runs the
// period loops of the input file, the PEST template and the import, whose lines the package
// writes and reads (optionLine, writePeriod, readOptions, importPeriod). An array kept for the
// whole run (wholeRun) has one row of period -1 instead.
class ZModflowArealPackage : public ZModflowFlowPackage,
                             public PackagePest,
                             public PackageRefinement,
                             public ArrayDataExchange,
                             public PackageCurrentCell
{
    Q_OBJECT

public:
    using PropertyRow = CellPropertyRow;

    // One stored array of a period.
    struct ArealArray {
        // Real values; a layer number (refined to the old layer's bottom or top, whole numbers); a
        // PEST parameter number of the package's rate array (whole numbers); a real proportion
        // that the data tools keep within 0 ... 1; another whole number (a segment or lake).
        enum Kind { Real, LayerIndicator, ParameterNumber, Proportion, WholeNumber };
        // Where a layer indicator of an old layer goes when layers are refined.
        enum LayerRefinement { ToBottom, ToTop };
        // Which values of a layer indicator an import takes, as the engine uses them: any; a
        // magnitude of at most the model's layers (the engine indexes the layer of |value|); 0
        // (no layer) or a layer of the model; a layer of the model only (the engine stops on
        // any other: "INVALID LAYER NUMBER").
        enum LayerRange { AnyValue, LayerMagnitude, NoneOrLayer, ModelLayer };
        QString key;  // the ModelData row name
        // The key the interface names the array by among its kind's words, in the data tools'
        // variables and the property table's cell rows alike.
        const char* field = nullptr;
        Kind kind = Real;
        double defaultValue = 0.0;
        bool interpolated = false;  // GetDataArrayNames: linear in time between periods
        bool wholeRun = false;      // one row for the whole run (period -1), not one per period
        LayerRefinement layerRefinement = ToBottom;
        LayerRange layerRange = AnyValue;
        // For a real the editor takes: the message that refuses a text that is no number.
        QString entryMessage{};
        // What an import does with values outside lower ... upper: it refuses the file where the
        // engine stops on them or computes nonsense, and names them in the log where it runs on;
        // `means` says what the engine does with them. An array may have a range of each kind
        // (refused below 0, named above 1).
        struct ImportRange {
            double lower = 0.0;
            double upper = 0.0;
            bool refused = false;
            QString means;
        };
        QVector<ImportRange> importRanges{};

        ArealArray& entry(const QString& message)
        {
            entryMessage = message;
            return *this;
        }
        ArealArray& refusedOutside(double lower, double upper, const QString& means)
        {
            importRanges << ImportRange{lower, upper, true, means};
            return *this;
        }
        ArealArray& namedOutside(double lower, double upper, const QString& means)
        {
            importRanges << ImportRange{lower, upper, false, means};
            return *this;
        }
        ArealArray& layersIn(LayerRange range)
        {
            layerRange = range;
            return *this;
        }
    };

    // What the interface's editor shows and gives back: one value per stored array followed by
    // the package's options (editorOptions); editors read and write them by name (editValues).
    // The shape roles bind the polygon or the polyline vertex whose single values the editor's
    // apply buttons push onto the cells at once.
    struct EditRequest {
        enum Role { CurrentCell, Polygon, Vertex, Reset };
        Role role = CurrentCell;
        QList<double> values;
        ZPolygon2D* polygon = nullptr;
        ZBaseline2D* polyline = nullptr;
        int vertex = 0;
        // The values as offered: an accepted edit that changed none leaves the package unmarked.
        QList<double> offered;
    };

    ZModflowArealPackage(const PackageParts& parts, ZItemLink* item);
    ~ZModflowArealPackage() override;

    const QVector<ArealArray>& arealArrays() const { return m_arrays; }
    // An edit request's values, read and written by name.
    ArealEditValues editValues(const QList<double>& values = {}) const
    {
        return ArealEditValues(int(m_arrays.size()), editorOptionNames(), values);
    }
    QString settingsRowName() const;
    // The highlighted variable's value at a cell of the loaded period (3-D index; the layer is
    // ignored): FloodFillParameter's, or highlightFallback()'s when that index names none
    // (not-a-number, equal to no value, without a fallback).
    double GetCellValue(int index3D) override;
    double GetCellValue(int index3D, int variable) const;
    double GetCellValue(int index3D, int variable) override
    {
        return static_cast<const ZModflowArealPackage&>(*this).GetCellValue(index3D, variable);
    }

    // ---- Variables (the data tools' value index) ----
    // By default every stored array in its order; a package whose list depends on its settings
    // (ETS's segments) maps the index itself.
    virtual int variableCount() const { return m_arrays.size(); }
    virtual int arrayOfVariable(int variable) const;
    KeyLabelList getVariables(int a = 0, int b = 0, int c = 0) override;
    const char* variableField(const QString& variableKey) const override;
    QMap<QString, QList<double>> GetDataMap() const override;
    QMap<QString, QList<double>> GetValueRangeMap() const override;
    void SetDataMap(const QMap<QString, QList<double>>& map) override;

    // ---- Storage of a period ----
    void ClearCurrentData() override;
    // Also makes the next LoadData read the settings row again.
    void UnloadData() override;
    // Stores the settings, the shapes and every array of the period; only when all of them
    // were stored does the period hold its own data. False for a negative period.
    bool SaveData(int period, int layer, int species) override;
    // The arrays of the period's effective period; a missing row or one of another size than
    // NCOL x NROW loads as the array's default.
    bool LoadData(int period, int layer, int species, bool force, bool withShapes) override;
    // The period's own rows, each of NCOL x NROW values; false at the first that is not.
    // Arrays kept for the whole run are left as they are.
    bool LoadPeriodData(int period) override;
    // The arrays kept for the whole run, each of NCOL x NROW values; false at the first that is
    // not (the others stay empty).
    bool LoadStaticArrays();
    // Stores default arrays for the current period when its first array has no row there; the
    // defaults mark nothing changed.
    void InitializeData() override;
    // The settings row: "DataVersion" and the package's own attributes (readSettings); false
    // when there is none.
    bool ReadSettings();
    bool WriteSettings();

    // ---- The current cell ----
    // currentCellValues = every stored array's value at the model's current cell (empty outside
    // the arrays); the first array's value is returned.
    double GetCurrentCellValue() override;
    // Writes currentCellValues into the arrays; false when they hold too few values, the cell
    // lies outside the arrays or nothing changes.
    bool SetCurrentCellValue() override;
    void ShowEqualValueCells();
    // The Properties dock's rows of one cell: the header of the cell's row and column, then a row
    // per variable by its array's field; real arrays use the display precision. The interface
    // names them by the package's kind. Empty when the cell lies outside the loaded arrays.
    QList<PropertyRow> CellInfoRows(int index3D) override;

    // ---- Edits (ZModflowArealPackageEditor.cpp): the interface asks for the values its editor
    // shows and hands the accepted ones back ----
    // The model's current cell's values and the options, for the current cell or a Reset; none
    // for a section's cell (the arrays are areal).
    std::optional<EditRequest> cellEditRequest(CellEditPlace place, int layer = 0, int row = 0, int column = 0);
    // The accepted values: the current cell's go into the arrays (when the cell lies in them),
    // a Reset's into every cell of the loaded period (stored with the next SaveData); both into
    // currentCellValues and the options. A request short of a value per array and option is
    // refused.
    void applyCellEdit(const EditRequest& request);
    // The picked polygon's (polyline vertex's) values as shown and the options; none without a
    // picked shape.
    std::optional<EditRequest> shapeEditRequest(bool polygon);
    // The accepted values replace the shape's first values, one per stored array.
    void applyShapeEdit(const EditRequest& request);

    // ---- Data tools ----
    bool ApplySourceData(const QString& sourceKey, int sourceLayer, int sourcePeriod, int sourceSpecies, int code,
                         int destinationMode, int variable, const QString& area, int destinationPeriod) override;
    void ModifyData(const QString& arrayKey, int variable, int code, const QString& area, double value,
                    double minimum, double maximum, int layer, int period, int species, bool allLayers,
                    bool allPeriods) override;
    QMap<int, QList<int>> GetImportFields() override;
    PackageDataExchange* dataExchange() override { return this; }

private:
    QList<double>* importTarget(const DataImportRequest& request, QString& storedName) override;
    void finishArrayImport(const DataImportRequest& request, bool imported) override;

public:
    bool exportToFile(const QString& fileName, int format, int variable, const QList<double>& parameters) override;

    // ---- Shapes ----
    // Records with a value per stored array whose first value is given; valueIndex < 0 applies
    // every array, else the one stored array of that index. The operation code combines a
    // record's value with the cell's where the package applies operations
    // (appliesShapeOperations), else the value replaces it. The period is stored.
    void ApplyPolygonIntersections(int code, const QList<cell>& records, int valueIndex) override;
    // The pieces of one polyline in a cell give their mean; whole-number arrays truncate it.
    // Without replace the mean is added to the cell where the package applies operations.
    // The period is stored unless the package keeps polyline applies until its next save.
    void ApplyPolylineIntersections(bool replace, const QList<cell>& records, int valueIndex) override;

    // ---- Grid refinement ----
    // Period -1 resamples the arrays kept for the whole run, a period with data its own rows
    // (each row it has; a row it lacks stays lacking; a row of another size leaves them all).
    // Only the resampled rows are stored: the shapes and the other set stay as they are stored.
    void RefineGridPeriod(const QList<int>& columnCounts, const QList<int>& rowCounts, const QList<int>& layerCounts,
                          int period, ProgressSteps* progress) override;
    // The period arrays (RefineStaticColumns/Rows: the arrays kept for the whole run).
    int RefineColumns(const QList<int>& counts) override;
    int RefineRows(const QList<int>& counts) override;
    int RefineStaticColumns(const QList<int>& counts);
    int RefineStaticRows(const QList<int>& counts);
    // A layer indicator of old layer L goes to the last of L's new layers (its bottom), or to the
    // first (ToTop), where the package refines its indicators (layerIndicatorsRefined).
    int RefineLayers(const QList<int>& counts) override;

    // ---- PEST ----
    // "<prefix>_<n>@<mean of the first array>" per parameter number in use over the periods
    // with data; with filter only the active PEST parameters of the model.
    QStringList SearchPestParameters(bool filter) override;
    // The estimates taken into the rate array (pestValueArray) of every period with data of its
    // own, where the period's parameter numbers name an estimated parameter.
    PestEstimates::Taken TakePestEstimates(const PestEstimates& estimates) override;

    // ---- Input file and template (ZModflowArealPackageFiles.cpp) ----
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    int WritePestTemplateFile(QTextStream* log, const QString& folder) override;
    QString GetNameFileEntry() override;

public:
    QString DataVersion = QStringLiteral("1.00");
    // The values of the model's current cell, one per stored array (the framework's
    // currentValues is the array the data tools work on).
    QList<double> currentCellValues;
    int m_newColumnCount = 0;
    int m_newRowCount = 0;

protected:
    // The package's arrays in storage order; called by the derived constructor.
    void declareArrays(const QVector<ArealArray>& arrays);
    // Where the stored array of an index lives in the package (nullptr outside).
    virtual QList<double>* storedArray(int index) = 0;
    // The row period of an array: -1 for one kept for the whole run.
    int rowPeriod(int array, int period) const;
    const QList<double>* storedArray(int index) const;
    QList<double>* variableArray(int variable);
    const QList<double>* variableArray(int variable) const;
    int storedArrayCount() const { return m_arrays.size(); }
    int cellCount() const;
    int currentCellIndex() const;
    bool currentCellInArrays() const;
    void fillDefaults();
    // The closing steps of a shape apply: the flags, the period stored (when store is set) and
    // the cell shown again.
    void finishShapeApply(bool store);
    // Whether a polyline apply stores the period at once (EVT keeps it until the next save).
    bool storesPolylineApply = true;
    // Whether shape applies combine values by their operation code (else they replace).
    bool appliesShapeOperations = false;
    // Whether layer refinement moves the layer indicators (UZF's IUZFBND only names layers
    // under some options).
    virtual bool layerIndicatorsRefined() const { return true; }
    // The array the PEST parameters scale (the template's markers, the means of the search).
    virtual int pestValueArray() const { return 0; }
    // The array of the rate's PEST parameter numbers; -1 without one.
    int parameterNumberArray() const;

    // ---- The editor ----
    // The settings the editor shows after the values (RCH [NRCHOP], EVT [NEVTOP], ETS
    // [NETSOP, NETSEG]), and taking them back from an accepted editor.
    virtual QList<double> editorOptions() const = 0;
    virtual void setEditorOptions(const QList<double>& options) = 0;
    // The names of those settings in their order ("NRCHOP").
    virtual QStringList editorOptionNames() const = 0;
    // What the editor shows of a shape's values: one per stored array, a missing, unset or
    // not-a-number value as the array's default.
    virtual QList<double> shownShapeValues(const QList<double>& values) const;
    // The same of a polyline vertex's values.
    virtual QList<double> shownVertexValues(const QList<double>& values) const { return shownShapeValues(values); }
    // The variable highlighted when FloodFillParameter names none (-1: nothing).
    virtual int highlightFallback() const { return 0; }
    // Whether an accepted editor marks the package changed even when nothing differs.
    virtual bool editorAlwaysModifies() const { return false; }

    // ---- What a package says of itself ----
    virtual QString pestPrefix() const = 0;  // "RCH"
    // Name-file type ("RCH") and unit (119): the package-kind table's row of the package's data
    // type (as is the default file name, "modflow.rch").
    QString fileType() const;
    int fileUnit() const;
    virtual void readSettings(const QXmlStreamAttributes& attributes) = 0;
    virtual void writeSettings(QXmlStreamWriter& writer) const = 0;

    // ---- Input file and template ----
    // The input file's first line (without CR LF).
    virtual QString inputFileFirstLine() const;
    // Item 2 of the file (with CR LF), the same in the template.
    virtual QString optionLine() const = 0;
    // Records written once after the options, before the periods (the same in the template).
    virtual void writeStaticRecords(QTextStream& /*out*/, int /*ncol*/, int /*nrow*/, bool /*print*/) {}
    // A period's lines; asTemplate writes the template's arrays.
    virtual void writePeriod(QTextStream& out, int period, int ncol, int nrow, bool print, bool asTemplate) = 0;
    // Period 0, and every period whose status says it holds its own data.
    bool periodHasData(int period) const;
    // The stored array of a period as a real array; in the template the first array carries the
    // PEST parameters of the parameter-number array.
    void writeRealArray(QTextStream& out, int array, int period, int ncol, int nrow, bool print, bool asTemplate,
                        const QString& label) const;
    // The stored array of a period as an integer array (a layer indicator).
    void writeLayerArray(QTextStream& out, int array, int period, int ncol, int nrow, bool print,
                         const QString& label) const;

    // ---- Import ----
    // What the import of one file knows while it reads.
    struct ImportFile {
        QTextStream& in;
        QTextStream& log;
        int unit;
        bool freeFormat;
        bool withParameters;
        int parameterCount = 0;            // set by readOptions
        QList<MF2KParameter> parameters;   // each instance of a time-varying one on its own
        QStringList timeVarying;
        bool stored = true;
    };
    // Reads MODFLOW-96 (withParameters false) or MODFLOW-2000/2005 files: locates and opens the
    // file, reads the options from its first line that is not a comment, the parameter
    // definitions, and each period; a value that cannot be read fails the import with a log
    // line and the model's import failure.
    bool importFile(QTextStream& log, const QString& fileName, bool withParameters);
    virtual QString importExtension() const = 0;  // "rch"
    virtual QString optionNames() const = 0;      // "NRCHOP IRCHCB": item 2, as a refusal names it
    // Items 1 and 2 from the first line that is not a comment (further lines read from file.in).
    virtual void readOptions(ImportFile& file, QString line) = 0;
    virtual void importPeriod(ImportFile& file, int period) = 0;
    // The settings as stored once every period was read (a 1-based option kept 0-based).
    virtual void finishImport() {}
    // "PARAMETER NP..." before item 2 sets the parameter count and reads the next line.
    void readParameterLine(ImportFile& file, QString& line, const QString& countName) const;
    // The whole numbers of the options line into the targets, named by optionNames() in their
    // order, as the engine reads them: fixed columns of ten, or free words of which a missing
    // one reads 0; the line is logged first.
    void readOptionNumbers(ImportFile& file, const QString& line, const QList<int*>& targets) const;
    // The recharge and evapotranspiration options line: the parameter line (PARAMETER with the
    // count's name), then the option, which the engine takes as 1, 2 or 3 (another is refused),
    // and the budget unit.
    void readOptionAndUnit(ImportFile& file, QString line, const QString& countName, int& option, int& unit) const;
    // The array of a period read from the file and stored, with its log line (readLine, by
    // default "......Read <label>", see ImportLogStyle). An array that cannot
    // be read logs its line with " -- [FAILED]" and refuses the file. Returns the values stored.
    QList<double> importRealArray(ImportFile& file, int period, int array, const QString& label,
                                  const QString& readLine = {});
    // The same into a row of the package's own that is none of its declared arrays.
    QList<double> importRealRow(ImportFile& file, const QString& key, int rowPeriod, const QString& label,
                                const QString& readLine = {});
    // A layer indicator, its values held to the array's layerRange: one outside it is refused at
    // its line.
    QList<double> importLayerArray(ImportFile& file, int period, int array, const QString& label,
                                   const QString& readLine = {});
    // Reads the array (a layer indicator as whole numbers) when read is true, else reuses it.
    void importOrReuse(ImportFile& file, int period, int array, bool read, const QString& label,
                       const QString& readLine = {});
    // The array of a period from `count` parameter lines naming parameters of the type.
    void importParameterArray(ImportFile& file, int period, int array, int count, const QString& label,
                              const QString& parameterType);
    // The rows of an array copied from the latest earlier period that has them, logged as
    // "......Get <label> from period <q> -- [OK]" (MODFLOW-96 files: "......Read <label> from
    // period <q>"); true when there is none to copy ("......Skip <skipLabel>").
    bool reuseEarlier(ImportFile& file, int period, int array, const QString& label, const QString& skipLabel = {});
    static QStringList fields(const QString& line);
    // A free-format period's flags as the engine's list-directed read takes them: `count` items
    // from `line` (read last) on, over the next lines where the line ends before them.
    static ListDirectedRecord flagRecord(QTextStream& in, const QString& line, int count, const QString& what);
    // The integer of a 10-column field of a fixed-format line (blank reads as 0).
    static int fixedColumnInt(QTextStream& in, const QString& line, int column, const QString& what);
    // The next line; the end of the file is refused, naming what was expected.
    static QString requireLine(QTextStream& in, const QString& expected);
    static void logLine(QTextStream& log, const QString& text);
    static QString okText(bool done);
    // How the import logs an array: Marked (recharge) ends every read line with " -- [OK]" and
    // logs every reuse as "Get ... -- [OK]"; Plain (evapotranspiration) leaves read lines bare
    // and logs a reuse of a MODFLOW-96 file as "......Read <label> from period <q>"; PlainUse
    // (unsaturated zone) leaves read lines bare and logs a reuse as "Use ... -- [OK]".
    enum class ImportLogStyle { Marked, Plain, PlainUse };
    ImportLogStyle importLogStyle = ImportLogStyle::Marked;

private:
    // The shapes' value count while no import widens it for a shapefile's variable.
    int m_shapeValueCountOutsideImport = 1;
    // The current cell's values (the arrays' defaults outside them) and the options.
    QList<double> editorValuesOfCurrentCell();
    // Whether the request holds a value for each array and option.
    bool complete(const EditRequest& request) const;
    void readParameterDefinitions(ImportFile& file);
    void storeImported(ImportFile& file, const QString& key, int rowPeriod, const QString& label, const QString& readLine,
                       const QList<double>& values);
    // The values of the declared array of that key against its import ranges: refused, or named
    // in the log.
    void checkImportedValues(ImportFile& file, const QString& key, const QString& label, const QList<double>& values) const;
    void checkImportRange(ImportFile& file, const ArealArray::ImportRange& range, const QString& label,
                          const QList<double>& values) const;
    // Reads with `read`; a refusal is logged on the read line before it ends the import.
    template <class Read>
    auto readLogged(ImportFile& file, const QString& readLine, Read read) -> decltype(read());
    // The cells the package visual draws: every cell whose first array is not 0, on the model's
    // current layer.
    void refreshDisplayCells();
    // The arrays of the whole run, or those of a period.
    QList<int> arraysOfSet(bool wholeRun) const;
    // Reads the rows of one set into memory: the arrays that have a row, none when a row does
    // not hold NCOL x NROW values.
    QList<int> readRowsOfSet(int period, bool wholeRun);
    int refineColumnsOf(const QList<int>& counts, const QList<int>& arrays);
    int refineRowsOf(const QList<int>& counts, const QList<int>& arrays);
    void refineLayersOf(const QList<int>& counts, const QList<int>& arrays);
    QVector<ArealArray> m_arrays;
    bool settingsLoaded = false;
};
