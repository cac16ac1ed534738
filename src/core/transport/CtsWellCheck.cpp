#include "core/transport/CtsWellCheck.h"

#include "core/formats/ListDirectedRecord.h"
#include "core/formats/ModflowInputFile.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"
#include "core/model/ZMt3dData.h"
#include "core/packages/wel/ZModflowWELPackage.h"
#include "core/model/ZModflowData.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTextStream>
#include <QVector>

#include <algorithm>

namespace {

using ReadPeriod = ZModflowWELPackage::ReadPeriod;

struct CtsWell
{
    int layer = 0, row = 0, column = 0;  // from 1, as the file gives them
    int number = 0;                      // IW
    qint64 line = 0;
};

struct TreatmentSystem
{
    QVector<CtsWell> extraction, injection;
};

// The first record: MXCTS ICTSOUT MXEXT MXINJ MXWEL IFORCE ICTSPKG.
struct Limits
{
    int mxcts = 0, mxext = 0, mxinj = 0, iforce = 0, ictspkg = 0;
};

QString cellText(int layer, int row, int column)
{
    return QStringLiteral("[%1, %2, %3]").arg(layer).arg(row).arg(column);
}

void note(QTextStream* log, const QString& why)
{
    if (log)
        *log << QStringLiteral("....The CTS wells are not checked against the flow model's wells: %1.\r\n").arg(why);
}

// Where what the file gives keeps the wells from being checked: a warning at its first line.
void warnUnchecked(QTextStream* log, const QString& path, const QString& why)
{
    if (log)
        *log << ModflowInputReader::warningLine(ModflowInputReader::location(path, 1) + QStringLiteral(": ") + why +
                                                QStringLiteral("; the CTS wells are not checked against the flow "
                                                               "model's wells, and the file is passed over"));
}

QString engineStops(const char* words)
{
    return QStringLiteral("the engine stops: \"%1\"").arg(QLatin1String(words));
}

// The engine reads the first record with ERR=: where one of its items is no whole number it
// reads MXCTS alone with (I10), and takes the items from that one on from memory it never set,
// ICTSPKG among them; a null leaves one so too. Either is refused, as the end of the file is.
Limits readLimits(ModflowInputReader& reader)
{
    static const QStringList names = {"MXCTS", "ICTSOUT", "MXEXT", "MXINJ", "MXWEL", "IFORCE", "ICTSPKG"};
    const QString first = reader.required(names.join(QLatin1Char(' ')));
    const ListDirectedRecord record = ListDirectedRecord::read(reader, first, int(names.size()), names.join(' '));
    int values[7] = {};
    for (int i = 0; i < names.size(); ++i) {
        if (!record.isValue(i))
            record.refuseAt(i, record.unsetProblem(i, names.at(i)));
        const QString& text = record.at(i).text;
        if (!ModflowInputReader::toInteger(text, values[i]) || !ModflowInputReader::isWholeNumberText(text))
            record.refuseAt(i, ModflowInputReader::wholeNumberProblem(text, names.at(i)) +
                                   QStringLiteral("; the engine then reads MXCTS alone, with (I10), and %1 from memory "
                                                  "it never set")
                                       .arg(names.mid(std::max(1, i)).join(QLatin1Char(' '))));
    }
    return {values[0], values[2], values[3], values[5], values[6]};
}

// The items of a record the check does not use: the engine reads them, as reals or whole
// numbers, into what it keeps of the system.
void passItems(ListDirectedRecord::Sequence& items, int count, const QString& what)
{
    for (int i = 0; i < count; ++i)
        items.item(what);
    items.endRecord();
}

// A well's line, K I J IW (then the injection treatment's items where ITRTINJ is 2); a null
// leaves the engine's zeroed entry 0.
CtsWell readWell(ListDirectedRecord::Sequence& items, int extraItems, const QString& what)
{
    CtsWell well;
    well.layer = items.integer(QStringLiteral("K of ") + what, 0, nullptr);
    well.line = items.reader().lineNumber();
    well.row = items.integer(QStringLiteral("I of ") + what, 0, nullptr);
    well.column = items.integer(QStringLiteral("J of ") + what, 0, nullptr);
    well.number = items.integer(QStringLiteral("IW of ") + what, 0, nullptr);
    passItems(items, extraItems, what);
    return well;
}

class CtsFileReader
{
public:
    CtsFileReader(ModflowInputReader& reader, const Limits& limits, int species)
        : m_reader(reader), m_items(reader, ListDirectedRecord::Sequence::Comments::AreData), m_limits(limits),
          m_species(species)
    {
    }

    // The systems of stress period `period` (from 0) as the engine holds them once it has read
    // the period: NCTS of them, by ICTS, those of the period before where NCTS is below 0.
    void readPeriod(int period)
    {
        const QString what = QStringLiteral("NCTS of stress period %1").arg(period + 1);
        int ncts = period == 0 ? m_items.integer(what) : m_items.integer(what, m_ncts, nullptr);
        m_items.endRecord();
        if (ncts > m_limits.mxcts)
            m_reader.refuse(QStringLiteral("NCTS is %1, above MXCTS %2; %3")
                                .arg(ncts)
                                .arg(m_limits.mxcts)
                                .arg(engineStops("NCTS EXCEEDS MXCTS")));
        if (ncts < 0) {
            if (period == 0)
                m_reader.refuse(QStringLiteral("NCTS is %1 in the first stress period; %2")
                                    .arg(ncts)
                                    .arg(engineStops("ERROR: NCTS < 0 FOR FIRST STRESS PERIOD")));
            m_ncts = m_nctsOld;  // the systems of the period before
            return;
        }
        m_ncts = m_nctsOld = ncts;
        m_systems.clear();
        for (int i = 0; i < ncts; ++i)
            readSystem(period, i);
    }

    int systemCount() const { return m_ncts; }
    TreatmentSystem system(int icts) const { return m_systems.value(icts); }

private:
    // The header line, ICTS NEXT NINJ ITRTINJ, is read whole and then list-directed from the line
    // alone; a system of an ICTS read before takes that one's place.
    void readSystem(int period, int index)
    {
        const QString what = QStringLiteral("treatment system %1 of stress period %2").arg(index + 1).arg(period + 1);
        const QString header = m_reader.required(QStringLiteral("the header of ") + what);
        static const QStringList names = {"ICTS", "NEXT", "NINJ", "ITRTINJ"};
        const ListDirectedRecord record = ListDirectedRecord::ofLine(m_reader.fileName(), m_reader.lineNumber(), header, 4);
        if (!record.complete())
            m_reader.refuse(QStringLiteral("the line ends before %1; the engine reads %2 from this line alone")
                                .arg(names.at(record.givenItems()), names.join(' ')));
        m_icts = m_haveIcts ? record.integer(0, names.at(0), m_icts) : record.integer(0, names.at(0));
        m_haveIcts = true;
        const int next = record.integer(1, names.at(1), 0);
        const int ninj = record.integer(2, names.at(2), 0);
        const int itrtinj = record.integer(3, names.at(3), 0);
        if (next > m_limits.mxext)
            m_reader.refuse(QStringLiteral("NEXT is %1, above MXEXT %2; %3")
                                .arg(next).arg(m_limits.mxext).arg(engineStops("NEXT EXCEEDS MXEXT")));
        if (ninj > m_limits.mxinj)
            m_reader.refuse(QStringLiteral("NINJ is %1, above MXINJ %2; %3")
                                .arg(ninj).arg(m_limits.mxinj).arg(engineStops("NINJ EXCEEDS MXINJ")));
        if (ninj > 0 && (itrtinj < 0 || itrtinj > 2))
            m_reader.refuse(QStringLiteral("ITRTINJ is %1; %2")
                                .arg(itrtinj).arg(engineStops("ERROR: INVALID TREATMENT OPTION")));
        TreatmentSystem system;
        for (int i = 0; i < next; ++i)
            system.extraction.append(readWell(m_items, 0, QStringLiteral("extraction well %1 of ").arg(i + 1) + what));
        passItems(m_items, 1 + m_species, QStringLiteral("QINCTS CINCTS of ") + what);
        if (itrtinj == 1)
            passItems(m_items, 2 * m_species, QStringLiteral("IOPTINJ CMCHGINJ of ") + what);
        if (m_limits.iforce == 0)
            passItems(m_items, m_species, QStringLiteral("CNTE of ") + what);
        const int treatmentItems = itrtinj == 2 ? 2 * m_species : 0;
        for (int i = 0; i < ninj; ++i)
            system.injection.append(
                readWell(m_items, treatmentItems, QStringLiteral("injection well %1 of ").arg(i + 1) + what));
        passItems(m_items, 1, QStringLiteral("QOUTCTS of ") + what);
        m_systems.insert(m_icts, system);
    }

    ModflowInputReader& m_reader;
    ListDirectedRecord::Sequence m_items;
    Limits m_limits;
    int m_species = 1;
    int m_ncts = 0, m_nctsOld = 0;
    int m_icts = 0;
    bool m_haveIcts = false;
    QMap<int, TreatmentSystem> m_systems;
};

// What gives the CTS wells their numbers: the flow model's WEL records of each period as this
// import read them, or no source at all (`none` says why).
struct WellNumbering
{
    const QVector<ReadPeriod>* wel = nullptr;
    QString none;
    bool mnw2 = false;  // the flow model's MNW2 wells, which the program does not check
};

// The engine goes through systems 1 to NCTS, each one's extraction wells, then its injection
// wells, and takes for each the first source of the link file's IW-th well of the period. The
// sources keep the numbers of an earlier period's wells beyond the period's own, and those of
// other kinds hold 0: a number of 0, or of an earlier period's well only, is not checked.
class WellCheck
{
public:
    WellCheck(const WellNumbering& numbering, const QString& ctsFile) : m_numbering(numbering), m_ctsFile(ctsFile) {}

    void checkPeriod(const CtsFileReader& cts, int period)
    {
        const ReadPeriod wel = m_numbering.wel ? m_numbering.wel->value(period) : ReadPeriod();
        m_mostWells = std::max(m_mostWells, int(wel.wells.size()));
        for (int icts = 1; icts <= cts.systemCount(); ++icts) {
            const TreatmentSystem system = cts.system(icts);
            for (const CtsWell& well : system.extraction)
                checkWell(well, wel, period);
            for (const CtsWell& well : system.injection)
                checkWell(well, wel, period);
        }
    }

private:
    void checkWell(const CtsWell& well, const ReadPeriod& wel, int period) const
    {
        const QString place = ModflowInputReader::location(m_ctsFile, well.line) +
                              QStringLiteral(": the CTS well %1 at %2 ")
                                  .arg(well.number)
                                  .arg(cellText(well.layer, well.row, well.column));
        if (!m_numbering.wel) {
            if (well.number != 0)
                throw ModflowReadError(place + QStringLiteral("has no source of its number: %1; %2")
                                                   .arg(m_numbering.none, engineStops("WELL NOT FOUND")));
            return;
        }
        if (well.number < 0 || well.number > m_mostWells)
            throw ModflowReadError(place + QStringLiteral("names WEL record %1 of stress period %2, which has %3 WEL "
                                                          "records (and no period before it more); %4")
                                               .arg(well.number)
                                               .arg(period + 1)
                                               .arg(wel.wells.size())
                                               .arg(engineStops("WELL NOT FOUND")));
        if (well.number < 1 || well.number > wel.wells.size())
            return;
        const ZModflowWELPackage::ReadWell& record = wel.wells.at(well.number - 1);
        if (record.layer + 1 == well.layer && record.row + 1 == well.row && record.column + 1 == well.column)
            return;
        throw ModflowReadError(place + QStringLiteral("is WEL record %1 of stress period %2, in the cell %3 (%4); %5")
                                           .arg(well.number)
                                           .arg(period + 1)
                                           .arg(cellText(record.layer + 1, record.row + 1, record.column + 1),
                                                ModflowInputReader::location(QFileInfo(wel.fileName).fileName(),
                                                                             record.line),
                                                engineStops(CtsWellCheck::kMismatch)));
    }

    const WellNumbering& m_numbering;
    QString m_ctsFile;
    int m_mostWells = 0;  // of the periods so far
};

const ModflowInputFile* listed(const ZModflowData& model, const char* type)
{
    return model.GetInputFileByType(QLatin1String(type));
}

bool sameFile(const QString& one, const QString& other)
{
    return QFileInfo(one).fileName().compare(QFileInfo(other).fileName(), Qt::CaseInsensitive) == 0;
}

// What numbers the wells under ICTSPKG; false where the program cannot tell: the flow model's
// WEL file was not read by this import (`why` saying so), or its MNW2 wells number them.
bool numberingOf(ZModflowData& model, int ictspkg, WellNumbering& numbering, QString& why)
{
    if (ictspkg == 1) {
        const ModflowInputFile* listedWel = listed(model, "wel");
        if (!listedWel) {
            numbering.none = QStringLiteral("ICTSPKG is 1, and the flow model's name file lists no WEL file");
            return true;
        }
        const auto* wel = model.packageSet().packageAs<ZModflowWELPackage>(PackageKind::WEL);
        if (!wel || wel->importedPeriods().isEmpty() ||
            !sameFile(wel->importedPeriods().first().fileName, listedWel->fileName)) {
            why = QStringLiteral("the flow model's WEL file was not read by this import");
            return false;
        }
        numbering.wel = &wel->importedPeriods();
        return true;
    }
    if (ictspkg == 0 && listed(model, "mnw2")) {
        numbering.mnw2 = true;
        return false;
    }
    numbering.none = ictspkg == 0 ? QStringLiteral("ICTSPKG is 0, and the flow model has no MNW2 file, whose wells "
                                                   "the engine then numbers")
                                  : QStringLiteral("ICTSPKG is %1, and the engine numbers the wells of neither WEL "
                                                   "(ICTSPKG 1) nor MNW2 (ICTSPKG 0)")
                                        .arg(ictspkg);
    return true;
}

}  // namespace

void CtsWellCheck::check(ZModflowData& model, const QString& path, QTextStream* log)
{
    // The flow model's periods and wells are those of its name file, which the mixing package's
    // import reads.
    if (!listed(model, "bas6")) {
        note(log, QStringLiteral("the flow model's name file was not read by this import"));
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        note(log, QStringLiteral("the file %1 cannot be opened").arg(path));
        return;
    }
    QTextStream in(&file);
    ModflowInputReader reader(in, path);
    const Limits limits = readLimits(reader);
    WellNumbering numbering;
    QString why;
    if (!numberingOf(model, limits.ictspkg, numbering, why)) {
        if (numbering.mnw2)
            warnUnchecked(log, path,
                          QStringLiteral("ICTSPKG is 0: the engine numbers the CTS wells among the flow model's MNW2 "
                                         "wells"));
        else
            note(log, why);
        return;
    }
    const int species = std::max(1, int(model.GetMt3dData()->getActiveSpecies().size()));
    CtsFileReader cts(reader, limits, species);
    WellCheck wells(numbering, path);
    const int periods = model.GetMt3dData()->transportPeriodCount();
    for (int period = 0; period < periods; ++period) {
        cts.readPeriod(period);
        wells.checkPeriod(cts, period);
    }
}

void CtsWellCheck::registerCheck()
{
    ZMt3dData::registerPassedOverFileCheck(QStringLiteral("cts"), &CtsWellCheck::check);
}
