#pragma once

#include "core/model/ModelResultFiles.h"
#include "core/model/ZModflowResultReaders.h"

class ModelGrid;
struct ModflowRunSettings;

// The head, drawdown, budget and zeta readers of one model's result files in one folder, each made
// on first use with its file's path, which it keeps; what the model keeps as its
// ZModflowResultReaders of that folder.
class ZModflowRunResults : public ZModflowResultReaders
{
public:
    ZModflowRunResults(const ModelGrid& grid, const ModflowRunSettings& runSettings, const ModelResultFiles& files);
    ~ZModflowRunResults() override;

    ZModflowHeadResult* heads() override;
    ZModflowDrawdownResult* drawdowns() override;
    ZModflowFlowResult* flows() override;
    ZModflowSWI2Result* zetas() override;
    bool hasHeads() const override { return m_heads != nullptr; }

    void scanRun(const ModelResultFiles& run) override;
    bool scanHeads() override;
    std::unique_ptr<float[]> headLayerAt(const QDateTime& date, int layer) override;
    std::unique_ptr<float[]> headRecord(int layer, int period, int step) override;
    bool hasBudgetTerm(const QString& term) override;

private:
    const ModelGrid& m_grid;
    const ModflowRunSettings& m_runSettings;
    const ModelResultFiles m_files;
    std::unique_ptr<ZModflowHeadResult> m_heads;
    std::unique_ptr<ZModflowDrawdownResult> m_drawdowns;
    std::unique_ptr<ZModflowFlowResult> m_flows;
    std::unique_ptr<ZModflowSWI2Result> m_zetas;
};
