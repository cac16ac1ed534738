#pragma once

#include <QString>

#include <functional>
#include <memory>

class ZModflowData;
class ZModflowDrawdownResult;
class ZModflowFlowResult;
class ZModflowHeadResult;
class ZModflowResultReaders;
class ZModflowSWI2Result;

// The result files of one model and their readers. The readers are made on first use by the
// factory the result library installs and kept; each call points the reader at its file in the
// model folder again. Null only without a factory.
class ModelResultHooks
{
public:
    using ResultReadersFactory = std::function<std::unique_ptr<ZModflowResultReaders>(ZModflowData&)>;
    static void registerResultReadersFactory(const ResultReadersFactory& create);

    explicit ModelResultHooks(ZModflowData& model);
    ~ModelResultHooks();
    ModelResultHooks(const ModelResultHooks&) = delete;
    ModelResultHooks& operator=(const ModelResultHooks&) = delete;

    ZModflowResultReaders* resultReaders();
    ZModflowHeadResult* GetHeadResult();
    ZModflowDrawdownResult* GetDrawdownResult();
    ZModflowFlowResult* GetFlowResult();
    // The zeta surfaces of the seawater-intrusion package.
    ZModflowSWI2Result* GetSWI2Result();
    bool HasHeadResult() const;
    // Whether the budget file holds records of the term; when not and showMessage is set, says
    // so in a warning.
    bool CheckFlowResult(const QString& term, bool showMessage);

    // Result files inside the model folder.
    const QString budgetFileName = QStringLiteral("modflow.flow");
    const QString headFileName = QStringLiteral("modflow.head");
    const QString drawdownFileName = QStringLiteral("modflow.drawdown");
    const QString interbedFileName = QStringLiteral("modflow.interbed");
    const QString zetaFileName = QStringLiteral("modflow.swi2zeta");
    const QString subsidenceFileName = QStringLiteral("modflow.subsidence");
    const QString compactionFileName = QStringLiteral("modflow.compaction");
    const QString zDisplacementFileName = QStringLiteral("modflow.zdisplacement");
    const QString sfrListFileName = QStringLiteral("modflow.sfr2.list");
    const QString reachprobeFileName = QStringLiteral("modflow.reachprobeoutput");
    const QString poolprobeFileName = QStringLiteral("modflow.poolprobeoutput");

protected:
    // The readers are dropped (the model goes, or a new model is imported into it); the next
    // request makes them again.
    void releaseResultReaders();

private:
    ZModflowData& owner;
    std::unique_ptr<ZModflowResultReaders> results;
};
