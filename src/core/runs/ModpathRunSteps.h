#pragma once

#include "core/runs/EngineProcess.h"

#include <QString>

class ModelGrid;

// The steps of a MODPATH 7 run that need no window: what the program can refuse before the
// start, and the request that starts the engine on a simulation file of the model's folder.
namespace ModpathRunSteps {

// The engine's own line of success.
inline constexpr const char* kNormalTermination = "Normal termination.";

// Empty when MODPATH 7 can track in the model's grid; else the message that refuses the run
// (MODPATH 7 stops on a layer with a quasi-3D confining bed below it).
QString gridProblem(const ModelGrid& grid);

// Starts MODPATH in the model folder (which must really lie inside the project folder) with the
// simulation file's name as the answer on standard input; a run counts as normal only when the
// engine printed its line of success.
EngineProcess::Request request(const QString& modelFolder, const QString& projectFolder, const QString& program,
                               const QString& simulationFile, int timeoutSeconds);

}  // namespace ModpathRunSteps
