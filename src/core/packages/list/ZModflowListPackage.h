#pragma once

#include "core/model/ModelNotices.h"
#include "core/model/PackageCurrentCell.h"
#include "core/model/PackageLayerCopy.h"
#include "core/model/RecordDataExchange.h"
#include "core/app/XEnum.h"
#include "core/formats/ModflowInputReader.h"
#include "core/tree/ZItemLink.h"
#include "core/model/CellEditPlace.h"
#include "core/formats/ModflowFileModel.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModflowRunSettings.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowShapeRows.h"
#include "core/model/ModelDataStore.h"
#include "core/model/EqualValueDisplay.h"
#include "core/model/PestParameterNames.h"
#include "core/formats/ArrayTextBuffer.h"
#include "core/formats/ModflowReadError.h"
#include "core/formats/SinglePrecision.h"
#include "core/packages/list/ZModflowListPackageBase.h"
#include "core/packages/list/ListPackagePest.h"
#include "core/packages/base/PackageFileSteps.h"
#include "core/packages/base/RecordFieldTable.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/packages/list/ZParameter.h"
#include "core/app/UnitConversions.h"
#include "core/shapes/ZBaseline2D.h"
#include "core/shapes/ZPolygon2D.h"
#include "core/model/PackageInputImport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QString>
#include <QTextStream>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <vector>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

// The typed half of every list package: the records of the loaded stress period and the
// buffers exchanged with the cell dialog and the section windows, their storage per period,
// the cell and section edits, the highlights, the grid refinement and the import's period loop.
//
// Record derives from ModflowCell and TabledRecord<Record> and provides
//   static const RecordFieldTable<Record>& fields();  its fields, described once
//   static int valueCount();                         values edited per record
//   double value(int index) const;                   0.0 for an index it does not have
//   void setValue(int index, double value);
//   static ValueRefinement refinement(int index);    how value `index` follows a refined grid
//   void readXmlAttributes(const QXmlStreamAttributes&);   the stored form of version 1.0
//   QList<PropertyRow> propertyRows(int precision) const;  its rows in the property table
// (TabledRecord implements these through the table) and XDataStream operators << and >> (the
// stored form of versions 2.0 and 2.1). The data tools' variables, ranges and import rules, the
// cell-file values and the shapefile fields come from the table too.
//
// A package class adds its identity, its file lines (headerLine, appendRecordLine), its check
// (CheckPeriodCells) and, where it has one, its sink/source list.
// The names of a record's values (Record::Values), which its package class carries as well
// (ZModflowGHBPackage::Head); none for a record without them.
template <class R, class = void>
struct RecordValuesOf {
    struct type {};
};
template <class R>
struct RecordValuesOf<R, std::void_t<typename R::Values>> {
    using type = typename R::Values;
};

// Whether a list record says itself which records stay after an edit (`kept()`).
template <class R, class = void>
struct RecordHasKeepRule : std::false_type {};
template <class R>
struct RecordHasKeepRule<R, std::void_t<decltype(std::declval<const R&>().kept())>> : std::true_type {};

// Whether a list record keeps its stored form as XML elements (`writeXML`, MNW1's nodes): its
// periods are then stored in the version 1.0 layout and never in stream form.
template <class R, class = void>
struct RecordStoredAsXml : std::false_type {};
template <class R>
struct RecordStoredAsXml<R, std::void_t<decltype(std::declval<R&>().writeXML(std::declval<QXmlStreamWriter&>()))>>
    : std::true_type {};

template <class Record>
class ZModflowListPackage : public ZModflowListPackageBase,
                            public PackageInputImport,
                            public RecordDataExchange,
                            public PackageLayerCopy,
                            public PackageCurrentCell,
                            public RecordValuesOf<Record>::type
{
public:
    // Records are held in place, one block per list: a period's load is then one allocation
    // rather than one per record.
    using RecordList = QVector<Record>;

    ZModflowListPackage(const PackageParts& parts, ZItemLink* item)
        : ZModflowListPackageBase(parts, item), RecordDataExchange(this, true)
    {
        setShapeValueCount(Record::valueCount() + 1);
    }

    // What a package is called, how it is drawn and where it registers; set once by its
    // constructor through setIdentity().
    struct Identity
    {
        PackageKind kind = PackageKind::Basic;
        QColor color;
        int shapeValueCount = 0;
        QString groupLabel;  // the one variable group of the data tools; none when empty
        QString groupKey;
    };

    // The record's field table; null for a record that describes no table (the list base's own
    // tests), which then gets plain defaults.
    static const RecordFieldTable<Record>* fieldTable()
    {
        if constexpr (RecordHasFieldTable<Record>::value)
            return &Record::fields();
        else
            return nullptr;
    }
    // The data tools' variables: the record's values that name one.
    KeyLabelList getVariables(int a = 0, int b = 0, int c = 0) override
    {
        return fieldTable() ? fieldTable()->variables() : ZModflowListPackageBase::getVariables(a, b, c);
    }
    const char* variableField(const QString& variableKey) const override
    {
        return fieldTable() ? fieldTable()->variableField(variableKey) : nullptr;
    }
    KeyLabelList getGroups(int a, int b) override
    {
        if (m_GroupKey.isEmpty())
            return ZModflowListPackageBase::getGroups(a, b);
        return {{m_GroupLabel, m_GroupKey}};
    }
    KeyLabelList getGroupsAndVariables(int a, int b, int c) override
    {
        if (m_GroupKey.isEmpty())
            return ZModflowListPackageBase::getGroupsAndVariables(a, b, c);
        return getGroups(a, b) + getVariables(a, b, c);
    }

    RecordList m_Cells;                 // the loaded period's records, all layers, in list order
    RecordList m_CurrentCellInstances;  // copies of the current cell's records for the cell dialog
    RecordList m_RowSectionCells;       // copy buffers of the row and column section windows
    RecordList m_ColumnSectionCells;

    // ---- Storage of one period ----
    // The period's stored records with their cell indices set from the grid. found is false
    // without a header row; intact is false when a stored row cannot be read (no records then).
    RecordList LoadCells(int period, bool& found, bool& intact);
    RecordList LoadCells(int period, bool& found)
    {
        bool intact = true;
        return LoadCells(period, found, intact);
    }
    // Header and chunks in one transaction; updateStatus marks the period as holding used data.
    bool SaveCells(int period, const RecordList& cells, bool updateStatus)
    {
        if constexpr (RecordStoredAsXml<Record>::value)
            return writeCellsXml(period, cells, updateStatus, [](QXmlStreamWriter& writer, const Record& record) {
                Record written = record;
                written.writeXML(writer);
            });
        else
            return writeCells(period, cells, updateStatus);
    }

    void ClearCurrentData() override
    {
        m_Cells.clear();
        setLoadedKey(-2, -2, -2);
    }
    void clearData() override
    {
        m_Cells.clear();
        m_CurrentCellInstances.clear();
        ZModflowListPackageBase::clearData();
    }
    // Settings, the records of m_Cells as the period's own, then its polygons and polylines.
    bool SaveData(int period, int layer, int species) override;
    // The records of the effective period (the latest used one up to `period`), reloaded only
    // for another period or when forced; the shapes of (layer, effective period) unless loaded.
    bool LoadData(int period, int layer, int species, bool force, bool withPolygons) override;
    // The period's own records, without display; false when it has no data.
    bool LoadPeriodData(int period) override;
    // The records of one layer copied onto another (its records replaced) and stored; with
    // copiesShapesWithLayer the period's polygon and polyline rows of the layer go along.
    bool CopyLayerData(int period, int species, int fromLayer, int toLayer) override;
    virtual bool copiesShapesWithLayer() const { return false; }
    // The MODFLOW-96 form: packages leave its auxiliary variables unread (plainFormImport()).
    bool ImportModflow1996File(QTextStream& log, const QString& fileName) override
    {
        m_PlainFormImport = true;
        const bool imported = ImportListFile(log, fileName, false);
        m_PlainFormImport = false;
        return imported;
    }
    bool ImportModflow2000File(QTextStream& log, const QString& fileName) override
    {
        return ImportListFile(log, fileName, true);
    }

    // ---- Cells ----
    // A record with the defaults at a location, and placing a record there (indices too).
    virtual Record newRecord(int layer, int row, int column) const
    {
        Record record;
        place(record, layer, row, column);
        return record;
    }
    void place(Record& record, int layer, int row, int column) const;
    // The same for a grid of ncol columns and nrow rows known to the caller.
    static void place(Record& record, int layer, int row, int column, int ncol, int nrow);
    RecordList CellInstances(int layer, int row, int column) const;
    // Drops the records at a cell and appends copies of `records` placed there.
    void ReplaceCellInstances(int layer, int row, int column, const RecordList& records);
    // Whether an edited record is kept: the record's own rule (the well drops rates of 0), else
    // every record.
    virtual bool keptAfterEdit(const Record& record) const
    {
        if constexpr (RecordHasKeepRule<Record>::value)
            return record.kept();
        else
            return true;
    }
    // The property-table rows of the loaded period's records at a cell: the header, per record an
    // instance row and its own rows, and a "None" row after the header when the cell holds none;
    // the header, instance and "None" rows are left for the interface to name.
    QList<PropertyRow> cellInfoRows(int index3D) const;

    // The value `valueIndex` of the first record at the 3-D index; 0.0 without one.
    double GetCellValue(int index3D, int valueIndex);
    double GetCellValue(int index3D) override { return GetCellValue(index3D, 0); }
    double GetCurrentCellValue() override;  // fills m_CurrentCellInstances
    bool SetCurrentCellValue() override;    // the current cell's records := m_CurrentCellInstances
    void RefreshDisplayCells(int period) override;

    // ---- Sections and highlights ----
    void SaveRowSection(int period, int, int, bool) override { savePeriodIfValid(period); }
    void SaveColumnSection(int period, int, int, bool) override { savePeriodIfValid(period); }
    void GetRowSectionCellValue(int index3D) override { m_RowSectionCells = instancesAt(index3D); }
    void GetColumnSectionCellValue(int index3D) override { m_ColumnSectionCells = instancesAt(index3D); }
    bool SetRowSectionCellValue(int layer, int row, int column) override { return paste(m_RowSectionCells, layer, row, column); }
    bool SetColumnSectionCellValue(int layer, int row, int column) override
    {
        return paste(m_ColumnSectionCells, layer, row, column);
    }
    // Records of the source row (column) copied onto the target one, then the period stored.
    void CopyRowData(int period, int species, int fromRow, int toRow) override;
    void CopyColumnData(int period, int species, int fromColumn, int toColumn) override;
    // The value chosen by FloodFillParameter (its mean where a cell holds several records, 0 where
    // it holds none) over one layer (2-D index), one row (layer * NCOL + column) or one column
    // (layer * NROW + row).
    QList<double> LayerHighlightValues(int layer) const override;
    QList<double> RowSectionHighlightValues(int row) const override;
    QList<double> ColumnSectionHighlightValues(int column) const override;
    // Marks the cells of the current layer whose value equals the current cell's.
    virtual void ShowEqualValueCells() { modelServices().showEqualValueCells(LayerHighlightValues(grid().currentLayer)); }

    // ---- Polygons and polylines ----
    // The record field a shape value fills (by default the record's value of the same index).
    virtual void setShapeValue(Record& record, int index, double value) const { record.setValue(index, value); }
    // A record just built from a shape's values, before its layer is chosen: where a package
    // reads more of the shape than its values (a polyline's properties), or reads a value
    // otherwise when the record is built than when one value is applied.
    virtual void builtFromShape(Record& /*created*/, const cell& /*record*/, bool /*polyline*/) {}
    // Whether a record made or changed by a shape stays (by default as after a cell edit).
    virtual bool keptAfterShape(const Record& record) const { return keptAfterEdit(record); }
    // Selector below 0: every covered cell loses its records (in its layer) and gets one made of
    // the record's values; 0 .. valueCount-1: that value set in the current layer's existing
    // records; anything else changes nothing. The operation code and the replace flag play no
    // part. The loaded period is stored afterwards in every case.
    void ApplyPolygonIntersections(int code, const QList<cell>& records, int valueIndex) override;
    void ApplyPolylineIntersections(bool replace, const QList<cell>& records, int valueIndex) override;
    // What the interface's shape editor shows and returns: the shape's values (padded to
    // valueCount), its concentrations and the two check boxes.
    struct ShapeEditRequest
    {
        ZPolygon2D* polygon = nullptr;
        ZBaseline2D* polyline = nullptr;
        int vertex = -1;
        QList<double> values;
        QList<double> conc;
        bool autoLayer = false;
        bool includeConc = true;
        // The package-wide option the editor shows beside the values (cellEditOption()).
        std::optional<bool> packageOption;
    };
    // The values of the picked polygon (of the picked polyline vertex) for the editor; none
    // without such a shape or for a package whose shapes carry no values.
    std::optional<ShapeEditRequest> shapeEditRequest(bool polygon);
    // The edited values back into the shape; the package becomes modified when a value, the
    // layer choice or the concentrations changed.
    void applyShapeEdit(const ShapeEditRequest& request);

    // ---- Grid refinement: every record of an old column (row, layer) becomes one per new one;
    // Split values are divided among them, Copy values copied. Nothing changes when the counts
    // add up to the present size. ----
    // The cells a record names beyond its own (the drain return's recipient) follow a refined
    // grid: `first` holds each old column's (row's, layer's) first new index.
    virtual void refinedOtherCells(Record&, int Record::* /*coordinate*/, const QList<int>& /*first*/) const {}
    int RefineColumns(const QList<int>& counts) override;
    int RefineRows(const QList<int>& counts) override;
    int RefineLayers(const QList<int>& counts) override;

    // ---- Cell edits: the interface asks for a cell's records, edits them in a dialog of its
    // own and hands the edited ones back ----
    struct CellEditRequest
    {
        CellEditPlace place = CellEditPlace::CurrentCell;
        int layer = 0;
        int row = 0;
        int column = 0;
        RecordList instances;      // copies; the editor returns the edited ones here
        bool includeConc = true;   // the package's includeConcInTransportModel
        int scope = 0;             // Reset: 0 the current layer, 1 the entire model
        // The package-wide option the editor shows beside the records (the drain return's
        // RETURNFLOW), set for the current cell's edit of a package that has one.
        std::optional<bool> packageOption;
        // Reset: the scope list is shown instead of the instance navigation.
        bool resetMode() const { return place == CellEditPlace::Reset; }
    };
    // A package's own option for the cell editor (none by default), and its edited value.
    virtual std::optional<bool> cellEditOption() const { return std::nullopt; }
    virtual void setCellEditOption(bool) {}
    // The records an edit at `place` shows: the cell's own (or a new one). A Reset edits the
    // model's current cell whatever cell is given.
    CellEditRequest cellEditRequest(CellEditPlace place, int layer, int row, int column);
    // The edited records back: a cell edit places every kept record at the edited cell (whatever
    // cell it came from), replaces the cell's records and leaves them in the place's copy buffer;
    // a Reset places them in every cell of the current layer or of the whole model.
    void applyCellEdit(const CellEditRequest& request);
    // Called before the current cell's records are taken for an edit (the multi-node wells make
    // their first well there).
    virtual void prepareCurrentCellEdit() {}
    // Called after an accepted Reset has placed its records, before they are drawn.
    virtual void afterReset() {}

    // ---- Import of MODFLOW list files ----
    using Parameter = typename ListParameterOf<Record>::type;
    // The parameter a list line belongs to: its position in the file (from 1) and the running
    // number of its instance over the file (from 1).
    struct ImportedParameter
    {
        const Parameter* parameter = nullptr;
        int position = 0;
        int instanceNumber = 0;
    };
    // Reads a MODFLOW list file: withParameters the MODFLOW-2000/2005 layout (PARAMETER line,
    // OPTIONS block, parameter definitions and instances, NP and "Pname [Iname]" lines per
    // period), else the MODFLOW-96 layout. A period with ITMP < 0 reuses the previous period's
    // plain records; lines of cells outside the grid are skipped and logged; a file that ends
    // before the last period ends the import with false. Each period is stored as the
    // package's stored records (on Append), the plain records and the parameter records.
    bool ImportListFile(QTextStream& log, const QString& fileName, bool withParameters);

    // ---- Data tools (ZModflowListPackageDataTools.h): cell files, one value from array files,
    // the "cells" shapefile of the current layer, value changes over periods and from stored
    // arrays. A data field is a position of getVariables() and the record value of that index. ----
    static constexpr int kCreateOperation = 9;     // "Create" of the imports and copies
    // The layout of the kind's row (ZModflowListPackageBase::cellFileLayoutOfKind), the columns
    // comment made of the record's fields where the row names none.
    CellFileLayout cellFileLayout() const;
    // The data-tool name of whole records ("Wells"): import field 0.
    virtual QString cellsEntryName() const { return cellsEntryNameOfKind(); }
    // The fields of a data line after layer, row and column, each followed by a blank; the same
    // fields as texts; and the record such fields make (read from the line's field `first` on).
    virtual void appendCellFileValues(const Record& record, ArrayTextBuffer& text) const;
    QStringList cellFileValues(const Record& record) const;
    Record cellFileRecord(const CellFileLine& line, int first) const;
    Record cellFileRecord(const QStringList& values) const;
    // The fields read into a record made by createdRecord (a copy of one made once will do).
    void readCellFileValues(const CellFileLine& line, int first, Record& record) const;
    // A record that "Create" makes before it sets the field.
    virtual Record createdRecord(int layer, int row, int column) const { return newRecord(layer, row, column); }
    // The value an array import combined into a field of an existing record, as the field's
    // import rule keeps it (the drain keeps conductances and parameter numbers in their ranges).
    virtual double importedFieldValue(int field, double value) const
    {
        return fieldTable() ? fieldTable()->importedValue(field, value) : value;
    }
    // The value a copy from a stored array leaves in a field (as combined by default).
    virtual double copiedFieldValue(int, double value) const { return value; }
    // The range ModifyData keeps a field in (unbounded without a table), and whether the field
    // holds whole numbers.
    virtual void fieldBounds(int field, double& lower, double& upper) const;
    virtual bool wholeNumberField(int field) const { return fieldTable() && fieldTable()->wholeNumber(field); }
    // The shapefile's columns after "ID", "Layer", "Row" and "Column".
    struct ShapefileField
    {
        QByteArray name;
        bool real = true;
        std::function<double(const Record&)> value;
        std::function<QString(const Record&)> text = {};  // a text column (80 characters) in place of value
    };
    virtual QList<ShapefileField> shapefileFields() const;
    // The current layer's records as cell polygons with shapefileFields() (asks for the file
    // name); a record without shapefile fields exports as every package does.
    void ExportToShapefile(const QString& fileName) override;

    KeyLabelList getImportVariables() override;  // the entry of whole records, then getVariables()
    KeyLabelList getExportVariables() override;  // the entry of whole records only
    FilterFormatList getImportFormats() override;
    // Import variable -> its formats: whole records take the cell files, each field the arrays.
    QMap<int, QList<int>> GetImportFields() override;
    // The loaded records (format 101: those of the current layer) as a cell file.
    bool exportToFile(const QString& fileName, int format, int option, const QList<double>& parameters) override;
    // The file is read whole first: a refused or failing file changes nothing. Format 101 takes
    // the file's records of the current layer in place of that layer's records; others replace all.
    bool ImportCellFile(const QString& fileName, int format);
    // One field (import variable 1...) of the current layer's records combined with a 2-D matrix
    // (format 0) or 2-D MODFLOW array (1), or new records (operation 9) where it is not 0. A
    // failing read changes nothing.
    bool ImportFieldValues(const QString& fileName, int format, int variable, int operation, const QString& area);
    PackageDataExchange* dataExchange() override { return this; }

private:
    bool importRecordFile(const DataImportRequest& request) override;
    bool importRecordValues(const DataImportRequest& request) override;

public:
    // The current layer's records of the current period with shapefileFields(); false when nothing
    // could be written.
    bool ExportRecordsToShapefile(const QString& fileName);
    // One field of the records within [minimum, maximum], the layer and the area, in one period
    // or all; the records reached in the current period and layer are highlighted.
    void ModifyData(const QString& arrayKey, int field, int code, const QString& area, double value, double minimum,
                    double maximum, int layer, int period, int species, bool allLayers, bool allPeriods) override;
    // One field from a stored array (sourceLayer -1: each layer's own), or new records (code 9).
    // An unreadable source restores the records, saves nothing and returns false.
    bool ApplySourceData(const QString& sourceKey, int sourceLayer, int sourcePeriod, int sourceSpecies, int code,
                         int allLayers, int field, const QString& area, int destinationPeriod) override;
    QString lastDataToolMessage;  // the failure of the last array read of ImportFieldValues
    // The matrix view: each value field of the record table as an array of the current layer, a
    // cell holding the value of its first record (0 without one); an edited cell writes back into
    // that record, and a cell without a record stays without one.
    QMap<QString, QList<double>> GetDataMap() const override;
    QMap<QString, QList<double>> GetValueRangeMap() const override;
    void SetDataMap(const QMap<QString, QList<double>>& map) override;

protected:
    // How a package's list lines are written beside the field table's values: the prefix of its
    // PEST parameters' names, the item number of its comment, and how a line ends (Bare: after
    // the values; Commented: a blank, on a period's first line `commentLead` and the comment;
    // CommentedOutsideTemplates: the same, but bare in a PEST template); the package's option
    // that decides which columns a line holds (RecordField::listedFrom; the import reads them
    // too) and what stands between the values and the auxiliary variables.
    struct ListLineForm
    {
        enum End { Bare, Commented, CommentedOutsideTemplates };
        const char* pestPrefix = "";
        End end = Commented;
        const char* commentLead = "";
        const char* item = "6.";
        int option = std::numeric_limits<int>::max();
        const char* auxiliaryLead = "";
    };
    virtual ListLineForm listLineForm() const { return {}; }
    // The auxiliary variables the record reads into its own fields (the field table's).
    QStringList ownAuxiliaryNames() const override
    {
        if constexpr (RecordHasFieldTable<Record>::value)
            return Record::fields().auxiliaryNames();
        else
            return {};
    }
    // The auxiliary variables the package's file carries (the field table's, by the transport
    // model's flags), one bit per position.
    unsigned writtenAuxiliaries() const
    {
        if constexpr (RecordHasFieldTable<Record>::value)
            return Record::fields().writtenAuxiliaries(this->transport());
        else
            return 0;
    }
    // One file line (without CR LF) appended to text; first: the period's first record;
    // pestNames: set for the PEST template (the names of the defined PEST parameters);
    // auxiliaries: writtenAuxiliaries(). By default the field table's values in the package's
    // line form.
    virtual void appendRecordLine(ArrayTextBuffer& text, const Record& record, bool first,
                                  const QStringList* pestNames, unsigned auxiliaries) const
    {
        if constexpr (RecordHasFieldTable<Record>::value) {
            const ListLineForm form = listLineForm();
            Record::fields().appendListLine(text, record, auxiliaries, QLatin1String(form.pestPrefix), pestNames,
                                            form.option, form.auxiliaryLead);
            appendOtherAuxiliaryValuesOf(text, record, 0);
            if (form.end == ListLineForm::Bare || (pestNames && form.end == ListLineForm::CommentedOutsideTemplates))
                return;
            text.appendBlank();
            if (first) {
                text.append(form.commentLead);
                text.append(Record::fields().listComment(form.item));
            }
        }
    }
    // The values of the auxiliary variables the program has no use for but keeps from an import.
    template <class R>
    auto appendOtherAuxiliaryValuesOf(ArrayTextBuffer& text, const R& record, int) const
        -> decltype(record.otherAuxiliary, void())
    {
        appendOtherAuxiliaryValues(text, record.otherAuxiliary);
    }
    template <class R>
    void appendOtherAuxiliaryValuesOf(ArrayTextBuffer&, const R&, long) const
    {
    }
    // The records of the period's effective period that `isSource` takes, as transport sources
    // of the kind's source type with their concentrations; none while includeConcInTransportModel is off
    // or the package is inactive.
    QList<ss> concentrationSources(int period, const std::function<bool(const Record&)>& isSource)
    {
        QList<ss> sources;
        if (!includesConcInTransportModel() || !Active)
            return sources;
        bool found = false;
        for (const Record& record : LoadCells(GetEffectivePeriod(period), found)) {
            if (isSource && !isSource(record))
                continue;
            ss source = sinkSourceAt(record.Layer, record.Row, record.Column);
            source.conc = record.conc;
            sources.append(source);
        }
        return sources;
    }
    // The package's judgement of a period's records, written to the log; false for an error.
    virtual bool CheckPeriodCells(const RecordList& cells, QTextStream& log) = 0;

    // A line's values after layer, row and column: the record's list columns.
    int importLineValueCount() const override
    {
        if constexpr (RecordHasFieldTable<Record>::value)
            return std::max(1, Record::fields().listColumnCount(listLineForm().option));
        else
            return ZModflowListPackageBase::importLineValueCount();
    }

    // The record of an imported list line; parameter is null for a plain line. The base sets
    // the values in order, multiplied by Parval on a parameter line.
    virtual Record importedRecord(const ListLine& line, const ImportedParameter* parameter) const
    {
        Record record = newRecord(line.layer, line.row, line.column);
        for (int i = 0; i < line.values.size(); ++i)
            record.setValue(i, parameter ? line.values.at(i) * parameter->parameter->Parval : line.values.at(i));
        return record;
    }
    // For records with a conductance, its factor and a PEST parameter number (RIV, DRN): the
    // value on a parameter line is the factor of the parameter's value, and the record takes the
    // instance's running number as its parameter number.
    static void applyConductanceParameter(Record& record, const ImportedParameter* parameter)
    {
        if (!parameter)
            return;
        record.Condfact = record.Cond;
        record.Cond = SinglePrecision::product(record.Cond, parameter->parameter->Parval);
        record.parameterNumber = parameter->instanceNumber;
    }
    // "<prefix><n>@<mean value>" per parameter number 1 ... 9999 of the used periods' records,
    // ascending, the mean of the value PEST estimates (the table's PEST field: a conductance, a
    // well's rate); activeOnly keeps those naming an active PEST parameter.
    QStringList pestParameters(const QString& prefix, bool activeOnly);
    // The estimates taken into the PEST field of the used periods' records whose parameter
    // number names an estimated parameter "<prefix><n>"; a period is stored when a value changed.
    PestEstimates::Taken takeRecordEstimates(const QString& prefix, const PestEstimates& estimates);
    // Whether the running import reads the MODFLOW-96 form.
    bool plainFormImport() const { return m_PlainFormImport; }
    // Names, colours and file names; registers the package with its model and reads its stored
    // settings.
    void setIdentity(const Identity& identity);

    // Where the data tools' changes over periods read and store a period's records: its own
    // rows (a package with one list for the run keeps that list instead).
    virtual RecordList storedRecords(int period, bool& found) { return LoadCells(period, found); }
    virtual bool storeRecords(int period, const RecordList& records, bool updateStatus)
    {
        return SaveCells(period, records, updateStatus);
    }
    // Why a cell file's record is left out of its import (empty: it is taken); the import then
    // names the records left out.
    virtual QString cellFileRecordProblem(const Record&) const { return {}; }
    // Whether a cell file's record stays in its import at all; one that does not is passed over
    // silently, as records outside the grid are.
    virtual bool cellFileRecordFits(const Record&) const { return true; }
    // A cell file read whole and accepted: its option line (empty without one) and its records,
    // before they replace the package's.
    virtual void cellFileRead(const QString& /*optionLine*/, RecordList& /*records*/) {}
    // Whether an array file's values reach the records of every layer, not only the current one's.
    virtual bool fieldImportAllLayers() const { return false; }

    // The form in which an imported period's records are stored (CHD merges a cell's records).
    virtual RecordList importedPeriodForm(const RecordList& records) const { return records; }
    // A stress period's records as the engine holds them once it has read the period (its own
    // lines', or the previous period's that it reuses, then its parameters'), each with the line
    // of `fileName` that gave it (a parameter's record the line naming the parameter).
    virtual void importedPeriodRead(int /*period*/, const RecordList& /*records*/, const QVector<int>& /*lines*/,
                                    const QString& /*fileName*/, QTextStream& /*log*/)
    {
    }

    bool loadPeriodForOutput(int period) override
    {
        bool found = false, intact = true;
        m_OutputCells = LoadCells(period, found, intact);
        return intact;
    }
    // The period's records decoded one at a time straight into their lines, which wait in memory
    // for item 5's count: no list of the period is made. Whether a record goes into the file is
    // asked once.
    int writeUsedPeriod(QTextStream& out, QTextStream* log, int period, const QStringList* pestNames) override;
    // Each stored record of the period in turn (none for a period without rows); false when its
    // rows cannot be read.
    bool visitStoredRecords(int period, const std::function<void(const Record&)>& use);
    // Whether a record of a period being written goes into the file (all of them by default).
    virtual bool writtenToFile(const Record&) const { return true; }
    // Whether the build log names the records outside the grid that the file leaves out.
    virtual bool logsRecordsOutsideGrid() const { return false; }
    // Whether a record is drawn on the map, and the value whose sign picks its colour.
    virtual bool displayed(const Record&) const { return true; }
    virtual double displayValue(const Record& record) const { return record.value(0); }
    bool insideGrid(const Record& record) const
    {
        return record.Layer >= 0 && record.Layer < gridSize(2) && record.Row >= 0 && record.Row < gridSize(1)
               && record.Column >= 0 && record.Column < gridSize(0);
    }
    // The build-log line of a record outside the grid (period 1-based).
    static QString outsideGridText(const Record& record, int period)
    {
        return QStringLiteral("...Stress Period %1: the cell [%2, %3, %4] lies outside the model grid "
                              "and is not written.\r\n")
            .arg(period)
            .arg(record.Layer + 1)
            .arg(record.Row + 1)
            .arg(record.Column + 1);
    }
    // Moves every record of the current period (of every period with data when allPeriods) to the
    // highest active layer whose bottom is at or below the record's elevation, else to the lowest
    // active layer; a column without active layers keeps its records' layers. The periods are
    // stored without changing their status; the current one is marked as used first.
    void moveToLayersAt(bool allPeriods, const std::function<double(const Record&)>& elevation);
    bool checkOutputRecords(QTextStream& log) override
    {
        const bool passed = CheckPeriodCells(m_OutputCells, log);
        m_OutputCells.clear();
        return passed;
    }
    // IBOUND of each record's cell (1 where the layer's array is missing or short).
    QList<double> iboundOfCells(const RecordList& cells) const
    {
        return layerArrayOfCells(cells, modelDataTypeName(XEnum::MDT_IBOUND), 1.0);
    }
    // Values of a stored layer array at each record's cell (`initial` where it is missing or short).
    QList<double> layerArrayOfCells(const RecordList& cells, const QString& arrayName, double initial) const;

    // Writes the findings in order, or "  [Pass]" when none is noted; false when an error lists a record.
    bool reportFindings(const RecordList& cells, QTextStream& log, const QList<CellFinding>& findings) const
    {
        return reportCellFindings(cells.size(), [&cells](int i) -> const ModflowCell& { return cells.at(i); }, log,
                                  findings);
    }

    RecordList m_OutputCells;  // a period held while a writer or the check runs

private:
    void applyShapeRecords(const QList<cell>& records, int valueIndex, bool polyline);
    void applyAllShapeValues(const QList<cell>& records, bool polyline, const ShapeRules& rules);
    void applyOneShapeValue(const QList<cell>& records, int valueIndex, bool polyline, const ShapeRules& rules);
    void finishShapeApply();
    bool storeShapeValues(QList<double>& values, QList<double>& conc, bool& autoLayer, const ShapeEditRequest& request);
    void applyReset(const CellEditRequest& request);
    void setIndices(Record& record) const;
    static void setIndices(Record& record, int ncol, int nrow);
    // How a stored record is read from its version 1.0 element, and completed with its indices.
    static std::function<bool(QXmlStreamReader&, Record&)> recordFromXml();
    std::function<void(Record&)> storedRecordIndexing() const;
    RecordList instancesAt(int index3D) const;
    bool paste(const RecordList& buffer, int layer, int row, int column);
    void savePeriodIfValid(int period)
    {
        if (period >= 0)
            SaveCells(period, m_Cells, true);
    }
    QList<double> highlightValues(const std::function<int(const Record&)>& slot, int size) const;
    int refine(const QList<int>& counts, int presentSize, int Record::*coordinate);
    // Whether a cell (2-D index) lies in the area a data tool names; no area: everywhere.
    std::function<bool(int index2D)> dataToolArea(const QString& area) const;
    void afterDataToolChange();

    bool m_PlainFormImport = false;
    QString m_GroupLabel;
    QString m_GroupKey;
};

// ---- Identity and the conductance packages' PEST names ----

template <class Record>
QList<ZModflowListPackageBase::PropertyRow> ZModflowListPackage<Record>::cellInfoRows(int index3D) const
{
    int column = 0, row = 0, layer = 0;
    grid().GetColumnRowLayer(column, row, layer, index3D);
    QList<PropertyRow> rows;
    rows.append(CellPropertyRow::unnamedHeader(layer, row, column));
    const RecordList here = CellInstances(layer, row, column);
    const int precision = displayPrecision();
    for (int i = 0; i < here.size(); ++i) {
        rows.append(CellPropertyRow::unnamedInstance(i + 1));
        rows += here.at(i).propertyRows(precision);
    }
    if (here.isEmpty())
        rows.append(CellPropertyRow::unnamedNone());
    return rows;
}

template <class Record>
void ZModflowListPackage<Record>::setIdentity(const Identity& identity)
{
    setKindIdentity(identity.kind);
    setAllColors(identity.color);
    m_fOpacity = 90;
    setShapeValueCount(identity.shapeValueCount);
    setCellDataVersion(kCurrentCellDataVersion);
    m_GroupLabel = identity.groupLabel;
    m_GroupKey = identity.groupKey;
    joinModel();
}

template <class Record>
QStringList ZModflowListPackage<Record>::pestParameters(const QString& prefix, bool activeOnly)
{
    const RecordField<Record>* estimated = Record::fields().pestField();
    ListPackagePest::Sums sums;
    const int nper = grid().GetNumberOfStressPeriods();
    for (int period = 0; period < nper; ++period) {
        if (!PeriodInUse(period))
            continue;
        bool found = false;
        for (const Record& record : LoadCells(period, found))
            ListPackagePest::add(sums, record.parameterNumber, estimated->get(record));
    }
    const QStringList entries = ListPackagePest::entries(sums, prefix);
    return activeOnly ? PestParameterNames::filterPestParameters(modelServices().activePestParameterNames(), entries) : entries;
}

template <class Record>
PestEstimates::Taken ZModflowListPackage<Record>::takeRecordEstimates(const QString& prefix, const PestEstimates& estimates)
{
    PestEstimates::Taken taken;
    const RecordField<Record>* estimated = Record::fields().pestField();
    const int nper = grid().GetNumberOfStressPeriods();
    for (int period = 0; period < nper && estimated; ++period) {
        if (!PeriodInUse(period))
            continue;
        bool found = false, intact = true;
        RecordList records = LoadCells(period, found, intact);
        PestEstimates::Taken here;
        ListPackagePest::takeEstimates(records, estimated->realMember(), prefix, estimates, here);
        if (here.changed && found && intact)
            SaveCells(period, records, false);
        taken.add(here);
    }
    return taken;
}

// ---- Storage ----

template <class Record>
typename ZModflowListPackage<Record>::RecordList ZModflowListPackage<Record>::LoadCells(int period, bool& found,
                                                                                           bool& intact)
{
    RecordList cells;
    intact = true;
    // The header and the chunks through one open connection.
    const ZDatabase::ReadScope rows(ModelDataStore::workingDatabasePath());
    const int count = ReadCellsHeader(period, found);
    if (!found)
        return cells;
    const std::function<void(Record&)> indexed = storedRecordIndexing();
    if constexpr (RecordStoredAsXml<Record>::value)
        intact = readCellsXml(period, count, cells, recordFromXml(), indexed);
    else
        intact = readCellsAfterHeader(period, count, cells, recordFromXml(), indexed);
    if (!intact)
        cells.clear();
    return cells;
}

template <class Record>
std::function<bool(QXmlStreamReader&, Record&)> ZModflowListPackage<Record>::recordFromXml()
{
    return [](QXmlStreamReader& reader, Record& record) {
        record.readXmlAttributes(reader.attributes());
        reader.skipCurrentElement();
        return true;
    };
}

template <class Record>
std::function<void(Record&)> ZModflowListPackage<Record>::storedRecordIndexing() const
{
    const int ncol = gridSize(0), nrow = gridSize(1);
    return [ncol, nrow](Record& record) { setIndices(record, ncol, nrow); };
}

template <class Record>
bool ZModflowListPackage<Record>::visitStoredRecords(int period, const std::function<void(const Record&)>& use)
{
    if constexpr (RecordStoredAsXml<Record>::value) {
        bool found = false, intact = true;
        for (const Record& record : LoadCells(period, found, intact))
            use(record);
        return intact;
    } else {
        const ZDatabase::ReadScope rows(ModelDataStore::workingDatabasePath());
        bool found = false;
        const int count = ReadCellsHeader(period, found);
        return !found || visitCellsAfterHeader<Record>(period, count, recordFromXml(), storedRecordIndexing(), use);
    }
}

template <class Record>
int ZModflowListPackage<Record>::writeUsedPeriod(QTextStream& out, QTextStream* log, int period,
                                                 const QStringList* pestNames)
{
    QByteArray& lines = heldPeriodLines();
    QString skipped;
    int written = 0;
    {
        QBuffer device(&lines);
        device.open(QIODevice::WriteOnly);
        QTextStream periodText(&device);
        periodText.setCodec(out.codec());
        ArrayTextBuffer text(periodText);
        const unsigned auxiliaries = writtenAuxiliaries();
        const bool logsOutside = logsRecordsOutsideGrid();
        const bool intact = visitStoredRecords(period, [&](const Record& record) {
            if (logsOutside && !insideGrid(record))
                skipped += outsideGridText(record, period + 1);
            if (!writtenToFile(record))
                return;
            appendRecordLine(text, record, written == 0, pestNames, auxiliaries);
            text.appendLineEnd();
            ++written;
        });
        if (!intact)
            throw std::runtime_error(unreadablePeriodText(period + 1).toStdString());
    }
    writePeriodStart(out, log, period, written, skipped);
    appendEncodedText(out, lines);
    return written;
}

template <class Record>
bool ZModflowListPackage<Record>::SaveData(int period, int layer, int species)
{
    Q_UNUSED(species);
    if (period < 0)
        return false;
    // The cells first: they mark the period as used, and the settings then store that mark.
    bool saved = SaveCells(period, m_Cells, true);
    saved = SetBasicSettingsXML() && saved;
    const QString id = modelId();
    saved = ZModflowUtility::savePolygonsToDBXML(id, QStringLiteral("ModelData"),
                                                 key() + QStringLiteral("_polygonsXML"), layer, period, -1, polygons) &&
            saved;
    saved = ZModflowUtility::savePolylinesToDBXML(id, QStringLiteral("ModelData"),
                                                  key() + QStringLiteral("_polylinesXML"), layer, period, -1, polylines)
            && saved;
    return saved;
}

template <class Record>
bool ZModflowListPackage<Record>::LoadData(int period, int layer, int species, bool force, bool withPolygons)
{
    const int effective = GetEffectivePeriod(period);
    bool found = true;
    if (period != loadedPeriod() || force) {
        ClearCurrentData();
        m_Cells = LoadCells(effective, found);
        RefreshDisplayCells(period);
        setLoadedPeriod(period);
        setLoadedLayer(layer);
        setLoadedSpecies(species);
    } else {
        RefreshDisplayCells(period);
    }
    if (withPolygons && (period != shapesPeriod() || layer != shapesLayer() || force)) {
        const QString id = modelId();
        ZModflowUtility::getPolygonsFromDBXML(id, QStringLiteral("ModelData"), key() + QStringLiteral("_polygonsXML"),
                                              layer, effective, -1, polygons);
        ZModflowUtility::getPolylinesFromDBXML(id, QStringLiteral("ModelData"), key() + QStringLiteral("_polylinesXML"),
                                               layer, effective, -1, polylines, shapeValueCount());
        setShapesLayer(layer);
        setShapesPeriod(period);
    }
    setDataLoaded(true);
    return found;
}

template <class Record>
bool ZModflowListPackage<Record>::LoadPeriodData(int period)
{
    if (!HasPeriodData(period))
        return false;
    ClearCurrentData();
    bool found = false;
    m_Cells = LoadCells(period, found);
    return found;
}

template <class Record>
bool ZModflowListPackage<Record>::CopyLayerData(int period, int species, int fromLayer, int toLayer)
{
    Q_UNUSED(species);
    if (copiesShapesWithLayer() && period >= 0) {
        const QString id = modelId();
        for (const QString& suffix : {QStringLiteral("_polygonsXML"), QStringLiteral("_polylinesXML")}) {
            QByteArray rows;
            if (ModelDataStore::readByteArray(id, QStringLiteral("ModelData"), key() + suffix, fromLayer, period, -1,
                                              rows))
                ModelDataStore::writeByteArray(id, QStringLiteral("ModelData"), key() + suffix, toLayer, period, -1,
                                               rows);
        }
    }
    RecordList copies;
    for (const Record& record : qAsConst(m_Cells))
        if (record.Layer == fromLayer) {
            copies.append(record);
            place(copies.last(), toLayer, record.Row, record.Column);
        }
    m_Cells.erase(std::remove_if(m_Cells.begin(), m_Cells.end(), [toLayer](const Record& r) { return r.Layer == toLayer; }),
                  m_Cells.end());
    m_Cells += copies;
    RefreshDisplayCells(period);
    return period < 0 || SaveCells(period, m_Cells, true);
}

// ---- Cells ----

template <class Record>
void ZModflowListPackage<Record>::setIndices(Record& record) const
{
    setIndices(record, gridSize(0), gridSize(1));
}

template <class Record>
void ZModflowListPackage<Record>::setIndices(Record& record, int ncol, int nrow)
{
    record.cellindex2D = record.Column + record.Row * ncol;
    record.cellindex3D = record.Column + (record.Row + record.Layer * nrow) * ncol;
}

template <class Record>
void ZModflowListPackage<Record>::place(Record& record, int layer, int row, int column) const
{
    place(record, layer, row, column, gridSize(0), gridSize(1));
}

template <class Record>
void ZModflowListPackage<Record>::place(Record& record, int layer, int row, int column, int ncol, int nrow)
{
    record.Layer = layer;
    record.Row = row;
    record.Column = column;
    setIndices(record, ncol, nrow);
}

template <class Record>
typename ZModflowListPackage<Record>::RecordList ZModflowListPackage<Record>::CellInstances(int layer, int row,
                                                                                               int column) const
{
    RecordList found;
    for (const Record& record : m_Cells)
        if (record.Layer == layer && record.Row == row && record.Column == column)
            found.append(record);
    return found;
}

template <class Record>
typename ZModflowListPackage<Record>::RecordList ZModflowListPackage<Record>::instancesAt(int index3D) const
{
    int column = 0, row = 0, layer = 0;
    grid().GetColumnRowLayer(column, row, layer, index3D);
    return CellInstances(layer, row, column);
}

template <class Record>
void ZModflowListPackage<Record>::ReplaceCellInstances(int layer, int row, int column, const RecordList& records)
{
    m_Cells.erase(std::remove_if(m_Cells.begin(), m_Cells.end(),
                                 [&](const Record& r) { return r.Layer == layer && r.Row == row && r.Column == column; }),
                  m_Cells.end());
    for (Record record : records) {
        place(record, layer, row, column);
        m_Cells.append(record);
    }
}

template <class Record>
double ZModflowListPackage<Record>::GetCellValue(int index3D, int valueIndex)
{
    for (const Record& record : qAsConst(m_Cells))
        if (record.cellindex3D == index3D)
            return record.value(valueIndex);
    return 0.0;
}

template <class Record>
double ZModflowListPackage<Record>::GetCurrentCellValue()
{
    m_CurrentCellInstances = CellInstances(grid().currentLayer, grid().currentRow, grid().currentColumn);
    return m_CurrentCellInstances.isEmpty() ? 0.0 : m_CurrentCellInstances.constFirst().value(0);
}

template <class Record>
bool ZModflowListPackage<Record>::SetCurrentCellValue()
{
    ReplaceCellInstances(grid().currentLayer, grid().currentRow, grid().currentColumn, m_CurrentCellInstances);
    RefreshDisplayCells(grid().currentStressPeriod);
    setModifiedFlags();
    return true;
}

template <class Record>
void ZModflowListPackage<Record>::RefreshDisplayCells(int)
{
    // The cells of a list held by nobody else are written over in place: a refresh of a large
    // list then frees and allocates no cell.
    if (!m_displayCells.isDetached())
        m_displayCells.clear();
    m_displayCells.reserve(m_Cells.size());
    ModflowCell blank;
    blank.DataVersion = 1.0;
    const int kept = m_displayCells.size();
    int shownCount = 0;
    for (const Record& record : qAsConst(m_Cells)) {
        if (!displayed(record))
            continue;
        if (shownCount < kept)
            m_displayCells[shownCount] = blank;
        else
            m_displayCells.append(blank);
        ModflowCell& shown = m_displayCells[shownCount++];
        shown.Layer = record.Layer;
        shown.Row = record.Row;
        shown.Column = record.Column;
        shown.values[0] = displayValue(record);
    }
    m_displayCells.erase(m_displayCells.begin() + shownCount, m_displayCells.end());
}

template <class Record>
void ZModflowListPackage<Record>::moveToLayersAt(bool allPeriods, const std::function<double(const Record&)>& elevation)
{
    if (!grid().discretization)
        return;
    const ZModflowDiscretization& dis = *grid().discretization;
    const int current = grid().currentStressPeriod;
    SetPeriodStatus(current, 1, 1);
    const int nlay = gridSize(2);
    auto layerFor = [&](const Record& record) {
        if (record.Column < 0 || record.Column >= gridSize(0) || record.Row < 0 || record.Row >= gridSize(1))
            return record.Layer;
        const double z = elevation(record);
        auto active = [&](int layer) {
            return grid().GetCellValue(grid().GetCellIndex3D(record.Column, record.Row, layer),
                                       modelDataTypeName(XEnum::MDT_IBOUND)) != 0.0;
        };
        for (int layer = 0; layer < nlay; ++layer)
            if (active(layer) && dis.GetCellBottom(record.Column, record.Row, layer) <= z)
                return layer;
        for (int layer = nlay - 1; layer >= 0; --layer)
            if (active(layer) && dis.GetCellBottom(record.Column, record.Row, layer) > z)
                return layer;
        return record.Layer;
    };
    const int nper = grid().GetNumberOfStressPeriods();
    for (int period = 0; period < nper; ++period) {
        if (period != current && !allPeriods)
            continue;
        const auto status = periodDataStatus().constFind(period);
        if (status == periodDataStatus().constEnd() || status->ExistenceFlag <= 0)
            continue;
        RecordList cells;
        if (period == current) {
            cells = m_Cells;
        } else {
            bool found = false;
            cells = LoadCells(period, found);
            if (!found)
                continue;
        }
        for (Record& record : cells)
            place(record, layerFor(record), record.Row, record.Column);
        if (period == current) {
            m_Cells = cells;
            RefreshDisplayCells(period);
            if (item())
                item()->updateObject(false);
            emit modelNotices().cellDataChanged(
                grid().GetCellIndex3D(grid().currentColumn, grid().currentRow, grid().currentLayer));
        }
        SaveCells(period, cells, false);
    }
}

// ---- Sections and highlights ----

template <class Record>
bool ZModflowListPackage<Record>::paste(const RecordList& buffer, int layer, int row, int column)
{
    ReplaceCellInstances(layer, row, column, buffer);
    RefreshDisplayCells(grid().currentStressPeriod);
    setModifiedFlags();
    return true;
}

template <class Record>
void ZModflowListPackage<Record>::CopyRowData(int period, int, int fromRow, int toRow)
{
    RecordList copies;
    for (const Record& record : qAsConst(m_Cells))
        if (record.Row == fromRow) {
            copies.append(record);
            place(copies.last(), record.Layer, toRow, record.Column);
        }
    m_Cells.erase(std::remove_if(m_Cells.begin(), m_Cells.end(), [toRow](const Record& r) { return r.Row == toRow; }),
                  m_Cells.end());
    m_Cells += copies;
    SaveRowSection(period, -1, toRow, true);
    RefreshDisplayCells(period);
}

template <class Record>
void ZModflowListPackage<Record>::CopyColumnData(int period, int, int fromColumn, int toColumn)
{
    RecordList copies;
    for (const Record& record : qAsConst(m_Cells))
        if (record.Column == fromColumn) {
            copies.append(record);
            place(copies.last(), record.Layer, record.Row, toColumn);
        }
    m_Cells.erase(
        std::remove_if(m_Cells.begin(), m_Cells.end(), [toColumn](const Record& r) { return r.Column == toColumn; }),
        m_Cells.end());
    m_Cells += copies;
    SaveColumnSection(period, -1, toColumn, true);
    RefreshDisplayCells(period);
}

template <class Record>
QList<double> ZModflowListPackage<Record>::highlightValues(const std::function<int(const Record&)>& slot, int size) const
{
    QList<double> sums;
    QList<int> counts;
    for (int i = 0; i < size; ++i) {
        sums.append(0.0);
        counts.append(0);
    }
    const int valueIndex =
        floodFillParameter() >= 0 && floodFillParameter() < Record::valueCount() ? floodFillParameter() : 0;
    for (const Record& record : m_Cells) {
        const int i = slot(record);
        if (i < 0 || i >= size)
            continue;
        sums[i] += record.value(valueIndex);
        ++counts[i];
    }
    for (int i = 0; i < size; ++i)
        if (counts.at(i) > 0)
            sums[i] /= counts.at(i);
    return sums;
}

template <class Record>
QList<double> ZModflowListPackage<Record>::LayerHighlightValues(int layer) const
{
    const int ncol = gridSize(0);
    return highlightValues([&](const Record& r) { return r.Layer == layer && r.Column < ncol ? r.Column + r.Row * ncol : -1; },
                           ncol * gridSize(1));
}

template <class Record>
QList<double> ZModflowListPackage<Record>::RowSectionHighlightValues(int row) const
{
    const int ncol = gridSize(0);
    return highlightValues([&](const Record& r) { return r.Row == row && r.Column < ncol ? r.Layer * ncol + r.Column : -1; },
                           gridSize(2) * ncol);
}

template <class Record>
QList<double> ZModflowListPackage<Record>::ColumnSectionHighlightValues(int column) const
{
    const int nrow = gridSize(1);
    return highlightValues(
        [&](const Record& r) { return r.Column == column && r.Row < nrow ? r.Layer * nrow + r.Row : -1; },
        gridSize(2) * nrow);
}

// ---- Refinement ----

template <class Record>
int ZModflowListPackage<Record>::refine(const QList<int>& counts, int presentSize, int Record::*coordinate)
{
    const int total = refinedTotal(counts);
    if (total == presentSize)
        return total;
    const QList<int> first = refinedFirstIndices(counts);
    RecordList refined;
    refined.reserve(m_Cells.size());
    for (const Record& record : qAsConst(m_Cells)) {
        const int k = record.*coordinate;
        if (k < 0 || k >= counts.size()) {
            refined.append(record);
            refinedOtherCells(refined.last(), coordinate, first);
            continue;
        }
        const int parts = counts.at(k);
        for (int j = 0; j < parts; ++j) {
            Record part = record;
            part.*coordinate = first.at(k) + j;
            refinedOtherCells(part, coordinate, first);
            for (int v = 0; v < Record::valueCount(); ++v)
                if (Record::refinement(v) == ValueRefinement::Split)
                    part.setValue(v, record.value(v) / parts);
            refined.append(part);
        }
    }
    m_Cells = refined;
    return total;
}

template <class Record>
int ZModflowListPackage<Record>::RefineColumns(const QList<int>& counts)
{
    return refine(counts, gridSize(0), &Record::Column);
}

template <class Record>
int ZModflowListPackage<Record>::RefineRows(const QList<int>& counts)
{
    return refine(counts, gridSize(1), &Record::Row);
}

template <class Record>
int ZModflowListPackage<Record>::RefineLayers(const QList<int>& counts)
{
    return refine(counts, gridSize(2), &Record::Layer);
}

// ---- Cell dialogs ----

template <class Record>
typename ZModflowListPackage<Record>::CellEditRequest
ZModflowListPackage<Record>::cellEditRequest(CellEditPlace place, int layer, int row, int column)
{
    CellEditRequest request;
    request.place = place;
    if (place == CellEditPlace::Reset) {
        layer = grid().currentLayer;
        row = grid().currentRow;
        column = grid().currentColumn;
    }
    if (place == CellEditPlace::CurrentCell)
        prepareCurrentCellEdit();
    request.layer = layer;
    request.row = row;
    request.column = column;
    request.instances = CellInstances(layer, row, column);
    if (request.instances.isEmpty())
        request.instances.append(newRecord(layer, row, column));
    request.includeConc = includesConcInTransportModel();
    if (place == CellEditPlace::CurrentCell)
        request.packageOption = cellEditOption();
    return request;
}

template <class Record>
void ZModflowListPackage<Record>::applyCellEdit(const CellEditRequest& request)
{
    if (request.place == CellEditPlace::Reset) {
        applyReset(request);
        return;
    }
    const int layer = request.layer, row = request.row, column = request.column;
    setModifiedFlags();
    setIncludeConcInTransportModel(request.includeConc);
    if (request.place == CellEditPlace::CurrentCell && request.packageOption)
        setCellEditOption(*request.packageOption);
    RecordList kept;
    for (Record record : qAsConst(request.instances))
        if (keptAfterEdit(record)) {
            place(record, layer, row, column);
            kept.append(record);
        }
    ReplaceCellInstances(layer, row, column, kept);
    if (request.place == CellEditPlace::CurrentCell)
        m_CurrentCellInstances = kept;
    else if (request.place == CellEditPlace::RowSection)
        m_RowSectionCells = kept;
    else
        m_ColumnSectionCells = kept;
    afterCellEdit(layer, row, column);
}

template <class Record>
void ZModflowListPackage<Record>::applyReset(const CellEditRequest& request)
{
    setModifiedFlags();
    setIncludeConcInTransportModel(request.includeConc);
    m_CurrentCellInstances = request.instances;
    RecordList kept;
    for (const Record& record : qAsConst(request.instances))
        if (keptAfterEdit(record))
            kept.append(record);
    const int ncol = gridSize(0), nrow = gridSize(1), nlay = gridSize(2);
    const bool wholeModel = request.scope == 1;
    if (wholeModel)
        m_Cells.clear();
    else
        m_Cells.erase(std::remove_if(m_Cells.begin(), m_Cells.end(),
                                     [&](const Record& r) { return r.Layer == request.layer; }),
                      m_Cells.end());
    const int firstLayer = wholeModel ? 0 : request.layer;
    const int lastLayer = wholeModel ? nlay - 1 : request.layer;
    for (int layer = firstLayer; layer <= lastLayer; ++layer)
        for (int row = 0; row < nrow; ++row)
            for (int column = 0; column < ncol; ++column)
                for (Record record : qAsConst(kept)) {
                    place(record, layer, row, column);
                    m_Cells.append(record);
                }
    afterReset();
    RefreshDisplayCells(grid().currentStressPeriod);
    if (item())
        item()->updateObject(false);
    emit modelNotices().cellDataChanged(grid().GetCellIndex3D(request.column, request.row, request.layer));
}

// ---- Import ----

// The values of the other auxiliary variables go to a record that carries them (a tabled one).
template <class R>
auto keepOtherAuxiliary(R& record, const QList<double>& values, int) -> decltype(record.otherAuxiliary = values, void())
{
    record.otherAuxiliary = values;
}
template <class R>
void keepOtherAuxiliary(R&, const QList<double>&, long)
{
}

template <class Record>
bool ZModflowListPackage<Record>::ImportListFile(QTextStream& log, const QString& requestedName, bool withParameters)
{
    log << QStringLiteral("Import %1 %2\r\n").arg(m_qsDescription, requestedName);
    setProgressStep(ProgressStep::Import);
    QString fileName = requestedName;
    int unit = ZModflowUtility::unknownUnit;
    if (!engineFiles().LocateInputFile(&log, fileName, unit, fileType().toLower()))
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        log << QStringLiteral("Could not open the file %1\r\n").arg(fileName);
        return false;
    }
    QTextStream in(&file);
    const ModflowInputReader counted(in, file.fileName());
    ImportLines lines(in);
    // A list's OPEN/CLOSE name resolves beside the file, as its arrays' do.
    const ModflowFileModel::ReadingFolderScope folder(engineFiles(), QFileInfo(fileName).absolutePath());
    const bool freeFormat = runSettings().freeFormatInput;
    const int nper = grid().GetNumberOfStressPeriods();
    const bool keep = keepsDataOnImport();
    importStarting();
    try {
        ListFileHeader header;
        if (!readListFileHeader(lines, log, withParameters, freeFormat, header))
            return false;
        const int headerLine = lines.lineNumber();
        requireActiveRoom(lines, header);
        importedHeader(header);
        // The MODFLOW-96 form carries no auxiliary variables the engine reads.
        const QStringList readAuxiliaries = plainFormImport() ? QStringList() : header.auxiliaryNames;
        const QList<int> otherColumns = importOtherAuxiliary(readAuxiliaries, lines, headerLine, log);
        const auto withOthers = [&](Record record, const ListLine& parsed) {
            QList<double> values;
            for (int column : otherColumns)
                values.append(parsed.auxiliaryValues.value(column));
            if (!values.isEmpty())
                keepOtherAuxiliary(record, values, 0);
            return record;
        };

        bool saidMissingFields = false;
        QList<Parameter> parameters;
        int instanceNumber = 0;
        qint64 listEntries = 0;
        for (int p = 0; p < header.parameterCount; ++p) {
            Parameter parameter;
            const QString definition = lines.required(QStringLiteral("the parameter definitions"));
            QString problem;
            if (!parameter.readDefinition(definition, this->parameterValues(), &problem))
                lines.refuse(problem);
            problem = engineFiles().parameterNameProblem(parameter.PARNAM,
                                                  ModflowInputReader::location(lines.fileName(), lines.lineNumber()));
            if (!problem.isEmpty())
                lines.refuse(problem);
            listEntries += parameter.NLST * parameter.NUMINST;
            problem = importedParameterProblem(parameter.PARTYP, listEntries, header);
            if (!problem.isEmpty())
                lines.refuse(problem);
            for (int i = 0; i < parameter.NUMINST; ++i) {
                typename Parameter::Instance instance;
                if (parameter.timeVarying)
                    instance.INSTNAM =
                        freeFields(lines.required(QStringLiteral("the parameter instances"))).value(0).toUpper();
                const ImportedParameter source{&parameter, p + 1, ++instanceNumber};
                const QString what = QStringLiteral("the parameter %1").arg(parameter.PARNAM);
                ListRecords records(*this, lines, parameter.NLST, what);
                for (int k = 0; k < parameter.NLST; ++k) {
                    QString line;
                    if (!records.next(line))
                        records.lines().required(what);
                    ListLine parsed;
                    splitListLine(line, freeFormat, importLineValueCount(), parsed);
                    records.scale(parsed);  // the values the engine holds are judged
                    requireUsableRecord(records.lines(), parsed, readAuxiliaries);
                    warnOfMissingFields(records.lines(), log, line, parsed, saidMissingFields);
                    instance.cells.append(withOthers(importedRecord(parsed, &source), parsed));
                }
                parameter.instances.append(instance);
            }
            parameters.append(parameter);
        }

        RecordList plain;
        QVector<int> plainLines;  // the line of each of them
        bool previousHadParameterRecords = false;
        int largestPeriod = 0;
        for (int period = 0; period < nper; ++period) {
            setProgressStep(ProgressStep::Import, ProgressStep::StressPeriod, period + 1, nper);
            this->tickProgress();
            const QString where = QStringLiteral("stress period %1").arg(period + 1);
            int itmp = 0, np = 0;
            QString periodLine = lines.required(where);
            while (freeFormat && periodLine.trimmed().isEmpty())  // as the engine's list-directed read
                periodLine = lines.required(where);
            // As the engine reads it: NP only when the file declares parameters.
            readPeriodCounts(lines, periodLine, freeFormat, withParameters && header.parameterCount > 0, itmp, np);
            if (period == 0 && itmp < 0)
                itmp = firstPeriodReuse(lines, log, itmp);
            QString recordFile = lines.fileName();  // where the period's own records stand
            if (itmp < 0) {
                log << QStringLiteral("....Skip Period %1\r\n").arg(period + 1);
            } else {
                log << QStringLiteral("....Read Period %1\r\n").arg(period + 1);
                plain.clear();
                plainLines.clear();
                QString line;
                ListLine parsed;  // one for every line: its lists keep their room
                const int valueCount = importLineValueCount();
                ListRecords records(*this, lines, itmp, QStringLiteral("the records of %1").arg(where));
                ImportLines& recordLines = records.lines();
                recordFile = recordLines.fileName();
                for (int k = 0; k < itmp; ++k) {
                    // What was being read is named only when the file ends early: made for every
                    // line, the text cost more than reading the line.
                    if (!records.next(line))
                        recordLines.required(QStringLiteral("record %1 of the %2 of %3").arg(k + 1).arg(itmp).arg(where));
                    splitListLine(line, freeFormat, valueCount, parsed);
                    records.scale(parsed);
                    requireUsableRecord(recordLines, parsed, readAuxiliaries);
                    warnOfMissingFields(recordLines, log, line, parsed, saidMissingFields);
                    plain.append(withOthers(importedRecord(parsed, nullptr), parsed));
                    plainLines.append(recordLines.lineNumber());
                    setIndices(plain.last());
                }
            }
            RecordList fromParameters;
            QVector<int> parameterLines;
            for (int k = 0; k < np; ++k) {
                const QStringList names = freeFields(lines.required(where).toUpper());
                const Parameter* parameter = Parameter::find(parameters, names.value(0));
                const typename Parameter::Instance* instance = parameter ? parameter->instance(names.value(1)) : nullptr;
                if (!instance)
                    lines.refuse(QStringLiteral("the parameter %1 %2 is not defined").arg(names.value(0), names.value(1)));
                fromParameters += instance->cells;
                parameterLines.insert(parameterLines.size(), instance->cells.size(), lines.lineNumber());
            }
            if (fromParameters.isEmpty())
                importedPeriodRead(period, plain, plainLines, recordFile, log);
            else
                importedPeriodRead(period, plain + fromParameters, plainLines + parameterLines, lines.fileName(), log);

            RecordList records;
            if (keep && periodDataStatus().contains(period) && periodDataStatus().value(period).ExistenceFlag > 0) {
                bool found = false, intact = true;
                records = LoadCells(period, found, intact);
                if (!intact)
                    throw std::runtime_error(unreadablePeriodText(period + 1).toStdString());
            }
            // The engine drops the parameter records of the previous period when a period
            // names none: a period that reuses one with parameter records gets its own list.
            if (itmp < 0 && np <= 0 && !keep && !previousHadParameterRecords) {
                SetPeriodStatus(period, 0, 0);
                continue;
            }
            const int active = plain.size() + fromParameters.size();
            const QString periodProblem = importedPeriodProblem(active, header);
            if (!periodProblem.isEmpty())
                lines.refuse(periodProblem);
            largestPeriod = std::max(largestPeriod, active);
            previousHadParameterRecords = !fromParameters.isEmpty();
            // A period of its lines alone stores the very list read (indexed as it was read);
            // indexing it again here would copy every record of it.
            const bool linesAlone = records.isEmpty() && fromParameters.isEmpty();
            records += plain;
            if (!fromParameters.isEmpty())  // adding even none to the shared list copies it
                records += fromParameters;
            if (!linesAlone)
                for (Record& record : records)
                    setIndices(record);
            // Every stored period holds data of its own, whether the import adds to the package
            // or replaces it.
            if (!SaveCells(period, importedPeriodForm(records), true))
                throw std::runtime_error(QStringLiteral("stress period %1 could not be stored").arg(period + 1).toStdString());
        }
        file.close();
        if (!keep)
            warnOfActiveCount(log, lines, headerLine, header, largestPeriod);
        // The settings are stored by the import's entry, ImportModflowFile, once the file is read.
        log << "...." << QCoreApplication::translate("ZModflowListPackage", "imported successfully") << ".\r\n";
        return true;
    } catch (...) {
        PackageFileSteps::logImportException(*this, &log);
    }
    return false;
}

template <class Record>
QList<double> ZModflowListPackage<Record>::layerArrayOfCells(const RecordList& cells, const QString& arrayName,
                                                              double initial) const
{
    QList<int> layers, indices;
    layers.reserve(cells.size());
    indices.reserve(cells.size());
    for (const Record& record : cells) {
        layers.append(record.Layer);
        indices.append(record.cellindex2D);
    }
    return layerArrayValues(arrayName, layers, indices, initial);
}

// ---- Polygons and polylines ----

template <class Record>
void ZModflowListPackage<Record>::ApplyPolygonIntersections(int code, const QList<cell>& records, int valueIndex)
{
    if (shapeRules().valueCount <= 0)
        return ZModflowListPackageBase::ApplyPolygonIntersections(code, records, valueIndex);
    applyShapeRecords(records, valueIndex, false);
}

template <class Record>
void ZModflowListPackage<Record>::ApplyPolylineIntersections(bool replace, const QList<cell>& records, int valueIndex)
{
    if (shapeRules().valueCount <= 0)
        return ZModflowListPackageBase::ApplyPolylineIntersections(replace, records, valueIndex);
    applyShapeRecords(records, valueIndex, true);
}

template <class Record>
void ZModflowListPackage<Record>::applyShapeRecords(const QList<cell>& records, int valueIndex, bool polyline)
{
    if (!grid().discretization)
        return;
    const ShapeRules rules = shapeRules();
    if (valueIndex < 0)
        applyAllShapeValues(records, polyline, rules);
    else if (valueIndex < rules.valueCount)
        applyOneShapeValue(records, valueIndex, polyline, rules);
    finishShapeApply();
}

template <class Record>
void ZModflowListPackage<Record>::applyAllShapeValues(const QList<cell>& records, bool polyline, const ShapeRules& rules)
{
    const int ncol = grid().GetNumberOfColumns();
    const qint64 layerSize = qint64(ncol) * grid().GetNumberOfRows();
    auto key = [layerSize, ncol](int layer, int row, int column) { return layer * layerSize + qint64(row) * ncol + column; };

    // One pass clears every covered cell, however many records the period holds.
    std::unordered_set<qint64> cleared;
    for (const cell& record : records) {
        const int column = record.index % ncol, row = record.index / ncol;
        cleared.insert(key(shapeLayer(record, polyline, rules, column, row), row, column));
    }
    m_Cells.erase(std::remove_if(m_Cells.begin(), m_Cells.end(),
                                 [&](const Record& r) { return cleared.count(key(r.Layer, r.Row, r.Column)) > 0; }),
                  m_Cells.end());

    const bool measured = rules.measuredIndex >= 0;
    const int required = polyline && measured ? rules.valueCount + 1 : rules.valueCount;
    for (const cell& record : records) {
        if (record.values.size() < required || record.values.at(0) == ModflowCell::NoValue)
            continue;
        const int column = record.index % ncol, row = record.index / ncol;
        const double measure = measured ? shapeMeasure(record, polyline, rules, column, row) : 1.0;
        if (measure == ModflowCell::NoValue)
            continue;
        Record created = newRecord(grid().currentLayer, row, column);
        for (int i = 0; i < rules.valueCount; ++i) {
            if (i == rules.concentrationIndex)
                continue;
            setShapeValue(created, i, i == rules.measuredIndex ? measure * record.values.at(i) : record.values.at(i));
        }
        if constexpr (RecordHasConcentrations<Record>::value)
            created.conc = record.conc;
        if (polyline || rules.polygonIdKept)
            created.m_id = record.id;
        builtFromShape(created, record, polyline);
        if (!keptAfterShape(created))
            continue;
        place(created, shapeLayer(record, polyline, rules, column, row), row, column);
        m_Cells.append(created);
    }
}

template <class Record>
void ZModflowListPackage<Record>::applyOneShapeValue(const QList<cell>& records, int valueIndex, bool polyline,
                                                     const ShapeRules& rules)
{
    const int ncol = grid().GetNumberOfColumns();
    const bool concentrations = valueIndex == rules.concentrationIndex;
    // The last usable record of a cell sets its value.
    std::unordered_map<int, const cell*> lastRecord;
    std::unordered_map<int, double> newValue;
    for (const cell& record : records) {
        if (concentrations) {
            lastRecord[record.index] = &record;
            continue;
        }
        const double value = record.values.value(valueIndex, ModflowCell::NoValue);
        if (value == ModflowCell::NoValue)
            continue;
        lastRecord[record.index] = &record;
        if (valueIndex != rules.measuredIndex) {
            newValue[record.index] = value;
            continue;
        }
        const double measure = shapeMeasure(record, polyline, rules, record.index % ncol, record.index / ncol);
        if (measure != ModflowCell::NoValue)
            newValue[record.index] = measure * value;
    }
    const int current = grid().currentLayer;
    std::unordered_set<int> touched;
    for (Record& r : m_Cells) {
        const int index2D = r.Row * ncol + r.Column;
        if (r.Layer != current || !lastRecord.count(index2D))
            continue;
        touched.insert(index2D);
        if (concentrations) {
            if constexpr (RecordHasConcentrations<Record>::value)
                r.conc = lastRecord.at(index2D)->conc;
        } else if (newValue.count(index2D)) {
            setShapeValue(r, valueIndex, newValue.at(index2D));
        }
    }
    if (valueIndex == 0)
        m_Cells.erase(std::remove_if(m_Cells.begin(), m_Cells.end(),
                                     [&](const Record& r) {
                                         return r.Layer == current && touched.count(r.Row * ncol + r.Column)
                                                && !keptAfterShape(r);
                                     }),
                      m_Cells.end());
}

template <class Record>
void ZModflowListPackage<Record>::finishShapeApply()
{
    setModifiedFlags();
    const int period = grid().currentStressPeriod;
    SaveCells(period, m_Cells, true);
    RefreshDisplayCells(period);
    if (item())
        item()->updateObject(false);
    emit modelNotices().cellDataChanged(grid().GetCellIndex3D(grid().currentColumn, grid().currentRow, grid().currentLayer));
}

template <class Record>
std::optional<typename ZModflowListPackage<Record>::ShapeEditRequest> ZModflowListPackage<Record>::shapeEditRequest(
    bool polygon)
{
    const ShapeRules rules = shapeRules();
    if (rules.valueCount <= 0)
        return std::nullopt;
    ShapeEditRequest request;
    QList<double>* values = nullptr;
    int local = -1;
    if (polygon) {
        request.polygon = GetPolygonByVertex(pickedVertex(), local, true);
        if (!request.polygon || local < 0 || local >= request.polygon->points.size())
            return std::nullopt;
        values = &request.polygon->values;
        request.conc = request.polygon->conc;
        request.autoLayer = request.polygon->AutoLayerNumber;
    } else {
        request.polyline = GetPolylineByVertex(pickedVertex(), local, true);
        if (!request.polyline || local < 0 || local >= request.polyline->vertices.size())
            return std::nullopt;
        request.vertex = local;
        values = &request.polyline->vertices[local].values;
        request.conc = request.polyline->vertices.at(local).conc;
        request.autoLayer = request.polyline->AutoLayerNumber;
    }
    while (values->size() < rules.valueCount)
        values->append(ModflowCell::NoValue);
    request.values = *values;
    request.includeConc = includesConcInTransportModel();
    request.packageOption = cellEditOption();
    return request;
}

template <class Record>
void ZModflowListPackage<Record>::applyShapeEdit(const ShapeEditRequest& request)
{
    if (request.polygon) {
        ZPolygon2D* polygon = request.polygon;
        storeShapeValues(polygon->values, polygon->conc, polygon->AutoLayerNumber, request);
        emit PolygonChanged();
    } else if (request.polyline && request.vertex >= 0 && request.vertex < request.polyline->vertices.size()) {
        ZVertex2D& vertex = request.polyline->vertices[request.vertex];
        storeShapeValues(vertex.values, vertex.conc, request.polyline->AutoLayerNumber, request);
        emit PolylineChanged();
    }
}

template <class Record>
bool ZModflowListPackage<Record>::storeShapeValues(QList<double>& values, QList<double>& conc, bool& autoLayer,
                                                   const ShapeEditRequest& request)
{
    const ShapeRules rules = shapeRules();
    const int edited = rules.concentrationIndex >= 0 ? rules.concentrationIndex : rules.valueCount;
    bool changed = request.autoLayer != autoLayer || request.conc != conc || request.packageOption != cellEditOption();
    if (request.packageOption)
        setCellEditOption(*request.packageOption);
    for (int i = 0; i < edited && i < request.values.size() && i < values.size(); ++i) {
        const double shown = values.at(i) == ModflowCell::NoValue ? 0.0 : values.at(i);
        changed = changed || !(shown == request.values.at(i));
        values[i] = request.values.at(i);
    }
    if (changed)
        setModifiedFlags();
    conc = request.conc;
    autoLayer = request.autoLayer;
    setIncludeConcInTransportModel(request.includeConc);
    return changed;
}

#include "core/packages/list/ZModflowListPackageDataTools.h"
