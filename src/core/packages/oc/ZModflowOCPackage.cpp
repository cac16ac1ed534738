#include "core/packages/oc/ZModflowOCPackage.h"

#include "core/app/XEnum.h"
#include "core/values/RecordXml.h"
#include "core/values/SettingTable.h"
#include "core/formats/ModflowFileModel.h"
#include "core/formats/ModflowInputFile.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModflowRunSettings.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"
#include "core/packages/oc/OCFile.h"
#include "core/packages/base/PackageFileSteps.h"
#include "core/packages/base/WrittenUnitCheck.h"
#include "core/project/StoredFileNames.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <QTextStream>

namespace {

const char* const kOCClassName = "ZModflowOCPackage";

// A flag the document holds: none where the attribute is absent or unreadable (read with either
// fallback, it reads as that fallback).
std::optional<bool> storedFlag(const QXmlStreamAttributes& attributes, const char* key)
{
    bool asFalse = false;
    bool asTrue = true;
    RecordXml::read(attributes, key, asFalse);
    RecordXml::read(attributes, key, asTrue);
    return asFalse == asTrue ? std::optional<bool>(asFalse) : std::nullopt;
}

// The stream flags of documents older than the two stream output options, read only where the
// document holds no option (-1): the first flag present decides it.
void readOlderStreamflowOut(const QXmlStreamAttributes& attributes, const char* key, ZModflowOCPackage& oc)
{
    if (oc.STROutputOption >= 0)
        return;
    if (const std::optional<bool> streamflowOut = storedFlag(attributes, key))
        oc.STROutputOption = *streamflowOut ? 0 : 1;
}

void readOlderStreamTerms(const QXmlStreamAttributes& attributes, const char* key, ZModflowOCPackage& oc)
{
    if (oc.SFR2OutputOption >= 0)
        return;
    if (const std::optional<bool> streamTerms = storedFlag(attributes, key))
        oc.SFR2OutputOption = *streamTerms ? 1 : (oc.STROutputOption != 0 ? 2 : 0);
}

// An option neither the document nor an older flag gives: what a document without the flags
// meant (no streamflow saved).
void settleStreamOutputOptions(ZModflowOCPackage& oc)
{
    if (oc.STROutputOption < 0)
        oc.STROutputOption = 1;
    if (oc.SFR2OutputOption < 0)
        oc.SFR2OutputOption = oc.STROutputOption != 0 ? 2 : 0;
}

bool linkFromFile(const ZModflowOCPackage& oc)
{
    return oc.LinkFromFile;
}

// The drawdown references' stored form: "period:step" pairs in time order, a blank between.
QString encodedReferenceSteps(const ZModflowOCPackage& oc)
{
    QStringList pairs;
    for (const auto& [period, step] : oc.DrawdownReferenceSteps)
        pairs << QStringLiteral("%1:%2").arg(period).arg(step);
    return pairs.join(QLatin1Char(' '));
}

// An absent attribute is a document of no drawdown reference (one written before they were
// kept); a pair that is not two whole numbers from 1 names no step and is passed over.
void decodeReferenceSteps(const QXmlStreamAttributes& attributes, const char* key, ZModflowOCPackage& oc)
{
    std::set<QPair<int, int>> steps;
    for (const QString& pair : attributes.value(QLatin1String(key)).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = pair.split(QLatin1Char(':'));
        bool periodRead = false, stepRead = false;
        const int period = parts.value(0).toInt(&periodRead);
        const int step = parts.value(1).toInt(&stepRead);
        if (parts.size() == 2 && periodRead && stepRead && period >= 1 && step >= 1)
            steps.insert({period, step});
    }
    oc.DrawdownReferenceSteps = QList<QPair<int, int>>(steps.cbegin(), steps.cend());
}

bool hasReferenceSteps(const ZModflowOCPackage& oc)
{
    return !oc.DrawdownReferenceSteps.isEmpty();
}

// An option of the imported LMT6 file, stored only where the model has one.
template <class Value>
SettingTable<ZModflowOCPackage>::Setting linkSetting(const char* key, Value TransportLinkOptions::*option)
{
    using Setting = SettingTable<ZModflowOCPackage>::Setting;
    return Setting(
               key, [option](const ZModflowOCPackage& oc) { return oc.ImportedLink.*option; },
               [option](ZModflowOCPackage& oc, const Value& value) { oc.ImportedLink.*option = value; })
        .writtenWhen(linkFromFile);
}

// The stored settings, in written order; a document without the stream output options reads
// them as -1, for the older stream flags after them to decide. Of the two older streamflow keys
// the later one decides where both are present, so it is read first.
const SettingTable<ZModflowOCPackage>& ocSettings()
{
    using Setting = SettingTable<ZModflowOCPackage>::Setting;
    static const SettingTable<ZModflowOCPackage> table{
        {"CompactBudget", &ZModflowOCPackage::CompactBudget},
        {"SaveHead", &ZModflowOCPackage::SaveHead},
        {"SaveDrawdown", &ZModflowOCPackage::SaveDrawdown},
        {"SaveFlow", &ZModflowOCPackage::SaveFlow},
        {"SaveUnsatZoneETAndInfiltration", &ZModflowOCPackage::SaveUnsatZoneETAndInfiltration},
        {"SaveLinkMT3D", &ZModflowOCPackage::SaveLinkMT3D},
        {"SFR2OutputOption", &ZModflowOCPackage::SFR2OutputOption, -1},
        {"STROutputOption", &ZModflowOCPackage::STROutputOption, -1},
        {"SaveSFR", &ZModflowOCPackage::SaveSFR},
        {"SaveLAK", &ZModflowOCPackage::SaveLAK},
        {"SaveUZF", &ZModflowOCPackage::SaveUZF},
        {"PrintHead", &ZModflowOCPackage::PrintHead},
        {"PrintDrawdown", &ZModflowOCPackage::PrintDrawdown},
        Setting("HeadPrintFormat", &ZModflowOCPackage::HeadPrintFormat, ZModflowOCPackage::kOwnPrintFormat).omittedAtFallback(),
        Setting("DrawdownPrintFormat", &ZModflowOCPackage::DrawdownPrintFormat, ZModflowOCPackage::kOwnPrintFormat)
            .omittedAtFallback(),
        {"PrintInputValues", &ZModflowOCPackage::PrintInputValues},
        // The two keys are spelled so in every stored document.
        {"InlcudeFirstTimeStep", &ZModflowOCPackage::IncludeFirstTimeStep},
        {"InlcudeLastTimeStep", &ZModflowOCPackage::IncludeLastTimeStep},
        {"OutputFrequencyPeriod", &ZModflowOCPackage::OutputFrequencyPeriod},
        {"OutputFrequencyTimeStep", &ZModflowOCPackage::OutputFrequencyTimeStep},
        Setting::encoded("DrawdownReferenceSteps", encodedReferenceSteps, decodeReferenceSteps).writtenWhen(hasReferenceSteps),
        Setting("LinkFromFile", &ZModflowOCPackage::LinkFromFile, false).omittedAtFallback(),
        linkSetting("LinkFileName", &TransportLinkOptions::outputFileName),
        linkSetting("LinkFileUnit", &TransportLinkOptions::outputUnit),
        linkSetting("LinkFileHeader", &TransportLinkOptions::header),
        linkSetting("LinkFileFormatted", &TransportLinkOptions::formatted),
        Setting(
            "LinkPackageFlows", [](const ZModflowOCPackage& oc) { return oc.ImportedLink.packageFlows.join(QLatin1Char(' ')); },
            [](ZModflowOCPackage& oc, const QString& words) {
                oc.ImportedLink.packageFlows = words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            })
            .writtenWhen(linkFromFile),
        Setting::readOnly("SaveStreamflowOut", readOlderStreamflowOut),
        Setting::readOnly("SaveSTRStreamflowOut", readOlderStreamflowOut),
        Setting::readOnly("PrintStreamTerms", readOlderStreamTerms),
    };
    return table;
}

// The flow-transport link file's name, which the open check holds to the rule of a file name (the
// program's own name of it is the link file's), and the link file's texts written as words of its
// lines, held to what the engine reads there.
const char* const kOutputControlRow = "MDT_MODFLOW_OC_BasicSettingsXML";

[[maybe_unused]] const bool kLinkFileNameRead = StoredFileNames::add(
    kOutputControlRow,
    StoredFileNames::attributes(
        {{"LinkFileName", "the flow-transport link file", "modflow.linkmt3d", nullptr, StoredFileNames::Line::TransportLink},
         {"LinkFileHeader", "the link file's OUTPUT_FILE_HEADER", nullptr, TransportLinkOptions::headerProblem},
         {"LinkPackageFlows", "the link file's PACKAGE_FLOWS", nullptr, TransportLinkOptions::packageFlowsProblem}}));

}  // namespace

ZModflowOCPackage::ZModflowOCPackage(const PackageParts& parts)
    : ZModflowPackage(parts, nullptr, 0.0, true, std::numeric_limits<double>::lowest(),
                      std::numeric_limits<double>::max(), 0)
{
    setKindIdentity(PackageKind::OC);
    setAlwaysActive(true);
    joinModel();
}

QString ZModflowOCPackage::GetNameFileEntry()
{
    return kindNameFileLine();
}

bool ZModflowOCPackage::isOutputStep(int period, int step, int periodCount, int stepCount) const
{
    if (IncludeFirstTimeStep && step == 1)
        return true;
    if (IncludeLastTimeStep && step == stepCount)
        return true;
    if (OutputFrequencyTimeStep == 0 && step == stepCount)
        return true;
    if (OutputFrequencyPeriod == 0 && period == periodCount)
        return true;
    return OutputFrequencyPeriod > 0 && OutputFrequencyTimeStep > 0 && period % OutputFrequencyPeriod == 0 &&
           step % OutputFrequencyTimeStep == 0;
}

QList<QPair<int, int>> ZModflowOCPackage::OutputSteps() const
{
    QList<QPair<int, int>> steps;
    const ZModflowDiscretization* dis = grid().discretization;
    if (!dis)
        return steps;
    const int periodCount = dis->periods.size();
    for (int p = 1; p <= periodCount; ++p) {
        const int stepCount = dis->periods.at(p - 1).nTimeSteps;
        for (int s = 1; s <= stepCount; ++s)
            if (isOutputStep(p, s, periodCount, stepCount))
                steps.append({p, s});
    }
    return steps;
}

QList<double> ZModflowOCPackage::outputTimes() const
{
    QList<double> times;
    for (const auto& [period, step] : OutputSteps())
        times.append(grid().discretization->GetElapsedTime(period - 1, step - 1, 1.0));
    return times;
}

QList<double> ZModflowOCPackage::GetHeadOutputTimes() const
{
    return SaveHead ? outputTimes() : QList<double>();
}

QList<double> ZModflowOCPackage::GetDrawdownOutputTimes() const
{
    return SaveDrawdown ? outputTimes() : QList<double>();
}

bool ZModflowOCPackage::writesPeriodBlocks() const
{
    return SaveHead || SaveDrawdown || SaveFlow || PrintDrawdown || PrintHead || SaveUnsatZoneETAndInfiltration;
}

std::set<QPair<int, int>> ZModflowOCPackage::writtenReferenceSteps() const
{
    const ZModflowDiscretization* dis = grid().discretization;
    std::set<QPair<int, int>> steps;
    for (const auto& [period, step] : DrawdownReferenceSteps)
        if (dis && period >= 1 && step >= 1 && period <= dis->periods.size() &&
            step <= dis->periods.at(period - 1).nTimeSteps)
            steps.insert({period, step});
    return steps;
}

int ZModflowOCPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    if (!rebuildWanted())
        return -1;
    if (m_qsOutputFileName.isEmpty())
        m_qsOutputFileName = defaultFileName();
    return PackageFileSteps::buildInputFile(*this, log, folder, [this](QTextStream& out) {
        GetBasicSettingsXML();
        out << PackageFileSteps::inputFileHeader(m_qsDescription) << "\r\n";
        if (SaveHead)
            out << "HEAD SAVE UNIT " << 509 << "\r\n";
        if (PrintHead)
            out << "HEAD PRINT FORMAT " << HeadPrintFormat << "\r\n";
        if (SaveDrawdown)
            out << "DRAWDOWN SAVE UNIT " << 510 << "\r\n";
        if (PrintDrawdown)
            out << "DRAWDOWN PRINT FORMAT " << DrawdownPrintFormat << "\r\n";
        if (CompactBudget != 0)
            out << "COMPACT BUDGET AUX\r\n";
        const std::set<QPair<int, int>> references = writtenReferenceSteps();
        if (!writesPeriodBlocks() && references.empty()) {
            // MODFLOW stops at the end of a file that holds no record; this one changes nothing.
            if (CompactBudget == 0)
                out << "HEAD PRINT FORMAT 0\r\n";
            return true;
        }
        const QList<QPair<int, int>> outputSteps = writesPeriodBlocks() ? OutputSteps() : QList<QPair<int, int>>();
        const std::set<QPair<int, int>> outputs(outputSteps.cbegin(), outputSteps.cend());
        std::set<QPair<int, int>> blocks = outputs;
        blocks.insert(references.cbegin(), references.cend());
        for (const QPair<int, int>& block : blocks) {
            out << "PERIOD " << block.first << " STEP " << block.second;
            if (references.count(block))
                out << " DDREFERENCE";
            out << "\r\n";
            if (!outputs.count(block))
                continue;  // a step of a drawdown reference alone
            if (SaveHead)
                out << "   SAVE HEAD\r\n";
            if (PrintHead)
                out << "   PRINT HEAD\r\n";
            if (SaveDrawdown)
                out << "   SAVE DRAWDOWN\r\n";
            if (PrintDrawdown)
                out << "   PRINT DRAWDOWN\r\n";
            if (saveBudgetFile())
                out << "   SAVE BUDGET\r\n";
            out << "   PRINT BUDGET\r\n";
        }
        return true;
    });
}

bool ZModflowOCPackage::SetBasicSettingsXML()
{
    return PackageFileSteps::storeSettings(*this, QLatin1String(kOCClassName), [this](QXmlStreamWriter& w) {
        ocSettings().write(w, *this);
    });
}

bool ZModflowOCPackage::GetBasicSettingsXML()
{
    return PackageFileSteps::loadSettings(
        *this, QStringLiteral("ZModflowOCPackage::GetBasicSettingsXML"), [this](const QXmlStreamAttributes& a) {
            ocSettings().read(a, *this);
            settleStreamOutputOptions(*this);
        });
}

bool ZModflowOCPackage::ImportModflowFile(QTextStream& log, const QString& fileName, int, bool)
{
    return PackageFileSteps::refuseFileAlone(*this, &log, fileName,
                                             QStringLiteral("the units it saves on are opened by the model's name file, "
                                                            "which also says whether the flow-transport link file is "
                                                            "written"));
}

bool ZModflowOCPackage::ImportFromModflowFile(QTextStream* log)
{
    return PackageFileSteps::importInputFile(*this, log, QStringLiteral("oc"), [this, log](QTextStream& in, const QString& path) {
        ModflowInputReader reader(in, path);
        const ZModflowDiscretization* dis = grid().discretization;
        QList<int> stepCounts;
        if (dis)
            for (const auto& period : dis->periods)
                stepCounts.append(period.nTimeSteps);
        const int layerCount = dis ? dis->NLAY : 1;
        const auto unitOwner = [this](int unit, bool formatted) {
            return WrittenUnitCheck::unwritableOwner(engineFiles(), unit,
                                                     formatted ? WrittenUnitCheck::Records::Formatted
                                                               : WrittenUnitCheck::Records::Unformatted);
        };
        takeOver(OCFile::read(reader, stepCounts, layerCount, runSettings().freeFormatInput,
                                         unitOwner),
                 log);
        takeOverTransportLink(log);
        return true;
    });
}

namespace {

using Step = QPair<int, int>;

QList<Step> unionOf(const QList<QList<Step>>& lists)
{
    QList<Step> all;
    for (const QList<Step>& list : lists)
        for (const Step& step : list)
            if (!all.contains(step))
                all.append(step);
    std::sort(all.begin(), all.end());
    return all;
}

void logOutputNote(QTextStream* log, const QString& text)
{
    PackageFileSteps::logText(log, QStringLiteral("....Output control: %1\r\n").arg(text));
}

// A note of what the file asks for and what is kept of it, at the file's line.
void logOutputNoteAt(QTextStream* log, const OCFile& file, int line, const QString& text)
{
    logOutputNote(log, ModflowInputReader::location(file.fileName, qMax(line, 1)) + QStringLiteral(": ") + text);
}

QString stepText(const Step& step)
{
    return QStringLiteral("period %1, step %2").arg(step.first).arg(step.second);
}

// The first of the steps with output where one of the outputs the file asks for is not asked.
std::optional<Step> firstStepLackingAnOutput(const QList<Step>& wanted, const QList<QList<Step>>& kinds)
{
    for (const Step& step : wanted)
        for (const QList<Step>& kind : kinds)
            if (!kind.isEmpty() && !kind.contains(step))
                return step;
    return std::nullopt;
}

}  // namespace

void ZModflowOCPackage::takeOver(const OCFile& file, QTextStream* log)
{
    using Outputs = OCFile::StepOutputs;
    const QList<Step> heads = file.stepsWith(&Outputs::saveHead);
    const QList<Step> drawdowns = file.stepsWith(&Outputs::saveDrawdown);
    const QList<Step> budgets = file.stepsWith(&Outputs::saveBudget);
    const QList<Step> headPrints = file.stepsWith(&Outputs::printHead);
    const QList<Step> drawdownPrints = file.stepsWith(&Outputs::printDrawdown);
    // The written file prints the budget at every output step.
    const QList<Step> budgetPrints = file.stepsWith(&Outputs::printBudget);
    CompactBudget = file.compactBudget ? 1 : 0;
    // The program shows heads from the saved file only: heads the file prints are saved as well.
    SaveHead = !heads.isEmpty() || !headPrints.isEmpty();
    SaveDrawdown = !drawdowns.isEmpty();
    SaveFlow = !budgets.isEmpty();
    PrintHead = !headPrints.isEmpty();
    PrintDrawdown = !drawdownPrints.isEmpty();
    HeadPrintFormat = file.headPrintFormat.value_or(kOwnPrintFormat);
    DrawdownPrintFormat = file.drawdownPrintFormat.value_or(kOwnPrintFormat);
    DrawdownReferenceSteps = file.drawdownReferences;
    const QList<Step> wanted = unionOf({heads, drawdowns, budgets, headPrints, drawdownPrints, budgetPrints});
    if (!writesPeriodBlocks()) {
        const QString budgetsLeftOut =
            budgetPrints.isEmpty() ? QString()
                                   : QStringLiteral(" (its budget prints, at %1 of the time steps, are not kept)")
                                         .arg(budgetPrints.size());
        logOutputNoteAt(log, file, file.lastLine,
                        QStringLiteral("the file, read to this line, saves no heads, drawdowns or budgets and prints "
                                       "no heads or drawdowns%1; kept as an output control of no output at any step.")
                            .arg(budgetsLeftOut));
    } else {
        const QList<Step> written = chooseOutputSteps(wanted);
        if (written.size() != wanted.size())
            logOutputNoteAt(log, file, file.stepLines.value(wanted.first()),
                            QStringLiteral("the file asks for output at %1 time steps, the first %2; its output steps "
                                           "cannot be kept as they are: kept as results written at %3 time steps that "
                                           "include the %1 the file asks for.")
                                .arg(wanted.size())
                                .arg(stepText(wanted.first()))
                                .arg(written.size()));
        if (const std::optional<Step> lacking =
                firstStepLackingAnOutput(wanted, {heads, drawdowns, budgets, headPrints, drawdownPrints}))
            logOutputNoteAt(log, file, file.stepLines.value(*lacking),
                            QStringLiteral("the file asks for some outputs at other steps than the rest (%1 lacks "
                                           "some of them); kept as every output written at the same time steps.")
                                .arg(stepText(*lacking)));
    }
    if (heads.isEmpty() && !headPrints.isEmpty())
        logOutputNoteAt(log, file, file.stepLines.value(headPrints.first()),
                        QStringLiteral("the file prints heads at %1 and saves none; kept as heads saved where the file "
                                       "only prints them, so that the program can show them.")
                            .arg(stepText(headPrints.first())));
    for (const QString& unkept : file.unkept)
        logOutputNote(log, unkept + QStringLiteral("; not kept, the program's output control cannot say it."));
}

namespace {

// The files the engine opens on their units itself, after the name file: they are no units "in use".
bool isOpenedForTheLinkFile(const QString& type)
{
    return type == QLatin1String("bas6") || type.startsWith(QLatin1String("data"));
}

// The link package takes the listing's unit, the name file's (99) and a package file's for a unit
// in use, and stops; on the unit of another file (BAS6, a data file) it writes the link file into
// that file, which the transport engine does not read for it (and a file opened for reading, or
// as text for an unformatted link file, stops it there).
QString linkUnitProblem(const ModflowFileModel& files, const TransportLinkOptions& link)
{
    const int unit = link.outputUnit;
    const ModflowInputFile* entry = files.GetInputFileByUnit(QString::number(unit));
    const QString given = QStringLiteral("OUTPUT_FILE_UNIT is %1").arg(unit);
    const QString inUse = QStringLiteral("; the engine stops: \"UNIT NUMBER GIVEN FOR FLOW-TRANSPORT LINK FILE: %1 "
                                         "ALREADY IN USE\"")
                              .arg(unit);
    if (!entry)
        return unit == 99 ? given + QStringLiteral(", the unit the engine reads the name file on") + inUse : QString();
    const QString owner = QStringLiteral("the %1 file %2").arg(entry->fileType.toUpper(), QFileInfo(entry->fileName).fileName());
    if (!isOpenedForTheLinkFile(entry->fileType))
        return given + QStringLiteral(", the unit of ") + owner + inUse;
    const bool stops = !WrittenUnitCheck::unwritableOwner(
                            files, unit, link.formatted ? WrittenUnitCheck::Records::Formatted : WrittenUnitCheck::Records::Unformatted)
                            .isEmpty();
    return given + QStringLiteral(", the unit of %1; the engine writes the link file into that file, not %2%3")
                       .arg(owner, link.outputFileName,
                            stops ? QStringLiteral(", and stops there")
                                  : QStringLiteral(", where the transport engine does not look for it"));
}

}  // namespace

// The engine writes the flow-transport link file only for a transport model that reads it: an
// imported model asks for one with its name file's LMT6 entry.
void ZModflowOCPackage::takeOverTransportLink(QTextStream* log)
{
    const ModflowInputFile* lmt = engineFiles().GetInputFileByType(QStringLiteral("lmt6"));
    SaveLinkMT3D = lmt != nullptr;
    LinkFromFile = false;
    ImportedLink = TransportLinkOptions();
    if (!SaveLinkMT3D) {
        logOutputNote(log, QStringLiteral("the name file asks for no flow-transport link file (LMT6): none is written."));
        return;
    }
    QFile file(lmt->fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw ModflowReadError(QStringLiteral("%1: the link file's options (LMT6) cannot be read").arg(lmt->fileName));
    QTextStream in(&file);
    ModflowInputReader reader(in, lmt->fileName);
    ImportedLink = TransportLinkOptions::read(reader, lmt->fileName, log, [this](const TransportLinkOptions& link) {
        return linkUnitProblem(engineFiles(), link);
    });
    keepLinkFileName(lmt->fileName, log);
    LinkFromFile = true;
}

// A link file the program may not write under its imported name (one of the program's own files,
// a name the engine would read in part) is written under the program's own name: the transport
// name file the build writes names the same file.
void ZModflowOCPackage::keepLinkFileName(const QString& lmtFileName, QTextStream* log)
{
    const QString problem = StoredFileNames::entryProblem(kOutputControlRow, "LinkFileName", ImportedLink.outputFileName);
    if (problem.isEmpty())
        return;
    const QString own = TransportLinkOptions().outputFileName;
    logOutputNote(log, QStringLiteral("%1: the link file %2 is not kept under that name (%3); written as %4.")
                           .arg(QFileInfo(lmtFileName).fileName(), ImportedLink.outputFileName, problem, own));
    ImportedLink.outputFileName = own;
}

QList<Step> ZModflowOCPackage::chooseOutputSteps(const QList<Step>& wanted)
{
    const ZModflowDiscretization* dis = grid().discretization;
    if (!dis || dis->periods.isEmpty())
        return {};
    const int periodCount = dis->periods.size();
    int longestPeriod = 0;
    for (const auto& period : dis->periods)
        longestPeriod = qMax(longestPeriod, period.nTimeSteps);
    const auto stepsOf = [&](int period) { return dis->periods.at(period - 1).nTimeSteps; };
    // The number of steps the current rule writes when it writes every wanted one, else -1; the
    // count stops at `limit`.
    const auto writtenCount = [&](int limit) {
        for (const Step& s : wanted)
            if (s.first > periodCount || !isOutputStep(s.first, s.second, periodCount, stepsOf(s.first)))
                return -1;
        int count = 0;
        for (int p = 1; p <= periodCount && count < limit; ++p)
            for (int s = 1, n = stepsOf(p); s <= n && count < limit; ++s)
                count += isOutputStep(p, s, periodCount, n) ? 1 : 0;
        return count;
    };
    struct Rule { bool first, last; int period, step; };
    // The program's own rule (first and last step, every step of every period) is tried first, so
    // that a file asking for every step keeps the settings a new model has.
    std::vector<Rule> rules{{true, true, 1, 1}};
    // A frequency one past the model's count names no step (only first and last then count);
    // larger ones are rare and would make the search long on long models.
    for (int period = 0; period <= qMin(periodCount + 1, 61); ++period)
        for (int step = 0; step <= qMin(longestPeriod + 1, 61); ++step)
            for (bool last : {false, true})
                for (bool first : {false, true})
                    rules.push_back({first, last, period, step});
    Rule best = rules.front();
    int bestCount = std::numeric_limits<int>::max();
    for (const Rule& rule : rules) {
        IncludeFirstTimeStep = rule.first;
        IncludeLastTimeStep = rule.last;
        OutputFrequencyPeriod = rule.period;
        OutputFrequencyTimeStep = rule.step;
        const int count = writtenCount(bestCount);
        if (count >= 0 && count < bestCount) {
            best = rule;
            bestCount = count;
            if (count == wanted.size())
                break;
        }
    }
    IncludeFirstTimeStep = best.first;
    IncludeLastTimeStep = best.last;
    OutputFrequencyPeriod = best.period;
    OutputFrequencyTimeStep = best.step;
    return OutputSteps();
}
