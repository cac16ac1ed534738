#pragma once

#include "core/model/PackageSinkSources.h"
#include "core/model/PackageRefinement.h"
#include "core/model/PackageSections.h"
#include "core/formats/ListDirectedRecord.h"
#include "core/formats/ModflowInputReader.h"
#include "core/model/ActiveCellRows.h"
#include "core/model/CellPropertyRow.h"
#include "core/packages/base/ZModflowFlowPackage.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class ArrayTextBuffer;
class QFile;
class QTextStream;
struct ModflowInputFile;
class cell;
class ModflowCell;
class ZMt3dData;

// What every list package (WEL, CHD, RIV, DRN, GHB, ...) shares that does not depend on its
// record type: the period loop of the input file, the PEST template and the data check, the
// name-file line, the sink/source count from the stored headers and the index arithmetic of the
// grid refinement. ZModflowListPackage<Record> adds the typed record lists on top.
class ZModflowListPackageBase : public ZModflowFlowPackage,
                                public PackageSinkSources,
                                public PackageRefinement,
                                public PackageSections
{
public:
    ZModflowListPackageBase(const PackageParts& parts, ZItemLink* item);
    bool isListPackage() const override { return true; }

    // What a package's shape values mean. A package without rules (valueCount 0) leaves shapes
    // to the base class.
    struct ShapeRules
    {
        int valueCount = 0;           // values a shape carries; a polyline piece appends its length in metres
        int measuredIndex = -1;       // value given per unit area (polygon) or length (polyline); -1: none
        int concentrationIndex = -1;  // selector that applies the concentration list; -1: none
        int elevationIndex = -1;      // value that picks the layer of a shape with AutoLayerNumber; -1: never
        bool polygonIdKept = true;    // whether records made from polygons take the polygon's id
    };
    virtual ShapeRules shapeRules() const { return {}; }
    // Whether the package's shapes carry values a shape editor edits (the map's "Edit Polygon
    // Data" and "Edit Vertex Data").
    bool editsValues() const override { return shapeRules().valueCount > 0; }

    // How a record's value follows a refined grid: Split divides it among the new cells (a
    // rate, a conductance), Copy gives every new cell the old value (a head, a density).
    enum class ValueRefinement { Split, Copy };
    // The refinement of records whose value 0 (a conductance) splits and whose others copy.
    static ValueRefinement splitFirstValue(int index)
    {
        return index == 0 ? ValueRefinement::Split : ValueRefinement::Copy;
    }

    // One label/value row of a record in the model's property table (the rows of the loaded
    // period's records at a cell come from `CellInfoRows`).
    using PropertyRow = CellPropertyRow;

    // ---- What a package says of its input file ----
    // Name-file type ("WEL") and unit (126): the package-kind table's row of the package's data
    // type (as is the default file name, "modflow.wel").
    virtual QString fileType() const;
    virtual int fileUnit() const;
    // The kind's data-tool name of whole records ("Wells"); the file type and " Cells" without one.
    QString cellsEntryNameOfKind() const;

    // ---- The cell files of the data tools ----
    // What a package's cell file says and holds.
    struct CellFileLayout
    {
        QString firstLine;       // "#Wells -- Exported from Gravale"
        QString marker;          // looked for, upper case, in the header lines: "#WELLS"
        QString countComment;    // " -- number of wells"
        QString columnsComment;  // after the first data line: "-- Layer Row Column Q Density ParameterNumber"
        QString refusal;         // the message for a file without the marker
        int fieldCount = 0;      // fields a data line needs, layer, row and column included
        QString optionLine;      // a package option's line after the version line; none when empty
    };
    // The texts of the kind's cell file from its row of the package-kind table; the columns
    // comment only where the row names one, no field count.
    CellFileLayout cellFileLayoutOfKind() const;
    // The value the cell file's option line gives the option its row names (0 by default).
    virtual int cellFileOptionValue() const { return 0; }
    // Item 2 of the file, with CR LF, for the largest record count of the used periods.
    virtual QString headerLine(int maxCount) = 0;
    // The comment after ITMP and NP of period p (1-based).
    virtual QString periodLineComment(int period) const;
    // Item 5 of period p (1-based), without CR LF: ITMP (-1 reuses the previous period's
    // records), NP 0 and the comment.
    virtual QString itmpLine(int itmp, int period) const;
    // The log lines (with CR LF) of a file that cannot be opened or written.
    virtual QString openFailureText(const QString& path, bool templateFile) const;
    // The name-file line; an empty file name is first set to defaultFileName().
    QString GetNameFileEntry() override;

    // ---- Period loop of the writers and the check ----
    // The input file (needs rebuildInputFile; -1 without it) and the PEST template (-1 when no
    // record carries a defined PEST parameter). A period whose stored rows cannot be read fails
    // the build with status 2 and a log line naming the period.
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    // The PEST template of the list kinds that take part in PEST: the input file with the
    // parameters' values marked; -1 when the records use none.
    int writeRecordsPestTemplate(QTextStream* log, const QString& folder);
    // Per period: its heading, then the package's judgement of the period's own records (or the
    // note that the previous period's data are used). False without a log, on a stop, on an
    // error and on a period whose rows cannot be read.
    bool CheckModelData(QTextStream* log) override;


    // The largest "numberofElements" of the used periods' headers; the records are not read.
    int GetSinkSourceCount() override;
    // A period has data of its own when its status exists with ExistenceFlag > 0 and UseFlag > 0.
    bool PeriodInUse(int period) const;

    // first[k] = counts[0] + ... + counts[k - 1], the first new index of old index k.
    static QList<int> refinedFirstIndices(const QList<int>& counts);
    static int refinedTotal(const QList<int>& counts);

    // The text that names a period (1-based) whose stored rows cannot be read.
    static QString unreadablePeriodText(int period);

    // ---- What the map asks of the package being edited ----
    // Per cell of a row section (index layer * NCOL + column) or a column section (layer *
    // NROW + row) the highlight parameter's value, for the section windows' equal-value outline
    // (as LayerHighlightValues over a layer).
    virtual QList<double> RowSectionHighlightValues(int /*row*/) const { return {}; }
    virtual QList<double> ColumnSectionHighlightValues(int /*column*/) const { return {}; }
    // The section windows outline the highlight values above; no section is loaded.
    void ShowRowSection(int row, const SectionHighlight& highlight) override;
    void ShowColumnSection(int column, const SectionHighlight& highlight) override;
    // "Copy Slice Data": the records of one row (column) copied onto another, then stored.
    virtual void CopyRowData(int /*period*/, int /*species*/, int /*fromRow*/, int /*toRow*/) {}
    virtual void CopyColumnData(int /*period*/, int /*species*/, int /*fromColumn*/, int /*toColumn*/) {}
    bool CopySectionData(bool columns, int period, int species, int from, int to) override;

    // ---- Import of MODFLOW list files ----
    // The file is located and opened before anything is cleared, so that a missing file
    // leaves the package's data as they were.
    bool ImportModflowFile(QTextStream& log, const QString& fileName, int version, bool keepData) override;

    // A list line split into the cell (0-based), the package's values after it and the fields
    // after those (the auxiliary variables, counted from 0).
    struct ListLine
    {
        int layer = 0;
        int row = 0;
        int column = 0;
        QList<double> values;
        QStringList auxiliary;
        // The declared auxiliary variables' values, once requireUsableRecord has checked them
        // (0 for one the package reads as text).
        QList<double> auxiliaryValues;
        QStringList notNumbers;  // cell or value fields that are no numbers (read as 0)
        bool firstNotNumberIsCell = false;  // the first of them a layer, row or column (an I field)
        int missingFields = 0;   // free-format fields of the cell and values past the line's end
    };
    // Free format splits at commas and white space; fixed format reads 10-character columns as
    // the engine does (a column the line does not reach reads as 0, blanks inside a column are
    // ignored) and splits the rest of the line into the auxiliary fields. A free-format field
    // of the cell and its values past the line's last word reads as 0, as the engine's word
    // reader reads it (missingFields counts them).
    static void splitListLine(const QString& line, bool freeFormat, int valueCount, ListLine& parsed);
    static QStringList freeFields(const QString& line);

    // What the file's start says: item 2's whole numbers (MXACTW IWELCB), the words after them
    // and the auxiliary variables among those (upper case, in order), and the parameters' NP
    // and MXL (of the PARAMETER line, or of item 2 where the package counts them there).
    struct ListFileHeader
    {
        QList<int> counts;
        QStringList options;
        QStringList auxiliaryNames;
        int parameterCount = 0;
        int parameterLineLimit = 0;
    };

    // Reads the lines of an imported file and counts them; a line that is missing, too long or
    // holds a value that cannot be read throws a ModflowReadError naming the file, the line and
    // what was being read, which ends the import with false.
    class ImportLines
    {
    public:
        explicit ImportLines(QTextStream& in) : reader(in) {}
        bool next(QString& line) { return reader.next(line); }
        QString required(const QString& whatIsRead);
        // The first line that is neither blank nor a "#" comment.
        QString firstDataLine();
        int lineNumber() const { return reader.lineNumber(); }
        const QString& fileName() const { return reader.fileName(); }
        void warn(QTextStream& log, const QString& repair, qint64 line) const { reader.warn(log, repair, line); }
        [[noreturn]] void refuse(const QString& problem) const { reader.refuse(problem); }
        int integer(const QString& field, const QString& what) const { return reader.integer(field, what); }
        double real(const QString& field, const QString& what) const { return reader.real(field, what); }
        QTextStream& stream() { return reader.stream(); }
        ModflowInputReader& inputReader() { return reader; }
        // A list-directed record of `count` items starting at `firstLine`, the line read last.
        ListDirectedRecord record(const QString& firstLine, int count, const QString& what)
        {
            return ListDirectedRecord::read(reader, firstLine, count, what);
        }

    private:
        ModflowInputReader reader;
    };
    // The lines of one list of records as the engine's list reader (ULSTRD) takes them: its first
    // line read from the package file may be an EXTERNAL record (the records are read on from the
    // file of that name-file unit, from where its last list ended) or an OPEN/CLOSE record (from
    // the file it names, beside the file being read or the name file); the first line then read
    // may be an SFAC record, whose factor scales the kind's scaled fields of every record. A unit
    // the name file does not list, a missing file or a binary list is refused at its record. A
    // kind without scaled fields reads its records from the package file as they stand.
    class ListRecords
    {
    public:
        ListRecords(const ZModflowListPackageBase& package, ImportLines& file, int count, const QString& what);
        ~ListRecords();
        ListRecords(const ListRecords&) = delete;
        ListRecords& operator=(const ListRecords&) = delete;
        // The line of the next record (k counted from 0 of `count`), false at the end of its file.
        bool next(QString& line);
        // Where the records are read: the package file or the file the list names.
        ImportLines& lines() { return m_source ? *m_source : m_file; }
        // Multiplies the kind's scaled values of the record by the list's SFAC, in the engine's
        // single precision.
        void scale(ListLine& parsed) const;
        // A value of the record times the list's SFAC, in the engine's single precision.
        double scaled(double value) const;

    private:
        void openNamedFile(const QString& path);
        ImportLines& m_file;
        int m_firstScaled = 0;  // among the values after the cell (0-based); -1: none
        int m_lastScaled = -1;
        double m_scale = 1.0;
        QString m_held;  // the first record's line, read while looking for SFAC
        bool m_holding = false;
        std::unique_ptr<QFile> m_namedFile;
        std::unique_ptr<QTextStream> m_namedStream;
        std::unique_ptr<ImportLines> m_source;
        ModflowInputFile* m_unitEntry = nullptr;  // the EXTERNAL unit read on
    };
    // Refuses a record the engine would not read, naming the line: a field that is no number (the
    // declared auxiliary variables included), a cell outside the grid or values it rejects (the
    // package's own rule).
    void requireUsableRecord(const ImportLines& lines, ListLine& parsed, const QStringList& auxiliaryNames = {}) const;
    // Says the first record of the file whose fields end before its values (kept as 0) in the
    // log, once (`said`).
    void warnOfMissingFields(const ImportLines& lines, QTextStream& log, const QString& line, const ListLine& parsed,
                             bool& said) const;
    // The reason a record's values are refused (e.g. a negative conductance); empty when usable.
    virtual QString importedValuesProblem(const ListLine&) const { return {}; }
    // The reason the engine stops on a parameter definition (a type other than the kind's, the
    // list entries of all definitions so far beyond MXL) or on a stress period's active records
    // (beyond item 2's first count); empty when it reads on. The line read last is refused with it.
    QString importedParameterProblem(const QString& type, qint64 listEntries, const ListFileHeader& header) const;
    QString importedPeriodProblem(int activeRecords, const ListFileHeader& header) const;
    // An ITMP below 0 in the first stress period, where the engine reuses the list of no period
    // before: it starts the list packages with none, and reads the period without records of its
    // own (the lines after are read as what it reads next), which is said once and taken as an
    // ITMP of 0. Its constant heads, which crash it, are refused. The ITMP the period is read with.
    int firstPeriodReuse(const ImportLines& lines, QTextStream& log, int itmp) const;
    // The engine allocates room for item 2's first count at once (with the parameters' MXL): where
    // its records need more memory than it is given, the line read last is refused.
    void requireActiveRoom(const ImportLines& lines, const ListFileHeader& header) const;
    // A warning line when item 2's first count (read on `line`) is far from the most records a
    // stress period holds active, the count the file is written with.
    void warnOfActiveCount(QTextStream& log, const ImportLines& lines, int line, const ListFileHeader& header,
                           int largestPeriod) const;
    // An auxiliary column the package reads as text (a well's name), not as a number.
    virtual bool auxiliaryIsText(const QString& /*name*/) const { return false; }

    // ---- Auxiliary variables no field stands for (IFACE, which MODPATH reads, ...) ----
    // The names an imported file declared beyond the package's own, in order; the records keep
    // their values and the package's file declares and writes them again. Stored with the package.
    QStringList otherAuxiliaryNames;
    // The auxiliary variables the package's fields stand for (WELDENS ...).
    virtual QStringList ownAuxiliaryNames() const { return {}; }
    // Whether the package keeps the others; one that does not logs each it leaves out.
    virtual bool keepsOtherAuxiliary() const { return false; }
    // " AUX IFACE ..." for item 2, and " <value> ..." for a record (0 for a value it lacks).
    QString otherAuxiliaryDeclarations() const;
    void appendOtherAuxiliaryValues(ArrayTextBuffer& text, const QList<double>& values) const;
    void loadOtherAuxiliaryNames();
    static QString conductanceProblem(double conductance, const char* boundary);

protected:
    // ---- What a package says of its list file for the import ----
    // Whole numbers of item 2 before its options (the kind's column of the package-kind table, 1
    // for a type without it) and values after layer, row and column (the record's list columns).
    virtual int importHeaderCountFields() const;
    // The position among item 2's whole numbers of NP, followed by MXL, for a package whose
    // file has no PARAMETER line (the drain return's NPDRT); -1 for the others.
    virtual int headerParameterCountField() const { return -1; }
    // The name of item 2's budget unit, its second whole number (IWELCB); empty for a package
    // whose item 2 has none.
    virtual QString importBudgetUnitName() const { return {}; }
    virtual int importLineValueCount() const { return 1; }
    // The values the engine keeps of a record beside its place, line values and auxiliary
    // variables: the cell-by-cell flow of most kinds.
    virtual int engineRecordSlots() const { return 1; }
    // Called before the file is read, then with the file's start.
    virtual void importStarting() {}
    virtual void importedHeader(const ListFileHeader&) {}
    // A flag of the transport model that says whether the file carries an auxiliary variable
    // (WELDENS, RIVDEN ...). Only one that is on makes the transport model: a transport model
    // made later starts with every flag off, and making one (its packages, each looking for its
    // stored settings) for a flag of 0 was some 4% of a small model's flow import.
    void setTransportFlag(int ZMt3dData::*flag, bool on);
    // The option words of item 2 besides AUX/AUXILIARY and its name, for a package whose engine
    // stops reading options at the first other word (the drain return's); empty: all are read.
    virtual QStringList importOptionWords() const { return {}; }
    // One line (upper case) of an OPTIONS block; false ends the import after the package has
    // logged why.
    virtual bool importedOptionLine(const ImportLines& /*lines*/, const QString& /*line*/, QTextStream& /*log*/)
    {
        return true;
    }

    // The positions among the file's auxiliary variables of those the package keeps beyond its
    // own (their names become otherAuxiliaryNames and are stored); the others are logged.
    // The columns of the auxiliary variables the package keeps beyond its own; one it does not
    // keep is named in a warning line of `line`, the one that declares it.
    QList<int> importOtherAuxiliary(const QStringList& auxiliaryNames, const ImportLines& lines, int line,
                                    QTextStream& log);
    // Reads the file's start up to item 2 (withParameters: the PARAMETER line and an OPTIONS
    // block first). False when an option line ended the import.
    bool readListFileHeader(ImportLines& lines, QTextStream& log, bool withParameters, bool freeFormat,
                            ListFileHeader& header);
    // ITMP and NP of a stress period's first line (NP only with parameters): free, the engine's
    // list-directed read, NP going on to the next line when the line ends before it; fixed, a
    // blank NP reads 0. A field that is no whole number is refused.
    static void readPeriodCounts(ImportLines& lines, const QString& line, bool freeFormat, bool withParameters,
                                 int& itmp, int& np);

protected:
    // The period's own records held for the check or a writer: loaded (false when its rows
    // cannot be read) and judged. Records are those of the typed base.
    virtual bool loadPeriodForOutput(int period) = 0;
    // The package's judgement of the loaded period, written to the log; false for an error.
    virtual bool checkOutputRecords(QTextStream& log) = 0;
    // A used period (0-based) in the file: item 5, then one line (with CR LF) per record written;
    // returns how many were written. pestNames is set for the template only. A period whose rows
    // cannot be read throws (unreadablePeriodText).
    virtual int writeUsedPeriod(QTextStream& out, QTextStream* log, int period, const QStringList* pestNames) = 0;
    // Item 5 of a used period of `count` records, after the build-log lines (with CR LF) of the
    // records it leaves out.
    void writePeriodStart(QTextStream& out, QTextStream* log, int period, int count, const QString& skipped);
    // loadPeriodForOutput for a writer: a period that cannot be read throws.
    void holdPeriodForOutput(int period);
    // Where a period's lines wait for item 5's count: empty, its room kept from the period before
    // while writePeriods runs.
    QByteArray& heldPeriodLines();

public:
    // Text in the stream's codec put behind what the stream has written.
    static void appendEncodedText(QTextStream& out, const QByteArray& text);

protected:

    // Writes the file's lines after its first line(s): item 2, then per period ITMP and the
    // records. Item 2 counts the records written, not those stored (a record on a cell the
    // package leaves out is neither). False when the person stopped the build (templateForm:
    // the template's status then says so, the input file's status is left alone).
    bool writePeriods(QTextStream& out, QTextStream* log, bool templateForm, const QStringList& pestNames);
    // The periods' lines of writePeriods; largestCount becomes the most records a period wrote.
    bool writePeriodRecords(QTextStream& out, QTextStream* log, bool templateForm, const QStringList& pestNames,
                            int& largestCount);
    // Values of one stored layer array for every record's layer (`layers` holds each record's
    // layer, `indices2D` its 2-D index); entries whose array is missing or short keep `initial`.
    QList<double> layerArrayValues(const QString& arrayName, const QList<int>& layers, const QList<int>& indices2D,
                                   double initial) const;

    // One kind of finding of a data check: its heading is written when some record is noted, then
    // every record it lists, as "  [layer, row, column]" (1-based); listed records of an error
    // fail the check.
    struct CellFinding
    {
        using Test = std::function<bool(int index)>;
        using Place = std::function<std::array<int, 3>(int index)>;
        CellFinding(QString heading, bool error, Test noted, Test listed = {}, Place place = {})
            : heading(std::move(heading)), error(error), noted(std::move(noted)), listed(std::move(listed)),
              place(std::move(place))
        {
        }
        QString heading;
        bool error = false;
        Test noted;
        Test listed;  // the noted ones when empty
        // The cell a listed record names, 0-based layer, row and column; the record's own when empty.
        Place place;
    };
    // The findings over `count` records, record i's cell given by `cellAt`, in order, or "  [Pass]"
    // when none is noted; false when an error lists a record.
    bool reportCellFindings(int count, const std::function<const ModflowCell&(int)>& cellAt, QTextStream& log,
                            const QList<CellFinding>& findings) const;

    // Whether a cell (3-D index) is active, as ModelGrid::IsActiveCell answers; while the periods
    // are written, from IBOUND fetched a layer at a time once for the whole file.
    bool activeCell(int index3D) const;

    // NCOL (0), NROW (1) or NLAY (2); 0 without a discretization.
    int gridSize(int which) const;
    // After an edit of a cell's records: the drawing, the item and, for the current cell, the
    // property table follow.
    void afterCellEdit(int layer, int row, int column);
    // Cell area of a polygon record, or the piece length of a polyline record in the model's unit
    // (Cartesian projects measure in model units already); NoValue where there is none.
    double shapeMeasure(const cell& record, bool polyline, const ShapeRules& rules, int column, int row) const;
    // The layer a shape's record goes to: by its elevation value where the shape picks the layer
    // itself (AutoLayerNumber), else the current layer.
    int shapeLayer(const cell& record, bool polyline, const ShapeRules& rules, int column, int row) const;

private:
    std::unique_ptr<ActiveCellRows> m_writtenActive;  // while writePeriods runs
    QByteArray m_heldLines;
};
