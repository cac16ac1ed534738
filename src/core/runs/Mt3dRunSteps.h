#pragma once

#include "core/runs/EngineProcess.h"

#include <QString>
#include <QStringList>

struct EnginePaths;
class ZMt3dData;

// The steps of a transport run (MT3D-USGS, MT3DMS or SEAWAT) that need no window: the engine of
// the model's choice, the concentration files a run replaces and the request that starts it.
namespace Mt3dRunSteps {

inline constexpr const char* kMt3dNormalTermination = "Program completed";
inline constexpr const char* kSeawatNormalTermination = "Normal termination of SEAWAT";

// "MT3D-USGS", "SEAWAT" or "MT3DMS" as the transport model chose, and the program the engine
// paths name for it.
QString engineName(const ZMt3dData& transport);
QString engineProgram(const ZMt3dData& transport, const EnginePaths& engines);
// The name of one engine of ZMt3dData::Engine.
QString engineName(int engine);
// The other MT3D engine (MT3D-USGS for MT3DMS and back) when the model's own cannot be found
// and that one can: both read the same transport input. -1 otherwise, and always for SEAWAT.
int installedAlternative(const ZMt3dData& transport, const EnginePaths& engines);

// The concentration files of the transport model's active species in the model folder (given
// without a trailing separator): "MT3Dnnn.UCN" and "MT3DnnnS.UCN" (nnn the species' place among
// the active ones, from 001), each as the file that exists under that name in any letter case,
// else as written. None when the model folder does not lie inside the project folder.
QStringList concentrationFiles(const ZMt3dData& transport, const QString& modelFolder,
                               const QString& projectFolder);
// The message that refuses a run over files that cannot be written.
QString unwritableFilesMessage();

// Starts the engine in the model folder (the caller makes it; it must really lie inside the
// project folder) with the name file ("mt3d.nam", SEAWAT "seawat.nam") as the answer to its
// prompt. The MT3D engines end a good run with "Program completed", SEAWAT with "Normal
// termination of SEAWAT"; a run without them failed, whatever its exit code (SEAWAT's stops end
// with 0).
EngineProcess::Request transportRequest(const ZMt3dData& transport, const QString& modelFolder,
                                        const QString& projectFolder, const QString& program, int timeoutSeconds);

}  // namespace Mt3dRunSteps
