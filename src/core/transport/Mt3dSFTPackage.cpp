/*
 * Writes the streamflow transport input file from the SFR2 package's reaches and stress periods,
 * and reads such a file back into them. The class itself keeps the solver settings and the
 * observation choices; concentrations, dispersion coefficients and boundary conditions stay with
 * the SFR2 package, so both directions need that package active. Reaches are matched by their
 * place in reachesInFileOrder(): the file's number is that place plus 1, while stored data is
 * keyed by reach_id. writeFile and readFile go through the records in the same order, so a change
 * to one needs its counterpart in the other. Species columns follow getActiveSpecies(), and each
 * value belongs to the slot given by the species' index.
 */
#include "core/transport/Mt3dSFTPackage.h"

#include "core/app/XEnum.h"
#include "core/values/Base64ValueCodec.h"
#include "core/values/SettingTable.h"
#include "core/interaction/UserInteraction.h"
#include "core/formats/ListDirectedRecord.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/Mt3dArrayRecords.h"
#include "core/formats/Mt3dRecordReader.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/formats/ModflowFileModel.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/TransportFileTable.h"
#include "core/model/ZMt3dData.h"
#include "core/model/species.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "core/transport/Mt3dLKTPackage.h"

#include <QTextStream>
#include <QVector>

#include <algorithm>

namespace {

QString readStatus(bool ok)
{
    return ok ? QStringLiteral("OK") : QStringLiteral("Failed");
}

// The stored settings, in written order.
const SettingTable<Mt3dSFTPackage>& sftSettings()
{
    using Setting = SettingTable<Mt3dSFTPackage>::Setting;
    // Built once, at the first call, and shared by writing and reading. The keys are attribute
    // names in stored models, so renaming one would leave existing values unread. The reach list
    // is written under its flag, not under its own content: an import that observes no reach
    // stores the flag with an empty list and stays distinct from a model that follows the gage
    // flags.
    static const SettingTable<Mt3dSFTPackage> table{
        {"wimp", &Mt3dSFTPackage::wimp},
        {"wups", &Mt3dSFTPackage::wups},
        {"cclosesf", &Mt3dSFTPackage::cclosesf},
        {"crntsf", &Mt3dSFTPackage::crntsf},
        {"mxitersf", &Mt3dSFTPackage::mxitersf},
        {"iprtxmd", &Mt3dSFTPackage::iprtxmd},
        {"isfsolv", &Mt3dSFTPackage::isfsolv},
        // What an imported file gives; a model made in the program stores none of them.
        Setting("ietsfr", &Mt3dSFTPackage::ietsfr, 0).omittedAtFallback(),
        Setting("ownObservationReaches", &Mt3dSFTPackage::ownObservationReaches, false).omittedAtFallback(),
        Setting("observationUnit", &Mt3dSFTPackage::observationUnit, -1).omittedAtFallback(),
        Setting::encoded(
            "observationReaches", [](const Mt3dSFTPackage& p) { return toBase64Value(p.observationReachIds); },
            [](const QXmlStreamAttributes& a, const char* key, Mt3dSFTPackage& p) {
                p.observationReachIds = fromBase64Value(a.value(QLatin1String(key)).toString());
            })
            .writtenWhen([](const Mt3dSFTPackage& p) { return p.ownObservationReaches; }),
    };
    return table;
}

}  // namespace

Mt3dSFTPackage::Mt3dSFTPackage(const PackageParts& parts, ZMt3dData* transport)
    : Mt3dPackage(parts, transport, XEnum::MDT_MT3DSFT,
                  QStringLiteral("MT3D Streamflow Transport Package (SFT)"),
                  QStringLiteral("MT3D Streamflow Transport Package"))
{
    WaitScope wait;
    // Until the package is activated, GetNameFileEntry gives no line for it.
    Active = false;
    setSpeciesDependent(true);
}

// Gives the SFR2 package whether or not it is active; callers that need it active must test that
// themselves. observationReaches does not, so its result is the same for an inactive stream
// package.
ZModflowSFR2Package* Mt3dSFTPackage::streams() const
{
    return packageSet().packageAs<ZModflowSFR2Package>(PackageKind::SFR2);
}

// Absent and inactive get different log lines. WriteInputFile has already found the package
// unusable when it calls this, and does so for the log line alone.
ZModflowSFR2Package* Mt3dSFTPackage::requiredStreams(QTextStream* log) const
{
    ZModflowSFR2Package* sfr = streams();
    if (!sfr)
        logText(log, tr("The required SFR2 package has not been defined.\r\n"));
    else if (!sfr->Active)
        logText(log, tr("The required SFR2 package must be activated.\r\n"));
    return sfr && sfr->Active ? sfr : nullptr;
}

// An imported list keeps its own order, while gaged reaches come in network order. Ids the network
// no longer has are dropped, so the result can be shorter than observationReachIds. For a network
// A, B, C and the stored ids C, X, A the result is 2, 0.
QList<int> Mt3dSFTPackage::observationReaches() const
{
    const ZModflowSFR2Package* sfr = streams();
    QList<int> positions;
    if (!sfr)
        return positions;
    const QList<const ZModflowSFR2Cell*> network = sfr->reachesInFileOrder();
    if (ownObservationReaches) {
        QStringList ids;
        for (const ZModflowSFR2Cell* reach : network)
            ids << reach->reach_id;
        for (const QString& id : observationReachIds)
            if (const int at = int(ids.indexOf(id)); at >= 0)
                positions << at;
        return positions;
    }
    for (int n = 0; n < network.size(); ++n)
        if (network.at(n)->isObservationPoint)
            positions << n;
    return positions;
}

int Mt3dSFTPackage::GetNumberOfObservationReaches() const
{
    return int(observationReaches().size());
}

// ---- Name file and check ----

QString Mt3dSFTPackage::GetNameFileEntry()
{
    ZModflowPackage* sfr = packageSet().typedPackage(PackageKind::SFR2);
    if (!sfr || !sfr->Active || !Active || !transport || transport->TransportModel != ZMt3dData::MT3DUSGS)
        return QString();
    // Both packages' settings are fetched before the entry is built, because the observation unit
    // below depends on this package's fields and on the reaches' gage flags.
    sfr->GetBasicSettingsXML();
    GetBasicSettingsXML();
    QString entry = nameFileLine();
    // writeFile takes IOUTOBS from the same method, which keeps the unit in record 1 and the one
    // opened here equal. The engine stops on an IOUTOBS above 0 that the name file opens no file
    // on.
    if (const int unit = writtenObservationUnit(); unit > 0)
        entry += ModflowFileModel::NameFileLine(QStringLiteral("DATA"), unit, QStringLiteral("mt3d.sft.obs"));
    return entry;
}

// With observationUnit at -1 the result is 60 when at least one reach is observed and 0 when none
// is. An imported 0 stays 0, an imported unit that none of the tests below claims is kept, and one
// that clashes becomes 60.
int Mt3dSFTPackage::writtenObservationUnit() const
{
    if (observationUnit < 0)
        return GetNumberOfObservationReaches() > 0 ? kObservationUnit : 0;
    const bool anotherFilesUnit = observationUnit == ZMt3dData::kListingUnit ||
                                  observationUnit == ZMt3dData::kLinkFileUnit ||
                                  TransportFileTable::isPackageUnit(observationUnit) ||
                                  observationUnit == Mt3dLKTPackage::kBudgetUnit;
    // The test for a unit above 0 keeps an imported 0, which means no observation file, from being
    // turned into 60.
    return observationUnit > 0 && anotherFilesUnit ? kObservationUnit : observationUnit;
}

bool Mt3dSFTPackage::CheckModelData(QTextStream* log)
{
    // The findings go to the log, so without one the check fails instead of passing unreported.
    if (!log)
        return false;
    if (StartCheckModelData(log))
        return false;
    *log << m_qsDescription << "\r\n" << tr("- Check for the presence of the SFR2 Package: ");
    if (!Active)
        return true;
    if (!packageSet().typedPackage(PackageKind::SFR2)) {
        *log << tr("[Failed]") << "\r\n" << tr("  - SFR2 package is required, but is not activated.\r\n");
        return false;
    }
    *log << tr("[Passed]") << "\r\n" << tr("  - SFR2 package is required and is activated.\r\n");
    return true;
}

// ---- The input file ----

int Mt3dSFTPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    if (!rebuildWanted())
        return -1;
    ZModflowSFR2Package* sfr = streams();
    if (!sfr || !sfr->Active) {
        // buildInputFile is not reached on this path, so the log says here what was to be built,
        // ahead of the reason it is not.
        logText(log, tr("Build input file %1 for %2.\r\n").arg(m_qsOutputFileName, m_qsDescription));
        requiredStreams(log);
        return -1;
    }
    return buildInputFile(log, folder, [&](QTextStream& out) {
        sfr->GetBasicSettingsXML();
        GetBasicSettingsXML();
        writeFile(out, *sfr, log);
    });
}

// Writes records 1 to 6 and leaves 7 and 8 to writePeriods.
void Mt3dSFTPackage::writeFile(QTextStream& out, ZModflowSFR2Package& sfr, QTextStream* log)
{
    const QList<species> active = transport ? transport->getActiveSpecies() : QList<species>();
    const int reachCount = sfr.GetSinkSourceCount();
    const QList<const ZModflowSFR2Cell*> network = sfr.reachesInFileOrder();
    const QList<int> observations = observationReaches();
    const int observed = observations.size();
    // NSFINIT must equal the SFR2 reach count, which readFile tests before it goes on. ICBCSF is
    // written as 0. The label behind the values does no harm: a list-directed read is done once it
    // has its five numbers.
    out << QStringLiteral("%1 %2 %3 %4 %5            -- 1. NSFINIT, MXSFBC, ICBCSF, IOUTOBS, IETSFR\r\n")
               .arg(reachCount)
               .arg(sfr.GetMaxTransportBoundaryCount())
               .arg(0)
               .arg(writtenObservationUnit())
               .arg(ietsfr);
    // Fifteen significant digits keep a decimal such as 0.1 as "0.1" instead of showing its binary
    // rounding. MXITERSF stands between two real numbers, so the order of the arguments matters.
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7        -- 2. ISFSOLV, WIMP, WUPS, CCLOSESF, MXITERSF, CRNTSF, IPRTXMD\r\n")
               .arg(isfsolv)
               .arg(wimp, 0, 'g', 15)
               .arg(wups, 0, 'g', 15)
               .arg(cclosesf, 0, 'g', 15)
               .arg(mxitersf)
               .arg(crntsf, 0, 'g', 15)
               .arg(iprtxmd);
    // The arrays take the form the transport model is set to; without a transport model they take
    // the MT3D form.
    const auto writeVector = [&](const QList<double>& values, const QString& comment) {
        if (transport && transport->ModflowStyleArrays)
            ZModflowUtility::writeRealVector(engineFiles(), out, values.size(), values, false, comment);
        else
            Mt3dArrayRecords::writeVector(engineFiles(), out, values.size(), values, false, comment);
    };
    // The record 3 arrays of all active species come before the first array of record 4: two
    // species give 3, 3, 4, 4. readArrays expects this grouping.
    for (const species& s : active)
        writeVector(sfr.GetReachInitialConcentrations(s.index), QStringLiteral(" -- 3. CINITSF(NRCH)"));
    for (const species& s : active)
        writeVector(sfr.GetReachDispersionCoefficients(s.index), QStringLiteral(" -- 4. DISPSF(NRCH)"));
    // Written even when it is 0, since the import reads this record in every file.
    out << QStringLiteral("%1  -- 5. NOBSSF\r\n").arg(observed, 10);
    // Positions count from 0 and the file's reach numbers from 1, so position 0 is written as 1.
    for (int n : observations)
        out << QStringLiteral("%1\r\n").arg(n + 1);
    writePeriods(out, sfr, network, log);
}

// ITMP counts the lines written: a reach needs a boundary type of 0 or more and the full list of
// concentrations. A period whose record cannot be read reuses the previous one (or has none).
void Mt3dSFTPackage::writePeriods(QTextStream& out, ZModflowSFR2Package& sfr,
                                  const QList<const ZModflowSFR2Cell*>& network, QTextStream* log)
{
    const QList<species> active = transport ? transport->getActiveSpecies() : QList<species>();
    const int periods = transport ? transport->transportPeriodCount() : 0;
    const auto itmpLine = [](int itmp, int period) {
        return QStringLiteral("%1 -- 7. ITMP for Period %2\r\n").arg(itmp, 10).arg(period + 1);
    };
    for (int p = 0; p < periods; ++p) {
        const auto status = sfr.periodDataStatus().constFind(p);
        // A period counts as having data when its status entry exists and both flags are above 0.
        // The found flag then tells apart data that is announced but cannot be read.
        const bool hasData =
            status != sfr.periodDataStatus().constEnd() && status->ExistenceFlag > 0 && status->UseFlag > 0;
        bool found = false;
        const ZSFR2PeriodData record = hasData ? sfr.ReadPeriodData(p, found) : ZSFR2PeriodData();
        if (!found) {
            if (hasData)
                logText(log, tr("...The stream data of stress period %1 could not be read: the period %2.\r\n")
                                 .arg(p + 1)
                                 .arg(p == 0 ? tr("has no boundary conditions") : tr("reuses the previous one")));
            // -1 reuses the period before. The first period has none before it, so it gets 0, no
            // boundaries: three periods without data give 0, -1, -1.
            out << itmpLine(p == 0 ? 0 : -1, p);
            continue;
        }
        QStringList lines;
        for (int n = 0; n < network.size(); ++n) {
            const QString& id = network.at(n)->reach_id;
            // The default of -1 lets a reach without a type fail the test below in the same way as
            // one whose type is negative.
            const int type = record.boundary_type.value(id, -1);
            const QList<double> conc = record.reach_conc.value(id);
            // A list of MaximumSpecies values covers the species slots, so a shorter one is left
            // out whole instead of being filled up with zeros. Skipped reaches do not count
            // towards ITMP.
            if (!record.boundary_type.contains(id) || !record.reach_conc.contains(id) || type < 0
                || conc.size() < ModflowCell::MaximumSpecies)
                continue;
            QString line = QStringLiteral("%1 %2 ").arg(n + 1).arg(type);
            // Columns follow the active species and values come from their slots: with active
            // indexes 0 and 2 the line holds conc[0] and then conc[2].
            for (const species& s : active)
                line += QString::number(conc.value(s.index), 'G', 15) + QLatin1Char(' ');
            // The label goes on the first line actually written, which need not be the network's
            // first reach.
            if (lines.isEmpty())
                line += QStringLiteral(" -- 8. ISFNBC, ISFBCTYP, (CBCSF(n), n=1, NCOMP)");
            lines << line + QStringLiteral("\r\n");
        }
        // ITMP precedes the lines it counts, so they are collected first. A period that has data
        // but no complete reach writes 0, which ends the earlier boundaries; -1 would carry them
        // on.
        out << itmpLine(lines.size(), p) << lines.join(QString());
    }
}

// ---- Import ----

bool Mt3dSFTPackage::ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString&)
{
    ZModflowSFR2Package* sfr = requiredStreams(log);
    if (!sfr)
        return true;
    sfr->GetBasicSettingsXML();
    GetBasicSettingsXML();
    return importInputFile(log, fileName, true,
                           [&](QTextStream& in, int unit) { return readFile(in, unit, *sfr, log); });
}

// Two readers work on one stream: listed for the list-directed records, records for the fixed
// ones, while the arrays are read from the stream itself. Each record must therefore be ended
// before another reader takes over. The code after a refuse() relies on it not returning, since it
// goes on to index with the value just tested. Data is stored as it is read, not gathered until
// the end.
bool Mt3dSFTPackage::readFile(QTextStream& in, int unit, ZModflowSFR2Package& sfr, QTextStream* log)
{
    const int reachCount = sfr.GetSinkSourceCount();
    // Reach number r of the file is network.at(r - 1), provided r has been tested against the
    // size.
    QStringList network;
    for (const ZModflowSFR2Cell* reach : sfr.reachesInFileOrder())
        network << reach->reach_id;
    const QList<species> active = transport ? transport->getActiveSpecies() : QList<species>();
    const int components = active.size();

    Mt3dRecordReader records(in);
    // The engine reads records 1, 2, 5, 6 and 8 list-directed, each going on over the following
    // lines until it has its values, and record 7 with (I10).
    ListDirectedRecord::Sequence listed(records.lineReader(), ListDirectedRecord::Sequence::Comments::AreData);
    const int nsfinit = listed.integer(QStringLiteral("NSFINIT"));
    const int mxsfbc = listed.integer(QStringLiteral("MXSFBC"));
    // The value is not kept, but it has to be consumed for IOUTOBS to be read from its own place.
    listed.integer(QStringLiteral("ICBCSF"));
    const int ioutobs = listed.integer(QStringLiteral("IOUTOBS"));
    // The test needs the units of an imported name file; where none are known, the number is taken
    // as it is. 0 or less asks for no file.
    if (ioutobs > 0 && transport && !transport->importedNameFileUnits.isEmpty() &&
        !transport->importedNameFileUnits.contains(ioutobs))
        records.refuse(QStringLiteral("IOUTOBS is %1, a unit the name file opens no file on; the engine stops: \"TO "
                                      "CREATE STREAM-FLOW OBSERVATION OUTPUT FILE, NAM FILE MUST CONTAIN UNIT NUMBER %1\"")
                           .arg(ioutobs));
    // Kept in a local, like IOUTOBS, so that a mismatch of NSFINIT returns with the package's own
    // value unchanged.
    const int fileIetsfr = listed.integer(QStringLiteral("IETSFR"));
    listed.endRecord();
    // A boundary takes two integers and one real per species at 4 bytes each: 3 species make 8 +
    // 12 = 20 bytes. The product is formed in 64 bits, so a large species count cannot overflow
    // it.
    const QString boundaryRoom = ModflowInputReader::roomProblem(
        QStringLiteral("MXSFBC"), mxsfbc, QStringLiteral("stream boundaries"), 8 + 4 * qint64(components),
        QStringLiteral("ISFNBC's and ISFBCTYP's values and CBCSF's %1, 4 bytes each").arg(components));
    if (!boundaryRoom.isEmpty())
        records.refuse(boundaryRoom);
    const bool countMatches = nsfinit == reachCount;
    logText(log, QStringLiteral("....Read 1. NSFINIT, MXSFBC, ICBCSF, IOUTOBS, IETSFR...[%1]\r\n").arg(readStatus(countMatches)));
    // The arrays below are read with the SFR2 package's reach count. With another count in the
    // file, they would take too few or too many values and shift every record after them.
    if (!countMatches) {
        logText(log, tr("    NSFINIT does not match the number of reaches defined in the SFR2 Package.\r\n"));
        return false;
    }
    isfsolv = listed.integer(QStringLiteral("ISFSOLV"));
    wimp = listed.real(QStringLiteral("WIMP"));
    wups = listed.real(QStringLiteral("WUPS"));
    cclosesf = listed.real(QStringLiteral("CCLOSESF"));
    mxitersf = listed.integer(QStringLiteral("MXITERSF"));
    crntsf = listed.real(QStringLiteral("CRNTSF"));
    iprtxmd = listed.integer(QStringLiteral("IPRTXMD"));
    listed.endRecord();
    logText(log, QStringLiteral("....Read 2. ISFSOLV, WIMP, WUPS, CCLOSESF, MXITERSF, CRNTSF, IPRTXMD...[OK]\r\n"));

    // An array the engine cannot read stops it: it is refused, naming the file and the line.
    const auto readArrays = [&](const char* label, void (ZModflowSFR2Package::*store)(int, const QList<double>&)) {
        // The setter is passed in, so one loop serves both arrays. Values are stored under the
        // species' index, which can differ from its place among the active species.
        for (const species& s : active) {
            const QList<double> values =
                Mt3dArrayRecords::requireArray(engineFiles(), unit, in, reachCount, 1, QString::fromLatin1(label), log);
            logText(log, QStringLiteral("....Read %1 for Species %2...[OK]\r\n").arg(QString::fromLatin1(label)).arg(s.index + 1));
            (sfr.*store)(s.index, values);
        }
    };
    readArrays("3. CINITSF(NRCH)", &ZModflowSFR2Package::SetReachInitialConcentrations);
    readArrays("4. DISPSF(NRCH)", &ZModflowSFR2Package::SetReachDispersionCoefficients);
    // The reaches keep the two arrays: stored with them, they are what the file is written from.
    sfr.WriteSettingsXML();

    const int observations = listed.integer(QStringLiteral("NOBSSF"));
    listed.endRecord();
    logText(log, QStringLiteral("....Read 5. NOBSSF...[OK]\r\n"));
    const QString observationRoom = ModflowInputReader::roomProblem(
        QStringLiteral("NOBSSF"), observations, QStringLiteral("observed reaches"), 4, QStringLiteral("ISFNOBS's whole number"));
    if (!observationRoom.isEmpty())
        records.refuse(observationRoom);
    // Each observed reach takes a line of its own, so a count the file cannot hold is refused
    // before the loop starts.
    records.requireCount(observations, QStringLiteral("NOBSSF"));
    QStringList observed;
    for (int i = 0; i < observations; ++i) {
        const int reach = listed.integer(
            QStringLiteral("ISFNOBS of observation reach %1 of the %2 (record 6)").arg(i + 1).arg(observations));
        listed.endRecord();
        // The engine writes the reach's concentration from its arrays unchecked.
        if (reach < 1 || reach > network.size())
            records.refuse(QStringLiteral("ISFNOBS is %1, no reach of the stream network of %2; the engine takes it as a "
                                          "reach number unchecked, out of its arrays")
                               .arg(reach)
                               .arg(network.size()));
        // Ids are kept instead of numbers, so the choice still names the same reaches if their
        // order in the network changes. File number 3 gives the id at position 2.
        observed << network.at(reach - 1);
    }
    logText(log, QStringLiteral("....Read 6. ISFNOBS...[OK]\r\n"));
    // Set even when NOBSSF is 0: the imported model then observes no reach, whatever gage flags
    // the SFR2 reaches carry.
    ownObservationReaches = true;
    observationReachIds = observed;
    ietsfr = fileIetsfr;
    // A negative unit becomes 0, because -1 is the mark of a model made in the program and would
    // bring back the automatic choice of unit.
    observationUnit = std::max(0, ioutobs);

    // Both maps live outside the period loop, so a negative NTMP finds the last list given still
    // in them.
    QMap<QString, int> boundaries;
    QMap<QString, QList<double>> concentrations;
    const int periods = transport ? transport->transportPeriodCount() : 0;
    for (int p = 0; p < periods; ++p) {
        // Record 7 is a fixed field of ten columns, so it is read through records and not through
        // the list-directed reader.
        const QString seventh = records.record(QStringLiteral("NTMP of stress period %1").arg(p + 1));
        const int ntmp = records.integer(seventh, 0, QStringLiteral("NTMP"));
        logText(log, QStringLiteral("....Read 7. NTMP for Period [%1]...[OK]\r\n").arg(p + 1));
        if (ntmp > mxsfbc)
            records.refuse(QStringLiteral("NTMP is %1, more than MXSFBC (%2) of record 1; the engine stops on it")
                               .arg(ntmp)
                               .arg(mxsfbc));
        // With NTMP 2 in period 1 and -1 in period 2, period 2 receives the same two boundaries.
        // They are copied where the period has stream data of its own, since writePeriods looks at
        // each period's own record; a period without such data is left alone.
        if (ntmp < 0) {
            if (sfr.HasPeriodData(p)) {
                bool found = false;
                ZSFR2PeriodData record = sfr.ReadPeriodData(p, found);
                record.boundary_type = boundaries;
                record.reach_conc = concentrations;
                sfr.SavePeriodData(p, record, false);
            }
            continue;
        }
        // Comes after the branch for negative counts, which are valid here and mean reuse.
        records.requireCount(ntmp, QStringLiteral("NTMP"));
        // A file whose periods all give 0 boundaries leaves the SFR2 setting as it was.
        if (ntmp > 0)
            sfr.setIncludeConcInTransportModel(true);
        // A new list replaces the earlier one instead of adding to it, so NTMP 0 ends all
        // boundaries.
        boundaries.clear();
        concentrations.clear();
        const QString failed = QStringLiteral("....Read 8. ISFNBC, ISFBCTYP, (CBCSF(n), n=1, NCOMP)...[Falied]\r\n");
        // The engine sets the period's boundaries to 0 before it reads them: a null leaves a 0.
        const auto leftAsZero = [&](const QString& name) {
            // This adds the warning only; the 0 comes from the default passed beside it. A null
            // ISFNBC therefore gives reach 0, which is refused further down.
            return [&records, log, name](const ListDirectedRecord::Item& item) {
                if (log)
                    records.lineReader().warn(*log,
                                              QStringLiteral("\"%1\" leaves %2 as the engine held it; kept as 0, as the "
                                                             "engine sets the period's boundaries to 0 before it reads "
                                                             "them")
                                                  .arg(item.text, name),
                                              item.line);
            };
        };
        for (int i = 0; i < ntmp; ++i) {
            const QString boundary = QStringLiteral(" of boundary %1 of the %2 of stress period %3 (record 8)")
                                         .arg(i + 1)
                                         .arg(ntmp)
                                         .arg(p + 1);
            const int reach = listed.integer(QStringLiteral("ISFNBC") + boundary, 0, leftAsZero(QStringLiteral("ISFNBC")));
            const int type = listed.integer(QStringLiteral("ISFBCTYP") + boundary, 0, leftAsZero(QStringLiteral("ISFBCTYP")));
            // The list has its full length from the start, with 0 for species that are not active.
            // writePeriods leaves out a reach whose list is shorter.
            QList<double> conc = QVector<double>(ModflowCell::MaximumSpecies, 0.0).toList();
            for (int m = 0; m < components; ++m) {
                const QString name = QStringLiteral("CBCSF(%1)").arg(m + 1);
                const double value = listed.real(name + boundary, 0.0, leftAsZero(name));
                // The column number is not the slot: with active indexes 0 and 2, CBCSF(2) goes to
                // conc[2].
                if (active.at(m).index >= 0 && active.at(m).index < conc.size())
                    conc[active.at(m).index] = value;
            }
            listed.endRecord();
            if (reach < 1 || reach > network.size()) {
                // Logged before the refusal, as nothing after it runs.
                logText(log, failed);
                records.refuse(QStringLiteral("ISFNBC is %1, no reach of the stream network; the engine takes it as a "
                                              "reach number unchecked, out of its arrays")
                                   .arg(reach));
            }
            // insert replaces an existing entry, so a reach listed twice in one period keeps its
            // last type and concentrations and is written back as one line.
            boundaries.insert(network.at(reach - 1), type);
            concentrations.insert(network.at(reach - 1), conc);
        }
        logText(log, QStringLiteral("....Read 8. ISFNBC, ISFBCTYP, (CBCSF(n), n=1, NCOMP)...[OK]\r\n"));
        bool found = false;
        // The record starts from the period whose stream data is in force at p, and only the two
        // transport maps are replaced. The flow data in it is thus carried into the period's own
        // record.
        ZSFR2PeriodData record = sfr.ReadPeriodData(sfr.GetEffectivePeriod(p), found);
        record.boundary_type = boundaries;
        record.reach_conc = concentrations;
        sfr.SavePeriodData(p, record, true);
        sfr.SetBasicSettingsXML();  // the period's status with it
    }
    return true;
}

// ---- Settings ----

void Mt3dSFTPackage::writeDetails(QXmlStreamWriter& writer) const
{
    sftSettings().write(writer, *this);
}

// Reads through the table writeDetails writes with, so a setting added there is both stored and
// restored without a change here.
void Mt3dSFTPackage::readDetails(const QXmlStreamAttributes& attributes)
{
    sftSettings().read(attributes, *this);
}
