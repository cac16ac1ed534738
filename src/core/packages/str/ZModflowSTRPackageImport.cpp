// Import of MODFLOW stream (STR) files: the MODFLOW-96 form (fixed columns, no parameters) and
// the MODFLOW-2000/2005 form (fixed or free format, with list parameters and their instances).
#include "core/packages/str/ZModflowSTRPackage.h"
#include "core/packages/base/WrittenUnitCheck.h"

#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"
#include "core/formats/SinglePrecision.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/formats/ModflowFileModel.h"
#include "core/model/ModflowRunSettings.h"
#include "core/packages/base/PackageFileSteps.h"
#include "core/packages/base/RecordFieldTable.h"

#include <QFileInfo>
#include <QTextStream>

namespace {

// The lines of the file, each at most ModflowInputReader's longest line; reading past its end
// ends the import with the place where the file ended and what was being read.
class StrImportLines
{
public:
    StrImportLines(QTextStream& in, const QString& fileName) : m_in(in), m_fileName(fileName) {}

    QString next(const QString& whatIsRead)
    {
        QString line;
        if (!ModflowInputReader::nextLine(m_in, line))
            throw ModflowReadError(QStringLiteral("The file %1 ended after line %2 while %3 was read")
                                       .arg(QFileInfo(m_fileName).fileName())
                                       .arg(m_number)
                                       .arg(whatIsRead));
        ++m_number;
        return line;
    }
    // The first line that is neither blank nor a "#" comment; false at the end of the file.
    bool firstDataLine(QString& line, bool upperCase)
    {
        while (ModflowInputReader::nextLine(m_in, line)) {
            ++m_number;
            if (upperCase)
                line = line.toUpper();
            const QString simplified = line.simplified();
            if (!simplified.isEmpty() && !simplified.startsWith(QLatin1Char('#')))
                return true;
        }
        return false;
    }
    // Refuses the line read last: "<file>, line <n>: <problem>".
    [[noreturn]] void refuse(const QString& problem) const
    {
        throw ModflowReadError(ModflowInputReader::location(m_fileName, m_number) + QStringLiteral(": ") + problem);
    }
    // A warning line of the import log naming the line read last.
    void warn(QTextStream* log, const QString& problem) const
    {
        if (log)
            *log << ModflowInputReader::warningLine(ModflowInputReader::location(m_fileName, m_number) +
                                                    QStringLiteral(": ") + problem);
    }
    // A field that must hold a number: a blank field reads 0, as the engine reads it; anything
    // else that is no finite number (NaN, infinity, overflow, text), or, where a whole number is
    // read, other than digits with a sign in the range of int ("10." stops the engine), is refused.
    double number(const QString& field, const char* what, bool whole) const
    {
        if (field.trimmed().isEmpty())
            return 0.0;
        int integer = 0;
        double real = 0.0;
        if (whole && (!ModflowInputReader::isWholeNumberText(field) || !ModflowInputReader::toInteger(field, integer)))
            refuse(ModflowInputReader::wholeNumberProblem(field, QLatin1String(what)));
        if (!whole && !ModflowInputReader::toReal(field, real))
            refuse(ModflowInputReader::notANumber(field, QLatin1String(what)));
        return whole ? integer : real;
    }
    int whole(const QString& field, const char* what) const { return int(number(field, what, true)); }
    double real(const QString& field, const char* what) const { return number(field, what, false); }
    qint64 fileSize() const { return m_in.device() ? m_in.device()->size() : 0; }
    int lineNumber() const { return m_number; }

private:
    QTextStream& m_in;
    QString m_fileName;
    int m_number = 0;
};

// A reach line of items 4b and 6 as the engine reads it: a field the line leaves out (fewer than
// ten free items, or fixed columns past its end) reads 0, so that a reach without its place is
// refused by the grid.
void readStrReachLine(const StrImportLines& lines, const QString& line, bool freeFormat, ZModflowSTRCell& reach)
{
    QStringList f;
    if (freeFormat) {
        f = ZModflowStreamPackage::lineItems(line);
        while (f.size() < 10)
            f << QString();
    } else {
        const int columns[][2] = {{1, 5},   {6, 10},  {11, 15}, {16, 20}, {21, 25},
                                  {26, 40}, {41, 50}, {51, 60}, {61, 70}, {71, 80}};
        for (const auto& c : columns)
            f << ModflowInputReader::fixedColumns(line, c[0], c[1]);
    }
    // The place, segment and reach are named in words; the reals by their headings.
    const char* const names[] = {"the layer", "the row", "the column", "the segment", "the reach"};
    const QList<const RecordField<ZModflowSTRCell>*> columns = ZModflowSTRCell::fields().listColumnFields();
    QList<double> values;
    for (int i = 0; i < 10; ++i)
        values << lines.number(f.at(i), i < 5 ? names[i] : columns.at(i - 3)->listHeading(), i < 5);
    reach.readReachValues(values);
}

// Item 8 of one reach; false when the line holds fewer than three free items (a short fixed
// line reads as blanks).
bool readStrChannelLine(const StrImportLines& lines, const QString& line, bool freeFormat, double manningConstant,
                        ZModflowSTRCell& reach)
{
    QStringList f;
    if (freeFormat) {
        f = ZModflowStreamPackage::lineItems(line);
        if (f.size() < 3)
            return false;
    } else {
        f = ModflowInputReader::fixedFields(line, 10, 3);
    }
    const QList<const RecordField<ZModflowSTRCell>*> channel = ZModflowSTRCell::fields().listColumnFields(1);
    for (int i = 0; i < channel.size(); ++i) {
        channel.at(i)->set(reach, lines.real(f.at(i), channel.at(i)->listHeading()));
    }
    reach.rough /= manningConstant;
    return true;
}

// Item 9 of one segment; false when a free line holds fewer than `count` items.
bool readStrTributaryLine(const StrImportLines& lines, const QString& line, bool freeFormat, int count,
                          ZModflowSTRSegment& segment)
{
    const QStringList f = freeFormat ? ZModflowStreamPackage::lineItems(line) : QStringList();
    if (freeFormat && f.size() < count)
        return false;
    for (int i = 0; i < count && i < ZModflowSTRSegment::kTributaries; ++i) {
        const QString field = freeFormat ? f.at(i) : ModflowInputReader::fixedColumns(line, 5 * i + 1, 5 * i + 5);
        segment.tribs[i] = lines.whole(field, "Itrib");
    }
    return true;
}

// Item 10 of one segment: its Iupseg; an empty free line changes nothing.
void readStrDiversionLine(const StrImportLines& lines, const QString& line, bool freeFormat,
                          ZModflowSTRSegment& segment)
{
    const QStringList f = ZModflowStreamPackage::lineItems(line);
    const QString field = freeFormat ? f.value(0) : ModflowInputReader::fixedColumns(line, 1, 10);
    if (freeFormat && f.isEmpty())
        return;
    segment.Iupseg = lines.whole(field, "Iupseg");
}

QList<ZModflowSTRSegment> newStrSegments(int count)
{
    QList<ZModflowSTRSegment> segments;
    for (int n = 1; n <= count; ++n) {
        ZModflowSTRSegment segment;
        segment.SegmentNumber = n;
        segments.append(segment);
    }
    return segments;
}

void logStr(QTextStream* log, const QString& text)
{
    PackageFileSteps::logText(log, text);
}

QString activeReachesProblem(int active, int mxacts)
{
    return QStringLiteral("the stress period has %1 active stream reaches, more than MXACTS (%2)").arg(active).arg(mxacts);
}

void requireStreamRoom(const StrImportLines& lines, int mxacts, int parameterReaches)
{
    // The engine keeps the active reaches and the parameters' lists after them in one room.
    const QString room = ModflowInputReader::roomProblem(
        parameterReaches > 0 ? QStringLiteral("MXACTS + MXL") : QStringLiteral("MXACTS"),
        qint64(std::max(0, mxacts)) + parameterReaches, QStringLiteral("stream reaches"), 64,
        QStringLiteral("STRM's 11 values and ISTRM's 5, 4 bytes each"));
    if (!room.isEmpty())
        lines.refuse(room);
    // The engine takes no streams at all when it has room for none.
    if (std::max(0, mxacts) + parameterReaches < 1)
        lines.refuse(QStringLiteral("MXACTS is %1 and no parameter lists reaches; the engine then reads nothing more "
                                    "of the file and runs without streams")
                         .arg(mxacts));
}

// The engine keeps each segment's tributaries, its inflow, diversion and a flag by number.
void requireSegmentRoom(const StrImportLines& lines, int nss, int ntrib)
{
    const int values = std::max(0, ntrib) + 3;  // NTRIB is at most kTributaryCount here
    const QString room = ModflowInputReader::roomProblem(
        QStringLiteral("NSS"), nss, QStringLiteral("stream segments"), 4 * values,
        QStringLiteral("ITRBAR's %1 tributaries, ARTRIB's, IDIVAR's and NDFGAR's values, 4 bytes each").arg(ntrib));
    if (!room.isEmpty())
        lines.refuse(room);
}

// The engine keeps its segments' data by number: a reach of a segment beyond them reads outside.
void requireSegmentOfReach(const StrImportLines& lines, const ZModflowSTRCell& reach, int nss)
{
    if (reach.segment < 1 || reach.segment > nss)
        lines.refuse(QStringLiteral("the reach names segment %1; the engine holds segments 1 to NSS (%2) and reads "
                                    "beyond them")
                         .arg(reach.segment)
                         .arg(nss));
}

// The engine stops on a reach outside the grid ("outside of the grid").
void requireReachInGrid(const StrImportLines& lines, const ZModflowSTRCell& reach, int nlay, int nrow, int ncol)
{
    if (reach.Layer < 0 || reach.Layer >= nlay || reach.Row < 0 || reach.Row >= nrow || reach.Column < 0 ||
        reach.Column >= ncol)
        lines.refuse(QStringLiteral("the reach [%1, %2, %3] lies outside the model grid of %4 layers, %5 rows and %6 "
                                    "columns")
                         .arg(reach.Layer + 1)
                         .arg(reach.Row + 1)
                         .arg(reach.Column + 1)
                         .arg(nlay)
                         .arg(nrow)
                         .arg(ncol));
}

// The engine routes the flow from reach to reach in the order of the file (a reach numbered below
// 2 starts its segment's flow anew), and the program writes a period's reaches in the order of
// their segments and reach numbers: a file in another order would run otherwise once written.
void requireReachAfter(const StrImportLines& lines, const ZModflowSTRCell* previous, const ZModflowSTRCell& reach)
{
    if (!previous || std::make_pair(previous->segment, previous->reach) < std::make_pair(reach.segment, reach.reach))
        return;
    lines.refuse(QStringLiteral("reach %1 of segment %2 follows reach %3 of segment %4; the engine routes the flow in the "
                                "file's order, and the program holds the reaches in the order of their segment and reach "
                                "numbers, each once")
                     .arg(reach.reach)
                     .arg(reach.segment)
                     .arg(previous->reach)
                     .arg(previous->segment));
}

// A tributary the engine adds the outflow of: one computed before the segment in the same
// iteration, of a segment it holds.
void requireTributaries(const StrImportLines& lines, const ZModflowSTRSegment& segment, int count, int nss)
{
    for (int i = 0; i < count && i < ZModflowSTRSegment::kTributaries; ++i) {
        const int tributary = segment.tribs[i];
        if (tributary > nss)
            lines.refuse(QStringLiteral("Itrib %1 of segment %2 names no segment of the NSS (%3); the engine reads its "
                                        "outflow from beyond its segments")
                             .arg(tributary)
                             .arg(segment.SegmentNumber)
                             .arg(nss));
        if (tributary >= segment.SegmentNumber)
            lines.refuse(QStringLiteral("Itrib %1 of segment %2 names the segment itself or a later one; the engine "
                                        "adds the outflow it computed of that segment in the iteration before (in the "
                                        "first, from memory it never set)")
                             .arg(tributary)
                             .arg(segment.SegmentNumber));
    }
}

}  // namespace

bool ZModflowSTRPackage::ImportModflow1996File(QTextStream& log, const QString& fileName)
{
    return importFile(&log, fileName, true);
}

bool ZModflowSTRPackage::ImportModflow2000File(QTextStream& log, const QString& fileName)
{
    return importFile(&log, fileName, false);
}

bool ZModflowSTRPackage::importFile(QTextStream* log, const QString& fileName, bool modflow96)
{
    logStr(log, QStringLiteral("Import %1 %2\r\n").arg(m_qsDescription, fileName));
    setProgressStep(ProgressStep::Import);
    const bool freeFormat = !modflow96 && runSettings().freeFormatInput;
    const auto read = [&](ModflowInputReader& reader, int) {
        const QString& path = reader.fileName();
        StrImportLines lines(reader.stream(), path);
        QString line;
        if (!lines.firstDataLine(line, !modflow96)) {
            logStr(log, QStringLiteral("....The file holds no data.\r\n"));
            return false;
        }
        NPSTR = 0;
        if (!modflow96 && line.contains(QLatin1String("PARAMETER"))) {
            const QStringList items = lineItems(line);
            NPSTR = lines.whole(items.value(1), "NPSTR");
            MXL = lines.whole(items.value(2), "MXL");
            line = lines.next(QStringLiteral("item 2"));
        }
        // Item 1 (MODFLOW-96) or item 2.
        int* const wholeMembers[] = {&MXACTS, &NSS, &NTRIB, &NDIV, &ICALC};
        const QStringList headerItems = freeFormat ? lineItems(line) : QStringList();
        const auto headerField = [&](int index) {
            return freeFormat ? headerItems.value(index) : ModflowInputReader::fixedColumns(line, 10 * index + 1, 10 * index + 10);
        };
        const auto present = [&](int index) { return !freeFormat || index < headerItems.size(); };
        const char* const headerNames[] = {"MXACTS", "NSS", "NTRIB", "NDIV", "ICALC", "CONST", "ISTCB1", "ISTCB2"};
        for (int i = 0; i < 8; ++i)
            lines.number(headerField(i), headerNames[i], i != 5);
        for (int i = 0; i < 5; ++i)
            if (present(i))
                *wholeMembers[i] = lines.whole(headerField(i), headerNames[i]);
        if (present(5))
            CONST = lines.real(headerField(5), "CONST");
        if (present(6))
            ISTCB1 = lines.whole(headerField(6), "ISTCB1");
        bool budgetUnitRefused = false;
        const QString budgetUnit = WrittenUnitCheck::budgetUnitProblem(*this, ISTCB1, QStringLiteral("ISTCB1"), budgetUnitRefused);
        if (budgetUnitRefused)
            lines.refuse(budgetUnit);
        if (!budgetUnit.isEmpty())
            lines.warn(log, budgetUnit);
        if (present(7))
            ISTCB2 = lines.whole(headerField(7), "ISTCB2");
        if (CONST == 0.0)
            CONST = 1.0;
        if (NTRIB > kTributaryCount)
            lines.refuse(QStringLiteral("NTRIB is %1; the program holds at most %2 tributaries of a segment")
                             .arg(NTRIB)
                             .arg(kTributaryCount));
        requireSegmentRoom(lines, NSS, NTRIB);
        // Every segment has a reach line at least: more segments than the file has bytes are
        // refused before each period makes its list of them.
        if (NSS < 0 || NSS > lines.fileSize())
            lines.refuse(QStringLiteral("NSS is %1, not a number of segments the file can hold").arg(NSS));
        const int headerLine = lines.lineNumber();
        requireStreamRoom(lines, MXACTS, NPSTR > 0 ? MXL : 0);
        const int nlay = grid().GetNumberOfLayers();
        const int nrow = grid().GetNumberOfRows();
        const int ncol = grid().GetNumberOfColumns();

        QList<ZSTRParameter> parameters;
        for (int i = 0; i < NPSTR; ++i) {
            const QString definition = lines.next(QStringLiteral("a parameter definition")).toUpper();
            ZSTRParameter parameter;
            QString problem;
            if (lineItems(definition).size() < 2)
                lines.refuse(QStringLiteral("the parameter definition \"%1\" holds fewer than PARNAM PARTYP")
                                 .arg(definition.trimmed().left(40)));
            if (!parameter.readDefinition(definition, parameterValues(), &problem))
                lines.refuse(problem);
            problem = engineFiles().parameterNameProblem(parameter.PARNAM, ModflowInputReader::location(path, lines.lineNumber()));
            if (!problem.isEmpty())
                lines.refuse(problem);
            for (int k = 0; k < parameter.NUMINST; ++k) {
                ZSTRParameterInstance instance;
                if (parameter.timeVarying)
                    instance.INSTNAM = lineItems(lines.next(QStringLiteral("an instance name")).toUpper()).value(0);
                for (int j = 0; j < parameter.NLST; ++j) {
                    const QString reachLine = lines.next(QStringLiteral("a parameter reach (item 4b)"));
                    ZModflowSTRCell reach;
                    readStrReachLine(lines, reachLine, freeFormat, reach);
                    requireReachInGrid(lines, reach, nlay, nrow, ncol);
                    requireSegmentOfReach(lines, reach, NSS);
                    requireReachAfter(lines, instance.cells.isEmpty() ? nullptr : &instance.cells.last(), reach);
                    reach.condfact = reach.Cond;
                    reach.Cond = SinglePrecision::product(reach.condfact, parameter.Parval);
                    instance.cells.append(reach);
                }
                if (instance.cells.size() > MXACTS)
                    lines.refuse(activeReachesProblem(instance.cells.size(), MXACTS));
                parameter.instances.append(instance);
            }
            parameters.append(parameter);
        }

        const int periods = grid().GetNumberOfStressPeriods();
        bool parameterReachesInEffect = false;  // of the last period read with ITMP >= 0
        int largestPeriod = 0;
        for (int p = 0; p < periods; ++p) {
            setProgressStep(ProgressStep::Import, ProgressStep::StressPeriod, p + 1, periods);
            ZSTRPeriodData data;
            data.Segments = newStrSegments(NSS);
            const QString item5 = lines.next(QStringLiteral("item 5 of stress period %1").arg(p + 1));
            const QString itmpField = freeFormat ? lineItems(item5).value(0) : ModflowInputReader::fixedColumns(item5, 1, 10);
            const int itmp = lines.whole(itmpField, "ITMP");
            if (modflow96) {
                SetPeriodStatus(p, itmp >= 0 ? 1 : 0, itmp >= 0 ? 1 : 0);
                if (itmp < 0)
                    continue;
                logStr(log, QStringLiteral("....Read Period %1").arg(p + 1) + QStringLiteral("\r\n"));
            }

            QList<ZModflowSTRCell> plain, fromParameters;
            if (NPSTR > 0) {
                for (int i = 0; i < itmp; ++i) {
                    const QStringList named =
                        lineItems(lines.next(QStringLiteral("a parameter name of stress period %1").arg(p + 1)).toUpper());
                    const ZSTRParameter* parameter = ZSTRParameter::find(parameters, named.value(0));
                    const ZSTRParameterInstance* instance =
                        parameter ? parameter->instance(named.value(1, QStringLiteral("DEFAULT"))) : nullptr;
                    if (!instance)
                        continue;
                    if (!instance->cells.isEmpty())
                        requireReachAfter(lines, fromParameters.isEmpty() ? nullptr : &fromParameters.last(),
                                          instance->cells.first());
                    fromParameters += instance->cells.toList();
                }
            } else if (itmp >= 0) {
                if (itmp > MXACTS)
                    lines.refuse(activeReachesProblem(itmp, MXACTS));
                if (!modflow96)
                    logStr(log, QStringLiteral("....Read Period %1").arg(p + 1) + QStringLiteral("\r\n"));
                for (int i = 0; i < itmp; ++i) {
                    const QString reachLine = lines.next(QStringLiteral("a reach (item 6) of stress period %1").arg(p + 1));
                    ZModflowSTRCell reach;
                    readStrReachLine(lines, reachLine, freeFormat, reach);
                    requireReachInGrid(lines, reach, nlay, nrow, ncol);
                    requireSegmentOfReach(lines, reach, NSS);
                    requireReachAfter(lines, plain.isEmpty() ? nullptr : &plain.last(), reach);
                    plain.append(reach);
                }
            }

            QList<ZModflowSTRCell>& active = NPSTR > 0 ? fromParameters : plain;
            // MODFLOW-96 reads the channel lines of every reach line, the skipped ones included.
            const int channelLines = modflow96 ? itmp : active.size();
            const bool readItems = modflow96 ? itmp > 0 : !active.isEmpty() && (NPSTR > 0 || itmp >= 0);
            if (readItems) {
                if (ICALC > 0)
                    for (int j = 0; j < channelLines; ++j) {
                        const QString channel = lines.next(QStringLiteral("item 8 of stress period %1").arg(p + 1));
                        if (j >= active.size())
                            continue;
                        if (!readStrChannelLine(lines, channel, freeFormat, CONST, active[j]) && !modflow96)
                            logStr(log, QStringLiteral("The following line is incorrect\n%1\r\n").arg(channel));
                    }
                if (NTRIB > 0)
                    for (int k = 0; k < NSS; ++k) {
                        const QString tributaries = lines.next(QStringLiteral("item 9 of stress period %1").arg(p + 1));
                        if (!readStrTributaryLine(lines, tributaries, freeFormat, NTRIB, data.Segments[k]))
                            logStr(log, QStringLiteral("The following line is incorrect\n%1\r\n").arg(tributaries));
                        requireTributaries(lines, data.Segments.at(k), NTRIB, NSS);
                    }
                if (NDIV > 0)
                    for (int k = 0; k < NSS; ++k)
                        readStrDiversionLine(lines, lines.next(QStringLiteral("item 10 of stress period %1").arg(p + 1)),
                                             freeFormat, data.Segments[k]);
            }

            if (!modflow96) {
                if (itmp < 0) {
                    SetPeriodStatus(p, 0, 0);
                    continue;
                }
                const bool parameterReaches = !fromParameters.isEmpty();
                if (NPSTR > 0 && !parameterReaches && !parameterReachesInEffect) {
                    SetPeriodStatus(p, 0, 0);
                    continue;
                }
                parameterReachesInEffect = parameterReaches;
            }
            data.Reaches = plain + fromParameters;
            data.dataversion = 1.0;
            SavePeriodDataXML(p, data, true);
            largestPeriod = std::max(largestPeriod, int(data.Reaches.size()));
        }
        if (ModflowInputReader::roomFarFromRecords(MXACTS, largestPeriod))
            logStr(log, ModflowInputReader::warningLine(
                            QStringLiteral("%1: MXACTS is %2, and the stress periods hold at most %3 active stream "
                                           "reaches; the file is written with %3")
                                .arg(ModflowInputReader::location(path, headerLine))
                                .arg(MXACTS)
                                .arg(largestPeriod)));
        CONST = 1.0;
        logStr(log, QStringLiteral("....") + tr("imported successfully") + QStringLiteral(".\r\n"));
        if (!modflow96)
            SetBasicSettingsXML();
        SavePackageSettings();
        return true;
    };
    return PackageFileSteps::readLocatedInputFile(*this, *log, fileName, QStringLiteral("str"), read, false);
}
