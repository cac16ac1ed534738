#pragma once

#include "core/model/LeastPackage.h"
#include "core/streams/ZModflowSFR2Cell.h"
#include "core/model/ZModflowPackageOutputs.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>

// A lake or streamflow-routing package whose gages name observation points: the lakes' gage
// names by lake index, the files they write to (the program's lake gage file unless a test
// gives others), the reaches with their gage flags and the stream gage files of imported units
// (none unless a test gives them).
class GagedPackage : public LeastPackage, public ZModflowPackageOutputs
{
public:
    const ZModflowPackageOutputs* outputs() const override { return this; }
    GagedPackage(const PackageParts& parts, PackageKind kind) : LeastPackage(parts, kind, "gaged")
    {
        if (kind == PackageKind::LAK)
            lakeFiles = {{"DATA", 524, "modflow.poolprobeoutput"}};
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
    bool reachableStages(int lakeNumber, QPair<double, double>& stages) const override
    {
        stages = stageRanges.value(lakeNumber);
        return stageRanges.contains(lakeNumber);
    }
    QStringList lakes;
    QMap<int, QPair<double, double>> stageRanges;  // by lake number; none unless a test gives them
    QList<NameFileOutput> lakeFiles;
    QList<NameFileOutput> streamFiles;
    QList<ZModflowSFR2Cell> reaches;
};
