#pragma once

// MODFLOW array control records: reading the arrays of engine input files on import, writing
// them (and their PEST template variant) into the input files the program builds, checking
// array values, and writing per-layer binary working files.

#include "core/formats/FortranFormat.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>


class QTextStream;
class ModflowFileModel;
struct ModflowInputFile;

class FolderEntries;

namespace ZModflowUtility {

// Unit passed by a caller that does not know the unit of the file it reads.
constexpr int unknownUnit = -4999;
// Parameter numbers of template arrays must stay below this.
constexpr int parameterNumberLimit = 10000;

enum ArrayCondition { MustBePositive = 0, MustBeNonNegative = 1, MustBeZero = 2, MustBeNonPositive = 3, MustBeNegative = 4 };

// --- Reading -----------------------------------------------------------------------------------

// rowLength of an array of one layer's cells: the engine reads it row by row, NCOL values each,
// when count is the model's NCOL x NROW; any other array is one row.
constexpr int layerRows = -1;

// The lines the engine passes over before an array's control record: none, as U2DREL and
// U2DINT read the next line as the record (a comment line there stops the engine, a blank one
// reads as CONSTANT 0); or, where a package's own reader skips them first (SWI2 before each of
// its data sets), blank lines and comments that start with "#", "!" or "//".
enum class LinesBeforeRecord { NoneSkipped, CommentsSkipped };

// The imports read arrays with these: a control record or a value that cannot be read (an early
// end, a field that is not a finite number, a missing EXTERNAL or OPEN/CLOSE file, a unit that
// is neither the file's own (`unit`) nor one the name file lists, a format the engine's run-time
// library stops on or whose descriptors read the other kind of values (FortranFormat), a binary
// array) throws a ModflowReadError naming the file and line, and `what` (e.g. "IBOUND of
// layer 1"). The forms below that answer true or false leave the values 0 on such a refusal.
// The values are read as the engine's READ of each row of rowLength values reads them (one row:
// rowLength = count, as for DELR): a row starts on a new line and what its last line holds
// beyond it is not read; fixed-format fields are cut and converted as the format's edit
// descriptors say. A line that ends before the fields of its record is read as the engine pads
// it, with blanks (0), and the model is told (noteImportWarning) once for the array.
QList<double> requireRealArray(ModflowFileModel& model, int unit, QTextStream& in, int count, const QString& what,
                               int rowLength = layerRows,
                               LinesBeforeRecord before = LinesBeforeRecord::NoneSkipped);
QList<int> requireIntegerArray(ModflowFileModel& model, int unit, QTextStream& in, int count, const QString& what,
                               int rowLength = layerRows,
                               LinesBeforeRecord before = LinesBeforeRecord::NoneSkipped);
// Refuses value `index` of the array read last from `in` by the forms above, at the file and
// line it stood on: the line of the file that held it (the package file, or the file of an
// EXTERNAL or OPEN/CLOSE record), the control record's line for a CONSTANT. A check made of the
// array's values after the read names the value's own line, not the line the reader has moved
// on to; where `in` has read on since the array, the line it read last.
[[noreturn]] void refuseArrayValue(QTextStream& in, int index, const QString& problem);
// The place of that value ("<file>, line <n>") for a message made later, after other reads.
QString arrayValueLocation(QTextStream& in, int index);
// The place of the control record of the array read last from `in`, by the forms above or a
// reader that noted it (noteArrayControlRecord); the line `in` read last where none was noted.
QString arrayControlLocation(QTextStream& in);
// Notes the line `in` read last as the control record of the array read from it next.
void noteArrayControlRecord(QTextStream& in);
// A fraction of the aquifer's volume (a specific yield, an effective porosity) above 1 is no
// material, though the engines run with it: says so in the log (may be null), once for the
// array of a layer (`what`, e.g. "Sy of layer 2") just read from `in`, at its control record,
// with the largest value and its cell; the values are kept as read.
void warnOfFractionAboveOne(QTextStream* log, QTextStream& in, const QList<double>& values, int ncol, const QString& what);
// What the engine's array holds before its READ of the values: a list-directed ("(FREE)") row's
// null value ("n*", ",,") or the values after a slash ending its record leave the elements as they
// were. Where the engine gave them no value (most arrays, freshly allocated) such an element is
// refused; where it set them to 0 first (the basic package's IBOUND and starting heads) they are
// kept as 0, said once for the array in the import log.
enum class HeldBeforeRead { Nothing, Zeros };
// How the engine reads a fixed-column control record (I10,F10.0,A20,I10): MODFLOW from the line
// it has read into memory, where a comma in a number's columns stops it; MT3D straight from the
// file, where a comma ends a number's field early.
enum class FixedRecordRead { FromItsLine, FromTheFile };
// The same for values of the kind given: the format of the control record must read them (a
// reader that takes reals and whole numbers alike, as it reads them, gives Either).
QList<double> requireArray(ModflowFileModel& model, int unit, QTextStream& in, int count, const QString& what,
                           FortranFormat::Values kind, int rowLength = layerRows,
                           FixedRecordRead fixedRecord = FixedRecordRead::FromItsLine,
                           LinesBeforeRecord before = LinesBeforeRecord::NoneSkipped,
                           HeldBeforeRead held = HeldBeforeRead::Nothing);

// The data tools' array files: the values run on over line ends whatever the rows, and a line
// that ends early gives no values; they are read as reals whatever their format's descriptors.
bool readArrayControlRecord(ModflowFileModel& model, int unit, QTextStream& in, double* values, int count, bool store);
// The values alone, running on over line ends as they stand (zone files).
bool readArrayValues(QTextStream& in, double* values, const QString& format, int count, double multiplier, bool store);
bool readExternalArrayValues(double* values, ModflowInputFile& entry, const QString& format, int count,
                             double multiplier, bool store);
bool readOpenCloseArrayValues(double* values, const QString& fileName, const QString& format, int count,
                              double multiplier, bool store);
bool readRealArray(ModflowFileModel& model, int unit, QTextStream& in, QList<double>& out, int count, bool store);

// Finds the file an OPEN/CLOSE record names: as written (absolute or relative to the current
// folder), else relative to the model's imported name file; letter case is ignored when the
// exact name does not exist. Empty when there is no such file.
QString resolveArrayFileName(const ModflowFileModel& model, const QString& writtenName);
// Whether the file an OPEN/CLOSE record of `reading` names may be read: the model's read consent
// asks the person about a file outside the folders chosen for the import, or a link (No: false).
bool mayReadOpenCloseFile(ModflowFileModel& model, const QString& path, const QString& reading);
// The refusal of an OPEN/CLOSE file the person did not allow to be read.
QString openCloseFileNotAllowed(const QString& path, const QString& reading);
// The file at relativePath below folder, each path component matched to the folder's entries
// without regard to letter case (name files and OPEN/CLOSE records are written for a file
// system that ignores case). The absolute path of the file found, or empty.
QString findFileIgnoringCase(const QString& folder, const QString& relativePath);
// The same, each folder listed once for all the searches made with `listed`.
QString findFileIgnoringCase(const QString& folder, const QString& relativePath, FolderEntries& listed);

// --- Writing -----------------------------------------------------------------------------------

// A real as "G" with 15 significant digits in the C locale (1E-05, 0.0001, 1E+20, -999999999).
QString formatReal(double value);

void writeRealVector(const ModflowFileModel& model, QTextStream& out, int count, const QList<double>& values, bool print,
                     const QString& label);
void writeRealArray(const ModflowFileModel& model, QTextStream& out, int ncol, int nrow, const QList<double>& values,
                    bool print, const QString& label);
void writeIntegerArray(const ModflowFileModel& model, QTextStream& out, int ncol, int nrow, const QList<double>& values,
                       bool print, const QString& label, bool zoneBudgetHeader = false);
// The same from values laid out in a vector.
void writeRealVectorArray(const ModflowFileModel& model, QTextStream& out, int ncol, int nrow,
                          const std::vector<double>& values, bool print, const QString& label);
void writeIntegerVectorArray(const ModflowFileModel& model, QTextStream& out, int ncol, int nrow,
                             const std::vector<double>& values, bool print, const QString& label,
                             bool zoneBudgetHeader = false);
void writeIntegerLine(QTextStream& out, const QList<int>& items);
void writeRealLine(QTextStream& out, const QList<double>& items);
void writeStringLine(QTextStream& out, const QStringList& items);
// The same from the model's stored row of that name, layer, period and species; a missing row or
// one of the wrong size is written as the default value everywhere.
void writeRealArrayFromDB(const ModflowFileModel& model, QTextStream& out, const QString& arrayName, int layer, int period,
                          int species, int ncol, int nrow, double defaultValue, bool print, const QString& label);
void writeIntegerArrayFromDB(const ModflowFileModel& model, QTextStream& out, const QString& arrayName, int layer,
                             int period, int species, int ncol, int nrow, int defaultValue, bool print,
                             const QString& label, bool zoneBudgetHeader);
// The PEST parameter a template array's cell stands for: "<prefix>_<number>" for a number in
// 0 ... parameterNumberLimit (exclusive), else empty (the cell carries no parameter).
QString templateParameterName(const QString& prefix, double number);
void writeTemplateArray(const ModflowFileModel& model, QTextStream& out, const QString& valueArrayName,
                        const QString& parameterArrayName, const QString& prefix, int layer, int period, int species,
                        int ncol, int nrow, double defaultValue, const QString& label);
void writeTemplateArrayFromLists(const ModflowFileModel& model, QTextStream& out, const QList<double>& parameterNumbers,
                                 const QList<double>& values, const QString& prefix, int ncol, int nrow,
                                 const QString& label);

// --- Checks and working files ------------------------------------------------------------------

// Whether a stored array of the data type exists for the layer (any period and species); logs
// "[Passed]" or "[Failed]".
bool checkArrayExists(const ModflowFileModel& model, int dataType, QTextStream& log, int layer);

// Tests every cell of one layer against the condition; cells whose mask value is exactly 0 are
// excused. Failing cells are logged as "    [layer, row, column]" counted from 1, the order the
// inspection log announces in its header.
bool checkArrayValues(const ModflowFileModel& model, int ncol, int nrow, int condition, const QList<double>& values,
                      const QList<double>& mask, QTextStream* log, int layer);

// Writes "<array name>_Layer<layer + 1>.bin" (raw little-endian doubles) into the model's binary
// folder (through the model's layer-file writer).
bool writeLayerBinaryFile(ModflowFileModel& model, int layer, const QString& arrayName, const QList<double>& values);

void fillDoubleList(QList<double>& list, int count, double value);

}  // namespace ZModflowUtility
