#pragma once

#include "core/model/PestEstimates.h"
#include "core/geometry/ZPoint2D.h"
#include "core/model/ZModflowPestSetup.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

struct EnginePaths;
class ModelGrid;
class ModelPackageSet;
class ModelResultHooks;
struct ModflowRunSettings;
class ProgressTick;
class PestControlData;
class PestDrawdownObservationData;
class PestHeadObservationData;
class PestLakeStageObservationData;
class PestLQSRData;
class PestObservationData;
class PestParameterData;
class PestParameterGroupData;
class PestPriorInformationData;
class PestRegularizationData;
struct PestRunSettings;
class PestStreamflowObservationData;
class PestSVDData;
class QTextStream;
class ZModflowData;
class ZModflowDiscretization;
class ZFDModel;
class ZModflowPackage;
class ZModflowSFR2Cell;
struct ObservationPoint;

// The PEST set-up of one model: the control variables, parameters, parameter groups, prior
// information, regularisation, SVD and LSQR settings and the four observation kinds, and the
// writing of every file PEST needs to calibrate the model into its folder. The model owns it
// (ZModflowData::GetPestData) and stores it with the project as eight documents.
//
// Every writer takes the build log (may be null) and the model folder ending in "/", and
// returns 1 when its file was written or not needed, 0 when it failed (the log says why).
class PestData : public ZModflowPestSetup
{
public:
    explicit PestData(ZModflowData* model);
    ~PestData() override;
    PestData(const PestData&) = delete;
    PestData& operator=(const PestData&) = delete;

    PestData* pestData() override { return this; }
    QStringList activeParameterNames() const override;
    void MarkLoaded() override { loaded = true; }
    // The eight documents: this object's, then the parts' (PestDataStorage.cpp).
    bool readXML() override;
    bool writeXML() override;

    // Writes every PEST file into the model folder: false when the build log cannot be opened
    // or the set-up estimates no parameter (estimationProblem, written to the log; nothing else
    // is written then) or when a file could not be written. A control file without any
    // observation is told in a message. The files that start the engine and PEST's programs
    // name the programs of engines and the agents and port of run. The tick (may be null) is
    // called after each file is announced.
    virtual bool BuildInputFiles(const EnginePaths& engines, const PestRunSettings& run, ProgressTick* tick = nullptr);
    // Why PEST would have nothing to estimate (no active parameter, or none that a taking-part
    // package uses), with where to change it; empty when at least one parameter is estimated.
    QString estimationProblem() const;
    // Why the build may not write the templates of the taking-part packages by the names the
    // project stores (WrittenFileNames: each template's own name, or one of no program's file);
    // empty when it may. Nothing is written when it may not.
    QStringList refusedTemplateNames();
    // Why the build may not write the texts the set-up stores as PEST and its programs would read
    // them (PestDataTexts.cpp): the estimated parameters' names and those they are tied to, the
    // active prior-information equations, the file names of "pest.pst"'s model input/output lines
    // and the observation points' names in the files of mod2obs, tierblend, reachprobe and
    // poolprobe, one line each; empty when it may. Nothing is written when it may not. The
    // observations must be refreshed first (RefreshObservations).
    QStringList refusedTexts() const;

    // "pest.pst" (PestDataControlFile.cpp), with the PEST++ option lines of the build's run
    // (pestppOptionLines).
    virtual int WriteControlFile(QTextStream* log, const QString& folder);
    // The PEST++ options ("++name(value)") the control file holds: the agents' poll interval of
    // a parallel run of PEST++ (PestRunSteps::agentPollLine), set by BuildInputFiles.
    QStringList pestppOptionLines;
    // The model command and the start files of PEST (PestDataBatchFiles.cpp), calling the
    // programs engines names.
    virtual int WriteModelRunBatch(QTextStream* log, const QString& folder, const EnginePaths& engines);
    // The programs the model command calls after the flow engine for the observations it has
    // (PEST's mod2obs, tierblend, reachprobe, poolprobe), as it names them.
    QStringList modelCommandPrograms(const EnginePaths& engines) const;
    // What PEST could not run the model without: the programs of modelCommandPrograms that
    // cannot be found, named in one message; empty when all can be.
    QString modelCommandProblem(const EnginePaths& engines) const;
    virtual int WritePestBatch(QTextStream* log, const QString& folder, const EnginePaths& engines);
    virtual int WritePestchekBatch(QTextStream* log, const QString& folder, const EnginePaths& engines);
    virtual int WriteBeopestMasterBatch(QTextStream* log, const QString& folder, const EnginePaths& engines,
                                        const PestRunSettings& run);
    virtual int WriteBeopestAgentBatch(QTextStream* log, const QString& folder, const EnginePaths& engines,
                                       const PestRunSettings& run);
    virtual int WriteBeopestAgentsBatch(QTextStream* log, const QString& folder, const PestRunSettings& run);
    virtual int WriteSettingsFig(QTextStream* log, const QString& folder);
    virtual int WriteStartit(QTextStream* log, const QString& folder);
    // The files an agent of a BeoPEST run starts with ("beopest_agent.sh" and ".bat",
    // "modelrun.bat", "startit", "settings.fig"), written straight into its fresh folder (a
    // trailing "/"), as PestRunSteps::makeAgentFolder asks; what could not be written, one line
    // each.
    QStringList WriteAgentStartFiles(const QString& agentFolder, const EnginePaths& engines, const PestRunSettings& run);
    // How an export of an agent folder for another machine went.
    struct AgentExport {
        enum Stage { FlowNotBuilt, PestNotBuilt, NotExported, Exported };
        Stage stage = NotExported;
        // Why the folder was not exported whole (PestRunSteps::exportAgentFolder), one line each.
        QStringList problems;
    };
    // Builds the model's files as a PEST run does (the flow files that are out of date, then the
    // PEST files: so that nothing of the folder's but the program's build is copied, and the
    // name file is the program's) and exports the agent folder into target
    // (PestRunSteps::exportAgentFolder, with the install text), in PestDataAgentFolder.cpp.
    AgentExport ExportAgentFolder(const QString& target, const EnginePaths& engines, const PestRunSettings& run,
                                  ProgressTick* tick = nullptr);
    // A program an agent and its model command call: the variable of the agent's machine that
    // names it, what it is, and this machine's path of it.
    struct AgentProgram {
        const char* variable;
        QString what;
        QString path;
    };
    // The agent program, the flow engine and the model command's programs for the observations.
    QList<AgentProgram> agentPrograms(const EnginePaths& engines) const;
    // Makes the folder of the check of a parallel run's estimates (PestEstimateCheck): an agent
    // folder's files, with a control file of one model run (NOPTMAX 0) whose PARVAL1 are the
    // estimates of the parameter value file. Why it could not be made, one line each.
    QStringList BuildEstimateCheck(const QString& parameterValueFile, const EnginePaths& engines, const PestRunSettings& run);
    // What an agent folder exported for another machine (PestRunSteps::exportAgentFolder) says of
    // what to install there: each program its files call, the variable that names it, this
    // machine's path, and how to start the agent.
    QString agentInstallText(const EnginePaths& engines, const PestRunSettings& run) const;
    // The inputs of mod2obs, tierblend, reachprobe and poolprobe (PestDataObservationFiles.cpp).
    // The bore files are written only when some point has valid head or drawdown observations.
    virtual int WriteGridSpecification(QTextStream* log, const QString& folder);
    virtual int WriteBoreCoordinates(QTextStream* log, const QString& folder);
    int WriteBoreInfo(QTextStream* log, const QString& folder);
    int WriteStreamReach(QTextStream* log, const QString& folder);
    int WriteStreamflowObservationTimes(QTextStream* log, const QString& folder);
    int WriteLakeObservationPoints(QTextStream* log, const QString& folder);
    int WriteLakeStageObservationTimes(QTextStream* log, const QString& folder);
    int WriteBoreSampleHead(QTextStream* log, const QString& folder);
    int WriteMod2obsHeadInput(QTextStream* log, const QString& folder);
    int WriteBoreSampleDrawdown(QTextStream* log, const QString& folder);
    int WriteMod2obsDrawdownInput(QTextStream* log, const QString& folder);
    // The instruction files (PestDataObservationFiles.cpp).
    int WriteHeadInstruction(QTextStream* log, const QString& folder);
    int WriteDrawdownInstruction(QTextStream* log, const QString& folder);
    int WriteStreamInstruction(QTextStream* log, const QString& folder);
    int WriteLakeInstruction(QTextStream* log, const QString& folder);

    // What the model took of the estimates of a PEST run (takeEstimates).
    struct TakenEstimates {
        // What one package took.
        struct Package {
            ZModflowPackage* package = nullptr;
            PestEstimates::Taken taken;
        };
        int parval1 = 0;      // the parameters whose PARVAL1 changed
        bool stored = true;   // false: the parameters could not be stored; nothing was taken
        QList<Package> packages;  // the packages whose values took an estimate, in model order
    };
    // Takes the estimates of PEST's parameter value file ("pest.par") into the model: they become
    // the parameters' PARVAL1 (PestParameterData::takeEstimates), and every value the
    // taking-part packages' templates mark with an active parameter takes what PEST writes into
    // the marker (PackagePest::TakePestEstimates), so that the next run of the flow engine runs
    // with them. A package whose values changed is built anew by that run; the project is marked
    // changed. Nothing is taken while a package is edited.
    TakenEstimates takeEstimates(const QString& parameterValueFile);

    // The model's active packages that are not left out of the build, in the model's order.
    QList<ZModflowPackage*> TakingPartPackages() const;
    // A package's uses of PEST parameters (none for a package without PEST's role).
    static QStringList parameterUses(ZModflowPackage& package, bool activeOnly);
    // The parameter names of the taking-part packages' templates (duplicates kept).
    QStringList CollectTemplateParameterNames() const;
    // The names among activeNames that at least one taking-part package uses, each once, in the
    // order of activeNames; without an argument, of the stored list's active parameters.
    QStringList GetUsedParameterNames(const QStringList& activeNames) const;
    QStringList GetUsedParameterNames() const;
    int CountEstimatedParameters() const;  // NPAR
    int CountTemplateFiles() const;        // NTPLFLE
    // Refreshes the observation set (cells, observed series, valid-data flags) and the four
    // has-observations flags.
    void RefreshObservations();
    ZModflowDiscretization* discretization() const;

    // The parts of the model the set-up's files are made of: its identity and units, grid,
    // packages, run settings and result files; null without a model.
    const ZFDModel* modelObject() const;
    const ModelGrid* grid() const;
    const ModelPackageSet* packageSet() const;
    const ModflowRunSettings* runSettings() const;
    const ModelResultHooks* resultHooks() const;
    // The lake (from 1) whose gage names the point, 0 when none; the first gaged reach that
    // names it, null when none (ZModflowData::FindGagedLake, FindGagedReach).
    int gagedLake(const QString& pointId) const;
    const ZModflowSFR2Cell* gagedReach(const QString& pointId) const;
    // The lake gage files the model's run writes, in the order of the gages (the model's lake
    // gage file alone without them).
    QStringList lakeGageFiles() const;
    // The project folder, and the model folder ending in "/" (made with create); empty without
    // a model.
    QString projectFolder() const;
    QString modelFolderPath(bool create) const;

    // The folder of the built tools (tierblend, reachprobe, poolprobe): the program's own.
    static QString toolFolder();

    ZModflowData* model;
    std::unique_ptr<PestControlData> controlData;
    std::unique_ptr<PestParameterData> parameters;
    std::unique_ptr<PestParameterGroupData> parameterGroups;
    std::unique_ptr<PestPriorInformationData> priorInformation;
    std::unique_ptr<PestRegularizationData> regularization;
    std::unique_ptr<PestSVDData> svd;
    std::unique_ptr<PestLQSRData> lsqr;
    std::unique_ptr<PestHeadObservationData> headObservations;
    std::unique_ptr<PestDrawdownObservationData> drawdownObservations;
    std::unique_ptr<PestStreamflowObservationData> streamflowObservations;
    std::unique_ptr<PestLakeStageObservationData> lakeStageObservations;

    QString typeKey = QStringLiteral("MDT_PEST");
    QString m_qsDisplayName = QStringLiteral("PestData");
    QString m_qsDescription = QStringLiteral("Pest control data");
    QString objectId;
    double dataVersion = 1.0;
    int OperationMode = 0;  // 0 estimation, 1 sensitivity, 2 one model run, 3 regularisation
    int Solver = 0;         // 0 PEST's own, 1 SVD mode 1, 2 SVD mode 2, 3 LSQR
    int Status = 4;
    bool ShouldBuild = false;
    QDateTime BuildDateTime;
    QDateTime ModifiedDateTime;
    QByteArray buffer;
    bool hasHeadObservations = false;
    bool hasDrawdownObservations = false;
    bool hasStreamflowObservations = false;
    bool hasLakeStageObservations = false;
    bool loaded = false;

private:
    // The points the bore files list (active, in the grid, with head or drawdown data), with
    // their places in the grid's coordinates.
    struct BorePoint {
        const ObservationPoint* point = nullptr;
        ZPoint2D local;
    };
    QList<BorePoint> borePoints() const;
    int writeBoreSamples(QTextStream* log, const QString& folder, bool heads);
    int writeMod2obsInput(QTextStream* log, const QString& folder, bool heads);
    int writeInstruction(QTextStream* log, const QString& folder, const QString& name, int count,
                         const PestObservationData& kind);
    int writeBoreList(QTextStream* log, const QString& folder, bool withCoordinates);
};
