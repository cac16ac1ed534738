// Reading MODFLOW-96 and MODFLOW-2000/2005 GHB files into the stored entries of every period.
#include "packages/ZModflowGHBPackage.h"

#include "model/ZModflowData.h"
#include "model/ZModflowUtility.h"
#include "packages/FlowPackageFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <stdexcept>

namespace {

constexpr int kFixedField = 10;  // width of a fixed-format field

// The translation context is the class name, so texts from these free functions are looked up in
// the same context as the package's refusal message for cell files.
QString ghbImportText(const char* text)
{
    return QCoreApplication::translate("ZModflowGHBPackage", text);
}

// Splits at commas and white space and drops empty parts, so "1, 2  3" gives three fields. Two
// commas in a row leave no blank field between them, so the callers' tests for more than four
// fields count only fields that hold text.
QStringList ghbFields(const QString& line)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s\\t]"));
    return line.split(separators, Qt::SkipEmptyParts);
}

// Field n (0-based) of a fixed-format line.
QString ghbFixedField(const QString& line, int n)
{
    return line.mid(n * kFixedField, kFixedField);
}

// The values of one GHB file, read line by line; numbers written in Fortran style convert, and
// a token that is no number is logged and reads as 0.
class GhbLines
{
public:
    GhbLines(QTextStream& in, QTextStream& log) : m_in(in), m_log(log) {}

    // Throws at the end of the input instead of returning an empty line, so the import loops need
    // no end test of their own. The argument only names what was due, for the message. The line
    // counter moves with each line read and gives real its line number for the log.
    QString next(const char* expected)
    {
        if (m_in.atEnd())
            throw std::runtime_error(QStringLiteral("the file ends before %1").arg(QLatin1String(expected)).toStdString());
        ++m_line;
        return m_in.readLine();
    }
    double real(const QString& token)
    {
        QString text = token.trimmed().toUpper();
        if (text.isEmpty())
            return 0.0;
        text.replace(QLatin1Char('D'), QLatin1Char('E'));
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (!ok)
            m_log << QStringLiteral("....Line %1: \"%2\" is not a number; 0 is used.\r\n").arg(m_line).arg(token.trimmed());
        return ok ? value : 0.0;
    }
    // Tries a plain integer first and then falls back to real, so a count written as "3." or
    // "2.0E1" still gives 3 or 20. The cast drops any fraction.
    int integer(const QString& token)
    {
        const QString text = token.trimmed();
        if (text.isEmpty())
            return 0;
        bool ok = false;
        const int value = text.toInt(&ok);
        return ok ? value : int(real(text));
    }

private:
    QTextStream& m_in;
    QTextStream& m_log;
    int m_line = 0;
};

// An entry from the five leading values; auxiliary values where the file carries them.
ZModflowGHBCell ghbEntry(GhbLines& lines, const QStringList& fields, const QStringList& auxiliary, int elevationColumn,
                         int densityColumn)
{
    ZModflowGHBCell entry;
    // File indices count from 1 and stored ones from 0: "2 5 7 100.5 0.3" becomes layer 1, row 4,
    // column 6 with head 100.5 and conductance 0.3. For a missing field value() returns an empty
    // string, which converts to 0.
    entry.Layer = lines.integer(fields.value(0)) - 1;
    entry.Row = lines.integer(fields.value(1)) - 1;
    entry.Column = lines.integer(fields.value(2)) - 1;
    entry.BHead = lines.real(fields.value(3));
    entry.Cond = lines.real(fields.value(4));
    // A column of -1 means that the header did not name the variable. The size test covers a line
    // with fewer auxiliary values than the header announces; the entry then keeps the value it was
    // constructed with.
    if (elevationColumn >= 0 && elevationColumn < auxiliary.size())
        entry.ElevationOfGHB = lines.real(auxiliary.at(elevationColumn));
    if (densityColumn >= 0 && densityColumn < auxiliary.size())
        entry.density = lines.real(auxiliary.at(densityColumn));
    return entry;
}

}  // namespace

// Returning true means that model is not null and the file is open, and both importers use model
// afterwards on that ground. The caller owns file because its text stream goes on reading from it
// after this method returns.
bool ZModflowGHBPackage::openImportFile(QTextStream& log, QString& fileName, QFile& file)
{
    log << QStringLiteral("Import %1 %2\r\n").arg(m_qsDescription, fileName);
    if (!model)
        return false;
    progressText = ghbImportText("Importing %1...").arg(m_qsDisplayName);
    int unit = ZModflowUtility::unknownUnit;
    if (!model->LocateInputFile(&log, fileName, unit, QStringLiteral("ghb")))
        return false;
    file.setFileName(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        log << QStringLiteral("Could not open the file %1\r\n").arg(fileName);
        return false;
    }
    return true;
}

// User input is held back while events are processed, so the display can update without a click or
// key press starting another action halfway through the import. An itmp of 0 is logged as a period
// read, a negative one as skipped.
void ZModflowGHBPackage::showImportProgress(QTextStream& log, int period, int nper, int itmp)
{
    progressText = ghbImportText("Importing %1 Period %2/%3...").arg(m_qsDisplayName).arg(period + 1).arg(nper);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    log << (itmp >= 0 ? QStringLiteral("....Read Period %1\r\n") : QStringLiteral("....Skip Period %1\r\n")).arg(period + 1);
}

// Decides which entries a period owns after the import. An itmp of 0 with nothing kept still saves
// a list, an empty one, while a negative itmp without parameter cells clears the status instead.
// Periods must arrive in ascending order, since reuse looks at what is already stored.
bool ZModflowGHBPackage::storeImportedPeriod(int period, int itmp, const RecordList& read, const RecordList& parameterCells)
{
    const bool keep = keepDataOnImport;
    const auto status = PeriodDataStatus.constFind(period);
    const bool ownData = status != PeriodDataStatus.constEnd() && status->ExistenceFlag > 0;
    if (itmp < 0 && parameterCells.isEmpty() && !keep) {
        SetPeriodStatus(period, 0, 0);
        return true;
    }
    RecordList stored;
    // Kept data is added to, not replaced: a period with 4 entries of its own and 3 read from the
    // file goes to SaveCells with 7, plus any parameter cells. Entries are not matched by cell
    // here.
    if (keep && ownData) {
        bool found = false;
        stored = LoadCells(period, found);
    }
    if (itmp >= 0) {
        stored += read;
    } else if (keep && !ownData) {
        // The period reuses the one in force before it: its entries become the period's own.
        bool found = false;
        stored += LoadCells(GetEffectivePeriod(period), found);
    }
    stored += parameterCells;
    for (ZModflowGHBCell& entry : stored)
        place(entry, entry.Layer, entry.Row, entry.Column);
    return SaveCells(period, stored, true);
}

bool ZModflowGHBPackage::ImportModflow1996File(QTextStream& log, const QString& requestedName)
{
    QString fileName = requestedName;
    QFile file;
    if (!openImportFile(log, fileName, file))
        return false;
    QTextStream in(&file);
    // This format is read without auxiliary values, so flags and column positions left by an
    // earlier import have to be reset.
    if (model->GetMt3dData()) {
        model->GetMt3dData()->GHBELEV = 0;
        model->GetMt3dData()->GHBDENS = 0;
    }
    m_auxElevationColumn = m_auxDensityColumn = -1;
    const bool freeFormat = model->freeFormatInput;
    const int nper = model->GetNumberOfStressPeriods();
    return FlowPackageFiles::runImportStep(log, [&] {
        GhbLines lines(in, log);
        lines.next("MXACTB IGHBCB");
        // The number of periods comes from the model, not from the file, so the model's stress
        // periods must be set up before the import. Each period is stored before the next one is
        // read.
        for (int period = 0; period < nper; ++period) {
            const QString head = lines.next("ITMP");
            const int itmp = lines.integer(freeFormat ? ghbFields(head).value(0) : ghbFixedField(head, 0));
            showImportProgress(log, period, nper, itmp);
            RecordList read;
            // A zero or negative itmp skips the loop. A line that is too short adds no entry but
            // still counts, which keeps the reader in step with the next period's header.
            for (int i = 0; i < itmp; ++i) {
                const QString line = lines.next("the cells of a stress period");
                if (freeFormat) {
                    const QStringList fields = ghbFields(line);
                    if (fields.size() > 4)
                        read.append(ghbEntry(lines, fields, {}, -1, -1));
                } else if (line.size() >= 5 * kFixedField) {
                    // Fixed fields may touch, so the line is cut by position: characters 0 to 9
                    // hold the layer and 40 to 49 the conductance.
                    QStringList fields;
                    for (int n = 0; n < 5; ++n)
                        fields << ghbFixedField(line, n);
                    read.append(ghbEntry(lines, fields, {}, -1, -1));
                }
            }
            if (!storeImportedPeriod(period, itmp, read, {}))
                throw std::runtime_error(QStringLiteral("stress period %1 could not be stored").arg(period + 1).toStdString());
        }
        return true;
    });
}

bool ZModflowGHBPackage::ImportModflow2000File(QTextStream& log, const QString& requestedName)
{
    QString fileName = requestedName;
    QFile file;
    if (!openImportFile(log, fileName, file))
        return false;
    QTextStream in(&file);
    const bool freeFormat = model->freeFormatInput;
    const int nper = model->GetNumberOfStressPeriods();
    const bool imported = FlowPackageFiles::runImportStep(log, [&] {
        GhbLines lines(in, log);
        QString line;
        do
            line = lines.next("MXACTB IGHBCB").toUpper();
        while (line.simplified().isEmpty() || line.simplified().startsWith(QLatin1Char('#')));
        int npghb = 0;
        // The optional parameter line precedes the header: "PARAMETER 2 40" sets npghb to 2, and
        // the header is then the next line. Without the keyword, the line already read is the
        // header and no definitions are read.
        if (line.contains(QLatin1String("PARAMETER"))) {
            npghb = lines.integer(ghbFields(line).value(1));
            line = lines.next("MXACTB IGHBCB");
        }
        // Both forms step over MXACTB and IGHBCB, as two tokens in free format or as the first 20
        // characters in fixed format.
        const QStringList options =
            freeFormat ? ghbFields(line.toUpper()).mid(2) : ghbFields(line.mid(2 * kFixedField).toUpper());

        m_auxElevationColumn = m_auxDensityColumn = -1;
        ZMt3dData* transport = model->GetMt3dData();
        transport->GHBELEV = transport->GHBDENS = 0;
        int auxiliary = 0;
        // Each keyword takes one auxiliary position, whether or not its name is used here. With
        // "AUX IFACE AUX GHBDENS", IFACE takes position 0 and GHBDENS gets column 1; counting only
        // known names would read the wrong value.
        for (int i = 0; i < options.size(); ++i) {
            if (options.at(i) != QLatin1String("AUXILIARY") && options.at(i) != QLatin1String("AUX"))
                continue;
            const QString name = options.value(i + 1);
            if (name == QLatin1String("GHBELEV")) {
                m_auxElevationColumn = auxiliary;
                transport->GHBELEV = 1;
            } else if (name == QLatin1String("GHBDENS")) {
                m_auxDensityColumn = auxiliary;
                transport->GHBDENS = 1;
            }
            ++auxiliary;
        }

        QList<ZGHBParameter> parameters;
        int instanceNumber = 0;
        for (int p = 0; p < npghb; ++p) {
            ZGHBParameter parameter;
            const QString definition = lines.next("a parameter definition");
            if (!parameter.readDefinition(definition, model->pvalValues))
                log << QStringLiteral("....The parameter definition \"%1\" is not read in full.\r\n").arg(definition.trimmed());
            for (int n = 0; n < parameter.NUMINST; ++n) {
                ZGHBParameterInstance instance;
                if (parameter.timeVarying)
                    instance.INSTNAM = ghbFields(lines.next("an instance name")).value(0).toUpper();
                // The number runs on across parameters: if the first has two instances and the
                // second has one, their entries carry 1, 2 and 3. It is raised even when an
                // instance ends up without cells.
                ++instanceNumber;
                for (int k = 0; k < parameter.NLST; ++k) {
                    const QStringList fields = ghbFields(lines.next("the cells of a parameter"));
                    if (fields.size() <= 4)
                        continue;
                    ZModflowGHBCell entry =
                        ghbEntry(lines, fields, fields.mid(5), m_auxElevationColumn, m_auxDensityColumn);
                    // The fifth value of a parameter cell is a factor, which ghbEntry has put in
                    // Cond. It is saved in Condfact before Cond becomes the product, so a factor
                    // of 2.5 with a parameter value of 4 gives a conductance of 10.
                    entry.Condfact = entry.Cond;
                    entry.Cond = entry.Condfact * parameter.Parval;
                    entry.parameterNumber = instanceNumber;
                    instance.cells.append(entry);
                }
                parameter.instances.append(instance);
            }
            parameters.append(parameter);
        }

        for (int period = 0; period < nper; ++period) {
            const QString head = lines.next("ITMP NP");
            const QStringList fields = ghbFields(head);
            const int itmp = lines.integer(freeFormat ? fields.value(0) : ghbFixedField(head, 0));
            const int np = lines.integer(freeFormat ? fields.value(1) : ghbFixedField(head, 1));
            showImportProgress(log, period, nper, itmp);
            RecordList read;
            for (int i = 0; i < itmp; ++i) {
                const QString text = lines.next("the cells of a stress period");
                if (freeFormat) {
                    const QStringList cellFields = ghbFields(text);
                    if (cellFields.size() > 4)
                        read.append(ghbEntry(lines, cellFields, cellFields.mid(5), m_auxElevationColumn,
                                             m_auxDensityColumn));
                } else if (text.size() >= 5 * kFixedField) {
                    QStringList cellFields;
                    for (int n = 0; n < 5; ++n)
                        cellFields << ghbFixedField(text, n);
                    // Only the first five values have fixed positions; auxiliary values after
                    // character 50 are split at separators.
                    read.append(ghbEntry(lines, cellFields, ghbFields(text.mid(5 * kFixedField)),
                                         m_auxElevationColumn, m_auxDensityColumn));
                }
            }
            RecordList parameterCells;
            for (int n = 0; n < np; ++n) {
                // The line holds a parameter name and, optionally, an instance name. It is
                // converted to upper case like the instance names stored above. A name that
                // matches no definition adds no cells.
                const QStringList names = ghbFields(lines.next("the parameter names of a stress period").toUpper());
                for (const ZGHBParameter& parameter : qAsConst(parameters)) {
                    if (parameter.PARNAM != names.value(0))
                        continue;
                    if (const ZGHBParameterInstance* instance = parameter.instance(names.value(1)))
                        parameterCells += instance->cells;
                    break;
                }
            }
            if (!storeImportedPeriod(period, itmp, read, parameterCells))
                throw std::runtime_error(QStringLiteral("stress period %1 could not be stored").arg(period + 1).toStdString());
        }
        return true;
    });
    if (imported)
        log << "...." << ghbImportText("imported successfully") << ".\r\n";
    return imported;
}
