// The IBS input file "modflow.ibs" and its PEST template as MODFLOW-2005 reads them (fixed
// columns, no comment line), the package's PEST parameters, its data check and the import of IBS
// files.
#include "core/packages/ibs/ZModflowIBSPackage.h"
#include "core/packages/base/WrittenUnitCheck.h"

#include "core/app/ApplicationInfo.h"
#include "core/files/FileFunctions.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/formats/ModflowFileModel.h"
#include "core/model/ModelGrid.h"
#include "core/model/PackageKindTable.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/model/PestParameterNames.h"
#include "core/model/StressPeriod.h"
#include "core/packages/base/PackageFileSteps.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>

namespace {

constexpr int kFlagsPerLine = 40;

QString fixedLine(const QList<int>& values)
{
    QString line;
    for (const int value : values)
        line += QStringLiteral("%1").arg(value, 10);
    return line;
}

// A fixed-column integer field as the engine's I edit reads it: blanks are ignored (a blank
// field is 0, "308 1" is 3081), a whole number in digits is its value; anything else (a
// fraction, an exponent, letters, NaN) stops the engine, so it is refused.
int fixedInteger(const ModflowInputReader& reader, const QString& line, int first, int width, const QString& what)
{
    static const QRegularExpression digits(QStringLiteral("^[+-]?\\d+$"));
    const QString written = line.mid(first, width);
    const QString field = QString(written).remove(QLatin1Char(' '));
    if (field.isEmpty())
        return 0;
    if (!digits.match(field).hasMatch())
        reader.refuse(QStringLiteral("\"%1\" is not a whole number (expected %2)").arg(written.trimmed(), what));
    return reader.integer(field, what);
}

// An IBQ field of (40I2), as ModflowInputReader::commaEndedFields cuts it: a positive value flags
// interbeds, zero, a negative value or a blank none.
int interbedFlag(const ModflowInputReader& reader, const QString& field, int layer)
{
    return fixedInteger(reader, field, 0, 2, QStringLiteral("IBQ(%1)").arg(layer)) > 0 ? 1 : 0;
}

// A record of six integers in 10-character fields (6I10), each read as fixedInteger does.
void readSixFlags(const ModflowInputReader& reader, const QString& line, const char* const (&names)[6],
                  const QString& where)
{
    for (int i = 0; i < 6; ++i)
        fixedInteger(reader, line, 10 * i, 10, QLatin1String(names[i]) + where);
}

// Items 7 and 8, which the engine reads when IIBSOC > 0: the print formats and units, then one
// record of flags for each time step of every transient stress period (it reads none in a
// steady one). The program keeps its own output switches; the records are read so that a file
// the engine stops on (a record missing, a field that is no whole number) is refused.
// The engine saves subsidence, compaction and critical heads (ISUBSV, ICOMSV, IHCSV above 0) as
// unformatted arrays of the interbed layers on ISUBUN, ICOMUN and IHCUN: on the unit of a file it
// cannot write them into, the first step that saves there stops it, and is refused; where no step
// saves there (or no layer has interbeds) it never writes there, and the log says so at item 7.
void readOutputControl(ModflowInputReader& reader, const QList<StressPeriod>& periods, const ModflowFileModel& fileModel,
                       bool interbeds, QTextStream& log)
{
    static const char* const formats[6] = {"ISUBFM", "ICOMFM", "IHCFM", "ISUBUN", "ICOMUN", "IHCUN"};
    static const char* const flags[6] = {"ISUBPR", "ICOMPR", "IHCPR", "ISUBSV", "ICOMSV", "IHCSV"};
    static const char* const saved[3] = {"subsidence", "compaction", "critical heads"};
    const QString item7 = QStringLiteral("item 7 (ISUBFM ICOMFM IHCFM ISUBUN ICOMUN IHCUN, as IIBSOC > 0 asks)");
    const QString units = reader.required(item7);
    const int unitsLine = reader.lineNumber();
    readSixFlags(reader, units, formats, QString());
    const auto unit = [&](int i) { return fixedInteger(reader, units, 30 + 10 * i, 10, QLatin1String(formats[3 + i])); };
    QString owners[3];
    for (int i = 0; i < 3 && interbeds; ++i)
        owners[i] = WrittenUnitCheck::unwritableOwner(fileModel, unit(i), WrittenUnitCheck::Records::Unformatted);
    for (int period = 0; period < periods.size(); ++period) {
        if (periods.at(period).isSteady)
            continue;
        for (int step = 1; step <= periods.at(period).nTimeSteps; ++step) {
            const QString where = QStringLiteral(" of time step %1 of stress period %2").arg(step).arg(period + 1);
            const QString line = reader.required(QStringLiteral("item 8") + where);
            readSixFlags(reader, line, flags, where);
            for (int i = 0; i < 3; ++i) {
                const int save = fixedInteger(reader, line, 30 + 10 * i, 10, QLatin1String(flags[3 + i]) + where);
                if (!owners[i].isEmpty() && save > 0)
                    reader.refuse(QStringLiteral("%1 is %2 here, and %3 is %4, the unit of %5, which the engine cannot "
                                                 "write the saved %6 into; it stops on saving them there")
                                      .arg(QLatin1String(flags[3 + i]))
                                      .arg(save)
                                      .arg(QLatin1String(formats[3 + i]))
                                      .arg(unit(i))
                                      .arg(owners[i], QLatin1String(saved[i])));
            }
        }
    }
    for (int i = 0; i < 3; ++i)
        if (!owners[i].isEmpty())
            reader.warn(log,
                        QStringLiteral("%1 is %2, the unit of %3; no time step saves the %4 (%5), so the engine never "
                                       "writes there; the program saves on units of its own")
                            .arg(QLatin1String(formats[3 + i]))
                            .arg(unit(i))
                            .arg(owners[i], QLatin1String(saved[i]), QLatin1String(flags[3 + i])),
                        unitsLine);
}

}  // namespace

// ---- Input file and template ----

QString ZModflowIBSPackage::GetNameFileEntry()
{
    return kindNameFileLine();
}

QList<int> ZModflowIBSPackage::flaggedLayers() const
{
    const ModelGrid* modelGrid = &grid();
    QList<int> layers;
    if (modelGrid->discretization)
        for (int layer = 0; layer < modelGrid->discretization->layers.size(); ++layer)
            if (modelGrid->discretization->layers.at(layer).LAY_IBS1 != 0)
                layers << layer;
    return layers;
}

bool ZModflowIBSPackage::writeLayers(QTextStream& out, QTextStream* log, bool asTemplate)
{
    const ModelGrid* modelGrid = &grid();
    const int ncol = modelGrid->GetNumberOfColumns();
    const int nrow = modelGrid->GetNumberOfRows();
    const int nlay = modelGrid->GetNumberOfLayers();
    const bool print = engineFiles().PrintInputValues();
    const ProgressStep::Action action = asTemplate ? ProgressStep::BuildTemplateFile : ProgressStep::BuildInputFile;
    for (const int layer : flaggedLayers()) {
        setProgressStep(action, ProgressStep::Layer, layer + 1, nlay);
        if (StartWriteInputFile(log))
            return false;
        for (const FieldInfo& info : fields()) {
            if (!info.fileItem)
                continue;
            const QString comment = QString::fromLatin1(info.fileItem).arg(layer + 1);
            if (asTemplate && info.field == Sfv)
                ZModflowUtility::writeTemplateArray(engineFiles(), out, fieldName(Sfv), fieldName(PN), QStringLiteral("IBS"),
                                                    layer, -1, -1, ncol, nrow, 0.0,
                                                    QStringLiteral("-- 5. [Sfv(NCOL,NROW)] of Layer %1").arg(layer + 1));
            else
                ZModflowUtility::writeRealArrayFromDB(engineFiles(), out, fieldName(info.field), layer, -1, -1, ncol, nrow, 0.0,
                                                      print, comment);
        }
    }
    return true;
}

void ZModflowIBSPackage::writeHeader(QTextStream& out)
{
    outputControlFlag = 1;
    out << fixedLine({kBudgetUnit, outputControlFlag}) << "\r\n";
    const QList<int> flagged = flaggedLayers();
    const int nlay = grid().GetNumberOfLayers();
    for (int layer = 0; layer < nlay; ++layer) {
        out << QStringLiteral("%1").arg(flagged.contains(layer) ? 1 : 0, 2);
        if ((layer + 1) % kFlagsPerLine == 0 || layer + 1 == nlay)
            out << "\r\n";
    }
}

int ZModflowIBSPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    if (!rebuildWanted())
        return -1;
    // The file is written from the project: the edited layer is stored first.
    if (isModified() && loadedLayer() >= 0)
        SaveData(-1, loadedLayer(), -1);
    ReadSettings();
    return PackageFileSteps::buildInputFile(*this, log, folder, [&](QTextStream& out) {
        writeHeader(out);
        if (!writeLayers(out, log, false))
            return false;
        writeOutputControl(out);
        return true;
    });
}

void ZModflowIBSPackage::writeOutputControl(QTextStream& out) const
{
    out << fixedLine({0, 0, 0, kResultUnit, kResultUnit, kResultUnit})
        << " -- 7. ISUBFM ICOMFM IHCFM ISUBUN ICOMUN IHCUN\r\n";
    const QString step = fixedLine({0, 0, 0, int(saveSubsidence), int(saveCompaction), int(savePreconsolidationHead)});
    if (!grid().discretization)
        return;
    for (const StressPeriod& period : grid().discretization->periods)
        for (int n = 0; n < period.nTimeSteps; ++n)
            out << step << "\r\n";
}

int ZModflowIBSPackage::WritePestTemplateFile(QTextStream* log, const QString& folder)
{
    if (SearchPestParameters(true).isEmpty())
        return -1;
    if (isModified() && loadedLayer() >= 0)
        SaveData(-1, loadedLayer(), -1);
    ReadSettings();
    const qint32 inputStatus = status();
    const int result = PackageFileSteps::buildTemplateFile(
        *this, log, folder,
        [&](QTextStream& out) {
            out << "ptf !\r\n"
                << QStringLiteral("#%1 Template File; Built by %2 %3\r\n")
                       .arg(m_qsDescription, ApplicationInfo::applicationName(), ApplicationInfo::versionText());
            writeHeader(out);
            if (!writeLayers(out, log, true)) {
                // A cancelled template says so in its own status; the input file's stays.
                setStatus(inputStatus);
                setTemplateStatus(BuildCancelled);
                return false;
            }
            writeOutputControl(out);
            return true;
        },
        [this](const QString& path) {
            return m_qsDescription + QStringLiteral("\r\n...Could not open the following file for writing.\r\n   ")
                   + path + QStringLiteral("\r\n");
        });
    return result;
}

QStringList ZModflowIBSPackage::SearchPestParameters(bool onlyDefined)
{
    const QStringList found =
        GetArrayPestParameters(fieldName(Sfv), fieldName(PN), QStringLiteral("IBS"), flaggedLayers(), -1, cellCount());
    return onlyDefined ? PestParameterNames::filterPestParameters(modelServices().activePestParameterNames(), found) : found;
}

PestEstimates::Taken ZModflowIBSPackage::TakePestEstimates(const PestEstimates& estimates)
{
    PestEstimates::Taken taken;
    for (const int layer : flaggedLayers())
        TakeArrayPestEstimates(fieldName(Sfv), fieldName(PN), QStringLiteral("IBS"), layer, -1, -1, 0.0, estimates, taken);
    return taken;
}

// ---- Data check ----

bool ZModflowIBSPackage::CheckModelData(QTextStream* report)
{
    if (!report)
        return false;
    setProgressStep(ProgressStep::CheckData);
    if (StartCheckModelData(report))
        return false;
    if (!grid().discretization)
        return true;
    const QList<StressPeriod>& periods = grid().discretization->periods;
    for (int period = 1; period < periods.size(); ++period) {
        if (periods.at(period).isSteady) {
            *report << "  [Error] When the IBS package is used, only the first stress period may be set as "
                       "steady-state.\r\n";
            return false;
        }
    }
    return true;
}

// ---- Import ----

bool ZModflowIBSPackage::ImportModflow2000File(QTextStream& log, const QString&)
{
    // The name file's IBS entry gives both the file and its unit.
    return ImportModflow1996File(log, QString());
}

bool ZModflowIBSPackage::ImportModflow1996File(QTextStream& log, const QString& fileName)
{
    log << QStringLiteral("Import %1 %2\r\n").arg(m_qsDescription, fileName);
    if (!grid().discretization)
        return false;
    setProgressStep(ProgressStep::Import);
    const bool read = PackageFileSteps::readLocatedInputFile(
        *this, log, fileName, QStringLiteral("ibs"),
        [this, &log](ModflowInputReader& reader, int unit) { return importFile(reader, unit, log); });
    if (!read)
        return false;
    log << "....imported successfully.\r\n";
    return true;
}

bool ZModflowIBSPackage::importFile(ModflowInputReader& reader, int unit, QTextStream& log)
{
    const ModelGrid* modelGrid = &grid();
    QTextStream& in = reader.stream();
    // The engine reads item 1 from the first line, whatever it holds (a comment is no comment here).
    const QString item1 = reader.required(QStringLiteral("IIBSCB IIBSOC"));
    // What the engine's interbed storage stops on in the model the file is part of.
    if (engineFiles().GetInputFileByType(QStringLiteral("sub")))
        reader.refuse(QStringLiteral("the name file lists a SUB file too; the engine stops on IBS and SUB in one model "
                                     "(\"THE IBS AND SUB PACKAGE SHOULD NOT BOTH BE USED IN THE SAME SIMULATION\")"));
    if (const int steady = modelGrid->discretization->steadyPeriodAfterTheFirst(); steady >= 0)
        reader.refuse(QStringLiteral("stress period %1 of the grid file is steady-state; the engine's interbed storage "
                                     "takes only the first as steady-state and stops (\"INTERBED STORAGE INAPPROPRIATE "
                                     "FOR A STEADY-STATE STRESS PERIOD AFTER PERIOD 1\")")
                          .arg(steady + 1));
    const int budgetUnit = fixedInteger(reader, item1, 0, 10, QStringLiteral("IIBSCB"));
    WrittenUnitCheck::checkBudgetUnit(reader.stream(), *this, budgetUnit, QStringLiteral("IIBSCB"), &log);
    const int outputControl = fixedInteger(reader, item1, 10, 10, QStringLiteral("IIBSOC"));
    const int nlay = modelGrid->GetNumberOfLayers();
    QList<int> flags;
    while (flags.size() < nlay) {
        const QString line = reader.required(QStringLiteral("IBQ(NLAY)"));
        const QStringList fields = ModflowInputReader::commaEndedFields(line, 2, kFlagsPerLine);
        for (int position = 0; position < kFlagsPerLine && flags.size() < nlay; ++position)
            flags << interbedFlag(reader, fields.at(position), flags.size() + 1);
    }
    // Every array is read before anything is kept, so a refused file leaves the package as it was.
    const int count = cellCount();
    QMap<int, std::array<QList<double>, kFieldCount>> arrays;
    for (int layer = 0; layer < nlay; ++layer) {
        if (!flags.at(layer))
            continue;
        setProgressStep(ProgressStep::Import, ProgressStep::Layer, layer + 1, nlay);
        for (const FieldInfo& info : fields())
            if (info.importName)
                arrays[layer][info.field] = ZModflowUtility::requireRealArray(
                    engineFiles(), unit, in, count, QString::fromLatin1(info.importName).arg(layer + 1));
    }
    if (outputControl > 0)
        readOutputControl(reader, modelGrid->discretization->periods, engineFiles(),
                          std::any_of(flags.cbegin(), flags.cend(), [](int flag) { return flag > 0; }), log);

    cellBudgetUnit = budgetUnit;
    outputControlFlag = outputControl;
    for (int layer = 0; layer < nlay; ++layer)
        modelGrid->discretization->layers[layer].LAY_IBS1 = flags.at(layer);
    bool stored = modelGrid->discretization->SaveLayersToDatabaseXML();
    for (auto it = arrays.cbegin(); stored && it != arrays.cend(); ++it)
        for (const FieldInfo& info : fields())
            if (stored && info.importName)
                stored = ModelDataStore::writeDoubleList(modelId(), rowsTable(), fieldName(info.field), it.key(), -1, -1,
                                                          it.value()[info.field]);
    return stored && WriteSettings();
}
