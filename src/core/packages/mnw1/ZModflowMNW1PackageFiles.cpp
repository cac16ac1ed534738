// The multi-node well package's input file "modflow.mnw1" and the import of an MNW1 file.
#include "core/packages/mnw1/ZModflowMNW1Package.h"
#include "core/packages/base/WrittenUnitCheck.h"

#include "core/formats/ModflowInputReader.h"
#include "core/formats/Mnw1Lines.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/ModelGrid.h"
#include "core/packages/base/PackageFileSteps.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <QTextStream>

namespace {

using Node = ZModflowMNW1Cell;

// The engine stops on a larger well-loss exponent.
constexpr double kLargestLossExponent = 3.6;

QString realText(double value)
{
    return ZModflowUtility::formatReal(value);
}

QString lossTypeRecord(int lossType, double exponent)
{
    if (lossType == ZModflowMNW1Package::Skin)
        return QStringLiteral("SKIN");
    if (lossType == ZModflowMNW1Package::Linear)
        return QStringLiteral("LINEAR");
    return QStringLiteral("NONLINEAR ") + realText(exponent);
}

// The line's Skin: the skin under SKIN, the coefficient B under LINEAR and NONLINEAR, 0 without
// a radius or conductance.
double skinColumn(const Node& node, int lossType)
{
    if (node.lineRadius() == 0.0)
        return 0.0;
    return lossType == ZModflowMNW1Package::Skin ? node.skin : node.B;
}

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
    if (!rebuildWanted())
        return -1;
    bool found = false;
    wells = ReadSettingsAndWells(found);
    return ZModflowListPackage::WriteInputFile(log, folder);
}

QString ZModflowMNW1Package::headerLine(int maxCount)
{
    QString text = QStringLiteral("#1. MXMNW IWL2CB IWELPT [NOMOITER] REFerence SP: kspref (Required record)\r\n");
    text += QStringLiteral("%1 %2 1 9999 REFerence SP: %3\r\n").arg(maxCount).arg(kBudgetUnit).arg(kspref);
    text += QStringLiteral("#2. LOSSTYPE (PLossMNW) (Required record)\r\n");
    text += lossTypeRecord(lossType, exponent) + QStringLiteral("\r\n");
    text += QStringLiteral("PREFIX:%1\r\n").arg(QLatin1String(Mnw1Lines::kWellFilePrefix));
    if (IsBynodeChecked)
        text += QStringLiteral("#3b. FILE:filename BYNODE:iunby ALLTIME (Optional record)\r\n") +
                Mnw1Lines::fileRecord(BYNODE, "BYNODE", kByNodeUnit) + QStringLiteral("\r\n");
    if (IsQsumChecked)
        text += QStringLiteral("#3c. FILE:filename QSUM:iunqs ALLTIME (Optional record)\r\n") +
                Mnw1Lines::fileRecord(QSUM, "QSUM", kQSumUnit) + QStringLiteral("\r\n");
    return text;
}

QString ZModflowMNW1Package::itmpLine(int itmp, int period) const
{
    return QStringLiteral("#____ Stress Period %1 ____\r\n#4. ITMP ADD\r\n%2").arg(period).arg(itmp);
}

QStringList ZModflowMNW1Package::periodNodeLines(QVector<ZModflowMNW1Cell> nodes, QVector<ZModflowMNW1Cell>* notWritten)
{
    for (Node& node : nodes) {
        node.well = GetWellByGUID(node.WellGUID);
        if (!node.well && notWritten)
            notWritten->append(node);
    }
    QStringList lines;
    QHash<QString, int> singleNodes;  // lines written per single-node well
    QSet<QString> written;            // multi-node wells written
    for (const Node& node : qAsConst(nodes)) {
        if (!node.well)
            continue;
        const ZModflowMNW1Well& well = *node.well;
        if (!well.isMultiNode) {
            lines << nodeLine(node, well, singleNodes[well.GUID]++, node.Q);
            continue;
        }
        if (written.contains(well.GUID))
            continue;
        written.insert(well.GUID);
        QList<const Node*> own;
        double wellRate = 0.0;
        for (const Node& other : qAsConst(nodes))
            if (other.WellGUID == well.GUID) {
                own.append(&other);
                wellRate += other.Q;
            }
        for (int k = 0; k < own.size(); ++k)
            lines << nodeLine(*own.at(k), well, k, wellRate);
    }
    return lines;
}

QString ZModflowMNW1Package::nodeLine(const ZModflowMNW1Cell& node, const ZModflowMNW1Well& well, int position,
                                      double wellRate) const
{
    // The node as its line's columns carry it.
    Node line = node;
    if (node.Q == 0.0 && node.IsQLimitOn && well.isMultiNode)
        line.Q = wellRate > 0.0 ? 1e-20 : -1e-20;  // the engine needs a sign to apply the limit
    line.skin = skinColumn(node, lossType);
    if (!node.IsHeadLimitOn)
        line.Hlim = node.Q < 0.0 ? -Node::kNoHeadLimit : Node::kNoHeadLimit;
    line.Iqwgrp = node.Iqwgrp > 0 ? node.Iqwgrp : position + 1;
    // Layer Row Column, the table's columns with MN after Qdes and DD after Href, then the
    // well-loss coefficient C, the rate limits and the site label.
    QStringList words = {QString::number(node.Layer + 1), QString::number(node.Row + 1),
                         QString::number(node.Column + 1)};
    const QStringList columns = Node::fields().listTexts(line);
    const int rateColumn = Node::fields().find("Q")->listColumn();
    const int referenceColumn = Node::fields().find("Href")->listColumn();
    for (int column = 0; column < columns.size(); ++column) {
        words << columns.at(column);
        if (column == rateColumn && well.isMultiNode && position > 0)
            words << QStringLiteral("MN");
        if (column == referenceColumn && node.IsHeadLimitOn && node.DD)
            words << QStringLiteral("DD");
    }
    if (lossType == Nonlinear && node.lineRadius() != 0.0)
        words << QStringLiteral("Cp: ") + realText(node.C);
    words << rateLimitField(node);
    if (position == 0 && !well.exclude)
        words << QStringLiteral("SITE:") + Mnw1Lines::siteWord(well.WellName);
    words.removeAll(QString());
    return words.join(QLatin1Char(' ')).simplified();
}

bool ZModflowMNW1Package::loadPeriodForOutput(int period)
{
    m_NotWritten.clear();
    if (!ZModflowListPackage::loadPeriodForOutput(period))
        return false;
    m_OutputLines = periodNodeLines(m_OutputCells, &m_NotWritten);
    m_OutputCells.clear();
    return true;
}

int ZModflowMNW1Package::writeUsedPeriod(QTextStream& out, QTextStream* log, int period, const QStringList*)
{
    holdPeriodForOutput(period);
    const int count = m_OutputLines.size();
    writePeriodStart(out, log, period, count, skippedOutputText(period + 1));
    out << "#5. Layer Row Column Qdes [MN or MULTI] QWval Rw Skin Hlim Href [DD] Iqwgrp  Cp: C [QCUT or Q-%CUT: "
           "Qfrcmn Qfrcmx] SITE: MNWsite\r\n";
    for (const QString& line : qAsConst(m_OutputLines))
        out << line << "\r\n";
    m_OutputLines.clear();
    return count;
}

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

bool ZModflowMNW1Package::CheckPeriodCells(const RecordList& cells, QTextStream& log)
{
    const CellFinding noWell{QStringLiteral("  [Warning] Nodes that belong to no well are not written:"), false,
                             [&](int i) { return !GetWellByGUID(cells.at(i).WellGUID); }, {}};
    return reportFindings(cells, log, {noWell});
}

// ---- The import ----

namespace {

// The reading of a line as MODFLOW-2005 takes it: cut at "!"; a line whose first character is
// "#" is a comment. A blank line is a record too, so where one is expected it is refused.
QString recordText(ModflowInputReader& reader, const QString& expected)
{
    for (;;) {
        QString line = reader.required(expected);
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const int comment = line.indexOf(QLatin1Char('!'));
        if (comment >= 0)
            line.truncate(comment);
        if (line.trimmed().isEmpty())
            reader.refuse(QStringLiteral("a blank line stands where %1 is expected").arg(expected));
        return line;
    }
}

QStringList tokensOf(const QString& line)
{
    static const QRegularExpression separators(QStringLiteral("[:=,\\s]"));
    return line.split(separators, Qt::SkipEmptyParts);
}

// The first token after `from` that is a number, and its position; -1 when none is.
int firstNumber(const QStringList& tokens, int from, double& value)
{
    for (int i = from; i < tokens.size(); ++i)
        if (ModflowInputReader::toReal(tokens.at(i), value))
            return i;
    return -1;
}

// A word as the engine reads a number of record 2 (an F edit descriptor): NaN and infinities are
// numbers to it, one beyond a double is infinite, a lone sign or point is 0, and an exponent may
// stand without its letter (1.5+3).
bool engineNumber(const QString& word, double& value)
{
    static const QRegularExpression special(QStringLiteral("^([+-]?)(NAN(\\(.*\\))?|INF|INFINITY)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression number(QStringLiteral("^([+-]?\\d*(?:\\.\\d*)?)(?:[EDQ]([+-]?\\d+)|([+-]\\d+))?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = special.match(word); m.hasMatch()) {
        const double magnitude = m.captured(2).startsWith(QLatin1String("N"), Qt::CaseInsensitive)
                                     ? std::numeric_limits<double>::quiet_NaN()
                                     : std::numeric_limits<double>::infinity();
        value = m.captured(1) == QLatin1String("-") ? -magnitude : magnitude;
        return true;
    }
    const QRegularExpressionMatch m = number.match(word);
    if (!m.hasMatch())
        return false;
    QString mantissa = m.captured(1);
    if (mantissa.remove(QRegularExpression(QStringLiteral("^[+-]"))).remove(QLatin1Char('.')).isEmpty()) {
        value = 0.0;
        return true;
    }
    const QString exponent = m.captured(2).isEmpty() ? m.captured(3) : m.captured(2);
    const QByteArray text = (m.captured(1) + QStringLiteral("E") + (exponent.isEmpty() ? QStringLiteral("0") : exponent)).toLatin1();
    value = std::strtod(text.constData(), nullptr);
    return true;
}

// Takes "SITE:" and its label out of the line; the label, or empty without one.
QString takeSiteLabel(QString& line)
{
    static const QRegularExpression site(QStringLiteral("SITE\\s*:\\s*(\\S*)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = site.match(line);
    if (!match.hasMatch())
        return QString();
    line.remove(match.capturedStart(), match.capturedLength());
    return match.captured(1);
}

// The words a node line may hold beside its numbers; the numbers after CP and QCUT belong to them.
bool isNodeKeyword(const QString& token)
{
    static const QStringList keywords = {QStringLiteral("MN"),   QStringLiteral("MULTI"),  QStringLiteral("DD"),
                                         QStringLiteral("CP"),   QStringLiteral("QCUT"),   QStringLiteral("Q-%CUT"),
                                         QStringLiteral("%CUT"), QStringLiteral("DEFAULT")};
    return keywords.contains(token);
}

// The limits a DEFAULT line sets for the period's later lines without their own (none unless
// both are positive).
struct DefaultLimits
{
    bool set = false;
    double minimum = 0.0;
    double maximum = 0.0;
};

// A node line after layer, row, column and Qdes, as the engine reads it: the first six numbers
// are QWval, Rw, Skin (or B), Hlim, Href and Iqwgrp; CP's and QCUT's numbers are the first after
// them. The engine's reader of the line passes over every word it cannot convert to a number
// (the keywords, and any other such as "/"); NaN and the infinities are numbers to it, and are
// refused.
struct NodeFields
{
    QStringList words;
    QStringList passedOver;  // words of no number before one of the first six numbers, which shift them
    bool endsInWords = false;  // passed-over words after the last of fewer than six numbers
    QList<double> positional;
    QList<double> afterCp;
    QList<double> afterCut;
    bool asPercent = false;
    bool cut = false;
    bool cp = false;
};

NodeFields readNodeFields(const ModflowInputReader& reader, const QStringList& tokens, int first)
{
    NodeFields f;
    QStringList passed;
    QList<double>* following = nullptr;
    for (int i = first; i < tokens.size(); ++i) {
        const QString& token = tokens.at(i);
        if (isNodeKeyword(token)) {
            f.words << token;
            if (token == QLatin1String("CP")) {
                f.cp = true;
                following = &f.afterCp;
            } else if (token.endsWith(QLatin1String("CUT"))) {
                f.cut = true;
                f.asPercent = token != QLatin1String("QCUT");
                following = &f.afterCut;
            }
            continue;
        }
        double value = 0.0;
        if (!engineNumber(token, value)) {
            if (f.positional.size() < 6)
                passed << token;
            continue;
        }
        if (!std::isfinite(value))
            reader.refuse(ModflowInputReader::notANumber(
                token, QStringLiteral("a value of the node (QWval Rw Skin Hlim Href Iqwgrp, Cp: C, QCUT: Qfrcmn Qfrcmx)")));
        if (f.positional.size() < 6) {
            f.positional << value;
            f.passedOver += passed;  // the words before it, which it now stands in place of
            passed.clear();
        }
        if (following && following->size() < 2)
            *following << value;
        if (following && following->size() == (following == &f.afterCp ? 1 : 2))
            following = nullptr;
    }
    if (!passed.isEmpty() && f.positional.size() < 6) {
        f.passedOver += passed;
        f.endsInWords = true;
    }
    return f;
}

// The engine's reader of a node's values passes over a word it cannot convert to a number (its
// read of the word fails, and it reads on): the numbers after it take the places from the word's
// on. So does the import, and says so.
void warnOfWordsPassedOver(const ModflowInputReader& reader, QTextStream& log, const NodeFields& f)
{
    static const char* const names[] = {"QWval", "Rw", "Skin", "Hlim", "Href", "Iqwgrp"};
    // What the engine takes for a value the line does not give.
    static const char* const unread[] = {"-1", "0", "0", "no limit", "the cell's head", "the well's own group"};
    QStringList read;
    for (int i = 0; i < f.positional.size(); ++i)
        read << QStringLiteral("%1 %2").arg(QLatin1String(names[i])).arg(f.positional.at(i));
    const QString kept = read.isEmpty() ? QStringLiteral("none of them") : read.join(QStringLiteral(", "));
    const QString words = f.passedOver.join(QStringLiteral("\", \""));
    if (f.endsInWords) {
        const int next = f.positional.size();
        reader.warn(log, QStringLiteral("\"%1\" among the node's values (QWval Rw Skin Hlim Href Iqwgrp) is no number; "
                                        "the engine passes over a word it cannot read as one and, no number following, "
                                        "takes %2 as %3, as for a line without it; so the node is kept with %4")
                             .arg(words, QLatin1String(names[next]), QLatin1String(unread[next]), kept));
        return;
    }
    reader.warn(log, QStringLiteral("\"%1\" among the node's values (QWval Rw Skin Hlim Href Iqwgrp) is no number; the "
                                    "engine passes over a word it cannot read as one and takes the numbers after it in "
                                    "its place, and so the node is kept with %2")
                         .arg(words, kept));
}

void readRateLimits(const ModflowInputReader& reader, const NodeFields& f, double rate, ZModflowMNW1Cell& node,
                    DefaultLimits& limits)
{
    // The engine applies no limit to a node without a rate.
    if (f.cut && std::fabs(rate) > 1e-25) {
        if (f.afterCut.isEmpty())
            reader.refuse(QStringLiteral("QCUT or Q-%CUT is not followed by Qfrcmn"));
        const double first = f.afterCut.at(0);
        const double second = f.afterCut.value(1, first);  // one value is both limits
        node.IsQLimitOn = true;
        node.UseQCutPercentage = f.asPercent;
        (f.asPercent ? node.Qfrcmn : node.QfrcmnD) = first;
        (f.asPercent ? node.Qfrcmx : node.QfrcmxD) = second;
        if (f.words.contains(QStringLiteral("DEFAULT"))) {
            const double minimum = f.asPercent ? first : first * 100.0 / rate;
            const double maximum = f.asPercent ? second : second * 100.0 / rate;
            limits = {minimum > 0.0 && maximum > 0.0, minimum, maximum};
        }
    } else if (limits.set) {
        node.IsQLimitOn = true;
        node.UseQCutPercentage = true;
        node.Qfrcmn = limits.minimum;
        node.Qfrcmx = limits.maximum;
    }
}

// The start of a node line as the engine reads it: layer, row, column and Qdes are its first four
// words where they are numbers; where a word that is none stands among them (a flag such as "MN"
// before Qdes), or the line holds fewer, the engine reads them from columns 1 to 40 as
// (3I10,F10.0) instead, and the rest of the line from column 41. A column it cannot convert
// stops it. It reads them before it takes the SITE label out: `whole` is the line with the label
// and `tokens` its words, `rest` the words of the line without it.
struct NodePlace
{
    QString layer, row, column, rate;  // as the integer and real reads take them
    QStringList rest;                  // the words after Qdes
};

NodePlace readNodePlace(const ModflowInputReader& reader, const QString& whole, const QStringList& tokens,
                        const QString& withoutSite, const QStringList& rest)
{
    int numbers = 0;
    int firstWord = -1;
    for (int i = 0; i < tokens.size() && numbers < 4 && firstWord < 0; ++i) {
        double value = 0.0;
        if (engineNumber(tokens.at(i), value))
            ++numbers;
        else
            firstWord = i;
    }
    if (firstWord < 0 && numbers == 4)
        return {tokens.at(0), tokens.at(1), tokens.at(2), tokens.at(3), rest.mid(4)};
    NodePlace place;
    QString* const fields[] = {&place.layer, &place.row, &place.column, &place.rate};
    for (int i = 0; i < 4; ++i) {
        const QString columns = ModflowInputReader::fixedColumns(whole, 10 * i + 1, 10 * i + 10);
        const QString text = i < 3 ? ModflowInputReader::fixedFieldText(columns) : ModflowInputReader::fixedRealText(columns);
        double value = 0.0;
        const bool read = i < 3 ? text.isEmpty() || ModflowInputReader::isWholeNumberText(text)
                                : ModflowInputReader::toReal(text, value);
        if (!read)
            reader.refuse(QStringLiteral("the node's first words are not its layer, row, column and Qdes (%1), so the "
                                         "engine reads them from columns 1 to 40 as (3I10,F10.0), where \"%2\" in "
                                         "columns %3 to %4 is no number to it, and it stops")
                              .arg(firstWord < 0 ? QStringLiteral("the line holds fewer than four numbers")
                                                 : QStringLiteral("\"%1\" stands among them").arg(tokens.at(firstWord)),
                                   columns.trimmed())
                              .arg(10 * i + 1)
                              .arg(10 * i + 10));
        *fields[i] = text.isEmpty() ? QStringLiteral("0") : text;
    }
    place.rest = tokensOf(withoutSite.mid(40).toUpper());
    return place;
}

// Why the first node of a period cannot carry MN, which joins a node to the well of the node
// before it. Without a node before (the period's list starts anew, or ADD adds to none), the
// engine takes the well's first node from before the start of its node list (WELL2 column 0),
// outside its arrays, and crashes; after ADD it joins the node to the last well of the period
// before, which the program's wells of a period cannot hold.
QString firstNodeJoinedProblem(int period, bool noNodeBefore)
{
    if (noNodeBefore)
        return QStringLiteral("the first node of stress period %1 is flagged MN, which joins a node to the well of the "
                              "node before it, and no node comes before it: the engine takes that well's first node "
                              "from before the start of its node list, outside its arrays, and crashes")
            .arg(period + 1);
    return QStringLiteral("the first node of stress period %1 is flagged MN, which joins it to the well of the last node "
                          "of the period before (ADD); the program's wells of a stress period cannot hold a well so "
                          "joined")
        .arg(period + 1);
}

// A value the engine takes as a whole number, refused unless it is one in the range of int.
int wholeValue(const ModflowInputReader& reader, double value, const QString& what)
{
    if (std::trunc(value) != value || std::fabs(value) > 2147483647.0)
        reader.refuse(QStringLiteral("%1 is %2; it must be a whole number").arg(what).arg(value));
    return int(value);
}

// A value the engine truncates to a whole number (a group label): refused beyond the range of int.
void requireTruncatable(const ModflowInputReader& reader, double value, const QString& what)
{
    if (std::fabs(value) >= 2147483648.0)
        reader.refuse(QStringLiteral("%1 is %2, beyond the range of whole numbers").arg(what).arg(value));
}

// Qdes and then QWval, Rw, Skin (or B), Hlim, Href and Iqwgrp, as far as the line gives them,
// through the node's columns; without them a node has no well loss, QWval -1 and no Href, as
// the engine takes it.
void readNodeColumns(const ModflowInputReader& reader, double rate, const QList<double>& positional,
                     ZModflowMNW1Cell& node, int lossType)
{
    node.CWCMethod = Node::NoWellLoss;
    node.QWval = -1.0;
    node.Href = ZModflowMNW1Cell::kNoHref;
    const QList<double> values = QList<double>{rate} + positional;
    const int groupColumn = Node::fields().find("Iqwgrp")->listColumn();
    if (groupColumn < values.size())
        requireTruncatable(reader, values.at(groupColumn), QStringLiteral("Iqwgrp"));
    Node::fields().readListValues(values, node);
    if (lossType != ZModflowMNW1Package::Skin) {  // the line's Skin is B
        node.B = node.skin;
        node.skin = 0.0;
    }
}

}  // namespace

bool ZModflowMNW1Package::ImportModflow2000File(QTextStream& log, const QString& fileName)
{
    return PackageFileSteps::readLocatedInputFile(
        *this, log, fileName, QStringLiteral("mnw1"),
        [this, &log](ModflowInputReader& reader, int) { return readImportedFile(reader, log); }, false);
}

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

void ZModflowMNW1Package::closeImportedGroup(QVector<ZModflowMNW1Cell>& group, QVector<ZModflowMNW1Cell>& periodNodes)
{
    if (group.isEmpty())
        return;
    QString name;
    for (const Node& node : qAsConst(group))
        if (name.isEmpty())
            name = node.wellname;
    const bool labelled = !name.isEmpty();
    if (!labelled)
        name = group.size() > 1 ? MakeWellName(group) : QStringLiteral("SingleNodeWell");
    const QString key = wellKeyOf(name, group.size() > 1);
    if (labelled)
        GetWellByGUID(key)->exclude = false;  // its label is written back
    for (Node& node : group) {
        node.wellname = name;
        node.WellGUID = key;
    }
    periodNodes += group;
    group.clear();
}

void ZModflowMNW1Package::readHeaderRecords(ModflowInputReader& reader, QTextStream& log, int& maxWells,
                                            int& maxWellsLine)
{
    // Record 1: MXMNW first; a REFerence period is the first number after "REF".
    const QString first = recordText(reader, QStringLiteral("record 1 (MXMNW IWL2CB IWELPT)")).toUpper();
    maxWellsLine = reader.lineNumber();
    const int ref = first.indexOf(QLatin1String("REF"));
    const QStringList counts = tokensOf(ref < 0 ? first : first.left(ref));
    maxWells = reader.integer(counts.value(0), QStringLiteral("MXMNW"));
    int budgetUnit = 0;
    if (ModflowInputReader::toInteger(counts.value(1), budgetUnit))
        WrittenUnitCheck::checkBudgetUnit(reader.stream(), *this, budgetUnit, QStringLiteral("IWL2CB"), &log);
    const QString room = ModflowInputReader::roomProblem(
        QStringLiteral("MXMNW"), maxWells, QStringLiteral("well nodes"), 176,
        QStringLiteral("WELL2's 18 values of 8 bytes and MNWSITE's 32 characters"));
    if (!room.isEmpty())
        reader.refuse(room);
    kspref = 1;
    if (ref >= 0) {
        double value = 0.0;
        const QStringList after = tokensOf(first.mid(ref));
        if (firstNumber(after, 0, value) < 0)
            reader.refuse(QStringLiteral("REFerence SP is not followed by the stress period"));
        kspref = wholeValue(reader, value, QStringLiteral("the reference stress period"));
    }
    readLossType(reader, log);
}

// Record 2: a line with "LINEAR" gives the loss exponent, the first word the engine reads as a
// number after the line's first ":" (1 without one): above 1.001 the loss is nonlinear, above
// 0.99 linear, else (NaN too, on which every test of the engine fails) the skin's; any other
// line is SKIN. Where that is not the loss the line names, the log says so.
void ZModflowMNW1Package::readLossType(ModflowInputReader& reader, QTextStream& log)
{
    const QString loss = recordText(reader, QStringLiteral("record 2 (LOSSTYPE)")).toUpper();
    lossType = Skin;
    if (!loss.contains(QLatin1String("LINEAR")))
        return;
    double power = 1.0;
    QStringList words = tokensOf(loss.mid(loss.indexOf(QLatin1Char(':')) + 1));
    words.removeAll(QStringLiteral("LINEAR"));
    words.removeAll(QStringLiteral("NONLINEAR"));
    const auto numeric = std::find_if(words.cbegin(), words.cend(), [&](const QString& w) { return engineNumber(w, power); });
    if (power > kLargestLossExponent)
        reader.refuse(QStringLiteral("the well-loss exponent %1 exceeds the engine's maximum of 3.6").arg(power));
    lossType = power > 1.001 ? Nonlinear : power > 0.99 ? Linear : Skin;
    if (lossType == Nonlinear)
        exponent = power;
    const int named = loss.contains(QLatin1String("NONLINEAR")) ? Nonlinear : Linear;
    const QString read = numeric == words.cend() ? QStringLiteral("no exponent the engine reads (it takes 1)")
                                                 : QStringLiteral("the exponent %1").arg(*numeric);
    const bool wordsUnread = numeric == words.cend() && loss.contains(QLatin1Char(':')) && !words.isEmpty();
    if (lossType != named || wordsUnread)
        reader.warn(log, QStringLiteral("the loss type %1 with %2 is %3 to the engine, and is kept so")
                             .arg(named == Nonlinear ? QStringLiteral("NONLINEAR") : QStringLiteral("LINEAR"), read,
                                  lossTypeRecord(lossType, exponent)));
}

bool ZModflowMNW1Package::readImportedFile(ModflowInputReader& reader, QTextStream& log)
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (!grid().GetModelSize(ncol, nrow, nlay))
        return false;
    int maxWells = 0;
    int maxWellsLine = 0;
    readHeaderRecords(reader, log, maxWells, maxWellsLine);
    QString itmpText;
    do
        itmpText = recordText(reader, QStringLiteral("ITMP of stress period 1")).toUpper();
    while (itmpText.contains(QLatin1String("PREFIX")) || itmpText.contains(QLatin1String("FILE:")));
    wellKeyOf(QStringLiteral("SingleNodeWell"), false);

    RecordList carried;
    int largestPeriod = 0;
    const int nper = grid().GetNumberOfStressPeriods();
    for (int period = 0; period < nper; ++period) {
        if (period > 0)
            itmpText = recordText(reader, QStringLiteral("ITMP of stress period %1").arg(period + 1)).toUpper();
        const QStringList itmpTokens = tokensOf(itmpText);
        double itmpValue = 0.0;
        const int at = firstNumber(itmpTokens, 0, itmpValue);
        const int itmp = reader.integer(at < 0 ? itmpTokens.value(0) : itmpTokens.at(at), QStringLiteral("ITMP"));
        SetPeriodStatus(period, itmp >= 0 ? 1 : 0, itmp >= 0 ? 1 : 0);
        if (itmp < 0)
            continue;
        if (!itmpTokens.contains(QStringLiteral("ADD")))
            carried.clear();
        if (carried.size() + itmp > maxWells)
            reader.refuse(QStringLiteral("stress period %1 holds %2 well nodes, more than MXMNW (%3)")
                              .arg(period + 1).arg(carried.size() + itmp).arg(maxWells));
        DefaultLimits limits;
        RecordList group;
        for (int line = 0; line < itmp; ++line) {
            QString text = recordText(
                reader, QStringLiteral("node %1 of %2 of stress period %3").arg(line + 1).arg(itmp).arg(period + 1));
            const QString whole = text;
            QString site = takeSiteLabel(text);
            if (const QString problem = siteLabelProblem(site); !problem.isEmpty()) {
                reader.warn(log, QStringLiteral("the site label %1 is not kept (%2); the well is named as an unlabelled "
                                                "one")
                                     .arg(site, problem));
                site.clear();
            }
            const QStringList tokens = tokensOf(text.toUpper());
            if (tokens.contains(QStringLiteral("MULTI"))) {
                log << QStringLiteral("....Failed: Encountered the unsupported MULTI flag in line #%1\r\n")
                           .arg(reader.lineNumber());
                return false;
            }
            const NodePlace place = readNodePlace(reader, whole, tokensOf(whole.toUpper()), text, tokens);
            const int layer = reader.integer(place.layer, QStringLiteral("the layer of the node"));
            const int row = reader.integer(place.row, QStringLiteral("the row of the node"));
            const int column = reader.integer(place.column, QStringLiteral("the column of the node"));
            const double rate = reader.real(place.rate, QStringLiteral("Qdes of the node"));
            if (layer < 1 || layer > nlay || row < 1 || row > nrow || column < 1 || column > ncol)
                reader.refuse(QStringLiteral("the node [%1, %2, %3] lies outside the model grid").arg(layer).arg(row).arg(column));
            const NodeFields fields = readNodeFields(reader, place.rest, 0);
            if (!fields.passedOver.isEmpty())
                warnOfWordsPassedOver(reader, log, fields);
            Node node = newRecord(layer - 1, row - 1, column - 1);
            node.WellGUID.clear();
            node.wellname = site;
            readRateLimits(reader, fields, rate, node, limits);
            readNodeColumns(reader, rate, fields.positional, node, lossType);
            node.DD = node.IsHeadLimitOn && fields.words.contains(QStringLiteral("DD"));
            node.C = fields.cp && lossType == Nonlinear ? fields.afterCp.value(0) : 0.0;
            // The engine joins a node to the well before only when it has a radius or conductance.
            const bool multiNode =
                fields.words.contains(QStringLiteral("MN")) && std::fabs(fields.positional.value(1)) > 1e-25;
            if (multiNode && line == 0)
                reader.refuse(firstNodeJoinedProblem(period, carried.isEmpty()));
            if (!group.isEmpty() && !multiNode)
                closeImportedGroup(group, carried);
            group.append(node);
        }
        closeImportedGroup(group, carried);
        SaveCells(period, carried, true);
        largestPeriod = std::max(largestPeriod, int(carried.size()));
    }
    // The file is written with room for the most nodes of a period, which the engine reads alike.
    if (ModflowInputReader::roomFarFromRecords(maxWells, largestPeriod))
        reader.warn(log,
                    QStringLiteral("MXMNW is %1, and the stress periods hold at most %2 well nodes; the file is written "
                                   "with %2")
                        .arg(maxWells)
                        .arg(largestPeriod),
                    maxWellsLine);
    log << "....imported successfully.\r\n";
    SaveSettingsAndWells();
    return true;
}
