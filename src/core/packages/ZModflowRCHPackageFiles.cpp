// The recharge input file "modflow.rch", its PEST template "pest.rch", the name-file line and the
// import of MODFLOW-96 and MODFLOW-2000/2005 recharge files.
#include "packages/ZModflowRCHPackage.h"

#include "app/ApplicationInfo.h"
#include "app/AppGlobals.h"
#include "model/ZModflowData.h"
#include "model/ZModflowUtility.h"
#include "formats/MF2KParameter.h"
#include "formats/ModflowInputReader.h"
#include "formats/ModflowReadError.h"
#include "packages/PackageFileSteps.h"
#include "formats/ParameterCluster.h"
#include "formats/ZModflowArrayRecords.h"
#include "formats/ZModflowParameterFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <stdexcept>

namespace {

// Every write of the import and the search in reuseEarlier name the same row group, so a copy
// looks where the arrays were stored.
const QString kRechargeRows = QStringLiteral("ModelData");

QString okText(bool done)
{
    return done ? QStringLiteral("[OK]") : QStringLiteral("[FAILED]");
}

void rechargeLogLine(QTextStream& log, const QString& text)
{
    log << text << "\r\n";
}

// A comma and a blank both separate, and empty parts are dropped: "2, 308" and "2,,308" both give
// the two fields 2 and 308.
QStringList rechargeFields(const QString& line)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s]"));
    return line.split(separators, Qt::SkipEmptyParts);
}

// The integer of a fixed-format column (blank reads as 0, as the engine's I10 does).
int fixedColumnInt(QTextStream& in, const QString& line, int column, const QString& what)
{
    // Column 0 is characters 0 to 9 and column 1 is characters 10 to 19. A line that ends early
    // yields an empty piece here, not an error.
    return ModflowInputReader::integerAt(in, line.mid(column * 10, 10), what);
}

// A period's flags as the engine reads them: INRECH alone unless NRCHOP (as in the file) is 2,
// then INRECH and INIRCH. A free-format flag missing from the line keeps its value.
void readPeriodFlags(QTextStream& in, const QString& line, bool freeFormat, int nrchop, int& inrech, int& inirch)
{
    if (!freeFormat) {
        inrech = fixedColumnInt(in, line, 0, QStringLiteral("INRECH"));
        // Under another option the caller's INIRCH is left untouched, since the file need not
        // carry it.
        if (nrchop == 2)
            inirch = fixedColumnInt(in, line, 1, QStringLiteral("INIRCH"));
        return;
    }
    const QStringList fields = rechargeFields(line);
    // value(0) hands on an empty text for a line without fields, where at(0) would be out of
    // range.
    inrech = ModflowInputReader::integerAt(in, fields.value(0), QStringLiteral("INRECH"));
    if (nrchop == 2 && fields.size() > 1)
        inirch = ModflowInputReader::integerAt(in, fields.at(1), QStringLiteral("INIRCH"));
}

// The next line; the end of the file is refused, naming what was expected.
QString requireRechargeLine(QTextStream& in, const QString& expected)
{
    QString line;
    if (!ModflowInputReader::nextLine(in, line))
        ModflowInputReader::refuseAt(in, QStringLiteral("the file ends before %1").arg(expected));
    return line;
}

}  // namespace

// ---- Writers ----

int ZModflowRCHPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    // The -1 means that nothing was attempted, because no rebuild was asked for or there is no
    // model.
    if (!rebuildInputFile || !model)
        return -1;
    // NRCHOP must be current before the first line goes out: it appears in that line and also
    // decides in writePeriod whether layer arrays follow.
    ReadSettings();
    const int nper = model->GetNumberOfStressPeriods();
    const int ncol = model->GetNumberOfColumns();
    const int nrow = model->GetNumberOfRows();
    const bool print = model->PrintInputValues();
    return PackageFileSteps::buildInputFile(*this, log, folder, [&](QTextStream& out) {
        out << PackageFileSteps::inputFileHeader(m_qsDescription) << "\r\n";
        // The stored option is 0-based, so 1 is written as 2. The budget unit is the package's
        // constant, not the IRCHCB an import has read.
        out << QStringLiteral("%1 %2 -- 2. NRCHOP IRCHCB\r\n").arg(NRCHOP + 1).arg(kBudgetUnit);
        for (int period = 0; period < nper; ++period) {
            progressText = tr("Building Input File for %1; Stress Period %2/%3\nPress Esc to Stop.")
                               .arg(m_qsDisplayName)
                               .arg(period + 1)
                               .arg(nper);
            // The check runs before a period's first line, so a stop falls between two periods.
            // Returning false hands the stop to buildInputFile.
            if (StartWriteInputFile(log))
                return false;
            writePeriod(out, period, ncol, nrow, print, false);
        }
        return true;
    });
}

void ZModflowRCHPackage::writePeriod(QTextStream& out, int period, int ncol, int nrow, bool print, bool asTemplate)
{
    const int number = period + 1;
    // The engine takes a negative flag as "use the arrays of the previous period", so one line is
    // the whole period. The first period does not get here, as periodHasData accepts it
    // unconditionally.
    if (!periodHasData(period)) {
        out << QStringLiteral("-1 -1 -- INRECH INIRCH. Stress Period %1\r\n").arg(number);
        return;
    }
    // The second 1 is written under every option, but an IRCH array follows only when NRCHOP is 1
    // here, 2 in the file. The engine reads the flag in that case alone, so the two stay in step.
    out << QStringLiteral("1 1 -- INRECH INIRCH. Stress Period %1\r\n").arg(number);
    const QString rechLabel = QStringLiteral("-- [RECH(NCOL,NROW)] Stress Period %1").arg(number);
    // Only the flux differs between the two files: the template also needs the parameter number of
    // each cell. The flags, labels and layer array are shared, which keeps the template's layout
    // in line with the input file's.
    if (asTemplate)
        ZModflowUtility::writeTemplateArray(*model, out, variableKey(Flux), variableKey(ParameterNumber),
                                            QStringLiteral("RCH"), -1, period, -1, ncol, nrow, 0.0, rechLabel);
    else
        ZModflowUtility::writeRealArrayFromDB(*model, out, variableKey(Flux), -1, period, -1, ncol, nrow, 0.0, print,
                                              rechLabel);
    // A missing layer array is written as layer 1 (the default of a cell without data): the
    // engine stops on an IRCH of 0.
    if (NRCHOP == 1)
        ZModflowUtility::writeRealArrayFromDB(*model, out, variableKey(Layer), -1, period, -1, ncol, nrow, 1.0, print,
                                              QStringLiteral("-- [IRCH(NCOL,NROW)]. Stress Period %1").arg(number));
}

bool ZModflowRCHPackage::periodHasData(int period) const
{
    // The first period has nothing before it to reuse, so its arrays must be written even when no
    // rows are stored; the fallback values passed in writePeriod cover that case.
    if (period == 0)
        return true;
    const auto status = PeriodDataStatus.constFind(period);
    // A period without a status entry counts as having no data, and both flags must be positive:
    // existence 1 with use 0 still gives the "-1 -1" line.
    return status != PeriodDataStatus.constEnd() && status->ExistenceFlag > 0 && status->UseFlag > 0;
}

int ZModflowRCHPackage::WritePestTemplateFile(QTextStream* log, const QString& folder)
{
    // Without an active parameter there is nothing to estimate, so no template is made and
    // templateStatus is left as it was.
    if (!model || SearchPestParameters(true).isEmpty())
        return -1;
    PackageFileSteps::logText(log, QStringLiteral("Build template file %1 for %2.\r\n").arg(templateFilename, m_qsDescription));
    ReadSettings();
    const QString path = folder + templateFilename;
    try {
        QFile file(path);
        // The file is opened without text mode because the code writes "\r\n" itself; on Windows
        // text mode would turn each into "\r\r\n".
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            PackageFileSteps::logText(log, m_qsDescription + QStringLiteral("\r\n") +
                                               QStringLiteral("...Could not open the following file for writing.\r\n") +
                                               QStringLiteral("   ") + path + QStringLiteral("\r\n"));
            templateStatus = FileNotWritable;
            return templateStatus;
        }
        QTextStream out(&file);
        // PEST and the engine expect a decimal point and no digit grouping, whatever the user's
        // locale.
        out.setLocale(QLocale::c());
        const int nper = model->GetNumberOfStressPeriods();
        const int ncol = model->GetNumberOfColumns();
        const int nrow = model->GetNumberOfRows();
        const bool print = model->PrintInputValues();
        // PEST requires this as the very first line; it declares "!" as the character that
        // encloses parameter fields.
        out << "ptf !\r\n";
        out << tr("#%1 Template File; Built by %2 %3\r\n")
                   .arg(m_qsDescription, ApplicationInfo::applicationName(), ApplicationInfo::versionText());
        out << QStringLiteral("%1 %2 -- 2. NRCHOP IRCHCB\r\n").arg(NRCHOP + 1).arg(kBudgetUnit);
        // StartWriteInputFile is shared with the input file and works on that file's Status, so
        // the value is kept here to be put back after a stop.
        const qint32 before = Status;
        for (int period = 0; period < nper; ++period) {
            progressText = tr("Building Template File for %1; Stress Period %2/%3\nPress Esc to Stop.")
                               .arg(m_qsDisplayName)
                               .arg(period + 1)
                               .arg(nper);
            if (StartWriteInputFile(log)) {
                Status = before;  // the input file's state is not the template's
                return templateStatus;
            }
            writePeriod(out, period, ncol, nrow, print, true);
        }
        // The order matters: the stream's buffer must reach the file and the file must be closed
        // before its modification time is read, or the recorded build time could be earlier than
        // the last write.
        out.flush();
        file.close();
        templateBuildDateTime = QFileInfo(path).lastModified().toUTC();
        PackageFileSteps::logText(log, QStringLiteral("...completed successfully.\r\n"));
        templateStatus = FileBuilt;
        SetBasicSettingsXML();
        return 1;
    } catch (const std::runtime_error& error) {
        // The handlers go from the special to the general, since runtime_error derives from
        // std::exception. Each one only logs, and all continue to the BuildFailed result below.
        PackageFileSteps::logText(log, QStringLiteral("...Runtime error: %1\r\n").arg(QString::fromLocal8Bit(error.what())));
    } catch (const std::exception& error) {
        PackageFileSteps::logText(log, QStringLiteral("...Error occurred: %1\r\n").arg(QString::fromLocal8Bit(error.what())));
    } catch (...) {
        PackageFileSteps::logText(log, QStringLiteral("...Unknown failure occurred. Possible memory corruption\r\n"));
    }
    templateStatus = BuildFailed;
    return BuildFailed;
}

QString ZModflowRCHPackage::GetNameFileEntry()
{
    // The default is stored in the member, not just used for this line, so later users of the
    // output name see it too.
    if (m_qsOutputFileName.isEmpty())
        m_qsOutputFileName = QStringLiteral("modflow.rch");
    // A negative width pads on the right: RCH fills 15 characters, then 119 stands right-aligned
    // in 5, followed by a blank and the file name.
    return QStringLiteral("%1%2 %3\r\n")
        .arg(QStringLiteral("RCH"), -15)
        .arg(kNameFileUnit, 5)
        .arg(m_qsOutputFileName);
}

// ---- Import ----

bool ZModflowRCHPackage::ImportModflow1996File(QTextStream& log, const QString& fileName)
{
    // With false a PARAMETER line is not looked for, NPRCH stays 0 and INRECH is taken purely as a
    // read or reuse flag.
    return importFile(log, fileName, false);
}

bool ZModflowRCHPackage::ImportModflow2000File(QTextStream& log, const QString& fileName)
{
    return importFile(log, fileName, true);
}

namespace {

// The parameter definitions of a MODFLOW-2000 file, read as the engine reads them (free
// format). Each instance of a time-varying parameter becomes its own parameter named
// PARNAM_INSTANCE, with the clusters of that instance only.
QList<MF2KParameter> readParameterDefinitions(QTextStream& in, int count, QStringList& timeVarying)
{
    QList<MF2KParameter> parameters;
    for (int i = 0; i < count; ++i) {
        const QString what = QStringLiteral("PARNAM PARTYP Parval NCLU of parameter %1 of %2").arg(i + 1).arg(count);
        QString line = requireRechargeLine(in, what);
        // Names are compared in upper case throughout the import; the lines of the stress periods
        // are converted in the same way.
        MF2KParameter parameter(line.toUpper(), true);
        if (!parameter.valid)
            ModflowInputReader::refuseAt(in, QStringLiteral("%1 cannot be read (Parval must be a finite number, NCLU a whole number)").arg(what));
        const QString name = parameter.PARNAM;
        // The base name is remembered so that importFile knows when the second field of a period's
        // line is an instance name.
        if (parameter.hasInstances)
            timeVarying << name;
        // A parameter without instances passes through the loop once, and one that announces
        // instances but counts 0 is treated as having one.
        const int instances = parameter.hasInstances ? std::max(1, parameter.NUMINST) : 1;
        for (int instance = 0; instance < instances; ++instance) {
            MF2KParameter copy = parameter;
            copy.clusters.clear();
            copy.PARNAM = name;
            if (parameter.hasInstances) {
                line = requireRechargeLine(in, QStringLiteral("an instance name of parameter %1").arg(name));
                // Parameter R1 with the instance "dry" becomes R1_DRY; importFile builds the same
                // text from the period line "R1 dry", so the two must be joined alike.
                copy.PARNAM = name + QLatin1Char('_') + rechargeFields(line).value(0).toUpper();
            }
            for (int c = 0; c < parameter.NCLU; ++c) {
                line = requireRechargeLine(in, QStringLiteral("cluster %1 of parameter %2").arg(c + 1).arg(name));
                // Recharge clusters are read from lines without a layer, so -1 is put in front of
                // the line's own fields. It is the same -1 that importFile passes to
                // evaluateArrayParameters.
                copy.clusters << ParameterCluster(QStringLiteral("       -1 ") + line, true);
            }
            parameters << copy;
        }
    }
    return parameters;
}

}  // namespace

bool ZModflowRCHPackage::importFile(QTextStream& log, const QString& requestedName, bool withParameters)
{
    log << QStringLiteral("Import %1 %2\r\n").arg(m_qsDescription, requestedName);
    if (!model)
        return false;
    progressText = tr("Importing %1...").arg(m_qsDisplayName);
    QString fileName = requestedName;
    int unit = ZModflowUtility::unknownUnit;
    if (!model->LocateInputFile(&log, fileName, unit, QStringLiteral("rch")))
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        log << QStringLiteral("Could not open the file %1\r\n").arg(fileName);
        return false;
    }
    QTextStream in(&file);
    // The format is a setting of the model, not something detected in this file, so it must be set
    // before the import starts.
    const bool freeFormat = model->freeFormatInput;
    const int nper = model->GetNumberOfStressPeriods();
    const int count = cellCount();
    const QString id = modelId();
    try {
        QString line;
        // Blank and comment lines are skipped here only, ahead of the first data line.
        do
            line = requireRechargeLine(in, QStringLiteral("NRCHOP IRCHCB"));
        while (line.simplified().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')));
        // The member may still hold the count of an earlier import, and a value above 0 would
        // change how INRECH is understood below.
        NPRCH = 0;
        // The optional line "PARAMETER 2" gives NPRCH 2 and pushes the NRCHOP line one further
        // down.
        if (withParameters && line.toUpper().contains(QLatin1String("PARAMETER"))) {
            NPRCH = ModflowInputReader::integerAt(in, rechargeFields(line).value(1), QStringLiteral("NPRCH"));
            line = requireRechargeLine(in, QStringLiteral("NRCHOP IRCHCB"));
        }
        const QString upper = line.toUpper();
        log << upper << (freeFormat ? " -- free format\r\n" : " -- fixed format\r\n");
        if (freeFormat) {
            const QStringList fields = rechargeFields(upper);
            NRCHOP = ModflowInputReader::integerAt(in, fields.value(0), QStringLiteral("NRCHOP"));
            IRCHCB = ModflowInputReader::integerAt(in, fields.value(1), QStringLiteral("IRCHCB"));
        } else {
            NRCHOP = fixedColumnInt(in, upper, 0, QStringLiteral("NRCHOP"));
            IRCHCB = fixedColumnInt(in, upper, 1, QStringLiteral("IRCHCB"));
        }
        // From here to the end of the period loop NRCHOP holds the file's 1-based value;
        // readPeriodFlags and the test for layer arrays depend on that.
        if (NRCHOP < 1 || NRCHOP > 3)
            ModflowInputReader::refuseAt(in, QStringLiteral("NRCHOP is %1; the engine takes 1, 2 or 3").arg(NRCHOP));
        rechargeLogLine(log, QStringLiteral("NRCHOP IRCHCB = %1 %2").arg(NRCHOP).arg(IRCHCB));

        QStringList timeVarying;
        // The definitions stand between the option line and the first period, so they must be
        // consumed now for the period lines to be found.
        const QList<MF2KParameter> parameters =
            NPRCH > 0 ? readParameterDefinitions(in, NPRCH, timeVarying) : QList<MF2KParameter>();

        // A failed write does not end the loop: the remaining periods are still read and logged,
        // and the result is judged once at the end.
        bool stored = true;
        for (int period = 0; period < nper; ++period) {
            progressText = tr("Importing %1 Period %2/%3...").arg(m_qsDisplayName).arg(period + 1).arg(nper);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            line = requireRechargeLine(in, QStringLiteral("INRECH of stress period %1").arg(period + 1));
            // The members are passed by reference, so an INIRCH missing from a free-format line is
            // the previous period's flag.
            readPeriodFlags(in, line, freeFormat, NRCHOP, INRECH, INIRCH);
            const bool layerArray = NRCHOP == 2;
            // A period is skipped only if neither array is new. With option 2, flags -1 and 1 keep
            // it: the flux is copied and the layers are read. With option 1, INRECH -1 is enough
            // to skip, and writePeriod later gives a "-1 -1" line for any such period after the
            // first.
            if (!(INRECH >= 0 || (layerArray && INIRCH >= 0))) {
                rechargeLogLine(log, QStringLiteral("....Skip Period %1").arg(period + 1));
                SetPeriodStatus(period, 0, 0);
                continue;
            }
            rechargeLogLine(log, QStringLiteral("....Period %1").arg(period + 1));
            rechargeLogLine(log, QStringLiteral("......INRECH INIRCH = %1 %2").arg(INRECH).arg(INIRCH));
            SetPeriodStatus(period, 1, 1);
            // With parameters INRECH counts the names that follow, so 0 names none and means
            // reuse. Without them 0 still announces an array: only a negative value reuses.
            const bool reuseFlux = NPRCH > 0 ? INRECH < 1 : INRECH < 0;
            if (reuseFlux) {
                // The call stands before "&& stored" so that an earlier failure cannot
                // short-circuit it and leave the period without its flux.
                stored = reuseEarlier(log, period, Flux, QStringLiteral("RECH")) && stored;
            } else if (NPRCH > 0) {
                QStringList names;
                for (int n = 0; n < INRECH; ++n) {
                    line = requireRechargeLine(in, QStringLiteral("parameter %1 of %2 of stress period %3").arg(n + 1).arg(INRECH).arg(period + 1));
                    const QStringList fields = rechargeFields(line.simplified().toUpper());
                    QString name = fields.value(0);
                    if (timeVarying.contains(name) && fields.size() > 1)
                        name += QLatin1Char('_') + fields.at(1);
                    names << name;
                }
                // The names are checked against the definitions before any value is computed, so a
                // bad list is refused with its reason.
                const QString problem =
                    ZModflowUtility::arrayParameterProblem(*model, QStringLiteral("RCH"), names, parameters);
                if (!problem.isEmpty())
                    ModflowInputReader::refuseAt(in, problem);
                // The parameters are resolved to one flux per cell, and from there on the period
                // is stored just like one read from an array.
                const QList<double> values =
                    ZModflowUtility::evaluateArrayParameters(*model, -1, QStringLiteral("RCH"), names, parameters);
                const bool done = ZModflowUtility::writeDoubleList(id, kRechargeRows, variableKey(Flux), -1, period, -1, values);
                rechargeLogLine(log, QStringLiteral("......Read RECH -- %1").arg(okText(done)));
                stored = done && stored;
            } else {
                const QList<double> values = ZModflowUtility::requireRealArray(
                    *model, unit, in, count, QStringLiteral("RECH of stress period %1").arg(period + 1));
                const bool done = ZModflowUtility::writeDoubleList(id, kRechargeRows, variableKey(Flux), -1, period, -1, values);
                rechargeLogLine(log, QStringLiteral("......Read RECH -- %1").arg(okText(done)));
                stored = done && stored;
            }
            if (!layerArray)
                continue;
            // INIRCH is a plain flag even in a file with parameters, so 0 reads an array here,
            // unlike INRECH above.
            if (INIRCH < 0) {
                stored = reuseEarlier(log, period, Layer, QStringLiteral("IRCH")) && stored;
            } else {
                const QList<int> layers = ZModflowUtility::requireIntegerArray(
                    *model, unit, in, count, QStringLiteral("IRCH of stress period %1").arg(period + 1));
                QList<double> values;
                for (int layer : layers)
                    values << double(layer);
                const bool done = ZModflowUtility::writeDoubleList(id, kRechargeRows, variableKey(Layer), -1, period, -1, values);
                rechargeLogLine(log, QStringLiteral("......Read IRCH -- %1").arg(okText(done)));
                stored = done && stored;
            }
        }
        // Back to the package's 0-based value, after the last use of the file's value and before
        // WriteSettings stores it: 2 becomes 1, the value writePeriod tests for.
        NRCHOP -= 1;
        file.close();
        // The settings row is not written when an array could not be stored.
        if (!stored || !WriteSettings())
            return false;
        log << "...." << tr("imported successfully") << ".\r\n";
        return true;
    } catch (const ModflowReadError& error) {
        log << QStringLiteral("....Failed: %1\r\n").arg(error.message());
        // Only a refused file is also reported to the model, with the reader's own message; the
        // other failures go to the log alone.
        model->noteImportFailure(error.message());
    } catch (const std::runtime_error& error) {
        log << QStringLiteral("Runtime error: %1\r\n").arg(QString::fromLocal8Bit(error.what()));
    } catch (const std::exception& error) {
        log << QStringLiteral("Error occurred: %1\r\n").arg(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        log << QStringLiteral("Unknown failure occurred. Possible memory corruption or incorrect file.\r\n");
    }
    return false;
}

bool ZModflowRCHPackage::reuseEarlier(QTextStream& log, int period, int variable, const QString& label)
{
    const QString name = variableKey(variable);
    const int earlier = ZModflowUtility::getLastPeriodWithData(modelId(), kRechargeRows, name.toUpper(), -1, period, -1);
    if (earlier < 0) {
        rechargeLogLine(log, QStringLiteral("......Skip %1").arg(label));
        // Finding nothing to copy is not a storage failure, so the import goes on and the array
        // simply stays without rows for this period.
        return true;
    }
    // The rows are really copied because importFile has marked this period as having its own data,
    // and the writers then look for them under this period's number.
    const bool copied = CopyPeriodDataItem(earlier, period, name.toUpper(), false);
    rechargeLogLine(log, QStringLiteral("......Get %1 from period %2 -- %3").arg(label).arg(earlier + 1).arg(okText(copied)));
    return copied;
}
