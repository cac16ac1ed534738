#pragma once

#include "core/model/ZModflowFileImport.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ZModflowPackageOutputs.h"
#include "core/formats/TransportLinkOptions.h"

#include <QList>
#include <QPair>

#include <functional>
#include <set>

class OCFile;

// Output control: which results the engine prints and saves, at which time steps, and the
// model-wide output switches the other packages and the name file read while they are written.
class ZModflowOCPackage : public ZModflowPackage, public ZModflowFileImport, public ZModflowPackageOutputs
{
    Q_OBJECT

public:
    const ZModflowPackageOutputs* outputs() const override { return this; }
    bool compactBudget() const override { return CompactBudget != 0; }
    bool saveUnsaturatedZoneFlows() const override { return SaveUnsatZoneETAndInfiltration; }
    explicit ZModflowOCPackage(const PackageParts& parts);

    int WriteInputFile(QTextStream* log, const QString& folder) override;
    bool SetBasicSettingsXML() override;
    bool GetBasicSettingsXML() override;
    QString GetNameFileEntry() override;
    // Takes over what the imported OC file saves and prints, at which steps, and its compact-budget
    // choice, as far as these settings can say it, and whether the imported name file asks for the
    // flow-transport link file (LMT6); the log names what they cannot.
    bool ImportFromModflowFile(QTextStream* log) override;
    ZModflowFileImport* fileImport() override { return this; }
    // An output-control file of the person's choice is refused, saying why: its save units and the
    // link file are the name file's.
    bool ImportModflowFile(QTextStream& log, const QString& fileName, int version, bool keepData) override;

    // The switches below as the model's name file and link file read them.
    bool saveHeadFile() const override { return SaveHead; }
    // The budget file the OC file's SAVE BUDGET writes and the name file's unit 308 names: the
    // unsaturated zone's flows are saved into it too, so either switch saves it (an unlisted unit
    // would be written to a file of the engine's own naming).
    bool saveBudgetFile() const override { return SaveFlow || SaveUnsatZoneETAndInfiltration; }
    bool saveDrawdownFile() const override { return SaveDrawdown; }
    bool saveTransportLink() const override { return SaveLinkMT3D; }
    bool linkStreamFlows() const override { return SaveSFR; }
    bool linkLakeFlows() const override { return SaveLAK; }
    const TransportLinkOptions* importedLinkOptions() const override { return LinkFromFile ? &ImportedLink : nullptr; }
    int streamOutputOption() const override { return SFR2OutputOption; }
    bool printInputArrays() const override { return PrintInputValues; }

    // The (period, step) pairs, 1-based, at which results are written, in time order.
    QList<QPair<int, int>> OutputSteps() const;
    // Model times at the ends of the output steps; empty when heads (drawdowns) are not saved.
    QList<double> GetHeadOutputTimes() const;
    QList<double> GetDrawdownOutputTimes() const;

    int CompactBudget = 0;
    bool SaveHead = true;
    bool SaveDrawdown = true;
    bool SaveFlow = true;
    bool SaveUnsatZoneETAndInfiltration = false;
    bool SaveLinkMT3D = true;    // MODFLOW writes the flow data of the transport engines
    int SFR2OutputOption = 2;    // 0 save streamflow out, 1 print streamflow terms, 2 none
    int STROutputOption = 1;     // 0 save streamflow out, 1 none
    bool SaveSFR = true;         // the link file carries the stream package's flows
    bool SaveLAK = true;         // and the lake package's
    bool SaveUZF = true;
    // The options of an imported model's LMT6 file, written again as they were read.
    bool LinkFromFile = false;
    TransportLinkOptions ImportedLink;
    bool PrintHead = false;
    bool PrintDrawdown = false;
    // The print formats written: an imported file's, else 1 (the program's own).
    static constexpr int kOwnPrintFormat = 1;
    int HeadPrintFormat = kOwnPrintFormat;
    int DrawdownPrintFormat = kOwnPrintFormat;
    bool PrintInputValues = false;
    bool IncludeFirstTimeStep = true;
    bool IncludeLastTimeStep = true;
    int OutputFrequencyPeriod = 1;    // 0: the last stress period
    int OutputFrequencyTimeStep = 1;  // 0: the last time step
    // The (period, step) pairs, 1-based, at whose end the engine sets the drawdown reference to the
    // heads (DDREFERENCE): later drawdowns are measured from them, not from the starting heads.
    // Kept in time order, each once; written only for the steps the model has.
    QList<QPair<int, int>> DrawdownReferenceSteps;

private:
    void takeOver(const OCFile& file, QTextStream* log);
    void takeOverTransportLink(QTextStream* log);
    void keepLinkFileName(const QString& lmtFileName, QTextStream* log);
    // Sets the step rule (first, last, frequencies) to the one that writes exactly `wanted`, else to
    // the one writing the fewest steps that include it; returns the steps it writes.
    QList<QPair<int, int>> chooseOutputSteps(const QList<QPair<int, int>>& wanted);
    bool isOutputStep(int period, int step, int periodCount, int stepCount) const;
    bool writesPeriodBlocks() const;
    // The drawdown references of steps the model has: the written file resets the reference there.
    std::set<QPair<int, int>> writtenReferenceSteps() const;
    QList<double> outputTimes() const;
};
