#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

class TransportLinkOptions;
class ZModflowSFR2Cell;

// A file the engine writes on a unit that the model's name file opens for a package: "DATA" or
// "DATA(BINARY)", the unit and the file name.
struct NameFileOutput {
    QString type;
    int unit = 0;
    QString fileName;
    bool operator==(const NameFileOutput& other) const
    {
        return type == other.type && unit == other.unit && fileName == other.fileName;
    }
};

// What a package adds to the model's name file beyond its own line: gage output (SFR2, LAK, UZF), the
// stream package's tabular inflow files (SFR2), the multi-node well output files (MNW2) and the
// subsidence output (SUB), output control's choice of the engine's result files (OC), and the gages that observation points stand for (SFR2, LAK). The
// packages that have such output implement it beside ZModflowPackage and give it as their
// `outputs()`; the model asks for it through `packageOutputs(kind)`.
class ZModflowPackageOutputs
{
public:
    virtual ~ZModflowPackageOutputs() = default;

    // Reaches or lakes whose gage flag is set.
    virtual int getNumberOfGages() const { return 0; }
    // Of those, the gages that write to the program's own gage file (those of no imported record).
    virtual int ownFileGageCount() const { return getNumberOfGages(); }
    // The files the package's own outputs (its gages, the unsaturated zone's net fluxes) go to,
    // in the order the name file lists them.
    virtual QList<NameFileOutput> outputFiles() const { return {}; }
    // The files of the stream gages of imported records (the program's own write to the model's
    // reachprobe file), among the output files.
    virtual QList<NameFileOutput> streamGageFiles() const { return {}; }
    // Whether the stream package writes its reach flows where an imported file asked (ISTCB2)
    // rather than where the output control's stream listing option says.
    virtual bool keepsStreamOutputUnit() const { return false; }
    // The unit of each tabular inflow series' file, by series key (text order).
    virtual QMap<QString, int> tabularSeriesUnits() const { return {}; }
    // The file of one of the three MNWI output options (1 well output, 2 output by node, 3 total
    // flows); empty when that option is off.
    virtual QString mnwiOutputFileName(int /*option*/) const { return QString(); }
    // The gage name of each lake by lake index; empty for a lake without a gage.
    virtual QStringList lakeGageNames() const { return {}; }
    // The PEST weight of each lake's gage by lake index (1 where none is given).
    virtual QList<double> lakeGageWeights() const { return {}; }
    // The stages a lake (from 1) can have, lowest and highest; false where they are not known.
    virtual bool reachableStages(int /*lakeNumber*/, QPair<double, double>& /*stages*/) const { return false; }
    // The stream reaches in the package's order.
    virtual QList<const ZModflowSFR2Cell*> streamReaches() const { return {}; }
    // Subsidence output switches: saved subsidence, compaction and vertical displacement.
    virtual bool saveSubsidence() const { return false; }
    virtual bool saveCompaction() const { return false; }
    virtual bool saveVerticalDisplacement() const { return false; }
    // The units an imported subsidence file's own output choice saves into, each with the first
    // output saved there (0 subsidence, 1 compaction by layer, 2 by system, 3 vertical
    // displacement, 4 and 5 critical heads); empty where the program's own choice holds.
    virtual QMap<int, int> importedSubsidenceUnits() const { return {}; }
    // Output control's choices: the head, budget and drawdown files, the transport link file
    // with the stream and lake flows in it, the stream listing option (0 save streamflow out, 1
    // print streamflow terms, 2 none; -1 without output control) and the print flag of arrays.
    virtual bool saveHeadFile() const { return false; }
    virtual bool saveBudgetFile() const { return false; }
    virtual bool saveDrawdownFile() const { return false; }
    virtual bool saveTransportLink() const { return false; }
    virtual bool linkStreamFlows() const { return false; }
    virtual bool linkLakeFlows() const { return false; }
    // The options of the LMT6 file of an imported model, which its link file is written with;
    // null where the program's own link file is written.
    virtual const TransportLinkOptions* importedLinkOptions() const { return nullptr; }
    virtual int streamOutputOption() const { return -1; }
    virtual bool printInputArrays() const { return false; }
    // Output control's compact-budget choice and whether it saves the unsaturated zone's ET and
    // infiltration.
    virtual bool compactBudget() const { return false; }
    virtual bool saveUnsaturatedZoneFlows() const { return false; }
};
