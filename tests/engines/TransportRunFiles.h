#pragma once

// The transport engine's input files of an engine test: each package's file written from its
// stored settings into the run folder, and the name file that lists them after the listing and
// the flow link file.

#include "model/ZModflowData.h"
#include "support/TestSupport.h"
#include "transport/Mt3dPackage.h"

#include <QList>
#include <QString>

namespace testsupport {

inline bool writeTransportRunFiles(const QString& run, const QList<Mt3dPackage*>& packages)
{
    QString nameFile = ZModflowData::NameFileLine("LIST", 16, "mt3d.list") +
                       ZModflowData::NameFileLine("FTL", 10, "modflow.linkmt3d");
    for (Mt3dPackage* package : packages) {
        package->rebuildInputFile = true;
        package->Active = true;
        package->SetBasicSettingsXML();  // the writer reloads the stored settings
        if (package->WriteInputFile(nullptr, run + "/") != 1)
            return false;
        nameFile += package->GetNameFileEntry();
    }
    return writeWholeFile(run + "/mt3d.nam", nameFile.toLatin1());
}

}  // namespace testsupport
