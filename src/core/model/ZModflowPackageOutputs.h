#pragma once

#include <QMap>
#include <QString>

// What a package adds to the model's name file beyond its own line: gage output (SFR2, LAK), the
// stream package's tabular inflow files (SFR2), the multi-node well output files (MNW2) and the
// subsidence output (SUB). The packages that have such output implement it beside
// ZModflowPackage; the model's build asks for it through a cast.
class ZModflowPackageOutputs
{
public:
    virtual ~ZModflowPackageOutputs() = default;

    // Reaches or lakes whose gage flag is set.
    virtual int getNumberOfGages() const { return 0; }
    // Number of entries of each tabular inflow series, by series key (text order).
    virtual QMap<QString, int> tabularSeriesSizes() const { return {}; }
    // The file of one of the three MNWI output options (1 well output, 2 output by node, 3 total
    // flows); empty when that option is off.
    virtual QString mnwiOutputFileName(int /*option*/) const { return QString(); }
    // Subsidence output switches: saved subsidence, compaction and vertical displacement.
    virtual bool saveSubsidence() const { return false; }
    virtual bool saveCompaction() const { return false; }
    virtual bool saveVerticalDisplacement() const { return false; }
};
