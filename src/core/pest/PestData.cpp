/*
 * Builds the PEST files of a model into its folder and takes the estimates of a finished run back
 * into the model. BuildInputFiles passes a row of checks, each able to end the build with its
 * reason in the log, then runs an ordered table of writers and last lets the packages write their
 * templates. TakingPartPackages is the shared filter: the checks, the counts, the templates and
 * the taken estimates all go by the same packages. Observations are refreshed before the texts are
 * checked and the writers run. The small accessors pass on parts of the model and give null, 0 or
 * empty text without one.
 */
#include "core/pest/PestData.h"
#include "core/model/ModelParts.h"

#include "core/model/PackagePest.h"
#include "core/tree/ZItemLink.h"
#include "core/files/FileFunctions.h"
#include "core/files/FolderHandle.h"
#include "core/files/GeneratedFile.h"
#include "core/files/ReplacedLinks.h"
#include "core/formats/WrittenFileNames.h"
#include "core/interaction/ProgressStep.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ProgressTickScope.h"
#include "core/observations/ZObservation.h"
#include "core/packages/base/ZModflowDummyPackage.h"
#include "core/pest/PestControlData.h"
#include "core/pest/PestDrawdownObservationData.h"
#include "core/pest/PestHeadObservationData.h"
#include "core/pest/PestLakeStageObservationData.h"
#include "core/pest/PestLQSRData.h"
#include "core/pest/PestParameterData.h"
#include "core/pest/PestParameterGroupData.h"
#include "core/pest/PestPriorInformationData.h"
#include "core/pest/PestRegularizationData.h"
#include "core/pest/PestStreamflowObservationData.h"
#include "core/pest/PestSVDData.h"
#include "core/pest/PestText.h"
#include "core/runs/EnginePaths.h"
#include "core/runs/PestRunSettings.h"
#include "core/runs/PestRunSteps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTextStream>
#include <QUuid>

#include <functional>

namespace {

// The list of the files a build wrote into its folder (PestRunSteps::kBuiltFilesList), by name.
bool writeBuiltFilesList(const QString& folder, const QStringList& targets)
{
    QByteArray names;
    QStringList listed;
    // Only files lying directly in the folder are listed, and a name is listed once. Both paths
    // are cleaned before they are compared because the folder ends in "/" and a file's path does
    // not: "/p/model/" and the path "/p/model" of "/p/model/pest.pst" compare equal, while
    // "/p/model/sub/a.txt" is passed over.
    for (const QString& target : targets) {
        const QString name = QFileInfo(target).fileName();
        if (QDir::cleanPath(QFileInfo(target).path()) == QDir::cleanPath(folder) && !listed.contains(name)) {
            listed << name;
            names += name.toUtf8() + '\n';
        }
    }
    // The list's name is appended without a separator, so the folder must end in "/".
    return writeFileWhole(folder + QLatin1String(PestRunSteps::kBuiltFilesList), names);
}

// The model makes its PEST set-up through this factory, installed when the library loads.
[[maybe_unused]] const bool pestSetupFactoryInPlace = (ZModflowData::registerPestSetupFactory([](ZModflowData& model) {
                                                           // The comma expression drops the call's result and
                                                           // yields true, so initialising the constant is what
                                                           // registers the factory; nothing reads its value.
                                                           // The set-up keeps the model as a plain pointer, so
                                                           // it must not be used after that model is gone.
                                                           return std::unique_ptr<ZModflowPestSetup>(new PestData(&model));
                                                       }),
                                                       true);

using PestWriter = std::function<int(QTextStream*, const QString&)>;

// One announced progress step with the writers that run under it, in list order. The instruction
// step holds four writers, for example, and is still announced once.
struct BuildStep
{
    ProgressStep::Part file;
    QList<PestWriter> writers;
};

// A package's template failed when it could not be written or its build stopped.
bool templateFailed(int status)
{
    // Any other status counts as success, so a further failure status of the packages has to be
    // added here or the build would report true in spite of it.
    return status == ZModflowPackage::BuildFailed || status == ZModflowPackage::BuildCancelled
           || status == ZModflowPackage::FileNotWritable;
}

}  // namespace

PestData::PestData(ZModflowData* model) : model(model)
{
    WaitScope wait;
    objectId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Each part receives this object while it is still being built. A part's constructor must not
    // reach for a part created further down, whose pointer is still null at that time.
    controlData = std::make_unique<PestControlData>(this);
    parameters = std::make_unique<PestParameterData>(this);
    parameterGroups = std::make_unique<PestParameterGroupData>(this);
    priorInformation = std::make_unique<PestPriorInformationData>(this);
    regularization = std::make_unique<PestRegularizationData>(this);
    svd = std::make_unique<PestSVDData>(this);
    lsqr = std::make_unique<PestLQSRData>(this);
    headObservations = std::make_unique<PestHeadObservationData>(this);
    drawdownObservations = std::make_unique<PestDrawdownObservationData>(this);
    streamflowObservations = std::make_unique<PestStreamflowObservationData>(this);
    lakeStageObservations = std::make_unique<PestLakeStageObservationData>(this);
}

// Defined here and not in the header because the parts are only forward declared there, and
// unique_ptr needs the complete types to delete them.
PestData::~PestData() = default;

QStringList PestData::activeParameterNames() const
{
    return parameters->GetParameterNames(true);
}

ZModflowDiscretization* PestData::discretization() const
{
    return model ? model->grid().discretization : nullptr;
}

const ZFDModel* PestData::modelObject() const
{
    return model;
}

const ModelGrid* PestData::grid() const
{
    return model ? &model->grid() : nullptr;
}

const ModelPackageSet* PestData::packageSet() const
{
    return model ? &model->packageSet() : nullptr;
}

const ModflowRunSettings* PestData::runSettings() const
{
    return model ? &model->runSettings() : nullptr;
}

const ModelResultHooks* PestData::resultHooks() const
{
    return model ? &model->results() : nullptr;
}

int PestData::gagedLake(const QString& pointId) const
{
    return model ? model->FindGagedLake(pointId) : 0;
}

const ZModflowSFR2Cell* PestData::gagedReach(const QString& pointId) const
{
    return model ? model->FindGagedReach(pointId) : nullptr;
}

QString PestData::projectFolder() const
{
    return model ? model->projectFolderPath() : QString();
}

QString PestData::modelFolderPath(bool create) const
{
    return model ? model->GetModelFolderPath(create) : QString();
}

QString PestData::toolFolder()
{
    // Qt knows this path only once the application object exists, so it must not be asked for
    // during static initialisation.
    return QCoreApplication::applicationDirPath();
}

QList<ZModflowPackage*> PestData::TakingPartPackages() const
{
    QList<ZModflowPackage*> taking;
    if (!model)
        return taking;
    // Null entries are skipped here, so callers may use each pointer unchecked. The list is made
    // anew on each call: a package switched on or off between two calls changes the counts and the
    // templates alike.
    for (ZModflowPackage* package : model->packageSet().packages)
        if (package && package->Active && !package->isExcludedFromBuild())
            taking.append(package);
    return taking;
}

PestData::TakenEstimates PestData::takeEstimates(const QString& parameterValueFile)
{
    TakenEstimates result;
    // Returning here leaves the result at its defaults: no PARVAL1 changed, no packages, and
    // stored still true because no storing was tried.
    if (!model || model->packageSet().editingData)
        return result;
    // Kept for the way back: if storing fails, the list in memory returns to what it was. The
    // packages are touched only after the store succeeded, so a failure leaves them as they were
    // too.
    const QList<PestParameter> before = parameters->parameters;
    result.parval1 = parameters->takeEstimates(PestParameterData::readEstimates(parameterValueFile));
    if (!parameters->writeXML()) {
        parameters->parameters = before;
        result.parval1 = 0;
        result.stored = false;
        return result;
    }
    // The same file is read a second time for something else: above, the parameters' own PARVAL1,
    // here the values as PEST writes them into the template markers.
    const PestEstimates estimates(PestParameterData::readModelValues(parameterValueFile), activeParameterNames());
    for (ZModflowPackage* package : TakingPartPackages()) {
        PackagePest* pest = package->pest();
        const PestEstimates::Taken taken = pest ? pest->TakePestEstimates(estimates) : PestEstimates::Taken();
        if (taken.uses.isEmpty())
            continue;
        // A package whose values already equal the estimates has uses but no change: it is
        // reported in the result, yet not told that its values are new.
        if (taken.changed)
            package->estimatesTaken();
        result.packages.append({package, taken});
    }
    if (result.parval1 > 0)
        model->sessionLink().markProjectChanged();
    return result;
}

QStringList PestData::parameterUses(ZModflowPackage& package, bool activeOnly)
{
    PackagePest* pest = package.pest();
    return pest ? pest->SearchPestParameters(activeOnly) : QStringList();
}

QStringList PestData::CollectTemplateParameterNames() const
{
    // A use is text that starts with the parameter name, ended by the first "@": "hk1@2" gives
    // "hk1", and text without "@" is taken whole.
    QStringList names;
    for (ZModflowPackage* package : TakingPartPackages())
        for (const QString& use : parameterUses(*package, true))
            names.append(use.section(QLatin1Char('@'), 0, 0));
    return names;
}

QStringList PestData::GetUsedParameterNames(const QStringList& activeNames) const
{
    // Every use a package defines, not only the active ones: the caller's names decide activity.
    QSet<QString> defined;
    for (ZModflowPackage* package : TakingPartPackages())
        for (const QString& use : parameterUses(*package, false))
            defined.insert(use.section(QLatin1Char('@'), 0, 0));
    // The match is exact, upper and lower case included. With b, a, b, d as the active names and
    // a, b, c defined by packages, the result is b, a: the repeated b and the unused d fall out.
    QStringList used;
    for (const QString& name : activeNames)
        if (defined.contains(name) && !used.contains(name))
            used.append(name);
    return used;
}

QStringList PestData::GetUsedParameterNames() const
{
    return GetUsedParameterNames(parameters->GetParameterNames(true));
}

int PestData::CountEstimatedParameters() const
{
    // Rests on the same selection as estimationProblem, so the control file's count and the check
    // before the build agree.
    return parameters->EstimatedParameters(CollectTemplateParameterNames()).size();
}

QString PestData::estimationProblem() const
{
    const QStringList templateNames = CollectTemplateParameterNames();
    QStringList problems;
    // The problems gathered on the way matter only when nothing is left to estimate; a single
    // estimated parameter makes the answer empty.
    if (!parameters->EstimatedParameters(templateNames, &problems).isEmpty())
        return QString();
    const QStringList active = parameters->GetParameterNames(true);
    // The two cases are told apart because their remedies differ: here no parameter is switched on
    // at all, below some are but no package taking part uses them.
    if (active.isEmpty())
        return PestText::translated("No PEST parameter is active, so PEST would have nothing to estimate.\n"
                                    "Switch on at least one parameter in the first column of PEST > Settings... > Parameters.");
    QString text = PestText::translated("No active PEST parameter (%1) is used by a package that takes part in the PEST run, "
                                        "so PEST would have nothing to estimate.\n"
                                        "Give a parameter's name to the values of a package that takes part, or switch on a "
                                        "parameter a package uses in PEST > Settings... > Parameters.")
                       .arg(active.join(QStringLiteral(", ")));
    // Each further reason gets a line of its own. The text uses plain "\n"; BuildInputFiles turns
    // it into "\r\n" for the log.
    for (const QString& problem : qAsConst(problems))
        text += QLatin1Char('\n') + problem;
    return text;
}

int PestData::CountTemplateFiles() const
{
    int count = 0;
    // A package counts once however many parameters it uses: three active uses add 1, none adds 0.
    // The build loop writes a template on the same condition, so the number matches the templates
    // written.
    for (ZModflowPackage* package : TakingPartPackages())
        count += parameterUses(*package, true).isEmpty() ? 0 : 1;
    return count;
}

void PestData::RefreshObservations()
{
    ZObservation* set = ZObservation::ofModel(model);
    if (!set) {
        // All four flags are cleared, so that none keeps the answer of an earlier refresh.
        hasHeadObservations = hasDrawdownObservations = hasStreamflowObservations = hasLakeStageObservations = false;
        return;
    }
    // The order counts: cells first, then the observed series, and the questions last, so that the
    // flags speak of refreshed data.
    set->UpdateInGridFlags();
    for (const int type : {ZObservation::Head, ZObservation::Drawdown, ZObservation::Streamflow, ZObservation::Stage})
        set->LoadObservedValues(type);
    hasHeadObservations = set->HasHeadObservations();
    hasDrawdownObservations = set->HasDrawdownObservations();
    hasStreamflowObservations = set->HasStreamflowObservations();
    hasLakeStageObservations = set->HasStageObservations();
}

QStringList PestData::refusedTemplateNames()
{
    WrittenFileNames names;
    // Only templates the build would write are checked, by the same condition as its template
    // loop.
    for (ZModflowPackage* package : TakingPartPackages())
        if (!parameterUses(*package, true).isEmpty())
            names.add(package->templateFilename(),
                      QStringLiteral("the PEST template of %1").arg(package->m_qsDisplayName),
                      package->defaultTemplateFileName());
    return names.problems();
}

// Needs a model, whose pointer is used here without the null check of the accessors. The checks
// come before the first PEST file is written, so a refused build leaves nothing new but its log.
bool PestData::BuildInputFiles(const EnginePaths& engines, const PestRunSettings& run, ProgressTick* tick)
{
    // These scope objects work until the function returns and therefore need names: an unnamed
    // temporary would end on its own line.
    const ProgressTickScope held(model, tick);
    const ReplacedLinks told;
    const FolderHandle::Inside inside(model->projectFolderPath());
    const QString folder = model->BuildFolderPath();
    if (folder.isEmpty())
        return false;
    const FolderHandle::Inside modelFolder(folder);
    // What the build writes is listed beside it: an agent takes those files, no others.
    const GeneratedFile::Record written;
    // The log comes before the checks because they write their reasons into it. It is emptied on
    // each build and so tells of the latest one only.
    const QString logPath = folder + QStringLiteral("pest_build_log.txt");
    QFile logFile(logPath);
    if (!openAtOwnName(logFile, QIODevice::WriteOnly | QIODevice::Truncate)) {
        UserInteraction::warning(PestText::translated("Could not open the following log file for writing.\n") + logPath);
        return false;
    }
    QTextStream log(&logFile);
    log.setCodec("ISO 8859-1");
    // The file is opened without text translation, so the line ends are written out as "\r\n" on
    // every platform.
    log << QString(108, QLatin1Char('-')) << "\r\n";
    log << "DateTime: " << QDateTime::currentDateTime().toString(Qt::TextDate) << "\r\n";
    // A control file without parameters is no PEST problem: PEST and PESTCHEK refuse it (NPAR 0).
    pestppOptionLines.clear();
    // A single model run (mode 2) has nothing to share among agents: with BeoPEST chosen, mode 0
    // gives true and mode 2 false.
    const bool parallel = run.beopest() && OperationMode != 2;
    // Collected before the steps run, since WriteControlFile puts these lines into "pest.pst". An
    // empty line means that the option is not needed.
    for (const QString& option : {PestRunSteps::agentPollLine(engines.beopest, parallel),
                                  PestRunSteps::runTriesLine(engines.beopest, run, parallel)})
        if (!option.isEmpty())
            pestppOptionLines << option;
    const QString nothingToEstimate = estimationProblem();
    if (!nothingToEstimate.isEmpty()) {
        log << QString(nothingToEstimate).replace(QLatin1Char('\n'), QLatin1String("\r\n")) << "\r\n";
        return false;
    }

    const QStringList refusedNames = refusedTemplateNames();
    if (!refusedNames.isEmpty()) {
        log << WrittenFileNames::refusal(refusedNames).replace(QLatin1Char('\n'), QLatin1String("\r\n")) << "\r\n";
        return false;
    }

    WaitScope wait;
    // Must precede refusedTexts, which looks at the observation points as last refreshed.
    RefreshObservations();
    const QStringList refusedWords = refusedTexts();
    if (!refusedWords.isEmpty()) {
        // The texts are joined and inserted before the line ends are replaced, so that their
        // breaks become "\r\n" as well.
        log << QStringLiteral("The PEST files are not built: PEST would not read these texts of the set-up as they are.\n%1")
                   .arg(refusedWords.join(QLatin1Char('\n')))
                   .replace(QLatin1Char('\n'), QLatin1String("\r\n"))
            << "\r\n";
        return false;
    }
    // The notices carry a package, but these files belong to none; this one stands in and holds
    // the progress step.
    ZModflowDummyPackage placeholder(packagePartsOf(model), 0);
    // Gives a writer method the common signature of the table. A call through a member pointer
    // still reaches the override of a virtual writer.
    const auto bind = [this](int (PestData::*writer)(QTextStream*, const QString&)) -> PestWriter {
        return [this, writer](QTextStream* stream, const QString& path) { return (this->*writer)(stream, path); };
    };
    // The writers that also need engines or run are wrapped in lambdas that capture by reference,
    // so the table must not outlive this call.
    const QList<BuildStep> steps = {
        {ProgressStep::PestControlData, {bind(&PestData::WriteControlFile)}},
        {ProgressStep::PestGridSpecification, {bind(&PestData::WriteGridSpecification)}},
        {ProgressStep::PestBoreCoordinates, {bind(&PestData::WriteBoreCoordinates)}},
        {ProgressStep::PestBoreInfo, {bind(&PestData::WriteBoreInfo)}},
        {ProgressStep::PestStreamflowPoints, {bind(&PestData::WriteStreamReach)}},
        {ProgressStep::PestStreamflowTimes, {bind(&PestData::WriteStreamflowObservationTimes)}},
        {ProgressStep::PestLakePoints, {bind(&PestData::WriteLakeObservationPoints)}},
        {ProgressStep::PestLakeStageTimes, {bind(&PestData::WriteLakeStageObservationTimes)}},
        {ProgressStep::PestHeadBoreSamples, {bind(&PestData::WriteBoreSampleHead)}},
        {ProgressStep::PestHeadMod2obsInput, {bind(&PestData::WriteMod2obsHeadInput)}},
        {ProgressStep::PestDrawdownBoreSamples, {bind(&PestData::WriteBoreSampleDrawdown)}},
        {ProgressStep::PestDrawdownMod2obsInput, {bind(&PestData::WriteMod2obsDrawdownInput)}},
        {ProgressStep::PestInstructions,
         {bind(&PestData::WriteHeadInstruction), bind(&PestData::WriteDrawdownInstruction),
          bind(&PestData::WriteStreamInstruction), bind(&PestData::WriteLakeInstruction)}},
        {ProgressStep::PestBatchAndSettings,
         {[&](QTextStream* stream, const QString& path) { return WriteModelRunBatch(stream, path, engines); },
          bind(&PestData::WriteStartit), bind(&PestData::WriteSettingsFig),
          [&](QTextStream* stream, const QString& path) { return WritePestBatch(stream, path, engines); },
          [&](QTextStream* stream, const QString& path) { return WritePestchekBatch(stream, path, engines); },
          [&](QTextStream* stream, const QString& path) { return WriteBeopestMasterBatch(stream, path, engines, run); },
          [&](QTextStream* stream, const QString& path) { return WriteBeopestAgentBatch(stream, path, engines, run); },
          [&](QTextStream* stream, const QString& path) { return WriteBeopestAgentsBatch(stream, path, run); }}},
    };
    // Every step runs, so that the log names every failure; but one failed file fails the
    // build, so that no PEST run starts without it.
    bool allWritten = true;
    // The writer call stands left of "&&" on purpose: the other way round, the first failure would
    // keep all later writers from running. Once allWritten is false, a later success gives true &&
    // false and leaves it false.
    for (const BuildStep& step : steps) {
        placeholder.setProgressStep(ProgressStep::BuildPestFiles, step.file);
        emit model->notices().inputFileWriteStarting(&placeholder);
        model->tickProgress();
        for (const PestWriter& writer : step.writers)
            allWritten = writer(&log, folder) != 0 && allWritten;
        emit model->notices().inputFileWritten(&placeholder);
    }
    // Bores or not, PEST needs some observation to compare with the model.
    if (controlData->ObservationCount() == 0)
        UserInteraction::error(
            PestText::translated("Could not find any observation boreholes within the model grid with vaild observation data."));
    // The files are sound, but the run would be refused: say so where the files are built.
    const QString commandProblem = modelCommandProblem(engines);
    // Only logged: allWritten is left alone, so a missing program does not by itself make the
    // build return false.
    if (!commandProblem.isEmpty())
        log << QString(commandProblem).replace(QLatin1Char('\n'), QLatin1String("\r\n")) << "\r\n";
    // Written by each package's own writer.
    QStringList templates;
    for (ZModflowPackage* package : TakingPartPackages()) {
        // A package without PEST's role has no uses and leaves here, which is why pest() can be
        // used below without a null check.
        if (parameterUses(*package, true).isEmpty())
            continue;
        package->setProgressStep(ProgressStep::BuildTemplateFile);
        emit model->notices().inputFileWriteStarting(package);
        allWritten = !templateFailed(package->pest()->WritePestTemplateFile(&log, folder)) && allWritten;
        templates << folder + package->templateFilename();
        emit model->notices().inputFileWritten(package);
    }
    // The list is written first in this expression, so it is made even when some file failed. A
    // template found in both lists is entered once.
    return writeBuiltFilesList(folder, written.targets() + templates) && allWritten;
}
