// The multi-node well 2 input file "modflow.mnw2", the model check and the import of MNW2 files.
#include "core/packages/mnw2/ZModflowMNW2Package.h"

#include "core/packages/base/WrittenUnitCheck.h"

#include "core/tree/ZItemLink.h"
#include "core/interaction/UserInteraction.h"
#include "core/formats/ModflowInputFile.h"
#include "core/formats/ListDirectedRecord.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowFileModel.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/packages/base/PackageFileSteps.h"
#include "core/packages/base/WellFile.h"
#include "core/packages/mnwi/ZModflowMNWIPackage.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

QString decimal(double value)
{
    return QString::number(value, 'G', 15);
}

QString lossTypeComment(int lossType)
{
    switch (lossType) {
    case MNW2Well::Thiem: return QStringLiteral("Rw");
    case MNW2Well::Skin: return QStringLiteral("Rw Rskin Kskin");
    case MNW2Well::General: return QStringLiteral("Rw B C P");
    case MNW2Well::SpecifyCwc: return QStringLiteral("CWC");
    default: return QString();
    }
}

// The node values the loss type gives per node, in the file's order.
QStringList lossValues(int lossType, const MNW2Node& node)
{
    switch (lossType) {
    case MNW2Well::Thiem: return {decimal(node.Rw)};
    case MNW2Well::Skin: return {decimal(node.Rw), decimal(node.Rskin), decimal(node.Kskin)};
    case MNW2Well::General: return {decimal(node.Rw), decimal(node.B), decimal(node.C), decimal(node.P)};
    case MNW2Well::SpecifyCwc: return {decimal(node.CWC)};
    default: return {};
    }
}

// Item 2c: every loss value is given per node.
QString item2c(int lossType)
{
    const int perNode = lossValues(lossType, MNW2Node()).size();
    if (perNode == 0)
        return QString();
    QStringList minusOnes;
    for (int i = 0; i < perNode; ++i)
        minusOnes << QStringLiteral("-1");
    return minusOnes.join(QLatin1Char(' ')) + QStringLiteral(" --- 2c. Data: {Rw Rskin Kskin B C P CWC}\r\n");
}

bool knownLossType(int lossType)
{
    return lossType >= MNW2Well::LossNone && lossType <= MNW2Well::SpecifyCwc;
}

QString nodeLines(const MNW2Well& well)
{
    if (!knownLossType(well.LossType))
        return QString();
    QList<MNW2Node> nodes = well.Nodes;
    const QString losses = lossTypeComment(well.LossType);
    QString text;
    if (well.NodeType == MNW2Well::ByNode) {
        std::stable_sort(nodes.begin(), nodes.end(),
                         [](const MNW2Node& a, const MNW2Node& b) { return a.Order < b.Order; });
        const QString comment = QStringLiteral("--- 2d-1. Data: LAY ROW COL%1 {PP}")
                                    .arg(losses.isEmpty() ? QString() : QLatin1Char(' ') + losses);
        for (const MNW2Node& node : qAsConst(nodes)) {
            QStringList fields = {QString::number(node.Layer + 1), QString::number(node.Row + 1),
                                  QString::number(node.Column + 1)};
            fields << lossValues(well.LossType, node) << (well.PPFLAG != 0 ? decimal(node.PP) : QString()) << comment;
            text += fields.join(QLatin1Char(' ')) + QStringLiteral("\r\n");
        }
        return text;
    }
    // The highest screen first: by the whole Ztop, screens of equal top in their stored order.
    std::stable_sort(nodes.begin(), nodes.end(), [](const MNW2Node& a, const MNW2Node& b) { return a.Ztop > b.Ztop; });
    const QString comment = QStringLiteral("--- 2d-2. Data: Ztop Zbotm ROW COL%1")
                                .arg(losses.isEmpty() ? QString() : QLatin1Char(' ') + losses);
    for (const MNW2Node& node : qAsConst(nodes)) {
        QStringList fields = {decimal(node.Ztop), decimal(node.Zbotm), QString::number(node.Row + 1),
                              QString::number(node.Column + 1)};
        fields << lossValues(well.LossType, node) << comment;
        text += fields.join(QLatin1Char(' ')) + QStringLiteral("\r\n");
    }
    return text;
}

int writtenPumpcap(const MNW2Well& well)
{
    return well.Pumpcap != 0 ? well.PumpCurve.size() : 0;
}

QString wellLines(const MNW2Well& well, const QString& writtenID)
{
    QString text = QStringLiteral("\"%1\" %2 --- 2a.Data : WELLID NNODES\r\n")
                       .arg(writtenID)
                       .arg(well.NodeType == MNW2Well::ByNode ? well.Nodes.size() : -well.Nodes.size());
    text += QStringLiteral("%1 %2 %3 %4 %5 --- 2b. Data: LOSSTYPE PUMPLOC Qlimit PPFLAG PUMPCAP\r\n")
                .arg(well.LossTypeText())
                .arg(well.Pumploc == MNW2Well::PumpByElevation ? -1 : well.Pumploc)
                .arg(well.Qlimit == 1 ? -1 : well.Qlimit)
                .arg(well.PPFLAG)
                .arg(writtenPumpcap(well));
    text += item2c(well.LossType);
    text += nodeLines(well);
    if (well.Pumploc == MNW2Well::PumpByLayer)
        text += QStringLiteral("%1 %2 %3 --- 2e. Data: PUMPLAY PUMPROW PUMPCOL\r\n")
                    .arg(well.PUMPLAY + 1)
                    .arg(well.PUMPROW + 1)
                    .arg(well.PUMPCOL + 1);
    else if (well.Pumploc == MNW2Well::PumpByElevation)
        text += QStringLiteral("%1 --- 2e. Data: Zpump\r\n").arg(decimal(well.Zpump));
    if (writtenPumpcap(well) > 0) {
        text += QStringLiteral("%1 %2 %3 %4 --- 2g. Data: Hlift LIFTq0 LIFTqmax HWtol\r\n")
                    .arg(decimal(well.Hlift), decimal(well.LIFTq0), decimal(well.LIFTqmax), decimal(well.HWtol));
        QList<MNW2Well::CurvePoint> curve = well.PumpCurve;
        std::stable_sort(curve.begin(), curve.end(),
                         [](const MNW2Well::CurvePoint& a, const MNW2Well::CurvePoint& b) { return a.first > b.first; });
        for (int i = 0; i < curve.size(); ++i)
            text += QStringLiteral("%1 %2 %3\r\n")
                        .arg(decimal(curve.at(i).first), decimal(curve.at(i).second),
                             i == 0 ? QStringLiteral(" --- 2h. Data: LIFTn Qn") : QString());
    }
    return text;
}

QString pumpingLines(const MNW2Well& well, const MNW2Pumping& pumping, const QString& writtenID)
{
    QString text;
    if (well.Pumpcap != 0)
        text = QStringLiteral("\"%1\" %2 %3  --- 4a. Data: WELLID Qdes CapMult\r\n")
                   .arg(writtenID, decimal(pumping.QDes), decimal(pumping.CapMult));
    else
        text = QStringLiteral("\"%1\" %2  --- 4a.Data: WELLID Qdes\r\n").arg(writtenID, decimal(pumping.QDes));
    if (well.Qlimit != 1)
        return text;
    if (pumping.QCut != 0)
        return text + QStringLiteral("%1 %2 %3 %4  --- 4b. Data: Hlim QCUT Qfrcmn Qfrcmx\r\n")
                          .arg(decimal(pumping.Hlim))
                          .arg(pumping.QCut)
                          .arg(decimal(pumping.Qfrcmn), decimal(pumping.Qfrcmx));
    return text + QStringLiteral("%1 %2  --- 4b. Data: Hlim QCUT\r\n").arg(decimal(pumping.Hlim)).arg(pumping.QCut);
}

}  // namespace

// ---- The input file ----

QString ZModflowMNW2Package::GetNameFileEntry()
{
    return kindNameFileLine();
}

QList<ZModflowMNW2Package::WrittenWell> ZModflowMNW2Package::writtenWells() const
{
    QList<WrittenWell> written;
    QSet<QString> taken;
    for (const MNW2Well& well : wells) {
        if (!isListed(well))
            continue;
        const QString id = uniqueName(MNW2Well::WrittenWellID(well.WellID),
                                      [&](const QString& name) { return taken.contains(name); });
        taken.insert(id);
        written.append({&well, id});
    }
    return written;
}

int ZModflowMNW2Package::writtenPrintFlag() const
{
    if (MNWPRNT != kPrintFollowsOutputControl)
        return MNWPRNT;
    return engineFiles().PrintInputValues() ? 2 : 0;
}

QString ZModflowMNW2Package::inputFileText() const
{
    const QList<WrittenWell> written = writtenWells();
    QList<const MNW2Well*> listed;
    QStringList ids;
    for (const WrittenWell& entry : written) {
        listed.append(entry.well);
        ids.append(entry.id);
    }
    QString text = PackageFileSteps::inputFileHeader(m_qsDescription) + QStringLiteral("\r\n");
    text += QStringLiteral("%1 %2 %3 --- 1. MNWMAX IWL2CB MNWPRNT {OPTION}\r\n")
                .arg(listed.size())
                .arg(writtenBudgetUnit())
                .arg(writtenPrintFlag());
    for (int i = 0; i < listed.size(); ++i)
        text += wellLines(*listed.at(i), ids.at(i));
    // A well is written in every period from its first pumping record on, with its latest, but
    // for the periods from a record that is not listed on, where the engine holds it inactive.
    QVector<const MNW2Pumping*> inEffect(listed.size(), nullptr);
    const int periods = grid().GetNumberOfStressPeriods();
    for (int period = 0; period < periods; ++period) {
        int itmp = 0;
        for (int i = 0; i < listed.size(); ++i) {
            const QList<MNW2Pumping>& records = listed.at(i)->Pumping;
            const auto own = std::find_if(records.cbegin(), records.cend(),
                                          [period](const MNW2Pumping& p) { return p.Period == period; });
            if (own != records.cend())
                inEffect[i] = own->ReservedInt ? &*own : nullptr;
            if (inEffect.at(i))
                ++itmp;
        }
        text += QStringLiteral("%1 --- 3. Data Itmp for period %2\r\n").arg(itmp).arg(period + 1);
        for (int i = 0; i < listed.size(); ++i)
            if (inEffect.at(i))
                text += pumpingLines(*listed.at(i), *inEffect.at(i), ids.at(i));
    }
    return text;
}

int ZModflowMNW2Package::WriteInputFile(QTextStream* log, const QString& folder)
{
    if (!rebuildWanted())
        return -1;
    // The file is written from the project: wells edited in memory are stored first.
    if (isModified() && isDataLoaded() && loadedPeriod() != -2)
        SaveData(-1, -1, -1);
    LoadData(grid().currentStressPeriod, -1, -1, true, false);
    const int status = PackageFileSteps::buildInputFile(*this, log, PackageFileSteps::folderOfFiles(folder),
                                                        [&](QTextStream& out) {
                                                            out << inputFileText();
                                                            return true;
                                                        });
    m_mnwi->setRebuildWanted(true);
    m_mnwi->WriteInputFile(log, folder);
    return status;
}

bool ZModflowMNW2Package::CheckModelData(QTextStream* report)
{
    if (!report)
        return false;
    *report << m_qsDescription << "\r\n";
    const ZModflowPackage* mnw1 = packageSet().typedPackage(PackageKind::MNW1);
    if (Active && mnw1 && mnw1->Active) {
        *report << tr("  [Error] The packages %1 and %2 are both active; MODFLOW stops when both are used. "
                      "Deactivate one of them.")
                       .arg(mnw1->m_qsDisplayName, m_qsDisplayName)
                << "\r\n";
        return false;
    }
    *report << "  [Pass]\r\n";
    return true;
}

// ---- The import ----

namespace {

// The limits of item 2f, carried into the pumping records of the well.
struct PumpingLimits {
    bool given = false;
    double Hlim = 0.0;
    int QCut = 0;
    double Qfrcmn = 0.01;
    double Qfrcmx = 0.05;
};

// The variables of one call of the engine's MNW2 read, by their names there: the call of stress
// period 1 reads items 2a to 2h and the period's items 3 to 4b, each later period's call its own.
// A null value or a slash leaves a variable as the call last set it; one the call has not set
// yet holds memory the engine never set, and is refused. A variable the engine sets in ways the
// import does not follow (the layer of a screen's search) is forgotten.
class EngineVariables
{
public:
    void startCall()
    {
        m_numbers.clear();
        m_words.clear();
    }
    void set(const QString& name, double value) { m_numbers.insert(name, value); }
    void forget(const QString& name) { m_numbers.remove(name); }

    // The item i of the record as the variable `name` takes it, refused naming `what` (the
    // item's name in the file's documentation, the variable's when not given).
    double real(const ListDirectedRecord& record, int i, const QString& name, const QString& what = {})
    {
        if (record.isValue(i)) {
            const double value = record.real(i, shown(name, what));
            m_numbers.insert(name, value);
            return value;
        }
        return held(m_numbers, record, i, name, what);
    }
    int integer(const ListDirectedRecord& record, int i, const QString& name, const QString& what = {})
    {
        if (record.isValue(i)) {
            const int value = record.integer(i, shown(name, what));
            m_numbers.insert(name, value);
            return value;
        }
        return int(held(m_numbers, record, i, name, what));
    }
    QString word(const ListDirectedRecord& record, int i, const QString& name, const QString& what = {})
    {
        if (record.isValue(i)) {
            const QString zeroRepeat = ListDirectedRecord::zeroRepeatProblem(record.at(i).text);
            if (!zeroRepeat.isEmpty())
                record.refuseAt(i, zeroRepeat);
            const QString value = record.word(i, shown(name, what));
            m_words.insert(name, value);
            return value;
        }
        return held(m_words, record, i, name, what);
    }

private:
    static QString shown(const QString& name, const QString& what) { return what.isEmpty() ? name : what; }
    template <class Value>
    static Value held(const QHash<QString, Value>& values, const ListDirectedRecord& record, int i, const QString& name,
                      const QString& what)
    {
        const auto found = values.constFind(name);
        if (found == values.cend())
            record.refuseAt(i, record.unsetProblem(i, shown(name, what)));
        return found.value();
    }

    QHash<QString, double> m_numbers;
    QHash<QString, QString> m_words;
};

// Reads an MNW2 file as the engine does: item 1 with its word reader (URWORD), every later item
// by a list-directed READ of its variables, which runs on over the lines it needs. The log names
// each item and the line a refusal stands at.
class Mnw2Lines
{
public:
    Mnw2Lines(ModflowInputReader& reader, QTextStream& log) : m_reader(reader), m_log(log) {}

    void announce(const QString& item)
    {
        m_item = item;
        m_log << "....Read " << item << "\r\n";
    }
    // The next line; a file that ends before it is refused, naming the item.
    QString line()
    {
        QString text;
        if (!m_reader.next(text)) {
            logError(m_reader.lineNumber() + 1);
            m_reader.required(m_item);
        }
        return text;
    }
    // READ(in,*) of the engine's variables `names` from the next line on.
    ListDirectedRecord read(int count)
    {
        ListDirectedRecord record = ListDirectedRecord::read(m_reader, line(), count, m_item);
        m_lastLine = record.lastLine();
        return record;
    }
    // The engine's BACKSPACE after a read: its last line is read again by the next one.
    void backspace() { m_reader.pushBack(m_lastLine); }
    void require(bool valid, const QString& detail = QString())
    {
        if (valid)
            return;
        logError(m_reader.lineNumber());
        m_reader.refuse(QStringLiteral("the line does not contain valid data for %1").arg(m_item) +
                        (detail.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(detail.trimmed())));
    }
    // A value the engine stops on: the line read last is refused for it.
    [[noreturn]] void refuse(const QString& problem)
    {
        logError(m_reader.lineNumber());
        m_reader.refuse(problem);
    }
    int wordInteger(const QString& word, const QString& what) { return m_reader.integer(word, what); }
    int lineNumber() const { return m_reader.lineNumber(); }
    // A line read otherwise than it stands: one warning line of the log.
    void warn(int line, const QString& repair) { m_reader.warn(m_log, repair, line); }
    EngineVariables& variables() { return m_variables; }

private:
    void logError(int line)
    {
        m_log << QStringLiteral("....Error: Line %1 does not contain valid data.\r\n").arg(line);
    }

    ModflowInputReader& m_reader;
    QTextStream& m_log;
    QString m_item = QStringLiteral("1. Data: MNWMAX IWL2CB MNWPRNT {OPTION}");
    QString m_lastLine;
    EngineVariables m_variables;
};

// The well's loss values of item 2c. The engine reads a node's own value, after LAY ROW COL (or
// Ztop Zbotm ROW COL), for Rw, Rskin, Kskin or CWC not above 0 and for B, C or P below 0; the
// others the node takes from the well.
struct LossValues {
    struct Value {
        const char* name;      // the well's variable; the node's is nodeName
        const char* nodeName;
        double MNW2Node::*field;
        bool (*perNode)(double);
    };
    static bool notAboveZero(double v) { return v <= 0; }
    static bool belowZero(double v) { return v < 0; }
    static const std::vector<Value>& values()
    {
        static const std::vector<Value> all = {
            {"Rw", "RwNode", &MNW2Node::Rw, notAboveZero},       {"Rskin", "RskinNode", &MNW2Node::Rskin, notAboveZero},
            {"Kskin", "KskinNode", &MNW2Node::Kskin, notAboveZero}, {"B", "BNode", &MNW2Node::B, belowZero},
            {"C", "CNode", &MNW2Node::C, belowZero},              {"P", "PNode", &MNW2Node::P, belowZero},
            {"CWC", "CWCNode", &MNW2Node::CWC, notAboveZero}};
        return all;
    }
    // The values item 2c gives for a loss type, in the engine's order.
    static QStringList namesOf(int lossType)
    {
        switch (lossType) {
        case MNW2Well::Thiem: return {"Rw"};
        case MNW2Well::Skin: return {"Rw", "Rskin", "Kskin"};
        case MNW2Well::General: return {"Rw", "B", "C", "P"};
        case MNW2Well::SpecifyCwc: return {"CWC"};
        default: return {};
        }
    }

    QHash<QString, double> read;  // by the well's variable name

    // The node values the line gives after its place, in the engine's order.
    QList<const Value*> perNodeValues() const
    {
        QList<const Value*> given;
        for (const Value& v : values())
            if (read.contains(QLatin1String(v.name)) && v.perNode(read.value(QLatin1String(v.name))))
                given << &v;
        return given;
    }
    // The node's values: from the record at `position` on where the engine reads them, else the
    // well's, which the engine sets the node's variables to.
    void fill(MNW2Node& node, EngineVariables& variables, const ListDirectedRecord& record, int& position) const
    {
        for (const Value& v : values()) {
            const QString name = QLatin1String(v.name);
            if (!read.contains(name))
                continue;
            const double wellValue = read.value(name);
            if (v.perNode(wellValue)) {
                node.*v.field = variables.real(record, position++, QLatin1String(v.nodeName), name);
            } else {
                node.*v.field = wellValue;
                variables.set(QLatin1String(v.nodeName), wellValue);
            }
        }
    }
};

LossValues readLossValues(Mnw2Lines& in, int lossType)
{
    LossValues loss;
    const QStringList names = LossValues::namesOf(lossType);
    if (names.isEmpty())
        return loss;
    in.announce(QStringLiteral("2c. Data: {Rw Rskin Kskin B C P CWC}"));
    const ListDirectedRecord record = in.read(names.size());
    for (int i = 0; i < names.size(); ++i)
        loss.read.insert(names.at(i), in.variables().real(record, i, names.at(i)));
    // The engine stops on these.
    if (lossType != MNW2Well::SpecifyCwc && loss.read.value("Rw") == 0)
        in.refuse(QStringLiteral("Rw is 0; the engine requires a well radius other than 0"));
    if (lossType == MNW2Well::Skin && (loss.read.value("Rskin") == 0 || loss.read.value("Kskin") == 0))
        in.refuse(QStringLiteral("Rskin or Kskin is 0; the engine requires both to be other than 0"));
    const double p = loss.read.value("P");
    if (lossType == MNW2Well::General && p > 0 && (p < 1 || p > 3.5))
        in.refuse(QStringLiteral("P is %1; the engine requires P from 1 to 3.5").arg(p));
    return loss;
}

// The engine stops on a node outside the grid ("MNW2 Node not in grid").
void requireNodeInGrid(Mnw2Lines& in, const ModelGrid& grid, int layer, int row, int column)
{
    const int layers = grid.GetNumberOfLayers();
    const int rows = grid.GetNumberOfRows();
    const int columns = grid.GetNumberOfColumns();
    if (layer < 1 || layer > layers || row < 1 || row > rows || column < 1 || column > columns)
        in.refuse(QStringLiteral("the node [%1, %2, %3] lies outside the model grid of %4 layers, %5 rows and %6 columns")
                      .arg(layer).arg(row).arg(column).arg(layers).arg(rows).arg(columns));
}

// A screen finds its layers from its elevations: its row and column are checked.
void requireScreenInGrid(Mnw2Lines& in, const ModelGrid& grid, int row, int column)
{
    const int rows = grid.GetNumberOfRows();
    const int columns = grid.GetNumberOfColumns();
    if (row < 1 || row > rows || column < 1 || column > columns)
        in.refuse(QStringLiteral("the screen's row %1 and column %2 lie outside the model grid of %3 rows and %4 columns")
                      .arg(row).arg(column).arg(rows).arg(columns));
}

// Items 2d-1, a node by its cell: LAY ROW COL, the node's loss values, PP where PPFLAG is not 0.
void readCellNodes(Mnw2Lines& in, MNW2Well& well, int nnodes, int ppflag, const LossValues& loss,
                   const ModelGrid& grid)
{
    EngineVariables& v = in.variables();
    const int lossCount = loss.perNodeValues().size();
    for (int i = 1; i <= nnodes; ++i) {
        in.announce(QStringLiteral("2d-1. Data: LAY ROW COL {Rw Rskin Kskin B C P CWC PP} for node %1").arg(i));
        const ListDirectedRecord record = in.read(3 + lossCount + (ppflag != 0 ? 1 : 0));
        MNW2Node node;
        node.Order = i - 1;
        const int layer = v.integer(record, 0, QStringLiteral("IL"), QStringLiteral("LAY"));
        const int row = v.integer(record, 1, QStringLiteral("IR"), QStringLiteral("ROW"));
        const int column = v.integer(record, 2, QStringLiteral("IC"), QStringLiteral("COL"));
        int position = 3;
        loss.fill(node, v, record, position);
        if (ppflag != 0)
            node.PP = v.real(record, position, QStringLiteral("PP"));
        requireNodeInGrid(in, grid, layer, row, column);
        node.Layer = layer - 1;
        node.Row = row - 1;
        node.Column = column - 1;
        if (i == 1) {
            well.PUMPLAY = node.Layer;
            well.PUMPROW = node.Row;
            well.PUMPCOL = node.Column;
        }
        well.Nodes.append(node);
    }
}

// Items 2d-2, a screen by its elevations: Ztop Zbotm ROW COL and the node's loss values.
void readScreenNodes(Mnw2Lines& in, MNW2Well& well, int screens, const LossValues& loss, const ModelGrid& grid)
{
    EngineVariables& v = in.variables();
    const int lossCount = loss.perNodeValues().size();
    for (int i = 1; i <= screens; ++i) {
        in.announce(QStringLiteral("2d-2. Data: Ztop Zbotm ROW COL {Rw Rskin Kskin B C P CWC} for node %1").arg(i));
        const ListDirectedRecord record = in.read(4 + lossCount);
        MNW2Node node;
        node.Ztop = v.real(record, 0, QStringLiteral("Ztop"));
        node.Zbotm = v.real(record, 1, QStringLiteral("Zbotm"));
        const int row = v.integer(record, 2, QStringLiteral("IR"), QStringLiteral("ROW"));
        const int column = v.integer(record, 3, QStringLiteral("IC"), QStringLiteral("COL"));
        int position = 4;
        loss.fill(node, v, record, position);
        requireScreenInGrid(in, grid, row, column);
        node.Row = row - 1;
        node.Column = column - 1;
        const double modelBottom =
            grid.discretization->GetCellBottom(node.Column, node.Row, grid.GetNumberOfLayers() - 1);
        if (node.Ztop <= modelBottom)
            in.refuse(QStringLiteral("Ztop %1 lies at or below the bottom of the model (%2); the engine stops on it")
                          .arg(node.Ztop).arg(modelBottom));
        if (!well.Nodes.isEmpty()) {
            const MNW2Node& above = well.Nodes.last();
            if (node.Ztop > above.Zbotm)
                in.refuse(QStringLiteral("the top of the interval (%1) lies above the bottom of the interval before "
                                         "it (%2); the engine requires the intervals from the top down")
                              .arg(node.Ztop).arg(above.Zbotm));
            if (node.Row != above.Row || node.Column != above.Column)
                in.refuse(QStringLiteral("the intervals of a well of NNODES < 0 must lie in one row and column"));
        }
        well.Nodes.append(node);
    }
    // The engine finds the screens' layers with IL.
    v.forget(QStringLiteral("IL"));
    bool found = false;
    const MNW2Node top = well.GetTopNode(&grid, found);
    if (found) {
        well.PUMPLAY = top.Layer;
        well.PUMPROW = top.Row;
        well.PUMPCOL = top.Column;
    }
}

// Item 2f, or 4b of a period (`ofPeriod`): Hlim QCUT, read again with Qfrcmn Qfrcmx for a QCUT
// other than 0 (the engine steps back a line to read them); the engine also stops on Qfrcmn
// above Qfrcmx in a period.
PumpingLimits readLimits(Mnw2Lines& in, const QString& item, bool ofPeriod)
{
    in.announce(item);
    EngineVariables& v = in.variables();
    const ListDirectedRecord first = in.read(2);
    v.real(first, 0, QStringLiteral("Hlim"));
    const int qcut = v.integer(first, 1, QStringLiteral("QCUT"));
    in.backspace();
    const ListDirectedRecord all = in.read(qcut != 0 ? 4 : 2);
    PumpingLimits limits;
    limits.given = true;
    limits.Hlim = v.real(all, 0, QStringLiteral("Hlim"));
    limits.QCut = v.integer(all, 1, QStringLiteral("QCUT"));
    if (qcut != 0) {
        limits.Qfrcmn = v.real(all, 2, QStringLiteral("Qfrcmn"));
        limits.Qfrcmx = v.real(all, 3, QStringLiteral("Qfrcmx"));
    } else {
        v.set(QStringLiteral("Qfrcmn"), 0.0);
        v.set(QStringLiteral("Qfrcmx"), 0.0);
    }
    if (limits.QCut < 0 && (limits.Qfrcmn > 1 || limits.Qfrcmx > 1))
        in.refuse(QStringLiteral("Qfrcmn %1 or Qfrcmx %2 is above 1; as fractions of Qdes (QCUT < 0) the engine "
                                 "takes them up to 1")
                      .arg(limits.Qfrcmn).arg(limits.Qfrcmx));
    if (ofPeriod && limits.QCut < 0 && limits.Qfrcmn > limits.Qfrcmx)
        in.refuse(QStringLiteral("Qfrcmn %1 is above Qfrcmx %2; the engine stops on it").arg(limits.Qfrcmn).arg(limits.Qfrcmx));
    return limits;
}

void applyLimits(const PumpingLimits& limits, MNW2Pumping& pumping)
{
    if (!limits.given)
        return;
    pumping.Hlim = limits.Hlim;
    pumping.QCut = limits.QCut;
    if (limits.QCut != 0) {
        pumping.Qfrcmn = limits.Qfrcmn;
        pumping.Qfrcmx = limits.Qfrcmx;
    }
}

// What the periods of a file need of each of its wells: its name as item 2a gives it (the name
// item 4a uses), item 2f's limits and the flags as the engine keeps them.
struct ImportedWell {
    QString nameAsRead;
    PumpingLimits limits;
    int qlimit = 0;
    int pumpcap = 0;
};

struct Item1 {
    int mnwmax = 0;
    int nodtot = 0;  // as the file gives it (after a negative MNWMAX), else 0
    int iwl2cb = 0;
    int mnwprnt = 0;
    int auxiliaries = 0;  // the engine reads at most 5
};

// The words of a line as the engine's word reader (URWORD) cuts them: at blanks, commas and tabs,
// a word in single quotes whole.
QStringList urwordWords(const QString& line)
{
    QStringList words;
    const auto isSeparator = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char(',') || c == QLatin1Char('\t'); };
    int at = 0;
    while (true) {
        while (at < line.size() && isSeparator(line.at(at)))
            ++at;
        if (at >= line.size())
            return words;
        if (line.at(at) == QLatin1Char('\'')) {
            const int close = line.indexOf(QLatin1Char('\''), at + 1);
            const int stop = close < 0 ? line.size() : close;
            words << line.mid(at + 1, stop - at - 1);
            at = stop + 1;
            continue;
        }
        int stop = at;
        while (stop < line.size() && !isSeparator(line.at(stop)))
            ++stop;
        words << line.mid(at, stop - at);
        at = stop;
    }
}

// Item 1 as the engine reads it: the first line not starting with "#" (a blank one too), cut by
// its word reader: MNWMAX (below 0 its size, with NODTOT after it), IWL2CB and MNWPRNT, a word
// the line lacks read as 0; then AUX or AUXILIARY words, each with a name, whose values the
// periods' lines give but which are not kept.
Item1 readItem1(Mnw2Lines& in)
{
    QString line;
    do {
        line = in.line();
    } while (line.startsWith(QLatin1Char('#')));
    in.announce(QStringLiteral("1. Data: MNWMAX IWL2CB MNWPRNT {OPTION}"));
    const QStringList words = urwordWords(line);
    int at = 0;
    const auto next = [&](const QString& what) { return at < words.size() ? in.wordInteger(words.at(at++), what) : 0; };
    Item1 item;
    item.mnwmax = next(QStringLiteral("MNWMAX"));
    if (item.mnwmax < 0) {
        item.nodtot = next(QStringLiteral("NODTOT"));
        item.mnwmax = -item.mnwmax;
    }
    item.iwl2cb = next(QStringLiteral("IWL2CB"));
    item.mnwprnt = next(QStringLiteral("MNWPRNT"));
    for (; at < words.size(); at += 2) {
        const QString option = words.at(at).toUpper();
        if (option != QLatin1String("AUX") && option != QLatin1String("AUXILIARY"))
            break;
        if (item.auxiliaries < 5)
            ++item.auxiliaries;
        in.warn(in.lineNumber(), QStringLiteral("the auxiliary variable %1 is not kept; the file is written without it")
                                     .arg(words.value(at + 1)));
    }
    return item;
}

// The engine's arrays of the wells (their values, capacity tables, names and rate limits) and of
// the nodes (NODTOT, else room for every layer of each well and some), allocated once item 1 is
// read: where they need more memory than it is given, item 1 is refused.
void requireWellRoom(Mnw2Lines& in, const Item1& item, int nlay)
{
    const int wellValues = 30 + item.auxiliaries;
    const QString wells = ModflowInputReader::roomProblem(
        QStringLiteral("MNWMAX"), item.mnwmax, QStringLiteral("wells"), 8 * (wellValues + 54) + 32,
        QStringLiteral("MNW2's %1 values and CapTable's 54 of 8 bytes, WELLID's 20 characters and LIMQ's 3 whole "
                       "numbers")
            .arg(wellValues));
    if (!wells.isEmpty())
        in.refuse(wells);
    const bool given = item.nodtot != 0;
    const qint64 nodes = given ? qint64(item.nodtot) : qint64(item.mnwmax) * nlay + 10 * qint64(nlay) + 25;
    const QString room = ModflowInputReader::roomProblem(
        given ? QStringLiteral("NODTOT") : QStringLiteral("MNWMAX x NLAY + 10 x NLAY + 25 (NODTOT)"), nodes,
        QStringLiteral("well nodes"), 360, QStringLiteral("MNWNOD's 34 values and MNWINT's 11, 8 bytes each"));
    if (!room.isEmpty())
        in.refuse(room);
}

void readPumpLocation(Mnw2Lines& in, MNW2Well& well, int pumploc)
{
    if (pumploc == 0)
        return;
    in.announce(QStringLiteral("2e. Data: {PUMPLAY PUMPROW PUMPCOL} {Zpump}"));
    EngineVariables& v = in.variables();
    if (pumploc > 0) {
        const ListDirectedRecord record = in.read(3);
        well.PUMPLAY = v.integer(record, 0, QStringLiteral("PUMPLAY")) - 1;
        well.PUMPROW = v.integer(record, 1, QStringLiteral("PUMPROW")) - 1;
        well.PUMPCOL = v.integer(record, 2, QStringLiteral("PUMPCOL")) - 1;
    } else {
        well.Zpump = v.real(in.read(1), 0, QStringLiteral("Zpump"));
        // The engine finds the pump's node with IL, IR and IC.
        for (const char* name : {"IL", "IR", "IC"})
            v.forget(QLatin1String(name));
    }
}

void readPumpCurve(Mnw2Lines& in, MNW2Well& well, int pumpcap)
{
    if (pumpcap <= 0)
        return;
    EngineVariables& v = in.variables();
    in.announce(QStringLiteral("2g. Data: Hlift LIFTq0 LIFTqmax HWtol"));
    const ListDirectedRecord g = in.read(4);
    well.Hlift = v.real(g, 0, QStringLiteral("Hlift"));
    well.LIFTq0 = v.real(g, 1, QStringLiteral("LIFTq0"));
    well.LIFTqmax = v.real(g, 2, QStringLiteral("LIFTqdes"), QStringLiteral("LIFTqmax"));
    well.HWtol = v.real(g, 3, QStringLiteral("HWtol"));
    in.announce(QStringLiteral("2h. Data: LIFTn Qn"));
    for (int k = 0; k < pumpcap; ++k) {
        const ListDirectedRecord h = in.read(2);
        const double lift = v.real(h, 0, QStringLiteral("LIFTn"));
        const double rate = v.real(h, 1, QStringLiteral("Qn"));
        // The engine checks its capacity table from LIFTq0 to the last entry but one.
        if (k + 1 < pumpcap) {
            const double liftBefore = k == 0 ? well.LIFTq0 : well.PumpCurve.last().first;
            const double rateBefore = k == 0 ? 0.0 : std::abs(well.PumpCurve.last().second);
            if (lift > liftBefore)
                in.refuse(QStringLiteral("LIFTn %1 is above the lift before it (%2); the engine requires the capacity "
                                         "table's lifts in descending order")
                              .arg(lift)
                              .arg(liftBefore));
            if (std::abs(rate) < rateBefore)
                in.refuse(QStringLiteral("Qn %1 is below the rate before it (%2); the engine requires the capacity "
                                         "table's rates in ascending order")
                              .arg(std::abs(rate))
                              .arg(rateBefore));
        }
        well.PumpCurve.append({lift, rate});
    }
}

int lossTypeOf(Mnw2Lines& in, const QString& text, int nnodes)
{
    const int lossType = MNW2Well::LossTypeFromText(text);
    const QString upper = text.toUpper();
    if (lossType == MNW2Well::LossNone && upper != QLatin1String("NONE"))
        in.refuse(QStringLiteral("LOSSTYPE \"%1\" is none of NONE, THIEM, SKIN, GENERAL and SPECIFYCWC").arg(text));
    if (lossType == MNW2Well::LossNone && nnodes != 1)
        in.refuse(QStringLiteral("LOSSTYPE NONE with NNODES %1; the engine requires NNODES 1 for it").arg(nnodes));
    return lossType;
}

// Items 2a to 2h of the file's MNWMAX wells: the wells appended to `wells`, named by `uniqueName`.
QList<ImportedWell> readWells(Mnw2Lines& in, int mnwmax, const ModelGrid& grid,
                              const std::function<QString(const QString&)>& uniqueName, QList<MNW2Well>& wells)
{
    EngineVariables& v = in.variables();
    v.startCall();
    QList<ImportedWell> read;
    for (int n = 0; n < mnwmax; ++n) {
        MNW2Well well;
        ImportedWell own;
        in.announce(QStringLiteral("2a.Data : WELLID NNODES"));
        const ListDirectedRecord a = in.read(2);
        own.nameAsRead = v.word(a, 0, QStringLiteral("WELLID"));
        const int nnodes = v.integer(a, 1, QStringLiteral("NNODES"));
        const QString engineName = MNW2Well::WrittenWellID(own.nameAsRead);
        for (const ImportedWell& before : qAsConst(read))
            if (MNW2Well::WrittenWellID(before.nameAsRead) == engineName)
                in.refuse(QStringLiteral("the WELLID %1 is given twice; the engine requires each well's name "
                                         "(upper case, 20 characters) to be unique")
                              .arg(engineName));
        well.WellID = uniqueName(own.nameAsRead);
        well.NodeType = nnodes < 1 ? MNW2Well::ScreenInterval : MNW2Well::ByNode;

        in.announce(QStringLiteral("2b. Data: LOSSTYPE PUMPLOC Qlimit PPFLAG PUMPCAP"));
        const ListDirectedRecord b = in.read(5);
        const QString lossText = v.word(b, 0, QStringLiteral("LOSSTYPE"));
        const int pumploc = v.integer(b, 1, QStringLiteral("PUMPLOC"));
        own.qlimit = v.integer(b, 2, QStringLiteral("Qlimit"));
        int ppflag = v.integer(b, 3, QStringLiteral("PPFLAG"));
        own.pumpcap = v.integer(b, 4, QStringLiteral("PUMPCAP"));
        well.LossType = lossTypeOf(in, lossText, nnodes);
        if (own.pumpcap > 25)
            in.refuse(QStringLiteral("PUMPCAP is %1; the engine takes at most 25").arg(own.pumpcap));
        well.Pumploc = pumploc == 0  ? MNW2Well::PumpAtTopNode
                       : pumploc > 0 ? MNW2Well::PumpByLayer
                                     : MNW2Well::PumpByElevation;
        well.Qlimit = own.qlimit;
        // The engine computes no partial penetration of a SPECIFYCWC well and sets its PPFLAG to 0.
        if (well.LossType == MNW2Well::SpecifyCwc && ppflag > 0) {
            ppflag = 0;
            v.set(QStringLiteral("PPFLAG"), 0);
        }
        well.PPFLAG = ppflag != 0 ? 1 : 0;
        // The engine reads a pump-capacity table, and each period's CapMult, for a PUMPCAP above 0 only.
        well.Pumpcap = own.pumpcap > 0 ? 1 : 0;
        if (own.pumpcap < 0)
            in.warn(in.lineNumber(), QStringLiteral("PUMPCAP is %1; kept as 0, as the engine reads no pump-capacity "
                                                    "table for a PUMPCAP below 1")
                                         .arg(own.pumpcap));

        const LossValues loss = readLossValues(in, well.LossType);
        well.Nodes.clear();
        if (nnodes > 0)
            readCellNodes(in, well, nnodes, ppflag, loss, grid);
        else if (nnodes < 0)
            readScreenNodes(in, well, -nnodes, loss, grid);
        readPumpLocation(in, well, pumploc);
        v.set(QStringLiteral("Qfrcmn"), 0.0);
        v.set(QStringLiteral("Qfrcmx"), 0.0);
        if (own.qlimit > 0)
            own.limits = readLimits(in, QStringLiteral("2f. Data: Hlim QCUT {Qfrcmn Qfrcmx}"), false);
        readPumpCurve(in, well, own.pumpcap);
        wells.append(well);
        read.append(own);
    }
    return read;
}

// The well's record of the pumping record's period, which a later line of the period replaces.
void replacePeriodRecord(MNW2Well& well, const MNW2Pumping& pumping)
{
    for (MNW2Pumping& record : well.Pumping)
        if (record.Period == pumping.Period)
            record = pumping;
}

// Item 4a: the engine reads WELLNAME and Qdes, steps back a line and reads them again with
// CapMult (a PUMPCAP other than 0) and the auxiliary values. The well's index in `byName` and
// its Qdes and CapMult.
struct DesiredRate {
    int index = -1;
    QString name;
    double qdes = 0.0;
    double capMult = 0.0;
};

DesiredRate readDesiredRate(Mnw2Lines& in, const QHash<QString, int>& byName, const QList<ImportedWell>& read,
                            int firstIndex, int auxiliaries)
{
    EngineVariables& v = in.variables();
    const ListDirectedRecord first = in.read(2);
    DesiredRate rate;
    rate.name = MNW2Well::WrittenWellID(v.word(first, 0, QStringLiteral("WELLNAME"), QStringLiteral("WELLID")).simplified());
    v.real(first, 1, QStringLiteral("Qdes"));
    in.require(byName.contains(rate.name), QStringLiteral("           WellID %1 was not defined in 2a. Data.").arg(rate.name));
    in.backspace();
    rate.index = byName.value(rate.name);
    const int pumpcap = read.at(rate.index - firstIndex).pumpcap;
    v.set(QStringLiteral("PUMPCAP"), pumpcap);
    const ListDirectedRecord all = in.read(2 + (pumpcap != 0 ? 1 : 0) + auxiliaries);
    // The name read again is the well's only where it stood on the first line of the record.
    v.word(all, 0, QStringLiteral("WELLNAME"), QStringLiteral("WELLID"));
    rate.qdes = v.real(all, 1, QStringLiteral("Qdes"));
    if (pumpcap != 0)
        rate.capMult = v.real(all, 2, QStringLiteral("CapMult"));
    // The auxiliary values go to the well's own storage (a null keeps it): they must be numbers.
    for (int k = 0, at = 2 + (pumpcap != 0 ? 1 : 0); k < auxiliaries; ++k, ++at)
        if (all.isValue(at))
            all.real(at, QStringLiteral("auxiliary value %1").arg(k + 1));
    return rate;
}

// For a pumping well of a capacity table (CapMult above 0), the engine compares Qdes with the
// table's entry PUMPCAP + 1, the last rate of item 2h, and stops on a smaller one; a PUMPCAP below
// 0 names no entry of the table.
void requireRateInCapacityTable(Mnw2Lines& in, const MNW2Well& well, int pumpcap, const DesiredRate& rate)
{
    if (pumpcap == 0 || !(rate.capMult > 0.0) || !(rate.qdes < 0.0))
        return;
    if (pumpcap < 0)
        in.refuse(QStringLiteral("CapMult is %1 and Qdes %2 with PUMPCAP %3; the engine compares Qdes with entry %4 "
                                 "of the well's capacity table, which has none")
                      .arg(rate.capMult)
                      .arg(rate.qdes)
                      .arg(pumpcap)
                      .arg(pumpcap + 1));
    const double tableRate = std::abs(well.PumpCurve.last().second) * rate.capMult;
    if (std::abs(rate.qdes) < tableRate)
        in.refuse(QStringLiteral("Qdes %1 is below the capacity table's last rate times CapMult (%2); the engine "
                                 "stops: \"Qdes(Qmax) value < capacity table value\"")
                      .arg(rate.qdes)
                      .arg(tableRate));
}

// Items 3 to 4b of every stress period: the pumping records of the wells read (the last
// read.size() of `wells`). As the engine reads it, a well that a period's list (ITMP >= 0)
// leaves out is inactive in that period: it gets a record that is not listed.
void readPeriods(Mnw2Lines& in, int periods, int auxiliaries, const QList<ImportedWell>& read, QList<MNW2Well>& wells)
{
    // Item 4a names a well as the engine compares names: upper case, 20 characters.
    const int firstIndex = wells.size() - read.size();
    QHash<QString, int> byName;
    for (int i = 0; i < read.size(); ++i)
        byName.insert(MNW2Well::WrittenWellID(read.at(i).nameAsRead), firstIndex + i);
    const auto newRecord = [&](int index, int period, double rate) {
        MNW2Pumping pumping;
        applyLimits(read.at(index - firstIndex).limits, pumping);
        pumping.Period = period;
        pumping.QDes = rate;
        return pumping;
    };
    EngineVariables& v = in.variables();
    QStringList previous;
    for (int p = 0; p < periods; ++p) {
        // Stress period 1 reads on in the call that read the wells.
        if (p > 0)
            v.startCall();
        in.announce(QStringLiteral("3. Data: ITMP for stress period %1").arg(p + 1));
        const int itmp = v.integer(in.read(1), 0, QStringLiteral("ITMP"));
        if (itmp < 0)
            continue;
        QStringList current;
        QList<int> listedOnLine;
        for (int k = 0; k < itmp; ++k) {
            in.announce(
                QStringLiteral("4a. Data: WELLID Qdes {CapMult} {Cprime} {xyz} for stress period %1").arg(p + 1));
            const int line = in.lineNumber() + 1;
            const DesiredRate rate = readDesiredRate(in, byName, read, firstIndex, auxiliaries);
            const ImportedWell& own = read.at(rate.index - firstIndex);
            MNW2Well& well = wells[rate.index];
            requireRateInCapacityTable(in, well, own.pumpcap, rate);
            MNW2Pumping pumping = newRecord(rate.index, p, rate.qdes);
            if (well.Pumpcap != 0)
                pumping.CapMult = rate.capMult;
            v.set(QStringLiteral("Qlimit"), own.qlimit);
            if (own.qlimit < 0)
                applyLimits(
                    readLimits(in, QStringLiteral("4b. Data: Hlim QCUT {Qfrcmn Qfrcmx} for stress period %1").arg(p + 1),
                               true),
                    pumping);
            if (const int earlier = current.indexOf(rate.name); earlier >= 0) {
                replacePeriodRecord(well, pumping);
                in.warn(line, QStringLiteral("the WELLID %1 is listed again in stress period %2 (first on line %3); as the "
                                             "engine, which sets the well anew from each line, the import keeps this "
                                             "line's Qdes %4 for the well once")
                                  .arg(rate.name)
                                  .arg(p + 1)
                                  .arg(listedOnLine.at(earlier))
                                  .arg(pumping.QDes));
                continue;
            }
            well.Pumping.append(pumping);
            current << rate.name;
            listedOnLine << line;
        }
        for (const QString& name : qAsConst(previous))
            if (!current.contains(name)) {
                const int index = byName.value(name);
                MNW2Pumping off = newRecord(index, p, 0.0);
                off.ReservedInt = 0;
                wells[index].Pumping.append(off);
            }
        previous = current;
    }
}

}  // namespace

bool ZModflowMNW2Package::ImportModflow2000File(QTextStream& log, const QString& fileName)
{
    log << tr("Import %1 %2\r\n").arg(m_qsDescription, fileName);
    if (!grid().discretization)
        return false;
    // Appended wells keep the names of those already stored.
    LoadData(grid().currentStressPeriod, -1, -1, true, false);
    QList<MNW2Well> imported;
    Item1 first;
    QHash<QString, QString> keysByEngineName;  // the file's wells as the engine names them
    const bool read = PackageFileSteps::readLocatedInputFile(
        *this, log, fileName, QStringLiteral("mnw2"),
        [&](ModflowInputReader& reader, int) {
            Mnw2Lines in(reader, log);
            const auto unique = [&](const QString& name) {
                return uniqueName(name, [&](const QString& candidate) {
                    const auto named = [&](const MNW2Well& w) { return w.WellID == candidate; };
                    return std::any_of(wells.cbegin(), wells.cend(), named)
                           || std::any_of(imported.cbegin(), imported.cend(), named);
                });
            };
            first = readItem1(in);
            requireWellRoom(in, first, grid().GetNumberOfLayers());
            bool budgetUnitRefused = false;
            const QString budgetUnit =
                WrittenUnitCheck::budgetUnitProblem(*this, first.iwl2cb, QStringLiteral("IWL2CB"), budgetUnitRefused);
            if (budgetUnitRefused)
                in.refuse(budgetUnit);
            if (!budgetUnit.isEmpty())
                in.warn(in.lineNumber(), budgetUnit);
            const QList<ImportedWell> wellsRead = readWells(in, first.mnwmax, grid(), unique, imported);
            readPeriods(in, grid().GetNumberOfStressPeriods(), first.auxiliaries, wellsRead, imported);
            for (int i = 0; i < wellsRead.size(); ++i)
                keysByEngineName.insert(MNW2Well::WrittenWellID(wellsRead.at(i).nameAsRead), imported.at(i).GUID);
            return true;
        },
        false);
    if (!read)
        return false;
    if (engineFiles().GetInputFileByType(QStringLiteral("mnwi"))
        && !m_mnwi->ImportFromModflowFile(&log, keysByEngineName, first.mnwmax))
        return false;
    for (MNW2Well& well : imported)
        well.Qlimit = well.Qlimit != 0 ? 1 : 0;
    wells += imported;
    MNWPRNT = std::max(0, first.mnwprnt);
    budgetChoice = first.iwl2cb > 0 ? BudgetSaved : first.iwl2cb < 0 ? BudgetListedToo : BudgetNotSaved;
    if (!SaveData(-1, -1, -1))
        return false;
    RefreshDisplayCells(grid().currentStressPeriod);
    return true;
}

// ---- Well files ----

namespace {

// A placed well-file line as a well of screen intervals (THIEM, the line's radius).
MNW2Well screenedWell(const temWell2& line)
{
    MNW2Well well;
    well.WellID = line.name;
    well.LossType = MNW2Well::Thiem;
    for (const auto& screen : line.screens) {
        MNW2Node node;
        node.Row = line.row;
        node.Column = line.column;
        node.Ztop = screen.first;
        node.Zbotm = screen.second;
        node.Rw = line.radius;
        well.Nodes.append(node);
    }
    return well;
}

}  // namespace

bool ZModflowMNW2Package::ImportWellFile(const QString& fileName)
{
    ZModflowDiscretization* dis = grid().discretization;
    if (!dis)
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        UserInteraction::error(QStringLiteral("Could not open the selected file for reading.\n"));
        return false;
    }
    QTextStream in(&file);
    const ModflowInputReader counted(in, file.fileName());
    WellFile wellFile;
    if (!wellFile.read(in) || !wellFile.hasRates) {
        UserInteraction::error(tr("The file does not contain valid data."));
        return false;
    }
    const QList<temWell2> lines =
        wellFile.wellsInGrid(*dis, [dis](int column, int row) { return dis->GetCellTop(column, row, 0); });
    QList<MNW2Well> entered;
    for (const temWell2& line : lines)
        entered.append(screenedWell(line));
    QList<int> unknownSpecies;
    for (auto group = wellFile.rows.constEnd(); group != wellFile.rows.constBegin();) {
        --group;
        if (group.key() < 1)
            continue;  // no stress period of that number
        const QList<QStringList>& rows = group.value();
        for (int k = 0; k < entered.size(); ++k) {
            MNW2Pumping pumping;
            pumping.Period = group.key() - 1;
            pumping.QDes = WellFile::rowValue(rows.first(), lines.at(k));
            for (int b = 0; pumping.QDes > 0 && b < wellFile.species.size() && b + 1 < rows.size(); ++b) {
                const int slot = wellFile.species.at(b);
                if (slot < 0 || slot >= pumping.Conc.size()) {
                    if (!unknownSpecies.contains(slot + 1))
                        unknownSpecies.append(slot + 1);
                    continue;
                }
                pumping.Conc[slot] = WellFile::rowValue(rows.at(b + 1), lines.at(k));
            }
            entered[k].Pumping.append(pumping);
        }
    }
    for (MNW2Well& well : entered) {
        MakeUniqueWellName(well.WellID);
        wells.append(well);
    }
    if (!unknownSpecies.isEmpty()) {
        QStringList numbers;
        for (int number : qAsConst(unknownSpecies))
            numbers << QString::number(number);
        UserInteraction::warning(
            tr("The concentrations of species %1 were left out: a model holds species 1 to %2 only.")
                .arg(numbers.join(QStringLiteral(", ")))
                .arg(ModflowCell::MaximumSpecies));
    }
    const bool saved = SaveData(-1, -1, -1);
    RefreshDisplayCells(grid().currentStressPeriod);
    if (item())
        item()->updateObject(false);
    return saved;
}
