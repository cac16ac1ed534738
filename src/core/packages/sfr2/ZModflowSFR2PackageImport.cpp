// Import of a MODFLOW-2005 streamflow-routing (SFR2) file: reach input (REACHINPUT or a negative
// NSTRM) with ISFROPT 0 to 3, no parameters, ICALC 0 to 2, and the options REACHINPUT, TRANSROUTE
// and TABFILES.
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "core/packages/base/WrittenUnitCheck.h"

#include "core/formats/ListDirectedRecord.h"
#include "core/formats/ModflowInputFile.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/formats/ModflowFileModel.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/packages/base/PackageFileSteps.h"
#include "core/packages/base/RecordFieldTable.h"
#include "core/packages/sfr2/SFR2TabFiles.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The lines of a stream file through the one input reader (line numbers, the line-length limit).
// A refusal writes the import's own log text, then refuses the line read last with its reason,
// which the person sees with the file and line.
class SFR2Lines
{
public:
    SFR2Lines(QTextStream& in, const QString& fileName, QTextStream& log) : reader(in, fileName), log(log) {}
    // The next line, simplified; the end of the file is refused, naming what was expected.
    QString next(const QString& expected)
    {
        m_record.reset();
        return reader.required(expected).simplified();
    }
    int number() const { return reader.lineNumber(); }
    // One warning line of the import log naming the line read last.
    void warn(const QString& what) { reader.warn(log, what, number()); }
    // The same for an earlier line.
    void warnAt(int line, const QString& what) { reader.warn(log, what, line); }
    // The line of an item of the record read last (the line read last without one).
    int lineOfItem(int index) const
    {
        return m_record && index < m_record->size() ? int(m_record->at(index).line) : number();
    }
    [[noreturn]] void refuse(const QString& logText, const QString& reason)
    {
        log << logText;
        reader.refuse(reason);
    }
    // A reach of data set 2 as the engine's READ(In,*) takes it, from `line` on over the lines
    // after it while it needs them: KRCH IRCH JRCH ISEG IREACH go to variables that keep the
    // reach before's values, the others to the reach's own places in an array the engine fills
    // with 0 first. A null value, or an item after a slash, leaves them so (said in a warning at
    // its line); one of the first five before any reach is refused.
    QStringList reachItems(const QString& line, const QStringList& names, const QStringList& previous,
                           const QString& what)
    {
        constexpr int kReachVariables = 5;
        QList<Held> held;
        for (int k = 0; k < names.size(); ++k) {
            if (k >= kReachVariables)
                held << Held{QStringLiteral("0"), QStringLiteral("as the engine's array holds it before the read")};
            else if (previous.isEmpty())
                held << Held{};
            else
                held << Held{previous.at(k), QStringLiteral("the reach before's")};
        }
        return record(line, names, held, what);
    }
    // A value of the line read last; a missing one reads 0 (its count is checked before), one
    // that is no finite number is refused.
    int integer(const QStringList& t, int i, const char* what) const
    {
        static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
        int value = 0;
        if (i < t.size() && !ModflowInputReader::toInteger(t.at(i), value))
            refuseValue(i, ModflowInputReader::notANumber(t.at(i), QLatin1String(what)));
        // The engine's integer reads stop on a real such as 1.0.
        if (i < t.size() && !digits.match(t.at(i)).hasMatch())
            refuseValue(i, QStringLiteral("\"%1\" is not a whole number (expected %2)").arg(t.at(i).left(40), QLatin1String(what)));
        return value;
    }
    // Reals take the Fortran exponent letter D as E.
    double real(const QStringList& t, int i, const char* what) const
    {
        double value = 0.0;
        if (i < t.size() && !ModflowInputReader::toReal(t.at(i), value))
            refuseValue(i, ModflowInputReader::notANumber(t.at(i), QLatin1String(what)));
        return value;
    }

    // What a null value, or an item after a slash, leaves a variable of a record as: the value
    // the engine held and whose it is. Without a value the item is refused: `whose` says what
    // the engine held, or, empty, that it had set nothing before.
    struct Held
    {
        QString value;
        QString whose;
    };
    static Held heldValue(double value, const QString& whose)
    {
        return {QString::number(value, 'g', QLocale::FloatingPointShortest), whose};
    }
    // A record the engine reads list-directed, READ(In,*), of one item per name from `line`
    // (the line read last) on, over the lines after it while it needs them. A null or an item
    // after a slash is kept as `held` says, with a warning at its line, or refused where the
    // engine held no value; a repeat count of 0 is refused. Its values, refused as integer() and
    // real() say, are refused at their own lines. A record read again after it (BACKSPACE) says
    // its nulls once, on its second read (Nulls::Unsaid on the first).
    enum class Nulls { Said, Unsaid };
    QStringList record(const QString& line, const QStringList& names, const QList<Held>& held, const QString& what,
                       Nulls nulls = Nulls::Said)
    {
        m_record = ListDirectedRecord::read(reader, line, int(names.size()), what);
        const ListDirectedRecord& items = *m_record;
        QStringList values;
        for (int k = 0; k < items.size(); ++k) {
            if (items.isValue(k)) {
                if (const QString problem = ListDirectedRecord::zeroRepeatProblem(items.at(k).text); !problem.isEmpty())
                    items.refuseAt(k, problem);
                values << items.at(k).text;
                continue;
            }
            const Held kept = held.value(k);
            if (kept.value.isEmpty() && kept.whose.isEmpty())
                items.refuseAt(k, items.unsetProblem(k, names.at(k)));
            if (kept.value.isEmpty())
                items.refuseAt(k, QStringLiteral("\"%1\" leaves %2 as the engine held it, %3, which no file gives")
                                      .arg(items.at(k).text, names.at(k), kept.whose));
            if (nulls == Nulls::Said)
                reader.warn(log,
                            QStringLiteral("\"%1\" leaves %2 as the engine held it; kept as %3, %4")
                                .arg(items.at(k).text, names.at(k), kept.value, kept.whose),
                            items.at(k).line);
            values << kept.value;
        }
        return values;
    }

private:
    [[noreturn]] void refuseValue(int index, const QString& problem) const
    {
        if (m_record && index < m_record->size())
            m_record->refuseAt(index, problem);
        reader.refuse(problem);
    }

    ModflowInputReader reader;
    QTextStream& log;
    std::optional<ListDirectedRecord> m_record;  // the record read last, while its values are taken
};

// A diversion's IPRIOR and FLOW as the engine's check of each period's segments leaves them,
// which it computes with and which a null of a later period leaves: an IPRIOR above 0 or below -3
// is 0, and with IPRIOR -2 a FLOW outside 0 to 1 (the fraction diverted) is 0. Each is said at
// the line of its item.
void takeDiversionAsTheEngineChecksIt(SFR2Lines& lines, ZModflowSFR2Segment& segment, int priorAt, int flowAt)
{
    if (segment.iprior > 0 || segment.iprior < -3) {
        lines.warnAt(lines.lineOfItem(priorAt),
                     QStringLiteral("IPRIOR of segment %1 is %2, which the engine takes as 0 (%3); kept as 0")
                         .arg(segment.nseg)
                         .arg(segment.iprior)
                         .arg(segment.iprior > 0 ? QStringLiteral("it offers no priority above 0")
                                                 : QStringLiteral("below its range of -3 to 0")));
        segment.iprior = 0;
    }
    if (segment.iprior == -2 && (segment.flow < 0.0 || segment.flow > 1.0)) {
        lines.warnAt(lines.lineOfItem(flowAt),
                     QStringLiteral("FLOW of segment %1 is %2 with IPRIOR -2, outside the fractions 0 to 1 of the flow "
                                    "diverted, which the engine takes as 0 (no diversion); kept as 0")
                         .arg(segment.nseg)
                         .arg(segment.flow));
        segment.flow = 0.0;
    }
}

const char* const kDataSet1c = "NSTRM NSS NSFRPAR NPARSEG CONST DLEAK ISTCB1 ISTCB2 (data set 1c)";

struct FileOptions {
    bool reachInput = false;
    bool transientRoute = false;
    int numtab = 0;
    int maxval = 0;
};

// Data set 1a as the engine reads it: an OPTIONS block of one keyword at the head of each line
// up to END, or a single line of keywords, "#" lines passed over. Returns the line after them.
QString readOptions(SFR2Lines& lines, QString line, FileOptions& options)
{
    static const QRegularExpression integerLiteral(QStringLiteral("^[-+]?\\d*$"));
    QStringList t = ZModflowStreamPackage::lineItems(line);
    if (!t.isEmpty() && integerLiteral.match(t.first()).hasMatch())
        return line;
    const auto unsupported = [&lines](const QString& text) {
        lines.refuse(QStringLiteral("The input file contains the unsupported option: %1\nOnly REACHINPUT and TRANSROUTE "
                                    "are supported.")
                         .arg(text),
                     QStringLiteral("the option \"%1\" is not supported; only REACHINPUT, TRANSROUTE and TABFILES are")
                         .arg(text.left(40)));
    };
    // The keyword at i (TABFILES with its two numbers, which step i on); false for another word.
    const auto take = [&](const QStringList& words, int& i) {
        const QString word = words.at(i).toUpper();
        if (word == QLatin1String("REACHINPUT")) {
            options.reachInput = true;
        } else if (word == QLatin1String("TRANSROUTE")) {
            options.transientRoute = true;
        } else if (word == QLatin1String("TABFILES")) {
            options.numtab = std::max(0, lines.integer(words, i + 1, "NUMTAB"));
            options.maxval = std::max(0, lines.integer(words, i + 2, "MAXVAL"));
            i += 2;
        } else {
            return false;
        }
        return true;
    };
    const auto nextLine = [&lines]() {
        QString read;
        do
            read = lines.next(QLatin1String(kDataSet1c));
        while (read.startsWith(QLatin1Char('#')));
        return read;
    };
    if (!t.isEmpty() && t.first().toUpper() == QLatin1String("OPTIONS")) {
        for (line = nextLine();; line = nextLine()) {
            t = ZModflowStreamPackage::lineItems(line);
            if (!t.isEmpty() && t.first().toUpper() == QLatin1String("END"))
                return nextLine();
            int first = 0;
            if (t.isEmpty() || !take(t, first))
                unsupported(line);
        }
    }
    for (int i = 0; i < t.size(); ++i)
        if (!take(t, i))
            unsupported(line);
    return nextLine();
}

// Data sets 6d and 6e: the eight-point cross section, which the engine requires to start at 0
// and to hold no negative distance or height.
// A null value keeps the point as the segment's cross section given before held it (0 before
// any).
void readCrossSection(SFR2Lines& lines, QTextStream& log, ZModflowSFR2Segment& segment,
                      const ZModflowSFR2Segment* before, int period)
{
    const bool heldBefore = before && before->eightpoint.size() >= 8;
    const QString whose = heldBefore ? QStringLiteral("segment %1's as given before").arg(segment.nseg)
                                     : QStringLiteral("as the engine's array holds it before the read");
    for (const bool x : {true, false}) {
        log << (x ? "....Read 6d. Data XCPT1 XCPT2 ... XCPT8\r\n" : "....Read 6d. Data ZCPT1 ZCPT2 ... ZCPT8\r\n");
        QStringList names;
        QList<SFR2Lines::Held> held;
        for (int i = 0; i < 8; ++i) {
            names << QStringLiteral("%1%2").arg(QLatin1String(x ? "XCPT" : "ZCPT")).arg(i + 1);
            const QPair<double, double> point = heldBefore ? before->eightpoint.at(i) : QPair<double, double>(0.0, 0.0);
            held << SFR2Lines::heldValue(x ? point.first : point.second, whose);
        }
        const QString what = QStringLiteral("the eight-point cross section of segment %1 in stress period %2 (data set %3)")
                                 .arg(segment.nseg)
                                 .arg(period)
                                 .arg(QLatin1String(x ? "6d" : "6e"));
        const QStringList t = lines.record(lines.next(what), names, held, what);
        for (int i = 0; i < 8; ++i) {
            const double value = lines.real(t, i, x ? "XCPT" : "ZCPT");
            (x ? segment.eightpoint[i].first : segment.eightpoint[i].second) = value;
            if (value < 0.0 || (x && i == 0 && std::fabs(value) > 1.0e-7))
                lines.refuse(QStringLiteral("    The cross section of segment %1 is not valid.\r\n").arg(segment.nseg),
                             QStringLiteral("%1%2 of segment %3 is %4; the engine requires %5")
                                 .arg(QLatin1String(x ? "XCPT" : "ZCPT"))
                                 .arg(i + 1)
                                 .arg(segment.nseg)
                                 .arg(value)
                                 .arg(QLatin1String(x && i == 0 ? "the cross section to start at 0"
                                                                : "no negative distance or height")));
        }
    }
}

// The segment of the number in force, given in an earlier period or earlier in this one; null
// before it is given.
const ZModflowSFR2Segment* givenBefore(const QList<ZModflowSFR2Segment>& inForce, int nseg)
{
    for (const ZModflowSFR2Segment& kept : inForce)
        if (kept.nseg == nseg)
            return &kept;
    return nullptr;
}

// The segment given replaces the one of its number in force, or joins them.
void keepInForce(QList<ZModflowSFR2Segment>& inForce, const ZModflowSFR2Segment& segment)
{
    for (ZModflowSFR2Segment& kept : inForce)
        if (kept.nseg == segment.nseg) {
            kept = segment;
            return;
        }
    inForce.append(segment);
}

// The engine's check of a reach given with its streambed: in an active cell of a layer whose
// transmissivity follows the head, the streambed bottom must not lie below the cell bottom
// (single precision, as the engine holds them).
bool streambedBelowCell(const ModelGrid& grid, const ModelPackageSet& packages, const ZModflowSFR2Cell& reach,
                        int ibound)
{
    if (ibound <= 0 || !grid.discretization || reach.Layer >= grid.discretization->layers.size())
        return false;
    const int type = grid.discretization->layers.at(reach.Layer).LAYTYP;
    const ZModflowPackage* bcf = packages.typedPackage(PackageKind::BCF);
    const bool headDependent = bcf && !bcf->isExcludedFromBuild() ? type == 1 || type == 3 : type != 0;
    const double bottom = grid.discretization->GetCellBottom(reach.Column, reach.Row, reach.Layer);
    if (!headDependent || bottom == ZModflowDiscretization::kNoValue || !(std::fabs(bottom) < 1.0e30))  // no elevations
        return false;
    const float streambed = float(reach.strtop) - float(reach.strthick);
    return streambed - float(bottom) < -1.0e-12f;
}

// With ISFROPT 0 the engine lays each reach's streambed on the line between its segment's ends
// (ELEVUP to ELEVDN, THICKM1 to THICKM2, at the middle of the reach) and checks it as above.
// The index of the first reach that fails, or -1.
int reachBelowItsCell(const ModelGrid& grid, const ModelPackageSet& packages, const QList<ZModflowSFR2Cell>& reaches,
                      const QList<int>& ibound, const QList<ZModflowSFR2Segment>& segments)
{
    for (const ZModflowSFR2Segment& segment : segments) {
        float length = 0.0f;
        for (const ZModflowSFR2Cell& reach : reaches)
            if (reach.iseg == segment.nseg)
                length += float(reach.rchlen);
        const float fall = (float(segment.elevup) - float(segment.elevdn)) / length;
        const float thinning = (float(segment.thickm1) - float(segment.thickm2)) / length;
        float along = 0.0f;
        for (int i = 0; i < reaches.size(); ++i) {
            if (reaches.at(i).iseg != segment.nseg)
                continue;
            const float middle = along + 0.5f * float(reaches.at(i).rchlen);
            along += float(reaches.at(i).rchlen);
            ZModflowSFR2Cell placed = reaches.at(i);
            placed.strtop = float(segment.elevup) - fall * middle;
            placed.strthick = float(segment.thickm1) - thinning * middle;
            if (streambedBelowCell(grid, packages, placed, ibound.value(i)))
                return i;
        }
    }
    return -1;
}
// ISTCB2 as kept: a negative one on the unit of ISTCB1 saves into the model's budget file.
int keptISTCB2(int istcb1, int istcb2)
{
    return istcb2 < 0 && -istcb2 == istcb1 ? -ZModflowSFR2Package::kBudgetUnit : istcb2;
}

// A unit the engine saves unformatted budget records on (ISTCB1, ISTCB2 below 0), held against
// the name file: refused where a step saves the budget there and the engine stops, else said.
void checkBudgetUnit(SFR2Lines& lines, const ZModflowPackage& package, int unit, const QString& name)
{
    bool refused = false;
    const QString problem = WrittenUnitCheck::budgetUnitProblem(package, unit, name, refused);
    if (refused)
        lines.refuse(problem + QStringLiteral("\r\n"), problem);
    if (!problem.isEmpty())
        lines.warn(problem);
}

// ISTCB2 above 0: the engine writes each reach's flows as text on that unit at a step that
// saves the budget, in a stress period whose IPTFLG is 0 or below. On the unit of a file it
// cannot write text into it stops there; where it never writes there, the log says so.
class ReachFlowText
{
public:
    ReachFlowText(const ZModflowPackage& package, int istcb2, int line) : m_unit(istcb2), m_line(line)
    {
        if (istcb2 > 0)
            m_owner = WrittenUnitCheck::unwritableOwner(package.engineFiles(), istcb2,
                                                        WrittenUnitCheck::Records::Formatted);
        if (!m_owner.isEmpty())
            m_savePeriods = WrittenUnitCheck::budgetSavePeriods(package);
    }

    void checkPeriod(SFR2Lines& lines, int period, int iptflg) const
    {
        if (m_owner.isEmpty() || iptflg > 0 || !m_savePeriods.contains(period))
            return;
        const QString problem = QStringLiteral("ISTCB2 is %1, the unit of %2, which the engine cannot write the reach "
                                               "flows into as text; it stops on writing them there in stress period %3 "
                                               "(IPTFLG %4, a step saving the budget)")
                                    .arg(m_unit)
                                    .arg(m_owner)
                                    .arg(period)
                                    .arg(iptflg);
        lines.refuse(problem + QStringLiteral("\r\n"), problem);
    }

    // After the last period: none of them had the engine write there.
    void warnNeverWritten(SFR2Lines& lines) const
    {
        if (!m_owner.isEmpty())
            lines.warnAt(m_line, QStringLiteral("ISTCB2 is %1, the unit of %2; no step saves the budget in a stress "
                                                "period of IPTFLG 0 or below, so the engine never writes the reach "
                                                "flows there; kept as the program's own stream output unit")
                                     .arg(m_unit)
                                     .arg(m_owner));
    }

private:
    int m_unit = 0;
    int m_line = 0;
    QString m_owner;
    QSet<int> m_savePeriods;
};
// Data set 1c's counts as the engine takes them (NSTRM without its sign, NUMTIM 1 without
// transient routing), and the tables of the TABFILES option.
struct StreamCounts
{
    qint64 reaches = 0;
    qint64 segments = 0;
    qint64 numtim = 1;
    qint64 numtab = 0;
    qint64 maxval = 0;
    bool unsaturated = false;  // ISFROPT 2 or 3: the unsaturated zone beneath every reach
    qint64 isuzn = 0, nstrail = 0, nsfrsets = 0;
};

// The engine's arrays of the reaches and segments, allocated once data set 1c is read: where they
// need more memory than it is given, the line is refused.
void requireStreamRoom(SFR2Lines& lines, const StreamCounts& c)
{
    const auto require = [&](const QString& name, qint64 count, const QString& records, qint64 bytesEach,
                             const QString& arrays) {
        const QString room = ModflowInputReader::roomProblem(name, count, records, bytesEach, arrays);
        if (!room.isEmpty())
            lines.refuse(room + QStringLiteral("\r\n"), room);
    };
    require(QStringLiteral("NSTRM"), c.reaches, QStringLiteral("reaches"), 192,
            QStringLiteral("STRM's 31, ISTRM's 6 and SFRQ's 5 values of 4 bytes and SUMLEAK's, SUMRCH's and HLDSFR's of 8"));
    require(QStringLiteral("NSS"), c.segments, QStringLiteral("segments"), 5636,
            QStringLiteral("DLKOTFLW's, SLKOTFLW's and DLKSTAGE's 200 values of 8 bytes, QSTAGE's 150, SEG's 27, XSEC's 16 "
                           "and 16 more of 4"));
    require(QStringLiteral("NUMTIM x NSTRM"), c.numtim * c.reaches, QStringLiteral("routed steps of reaches"), 24,
            QStringLiteral("HSTRM's and QSTRM's values of 8 bytes and HWDTH's and HWTPRM's of 4"));
    if (c.numtab > 0)
        require(QStringLiteral("MAXVAL x (NSS + NUMTAB + 1)"), c.maxval * (c.segments + c.numtab + 1),
                QStringLiteral("tabled inflows"), 8, QStringLiteral("TABFLOW's and TABTIME's values, 4 bytes each"));
    // The unsaturated zone's cells and waves of every reach: the reaches multiply them as the
    // grid's cells multiply UZF's waves, so the room of one reach is the counts'.
    if (c.unsaturated) {
        require(QStringLiteral("ISUZN"), c.isuzn, QStringLiteral("unsaturated cells of a reach"), 60,
                QStringLiteral("UZFLWT's, UZSTOR's, UZWDTH's, UZSEEP's, DELSTOR's, UZOLSFLX's and WETPER's values of 8 "
                               "bytes and NWAVST's of 4"));
        // Each factor is a whole number of the file: their product is held below the range of qint64.
        const double waves = std::min(double(c.isuzn) * double(c.nstrail) * double(c.nsfrsets), 1e18);
        require(QStringLiteral("ISUZN x NSTRAIL x NSFRSETS"), qint64(waves),
                QStringLiteral("waves of a reach"), 80,
                QStringLiteral("UZDPIT's, UZDPST's, UZTHIT's, UZTHST's, UZSPIT's, UZSPST's, UZFLIT's and UZFLST's "
                               "values of 8 bytes and LTRLIT's, LTRLST's, ITRLIT's and ITRLST's of 4"));
    }
}


struct ImportedTables
{
    QMap<QString, ZModflowSFR2Package::TabSeries> rows;  // by segment number as text
    QMap<QString, int> units;
};

// Data set 4f, after the segments of the first stress period: NUMTAB records SEGNUM NUMVAL
// IUNIT, read list-directed, each table read from its unit as the engine reads it
// (SFR2TabFiles: NUMVAL rows and no more; from the start of its file in MODFLOW-NWT, which reads
// a model of its own packages). A table the engine cannot hold is refused: one of a segment
// outside 1 to NSS, of no rows (its inflow read from outside the table), of more rows than
// MAXVAL (the rows past it stored over the next segment's) or on a unit the name file does not
// bind (the engine reads from a file of no model's).
ImportedTables readTables(SFR2Lines& lines, QTextStream& log, const ModflowFileModel& fileModel, int numtab, int maxval,
                          int nss)
{
    ImportedTables tables;
    const bool nwt = fileModel.GetInputFileByType(QStringLiteral("nwt")) || fileModel.GetInputFileByType(QStringLiteral("upw"));
    SFR2TabFiles files(fileModel, nwt, log);
    const QStringList names{QStringLiteral("SEGNUM"), QStringLiteral("NUMVAL"), QStringLiteral("IUNIT")};
    for (int i = 0; i < numtab; ++i) {
        const QString what = QStringLiteral("tab file %1 of the %2 (data set 4f)").arg(i + 1).arg(numtab);
        const QStringList t = lines.record(lines.next(what), names, {}, what);
        const int segment = lines.integer(t, 0, "SEGNUM");
        const int rows = lines.integer(t, 1, "NUMVAL");
        const int unit = lines.integer(t, 2, "IUNIT");
        const auto refuse = [&lines](const QString& problem) { lines.refuse(problem + QStringLiteral("\r\n"), problem); };
        if (segment < 1 || segment > nss)
            refuse(QStringLiteral("SEGNUM of the table is %1; segments are numbered 1 to NSS (%2)").arg(segment).arg(nss));
        if (rows < 1)
            refuse(QStringLiteral("NUMVAL of the table of segment %1 is %2: a table of no rows, whose inflow the engine "
                                  "takes from outside its arrays")
                       .arg(segment)
                       .arg(rows));
        if (rows > maxval)
            refuse(QStringLiteral("NUMVAL of the table of segment %1 is %2, more than MAXVAL (%3) of TABFILES: the engine "
                                  "stores the rows past MAXVAL over the next segment's table")
                       .arg(segment)
                       .arg(rows)
                       .arg(maxval));
        if (files.fileOfUnit(unit).isEmpty())
            refuse(QStringLiteral("the table of segment %1 is on unit %2, which the name file does not bind to a file; "
                                  "the engine reads it from a file of no model's")
                       .arg(segment)
                       .arg(unit));
        const QString key = QString::number(segment);
        if (tables.rows.contains(key))
            lines.warn(QStringLiteral("segment %1 is given a table again; the engine takes its inflows from this one, "
                                      "and so does the import")
                           .arg(segment));
        tables.rows.insert(key, files.read(segment, rows, unit));
        tables.units.insert(key, unit);
    }
    files.finish();
    return tables;
}
}  // namespace

bool ZModflowSFR2Package::ImportModflow1996File(QTextStream& log, const QString& fileName)
{
    return ImportModflow2000File(log, fileName);
}

bool ZModflowSFR2Package::ImportModflow2000File(QTextStream& log, const QString& fileName)
{
    return importFile(log, fileName);
}

bool ZModflowSFR2Package::ImportModflowFile(QTextStream& log, const QString& fileName, int version, bool keepData)
{
    // A refused file gives back the options of before.
    const Options before = options();
    const bool imported = ZModflowFlowPackage::ImportModflowFile(log, fileName, version, keepData);
    if (!imported) {
        setOptions(before);
        WriteSettingsXML();
    }
    return imported;
}

bool ZModflowSFR2Package::importFile(QTextStream& log, const QString& fileName)
{
    log << QStringLiteral("Import %1 %2\r\n").arg(m_qsDescription, fileName);
    // What the file does not say takes the defaults.
    setOptions(Options());
    Tabfiles.clear();
    tabUnits.clear();
    fileMaxval = 0;
    const auto read = [&](ModflowInputReader& reader, int) {
        SFR2Lines lines(reader.stream(), reader.fileName(), log);
        QString line;
        do
            line = lines.next(QLatin1String(kDataSet1c));
        while (line.isEmpty() || line.startsWith(QLatin1Char('#')));

        FileOptions given;
        line = readOptions(lines, line, given);
        m_Numtab = given.numtab;
        m_Maxval = given.maxval;

        // Data set 1c; what the line does not give the engine reads as 0.
        QStringList t = lineItems(line);
        if (t.size() < 8)
            lines.refuse(QStringLiteral("    Incorrect input for Dataset 1c in line #%1\r\n    At least 8 values are "
                                        "required. \r\n    %2\r\n")
                             .arg(lines.number())
                             .arg(line),
                         QStringLiteral("at least 8 values are required (%1)").arg(QLatin1String(kDataSet1c)));
        const int nstrm = lines.integer(t, 0, "NSTRM");
        const int nss = lines.integer(t, 1, "NSS");
        const int nsfrpar = lines.integer(t, 2, "NSFRPAR");
        const int nparseg = lines.integer(t, 3, "NPARSEG");
        m_Const = lines.real(t, 4, "CONST");
        dleak = lines.real(t, 5, "DLEAK");
        const int istcb1 = lines.integer(t, 6, "ISTCB1");
        const int istcb2 = lines.integer(t, 7, "ISTCB2");
        fileISTCB2 = keptISTCB2(istcb1, istcb2);
        checkBudgetUnit(lines, *this, istcb1, QStringLiteral("ISTCB1"));
        // Below 0 the reach flows are saved as the budget is; above 0 as text, in the periods of
        // IPTFLG 0 or below (checked with them).
        if (istcb2 < 0)
            checkBudgetUnit(lines, *this, -istcb2, QStringLiteral("ISTCB2"));
        ReachFlowText reachFlowText(*this, istcb2, lines.number());
        if (istcb1 <= 0)
            lines.warn(QStringLiteral("ISTCB1 is %1 (%2); kept as %3, the model's budget file")
                           .arg(istcb1)
                           .arg(istcb1 < 0 ? QStringLiteral("the reach flows printed in the listing")
                                           : QStringLiteral("no reach flows saved"))
                           .arg(kBudgetUnit));
        if (nstrm == 0 || nss <= 0)
            lines.refuse(QStringLiteral("NSTRM and NSS of dataset 1c must be greater than 0.\r\n"),
                         QStringLiteral("NSTRM is %1 and NSS %2; the counts must be greater than 0").arg(nstrm).arg(nss));
        if (nsfrpar > 0 || nparseg > 0)
            lines.refuse(QStringLiteral("NSFRPAR and NPARSEG of dataset 1c must be equal to 0.\r\nParameters are not "
                                        "supported.\r\n"),
                         QStringLiteral("NSFRPAR and NPARSEG must be 0: stream parameters are not supported"));
        if (!given.reachInput && nstrm >= 0)
            lines.refuse(QStringLiteral("The input file does not contain the REACHINPUT option.\r\n"),
                         QStringLiteral("the file does not give the REACHINPUT option (NSTRM is not negative)"));
        isfropt = lines.integer(t, 8, "ISFROPT");
        if (isfropt < 0 || isfropt > 3)
            lines.refuse(QStringLiteral("ISFROPT of dataset 1c must be equal to 0, 1, 2 or 3.\r\n"),
                         QStringLiteral("ISFROPT is %1; only 0, 1, 2 and 3 are supported").arg(isfropt));
        if (m_Const <= 0)
            lines.refuse(QStringLiteral("CONST of dataset 1c must be greater than 0.\r\n"),
                         QStringLiteral("CONST is %1; it must be greater than 0").arg(m_Const));
        int next = 9;
        if (isfropt >= 2) {
            Nstrail = lines.integer(t, next, "NSTRAIL");
            Isuzn = lines.integer(t, next + 1, "ISUZN");
            Nsfrsets = lines.integer(t, next + 2, "NSFRSETS");
            next += 3;
        }
        // TRANSROUTE or a negative NSTRM asks for IRTFLG; only IRTFLG above 0 routes transiently,
        // with NUMTIM, WEIGHT and FLWTOL as the engine bounds them.
        transientRoute = false;
        if (given.transientRoute || nstrm < 0) {
            const int irtflg = lines.integer(t, next, "IRTFLG");
            if (irtflg < 0)
                lines.refuse(QStringLiteral("    IRTFLG of dataset 1c is negative.\r\n"),
                             QStringLiteral("IRTFLG is %1; the engine takes 0 (no transient routing) or above").arg(irtflg));
            if (irtflg > 0) {
                transientRoute = true;
                numtim = std::max(1, lines.integer(t, next + 1, "NUMTIM"));
                weight = lines.real(t, next + 2, "WEIGHT");
                if (weight < 0.0 || weight > 1.0)
                    weight = 1.0;
                flwtol = std::max(1.0e-6, lines.real(t, next + 3, "FLWTOL"));
            }
        }

        const StreamCounts counts{std::abs(qint64(nstrm)), nss, transientRoute ? numtim : 1, m_Numtab, m_Maxval,
                                  isfropt >= 2, Isuzn, Nstrail, Nsfrsets};
        requireStreamRoom(lines, counts);

        // Data set 2: the reaches.
        log << "....Read 2. KRCH IRCH JRCH ISEG IREACH RCHLEN {STRTOP} {SLOPE} {STRTHICK} {STRHC1} {THTS} {THTI} {EPS} "
               "{UHC}\r\n";
        Reaches.clear();
        QList<const RecordField<ZModflowSFR2Cell>*> listed;  // after KRCH, IRCH and JRCH
        for (const RecordField<ZModflowSFR2Cell>* field : reachFields().listColumnFields())
            if (field->listedFor(isfropt))
                listed << field;
        const int columns = grid().GetNumberOfColumns(), rows = grid().GetNumberOfRows();
        const int layers = grid().GetNumberOfLayers();
        const qint64 reachCount = std::abs(qint64(nstrm));
        QMap<int, QList<double>> ibound;
        QList<int> reachIbound;
        int segment = 0, reachOfSegment = 0;
        QStringList reachNames = {QStringLiteral("KRCH"), QStringLiteral("IRCH"), QStringLiteral("JRCH")};
        for (const RecordField<ZModflowSFR2Cell>* field : listed)
            reachNames << QLatin1String(field->listHeading());
        QStringList previousReach;
        for (qint64 i = 0; i < reachCount; ++i) {
            const QString reachWhat = QStringLiteral("reach %1 of the %2 of data set 2").arg(i + 1).arg(reachCount);
            t = lines.reachItems(lines.next(reachWhat), reachNames, previousReach, reachWhat);
            previousReach = t;
            ZModflowSFR2Cell reach;
            reach.Layer = lines.integer(t, 0, "KRCH") - 1;
            reach.Row = lines.integer(t, 1, "IRCH") - 1;
            reach.Column = lines.integer(t, 2, "JRCH") - 1;
            for (int k = 0; k < listed.size(); ++k) {
                const RecordField<ZModflowSFR2Cell>& field = *listed.at(k);
                field.set(reach, field.isWhole() ? lines.integer(t, 3 + k, field.listHeading())
                                                 : lines.real(t, 3 + k, field.listHeading()));
            }
            // The engine stops on each of these.
            if (reach.Layer < 0 || reach.Layer >= layers || reach.Row < 0 || reach.Row >= rows || reach.Column < 0
                || reach.Column >= columns)
                lines.refuse(QStringLiteral("    The reach in line #%1 lies outside the model grid.\r\n").arg(lines.number()),
                             QStringLiteral("the reach [%1, %2, %3] lies outside the model grid of %4 layers, %5 rows "
                                            "and %6 columns")
                                 .arg(reach.Layer + 1).arg(reach.Row + 1).arg(reach.Column + 1)
                                 .arg(layers).arg(rows).arg(columns));
            if (reach.iseg < 1 || reach.iseg > nss)
                lines.refuse(QStringLiteral("    ISEG of line #%1 is not a segment.\r\n").arg(lines.number()),
                             QStringLiteral("ISEG is %1; segments are numbered 1 to NSS (%2)").arg(reach.iseg).arg(nss));
            if (reach.iseg != segment) {
                ++segment;
                reachOfSegment = 0;
            }
            if (reach.iseg != segment)
                lines.refuse(QStringLiteral("    ISEG of line #%1 is out of order.\r\n").arg(lines.number()),
                             QStringLiteral("ISEG is %1; the reaches must list the segments in order (%2 expected)")
                                 .arg(reach.iseg).arg(segment));
            if (reach.ireach != ++reachOfSegment)
                lines.refuse(QStringLiteral("    IREACH of line #%1 is out of order.\r\n").arg(lines.number()),
                             QStringLiteral("IREACH is %1; the reaches of segment %2 must be numbered in order (%3 "
                                            "expected)")
                                 .arg(reach.ireach).arg(segment).arg(reachOfSegment));
            if (isfropt >= 1 && reach.slope <= 0.0)
                lines.refuse(QStringLiteral("    SLOPE of line #%1 is not positive.\r\n").arg(lines.number()),
                             QStringLiteral("SLOPE is %1; the engine requires a slope greater than 0").arg(reach.slope));
            reachIbound << iboundAt(reach, ibound);
            if (isfropt >= 1 && streambedBelowCell(grid(), packageSet(), reach, reachIbound.last()))
                lines.refuse(QStringLiteral("    The streambed of line #%1 lies below its cell.\r\n").arg(lines.number()),
                             QStringLiteral("the streambed bottom (STRTOP %1 less STRTHICK %2) lies below the bottom of "
                                            "its cell (%3) in a convertible layer; the engine stops on it")
                                 .arg(reach.strtop)
                                 .arg(reach.strthick)
                                 .arg(grid().discretization->GetCellBottom(reach.Column, reach.Row, reach.Layer)));
            updateCellIndices(reach);
            Reaches.append(reach);
        }
        WriteSettingsXML();

        // Data sets 5 and 6 of every stress period. The engine keeps a segment until a period
        // gives it anew, so each stored period holds every segment in force.
        const int periods = grid().GetNumberOfStressPeriods();
        QList<ZModflowSFR2Segment> inForce;
        QList<SFR2Lines::Held> heldFlags;
        for (int p = 1; p <= periods; ++p) {
            m_PeriodData.clear();
            log << QStringLiteral("....Read 5. Data: ITMP IRDFLG IPTFLG {NP} for Period %1\r\n").arg(p);
            const QString flagsWhat = QStringLiteral("ITMP IRDFLG IPTFLG of stress period %1 (data set 5)").arg(p);
            t = lines.record(lines.next(flagsWhat), {QStringLiteral("ITMP"), QStringLiteral("IRDFLG"), QStringLiteral("IPTFLG")},
                             heldFlags, flagsWhat);
            const int itmp = lines.integer(t, 0, "ITMP");
            const int irdflg = lines.integer(t, 1, "IRDFLG");
            // IPTFLG above 0 keeps the reach flows out of the listing and of ISTCB2's file.
            const int iptflg = lines.integer(t, 2, "IPTFLG");
            // The engine keeps the three in memory of its own, set first by stress period 1's.
            const QString whose = QStringLiteral("stress period %1's").arg(p);
            heldFlags = {{QString::number(itmp), whose}, {QString::number(irdflg), whose}, {QString::number(iptflg), whose}};
            if (iptflg > 0)
                lines.warn(QStringLiteral("IPTFLG of stress period %1 is %2 (no reach flows printed); kept as 0, the "
                                          "reach flows printed")
                               .arg(p)
                               .arg(iptflg));
            reachFlowText.checkPeriod(lines, p, iptflg);
            if (itmp > nss)
                lines.refuse(QStringLiteral("    ITMP of period %1 exceeds NSS.\r\n").arg(p),
                             QStringLiteral("ITMP is %1; no more than NSS (%2) segments can be given").arg(itmp).arg(nss));
            if (itmp < 0 && p == 1)
                lines.refuse(QStringLiteral("    ITMP of period 1 is negative.\r\n"),
                             QStringLiteral("ITMP is %1; the segments must be given in stress period 1").arg(itmp));
            if (itmp == 0 && p == 1)
                lines.refuse(QStringLiteral("    ITMP of period 1 is 0.\r\n"),
                             QStringLiteral("ITMP is 0; the engine reads the NSS segments of stress period 1 all the "
                                            "same, but leaves the streams without them"));
            if (itmp < 0) {
                SetPeriodStatus(p - 1, 0, 0);
            } else {
                // Stress period 1 gives all NSS segments, whatever ITMP says.
                const int segmentCount = p == 1 ? nss : itmp;
                QSet<int> periodSegments;
                QStringList headBefore;  // the segment before's NSEG ICALC OUTSEG IUPSEG in this read
                for (int s = 0; s < segmentCount; ++s) {
                    ZModflowSFR2Segment segment;
                    log << "....Read 6a. Data: NSEG ICALC OUTSEG IUPSEG {IPRIOR} {NSTRPTS} FLOW RUNOFF ETSW PPTSW "
                           "{ROUGHCH} {ROUGHBK} {CDPTH} {FDPTH} {AWDTH} {BWDTH}\r\n";
                    const QString segmentWhat = QStringLiteral("segment %1 of the %2 of stress period %3 (data set 6a)")
                                                    .arg(s + 1)
                                                    .arg(segmentCount)
                                                    .arg(p);
                    const QString segmentLine = lines.next(segmentWhat);
                    // The engine reads these four into variables of its own, which hold the segment
                    // before's of the same read and nothing before the first (its OUTSEG there it
                    // never uses), then goes back over one line (BACKSPACE) and reads the whole record
                    // from there: a null there leaves the segment's arrays as they were.
                    QStringList names = {QStringLiteral("NSEG"), QStringLiteral("ICALC"), QStringLiteral("OUTSEG"),
                                         QStringLiteral("IUPSEG")};
                    const QString segmentBefore = QStringLiteral("the segment before's");
                    QList<SFR2Lines::Held> heldHead = {{}, {}, {QStringLiteral("0"), QString()}, {}};
                    if (!headBefore.isEmpty())
                        for (const int k : {0, 1, 3})
                            heldHead[k] = {headBefore.at(k), segmentBefore};
                    const int headLine = lines.number();
                    t = lines.record(segmentLine, names, heldHead, segmentWhat, SFR2Lines::Nulls::Unsaid);
                    headBefore = t;
                    for (const int k : {0, 1, 3})
                        lines.integer(t, k, qPrintable(names.at(k)));
                    if (lines.number() != headLine)
                        lines.refuse(QStringLiteral("    NSEG ICALC OUTSEG IUPSEG of 6a.Data run over lines.\r\n"),
                                     QStringLiteral("NSEG ICALC OUTSEG IUPSEG run over from line %1; the engine goes "
                                                    "back over the last line only (BACKSPACE) and reads the segment "
                                                    "from there")
                                         .arg(headLine));
                    segment.nseg = lines.integer(t, 0, "NSEG");
                    if (segment.nseg < 1 || segment.nseg > nss)
                        lines.refuse(QStringLiteral("    NSEG of 6a.Data is not a segment.\r\n"),
                                     QStringLiteral("NSEG is %1; segments are numbered 1 to NSS (%2)").arg(segment.nseg).arg(nss));
                    // With ISFROPT above 0 the engine takes the last of a segment given twice.
                    if (periodSegments.contains(segment.nseg) && isfropt == 0)
                        lines.refuse(QStringLiteral("    Segment %1 is given twice.\r\n").arg(segment.nseg),
                                     QStringLiteral("segment %1 is given twice in stress period %2").arg(segment.nseg).arg(p));
                    periodSegments.insert(segment.nseg);
                    segment.icalc = lines.integer(t, 1, "ICALC");
                    if (segment.icalc < 0 || segment.icalc > 2)
                        lines.refuse(QStringLiteral("    ICALC of 6a.Data must be equal to 0, 1, or 2.\r\n"),
                                     QStringLiteral("ICALC is %1; only 0, 1 and 2 are supported").arg(segment.icalc));
                    segment.iupseg = lines.integer(t, 3, "IUPSEG");
                    const int readIcalc = segment.icalc;
                    const int readIupseg = segment.iupseg;
                    if (segment.iupseg > nss)
                        lines.refuse(QStringLiteral("    IUPSEG of 6a.Data is not a segment.\r\n"),
                                     QStringLiteral("IUPSEG is %1; a diversion comes from a segment numbered 1 to NSS (%2); the "
                                                    "engine reads beyond its segments")
                                         .arg(segment.iupseg)
                                         .arg(nss));
                    // The rest of the record goes to the engine's arrays of the segment, which hold
                    // what it was given before (0 before stress period 1's).
                    const ZModflowSFR2Segment* before = givenBefore(inForce, segment.nseg);
                    const QString whose = before ? QStringLiteral("segment %1's as given before").arg(segment.nseg)
                                                 : QStringLiteral("as the engine's array holds it before the read");
                    const auto held = [&](double ZModflowSFR2Segment::*field) {
                        return SFR2Lines::heldValue(before ? before->*field : 0.0, whose);
                    };
                    QList<SFR2Lines::Held> heldItems = {{QString::number(segment.nseg), segmentBefore},
                                                        {QString::number(before ? before->icalc : 0), whose},
                                                        {QString::number(before ? before->outseg : 0), whose},
                                                        {QString::number(before ? before->iupseg : 0), whose}};
                    if (segment.iupseg > 0) {
                        names << QStringLiteral("IPRIOR");
                        heldItems.append({QString::number(before ? before->iprior : 0), whose});
                    }
                    names << QStringLiteral("FLOW") << QStringLiteral("RUNOFF") << QStringLiteral("ETSW")
                          << QStringLiteral("PPTSW");
                    // A tab file sets FLOW anew at each time step.
                    if (before && Tabfiles.contains(QString::number(segment.nseg)))
                        heldItems.append({QString(), QStringLiteral("the tab file's flow of the time step before")});
                    else
                        heldItems.append(held(&ZModflowSFR2Segment::flow));
                    heldItems << held(&ZModflowSFR2Segment::runoff) << held(&ZModflowSFR2Segment::etsw)
                              << held(&ZModflowSFR2Segment::pptsw);
                    if (segment.icalc >= 1) {
                        names << QStringLiteral("ROUGHCH");
                        heldItems << held(&ZModflowSFR2Segment::roughch);
                    }
                    if (segment.icalc == 2) {
                        names << QStringLiteral("ROUGHBK");
                        heldItems << held(&ZModflowSFR2Segment::roughbk);
                    }
                    t = lines.record(segmentLine, names, heldItems, segmentWhat);
                    segment.icalc = lines.integer(t, 1, "ICALC");
                    segment.outseg = lines.integer(t, 2, "OUTSEG");
                    segment.iupseg = lines.integer(t, 3, "IUPSEG");
                    if (segment.outseg == segment.nseg)
                        lines.warnAt(lines.lineOfItem(2),
                                     QStringLiteral("OUTSEG of segment %1 is the segment itself; kept as read, as the "
                                                    "engine reads it and routes the segment's outflow back into it")
                                         .arg(segment.nseg));
                    // The engine reads the record by the ICALC and IUPSEG of its own variables, and
                    // computes with those of the segment's arrays; the program holds one of each.
                    if (segment.icalc != readIcalc || (segment.iupseg > 0) != (readIupseg > 0))
                        lines.refuse(QStringLiteral("    ICALC or IUPSEG of 6a.Data left by a null value.\r\n"),
                                     QStringLiteral("a null value leaves ICALC %1 and IUPSEG %2 of segment %3 to the "
                                                    "engine's read of the record, the segment before's, and ICALC %4 and "
                                                    "IUPSEG %5 to its computation, as its arrays held them; the "
                                                    "program holds one ICALC and IUPSEG a segment")
                                         .arg(readIcalc)
                                         .arg(readIupseg)
                                         .arg(segment.nseg)
                                         .arg(segment.icalc)
                                         .arg(segment.iupseg));
                    int at = 4;
                    const int priorAt = at;
                    if (segment.iupseg > 0)
                        segment.iprior = lines.integer(t, at++, "IPRIOR");
                    const int flowAt = at;
                    segment.flow = lines.real(t, at++, "FLOW");
                    segment.runoff = lines.real(t, at++, "RUNOFF");
                    segment.etsw = lines.real(t, at++, "ETSW");
                    segment.pptsw = lines.real(t, at++, "PPTSW");
                    if (segment.icalc >= 1)
                        segment.roughch = lines.real(t, at++, "ROUGHCH");
                    if (segment.icalc == 2)
                        segment.roughbk = lines.real(t, at++, "ROUGHBK");
                    if (segment.icalc >= 1 && (segment.roughch <= 0.0 || (segment.icalc == 2 && segment.roughbk <= 0.0)))
                        lines.refuse(QStringLiteral("    The roughness of 6a.Data is not positive.\r\n"),
                                     QStringLiteral("ROUGHCH or ROUGHBK of segment %1 is not above 0; with ICALC %2 the "
                                                    "engine requires Manning's roughness greater than 0")
                                         .arg(segment.nseg)
                                         .arg(segment.icalc));

                    if (segment.iupseg > 0)
                        takeDiversionAsTheEngineChecksIt(lines, segment, priorAt, flowAt);

                    // Values of 6b and 6c by ISFROPT and ICALC (none where the engine reads none).
                    int ends = 0;
                    if (isfropt == 0)
                        ends = 5 - segment.icalc;
                    else if (segment.icalc == 0)
                        ends = 2;
                    else if (segment.icalc == 1 && (isfropt == 1 || p == 1))
                        ends = 1;
                    using Field = double ZModflowSFR2Segment::*;
                    const auto readEnd = [&](const char* logText, const char* dataSet, const QList<Field>& fields) {
                        log << logText;
                        static const QStringList allNames = {QStringLiteral("HCOND"), QStringLiteral("THICKM"),
                                                             QStringLiteral("ELEV"), QStringLiteral("WIDTH"),
                                                             QStringLiteral("DEPTH")};
                        const QList<Field> targets = isfropt == 0 ? fields : fields.mid(3);
                        const QStringList endNames = (isfropt == 0 ? allNames : QStringList(allNames.mid(3))).mid(0, ends);
                        QList<SFR2Lines::Held> heldEnds;
                        for (int i = 0; i < ends; ++i)
                            heldEnds << held(targets.at(i));
                        const QString what = QStringLiteral("data set %1 of segment %2 in stress period %3")
                                                 .arg(QLatin1String(dataSet))
                                                 .arg(segment.nseg)
                                                 .arg(p);
                        t = lines.record(lines.next(what), endNames, heldEnds, what);
                        for (int i = 0; i < ends; ++i)
                            segment.*targets.at(i) = lines.real(t, i, qPrintable(endNames.at(i)));
                    };
                    if (ends > 0) {
                        readEnd("....Read 6b. Data: {HCOND1} {THICKM1} {ELEVUP} {WIDTH1} {DEPTH1} {THTS1} {THTI1} "
                                "{EPS1} {UHC1}\r\n",
                                "6b",
                                {&ZModflowSFR2Segment::hcond1, &ZModflowSFR2Segment::thickm1, &ZModflowSFR2Segment::elevup,
                                 &ZModflowSFR2Segment::width1, &ZModflowSFR2Segment::depth1});
                        readEnd("....Read 6c. Data: {HCOND2} {THICKM2} {ELEVDN} {WIDTH2} {DEPTH2}{THTS2} {THTI2} "
                                "{EPS2} {UHC2}\r\n",
                                "6c",
                                {&ZModflowSFR2Segment::hcond2, &ZModflowSFR2Segment::thickm2, &ZModflowSFR2Segment::elevdn,
                                 &ZModflowSFR2Segment::width2, &ZModflowSFR2Segment::depth2});
                    }
                    if (isfropt == 0 && segment.icalc >= 1 && segment.elevup <= segment.elevdn)
                        lines.refuse(QStringLiteral("    ELEVUP of segment %1 is not above ELEVDN.\r\n").arg(segment.nseg),
                                     QStringLiteral("ELEVUP %1 of segment %2 is not above ELEVDN %3; with ICALC %4 the "
                                                    "engine requires the streambed to fall")
                                         .arg(segment.elevup)
                                         .arg(segment.nseg)
                                         .arg(segment.elevdn)
                                         .arg(segment.icalc));
                    if (segment.icalc == 2 && (isfropt <= 1 || p == 1))
                        readCrossSection(lines, log, segment, before, p);
                    keepInForce(inForce, segment);
                }
                const int below = isfropt == 0 ? reachBelowItsCell(grid(), packageSet(), Reaches, reachIbound, inForce) : -1;
                if (below >= 0)
                    lines.refuse(QStringLiteral("    A streambed of period %1 lies below its cell.\r\n").arg(p),
                                 QStringLiteral("reach %1 of segment %2 lies below the bottom of its cell (%3) in a "
                                                "convertible layer, its streambed drawn between ELEVUP and ELEVDN less "
                                                "THICKM of the segment; the engine stops on it")
                                     .arg(Reaches.at(below).ireach)
                                     .arg(Reaches.at(below).iseg)
                                     .arg(grid().discretization->GetCellBottom(Reaches.at(below).Column, Reaches.at(below).Row,
                                                                              Reaches.at(below).Layer)));
                m_PeriodData.segment_data = inForce;
                SavePeriodData(p - 1, m_PeriodData, true);
            }
            if (p == 1) {
                const ImportedTables tables = readTables(lines, log, engineFiles(), m_Numtab, m_Maxval, nss);
                Tabfiles.clear();
                for (auto table = tables.rows.cbegin(); table != tables.rows.cend(); ++table)
                    if (const QString refused = enterTabSeries(table.key(), table.value()); !refused.isEmpty())
                        lines.warn(refused);
                tabUnits = tables.units;
                fileMaxval = m_Numtab > 0 ? m_Maxval : 0;
            }
        }
        reachFlowText.warnNeverWritten(lines);
        return true;
    };
    if (!PackageFileSteps::readLocatedInputFile(*this, log, fileName, QStringLiteral("sfr"), read, false))
        return false;
    log << QStringLiteral("....imported successfully.\r\n");
    SetBasicSettingsXML();
    WriteSettingsXML();
    return true;
}

