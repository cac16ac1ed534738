// The streamflow-routing package's engine files: "modflow.sfr2" with its tab files, the PEST
// template "pest.sfr2" and the data check.
#include "core/packages/sfr2/ZModflowSFR2Package.h"

#include "core/app/ApplicationInfo.h"
#include "core/app/XEnum.h"
#include "core/files/FileFunctions.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModelDataStore.h"
#include "core/model/PestParameterNames.h"
#include "core/packages/base/PackageFileSteps.h"
#include "core/packages/base/RecordFieldTable.h"
#include "core/files/GeneratedFile.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <map>
#include <QTextStream>

namespace {

// Fifteen significant digits keep nearly all of a double's precision while hiding its binary tail,
// so 0.1 is written as 0.1 and not 0.10000000000000001. The capital G gives exponents as in 1E-05.
QString real15(double value) { return QString::number(value, 'G', 15); }
// Same precision as real15, with a lower-case exponent: 1e-05. The header line uses it for the
// weight and the flow tolerance.
QString lower15(double value) { return QString::number(value, 'g', 15); }

// Trims the ends and folds inner runs of whitespace to one space, because the name is written as
// one item of a space-separated line. Lookups in Tabfiles must keep using the raw key.
QString tabKey(const QString& key) { return key.simplified(); }

// The upstream (6b) and downstream (6c) values a segment writes, by ISFROPT, ICALC and period.
struct EndValues {
    // The two lists have the same length and order. When both are empty, writePeriod writes
    // neither of the two lines for the segment.
    QList<double> up;
    QList<double> down;
    // The tails are the descriptive text after the values. writePeriod puts them only on the first
    // segment of a period.
    QString upTail;
    QString downTail;
};

// Chooses which end values a segment needs. The choice has to agree with what the engine expects
// for the same ISFROPT and ICALC, as the lines carry no names that the engine could match and one
// value too many or too few would shift the reading.
EndValues endValues(const ZModflowSFR2Segment& s, int isfropt, bool firstPeriod)
{
    if (isfropt == 0) {
        const QString names[] = {QStringLiteral("HCOND%1"), QStringLiteral("THICKM%1"), QStringLiteral("ELEV%1"),
                                 QStringLiteral("WIDTH%1"), QStringLiteral("DEPTH%1")};
        // The value lists run from conductivity to depth, and ICALC only decides how many are kept
        // from the front. ICALC 1 keeps four, giving HCOND1 THICKM1 ELEVUP WIDTH1; ICALC 0 adds
        // the depth; other values stop at the elevation.
        const int count = s.icalc == 0 ? 5 : s.icalc == 1 ? 4 : 3;
        const QList<double> up = {s.hcond1, s.thickm1, s.elevup, s.width1, s.depth1};
        const QList<double> down = {s.hcond2, s.thickm2, s.elevdn, s.width2, s.depth2};
        QString upTail = QStringLiteral(" -- 6b.Data: ");
        QString downTail = QStringLiteral(" -- 6c.Data :");
        for (int i = 0; i < count; ++i) {
            // Elevation, at index 2, is the one name that does not follow the numbered pattern, so
            // it is replaced here: HCOND%1 becomes HCOND1 and HCOND2, but ELEV%1 becomes ELEVUP
            // and ELEVDN.
            const QString upName = i == 2 ? QStringLiteral("ELEVUP") : names[i].arg(1);
            const QString downName = i == 2 ? QStringLiteral("ELEVDN") : names[i].arg(2);
            upTail += QStringLiteral(" {%1}").arg(upName);
            downTail += QStringLiteral(" {%1}").arg(downName);
        }
        return {up.mid(0, count), down.mid(0, count), upTail, downTail};
    }
    if (s.icalc == 0)
        return {{s.width1, s.depth1}, {s.width2, s.depth2}, QStringLiteral(" -- 6b.Data: {WIDTH1} {DEPTH1}"),
                QStringLiteral(" -- 6c.Data: {WIDTH2} {DEPTH2}")};
    // With ISFROPT 1 the widths are written in any period that has data; with higher values only
    // in the first one.
    if (s.icalc == 1 && (isfropt == 1 || firstPeriod))
        return {{s.width1}, {s.width2}, QStringLiteral(" -- 6b.Data: {WIDTH1}"), QStringLiteral(" -- 6c.Data: {WIDTH2}")};
    // An empty result is a valid answer and means that the segment has no such lines, for instance
    // with ICALC 2 when ISFROPT is not 0.
    return {};
}

// Joins the values with single spaces and ends the line. The tail may be empty, in which case the
// line ends in spaces.
QString valueLine(const QList<double>& values, const QString& tail)
{
    QStringList texts;
    for (double value : values)
        texts << real15(value);
    return texts.join(QLatin1Char(' ')) + QLatin1Char(' ') + tail + QStringLiteral("\r\n");
}

}  // namespace

int ZModflowSFR2Package::GetNumberOfTabFiles() const
{
    return tabularSeriesSizes().size();
}

// The stored fileMaxval is a lower bound: with 100 stored and series of 40 and 250 values the
// result is 250, and with no longer series it stays 100.
int ZModflowSFR2Package::GetMaxTabFileValues() const
{
    int most = fileMaxval;
    for (int size : tabularSeriesSizes())
        most = std::max(most, size);
    return most;
}

// Writes one comma-separated file per non-empty series. The result is false if any file failed,
// but the loop goes on after a failure so that the log names each file that could not be written.
bool ZModflowSFR2Package::WriteTabFiles(const QString& folder, QTextStream* log)
{
    // The name is appended without a separator, so the folder passed in must already end with one.
    const QString tabFolder = folder + QStringLiteral("tabfiles");
    makeOwnFolder(tabFolder);
    GeneratedFile::removeUnfinishedWrites(tabFolder);
    bool written = true;
    for (auto it = Tabfiles.cbegin(); it != Tabfiles.cend(); ++it) {
        if (it.value().isEmpty())
            continue;
        const QString path = tabFolder + QLatin1Char('/') + tabFileName(it.key());
        GeneratedFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            PackageFileSteps::logText(log, QStringLiteral("...Could not open the following file for writing.\r\n   %1\r\n")
                                               .arg(path));
            written = false;
            continue;
        }
        QTextStream out(&file);
        // The C locale keeps the number format of the stream independent of the user's regional
        // settings.
        out.setLocale(QLocale::c());
        for (const auto& row : it.value())
            out << real15(row.first) << ',' << real15(row.second) << "\r\n";
        // A successful open does not prove that the data reached the disk, so the outcome of the
        // commit is checked separately and also makes the result false.
        if (!commitTextFile(out, file)) {
            PackageFileSteps::logText(log, QStringLiteral("...Could not write the following file whole.\r\n   %1\r\n").arg(path));
            written = false;
        }
    }
    return written;
}

// Builds one reach record. A null pestNames means the ordinary input file; otherwise the
// conductivity fields of marked reaches become PEST markers. The column headings are added to the
// first record only.
QString ZModflowSFR2Package::reachLine(const ZModflowSFR2Cell& r, bool first, const QStringList* pestNames) const
{
    const QString marker = QStringLiteral("SFRHC_%1").arg(r.parameterNumber);
    // A marker is used only if its name is among the active PEST parameters. Without this test the
    // template would name a parameter that PEST has not been given.
    const bool marked = pestNames && r.parameterNumber > 0 && r.parameterNumber < kParameterNumberLimit && pestNames->contains(marker);
    // Layer, row and column are stored from zero and written from one: 0, 4, 9 becomes 1 5 10.
    QStringList values = {QString::number(r.Layer + 1), QString::number(r.Row + 1), QString::number(r.Column + 1)};
    QString tail = QStringLiteral(" -- 2. Data: KRCH IRCH JRCH");
    for (const RecordField<ZModflowSFR2Cell>* field : reachFields().listColumnFields()) {
        // Fields that do not apply to the current ISFROPT are left out of both the values and the
        // heading. Adding to both in the same pass keeps them in step.
        if (!field->listedFor(isfropt))
            continue;
        if (field->isWhole())
            values << QString::number(r.*field->wholeMember());
        else if (field->isPest() && marked)
            values << QStringLiteral("! %1     !").arg(marker);
        else
            values << real15(field->get(r));
        tail += QLatin1Char(' ') + QLatin1String(field->listHeading());
    }
    return values.join(QLatin1Char(' ')) + QLatin1Char(' ') + (first ? tail : QString()) + QStringLiteral("\r\n");
}

// Writes the block of one stress period, with period counted from zero. It relies on isfropt and
// m_Numtab, which the callers of writeFile set up beforehand.
void ZModflowSFR2Package::writePeriod(QTextStream& out, int period, bool templateFile)
{
    const ZModflowPackageOutputs* oc = outputControl();
    // A value of 0 lets the engine print the segment input and 1 suppresses it, so without an
    // output control package nothing is printed.
    const int irdflg = oc && oc->printInputArrays() ? 0 : 1;
    const auto itemFive = [&](int itmp) {
        out << QStringLiteral("%1%2%3 -- 5. ITMP IRDFLG IPTFLG {NP} for Period %4\r\n")
                   .arg(itmp, 10)
                   .arg(irdflg, 10)
                   .arg(0, 10)
                   .arg(period + 1);
    };
    if (!periodHasData(period)) {
        // ITMP -1 tells the engine to reuse the segments of the previous period. The first period
        // has none to reuse, so it gets 0.
        itemFive(period == 0 ? 0 : -1);
        return;
    }
    bool found = false;
    const ZSFR2PeriodData record = ReadPeriodData(period, found);
    itemFive(record.segment_data.size());
    const bool firstPeriod = period == 0;
    for (int i = 0; i < record.segment_data.size(); ++i) {
        const ZModflowSFR2Segment& s = record.segment_data.at(i);
        QString line = QStringLiteral("%1 %2 %3 %4").arg(s.nseg).arg(s.icalc).arg(s.outseg).arg(s.iupseg);
        // IPRIOR is written only for a segment that takes water from another one (IUPSEG of at
        // least 1). The engine expects it under the same condition, so writing it always would
        // shift the values after it.
        line += s.iupseg >= 1 ? QStringLiteral(" %1 ").arg(s.iprior) : QStringLiteral(" ");
        line += QStringList{real15(s.flow), real15(s.runoff), real15(s.etsw), real15(s.pptsw)}.join(QLatin1Char(' '));
        // The channel roughness belongs to ICALC 1 and 2, the overbank roughness to ICALC 2 alone.
        // In the other cases a blank takes their place, which free-format reading skips.
        line += s.icalc == 1 || s.icalc == 2 ? QStringLiteral(" %1 ").arg(real15(s.roughch)) : QStringLiteral(" ");
        line += s.icalc == 2 ? QStringLiteral(" %1 ").arg(real15(s.roughbk)) : QStringLiteral(" ");
        if (i == 0)
            line += templateFile ? QStringLiteral(" -- 6a.Data : NSEG ICALC OUTSEG IUPSEG [IPRIOR] FLOW RUNOFF ETSW PPTSW "
                                                  "{ROUGHCH} {ROUGHBK}")
                                 : QStringLiteral(" -- 6a.Data : NSEG ICALC OUTSEG IUPSEG {IPRIOR} FLOW RUNOFF ETSW PPTSW "
                                                  "{ROUGHCH} {ROUGHBK}");
        out << line << "\r\n";
        const EndValues ends = endValues(s, isfropt, firstPeriod);
        if (!ends.up.isEmpty()) {
            out << valueLine(ends.up, i == 0 ? ends.upTail : QString());
            out << valueLine(ends.down, i == 0 ? ends.downTail : QString());
        }
        if (s.icalc == 2 && (isfropt <= 1 || firstPeriod)) {
            // The engine reads exactly eight X values and then eight Z values, so a shorter list
            // is filled up with zeros and points after the eighth are ignored.
            for (int k = 0; k < 8; ++k)
                out << real15(k < s.eightpoint.size() ? s.eightpoint.at(k).first : 0.0) << ' ';
            out << "  -- 6d. Data XCPT1 XCPT2 ... XCPT8\r\n";
            for (int k = 0; k < 8; ++k)
                out << real15(k < s.eightpoint.size() ? s.eightpoint.at(k).second : 0.0) << ' ';
            out << "  -- 6d. Data ZCPT1 ZCPT2 ... ZCPT8\r\n";
        }
    }
    if (firstPeriod && m_Numtab > 0) {
        const QMap<QString, int> units = tabularSeriesUnits();
        // One line per tabular series: the name, the number of rows and the file unit. The units
        // come from tabularSeriesUnits, while the row count is looked up in Tabfiles under the
        // same raw key.
        for (auto it = units.cbegin(); it != units.cend(); ++it)
            out << QStringLiteral("%1 %2 %3\r\n").arg(tabKey(it.key())).arg(Tabfiles.value(it.key()).size()).arg(it.value());
    }
}

// Writes the whole package text for both the input file and the template; a non-null pestNames
// selects the template. m_Numtab and m_Maxval must be set before the call, as they go into the
// TABFILES line.
bool ZModflowSFR2Package::writeFile(QTextStream& out, const QStringList* pestNames)
{
    const bool templateFile = pestNames != nullptr;
    if (templateFile)
        out << QStringLiteral("ptf !\r\n")
            << QStringLiteral("#%1 Template File; Built by %2 %3\r\n")
                   .arg(m_qsDescription, ApplicationInfo::applicationName(), ApplicationInfo::versionText());
    else
        out << PackageFileSteps::inputFileHeader(m_qsDescription) << "\r\n";
    out << "OPTIONS\r\n"
        << "REACHINPUT\r\n";
    if (transientRoute)
        out << (templateFile ? "TRANSROUTE\r\n" : " TRANSROUTE\r\n");
    if (m_Numtab > 0)
        out << QStringLiteral("TABFILES %1 %2\r\n").arg(m_Numtab).arg(m_Maxval);
    out << "END\r\n";

    const bool unsaturated = isfropt >= 2;
    const QList<const ZModflowSFR2Cell*> reaches = reachesInFileOrder();
    const int nss = GetSegmentCount();
    // The two fixed zeros are NSFRPAR and NPARSEG, so no engine parameters are declared. The
    // unsaturated-zone group is written only for ISFROPT 2 and up, and the routing group, starting
    // with IRTFLG 1, only when transient routing is on.
    out << QStringLiteral("%1 %2 0 0 %3 %4 %5 %6 %7 ")
               .arg(reaches.size())
               .arg(nss)
               .arg(real15(m_Const), real15(dleak))
               .arg(kBudgetUnit)
               .arg(writtenISTCB2())
               .arg(isfropt)
        << (unsaturated ? QStringLiteral("%1 %2 %3 ").arg(Nstrail).arg(Isuzn).arg(Nsfrsets) : QStringLiteral("   "))
        << (transientRoute ? QStringLiteral("1 %1 %2 %3 ").arg(numtim).arg(lower15(weight), lower15(flwtol))
                           : QStringLiteral("    "))
        << " --1b. NSTRM NSS NSFRPAR NPARSEG CONST DLEAK ISTCB1 ISTCB2 {ISFROPT} {NSTRAIL} {ISUZN} {NSFRSETS} "
           "{IRTFLG} {NUMTIM} {WEIGHT} {FLWTOL}\r\n";
    for (int i = 0; i < reaches.size(); ++i)
        out << reachLine(*reaches.at(i), i == 0, pestNames);
    const int periods = grid().GetNumberOfStressPeriods();
    for (int p = 0; p < periods; ++p)
        writePeriod(out, p, templateFile);
    return true;
}

// Returns -1 without touching any file when no rebuild is wanted; otherwise the result is that of
// buildInputFile, which is given the writing steps as a callback.
int ZModflowSFR2Package::WriteInputFile(QTextStream* log, const QString& folder)
{
    if (!rebuildWanted())
        return -1;
    return PackageFileSteps::buildInputFile(*this, log, folder, [&](QTextStream& out) {
        // Settings are read first, then the tab counts are stored, then the tab files are written,
        // and the package text comes last. A failed tab file therefore stops the build before text
        // that refers to it is produced.
        ReadSettingsXML();
        m_Numtab = GetNumberOfTabFiles();
        m_Maxval = m_Numtab > 0 ? GetMaxTabFileValues() : 0;
        if (m_Numtab > 0 && !WriteTabFiles(folder, log)) {
            setStatus(BuildFailed);
            return false;
        }
        return writeFile(out, nullptr);
    });
}

// Returns -1 when the package has no PEST parameters. Otherwise it takes the same steps as
// WriteInputFile, tab files included, but records a failure in the template status and passes the
// active names on to writeFile.
int ZModflowSFR2Package::WritePestTemplateFile(QTextStream* log, const QString& folder)
{
    if (SearchPestParameters(false).isEmpty())
        return -1;
    const QStringList pestNames = modelServices().activePestParameterNames();
    const auto openFailure = [this](const QString&) {
        return m_qsDescription + QStringLiteral("\r\n...Could not open the following file for writing.\r\n   ")
               + templateFilename() + QStringLiteral("\r\n");
    };
    return PackageFileSteps::buildTemplateFile(
        *this, log, folder,
        [&](QTextStream& out) {
            ReadSettingsXML();
            m_Numtab = GetNumberOfTabFiles();
            m_Maxval = m_Numtab > 0 ? GetMaxTabFileValues() : 0;
            if (m_Numtab > 0 && !WriteTabFiles(folder, log)) {
                setTemplateStatus(BuildFailed);
                return false;
            }
            return writeFile(out, &pestNames);
        },
        openFailure);
}

// ---- Data check ----

int ZModflowSFR2Package::iboundAt(const ZModflowSFR2Cell& reach, QMap<int, QList<double>>& cache) const
{
    auto layer = cache.find(reach.Layer);
    if (layer == cache.end()) {
        QList<double> values;
        ModelDataStore::readDoubleList(modelId(), QStringLiteral("ModelData"), modelDataTypeName(XEnum::MDT_IBOUND),
                                        reach.Layer, -1, -1, values);
        layer = cache.insert(reach.Layer, values);
    }
    const int columns = grid().GetNumberOfColumns();
    // Cells are stored row by row from zero: with 50 columns, row 2 and column 7 give 2 * 50 + 7 =
    // 107.
    const int index = reach.Row * columns + reach.Column;
    // A position outside the values that were read counts as active, so the check does not report
    // it as a constant-head or no-flow cell.
    return index >= 0 && index < layer->size() ? int(layer->at(index)) : 1;
}

namespace {

// Numbers ten to a line, each as "  n", the last line ended too.
void writeNumbers(QTextStream& log, const QList<int>& numbers)
{
    PackageFileSteps::logNumbers(log, numbers);
    // With 23 numbers the last line holds three and is ended here; with 20, or with none, nothing
    // is added.
    if (numbers.size() % 10 != 0)
        log << "\r\n";
}

void writeReachCells(QTextStream& log, const QList<const ZModflowSFR2Cell*>& reaches)
{
    for (const ZModflowSFR2Cell* r : reaches)
        log << QStringLiteral("    [%1, %2, %3]\r\n").arg(r->Layer + 1).arg(r->Row + 1).arg(r->Column + 1);
}

// X values must rise strictly, so 0, 5, 5 is a fault at the third point. The loop starts at 1
// because each step looks back at the point before.
bool crossSectionFault(const ZModflowSFR2Segment& s)
{
    for (int i = 1; i < 8 && i < s.eightpoint.size(); ++i)
        if (s.eightpoint.at(i - 1).first >= s.eightpoint.at(i).first || s.eightpoint.at(i).second < 0)
            return true;
    return false;
}

}  // namespace

// Checks the segments and their reaches for each period that has its own data and writes the
// findings to the report. Any finding makes the result false, but checking goes on so that one run
// lists them all. Without a report nothing is checked and the result is false.
bool ZModflowSFR2Package::CheckModelData(QTextStream* report)
{
    if (!report)
        return false;
    QTextStream& log = *report;
    bool passed = true;
    log << m_qsDescription << "\r\n";
    const int periods = grid().GetNumberOfStressPeriods();
    // Declared outside the period loop so that the layers read for one period serve the later
    // ones.
    QMap<int, QList<double>> ibound;
    for (int k = 1; k <= periods; ++k) {
        log << QStringLiteral("- Stress Period %1: ").arg(k);
        setProgressStep(ProgressStep::CheckData, ProgressStep::StressPeriod, k, periods);
        // A true result here ends the whole check at once, and the caller gets false.
        if (StartCheckModelData(report))
            return false;
        if (!periodHasData(k - 1)) {
            log << "Use the data of the previous period.\r\n";
            continue;
        }
        bool found = false;
        QList<ZModflowSFR2Segment> segments = ReadPeriodData(k - 1, found).segment_data;
        // Sorts the local list only; the numbers in the report follow this order.
        std::sort(segments.begin(), segments.end(), segmentNumberLess);
        const bool firstPeriod = k == 1;

        log << "\r\n  Check segment data";
        const auto widthListed = [&](double width, const ZModflowSFR2Segment& s) {
            return width < 0 && (s.icalc == 0 || isfropt == 1 || firstPeriod);
        };
        struct SegmentRule {
            QString heading;
            std::function<bool(const ZModflowSFR2Segment&)> listed;
        };
        const QList<SegmentRule> segmentRules = {
            {QStringLiteral("    [Error] Manning's roughness coefficient < 0 in the following segments:"),
             [](const ZModflowSFR2Segment& s) { return (s.icalc == 1 || s.icalc == 2) && s.roughch < 0; }},
            {QStringLiteral("    [Error] Depth1 < 0 in the following segments:"),
             [](const ZModflowSFR2Segment& s) { return s.icalc == 0 && s.depth1 < 0; }},
            {QStringLiteral("    [Error] Depth2 < 0 in the following segments:"),
             [](const ZModflowSFR2Segment& s) { return s.icalc == 0 && s.depth2 < 0; }},
            {QStringLiteral("    [Error] Width1 < 0 in the following segments:"),
             [&](const ZModflowSFR2Segment& s) { return widthListed(s.width1, s); }},
            {QStringLiteral("    [Error] Width2 < 0 in the following segments:"),
             [&](const ZModflowSFR2Segment& s) { return widthListed(s.width2, s); }},
            {QStringLiteral("    [Error] Incorrect XCPT and/or XCPT in the following segments:"),
             [&](const ZModflowSFR2Segment& s) {
                 return s.icalc == 2 && (firstPeriod || isfropt <= 1) && crossSectionFault(s);
             }},
        };
        bool segmentFault = false;
        QString segmentReport;
        // The findings are collected in a string first, because the report line continues with
        // [Pass] if there are none.
        QTextStream segmentLog(&segmentReport);
        for (const SegmentRule& rule : segmentRules) {
            QList<int> listed;
            for (const ZModflowSFR2Segment& s : segments)
                if (rule.listed(s))
                    listed.append(s.nseg);
            if (listed.isEmpty())
                continue;
            segmentFault = true;
            segmentLog << "\r\n" << rule.heading << "\r\n";
            writeNumbers(segmentLog, listed);
        }
        // The stream buffers its text, so it must be flushed before segmentReport is read.
        segmentLog.flush();
        if (segmentFault) {
            log << segmentReport;
            passed = false;
        } else {
            log << "  [Pass]\r\n";
        }

        log << "  Check reach data";
        QList<int> nonsecutive, duplicated;
        QList<const ZModflowSFR2Cell*> negativeK, constantHead, noFlow, shortReach;
        // Conductivity and length are raised by reaches of active cells, then listed for all.
        bool negativeKRaised = false, shortReachRaised = false;
        for (const ZModflowSFR2Segment& s : segments) {
            // Groups the segment's reaches by reach number. The map returns the numbers in
            // ascending order, which the gap test needs, and a number used twice ends up as one
            // entry with two pointers. The pointers refer to elements of Reaches, which must not
            // change while they are in use.
            std::map<int, QList<const ZModflowSFR2Cell*>> byReach;
            for (const ZModflowSFR2Cell& r : Reaches)
                if (r.iseg == s.nseg)
                    byReach[r.ireach].append(&r);
            int previous = 0;
            bool gap = false, twice = false;
            for (const auto& entry : byReach) {
                // For a repeated number only the last reach is checked further.
                const ZModflowSFR2Cell* r = entry.second.last();
                twice = twice || entry.second.size() > 1;
                // Starting from 0 makes the test cover the first reach too. Numbers 1, 2, 4 give a
                // gap because 4 - 2 is 2, and so does a segment whose first reach is 2.
                gap = gap || r->ireach - previous > 1;
                previous = r->ireach;
                const int code = iboundAt(*r, ibound);
                // For conductivity and length, one faulty reach in an active cell is enough to
                // report the full list, inactive cells included. If the faulty reaches all lie in
                // inactive cells, the list is cleared below and they do not fail the check.
                negativeKRaised = negativeKRaised || (code > 0 && r->strhc1 < 0);
                shortReachRaised = shortReachRaised || (code > 0 && r->rchlen <= 0);
                if (r->strhc1 < 0)
                    negativeK.append(r);
                if (code < 0)
                    constantHead.append(r);
                if (code == 0)
                    noFlow.append(r);
                if (r->rchlen <= 0)
                    shortReach.append(r);
            }
            if (gap)
                nonsecutive.append(s.nseg);
            if (twice)
                duplicated.append(s.nseg);
        }
        if (!negativeKRaised)
            negativeK.clear();
        if (!shortReachRaised)
            shortReach.clear();
        if (nonsecutive.isEmpty() && duplicated.isEmpty() && negativeK.isEmpty() && constantHead.isEmpty()
            && noFlow.isEmpty() && shortReach.isEmpty()) {
            log << "  [Pass]\r\n";
            continue;
        }
        // Reached when at least one list is non-empty, so the length warning also makes the result
        // false.
        passed = false;
        const auto segmentList = [&](const QString& heading, const QList<int>& numbers) {
            if (numbers.isEmpty())
                return;
            log << "\r\n" << heading << "\r\n" << "    ";
            writeNumbers(log, numbers);
        };
        const auto cellList = [&](const QString& heading, const QList<const ZModflowSFR2Cell*>& reaches) {
            if (reaches.isEmpty())
                return;
            log << "\r\n" << heading << "\r\n";
            writeReachCells(log, reaches);
        };
        segmentList(QStringLiteral("    [Error] Reach numbers of the following segments are nonsecutive:"), nonsecutive);
        segmentList(QStringLiteral("    [Error] The following segments have two reaches of the same number:"), duplicated);
        cellList(QStringLiteral("    [Error] Streambed conductivity < 0 in the following cells:"), negativeK);
        cellList(QStringLiteral("    [Error] The following stream cells are constant head cells:"), constantHead);
        cellList(QStringLiteral("    [Error] The following stream cells are no-flow cells:"), noFlow);
        cellList(QStringLiteral("    [Warning] Reach length <= 0 in the following cells:"), shortReach);
    }
    return passed;
}
