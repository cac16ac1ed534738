#pragma once

// Helpers shared by the writers and importers of the internal flow packages (BCF6, LPF, UPW):
// the rewetting rule, the wetting object an import switches on, reading engine files value by
// value, the start of an import and the end of a built file, and the build step's failure lines.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class GeneratedFile;
class QFile;
class QTextStream;
class ModflowFileModel;
class ZModflowPackage;

namespace FlowPackageFiles {

// Rewetting is in use in the package's model (rewettingInUse of its grid and package set); the
// package is made with a model.
bool rewettingInUse(const ZModflowPackage& package);

// After an import turned rewetting on: the model's wetting object (made by the caller when
// missing, at most one) becomes active and stores its settings. False without one (the model
// cannot have one).
bool activateWetting(ZModflowPackage* wetting);

// The first line that is neither blank nor a comment ("#"), upper-cased with its columns kept
// (fixed-format fields); empty at the end of the file.
QString firstDataLine(QTextStream& in);

// Fields of a free-format line: split at commas and white space, empty parts dropped.
QStringList freeFields(const QString& line);

// count values separated by white space, read across line ends; the rest of the last value's
// line is dropped. Missing values (end of file) are left out, so the list may be shorter.
QStringList readValueTokens(QTextStream& in, int count);

// A negative hydraulic conductivity, transmissivity or storage of an active cell (in the stored
// IBOUND of the layer) has no meaning, whether the engine's solver fails on it or ends: the first is refused
// at the line the stream read last, naming the array, the layer, the cell and the value.
// The IBOUND is the one of the package's model, as its import holds it.
void requireNoNegativeInActiveCells(QTextStream& in, const ZModflowPackage& package, const QList<double>& values,
                                    int layer, const QString& what);

// The first non-empty line of a model's description, cut to 80 characters.
QString descriptionLine(const QString& description);

// The build's failure lines for a file that does not open.
void logNotWritable(QTextStream* log, const QString& description, const QString& path);

// The end of a build step's file (the template or the input file): written whole, else the step
// throws naming the path; the log's closing line and the package's build time and status of the
// file. 1, the step's result.
int finishBuiltFile(ZModflowPackage& package, QTextStream& out, GeneratedFile& file, const QString& path,
                    QTextStream* log, bool asTemplate);

// The start of an import of the package's input file: the log's line naming it and the progress
// step, then the file of the name file's entry of `type` (`fileName`, found by `files`, which
// sets it and its unit) opened. False, after the log's line, when it is not found, cannot be
// opened or the model has no grid.
bool openInputFile(ZModflowPackage& package, ModflowFileModel& files, QTextStream& log, const QString& type,
                   QString& fileName, int& unit, QFile& file);

// Runs a build step and turns what it throws into the log lines and status 2 of a failed build.
int runBuildStep(QTextStream* log, const std::function<int()>& step);
// The same for an import step: logs the exception and answers false; a refusal is noted as the
// model's import failure.
bool runImportStep(QTextStream& log, const std::function<bool()>& step, ModflowFileModel* fileModel = nullptr);

}  // namespace FlowPackageFiles
