/*
 * Holds the helpers that reading and building package files share: token and line readers, opening
 * an input file, completing a built one, and wrappers that keep exceptions from leaving a step. A
 * build reports 1 for success and 2 for failure: finishBuiltFile returns the 1, and its exception
 * on a failed commit becomes a logged 2 when it runs inside runBuildStep. Imports report true or
 * false instead, through openInputFile and runImportStep.
 */
#include "core/packages/flow/FlowPackageFiles.h"

#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ImportHeldLayers.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/RewettingInUse.h"
#include "core/packages/base/PackageFileSteps.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/formats/ModflowReadError.h"
#include "core/formats/ModflowFileModel.h"
#include "core/files/FileFunctions.h"
#include "core/files/GeneratedFile.h"
#include "core/interaction/ProgressStep.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <exception>
#include <stdexcept>

namespace FlowPackageFiles {

void requireNoNegativeInActiveCells(QTextStream& in, const ZModflowPackage& package, const QList<double>& values,
                                    int layer, const QString& what)
{
    QList<double> ibound;
    package.importHeldLayers()->read(package.modelId(), QStringLiteral("MDT_IBOUND"), layer, ibound);
    const int ncol = package.grid().discretization->NCOL;
    for (int cell = 0; cell < values.size(); ++cell) {
        // An inactive cell (IBOUND 0) may hold a negative value. A cell without a stored IBOUND
        // counts as active, so missing data makes the check stricter. Written as a negated
        // comparison, the test lets NaN pass.
        if (!(values.at(cell) < 0.0) || ibound.value(cell, 1.0) == 0.0)
            continue;
        // The index becomes a row and column from 1: with 10 columns, cell 23 is row 3, column 4.
        ZModflowUtility::refuseArrayValue(in, cell, QStringLiteral("%1 of layer %2 is %3 at row %4, column %5, an active cell; a "
                                                        "negative %1 has no meaning for an aquifer, whatever the engine's "
                                                        "solver makes of it")
                                             .arg(what)
                                             .arg(layer + 1)
                                             .arg(values.at(cell))
                                             .arg(cell / ncol + 1)
                                             .arg(cell % ncol + 1));
    }
}

bool rewettingInUse(const ZModflowPackage& package)
{
    // The leading :: selects the global function of the same name; without it this function could
    // call itself without end.
    return ::rewettingInUse(package.grid(), package.packageSet(), package.modelId());
}

bool activateWetting(ZModflowPackage* wetting)
{
    if (!wetting)
        return false;
    // The flag stays set when SetBasicSettingsXML() fails; the result tells about that call alone.
    wetting->Active = true;
    return wetting->SetBasicSettingsXML();
}

QString firstDataLine(QTextStream& in)
{
    QString line;
    while (ModflowInputReader::nextLine(in, line)) {
        const QString simplified = line.simplified();
        // The simplified copy serves the test alone. The caller gets the line in upper case with
        // its spacing kept, so columns can still be counted, or an empty string at the end of the
        // input.
        if (!simplified.isEmpty() && !simplified.startsWith(QLatin1Char('#')))
            return line.toUpper();
    }
    return QString();
}

QStringList freeFields(const QString& line)
{
    return ModflowInputReader::freeFields(line);
}

QStringList readValueTokens(QTextStream& in, int count)
{
    QStringList tokens;
    QString line;
    // The values may spread over several lines. For a count of 5 and lines of 3 and 4 fields, it
    // takes 3 and then 2, and the other 2 are dropped with their line. At the end of the input the
    // list is shorter than count, so callers must check its size.
    while (tokens.size() < count && ModflowInputReader::nextLine(in, line)) {
        const QStringList fields = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& field : fields) {
            if (tokens.size() == count)
                break;
            tokens << field;
        }
    }
    return tokens;
}

QString descriptionLine(const QString& description)
{
    for (const QString& line : description.split(QRegularExpression(QStringLiteral("[\r\n]"))))
        if (!line.trimmed().isEmpty())
            return line.left(80);
    return QString();
}

void logNotWritable(QTextStream* log, const QString& description, const QString& path)
{
    if (log)
        *log << description << "\r\n"
             << "...Could not open the following file for writing.\r\n"
             << "   " << path << "\r\n";
}

int finishBuiltFile(ZModflowPackage& package, QTextStream& out, GeneratedFile& file, const QString& path,
                    QTextStream* log, bool asTemplate)
{
    // Thrown before any date or status is set, so a failed commit leaves the package's build state
    // as it was.
    if (!commitTextFile(out, file))
        throw std::runtime_error(QStringLiteral("could not write %1").arg(path).toStdString());
    const QDateTime built = file.lastModified();
    if (log)
        *log << "...completed successfully.\r\n";
    // A template has its own date and status; building one leaves the package's file status and
    // its wish for a rebuild untouched.
    if (asTemplate) {
        package.setTemplateBuildDateTime(built);
        package.setTemplateStatus(1);
    } else {
        package.setBuildDateTime(built);
        package.setStatus(ZModflowPackage::FileBuilt);
        package.setRebuildWanted(false);
    }
    package.storeBuildResult();
    return 1;
}

bool openInputFile(ZModflowPackage& package, ModflowFileModel& files, QTextStream& log, const QString& type,
                   QString& fileName, int& unit, QFile& file)
{
    log << QStringLiteral("Import %1 %2\r\n").arg(package.m_qsDescription, fileName);
    package.setProgressStep(ProgressStep::Import);
    unit = ZModflowUtility::unknownUnit;
    if (!files.LocateInputFile(&log, fileName, unit, type))
        return false;
    file.setFileName(fileName);
    // Without a grid the file is not opened, and the log shows the same message as for a file that
    // cannot be opened.
    if (!package.grid().discretization || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        log << QStringLiteral("Could not open the file %1\r\n").arg(fileName);
        return false;
    }
    return true;
}

int runBuildStep(QTextStream* log, const std::function<int()>& step)
{
    try {
        // The step's own result is passed on as it is; a 2 from here may thus come from the step
        // or from a caught exception.
        return step();
    } catch (const std::runtime_error& error) {
        // runtime_error derives from exception, so its handler has to stand first to be reached. A
        // null log silences the text, not the result.
        if (log)
            *log << "...Runtime error: " << error.what() << "\r\n";
    } catch (const std::exception& error) {
        if (log)
            *log << "...Error occurred: " << error.what() << "\r\n";
    } catch (...) {
        if (log)
            *log << "...Unknown failure occurred. Possible memory corruption\r\n";
    }
    return 2;
}

bool runImportStep(QTextStream& log, const std::function<bool()>& step, ModflowFileModel* fileModel)
{
    try {
        return step();
    } catch (...) {
        // No exception is passed along, so this call belongs inside the handler, while the
        // exception is still the current one.
        PackageFileSteps::logImportException(fileModel, &log);
    }
    return false;
}

}  // namespace FlowPackageFiles
