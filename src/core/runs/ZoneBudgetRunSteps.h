#pragma once

#include "core/runs/EngineProcess.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class ModelGrid;
class ModelPackageSet;
class ModflowFileModel;
class QTextStream;
class ZModflowData;

// The steps of a ZONEBUDGET run that need no window: its answers on standard input, its result
// files, the zone file of the model's own zones or of a zone-array file, and the folder of each
// run of a batch.
namespace ZoneBudgetRunSteps {

// The five answers: the listing and output options, the budget file ("../modflow.flow" one
// folder below the model, in a batch), the title, the zone file and "A" (all times).
QByteArray standardInput(bool batch);

// The listing and the two CSV files in the folder (a trailing separator), each the existing
// file of that name in any letter case, else the name as ZONEBUDGET writes it.
QStringList resultFiles(const QString& folder);
QString unwritableResultsMessage(const QStringList& paths);
QString missingExecutableMessage();
// Why the model's run leaves ZONEBUDGET no budget of its own to read (its output control saves
// none, so a budget file in the folder is an older run's); empty when it saves one.
QString budgetFileProblem(const ModelPackageSet& packages);

// Writes folder + "zonebudget.zones" from a fresh zone-number object of the model: its stored
// zones, or the given layers (one list per layer) without storing them. The build status
// (1 written; 2, 3, 5 failures as the package writers report them).
int writeZoneFile(ZModflowData& model, const QString& folder, QTextStream* log,
                  const QList<QList<double>>* layers = nullptr);

// The layers of a 3-D MODFLOW array file of zone numbers (NCOL NROW NLAY), cut to the model's
// layers, or of ZONEBUDGET's own zone file (NLAY NROW NCOL); false with the message when it
// cannot be read or its size is not the grid's. The array file's layers are read as the model's
// engine files are (fileModel).
bool readZoneArrayFile(const ModelGrid& grid, ModflowFileModel& fileModel, const QString& path,
                       QList<QList<double>>& layers, QString& message);

// The batch subfolder of a zone file: the model folder and the file's base name; a base name
// already used in the batch gets "_2", "_3" ... so that no run overwrites another's results.
QString batchFolder(const QString& modelFolder, const QString& zoneFile, QSet<QString>& usedNames);

// Starts ZONEBUDGET in the working folder with the answers on standard input.
EngineProcess::Request request(const QString& program, const QString& workingFolder, bool batch,
                               int timeoutSeconds);

}  // namespace ZoneBudgetRunSteps
