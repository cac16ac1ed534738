#pragma once

#include "model/ModelResultFiles.h"

#include <QString>

#include <memory>

class ZModflowData;
class ZModflowDrawdownResult;
class ZModflowFlowResult;
class ZModflowHeadResult;
class ZModflowResultReaders;
class ZModflowSWI2Result;

// The result files of one model and their readers. The readers are made on first use and kept;
// each request hands them the files the model shows (shownResultFiles), which they read.
class ModelResultHooks
{
public:
    explicit ModelResultHooks(ZModflowData& model);
    ~ModelResultHooks();
    ModelResultHooks(const ModelResultHooks&) = delete;
    ModelResultHooks& operator=(const ModelResultHooks&) = delete;

    // The files the model's runs leave, in the model folder.
    ModelResultFiles resultFiles() const;
    // The files the model's maps and readers show: the run's inside a FinishedRunScope (no
    // folder is looked up then), the model folder's otherwise.
    ModelResultFiles shownResultFiles() const;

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

    // While a scope lives, the model's readers read the files of the run that just ended, and
    // its maps read them afresh, even where period, step and layer stay the same.
    class FinishedRunScope
    {
    public:
        FinishedRunScope(ModelResultHooks& model, const ModelResultFiles& run);
        ~FinishedRunScope();
        FinishedRunScope(const FinishedRunScope&) = delete;
        FinishedRunScope& operator=(const FinishedRunScope&) = delete;

    private:
        ModelResultHooks& m_model;
    };
    // The files of the run whose end the maps are being shown; null outside a FinishedRunScope.
    const ModelResultFiles* finishedRun() const;

    // Result files inside the model folder (the names of resultFiles()).
    const QString& budgetFileName = ModelResultFiles::budgetName;
    const QString& headFileName = ModelResultFiles::headName;
    const QString& drawdownFileName = ModelResultFiles::drawdownName;
    const QString& interbedFileName = ModelResultFiles::interbedName;
    const QString& zetaFileName = ModelResultFiles::zetaName;
    const QString& subsidenceFileName = ModelResultFiles::subsidenceName;
    const QString& compactionFileName = ModelResultFiles::compactionName;
    const QString& zDisplacementFileName = ModelResultFiles::zDisplacementName;
    const QString& sfrListFileName = ModelResultFiles::sfrListName;
    const QString reachprobeFileName = QStringLiteral("modflow.reachprobeoutput");
    const QString poolprobeFileName = QStringLiteral("modflow.poolprobeoutput");

protected:
    // The readers are dropped (the model goes, or a new model is imported into it); the next
    // request makes them again.
    void releaseResultReaders();

private:
    ZModflowData& owner;
    std::unique_ptr<ZModflowResultReaders> results;
    std::unique_ptr<ModelResultFiles> m_finishedRun;
};
