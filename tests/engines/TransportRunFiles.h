#pragma once

// The transport engine's input files of an engine test: each package's file written from its
// stored settings into the run folder, and the name file that lists them after the listing and
// the flow link file; and the two engines run on them.

#include "core/model/ZModflowData.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"
#include "core/transport/Mt3dPackage.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QList>
#include <QString>

namespace testsupport {

inline bool writeTransportRunFiles(const QString& run, const QList<Mt3dPackage*>& packages)
{
    QString nameFile = ModflowFileModel::NameFileLine("LIST", 16, "mt3d.list") +
                       ModflowFileModel::NameFileLine("FTL", 10, "modflow.linkmt3d");
    for (Mt3dPackage* package : packages) {
        package->setRebuildWanted(true);
        package->Active = true;
        package->SetBasicSettingsXML();  // the writer reloads the stored settings
        if (package->WriteInputFile(nullptr, run + "/") != 1)
            return false;
        nameFile += package->GetNameFileEntry();
    }
    return writeWholeFile(run + "/mt3d.nam", nameFile.toLatin1());
}

// MODFLOW-2005 on "modflow.nam", then MT3D-USGS on "mt3d.nam", in the run folder: success when
// the flow run ends normally with its link file and the transport run completes; a failure
// carries the ends of their outputs and of the transport listing.
inline ::testing::AssertionResult runFlowThenTransport(const QString& run)
{
    const EngineRun flow = runMf2005({{run, "modflow.nam"}}).value(0);
    if (!flow.normalTermination() || !QFile::exists(run + "/modflow.linkmt3d"))
        return ::testing::AssertionFailure() << flow.output.right(2000).toStdString();
    const EngineRun result = runEngine("mt3dusgs", {{run, "mt3d.nam"}}).value(0);
    if (!(result.started && result.exitCode == 0 && result.output.contains("Program completed")))
        return ::testing::AssertionFailure() << result.output.right(3000).toStdString()
                                             << readWholeFile(run + "/mt3d.list").right(3000).toStdString();
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
