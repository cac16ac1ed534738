// Import of a MODFLOW-2005 streamflow-routing (SFR2) file: reach input (REACHINPUT or a negative
// NSTRM) with ISFROPT 0 to 3, no parameters, ICALC 0 to 2, and the options REACHINPUT, TRANSROUTE
// and TABFILES.
#include "packages/ZModflowSFR2Package.h"

#include "formats/ModflowInputFile.h"
#include "formats/ZModflowArrayRecords.h"
#include "model/ZModflowData.h"
#include "model/ZModflowUtility.h"
#include "packages/PackageFileSteps.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// A run of separators counts as one, so "1, 2" gives two tokens and the positions used below count
// values, not characters.
QStringList streamTokens(const QString& line)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s]"));
    return line.split(separators, Qt::SkipEmptyParts);
}

// A position past the end and a token that is not a whole number both give 0, so "2.5" reads as 0.
// Where absence matters, the callers test the token count first.
int streamInteger(const QStringList& t, int i)
{
    bool ok = false;
    const int value = i < t.size() ? t.at(i).toInt(&ok) : 0;
    return ok ? value : 0;
}

// Reals take the Fortran exponent letter D as E; a token that is not a number reads as 0.
double streamReal(const QStringList& t, int i)
{
    return i < t.size() ? PackageFileSteps::fieldReal(t.at(i)) : 0.0;
}

// A refusal: its log text; the import ends with false.
struct Refusal {
    QString message;
};

// Hands out the lines of the file and counts them, so that a refusal can name the line it stopped
// at. The file has to stay open as long as this object is in use.
class SFR2Lines
{
public:
    explicit SFR2Lines(QFile& file) : in(&file) {}
    QString next()
    {
        // Comment lines and blank lines count too, so after the call number is the position in the
        // file of the line just returned.
        ++number;
        // Past the end of the file this gives an empty string, hence no tokens, and the count
        // checks of the callers turn a truncated file into a refusal.
        return in.readLine().simplified();
    }
    bool atEnd() const { return in.atEnd(); }
    int number = 0;

private:
    QTextStream in;
};

QString countMessage(int line, int count)
{
    return QStringLiteral("    Incorrect input in line #%1. At least %2 values are required. \r\n").arg(line).arg(count);
}

}  // namespace

bool ZModflowSFR2Package::ImportModflow1996File(QTextStream& log, const QString& fileName)
{
    return ImportModflow2000File(log, fileName);
}

bool ZModflowSFR2Package::ImportModflow2000File(QTextStream& log, const QString& fileName)
{
    const bool imported = importFile(log, fileName);
    // importFile has already divided the roughness values by the file's CONST. Leaving that
    // constant in place would apply it a second time, so it goes back to 1 whether or not the
    // import succeeded.
    m_Const = 1.0;
    return imported;
}

bool ZModflowSFR2Package::ImportModflowFile(QTextStream& log, const QString& fileName, int version, bool keepData)
{
    // A refused file gives back the options of before.
    const Options before = options();
    const bool imported = ZModflowFlowPackage::ImportModflowFile(log, fileName, version, keepData);
    if (!imported) {
        // importFile resets the options at its start and may have stored the settings row before
        // the refusal, so the members and the row both have to be put back.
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
    m_Const = 1.0;
    Tabfiles.clear();
    QString path = fileName;
    int unit = ZModflowUtility::unknownUnit;
    if (!model || !model->LocateInputFile(&log, path, unit, QStringLiteral("sfr")))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        log << QStringLiteral("Could not open the file %1\r\n").arg(path);
        return false;
    }
    try {
        SFR2Lines lines(file);
        QString line;
        // Skips leading comments and blank lines. The loop stops on the first line with content,
        // which may be an option or already data set 1c.
        do {
            line = lines.next();
        } while (!lines.atEnd() && (line.isEmpty() || line.startsWith(QLatin1Char('#'))));

        // Options (data set 1a and the OPTIONS block) until data set 1c.
        static const QRegularExpression integerLiteral(QStringLiteral("^[-+]?\\d*$"));
        bool reachInput = false;
        QStringList t = streamTokens(line);
        // A first token of digits with an optional sign marks data set 1c: "-12 3 0 0" ends the
        // loop, "REACHINPUT" does not. The empty test comes first because first() needs a
        // non-empty list.
        while (t.isEmpty() || !integerLiteral.match(t.first()).hasMatch()) {
            // The words are searched in the whole line regardless of case, so "REACHINPUT
            // TRANSROUTE" on one line sets both options.
            const QString lower = line.toLower();
            const bool known = lower.contains(QLatin1String("options")) || lower.contains(QLatin1String("end"))
                               || lower.contains(QLatin1String("reachinput"))
                               || lower.contains(QLatin1String("transroute")) || lower.contains(QLatin1String("tabfiles"));
            if (!known)
                throw Refusal{QStringLiteral("The input file contains the unsupported option: %1\nOnly REACHINPUT and "
                                             "TRANSROUTE are supported.")
                                  .arg(line)};
            transientRoute = transientRoute || lower.contains(QLatin1String("transroute"));
            reachInput = reachInput || lower.contains(QLatin1String("reachinput"));
            if (lower.contains(QLatin1String("tabfiles"))) {
                // The counts are the second and third tokens: "TABFILES 2 50" gives 2 tab files of
                // at most 50 values. A count left out keeps its default of 0.
                if (t.size() > 1)
                    m_Numtab = streamInteger(t, 1);
                if (t.size() > 2)
                    m_Maxval = streamInteger(t, 2);
            }
            if (lines.atEnd())
                throw Refusal{QStringLiteral("The input file contains the unsupported option: \nOnly REACHINPUT and "
                                             "TRANSROUTE are supported.")};
            line = lines.next();
            t = streamTokens(line);
        }

        // Data set 1c.
        if (t.size() < 8)
            throw Refusal{QStringLiteral("    Incorrect input for Dataset 1c in line #%1\r\n    At least 8 values are "
                                         "required. \r\n    %2\r\n")
                              .arg(lines.number)
                              .arg(line)};
        // The sign of NSTRM is a flag: -12 means 12 reaches and stands in for the REACHINPUT
        // option. Its absolute value is the number of lines read in data set 2.
        const int nstrm = streamInteger(t, 0);
        const int nss = streamInteger(t, 1);
        m_Const = streamReal(t, 4);
        if (nstrm == 0 || nss <= 0)
            throw Refusal{QStringLiteral("NSTRM and NSS of dataset 1c must be greater than 0.\r\n")};
        if (streamInteger(t, 2) > 0 || streamInteger(t, 3) > 0)
            throw Refusal{QStringLiteral("NSFRPAR and NPARSEG of dataset 1c must be equal to 0.\r\nParameters are not "
                                         "supported.\r\n")};
        if (!reachInput && nstrm >= 0)
            throw Refusal{QStringLiteral("The input file does not contain the REACHINPUT option.\r\n")};
        // With exactly eight values ISFROPT keeps the default of 1 set by Options.
        if (t.size() >= 9)
            isfropt = streamInteger(t, 8);
        // Besides refusing unsupported choices, this keeps isfropt a valid index into needed[]
        // below.
        if (isfropt < 0 || isfropt > 3)
            throw Refusal{QStringLiteral("ISFROPT of dataset 1c must be equal to 0, 1, 2 or 3.\r\n")};
        // Roughness is kept for a Manning constant of 1, so CONST divides it.
        if (m_Const <= 0)
            throw Refusal{QStringLiteral("CONST of dataset 1c must be greater than 0.\r\n")};
        // Position of the first value after ISFROPT. The optional values shift with the options:
        // the routing flag is at 9 for ISFROPT 0 or 1 and at 12 for 2 or 3, behind the three
        // unsaturated-flow counts.
        int next = t.size() >= 9 ? 9 : 8;
        if (isfropt >= 2) {
            if (next < t.size())
                Nstrail = streamInteger(t, next);
            if (next + 1 < t.size())
                Isuzn = streamInteger(t, next + 1);
            if (next + 2 < t.size())
                Nsfrsets = streamInteger(t, next + 2);
            // Moves on by three even when some counts are absent; the bounds tests below then find
            // no routing values and the defaults stay.
            next += 3;
        }
        // The transient routing values count only when the option was given and the flag is 1.
        // With ISFROPT 1 that is the flag at 9, numtim at 10, weight at 11 and flwtol at 12.
        if (transientRoute && next < t.size() && streamInteger(t, next) == 1) {
            if (next + 1 < t.size())
                numtim = streamInteger(t, next + 1);
            if (next + 2 < t.size())
                weight = streamReal(t, next + 2);
            if (next + 3 < t.size())
                flwtol = streamReal(t, next + 3);
        }

        // Data set 2: the reaches.
        log << "....Read 2. KRCH IRCH JRCH ISEG IREACH RCHLEN {STRTOP} {SLOPE} {STRTHICK} {STRHC1} {THTS} {THTI} {EPS} "
               "{UHC}\r\n";
        Reaches.clear();
        // Values a reach line must have, indexed by ISFROPT. Each is one more than the highest
        // position read for that choice: 5, 9, 12 and 13.
        const int needed[] = {6, 10, 13, 14};
        const int columns = model->GetNumberOfColumns(), rows = model->GetNumberOfRows();
        const int layers = model->GetNumberOfLayers();
        for (int i = 0; i < std::abs(nstrm); ++i) {
            line = lines.next();
            t = streamTokens(line);
            if (t.size() < needed[isfropt])
                throw Refusal{countMessage(lines.number, needed[isfropt])};
            ZModflowSFR2Cell reach;
            // The file counts layers, rows and columns from 1, the model from 0. An unreadable
            // token reads as 0 and becomes -1, which the grid test below catches.
            reach.Layer = streamInteger(t, 0) - 1;
            reach.Row = streamInteger(t, 1) - 1;
            reach.Column = streamInteger(t, 2) - 1;
            reach.iseg = streamInteger(t, 3);
            reach.ireach = streamInteger(t, 4);
            reach.rchlen = streamReal(t, 5);
            if (isfropt >= 1) {
                reach.strtop = streamReal(t, 6);
                reach.slope = streamReal(t, 7);
                reach.strthick = streamReal(t, 8);
                reach.strhc1 = streamReal(t, 9);
            }
            if (isfropt >= 2) {
                reach.thts = streamReal(t, 10);
                reach.thti = streamReal(t, 11);
                reach.eps = streamReal(t, 12);
            }
            if (isfropt == 3)
                reach.uhc = streamReal(t, 13);
            if (reach.Layer < 0 || reach.Layer >= layers || reach.Row < 0 || reach.Row >= rows || reach.Column < 0
                || reach.Column >= columns) {
                log << QStringLiteral("    The reach in line #%1 lies outside the model grid and is left out.\r\n")
                           .arg(lines.number);
                // The line has been consumed and counted, so the following reaches stay aligned
                // with the file.
                continue;
            }
            // Comes after the grid test, so the indices are worked out for a place that exists in
            // the model.
            updateCellIndices(reach);
            Reaches.append(reach);
        }
        WriteSettingsXML();

        // Data sets 5 and 6 of every stress period.
        const int periods = model->GetNumberOfStressPeriods();
        for (int p = 1; p <= periods; ++p) {
            // Segments are appended below, so without this those of the previous period would be
            // stored again with this one.
            m_PeriodData.clear();
            log << QStringLiteral("....Read 5. Data: ITMP IRDFLG IPTFLG {NP} for Period %1\r\n").arg(p);
            t = streamTokens(lines.next());
            const int itmp = streamInteger(t, 0);
            // A negative ITMP repeats the period before: no record is saved, and a period without
            // a row takes the latest earlier one. An ITMP of 0 does save an empty record, which
            // ends that carrying over.
            if (itmp < 0) {
                SetPeriodStatus(p - 1, 0, 0);
            } else {
                for (int s = 0; s < itmp; ++s) {
                    ZModflowSFR2Segment segment;
                    log << "....Read 6a. Data: NSEG ICALC OUTSEG IUPSEG {IPRIOR} {NSTRPTS} FLOW RUNOFF ETSW PPTSW "
                           "{ROUGHCH} {ROUGHBK} {CDPTH} {FDPTH} {AWDTH} {BWDTH}\r\n";
                    t = streamTokens(lines.next());
                    // ICALC has to be known before the full length of the line can be checked, so
                    // the first two values are tested on their own.
                    if (t.size() < 2)
                        throw Refusal{countMessage(lines.number, 8)};
                    segment.nseg = streamInteger(t, 0);
                    segment.icalc = streamInteger(t, 1);
                    if (segment.icalc < 0 || segment.icalc > 2)
                        throw Refusal{QStringLiteral("    ICALC of 6a.Data must be equal to 0, 1, or 2.\r\n")};
                    // Eight values are common to the supported ICALC choices; ICALC 1 adds
                    // ROUGHCH, ICALC 2 adds ROUGHCH and ROUGHBK. A positive IUPSEG adds IPRIOR
                    // below, so ICALC 1 with IUPSEG 3 needs 8 + 1 + 1 = 10.
                    int count = 8 + segment.icalc;
                    if (t.size() < count)
                        throw Refusal{countMessage(lines.number, count)};
                    segment.outseg = streamInteger(t, 2);
                    segment.iupseg = streamInteger(t, 3);
                    // Moves along the line because IPRIOR shifts what follows: FLOW is at 4
                    // without it and at 5 with it. The count checks have already covered the
                    // positions read through it.
                    int at = 4;
                    if (segment.iupseg > 0) {
                        if (t.size() < ++count)
                            throw Refusal{countMessage(lines.number, count)};
                        segment.iprior = streamInteger(t, at++);
                    }
                    segment.flow = streamReal(t, at++);
                    segment.runoff = streamReal(t, at++);
                    segment.etsw = streamReal(t, at++);
                    segment.pptsw = streamReal(t, at++);
                    // Manning's equation depends on the constant divided by the roughness, so
                    // dividing the roughness by CONST gives the same flow with a constant of 1.
                    // With CONST 1.486, a ROUGHCH of 0.02972 is kept as 0.02.
                    if (segment.icalc >= 1)
                        segment.roughch = streamReal(t, at++) / m_Const;
                    if (segment.icalc == 2)
                        segment.roughbk = streamReal(t, at++) / m_Const;

                    // Values of 6b and 6c by ISFROPT and ICALC (none where the engine reads none).
                    int ends = 0;
                    // With ISFROPT 0 the line holds conductivity, thickness, elevation, width and
                    // depth; ICALC 1 drops the depth, leaving 4, and ICALC 2 the width as well,
                    // leaving 3. Otherwise ICALC 0 has width and depth, and ICALC 1 has the width
                    // alone, for ISFROPT 2 and 3 just in the first period.
                    if (isfropt == 0)
                        ends = 5 - segment.icalc;
                    else if (segment.icalc == 0)
                        ends = 2;
                    else if (segment.icalc == 1 && (isfropt == 1 || p == 1))
                        ends = 1;
                    // Reads one end of the segment. Both ends have the same layout and differ in
                    // the fields they fill, which come in by reference.
                    const auto readEnd = [&](const char* logText, double& hcond, double& thickm, double& elev,
                                             double& width, double& depth) {
                        log << logText;
                        t = streamTokens(lines.next());
                        if (t.size() < ends)
                            throw Refusal{countMessage(lines.number, ends)};
                        // The targets stand in file order, so a shorter line fills a leading part
                        // of them and the rest keep the defaults of a new segment.
                        QList<double*> targets;
                        if (isfropt == 0)
                            targets = {&hcond, &thickm, &elev, &width, &depth};
                        else
                            targets = {&width, &depth};
                        for (int i = 0; i < ends; ++i)
                            *targets[i] = streamReal(t, i);
                    };
                    if (ends > 0) {
                        readEnd("....Read 6b. Data: {HCOND1} {THICKM1} {ELEVUP} {WIDTH1} {DEPTH1} {THTS1} {THTI1} "
                                "{EPS1} {UHC1}\r\n",
                                segment.hcond1, segment.thickm1, segment.elevup, segment.width1, segment.depth1);
                        readEnd("....Read 6c. Data: {HCOND2} {THICKM2} {ELEVDN} {WIDTH2} {DEPTH2}{THTS2} {THTI2} "
                                "{EPS2} {UHC2}\r\n",
                                segment.hcond2, segment.thickm2, segment.elevdn, segment.width2, segment.depth2);
                    }
                    // The eight-point cross section is read in each period with data for ISFROPT 0
                    // and 1, but just in the first period for 2 and 3. Reading it at another time
                    // would take the next segment's line.
                    if (segment.icalc == 2 && (isfropt <= 1 || p == 1)) {
                        const auto readPoints = [&](const char* logText, bool x) {
                            log << logText;
                            t = streamTokens(lines.next());
                            if (t.size() < 8)
                                throw Refusal{QStringLiteral("    Incorrect input in line #%1. At least 8 values are "
                                                             "required. \r\n")
                                                  .arg(lines.number)};
                            // The x line fills the first halves of the eight points and the z line
                            // the second halves, so both calls are needed to complete a point.
                            for (int i = 0; i < 8; ++i)
                                (x ? segment.eightpoint[i].first : segment.eightpoint[i].second) = streamReal(t, i);
                        };
                        readPoints("....Read 6d. Data XCPT1 XCPT2 ... XCPT8\r\n", true);
                        readPoints("....Read 6d. Data ZCPT1 ZCPT2 ... ZCPT8\r\n", false);
                    }
                    m_PeriodData.segment_data.append(segment);
                }
                SavePeriodData(p - 1, m_PeriodData, true);
            }
            // The tab file lines follow the segments of the first period and occur once, so they
            // must be consumed before period 2 is read.
            if (p == 1) {
                for (int i = 0; i < m_Numtab; ++i) {
                    t = streamTokens(lines.next());
                    // The first value is the segment number and the third the unit; "3 50 3001"
                    // enters the series of unit 3001 under "3". A unit that cannot be read still
                    // gets an entry, with an empty series.
                    if (t.size() >= 3)
                        Tabfiles.insert(QString::number(streamInteger(t, 0)), ReadTabFile(streamInteger(t, 2)));
                }
            }
        }
    } catch (const Refusal& refusal) {
        log << refusal.message;
        return false;
    } catch (...) {
        // Other exceptions are logged and end in the same false, so the caller treats them as a
        // refused file and restores the options.
        PackageFileSteps::logImportException(*this, &log);
        return false;
    }
    log << QStringLiteral("....imported successfully.\r\n");
    SetBasicSettingsXML();
    // The write after data set 2 came before Tabfiles was filled, so the settings are stored again
    // once the whole file has been read.
    WriteSettingsXML();
    return true;
}

ZModflowSFR2Package::TabSeries ZModflowSFR2Package::ReadTabFile(int unit) const
{
    TabSeries rows;
    // The name file maps units to paths, so a series can be found just when its unit was listed
    // there. A missing model, an unlisted unit and a file that does not open all return an empty
    // series.
    const ModflowInputFile* entry = model ? model->GetInputFileByUnit(QString::number(unit)) : nullptr;
    if (!entry)
        return rows;
    QFile file(entry->fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    static const QRegularExpression separators(QStringLiteral("[,\\s\\t]"));
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList t = line.split(separators, Qt::SkipEmptyParts);
        // The first two values are time and inflow; further ones are ignored. Lines with fewer,
        // such as one of blanks alone, add no row.
        if (t.size() >= 2)
            rows.append({streamReal(t, 0), streamReal(t, 1)});
    }
    return rows;
}
