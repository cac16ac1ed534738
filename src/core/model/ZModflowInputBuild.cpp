#include "core/model/ZModflowData.h"

#include "core/tree/ZItemLink.h"
#include "core/files/FileFunctions.h"
#include "core/files/FolderHandle.h"
#include "core/files/GeneratedFile.h"
#include "core/files/ReplacedLinks.h"
#include "core/formats/NameFileEntries.h"
#include "core/formats/WrittenFileNames.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ModelRowsTransaction.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ZModflowPackageOutputs.h"
#include "core/model/ZMt3dData.h"
#include "core/model/ProgressTickScope.h"

#include <QDateTime>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTextStream>

#include <algorithm>

namespace {

const char* const kBuildLogName = "modflow_build_log.txt";
const char* const kNameFileName = "modflow.nam";
const char* const kLinkFileName = "modflow.lmt";

bool isActive(const ZModflowPackage* package)
{
    return package && package->Active;
}

const ZModflowPackageOutputs* buildOutputsOf(const ZModflowPackage* package)
{
    return package ? package->outputs() : nullptr;
}

int ownFileGageCountOf(const ZModflowPackage* package)
{
    const ZModflowPackageOutputs* outputs = buildOutputsOf(package);
    return outputs ? outputs->ownFileGageCount() : 0;
}

bool openForWriting(QFile& file, const QString& message)
{
    if (openAtOwnName(file, QIODevice::WriteOnly | QIODevice::Truncate))
        return true;
    UserInteraction::error(message + file.fileName());
    return false;
}

// The lowest unit from `first` on that no line of the name file text uses.
int freeNameFileUnit(const QString& text, int first)
{
    QSet<int> used;
    for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        used.insert(line.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(1).toInt());
    int unit = first;
    while (used.contains(unit))
        ++unit;
    return unit;
}

bool writerFailed(const ZModflowPackage* package)
{
    return package->status() == ZModflowPackage::BuildFailed || package->status() == ZModflowPackage::FileNotWritable;
}

}  // namespace

// Which packages are in use, worked out once per build.
struct ZModflowData::BuildConditions {
    bool ibs = false;
    bool swi2 = false;
    bool sfr2 = false;
    bool mnw2 = false;
    bool lak = false;
    bool subOutput = false;
};

bool ZModflowData::PrintInputValues() const
{
    const ZModflowPackageOutputs* oc = m_packageSet.packageOutputs(PackageKind::OC);
    return oc && oc->printInputArrays();
}

// GAGE is written exactly when a package that defines gages is in use.
bool ZModflowData::writesGages(const BuildConditions& conditions)
{
    return conditions.sfr2 || conditions.lak;
}

// A package's own flag, but the gage package's follows the packages that define gages: only a
// build sets its flag, and a project stores the flag as it was before the build.
bool ZModflowData::isWritten(const ZModflowPackage& package, const BuildConditions& conditions) const
{
    if (&package == m_packageSet.typedPackage(PackageKind::GAGE))
        return writesGages(conditions);
    return package.Active;
}

ZModflowData::BuildConditions ZModflowData::buildConditions() const
{
    BuildConditions conditions;
    conditions.ibs = isActive(m_packageSet.typedPackage(PackageKind::IBS));
    conditions.swi2 = isActive(m_packageSet.typedPackage(PackageKind::SWI2));
    conditions.sfr2 = isActive(m_packageSet.typedPackage(PackageKind::SFR2));
    conditions.mnw2 = isActive(m_packageSet.typedPackage(PackageKind::MNW2));
    conditions.lak = isActive(m_packageSet.typedPackage(PackageKind::LAK));
    if (isActive(m_packageSet.typedPackage(PackageKind::SUB))) {
        const ZModflowPackageOutputs* sub = m_packageSet.packageOutputs(PackageKind::SUB);
        conditions.subOutput = sub && (sub->saveSubsidence() || sub->saveCompaction() || sub->saveVerticalDisplacement() ||
                                       !sub->importedSubsidenceUnits().isEmpty());
    }
    return conditions;
}

// The subsidence outputs' lines: the units an imported file saves into, each under the
// program's name of the first output saved there, else the program's own units 513 to 515.
QString ZModflowData::subsidenceNameFileLines(const ZModflowPackageOutputs& sub) const
{
    const QString binary = QStringLiteral("DATA(BINARY)");
    const QMap<int, int> imported = sub.importedSubsidenceUnits();
    QString text;
    if (imported.isEmpty()) {
        if (sub.saveSubsidence())
            text += ModflowFileModel::NameFileLine(binary, 513, m_results.subsidenceFileName);
        if (sub.saveCompaction())
            text += ModflowFileModel::NameFileLine(binary, 514, m_results.compactionFileName);
        if (sub.saveVerticalDisplacement())
            text += ModflowFileModel::NameFileLine(binary, 515, m_results.zDisplacementFileName);
        return text;
    }
    const QString criticalHeads = QStringLiteral("modflow.criticalhead");
    const QStringList byOutput = {m_results.subsidenceFileName, m_results.compactionFileName, m_results.compactionFileName, m_results.zDisplacementFileName,
                                  criticalHeads, criticalHeads};
    QStringList named;
    for (auto unit = imported.cbegin(); unit != imported.cend(); ++unit) {
        QString name = byOutput.value(unit.value());
        if (named.contains(name))
            name += QStringLiteral(".%1").arg(unit.key());
        named << name;
        text += ModflowFileModel::NameFileLine(binary, unit.key(), name);
    }
    return text;
}

QString ZModflowData::nameFileText(const BuildConditions& conditions)
{
    return ModflowFileModel::NameFileLine(QStringLiteral("LIST"), 101, QStringLiteral("modflow.list"))
           + flowEntries(conditions, QLatin1String(kLinkFileName));
}

QString ZModflowData::flowNameFileEntries(const QString& linkFileName)
{
    return flowEntries(buildConditions(), linkFileName);
}

// The name file's lines after its LIST line; the link file's options are `linkFileName`.
QString ZModflowData::flowEntries(const BuildConditions& conditions, const QString& linkFileName)
{
    const ZModflowPackageOutputs* oc = m_packageSet.packageOutputs(PackageKind::OC);
    QString text;
    QString streamLine;
    for (ZModflowPackage* package : m_packageSet.packages) {
        if (!isWritten(*package, conditions))
            continue;
        const QString entry = package->GetNameFileEntry();
        if (package == m_packageSet.typedPackage(PackageKind::STR))
            streamLine = entry;
        text += entry;
    }
    const QString data = QStringLiteral("DATA");
    const QString binary = QStringLiteral("DATA(BINARY)");
    if (conditions.sfr2 && ownFileGageCountOf(m_packageSet.typedPackage(PackageKind::SFR2)) > 0)
        text += ModflowFileModel::NameFileLine(data, 523, m_results.reachprobeFileName);
    for (const NameFileOutput& file : packageOutputFiles())
        text += ModflowFileModel::NameFileLine(file.type, file.unit, file.fileName);
    if (oc && oc->saveTransportLink() && !conditions.swi2)
        text += ModflowFileModel::NameFileLine(QStringLiteral("LMT6"), 507, linkFileName);
    if (oc && oc->saveHeadFile())
        text += ModflowFileModel::NameFileLine(binary, 509, m_results.headFileName);
    if (oc && oc->saveBudgetFile())
        text += ModflowFileModel::NameFileLine(binary, 508, m_results.budgetFileName);
    if (oc && oc->saveDrawdownFile())
        text += ModflowFileModel::NameFileLine(binary, 510, m_results.drawdownFileName);
    if (conditions.ibs)
        text += ModflowFileModel::NameFileLine(binary, 511, m_results.interbedFileName);
    if (conditions.swi2)
        text += ModflowFileModel::NameFileLine(binary, 512, m_results.zetaFileName);
    if (conditions.mnw2) {
        const ZModflowPackageOutputs* mnw2 = m_packageSet.packageOutputs(PackageKind::MNW2);
        // The engine's own order of the three outputs, not that of their units.
        for (const auto& [option, unit] : {std::pair{1, 520}, std::pair{3, 522}, std::pair{2, 521}}) {
            const QString file = mnw2 ? mnw2->mnwiOutputFileName(option) : QString();
            if (!file.isEmpty())
                text += ModflowFileModel::NameFileLine(data, unit, file);
        }
    }
    if (conditions.subOutput)
        text += subsidenceNameFileLines(*m_packageSet.packageOutputs(PackageKind::SUB));
    const ZModflowPackageOutputs* streams = conditions.sfr2 ? m_packageSet.packageOutputs(PackageKind::SFR2) : nullptr;
    if (conditions.sfr2 && oc && oc->streamOutputOption() == 1 && !(streams && streams->keepsStreamOutputUnit()))
        text += ModflowFileModel::NameFileLine(data, 516, m_results.sfrListFileName);
    if (conditions.sfr2) {
        const QMap<QString, int> series = streams ? streams->tabularSeriesUnits() : QMap<QString, int>();
        for (auto it = series.cbegin(); it != series.cend(); ++it) {
            const QString file = QStringLiteral("tabfiles/modflow.sfr2.tabfile_%1").arg(it.key().simplified());
            text += ModflowFileModel::NameFileLine(data, it.value(), file, 10);
        }
    }
    // STR and SFR2 both name unit 122; no two files may share a unit, so with both in use the
    // stream package takes a free one.
    if (conditions.sfr2 && !streamLine.isEmpty())
        text.replace(streamLine, ModflowFileModel::NameFileLine(PackageKindTable::info(PackageKind::STR).fileType, freeNameFileUnit(text, 123),
                                              m_packageSet.typedPackage(PackageKind::STR)->m_qsOutputFileName));
    return text;
}

QList<NameFileOutput> ZModflowData::packageOutputFiles() const
{
    QList<NameFileOutput> files;
    for (ZModflowPackage* package : m_packageSet.packages) {
        const ZModflowPackageOutputs* outputs = package->Active ? package->outputs() : nullptr;
        for (const NameFileOutput& file : outputs ? outputs->outputFiles() : QList<NameFileOutput>()) {
            // Outputs an imported model gives one unit (a stream gage and an unsaturated-zone
            // gage) share its one file, as the engine writes them; one of another form on the
            // unit is kept, and the build refuses the name file.
            const bool shared = std::any_of(files.cbegin(), files.cend(), [&](const NameFileOutput& earlier) {
                return earlier.unit == file.unit && earlier.type == file.type;
            });
            if (!shared)
                files.append(file);
        }
    }
    return files;
}

QString ZModflowData::writtenOutputFileName(const NameFileOutput& file) const
{
    for (const NameFileOutput& written : packageOutputFiles())
        if (written.unit == file.unit && written.type == file.type)
            return written.fileName;
    return file.fileName;
}

namespace {

// The engine opens each entry of the name file on its unit, and stops on a unit already open
// ("UNIT IS ALREADY BEING USED"): why a written name file cannot be run, naming the first unit
// two of its entries give; empty where every unit stands once.
QString unitListedTwice(const QString& text)
{
    QMap<QString, QString> lineOfUnit;
    for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        NameFileEntries::Fields fields;
        if (!NameFileEntries::parseLine(line, fields) || !fields.complete)
            continue;
        const auto earlier = lineOfUnit.constFind(fields.unit);
        if (earlier != lineOfUnit.constEnd())
            return QStringLiteral("The name file would list unit %1 twice (\"%2\" and \"%3\"); the engine stops on a "
                                  "unit already in use, and so the input files are not built.")
                .arg(fields.unit, *earlier, fields.line);
        lineOfUnit.insert(fields.unit, fields.line);
    }
    return {};
}

// Where ZMt3dData::packages keeps the stream transport package (ADV, BTN, DSP, RCT, SSM, GCG, SFT...).
constexpr int kStreamTransportPosition = 6;

// MODFLOW-2005 1.12.01b ends with a segmentation fault in its transport link when asked for the
// stream flows, so they are asked for only when the transport model reads them (SFT under
// MT3D-USGS with the stream package in use).
bool linkCarriesStreamFlows(const ZModflowPackageOutputs* oc, const ZModflowPackage* streams, const ZMt3dData* transport)
{
    return oc && oc->linkStreamFlows() && streams && transport &&
           transport->appliesToEngine(transport->packages.value(kStreamTransportPosition));
}

}  // namespace

TransportLinkOptions ZModflowData::transportLinkOptions() const
{
    const ZModflowPackageOutputs* oc = m_packageSet.packageOutputs(PackageKind::OC);
    if (const TransportLinkOptions* imported = oc ? oc->importedLinkOptions() : nullptr)
        return *imported;
    TransportLinkOptions options;
    if (linkCarriesStreamFlows(oc, m_packageSet.typedPackage(PackageKind::SFR2), mt3dData.get()))
        options.packageFlows << QStringLiteral("SFR");
    if (oc && oc->linkLakeFlows() && m_packageSet.typedPackage(PackageKind::LAK))
        options.packageFlows << QStringLiteral("LAK");
    return options;
}

// The link file tells MODFLOW where to write the flow data for the transport engines. Its unit
// must be one the name file does not use, or the engine stops: a kept unit the program's name
// file uses gives way to a free one, which the build log names.
QString ZModflowData::linkFileText(const QString& nameFileText, QTextStream& log) const
{
    return linkFileTextOf(transportLinkOptions(), nameFileText, log);
}

QString ZModflowData::modflow2000LinkFileText(const QString& nameFileText) const
{
    TransportLinkOptions options = transportLinkOptions();
    options.packageFlows.clear();
    QString unused;
    QTextStream log(&unused);
    return linkFileTextOf(options, nameFileText, log);
}

QString ZModflowData::linkFileTextOf(TransportLinkOptions options, const QString& nameFileText, QTextStream& log) const
{
    if (freeNameFileUnit(nameFileText, options.outputUnit) != options.outputUnit) {
        const int unit = freeNameFileUnit(nameFileText, TransportLinkOptions::kDefaultUnit);
        log << QStringLiteral("The link file's unit %1 is one the name file uses for another file: the link file "
                              "is written on unit %2.\r\n")
                   .arg(options.outputUnit)
                   .arg(unit);
        options.outputUnit = unit;
    }
    return options.text();
}

QStringList ZModflowData::refusedFileNames(const QString& nameFileName, const QString& nameFileText,
                                           const QList<ZModflowPackage*>& packages) const
{
    WrittenFileNames names;
    names.addNameFile(nameFileName, nameFileText);
    for (ZModflowPackage* package : packages)
        if (package->Active)
            package->addWrittenFileNames(names);
    const ZModflowPackageOutputs* oc = m_packageSet.packageOutputs(PackageKind::OC);
    if (oc && oc->saveTransportLink())
        names.add(transportLinkOptions().outputFileName, QStringLiteral("the flow-transport link file"),
                  TransportLinkOptions().outputFileName, EngineNameReading::Line::TransportLink);
    return names.problems();
}

QString ZModflowData::refusedLinkOptions() const
{
    const ZModflowPackageOutputs* oc = m_packageSet.packageOutputs(PackageKind::OC);
    const QStringList problems = oc && oc->saveTransportLink() ? transportLinkOptions().problems() : QStringList();
    if (problems.isEmpty())
        return QString();
    return QStringLiteral("The model's files are not built: MODFLOW would not read the flow-transport link file's "
                          "options as they are stored.\n%1")
        .arg(problems.join(QLatin1Char('\n')));
}

bool ZModflowData::BuildInputFiles(ProgressTick* tick)
{
    const ProgressTickScope held(this, tick);
    const ReplacedLinks told;
    // A build writes into its model folder only, and that lies in the project folder.
    const FolderHandle::Inside inside(projectFolderPath());
    const QString folder = BuildFolderPath();
    if (folder.isEmpty())
        return false;
    const FolderHandle::Inside modelFolder(folder);
    const GeneratedFile::FolderScope written(folder);
    QFile logFile(folder + QLatin1String(kBuildLogName));
    if (!openForWriting(logFile, QStringLiteral("Could not open the following log file for writing.\n")))
        return false;
    // Aquifer properties are never invented: without the model's flow package nothing is built.
    if (!m_runSettings.hasFlowPackage()) {
        const QString text = QStringLiteral("The model has no flow package the program reads (BCF, LPF or UPW): "
                                            "its input files are not built.");
        QTextStream(&logFile) << text << "\r\n";
        UserInteraction::error(text);
        return false;
    }
    ModelRowsTransaction rows;
    CreateRequiredPackages();

    const auto writeWhole = [&folder](const char* name, const QString& text) {
        if (writeFileWhole(folder + QLatin1String(name), text.toUtf8()))
            return true;
        UserInteraction::error(QStringLiteral("Could not open the following file for writing.\n") + folder + QLatin1String(name));
        return false;
    };
    const BuildConditions conditions = buildConditions();
    if (ZModflowPackage* gage = m_packageSet.typedPackage(PackageKind::GAGE))
        gage->Active = writesGages(conditions);
    const QString names = nameFileText(conditions);
    if (const QString twice = unitListedTwice(names); !twice.isEmpty()) {
        QTextStream(&logFile) << twice << "\r\n";
        UserInteraction::error(twice);
        return false;
    }
    const QStringList refused = refusedFileNames(QLatin1String(kNameFileName), names, m_packageSet.packages);
    if (!refused.isEmpty()) {
        const QString text = WrittenFileNames::refusal(refused);
        QTextStream(&logFile) << QString(text).replace(QLatin1Char('\n'), QLatin1String("\r\n")) << "\r\n";
        UserInteraction::error(text);
        return false;
    }
    if (const QString text = refusedLinkOptions(); !text.isEmpty()) {
        QTextStream(&logFile) << QString(text).replace(QLatin1Char('\n'), QLatin1String("\r\n")) << "\r\n";
        UserInteraction::error(text);
        return false;
    }
    if (!writeWhole(kNameFileName, names))
        return false;

    packageCreatedOnUse(PackageKind::OC);
    const ZModflowPackageOutputs* oc = m_packageSet.packageOutputs(PackageKind::OC);
    QTextStream log(&logFile);
    log << QString(108, QLatin1Char('-')) << "\r\n"
        << "DateTime: " << QDateTime::currentDateTime().toString(Qt::TextDate) << "\r\n";
    if (oc && oc->saveTransportLink() && !writeWhole(kLinkFileName, linkFileText(names, log)))
        return false;
    if (oc && oc->saveTransportLink() && m_packageSet.typedPackage(PackageKind::SFR2) && transportLinkOptions().names(QStringLiteral("SFR")))
        log << "The link file asks for the stream flows (PACKAGE_FLOWS SFR) that the transport model's SFT "
               "package reads. MODFLOW-2005 1.12.01b is known to end with a segmentation fault on it; "
               "MODFLOW-NWT runs it.\r\n";
    m_runSettings.building = true;
    bool result = false;
    {
        WaitScope wait;
        result = buildPackageFiles(log, folder);
    }
    log.flush();
    m_runSettings.building = false;
    return result;
}

QList<ZModflowPackage*> ZModflowData::runPackages() const
{
    const BuildConditions conditions = buildConditions();
    QList<ZModflowPackage*> taken;
    for (ZModflowPackage* package : m_packageSet.packages) {
        if (package->isExcludedFromBuild() || !isWritten(*package, conditions))
            continue;
        PackageKind kind;
        const bool solver = PackageKindTable::kindOfType(package->m_Type, kind) && PackageKindTable::info(kind).solver;
        if (solver && package->m_Type != m_runSettings.SelectedModflowSolver)
            continue;
        taken << package;
    }
    return taken;
}

bool ZModflowData::inputChangedAfter(const QDateTime& written)
{
    if (!written.isValid())
        return false;
    QFile nameFile(GetModelFolderPath(false) + QLatin1String(kNameFileName));
    if (!openRegularFile(nameFile))
        return false;
    const QList<ZModflowPackage*> taken = runPackages();
    if (std::any_of(taken.cbegin(), taken.cend(),
                    [&](const ZModflowPackage* package) { return package->inputChangedAfter(written); }))
        return true;
    return nameFile.readAll() != nameFileText(buildConditions()).toUtf8();
}

// Every active package marked for rebuilding, in list order. A package whose writer fails is
// reported in the log and the others are still built, but the build does not count as done:
// a run must not start on a missing or stale file.
bool ZModflowData::buildPackageFiles(QTextStream& log, const QString& folder)
{
    bool allWritten = true;
    for (int i = 0; i < m_packageSet.packages.size(); ++i) {
        tickProgress(ProgressTick::Input::Taken);
        ZModflowPackage* package = m_packageSet.packages[i];
        if (package->Active && package->rebuildWanted()) {
            package->setProgressStep(ProgressStep::BuildInputFile);
            emit m_notices.inputFileWriteStarting(package);
            package->WriteInputFile(&log, folder);
            log << "\r\n";
            if (writerFailed(package))
                allWritten = false;
            package->UnloadData();
            m_bChanged = true;
            m_sessionLink.markProjectChanged();
            emit m_notices.inputFileWritten(package);
        }
        if (m_runSettings.stopRequested)
            return false;
    }
    return allWritten;
}
