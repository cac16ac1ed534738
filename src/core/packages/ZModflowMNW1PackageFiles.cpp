// The multi-node well package's input file "modflow.mnw1" and the import of an MNW1 file.
#include "packages/ZModflowMNW1Package.h"

#include "formats/ModflowInputReader.h"
#include "formats/ZModflowArrayRecords.h"
#include "model/ZModflowData.h"
#include "packages/PackageFileSteps.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <QTextStream>

namespace {

using Node = ZModflowMNW1Cell;

QString realText(double value)
{
    return ZModflowUtility::formatReal(value);
}

// Only the nonlinear form carries the exponent, directly behind the keyword, where
// readImportedFile looks for it. A value that is neither Skin nor Linear is written as NONLINEAR.
QString lossTypeRecord(int lossType, double exponent)
{
    if (lossType == ZModflowMNW1Package::Skin)
        return QStringLiteral("SKIN");
    if (lossType == ZModflowMNW1Package::Linear)
        return QStringLiteral("LINEAR");
    return QStringLiteral("NONLINEAR ") + realText(exponent);
}

// The Rw field: the radius, the negated conductance when it is given, 0 (1000 x T) otherwise.
double radiusField(const Node& node)
{
    // The sign tells the cases apart, and readPositionalFields undoes it: a conductance of 35 is
    // written as -35, a radius of 0.25 as 0.25.
    if (node.CWCMethod == Node::FromRadius)
        return node.Rw;
    return node.CWCMethod == Node::UserSpecified ? -node.CWC : 0.0;
}

// The same column holds the skin factor or the coefficient B, depending on the loss type. It is
// filled with 0 when neither applies, because the fields after it are read by position and would
// move up into a gap.
QString skinField(const Node& node, int lossType, double radius)
{
    if (radius == 0.0)
        return QStringLiteral("0");
    if (lossType == ZModflowMNW1Package::Skin)
        return realText(node.skin);
    if (lossType == ZModflowMNW1Package::Linear || lossType == ZModflowMNW1Package::Nonlinear)
        return realText(node.B);
    return QStringLiteral("0");
}

// The limits are kept as two separate pairs, percentages and rates, and the keyword tells which
// pair follows. An empty text means no limit, and nodeLine then leaves the field out.
QString rateLimitField(const Node& node)
{
    if (!node.IsQLimitOn)
        return QString();
    if (node.UseQCutPercentage)
        return QStringLiteral("Q-%CUT: %1 %2").arg(realText(node.Qfrcmn), realText(node.Qfrcmx));
    return QStringLiteral("QCUT: %1 %2").arg(realText(node.QfrcmnD), realText(node.QfrcmxD));
}

}  // namespace

// ---- The input file ----

int ZModflowMNW1Package::WriteInputFile(QTextStream* log, const QString& folder)
{
    if (!rebuildInputFile)
        return -1;
    // The wells are read again before the periods are written, because periodNodeLines puts out
    // only nodes whose GUID it finds among them.
    bool found = false;
    wells = ReadSettingsAndWells(found);
    return ZModflowListPackage::WriteInputFile(log, folder);
}

QString ZModflowMNW1Package::headerLine(int maxCount)
{
    QString text = QStringLiteral("#1. MXMNW IWL2CB IWELPT [NOMOITER] REFerence SP: kspref (Required record)\r\n");
    // kspref has to stay the last item of this line, since the import takes the last token as the
    // reference period.
    text += QStringLiteral("%1 %2 1 9999 REFerence SP: %3\r\n").arg(maxCount).arg(kBudgetUnit).arg(kspref);
    text += QStringLiteral("#2. LOSSTYPE (PLossMNW) (Required record)\r\n");
    text += lossTypeRecord(lossType, exponent) + QStringLiteral("\r\n");
    text += QStringLiteral("PREFIX:MNW1Output\r\n");
    // The two output file records are optional. The import recognises them by BYNODE and QSUM and
    // passes over them on its way to the first ITMP.
    if (IsBynodeChecked)
        text += QStringLiteral("#3b. FILE:filename BYNODE:iunby ALLTIME (Optional record)\r\nFILE:%1 BYNODE:%2 ALLTIME\r\n")
                    .arg(BYNODE)
                    .arg(kByNodeUnit);
    if (IsQsumChecked)
        text += QStringLiteral("#3c. FILE:filename QSUM:iunqs ALLTIME (Optional record)\r\nFILE:%1 QSUM:%2 ALLTIME\r\n")
                    .arg(QSUM)
                    .arg(kQSumUnit);
    return text;
}

QString ZModflowMNW1Package::itmpLine(int itmp, int period) const
{
    return QStringLiteral("#____ Stress Period %1 ____\r\n#4. ITMP ADD\r\n%2").arg(period).arg(itmp);
}

// Groups a period's nodes by well, in the order of the wells list, and returns one finished line
// per node. The nodes come by value, so the numbers and well links set here stay out of the
// caller's list. Nodes without a well get no line and are handed back through notWritten when it
// is given.
QStringList ZModflowMNW1Package::periodNodeLines(QVector<ZModflowMNW1Cell> nodes, QVector<ZModflowMNW1Cell>* notWritten)
{
    for (Node& node : nodes) {
        node.nodeOrder = model ? model->GetCellIndex3D(node.Column, node.Row, node.Layer) : 0;
        node.well = GetWellByGUID(node.WellGUID);
        if (!node.well && notWritten)
            notWritten->append(node);
    }
    QStringList lines;
    QSet<QString> written;
    for (const ZModflowMNW1Well& well : qAsConst(wells)) {
        // A second well entry with the same GUID would otherwise write the same nodes twice.
        if (written.contains(well.GUID))
            continue;
        written.insert(well.GUID);
        QList<Node> own;
        // nodeLine needs the rate of the whole well, so the sum is completed before the first line
        // is made.
        double wellRate = 0.0;
        for (const Node& node : qAsConst(nodes))
            if (node.WellGUID == well.GUID) {
                own.append(node);
                wellRate += node.Q;
            }
        // The order shows in the file: the first node carries the SITE label, the later ones of a
        // multi-node well carry MN, and a missing Iqwgrp is numbered by position.
        std::sort(own.begin(), own.end());
        for (int k = 0; k < own.size(); ++k)
            lines << nodeLine(own.at(k), well, k, wellRate);
    }
    return lines;
}

// The position counts from 0 within the well, and wellRate is the sum over all its nodes.
QString ZModflowMNW1Package::nodeLine(const ZModflowMNW1Cell& node, const ZModflowMNW1Well& well, int position,
                                      double wellRate) const
{
    double rate = node.Q;
    // In a multi-node well with node rates 0 and -500 the sum is -500, so the idle node is written
    // with -1e-20. A sum of exactly 0 also takes the negative sign.
    if (rate == 0.0 && node.IsQLimitOn && well.isMultiNode)
        rate = wellRate > 0.0 ? 1e-20 : -1e-20;  // the engine needs a sign to apply the limit
    const double radius = radiusField(node);
    const QString headLimit = node.IsHeadLimitOn ? realText(node.Hlim)
                                                 : QLatin1String(node.Q < 0.0 ? "-1E26" : "1E26");
    // The list follows the field order of the record. Only optional keyword fields may be empty
    // and drop out; the numbers from QWval to Iqwgrp must have a text each, or the following ones
    // would be read as something else. A node at layer 0, row 4, column 9 starts its line with 1 5
    // 10, and the third node of a well without its own Iqwgrp gets 3.
    const QStringList fields = {
        QString::number(node.Layer + 1),
        QString::number(node.Row + 1),
        QString::number(node.Column + 1),
        realText(rate),
        well.isMultiNode && position > 0 ? QStringLiteral("MN") : QString(),
        realText(node.QWval),
        realText(radius),
        skinField(node, lossType, radius),
        headLimit,
        realText(node.Href),
        node.IsHeadLimitOn && node.DD ? QStringLiteral("DD") : QString(),
        QString::number(node.Iqwgrp > 0 ? node.Iqwgrp : position + 1),
        lossType == Nonlinear && radius != 0.0 ? QStringLiteral("Cp: ") + realText(node.C) : QString(),
        rateLimitField(node),
        position == 0 && !well.exclude ? QStringLiteral("SITE:") + well.WellName : QString()};
    QStringList present;
    for (const QString& field : fields)
        if (!field.isEmpty())
            present << field;
    return present.join(QLatin1Char(' ')).simplified();
}

bool ZModflowMNW1Package::loadPeriodForOutput(int period)
{
    // Emptied before loading, so that a failed load does not leave the previous period's nodes to
    // be reported for this one.
    m_NotWritten.clear();
    if (!ZModflowListPackage::loadPeriodForOutput(period))
        return false;
    // The lines are completed here and writeOutputRecords only prints them, so the cells can be
    // released right away.
    m_OutputLines = periodNodeLines(m_OutputCells, &m_NotWritten);
    m_OutputCells.clear();
    return true;
}

// The PEST names are not used, so a template gets the same node lines as the input file.
void ZModflowMNW1Package::writeOutputRecords(QTextStream& out, const QStringList*)
{
    out << "#5. Layer Row Column Qdes [MN or MULTI] QWval Rw Skin Hlim Href [DD] Iqwgrp  Cp: C [QCUT or Q-%CUT: "
           "Qfrcmn Qfrcmx] SITE: MNWsite\r\n";
    for (const QString& line : qAsConst(m_OutputLines))
        out << line << "\r\n";
    // The lines serve one period only; loadPeriodForOutput has to run again before the next call.
    m_OutputLines.clear();
}

// Reports what the last loadPeriodForOutput left out, with indices raised by 1 to match the file's
// numbering; the text is empty when each node had a well.
QString ZModflowMNW1Package::skippedOutputText(int period) const
{
    QString text;
    for (const Node& node : m_NotWritten)
        text += QStringLiteral("...Stress Period %1: the node [%2, %3, %4] belongs to no well and is not written.\r\n")
                    .arg(period)
                    .arg(node.Layer + 1)
                    .arg(node.Row + 1)
                    .arg(node.Column + 1);
    return text;
}

// Warns of the same nodes that periodNodeLines leaves out, by the same GetWellByGUID test.
bool ZModflowMNW1Package::CheckPeriodCells(const RecordList& cells, QTextStream& log)
{
    const CellFinding noWell{QStringLiteral("  [Warning] Nodes that belong to no well are not written:"), false,
                             [&](int i) { return !GetWellByGUID(cells.at(i).WellGUID); }, {}};
    return reportFindings(cells, log, {noWell});
}

// ---- The import ----

namespace {

// A line as the import reads it: cut at "!", simplified and upper-cased.
QString significantText(const QString& line)
{
    // Upper case lets the keyword tests ignore how the file spells them: "2 5 7 -300 mn ! north"
    // becomes "2 5 7 -300 MN". Site labels come out in upper case too.
    const int comment = line.indexOf(QLatin1Char('!'));
    return (comment < 0 ? line : line.left(comment)).simplified().toUpper();
}

// The next line that is neither empty nor a "#" comment; the end of the file is refused.
QString nextSignificantLine(ModflowInputReader& reader, const QString& expected)
{
    for (;;) {
        const QString line = significantText(reader.required(expected));
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            return line;
    }
}

QStringList tokensOf(const QString& line)
{
    // Colons and equals signs separate like blanks, so "QCUT: 10 20" gives QCUT, 10 and 20, while
    // "Q-%CUT" stays one token.
    static const QRegularExpression separators(QStringLiteral("[:=,\\s]"));
    return line.split(separators, Qt::SkipEmptyParts);
}

// A missing token or one that is not a number counts as 0, so the callers need no test of their
// own.
double numberOrZero(const QString& token)
{
    double value = 0.0;
    return ModflowInputReader::toReal(token, value) ? value : 0.0;
}

// Takes a keyword token and the `count` tokens after it out of the list; false without the keyword.
bool takeKeyword(QStringList& tokens, const QString& keyword, int count, QStringList& arguments)
{
    // Only a whole token matches, so looking for QCUT does not find Q-%CUT. Taking CP with one
    // argument out of "1 2 3 -5 0 CP 0.3 7" yields 0.3 and leaves "1 2 3 -5 0 7", which keeps the
    // remaining fields in their positions.
    const int at = tokens.indexOf(keyword);
    if (at < 0)
        return false;
    arguments = tokens.mid(at + 1, count);
    // The end is capped at the list's size, because a keyword near the end of a line may have
    // fewer tokens behind it than asked for.
    tokens.erase(tokens.begin() + at, tokens.begin() + std::min(tokens.size(), at + 1 + count));
    return true;
}

// Takes "SITE:" and its label out of the line; the label, or empty without one.
QString takeSiteLabel(QString& line)
{
    // The label runs to the next blank, and blanks around the colon are allowed.
    static const QRegularExpression site(QStringLiteral("SITE\\s*:\\s*(\\S*)"));
    const QRegularExpressionMatch match = site.match(line);
    if (!match.hasMatch())
        return QString();
    line.remove(match.capturedStart(), match.capturedLength());
    return match.captured(1);
}

// The limits a DEFAULT line sets for the period's later lines without their own.
struct DefaultLimits
{
    // Zeros mean that no default is in force, since readRateLimits applies the pair only when both
    // are above 0.
    double minimum = 0.0;
    double maximum = 0.0;
};

void readRateLimits(QStringList& tokens, Node& node, bool isDefault, DefaultLimits& limits)
{
    QStringList values;
    const bool asRates = takeKeyword(tokens, QStringLiteral("QCUT"), 2, values);
    const bool asPercent = !asRates && takeKeyword(tokens, QStringLiteral("Q-%CUT"), 2, values);
    if (asRates || asPercent) {
        node.IsQLimitOn = true;
        node.UseQCutPercentage = asPercent;
        const double first = numberOrZero(values.value(0)), second = numberOrZero(values.value(1));
        (asPercent ? node.Qfrcmn : node.QfrcmnD) = first;
        (asPercent ? node.Qfrcmx : node.QfrcmxD) = second;
        // Kept as percentages so that the defaults fit nodes of other rates: QCUT -100 -200 on a
        // rate of -1000 gives 10 and 20 percent. A rate of 0 would make the division meaningless,
        // so such a line sets no default.
        if (isDefault && node.Q != 0.0) {
            limits.minimum = asPercent ? first : first * 100.0 / node.Q;
            limits.maximum = asPercent ? second : second * 100.0 / node.Q;
        }
    } else if (limits.minimum > 0.0 && limits.maximum > 0.0) {
        node.IsQLimitOn = true;
        node.UseQCutPercentage = true;
        node.Qfrcmn = limits.minimum;
        node.Qfrcmx = limits.maximum;
    }
}

// QWval, Rw, Skin (or B), Hlim, Href and Iqwgrp, as far as the line gives them.
void readPositionalFields(const QStringList& values, Node& node, int lossType)
{
    // Holds for a line that ends before Rw; a given Rw replaces it.
    node.CWCMethod = Node::NoWellLoss;
    for (int i = 0; i < values.size() && i < 6; ++i) {
        const double value = numberOrZero(values.at(i));
        switch (i) {
        case 0: node.QWval = value; break;
        case 1:
            // The sign picks the method, as radiusField writes it: -35 becomes a conductance of
            // 35, 0.25 a radius, and 0 means no well loss.
            node.CWCMethod = value < 0.0 ? Node::UserSpecified : value > 0.0 ? Node::FromRadius : Node::NoWellLoss;
            (value < 0.0 ? node.CWC : node.Rw) = std::fabs(value);
            break;
        case 2: (lossType == ZModflowMNW1Package::Skin ? node.skin : node.B) = value; break;
        case 3:
            node.Hlim = value;
            node.IsHeadLimitOn = true;
            break;
        case 4: node.Href = value; break;
        case 5: node.Iqwgrp = int(std::trunc(value)); break;
        }
    }
}

}  // namespace

bool ZModflowMNW1Package::ImportModflow2000File(QTextStream& log, const QString& fileName)
{
    return PackageFileSteps::readLocatedInputFile(
        *this, log, fileName, QStringLiteral("mnw1"),
        [this, &log](ModflowInputReader& reader, int) { return readImportedFile(reader, log); }, false);
}

// One name stands for one well throughout the import, so a label met again in a later period leads
// to the same GUID. multiNode matters only when the well is created. The GUID is not assigned
// here, so a new ZModflowMNW1Well has to bring its own.
QString ZModflowMNW1Package::wellKeyOf(const QString& name, bool multiNode)
{
    const auto known = wellKeysByName.constFind(name);
    if (known != wellKeysByName.constEnd())
        return known.value();
    ZModflowMNW1Well well;
    well.WellName = name;
    well.isMultiNode = multiNode;
    wells.append(well);
    wellKeysByName.insert(name, well.GUID);
    return well.GUID;
}

// Turns the collected nodes into one well and moves them to the period's list, leaving the group
// empty for the next. The first label found names the well; without one, several nodes get a
// made-up name and a lone node joins "SingleNodeWell". An empty group is ignored, so callers may
// close without asking.
void ZModflowMNW1Package::closeImportedGroup(QVector<ZModflowMNW1Cell>& group, QVector<ZModflowMNW1Cell>& periodNodes)
{
    if (group.isEmpty())
        return;
    QString name;
    for (const Node& node : qAsConst(group))
        if (name.isEmpty())
            name = node.wellname;
    if (name.isEmpty())
        name = group.size() > 1 ? MakeWellName(group) : QStringLiteral("SingleNodeWell");
    const QString key = wellKeyOf(name, group.size() > 1);
    for (Node& node : group) {
        node.wellname = name;
        node.WellGUID = key;
    }
    periodNodes += group;
    group.clear();
}

// Reads the header, then for each stress period its ITMP and node lines, gathering nodes into
// wells and saving the cells period by period. Returns false without a grid or on a MULTI flag.
bool ZModflowMNW1Package::readImportedFile(ModflowInputReader& reader, QTextStream& log)
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (!model || !model->GetModelSize(ncol, nrow, nlay))
        return false;
    const QString first = nextSignificantLine(reader, QStringLiteral("record 1 (MXMNW IWL2CB IWELPT)"));
    int reference = 0;
    // kspref changes only when the last token is a whole number, because the conversion goes
    // through a local.
    if (first.contains(QLatin1String("REF")) && ModflowInputReader::toInteger(tokensOf(first).constLast(), reference))
        kspref = reference;
    const QStringList loss = tokensOf(nextSignificantLine(reader, QStringLiteral("record 2 (LOSSTYPE)")));
    const int nonlinear = loss.indexOf(QStringLiteral("NONLINEAR"));
    lossType = loss.contains(QStringLiteral("SKIN")) ? Skin : nonlinear >= 0 ? Nonlinear : Linear;
    if (lossType == Nonlinear)
        exponent = numberOrZero(loss.value(nonlinear + 1));
    QString itmpText;
    // The number of optional records before the first ITMP is not known, so lines are read until
    // one holds none of these keywords. That line already is the ITMP of period 1, which is why
    // the period loop reads its own only from the second period on.
    do
        itmpText = nextSignificantLine(reader, QStringLiteral("ITMP of stress period 1"));
    while (itmpText.contains(QLatin1String("PREFIX")) || itmpText.contains(QLatin1String("WEL1"))
           || itmpText.contains(QLatin1String("BYNODE")) || itmpText.contains(QLatin1String("QSUM")));
    // Registered in advance as a well that is not multi-node, so that unlabelled single nodes find
    // it by name.
    wellKeyOf(QStringLiteral("SingleNodeWell"), false);

    // Lives across the periods, because ADD builds on the nodes gathered before.
    RecordList carried;
    const int nper = model->GetNumberOfStressPeriods();
    for (int period = 0; period < nper; ++period) {
        if (period > 0)
            itmpText = nextSignificantLine(reader, QStringLiteral("ITMP of stress period %1").arg(period + 1));
        const QStringList itmpTokens = tokensOf(itmpText);
        int itmp = 0;
        if (!itmpTokens.isEmpty() && !ModflowInputReader::toInteger(itmpTokens.constFirst(), itmp))
            itmp = 0;
        // After a period of 3 nodes, "2 ADD" saves 5 nodes, while a plain "2" saves just its own
        // 2.
        if (!itmpTokens.contains(QStringLiteral("ADD")))
            carried.clear();
        // A negative ITMP marks the period as not in use. No node lines are read for it and no
        // cells are saved, and writing the file gives -1 for it again when it is not the first.
        SetPeriodStatus(period, itmp >= 0 ? 1 : 0, itmp >= 0 ? 1 : 0);
        // Declared inside the loop so that a DEFAULT line ends with its own period.
        DefaultLimits limits;
        RecordList group;
        for (int line = 0; line < itmp; ++line) {
            QString text = nextSignificantLine(
                reader, QStringLiteral("node %1 of %2 of stress period %3").arg(line + 1).arg(itmp).arg(period + 1));
            // Must come before the split into tokens, which would break the label off at the colon
            // and could take a well named DD for the keyword.
            const QString site = takeSiteLabel(text);
            QStringList tokens = tokensOf(text);
            if (tokens.contains(QStringLiteral("MULTI"))) {
                log << QStringLiteral("....Failed: Encountered the unsupported MULTI flag in line #%1\r\n")
                           .arg(reader.lineNumber());
                return false;
            }
            QStringList none;
            // The flags may stand between the numbers, so they are taken out first; only then do
            // the first four tokens line up as layer, row, column and rate.
            const bool multiNode = takeKeyword(tokens, QStringLiteral("MN"), 0, none);
            const bool drawdown = takeKeyword(tokens, QStringLiteral("DD"), 0, none);
            const bool isDefault = takeKeyword(tokens, QStringLiteral("DEFAULT"), 0, none);
            int layer = 0, row = 0, column = 0;
            double rate = 0.0;
            // A line that does not start with these four numbers is logged and passed over, but it
            // still counts as one of the ITMP lines.
            if (tokens.size() < 4 || !ModflowInputReader::toInteger(tokens.at(0), layer)
                || !ModflowInputReader::toInteger(tokens.at(1), row) || !ModflowInputReader::toInteger(tokens.at(2), column)
                || !ModflowInputReader::toReal(tokens.at(3), rate)) {
                log << QStringLiteral("....Skip line #%1\r\n").arg(reader.lineNumber());
                log << QStringLiteral("....%1\r\n").arg(text.mid(40).simplified());
                continue;
            }
            if (layer < 1 || layer > nlay || row < 1 || row > nrow || column < 1 || column > ncol)
                reader.refuse(QStringLiteral("the node [%1, %2, %3] lies outside the model grid").arg(layer).arg(row).arg(column));
            // The file counts layers, rows and columns from 1 and the record from 0, so [1, 5, 10]
            // becomes 0, 4, 9.
            Node node = newRecord(layer - 1, row - 1, column - 1);
            // The well is not known yet, since the label that names it may stand on a later node
            // of the group; closeImportedGroup fills in the GUID.
            node.WellGUID.clear();
            node.Q = rate;
            node.wellname = site;
            node.DD = drawdown;
            QStringList values;
            // CP and the rate limits leave the list with their numbers before the positional
            // fields are read, or those numbers would be taken for QWval, Rw and so on.
            if (takeKeyword(tokens, QStringLiteral("CP"), 1, values))
                node.C = numberOrZero(values.value(0));
            readRateLimits(tokens, node, isDefault, limits);
            readPositionalFields(tokens.mid(4), node, lossType);
            // A line without MN begins a new well, so the group before it is complete. Three lines
            // of which only the second has MN give a well of two nodes and one of a single node.
            if (!group.isEmpty() && !multiNode)
                closeImportedGroup(group, carried);
            group.append(node);
        }
        // No further line follows to close the last group, and without this call its nodes would
        // be missing from the cells saved next.
        closeImportedGroup(group, carried);
        if (itmp >= 0)
            SaveCells(period, carried, true);
    }
    log << "....imported successfully.\r\n";
    // Stored after the last period, when the list holds every well the saved nodes refer to by
    // GUID.
    SaveSettingsAndWells();
    return true;
}
