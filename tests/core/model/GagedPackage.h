#pragma once

#include "core/model/LeastPackage.h"
#include "streams/ZModflowSFR2Cell.h"
#include "model/ZModflowPackageOutputs.h"

#include <QList>
#include <QStringList>

// A lake or streamflow-routing package whose gages name observation points: the lakes' gage
// names by lake index, the files they write to (the program's lake gage file unless a test
// gives others), the reaches with their gage flags and the stream gage files of imported units
// (none unless a test gives them).
class GagedPackage : public LeastPackage, public ZModflowPackageOutputs
{
public:
    const ZModflowPackageOutputs* outputs() const override { return this; }
    GagedPackage(ZModflowData* model, PackageKind kind) : LeastPackage(model, kind, "gaged")
    {
        if (kind == PackageKind::LAK)
            lakeFiles = {{"DATA", 324, "modflow.poolprobeoutput"}};
    }
    QStringList lakeGageNames() const override { return lakes; }
    QList<NameFileOutput> outputFiles() const override { return lakeFiles + streamFiles; }
    QList<NameFileOutput> streamGageFiles() const override { return streamFiles; }
    QList<const ZModflowSFR2Cell*> streamReaches() const override
    {
        QList<const ZModflowSFR2Cell*> list;
        for (const ZModflowSFR2Cell& reach : reaches)
            list << &reach;
        return list;
    }
    QStringList lakes;
    QList<NameFileOutput> lakeFiles;
    QList<NameFileOutput> streamFiles;
    QList<ZModflowSFR2Cell> reaches;
};
