/*
 * Creates a reader for each kind of result file the first time it is asked for and routes the
 * model's requests to it. The readers belong to this object, so the pointers handed out die with
 * it. headRecord looks in the head index as it stands, so scanRun, scanHeads or another scanning
 * call must come first.
 */
#include "core/results/ZModflowRunResults.h"

#include "core/model/ZModflowResultReaders.h"
#include "core/results/ZModflowDrawdownResult.h"
#include "core/results/ZModflowFlowResult.h"
#include "core/results/ZModflowHeadResult.h"
#include "core/results/ZModflowSWI2Result.h"

std::unique_ptr<ZModflowResultReaders> makeResultReaders(const ModelGrid& grid, const ModflowRunSettings& runSettings,
                                                         const ModelResultFiles& files)
{
    return std::make_unique<ZModflowRunResults>(grid, runSettings, files);
}

// The grid and settings are kept by reference and must outlive this object; the file paths are
// copied.
ZModflowRunResults::ZModflowRunResults(const ModelGrid& grid, const ModflowRunSettings& runSettings,
                                       const ModelResultFiles& files)
    : m_grid(grid), m_runSettings(runSettings), m_files(files)
{
}

ZModflowRunResults::~ZModflowRunResults() = default;

ZModflowHeadResult* ZModflowRunResults::heads()
{
    if (!m_heads)
        m_heads = std::make_unique<ZModflowHeadResult>(&m_grid, &m_runSettings, m_files.heads());
    return m_heads.get();
}

ZModflowDrawdownResult* ZModflowRunResults::drawdowns()
{
    if (!m_drawdowns)
        m_drawdowns = std::make_unique<ZModflowDrawdownResult>(&m_grid, &m_runSettings, m_files.drawdowns());
    return m_drawdowns.get();
}

ZModflowFlowResult* ZModflowRunResults::flows()
{
    if (!m_flows)
        m_flows = std::make_unique<ZModflowFlowResult>(&m_grid, m_files.budget());
    return m_flows.get();
}

ZModflowSWI2Result* ZModflowRunResults::zetas()
{
    if (!m_zetas)
        m_zetas = std::make_unique<ZModflowSWI2Result>(&m_grid, m_files.zetas());
    return m_zetas.get();
}

void ZModflowRunResults::scanRun(const ModelResultFiles& run)
{
    const QStringList rewritten = run.replacedByRun();
    // Dropping the index forces a new walk even where the rewritten file's stamp would pass as
    // unchanged, so it must come before the scans below. Zetas are cleared but not scanned here.
    if (rewritten.contains(heads()->filePath()))
        heads()->clearIndex();
    if (rewritten.contains(drawdowns()->filePath()))
        drawdowns()->clearIndex();
    if (rewritten.contains(flows()->filePath()))
        flows()->clearListing();
    if (rewritten.contains(zetas()->filePath()))
        zetas()->clearListing();
    heads()->ScanFile();
    drawdowns()->ScanFile();
    flows()->ScanFlowTerms();
}

bool ZModflowRunResults::scanHeads()
{
    return heads()->ScanFile();
}

std::unique_ptr<float[]> ZModflowRunResults::headLayerAt(const QDateTime& date, int layer)
{
    return heads()->GetLayerValues(date, layer);
}

std::unique_ptr<float[]> ZModflowRunResults::headRecord(int layer, int period, int step)
{
    ZModflowHeadResult* reader = heads();
    // Index entries count from 1, so layer 0, period 0, step 0 looks for 1, 1, 1. A record not yet
    // indexed gives null without a scan.
    for (const ModflowResultTime& entry : reader->index())
        if (entry.period == period + 1 && entry.step == step + 1 && entry.layer == layer + 1)
            return reader->GetRecord(layer, period, step);
    return nullptr;
}

bool ZModflowRunResults::hasBudgetTerm(const QString& term)
{
    ZModflowFlowResult* reader = flows();
    reader->ScanBudgetFile(term);
    // The scan's result is not used; an empty index for the term means no.
    return !reader->GetIndex(term).isEmpty();
}
