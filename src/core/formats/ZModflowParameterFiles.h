#pragma once

// MODFLOW-2000 parameter input on import: the PVAL, ZONE and MULT files of a name file, and the
// evaluation of array parameters (RCH, EVT, ETS) into plain arrays. Zone and multiplier arrays
// are kept in the model's ModelData rows "MDT_ZoneArray_<name>" and "MDT_MultiplierArray_<name>"
// (layer, period and species -1) while the import needs them. Every log write is skipped when
// no log is given.

#include "core/formats/MF2KParameter.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QTextStream;
class ModflowFileModel;

namespace ZModflowUtility {

// Parameter values by lower-case name; empty, with ok false and the model's import failure
// noted, when the file does not open or a line cannot be read. `nameLines`, when given, receives the
// line of each name as the engine compares it (engineParameterName). The zone and multiplier
// imports note theirs the same way.
QMap<QString, double> importPvalFile(ModflowFileModel& model, const QString& fileName, QTextStream* log,
                                     bool* ok = nullptr, QHash<QString, int>* nameLines = nullptr);
bool importZoneFile(ModflowFileModel& model, const QString& fileName, int unit, QTextStream* log);
bool importMultFile(ModflowFileModel& model, const QString& fileName, int unit, QTextStream* log);

// The array (NCOL x NROW values, row by row) of the parameters of the type that are in use, for
// one layer (-1 for packages whose clusters carry no layer). As MODFLOW builds it, the
// contributions of all clusters and parameters covering a cell are added up; a cluster whose
// zone or multiplier array is not stored contributes nothing.
QList<double> evaluateArrayParameters(const ModflowFileModel& model, int layer, const QString& type,
                                      const QStringList& namesInUse, const QList<MF2KParameter>& parameters);

// Per cell of the layer (from 1; 0 for the packages whose clusters carry no layer) how many
// clusters of the type's parameters cover it, as the engine counts them to find the cells its
// parameters leave undefined.
QList<int> parameterCoverage(const ModflowFileModel& model, int layer, const QString& type,
                             const QList<MF2KParameter>& parameters);

// Why the named parameters cannot give an array, as the engine would refuse them: a name that
// no parameter of the type defines, or a cluster whose zone or multiplier array the zone and
// multiplier files did not define. Empty when they can.
QString arrayParameterProblem(const ModflowFileModel& model, const QString& type, const QStringList& namesInUse,
                              const QList<MF2KParameter>& parameters);

// What the import says of a named parameter's cluster whose zones no cell of its zone array
// holds (a zone array multiplied to other numbers, say): the engine runs with it, the parameter
// giving those cells nothing. Empty when every cluster covers a cell.
QString clusterOfNoCellNote(const ModflowFileModel& model, const QString& type, const QStringList& namesInUse,
                            const QList<MF2KParameter>& parameters);

// A parameter's name as the engine compares names: upper case, its first 10 characters.
QString engineParameterName(const QString& name);
// The engine's table of parameters (MXPAR): the parameter-value file's and every package's
// definitions, each name once; it stops on one more.
constexpr int kMostParameters = 2000;
// Why the engine stops on a parameter of that type in a file of fileType ("WEL") that takes the
// types `required` ("Q"); empty for one of them.
QString parameterTypeProblem(const QString& type, const QStringList& required, const QString& fileType);

// Stored names of the arrays.
QString zoneArrayName(const QString& name);
QString multiplierArrayName(const QString& name);

}  // namespace ZModflowUtility
