// Import of existing MT3D and SEAWAT models: the name file, then each package's own file, with
// a log in the model folder.
#include "core/model/ZMt3dData.h"

#include "core/tree/ZItemLink.h"
#include "core/files/FileFunctions.h"
#include "core/interaction/ProgressStep.h"
#include "core/interaction/ProgressSteps.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/PackageTransportImport.h"
#include "core/model/ProgressTickScope.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"
#include "core/formats/FolderEntries.h"
#include "core/formats/HeldReadLog.h"
#include "core/formats/ImportReadConsent.h"
#include "core/formats/NameFileEntries.h"
#include "core/formats/ModflowInputFile.h"
#include "core/formats/TransportLinkOptions.h"
#include "core/model/Mt3dNameFileCheck.h"
#include "core/model/ZModflowData.h"
#include "core/model/TransportFileTable.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ZModflowPackageOutputs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTextStream>

#include <algorithm>

namespace {

// A failure the person is told of names the refusal of the file that stopped it (file, line and
// reason), where a reader gave one.
QString withRefusal(const ZModflowData* model, const QString& text)
{
    return model && !model->importFailure().isEmpty() ? text + QStringLiteral("\n") + model->importFailure() : text;
}

void writeTransportLog(QTextStream* log, const QString& text)
{
    if (log)
        *log << text;
}

// Outputs of the engines, which need not exist when a model is imported.
bool isTransportOutputType(const QString& type)
{
    return type == QLatin1String("list") || type == QLatin1String("global") || type == QLatin1String("ftl") ||
           type == QLatin1String("data") || type == QLatin1String("data(binary)");
}

QString dateTimeLine()
{
    return QStringLiteral("DateTime: ") + QDateTime::currentDateTime().toString(Qt::TextDate) + QStringLiteral("\r\n");
}

const QStringList& mt3dPackageTypes()
{
    static const QStringList types = TransportFileTable::typesReadBy(TransportFileTable::Mt3d);
    return types;
}

const QStringList& seawatPackageTypes()
{
    static const QStringList types = TransportFileTable::typesReadBy(TransportFileTable::Seawat);
    return types;
}

// The transport types whose flows the flow model's link file holds: a package in use that the
// link file's PACKAGE_FLOWS names.
QStringList linkedTransportTypes(const ZModflowData& model)
{
    const TransportLinkOptions link = model.transportLinkOptions();
    const auto linked = [&](PackageKind kind, const char* flows) {
        const ZModflowPackage* package = model.packageSet().typedPackage(kind);
        return package && package->Active && link.names(QLatin1String(flows));
    };
    QStringList types;
    if (linked(PackageKind::SFR2, "SFR"))
        types << QStringLiteral("sft");
    if (linked(PackageKind::LAK, "LAK"))
        types << QStringLiteral("lkt");
    if (linked(PackageKind::UZF, "UZF"))
        types << QStringLiteral("uzt2");
    return types;
}

// The flow model's link options where it was imported with its LMT6 file, and that file's name.
const TransportLinkOptions* importedLinkOptions(const ZModflowData& model, QString& lmtFileName)
{
    const ZModflowPackageOutputs* oc = model.packageSet().packageOutputs(PackageKind::OC);
    const ModflowInputFile* lmt = model.GetInputFileByType(QStringLiteral("lmt6"));
    if (!oc || !lmt)
        return nullptr;
    lmtFileName = lmt->fileName;
    return oc->importedLinkOptions();
}

// A refusal of the import: named in the log and kept as the model's import failure; false.
bool refused(ZModflowData* model, QTextStream* log, const ModflowReadError& error)
{
    writeTransportLog(log, QStringLiteral("....Failed: %1\r\n").arg(error.message()));
    if (model)
        model->noteImportFailure(error.message());
    return false;
}

// What MT3D-USGS stops on in its name file refuses the import, named in the log and kept as the
// model's import failure.
bool takenByTheEngine(ZModflowData* model, const QString& nameFile, QTextStream* log)
{
    try {
        Mt3dNameFileCheck::refuseWhatTheEngineStopsOn(nameFile, model ? linkedTransportTypes(*model) : QStringList());
        QString lmtFileName;
        if (const TransportLinkOptions* link = model ? importedLinkOptions(*model, lmtFileName) : nullptr)
            Mt3dNameFileCheck::refuseALinkFileOfTheOtherForm(nameFile, link->formatted, lmtFileName);
        return true;
    } catch (const ModflowReadError& error) {
        return refused(model, log, error);
    }
}

// Why a name-file entry cannot be read over transport periods past the flow model's: its package
// reads data for each transport period and keeps it with the flow model's periods; empty when it
// can (the BTN and SSM files hold every transport period).
QString dataPerPeriodPastTheFlowModel(const Mt3dInputFile& entry, int periods)
{
    static const QStringList perFlowPeriod{QStringLiteral("sft"), QStringLiteral("lkt"), QStringLiteral("cts"),
                                           QStringLiteral("uzt2")};
    if (!perFlowPeriod.contains(entry.fileType))
        return {};
    return QStringLiteral("%1: the %2 Package reads its data for each of the basic transport file's %3 stress periods, "
                          "and the program keeps the %2 Package's data with the flow model's one steady stress period, "
                          "which cannot hold more")
        .arg(QFileInfo(entry.path).fileName(), entry.fileType.toUpper())
        .arg(periods);
}

// Adds the entry; one of the same type and unit before it is read no more (SEAWAT closes the
// unit's earlier file to open the later one there; MT3D's check refuses a unit given twice).
void takeEntry(QList<Mt3dInputFile>& entries, const Mt3dInputFile& entry)
{
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const Mt3dInputFile& earlier) {
                                     return earlier.fileType == entry.fileType && earlier.unit.toInt() == entry.unit.toInt();
                                 }),
                  entries.end());
    entries.append(entry);
}

// Asks the person about the listed files they did not choose (the model's read consent), before
// any is read; false, the refusal logged and kept, when they did not allow it.
bool filesLeadingOutAllowed(ZModflowData* model, const QString& nameFile, const QList<Mt3dInputFile>& entries,
                            QTextStream* log)
{
    if (!model)
        return true;
    QStringList paths;
    for (const Mt3dInputFile& entry : entries)
        if (!isTransportOutputType(entry.fileType) || QFileInfo(entry.path).isFile())
            paths << entry.path;
    ImportReadConsent& consent = model->engineFiles().readConsent();
    consent.choose(nameFile);
    const QString subject = QStringLiteral("The name file %1 lists").arg(nameFile);
    if (consent.allow(paths, subject))
        return true;
    QStringList notAllowed;
    for (const QString& path : paths)
        if (!consent.mayRead(path))
            notAllowed << path;
    return refused(model, log, ModflowReadError(ImportReadConsent::refusalFor(subject, notAllowed)));
}

QMap<QString, ZMt3dData::PassedOverFileCheck>& passedOverFileChecks()
{
    static QMap<QString, ZMt3dData::PassedOverFileCheck> checks;
    return checks;
}

QString typeOf(const ZModflowPackage& package)
{
    return TransportFileTable::fileType(package.m_Type).toLower();
}

}  // namespace

void ZMt3dData::openImportLog(const QString& path)
{
    closeImportLog();
    makePath(QFileInfo(path).absolutePath());
    auto file = std::make_unique<QFile>(path);
    if (!openAtOwnName(*file, QIODevice::WriteOnly | QIODevice::Truncate)) {
        UserInteraction::warning(QStringLiteral("Could not open the following log file for writing.\n%1").arg(path));
        return;
    }
    importLogFile = std::move(file);
    importLog = std::make_unique<QTextStream>(importLogFile.get());
    *importLog << dateTimeLine();
}

void ZMt3dData::closeImportLog()
{
    if (importLog)
        importLog->flush();
    importLog.reset();
    importLogFile.reset();
}

// A listed input file that is not there is refused, named: the engine cannot open it, and the
// model would be imported without it.
bool ZMt3dData::readNameFile(const QString& nameFile, QTextStream* log)
{
    const QString folder = QFileInfo(nameFile).absolutePath();
    QFile file(nameFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        writeTransportLog(log, QStringLiteral("Read the Name File: %1\r\n").arg(nameFile));
        writeTransportLog(log, QStringLiteral("....Could not open the name file for reading.\r\n"));
        return false;
    }
    QList<Mt3dInputFile> entries;
    QTextStream in(&file);
    ModflowInputReader reader(in, nameFile);
    // The engine reads the name file's lines whole, where a carriage return alone ends a line.
    reader.setCarriageReturnEndsLines(true);
    QString raw;
    NameFileEntries::Fields fields;
    FolderEntries listed;
    FtlEntryPrint = false;
    importedNameFileUnits.clear();
    try {
        while (reader.next(raw)) {
            if (!NameFileEntries::parseLine(raw, fields))
                continue;
            if (!fields.complete) {
                writeTransportLog(log, QStringLiteral("An invalid entry was found in the Name File: %1\r\n").arg(fields.line));
                continue;
            }
            // The engine takes FREE and PRINT among the two words after the link file's name.
            if (fields.type == QLatin1String("ftl"))
                FtlEntryPrint = NameFileEntries::optionWords(fields, 2).contains(QStringLiteral("PRINT"));
            importedNameFileUnits.insert(Mt3dNameFileCheck::unitOpened(fields.type, fields.unit.toInt()));
            // The engine opens the file by its name as written.
            const QString path = NameFileEntries::locateListedFile(folder, fields.fileName, listed);
            if (!path.isEmpty())
                takeEntry(entries, Mt3dInputFile(fields.type, path, fields.unit));
            else if (!isTransportOutputType(fields.type))
                reader.refuse(QStringLiteral("the file \"%1\" listed for the file type %2 is not found")
                                  .arg(fields.fileName, fields.type.toUpper()));
        }
    } catch (const ModflowReadError& error) {
        return refused(model, log, error);
    }
    if (!filesLeadingOutAllowed(model, nameFile, entries, log))
        return false;
    setInputFiles(entries);
    return true;
}

void ZMt3dData::registerPassedOverFileCheck(const QString& type, const PassedOverFileCheck& check)
{
    passedOverFileChecks().insert(type, check);
}

// A listed file the program does not read is named in the log and kept for the outcome, once
// what the engine stops on in it, where the program checks that, is refused (false).
bool ZMt3dData::passOver(QTextStream* log, const Mt3dInputFile& entry)
{
    const PassedOverFileCheck check = passedOverFileChecks().value(entry.fileType);
    if (check && model) {
        // The check reads the file as the engine would: where it refuses it, the log quotes
        // nothing of the file (HeldReadLog).
        ModflowInputReader::forgetLinesRead();
        HeldReadLog held(log);
        try {
            check(*model, entry.path, log);
        } catch (const ModflowReadError& error) {
            refused(model, log, error);
            held.end(false, ModflowInputReader::filesTaken() << qMakePair(entry.path, qint64(-1)));
            return false;
        }
        held.end(true, {});
    }
    writeTransportLog(log, QStringLiteral("....The file type '%1' (%2) is not imported: no reader for it yet.\r\n")
                               .arg(entry.fileType, entry.path));
    passedOverFiles.append(entry.fileType.toUpper() + QLatin1Char(' ') + QFileInfo(entry.path).fileName());
    return true;
}

bool ZMt3dData::importPackage(ZModflowPackage* package, QTextStream* log, const QString& fileName, const QString& extra)
{
    if (!package)
        return false;
    // The engine reads the file to a definite end, as the reader does: lines of data left after
    // the reader's last it never reads either.
    const Mt3dInputFile* entry = fileName.isEmpty() ? findInputFile(typeOf(*package)) : nullptr;
    const QString path = entry ? entry->path : fileName;
    PackageTransportImport* reader = package->transportImport();
    return ModflowInputReader::readSayingLinesLeft(
        log, path, [&] { return reader && reader->ImportFromMt3dFile(log, fileName, extra); });
}

// BTN first, then every other entry of the engine's package types in name-file order.
bool ZMt3dData::importPackageWalk(QTextStream* log, const QString& nameFile, bool seawat)
{
    WaitScope wait;
    if (model)
        model->GetModelFolder(true);
    passedOverFiles.clear();
    const QStringList& types = seawat ? seawatPackageTypes() : mt3dPackageTypes();
    int count = 0;
    for (const Mt3dInputFile* entry : qAsConst(inputFiles))
        count += types.contains(entry->fileType) ? 1 : 0;
    if (!findInputFile(QStringLiteral("btn"))) {
        const QString text = QStringLiteral("The input file for the Basic Transport (BTN) package\nis not listed in the name file.");
        writeTransportLog(log, text + QStringLiteral("\r\n"));
        wait.end();
        UserInteraction::warning(text);
        return false;
    }
    // MT3D reads its files' arrays in MT3D's form, or in MODFLOW's where the basic transport
    // file says MODFLOWSTYLEARRAYS (which its import sets); a SEAWAT model's files hold both.
    struct ArrayForm
    {
        ZModflowData* model;
        ~ArrayForm()
        {
            if (model)
                model->engineFiles().setReadingTransportArrays(ModflowFileModel::TransportArrays::Either);
        }
    } form{seawat ? nullptr : model};
    if (form.model)
        form.model->engineFiles().setReadingTransportArrays(ModflowFileModel::TransportArrays::Mt3d);
    const std::unique_ptr<ProgressSteps> progress = ZModflowData::showProgress(
        seawat ? ProgressTask::ImportTransportModelData : ProgressTask::ImportModelData, count);
    if (model)
        model->tickProgress();
    const auto announce = [](const QString& type) {
        UserInteraction::current().progressNote(
            ProgressStep::of(ProgressStep::Import, type.toUpper() + QStringLiteral(" Package")));
    };
    // The status bar names the package being read until the import ends, however it ends.
    struct NoteCleared
    {
        ~NoteCleared() { UserInteraction::current().progressNote(ProgressStep()); }
    } noteCleared;
    for (const Mt3dInputFile* entry : qAsConst(inputFiles)) {
        if (entry->fileType != QLatin1String("btn"))
            continue;
        announce(entry->fileType);
        if (!importPackage(packages.value(BTNPlace), log, QString(), QString())) {
            const QString text = QStringLiteral("Failed to import the input file for the Basic Transport (BTN) package");
            writeTransportLog(log, text + QStringLiteral("\r\n"));
            wait.end();
            UserInteraction::warning(withRefusal(model, text));
            return false;
        }
        progress->advance();
    }
    // SEAWAT simulates flow and transport in the same periods, which the program keeps as the
    // flow model's.
    if (seawat && hasPeriodsPastTheFlowModel())
        return refused(model, log,
                       ModflowReadError(QStringLiteral("%1: NPER is %2 in the BTN Package input file, more than the flow "
                                                       "model's 1 stress period; the program keeps a SEAWAT model's "
                                                       "transport periods with the flow model's and cannot hold more")
                                            .arg(QFileInfo(findInputFile(QStringLiteral("btn"))->path).fileName())
                                            .arg(transportPeriodCount())));
    if (hasPeriodsPastTheFlowModel())
        for (const Mt3dInputFile* entry : qAsConst(inputFiles))
            if (const QString refusal = dataPerPeriodPastTheFlowModel(*entry, transportPeriodCount()); !refusal.isEmpty())
                return refused(model, log, ModflowReadError(refusal));
    QMap<QString, ZModflowPackage*> byType;
    for (ZModflowPackage* package : qAsConst(packages))
        byType.insert(typeOf(*package), package);
    bool imported = true;
    for (const Mt3dInputFile* entry : qAsConst(inputFiles)) {
        if (entry->fileType == QLatin1String("btn") || isTransportOutputType(entry->fileType))
            continue;
        if (!types.contains(entry->fileType)) {
            // A SEAWAT name file lists the flow files too, which the flow import reads and logs.
            if (!seawat && !passOver(log, *entry)) {
                imported = false;
                break;
            }
            continue;
        }
        announce(entry->fileType);
        const QString extra = entry->fileType == QLatin1String("ssm") ? nameFile : QString();
        ZModflowPackage* package = byType.value(entry->fileType);
        if (!importPackage(package, log, QString(), extra)) {
            // The person hears why, as of the basic transport file: the package and its refusal.
            if (package) {
                const QString text = QStringLiteral("Failed to import the input file for the %1").arg(package->m_qsDescription);
                writeTransportLog(log, text + QStringLiteral("\r\n"));
                wait.end();
                UserInteraction::warning(withRefusal(model, text));
            }
            imported = false;
            break;
        }
        progress->advance();
    }
    return imported;
}

bool ZMt3dData::importMt3dPackages(QTextStream* log, const QString& flowNameFile)
{
    // What the name file does not list is not written either: a dispersion file of zeros would
    // run where the model had none.
    if (findInputFile(QStringLiteral("btn"))) {
        for (ZModflowPackage* package : qAsConst(packages))
            if (!mt3dPackageTypes().contains(typeOf(*package)) || !findInputFile(typeOf(*package)))
                package->Active = false;
    }
    return importPackageWalk(log, flowNameFile, false);
}

bool ZMt3dData::importSeawatPackages(QTextStream* log, const QString& seawatNameFile)
{
    for (ZModflowPackage* package : qAsConst(packages))
        package->Active = false;
    if (ZModflowPackage* solver = packages.value(GCGPlace))
        solver->Active = true;
    return importPackageWalk(log, seawatNameFile, true);
}

ImportOutcome ZMt3dData::finishModelImport(bool imported, const QString& logPath, bool askOnSuccess,
                                           const QString& failure)
{
    const bool incomplete = imported && !passedOverFiles.isEmpty();
    if (incomplete)
        writeTransportLog(importLog.get(), QStringLiteral("The model is incomplete: %1 not imported.\r\n")
                                               .arg(passedOverFiles.join(QStringLiteral(", "))));
    closeImportLog();
    ImportOutcome outcome;
    outcome.imported = imported;
    if (imported && !askOnSuccess && !incomplete)
        return outcome;
    QString question =
        imported ? QStringLiteral("The data sets of selected model has been imported successfully.\n"
                                  "Do you want to review the following log file?\n%1")
                 : withRefusal(model, failure) + QStringLiteral("\nDo you want to review the following log file?\n%1");
    if (incomplete)
        question = QStringLiteral("The model is incomplete: the program does not read the following files, "
                                  "which are not imported.\n%1\n")
                       .arg(passedOverFiles.join(QLatin1Char('\n'))) +
                   QStringLiteral("Do you want to review the following log file?\n%1");
    outcome.log = {question.arg(logPath), logPath, UserInteraction::No};
    return outcome;
}

ImportOutcome ZMt3dData::importMt3dModel(const QString& flowNameFile, const QString& mt3dNameFile, ProgressTick* tick)
{
    if (!model || !model->ModelFolderMayBeWritten())
        return {};
    const ProgressTickScope held(model, tick);
    const QString logPath = model->GetModelFolder(true) + QStringLiteral("/mt3d_import_log.txt");
    bool imported = false;
    {
        WaitScope wait;
        openImportLog(logPath);
        model->setImportFailure(QString());
        // A new import: the person is asked afresh about the files they did not choose.
        model->engineFiles().readConsent().reset();
        imported = takenByTheEngine(model, mt3dNameFile, importLog.get()) && readNameFile(mt3dNameFile, importLog.get()) &&
                   importMt3dPackages(importLog.get(), flowNameFile);
        importedNameFileUnits.clear();
    }
    return finishModelImport(imported, logPath, true,
                             QStringLiteral("Failed to read the input files of the selected model."));
}

ImportOutcome ZMt3dData::importSeawatModel(const QString& seawatNameFile, ProgressTick* tick)
{
    if (!model || !model->ModelFolderMayBeWritten())
        return {};
    const ProgressTickScope held(model, tick);
    const QString logPath = model->GetModelFolder(true) + QStringLiteral("/seawat_import_log.txt");
    bool imported = false;
    {
        WaitScope wait;
        openImportLog(logPath);
        model->setImportFailure(QString());
        imported = readNameFile(seawatNameFile, importLog.get()) && importSeawatPackages(importLog.get(), seawatNameFile);
        importedNameFileUnits.clear();
    }
    return finishModelImport(imported, logPath, false,
                             QStringLiteral("Failed to read the input files of the transport model."));
}

ImportOutcome ZMt3dData::importOnePackageFile(ZModflowPackage* package, const QString& fileName,
                                              const QString& logName, ProgressTick* tick)
{
    if (!package || !model || fileName.isEmpty())
        return {};
    const ProgressTickScope held(model, tick);
    const QString folder = model->GetModelFolder(true);
    // The package as it was, settings included, comes back when the file cannot be read.
    package->SetBasicSettingsXML();
    package->BackupBeforeImport();
    bool imported = false;
    const QString logPath = folder + logName;
    {
        WaitScope wait;
        const std::unique_ptr<ProgressSteps> progress = ZModflowData::showProgress(ProgressTask::ImportPackageFile, 0);
        model->tickProgress();
        QFile logFile(logPath);
        QTextStream logStream(&logFile);
        QTextStream* log = nullptr;
        if (openAtOwnName(logFile, QIODevice::WriteOnly | QIODevice::Truncate)) {
            logStream << QString(108, QLatin1Char('-')) << "\r\n" << dateTimeLine();
            log = &logStream;
        }
        model->setImportFailure(QString());
        imported = importPackage(package, log, fileName, QString());
        logStream.flush();
    }
    if (!imported) {
        package->RestoreImportBackup();
        package->GetBasicSettingsXML();
    }
    package->DeleteImportBackup();
    ImportOutcome outcome;
    outcome.imported = imported;
    outcome.log.question = imported
                               ? QStringLiteral("The selected file has been imported successfully.\nDo you want to review the log file?")
                               : withRefusal(model, QStringLiteral("Failed to import the selected file.")) +
                                     QStringLiteral("\nDo you want to review the log file?");
    outcome.log.path = logPath;
    outcome.log.defaultAnswer = UserInteraction::No;
    package->setModifiedFlags();
    return outcome;
}

ImportOutcome ZMt3dData::importADVFile(const QString& fileName, ProgressTick* tick)
{
    return importOnePackageFile(packages.value(ADVPlace), fileName, QStringLiteral("/adv_import_log.txt"), tick);
}

ImportOutcome ZMt3dData::importLKTFile(const QString& fileName, ProgressTick* tick)
{
    return importOnePackageFile(packages.value(LKTPlace), fileName, QStringLiteral("/lkt_import_log.txt"), tick);
}

ImportOutcome ZMt3dData::importSFTFile(const QString& fileName, ProgressTick* tick)
{
    return importOnePackageFile(packages.value(SFTPlace), fileName, QStringLiteral("/sft_import_log.txt"), tick);
}
