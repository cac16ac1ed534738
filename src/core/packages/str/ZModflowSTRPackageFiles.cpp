// The stream package's engine files: "modflow.str", the PEST template "pest.str" and the data
// check.
#include "core/packages/str/ZModflowSTRPackage.h"

#include "core/app/ApplicationInfo.h"
#include "core/app/XEnum.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ZModflowPackageOutputs.h"
#include "core/model/ModelDataStore.h"
#include "core/model/PestParameterNames.h"
#include "core/packages/base/PackageFileSteps.h"
#include "core/packages/base/RecordFieldTable.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "core/text/TextFunctions.h"

#include <QMap>
#include <QSet>
#include <QTextStream>

namespace {

// The width pads on the left and never cuts: 2.5 in width 16 gets 13 spaces before it, while
// longer text keeps all its digits. Width 0 adds nothing.
QString strReal(double value, int width = 0)
{
    return QStringLiteral("%1").arg(QString::number(value, 'G', 15), width);
}

QString strWhole(int value, int width = 0)
{
    return QStringLiteral("%1").arg(value, width);
}

// A segment's name, which follows the values of its lines as a comment: kept to its line, and
// without the "!" that in the template would open one of PEST's markers.
QString writtenSegmentName(const QString& name)
{
    return keptToLine(name, QStringLiteral("!"));
}

// The marker PEST replaces by the value of parameter STR_<number>.
QString strParameterName(int number)
{
    return QStringLiteral("STR_%1").arg(number);
}

}  // namespace

// The unit is returned only if the model has an output control package whose STROutputOption is 0;
// in all other cases the file gets -1.
int ZModflowSTRPackage::budgetOutputUnit() const
{
    const auto* oc = packageSet().packageAs<ZModflowOCPackage>(PackageKind::OC);
    return oc && oc->STROutputOption == 0 ? kBudgetUnit : -1;
}

int ZModflowSTRPackage::readFlag() const
{
    const ZModflowPackageOutputs* oc = outputControl();
    // MODFLOW prints the input data when this flag is 0 and suppresses it when it is positive.
    // Without output control the result is 1.
    return oc && oc->printInputArrays() ? 0 : 1;
}

// Builds one reach line for both files. A null pestNames means the input file, with values
// separated by single spaces; otherwise the line belongs to the template and is padded to columns.
QString ZModflowSTRPackage::reachLine(const ZModflowSTRCell& r, const QString& comment, const QStringList* pestNames) const
{
    const bool templateFile = pestNames != nullptr;
    const int placeWidth = templateFile ? 5 : 0;
    const int numberWidth = templateFile ? 8 : 0;
    const int realWidth = templateFile ? 16 : 0;
    // A marker is written only for a parameter in the active list. PEST has no value for others,
    // so those reaches keep their own number in the template.
    const bool marked = templateFile && r.parameterNumber > 0 && r.parameterNumber < kParameterNumberLimit
                        && pestNames->contains(strParameterName(r.parameterNumber));
    QStringList fields = {strWhole(r.Layer + 1, placeWidth), strWhole(r.Row + 1, placeWidth),
                          strWhole(r.Column + 1, placeWidth)};
    // The table decides which columns there are and in what order. reachLineComment loops over the
    // same list, which keeps the headings over the right values.
    for (const RecordField<ZModflowSTRCell>* field : ZModflowSTRCell::fields().listColumnFields()) {
        if (field->isWhole())
            fields << strWhole(r.*field->wholeMember(), numberWidth);
        else if (field->isPest() && marked)
            fields << QStringLiteral("! %1       !").arg(strParameterName(r.parameterNumber));
        else if (field->isPest())
            fields << strReal(field->get(r));
        else
            fields << strReal(field->realMember() == &ZModflowSTRCell::inflow ? r.writtenInflow() : field->get(r), realWidth);
    }
    fields << comment;
    return fields.join(QLatin1Char(' ')) + QStringLiteral("\r\n");
}

// "-- 6. Layer Row Col" and the headings of the reach line's columns.
QString ZModflowSTRPackage::reachLineComment()
{
    QString comment = QStringLiteral("-- 6. Layer Row Col");
    for (const RecordField<ZModflowSTRCell>* field : ZModflowSTRCell::fields().listColumnFields())
        comment += QLatin1Char(' ') + QLatin1String(field->listHeading());
    return comment;
}

void ZModflowSTRPackage::writePeriod(QTextStream& out, const ZSTRPeriodData& data, int period,
                                     const QStringList* pestNames)
{
    const bool templateFile = pestNames != nullptr;
    // ITMP tells MODFLOW how many reach lines follow, so this count has to agree with the lines
    // the segment loop below writes.
    const QList<const ZModflowSTRCell*> written = data.writtenReaches();
    out << strWhole(written.size(), 10) << strWhole(readFlag(), 10) << strWhole(0, 10)
        << (templateFile ? QStringLiteral(" -- 5. ITMP IRDFLG IPTFLG\r\n")
                         : QStringLiteral(" -- 5. ITMP IRDFLG IPTFLG for Period %1\r\n").arg(period + 1));

    QList<ZModflowSTRSegment> segments;  // ascending, each number once
    // Comparing with the last kept segment is enough because the list is sorted: 1, 2, 2, 5
    // becomes 1, 2, 5. Without this, the reaches of a repeated number would be written twice.
    for (const ZModflowSTRSegment& segment : data.sortedSegments())
        if (segments.isEmpty() || segments.last().SegmentNumber != segment.SegmentNumber)
            segments.append(segment);

    for (const ZModflowSTRSegment& segment : segments) {
        const QList<const ZModflowSTRCell*> reaches = data.segmentReaches(segment.SegmentNumber);
        const QString name = writtenSegmentName(segment.name);
        for (int i = 0; i < reaches.size(); ++i) {
            // The headings appear once per segment, on its first reach; the other lines carry just
            // the name.
            const QString comment = i == 0 ? QStringLiteral(" %1 %2").arg(name, reachLineComment()) : QLatin1Char(' ') + name;
            out << reachLine(*reaches.at(i), comment, pestNames);
        }
    }
    if (ICALC > 0) {
        const int width = templateFile ? 15 : 0;
        // Item 8: the channel of each reach, on a line of its own.
        const QList<const RecordField<ZModflowSTRCell>*> channel = ZModflowSTRCell::fields().listColumnFields(1);
        // The trailing %1 stays open here and is filled with the segment number on the first line
        // of each segment.
        const QString channelComment =
            QStringLiteral("-- 8. ") + ZModflowSTRCell::fields().listHeadings(1) + QStringLiteral(" of Segment %1");
        // A second pass in the same order as the first: MODFLOW matches these channel lines to the
        // reach lines by position, so both loops must visit segments and reaches alike.
        for (const ZModflowSTRSegment& segment : segments) {
            const QList<const ZModflowSTRCell*> reaches = data.segmentReaches(segment.SegmentNumber);
            for (int i = 0; i < reaches.size(); ++i) {
                const ZModflowSTRCell& r = *reaches.at(i);
                QStringList fields;
                for (const RecordField<ZModflowSTRCell>* field : channel)
                    fields << strReal(field->get(r), width);
                fields << (i == 0 ? channelComment.arg(segment.SegmentNumber) : QString());
                out << fields.join(QLatin1Char(' ')) << "\r\n";
            }
        }
    }
    // Holds pointers into `segments`, so that list must not be changed from here on.
    QMap<int, const ZModflowSTRSegment*> byNumber;
    for (const ZModflowSTRSegment& segment : segments)
        byNumber.insert(segment.SegmentNumber, &segment);
    for (int n = 1; n <= NSS; ++n) {
        const ZModflowSTRSegment* segment = byNumber.value(n);
        if (!segment) {
            for (int i = 0; i < kTributaryCount; ++i)
                out << strWhole(0, 10);
            out << "\r\n";
            continue;
        }
        for (int i = 0; i < kTributaryCount; ++i)
            out << strWhole(segment->tribs[i], 5);
        out << ' ' << writtenSegmentName(segment->name) << "\r\n";
    }
    // The upstream segments for diversions are written only if there are diversions, again one
    // line per number, with 0 for a number the period lacks.
    if (NDIV > 0)
        for (int n = 1; n <= NSS; ++n) {
            const ZModflowSTRSegment* segment = byNumber.value(n);
            out << strWhole(segment ? segment->Iupseg : 0, 10) << "\r\n";
        }
}

// Writes the input file, or the template when pestNames is given. One routine for both keeps their
// lines in step, so that a file PEST makes from the template has the layout MODFLOW reads.
bool ZModflowSTRPackage::writeFile(QTextStream& out, QTextStream* log, const QStringList* pestNames)
{
    const bool templateFile = pestNames != nullptr;
    // PEST needs "ptf" and the marker character on the very first line. The "!" named here is the
    // one reachLine puts around parameter names.
    if (templateFile)
        out << QStringLiteral("ptf !\r\n")
            << tr("#%1 Template File; Built by %2 %3\r\n")
                   .arg(m_qsDescription, ApplicationInfo::applicationName(), ApplicationInfo::versionText());
    else
        out << PackageFileSteps::inputFileHeader(m_qsDescription) << "\r\n";
    // Both counts are set before the header line uses them. writePeriod also relies on NSS for the
    // number of its tributary and diversion lines.
    NTRIB = kTributaryCount;
    NSS = CountSegments();
    out << strWhole(GetSinkSourceCount(), 10) << ' ' << strWhole(NSS, 10) << ' ' << strWhole(NTRIB, 10) << ' '
        << strWhole(NDIV, 10) << ' ' << strWhole(ICALC, 10) << ' '
        << QStringLiteral("%1").arg(QString::number(CONST, 'g', 15), 16) << ' ' << strWhole(kBudgetUnit, 10) << ' '
        << strWhole(budgetOutputUnit(), 10) << " -- 2. MXACTS NSS NTRIB NDIV ICALC CONST ISTCB1 ISTCB2\r\n";
    const int periods = grid().GetNumberOfStressPeriods();
    const ProgressStep::Action action = templateFile ? ProgressStep::BuildTemplateFile : ProgressStep::BuildInputFile;
    for (int p = 0; p < periods; ++p) {
        setProgressStep(action, ProgressStep::StressPeriod, p + 1, periods);
        // A true result stops the writing, and the false returned here tells the caller that the
        // file is incomplete.
        if (StartWriteInputFile(log))
            return false;
        if (periodHasData(p)) {
            bool found = false;
            writePeriod(out, LoadPeriodDataXML(p, &found), p, pestNames);
            continue;
        }
        // A period without data reuses the one before, which MODFLOW reads from a negative ITMP.
        // The first period has nothing to reuse and gets 0. With data in the second of three
        // periods only, ITMP runs 0, the reach count, -1.
        out << strWhole(p == 0 ? 0 : -1, 10) << strWhole(readFlag(), 10) << strWhole(0, 10)
            << (templateFile ? QStringLiteral(" -- 5. ITMP IRDFLG IPTFLG\r\n")
                             : QStringLiteral(" -- 5. ITMP IRDFLG IPTFLG for Period %1\r\n").arg(p + 1));
    }
    return true;
}

int ZModflowSTRPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    // -1 means nothing was written because no rebuild was wanted; otherwise the result is that of
    // buildInputFile.
    if (!rebuildWanted())
        return -1;
    LoadPackageSettings();
    return PackageFileSteps::buildInputFile(*this, log, folder, [&](QTextStream& out) { return writeFile(out, log, nullptr); });
}

int ZModflowSTRPackage::WritePestTemplateFile(QTextStream* log, const QString& folder)
{
    // Without stream parameters there is nothing for PEST to replace, so no template is made and
    // -1 is returned.
    if (SearchPestParameters(true).isEmpty())
        return -1;
    // The names are collected once and handed down to reachLine, which looks up each reach's
    // parameter in them.
    const QStringList pestNames = modelServices().activePestParameterNames();
    LoadPackageSettings();
    const auto openFailure = [this](const QString& path) {
        return m_qsDescription + QStringLiteral("\r\n...Could not open the following file for writing.\r\n   ") + path
               + QStringLiteral("\r\n");
    };
    return PackageFileSteps::buildTemplateFile(
        *this, log, folder, [&](QTextStream& out) { return writeFile(out, log, &pestNames); }, openFailure);
}

// ---- Data check ----

namespace {

void writeStrSegmentList(QTextStream& log, const QString& heading, const QList<int>& numbers)
{
    // An empty list prints nothing, not even its heading, so checkPeriod can call this without
    // testing first. writeStrCellList does the same.
    if (numbers.isEmpty())
        return;
    log << "\r\n" << heading << "\r\n" << "  ";
    PackageFileSteps::logNumbers(log, numbers);
}

void writeStrCellList(QTextStream& log, const QString& heading, const QList<const ZModflowSTRCell*>& reaches)
{
    if (reaches.isEmpty())
        return;
    log << "\r\n" << heading << "\r\n";
    for (const ZModflowSTRCell* r : reaches)
        log << QStringLiteral("  [%1, %2, %3]\r\n").arg(r->Layer + 1).arg(r->Row + 1).arg(r->Column + 1);
}

}  // namespace

// Works in two passes: the first goes over the reaches segment by segment and raises a flag per
// kind of problem, the second gathers the cells for the kinds that were raised. `passed` is shared
// by all periods and is only ever lowered.
void ZModflowSTRPackage::checkPeriod(QTextStream& log, const ZSTRPeriodData& data, bool& passed) const
{
    // Keeps each layer's array after its first use, so that it is read once per period check and
    // not once per reach.
    QMap<int, QList<double>> ibound;  // by layer
    const auto iboundAt = [&](const ZModflowSTRCell& r) {
        auto layer = ibound.find(r.Layer);
        if (layer == ibound.end()) {
            QList<double> values;
            ModelDataStore::readDoubleList(modelId(), QStringLiteral("ModelData"),
                                            modelDataTypeName(XEnum::MDT_IBOUND), r.Layer, -1, -1, values);
            layer = ibound.insert(r.Layer, values);
        }
        // A reach whose index lies outside the array counts as being in an active cell, so a layer
        // without stored values raises no boundary errors.
        return r.cellindex2D >= 0 && r.cellindex2D < layer->size() ? int(layer->at(r.cellindex2D)) : 1;
    };

    QList<int> numbers = data.getSegmentNumbers();
    // Ascending order puts the reports in order and makes numbers.last() the largest number
    // further down.
    std::sort(numbers.begin(), numbers.end());
    bool stageBelowBottom = false, negativeConductance = false, constantHead = false, noFlow = false;
    QList<int> nonconsecutive;
    QList<const ZModflowSTRCell*> examined;
    for (int number : numbers) {
        // Starting from 0 makes a segment that begins at reach 2 count as a gap. Reaches 1, 2, 4
        // are a gap as well, while 1, 2, 2 is not; repeated numbers are reported separately.
        int previous = 0;
        bool gap = false;
        for (const ZModflowSTRCell* r : data.segmentReaches(number)) {
            gap = gap || r->reach - previous > 1;
            previous = r->reach;
            const int code = iboundAt(*r);
            if (code > 0) {
                stageBelowBottom = stageBelowBottom || r->sBottom > r->stage;
                negativeConductance = negativeConductance || r->Cond < 0;
            }
            constantHead = constantHead || code < 0;
            noFlow = noFlow || code == 0;
            examined.append(r);
        }
        if (gap)
            nonconsecutive.append(number);
    }
    // Segment numbers the input file lists (1 to the largest) that no reach uses, and segments
    // of which the file keeps one reach of a repeated number only.
    QList<int> withoutReaches;
    const QList<int> reachSegments = data.getReachSegmentNumbers();
    // Looks at both the defined segments and those the reaches name. With segments 1 and 2 defined
    // and reaches in 1 and 4, the largest is 4, and 2 and 3 are reported as having no reaches.
    // With both lists empty it is 0 and the loop does not run.
    const int largest = std::max(numbers.isEmpty() ? 0 : numbers.last(),
                                 reachSegments.isEmpty() ? 0 : *std::max_element(reachSegments.begin(), reachSegments.end()));
    for (int n = 1; n <= largest; ++n)
        if (!reachSegments.contains(n))
            withoutReaches.append(n);
    const QList<int> repeated = data.segmentsWithRepeatedReaches();

    if (!stageBelowBottom && !negativeConductance && !constantHead && !noFlow && nonconsecutive.isEmpty()
        && withoutReaches.isEmpty() && repeated.isEmpty()) {
        // Returns without touching `passed`, so a failure from an earlier period stands.
        log << "  [Pass]" << "\r\n";
        return;
    }
    writeStrSegmentList(log, tr("    [Error] The following segments have nonconsecutive reach numbers:"), nonconsecutive);
    writeStrSegmentList(log, tr("    [Error] The following segment numbers have no reaches:"), withoutReaches);
    writeStrSegmentList(log, tr("    [Error] The following segments have two reaches of the same number:"), repeated);
    passed = passed && withoutReaches.isEmpty() && repeated.isEmpty();
    // Gathers the examined reaches that satisfy the rule, in the order they were examined. If the
    // flag was not raised, the pass is skipped and the list stays empty, which later prints
    // nothing.
    const auto listed = [&](bool raised, const std::function<bool(const ZModflowSTRCell&)>& rule) {
        QList<const ZModflowSTRCell*> reaches;
        if (raised)
            for (const ZModflowSTRCell* r : examined)
                if (rule(*r))
                    reaches.append(r);
        return reaches;
    };
    const QList<const ZModflowSTRCell*> negative = listed(negativeConductance, [](const ZModflowSTRCell& r) { return r.Cond < 0; });
    const QList<const ZModflowSTRCell*> fixed = listed(constantHead, [&](const ZModflowSTRCell& r) { return iboundAt(r) < 0; });
    const QList<const ZModflowSTRCell*> inactive = listed(noFlow, [&](const ZModflowSTRCell& r) { return iboundAt(r) == 0; });
    const QList<const ZModflowSTRCell*> low =
        listed(stageBelowBottom, [](const ZModflowSTRCell& r) { return r.sBottom > r.stage; });
    writeStrCellList(log, tr("  [Error] Streambed conductance < 0 in the following cells:"), negative);
    writeStrCellList(log, tr("  [Error] The following stream cells are constant head cells:"), fixed);
    writeStrCellList(log, tr("  [Error] The following stream cells are no-flow cells:"), inactive);
    writeStrCellList(log,
                     tr("  [Warning] Stream stage is lower than the elevation of the bottom of streambed in the following "
                        "cells:"),
                     low);
    // A low stage is a warning, so that list is left out of the result.
    passed = passed && negative.isEmpty() && fixed.isEmpty() && inactive.isEmpty();
}

bool ZModflowSTRPackage::CheckModelData(QTextStream* report)
{
    // With no report to write to, nothing is checked and the result is false, the same as for a
    // failed check.
    if (!report)
        return false;
    QTextStream& log = *report;
    bool passed = true;
    log << m_qsDescription << "\r\n";
    const int periods = grid().GetNumberOfStressPeriods();
    for (int p = 0; p < periods; ++p) {
        log << tr("- Stress Period %1 ").arg(p + 1);
        setProgressStep(ProgressStep::CheckData, ProgressStep::StressPeriod, p + 1, periods);
        // A true result ends the check early, and the model then counts as not passed whatever the
        // earlier periods gave.
        if (StartCheckModelData(report))
            return false;
        // Such a period has no reaches of its own to examine, so it gets a note and cannot change
        // the result.
        if (!periodHasData(p)) {
            log << "\r\n" << tr("  Data of the previous period will be used for simulation.") << "\r\n";
            continue;
        }
        bool found = false;
        checkPeriod(log, LoadPeriodDataXML(p, &found), passed);
    }
    return passed;
}
