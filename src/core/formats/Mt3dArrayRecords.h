#pragma once

// The array records of the transport engines' input files (MT3DMS, MT3D-USGS, SEAWAT's transport
// part) and the fixed ten-column fields their other records use. An MT3D array control record is
// IREAD (10 columns), CNSTNT (10), FMTIN (20), IPRN (10), two blanks and a comment; IREAD 0 gives
// a constant, 103 announces free-format values on the following lines.

#include <QList>
#include <QString>

class ModflowFileModel;
class QTextStream;

namespace Mt3dArrayRecords {

// A real in general format with the given significant digits, an upper-case exponent of at
// least two digits and no trailing zeros: 1e-5 "1E-05", -1e20 "-1E+20", 365.25 "365.25".
QString generalText(double value, int significantDigits);
// A real that fits into `width` characters: general format with 6 significant digits, fewer
// digits where that would be wider than the field (31557600 gives "3.1558E+07"), right-aligned.
// A field is never widened, so the columns after it stay where the engine reads them.
QString realField(double value, int width = 10);
// The same in the plain-or-exponential notation with a lower-case exponent ("1e-05").
QString realFieldLowerExponent(double value, int width = 10);
// A decimal integer right-aligned in `width` characters.
QString integerField(long long value, int width = 10);
// A text right-aligned in `width` characters.
QString textField(const QString& text, int width = 10);

// Writers of MT3D array records; a list that holds fewer values than asked for writes nothing.
void writeVector(const ModflowFileModel& model, QTextStream& out, int count, const QList<double>& values, bool print,
                 const QString& comment);
void writeArray(const ModflowFileModel& model, QTextStream& out, int ncol, int nrow, const QList<double>& values,
                bool print, const QString& comment);
void writeIntegerArray(const ModflowFileModel& model, QTextStream& out, int ncol, int nrow,
                       const QList<double>& values, bool print, const QString& comment);
// The stored array of that name, layer, period and species; a missing or wrong-sized one is
// written as ncol x nrow copies of the default value.
void writeArrayFromModelData(const ModflowFileModel& model, QTextStream& out, const QString& name, int layer,
                             int period, int species, int ncol, int nrow, double defaultValue,
                             const QString& comment);

// Fields of a fixed-column record: the text of column field `index` (0-based, ten characters
// each) as far as the line holds it (ModflowInputReader::fixedColumns).
QString fixedField(const QString& line, int index, int width = 10);

// Reads one array of `count` values (ncol x nrow, row by row) as the transport engines do: the
// MODFLOW forms of the array reader and MT3D's fixed-column records, including the block
// (IREAD 101) and zone (IREAD 102) forms. The next line is the control record, as the engine
// reads it: a blank one is a constant 0 (said in `log`), one that starts with "#" is refused.
// A record that cannot be read throws a ModflowReadError naming the file and line.
QList<double> requireArray(ModflowFileModel& model, int unit, QTextStream& in, int ncol, int nrow,
                           const QString& what, QTextStream* log);

}  // namespace Mt3dArrayRecords
