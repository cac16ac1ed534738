#pragma once

#include <QString>
#include <QStringList>

// The files of an engine's own in which it tells what it did (its listing, its log), found from
// the input that names them. A failed run whose console names no cause is looked for in them
// (EngineProcess::Request::reportFiles). Each function gives plain names of the working folder,
// in the order they are looked in, and leaves out what its input does not name.
namespace EngineReportFiles {

// The listing of a MODFLOW, MT3D or SEAWAT name file: the file of its LIST entry ("LIST 12
// testsfr2.lst"); none without one or without the name file.
QStringList ofNameFile(const QString& folder, const QString& nameFile);
// The same from the LIST entry's file as the name file writes it (empty: none).
QStringList ofListEntry(const QString& writtenFileName);

// MODPATH 7's listing (the simulation file's second record) and its log.
QStringList ofModpathSimulation(const QString& folder, const QString& simulationFile);

// GSFLOW's: the listing of the MODFLOW name file its control file names (modflow_name), its
// log, and the output files of the control parameters gsflow_output_file and
// model_output_file.
QStringList ofGsflowControl(const QString& folder, const QString& controlFile);

}  // namespace EngineReportFiles
