#pragma once

#include <QDateTime>
#include <QString>

#include <memory>

class ModelResultFiles;
class ModelGrid;
struct ModflowRunSettings;
class ZModflowDrawdownResult;
class ZModflowFlowResult;
class ZModflowHeadResult;
class ZModflowSWI2Result;

// The readers of a model's result files as the model sees them: the model owns them and asks
// them for the few values it reads itself (dry cells, stored volumes, a budget term's presence).
// The results area makes them (makeResultReaders), one set for each folder of result files; the
// getters give their full types there. Each reader is made on first use with its file's path in
// that folder and keeps it: it reads its file again only when the file changed since it read it
// (results/ResultFileStamp) or a run rewrote it (scanRun).
class ZModflowResultReaders
{
public:
    virtual ~ZModflowResultReaders() = default;

    virtual ZModflowHeadResult* heads() = 0;
    virtual ZModflowDrawdownResult* drawdowns() = 0;
    virtual ZModflowFlowResult* flows() = 0;
    virtual ZModflowSWI2Result* zetas() = 0;
    virtual bool hasHeads() const = 0;

    // The run that just ended rewrote its files (ModelResultFiles::replacedByRun): the readers of
    // those drop what they read; then the head, drawdown and budget files are indexed again.
    virtual void scanRun(const ModelResultFiles& run) = 0;
    // Scans the head file; false when it holds no record.
    virtual bool scanHeads() = 0;
    // The NCOL·NROW heads of the 0-based layer at the date, from a scanned file; null when none.
    virtual std::unique_ptr<float[]> headLayerAt(const QDateTime& date, int layer) = 0;
    // The heads of the 0-based layer, period and step when the scanned file holds that record;
    // null otherwise.
    virtual std::unique_ptr<float[]> headRecord(int layer, int period, int step) = 0;
    // Scans the budget file for the term; true when it holds records of it.
    virtual bool hasBudgetTerm(const QString& term) = 0;
};

// The readers of a model's result files in the folder of files, against its grid and run settings;
// defined by the results area, which knows the readers' classes, so that the model makes them
// without knowing them.
std::unique_ptr<ZModflowResultReaders> makeResultReaders(const ModelGrid& grid, const ModflowRunSettings& runSettings,
                                                         const ModelResultFiles& files);
