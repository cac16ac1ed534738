#pragma once

#include "core/model/ModelResultFiles.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

class ZModflowDrawdownResult;
class ZModflowFlowResult;
class ZModflowHeadResult;
class ZModflowResultReaders;
class ZModflowSWI2Result;

// The result files of one model and their readers. It is handed what it uses: where the model
// folder is and how the model's readers are made. The readers of the files in a folder are made
// on first request and kept for that folder: each keeps its file's path and reads the file again
// only when it changed (results/ResultFileStamp) or a run rewrote it (scanRun).
class ModelResultHooks
{
public:
    // The model folder as it is now (it moves with the project).
    using FolderSource = std::function<QString()>;
    using ReaderMaker = std::function<std::unique_ptr<ZModflowResultReaders>(const ModelResultFiles& files)>;

    ModelResultHooks(FolderSource modelFolder, ReaderMaker makeReaders);
    ~ModelResultHooks();
    ModelResultHooks(const ModelResultHooks&) = delete;
    ModelResultHooks& operator=(const ModelResultHooks&) = delete;

    // The files the model's runs leave, in the model folder; the files the model's readers read.
    ModelResultFiles resultFiles() const;

    // The readers of the model folder's files.
    ZModflowResultReaders* resultReaders();
    // The readers of those files, wherever they lie.
    ZModflowResultReaders* readersOf(const ModelResultFiles& files);
    // The run that just ended rewrote its files: their readers read them again and index the
    // head, drawdown and budget files (ZModflowResultReaders::scanRun).
    void scanRun(const ModelResultFiles& run);
    ZModflowHeadResult* GetHeadResult();
    ZModflowDrawdownResult* GetDrawdownResult();
    ZModflowFlowResult* GetFlowResult();
    // The zeta surfaces of the seawater-intrusion package.
    ZModflowSWI2Result* GetSWI2Result();
    // Whether the model folder's head reader was made.
    bool HasHeadResult() const;
    // Whether the budget file holds records of the term; when not and showMessage is set, says
    // so in a warning.
    bool CheckFlowResult(const QString& term, bool showMessage);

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
    static inline const QString reachprobeFileName = QStringLiteral("modflow.reachprobeoutput");
    static inline const QString poolprobeFileName = QStringLiteral("modflow.poolprobeoutput");

    // The readers are dropped (the model goes, or a new model is imported into it); the next
    // request makes them again.
    void releaseResultReaders();

private:
    FolderSource m_modelFolder;
    ReaderMaker m_makeReaders;
    // By the folder of their files.
    std::map<QString, std::unique_ptr<ZModflowResultReaders>> m_readers;
};
