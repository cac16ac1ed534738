/*
 * Moves a solver's scalar settings between the members of a derived class, a settings document in
 * the model's data store and the solver's MODFLOW input file. Derived classes supply the hooks
 * that write and read their own attributes and data lines; the code here runs those hooks, logs
 * the steps and turns failures into return values. Writing a file starts from the stored document,
 * while an import fills the members first and stores them only once the data lines were read.
 * Input file and name-file line both depend on the run settings naming this solver as the selected
 * one.
 */
#include "core/packages/solver/ZModflowSolverPackage.h"

#include "core/app/ApplicationInfo.h"
#include "core/app/XEnum.h"
#include "core/files/FileFunctions.h"
#include "core/interaction/UserInteraction.h"
#include "core/formats/ModflowInputFile.h"
#include "core/packages/base/PackageFileSteps.h"
#include "core/formats/ModflowFileModel.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModflowRunSettings.h"
#include "core/model/ModelDataStore.h"
#include "core/formats/ModflowReadError.h"
#include "core/packages/solver/SolverInputLines.h"
#include "core/files/GeneratedFile.h"

#include <QFile>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <exception>
#include <limits>
#include <stdexcept>

namespace {

const QString kTable = QStringLiteral("ModelData");
const QString kSettingsSuffix = QStringLiteral("_BasicSettingsXML");

// A null log is allowed and drops the text, so callers need no test of their own.
void logLine(QTextStream* log, const QString& text)
{
    if (log)
        *log << text;
}

}  // namespace

// With empty parts the package is not entered in the package set, which leaves it usable as a
// holder of settings without a model's set to register in.
ZModflowSolverPackage::ZModflowSolverPackage(const PackageParts& parts, const Identity& identity)
    : ZModflowPackage(parts, nullptr, 0.0, true, std::numeric_limits<double>::lowest(),
                      std::numeric_limits<double>::max(), 0),
      m_identity(identity)
{
    m_DataVersion = QStringLiteral("1.00");
    setKindIdentity(identity.kind);
    m_bRemovable = false;
    if (!parts.isEmpty())
        packageSet().registerPackage(identity.kind, this);
}

ZModflowSolverPackage::~ZModflowSolverPackage() = default;

// Fifteen significant digits keep a decimal as it was typed: 0.1 is written as 0.1, where
// seventeen digits would give 0.10000000000000001.
QString ZModflowSolverPackage::real(double value)
{
    return QString::number(value, 'G', 15);
}

bool ZModflowSolverPackage::isSelectedSolver() const
{
    return runSettings().SelectedModflowSolver == m_Type;
}

bool ZModflowSolverPackage::freeFormatInput() const
{
    return runSettings().freeFormatInput;
}

bool ZModflowSolverPackage::readsModflow2000FixedFields() const
{
    return SolverInputLines::modflow2000FixedFields(engineFiles(), runSettings().freeFormatInput);
}

QString ZModflowSolverPackage::GetNameFileEntry()
{
    const QString line = kindNameFileLine();
    return isSelectedSolver() ? line : QString();
}

QByteArray ZModflowSolverPackage::settingsDocument()
{
    return PackageFileSteps::composeSettings(*this, QString::fromLatin1(m_identity.packageName),
                                             [this](QXmlStreamWriter& w) { writeSettings(w); });
}

bool ZModflowSolverPackage::readSettingsDocument(const QByteArray& bytes, QString* error)
{
    return PackageFileSteps::parseSettings(
        *this, bytes, [this](const QXmlStreamAttributes& a) { readSettings(a); }, error);
}

bool ZModflowSolverPackage::SetBasicSettingsXML()
{
    return ModelDataStore::writeByteArrayGlobal(modelId(), kTable, key() + kSettingsSuffix, settingsDocument());
}

// False has two causes: no document is stored, which passes silently, or the stored one cannot be
// read, which also shows the user a warning.
bool ZModflowSolverPackage::GetBasicSettingsXML()
{
    QByteArray bytes;
    if (!ModelDataStore::readByteArrayGlobal(modelId(), kTable, key() + kSettingsSuffix, bytes))
        return false;
    QString error;
    if (readSettingsDocument(bytes, &error))
        return true;
    UserInteraction::warning(QStringLiteral("%1: %2")
                                 .arg(QStringLiteral("%1::GetBasicSettingsXML").arg(QLatin1String(m_identity.packageName)), error));
    return false;
}

void ZModflowSolverPackage::AcceptSettings()
{
    setModifiedDateTime(QDateTime::currentDateTimeUtc());
    setStatus(DataChanged);
    setModified(true);
    SetBasicSettingsXML();
    runSettings().SelectedModflowSolver = m_Type;
    modelServices().markModelChanged();
    markProjectChanged();
}

// Returns -1 when there is nothing to do (no rebuild wanted, or another solver is selected), 1
// when the file is written, 2 when writing fails and 5 when the file cannot be opened.
int ZModflowSolverPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    if (!rebuildWanted() || !isSelectedSolver())
        return -1;
    if (m_qsOutputFileName.isEmpty())
        m_qsOutputFileName = defaultFileName();
    logLine(log, QStringLiteral("Build input file %1 for %2.\r\n").arg(m_qsOutputFileName, m_qsDescription));
    // The stored document replaces the values in memory, so settings changed but not yet stored do
    // not reach the file. Where none is stored, the members are written as they stand.
    GetBasicSettingsXML();
    const QString path = folder + m_qsOutputFileName;
    GeneratedFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        logLine(log, m_qsDescription + QStringLiteral("\r\n...Could not open the following file for writing.\r\n   ")
                         + path + QStringLiteral("\r\n"));
        setStatus(FileNotWritable);
        return 5;
    }
    try {
        QTextStream out(&file);
        out << QStringLiteral("#%1 Input File; Built by %2 %3\r\n")
                   .arg(m_qsDescription, ApplicationInfo::applicationName(), ApplicationInfo::versionText());
        writeDataLines(out);
        // The commit belongs inside the try: a file that cannot be completed then ends in the
        // handler below as a failed build, like an error thrown while the lines are written.
        if (!commitTextFile(out, file))
            throw std::runtime_error("the file could not be written whole");
    } catch (const std::exception& e) {
        logLine(log, QStringLiteral("...Runtime error: %1\r\n").arg(QString::fromLocal8Bit(e.what())));
        setStatus(BuildFailed);
        return 2;
    }
    setBuildDateTime(file.lastModified());
    logLine(log, QStringLiteral("...completed successfully.\r\n"));
    setStatus(FileBuilt);
    // The rebuild flag is cleared only after a successful commit. Both failure paths leave it set,
    // so the next call tries again.
    setRebuildWanted(false);
    storeBuildResult();
    return 1;
}

bool ZModflowSolverPackage::ImportModflowFile(QTextStream& log, const QString& fileName, int, bool)
{
    return ImportFromFile(&log, fileName);
}

bool ZModflowSolverPackage::ImportFromModflowFile(QTextStream* log)
{
    return ImportFromFile(log, QString());
}

// Exceptions from the import end here and become log lines and a false result. A ModflowReadError
// is also noted with the engine files; the other kinds are only logged.
bool ZModflowSolverPackage::ImportFromFile(QTextStream* log, const QString& fileName)
{
    // Taken before any line is read, because importDataLines may have changed some members by the
    // time a later line is refused.
    const QByteArray before = settingsDocument();
    bool imported = false;
    try {
        imported = importFile(log, fileName);
    } catch (const ModflowReadError& e) {
        logLine(log, QStringLiteral("....Failed: %1\r\n").arg(e.message()));
        engineFiles().noteImportFailure(e.message());
    } catch (const std::exception& e) {
        logLine(log, QStringLiteral("Runtime error: %1\r\n").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        logLine(log, QStringLiteral("Unknown failure occurred. Possible memory corruption or incorrect file.\r\n"));
    }
    // Only the members need restoring: importFile stores the new settings as its last step that
    // matters, after the data lines were accepted, so a refused file has not touched the stored
    // document.
    if (!imported)
        readSettingsDocument(before);
    return imported;
}

bool ZModflowSolverPackage::importFile(QTextStream* log, const QString& fileName)
{
    logLine(log, QStringLiteral("Import %1\r\n").arg(m_qsDescription));
    QString path = fileName;
    if (path.isEmpty()) {
        // The kind's first import type selects the file; further types of the kind are not tried.
        const QString type = PackageKindTable::info(m_identity.kind).importTypes.value(0);
        const ModflowInputFile* entry = engineFiles().GetInputFileByType(type);
        if (!entry) {
            logLine(log, QStringLiteral("Failed: could not locate the input file\r\n"));
            return false;
        }
        path = entry->fileName;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        logLine(log, QStringLiteral("Failed: could not open the file\r\n"));
        return false;
    }
    // A file can be refused in two ways: a false result, which ends here, or an exception, which
    // passes through to ImportFromFile.
    if (!SolverInputLines::readData(file, freeFormatFile(), [&](SolverInputLines& lines) { return importDataLines(lines, log); }))
        return false;
    SetBasicSettingsXML();
    logLine(log, QStringLiteral("....%1.\r\n").arg(tr("imported successfully")));
    return true;
}
