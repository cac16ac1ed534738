#pragma once

template <class Record>
class RecordFieldTable;
class ZModflowSFR2Package;

// The streamflow-routing package's options its dialogs edit together: ISFROPT, whether the
// transport model's SSM package takes the reaches' concentrations, TRANSROUTE with NUMTIM,
// WEIGHT and FLWTOL, and the unsaturated-flow options NSTRAIL, ISUZN and NSFRSETS.
class SFR2Options
{
public:
    int isfropt = 0;
    bool includeConcentrations = true;
    bool transientRoute = false;
    int numtim = 0;
    double weight = 0.0;
    double flwtol = 0.0;
    int nstrail = 0;
    int isuzn = 0;
    int nsfrsets = 0;

    bool operator==(const SFR2Options& other) const;
    bool operator!=(const SFR2Options& other) const { return !(*this == other); }

    // The options, ISFROPT with the codes it takes and the counts with their ranges.
    static const RecordFieldTable<SFR2Options>& fields();
    // The package's options; ISFROPT -1 where the package holds a code the option does not take.
    static SFR2Options of(const ZModflowSFR2Package& package);
    // Into the package; an ISFROPT of -1 leaves the package's own code.
    void storeInto(ZModflowSFR2Package& package) const;
};
