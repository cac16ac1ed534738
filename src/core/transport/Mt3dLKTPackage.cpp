#include "core/transport/Mt3dLKTPackage.h"

#include "core/app/XEnum.h"
#include "core/values/SettingTable.h"
#include "core/formats/ModflowFileModel.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/Mt3dArrayRecords.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/species.h"
#include "core/model/ZMt3dData.h"
#include "core/packages/lak/ZModflowLAKPackage.h"
#include "core/transport/Mt3dSFTPackage.h"

#include <QTextStream>

#include <optional>

namespace {

constexpr ZModflowLAKLake::Concentration kBoundaryKinds[] = {ZModflowLAKLake::Cprecip, ZModflowLAKLake::Crunoff};

double lakeRate(const ZModflowLAKLake& lake, ZModflowLAKLake::Concentration kind)
{
    return kind == ZModflowLAKLake::Cprecip ? lake.m_Precipitation : lake.m_Runoff;
}

bool hasPositiveConcentration(const ZModflowLAKLake& lake, ZModflowLAKLake::Concentration kind, const QList<species>& active)
{
    for (const species& s : active)
        if (lake.concentration(kind, s.index) > 0.0)
            return true;
    return false;
}

bool isBoundary(const ZModflowLAKLake& lake, ZModflowLAKLake::Concentration kind, const QList<species>& active)
{
    return lakeRate(lake, kind) > 0.0 && hasPositiveConcentration(lake, kind, active);
}

// The lakes of the period's own lake record (the lake package keeps one for a period with arrays
// or rates of its own, and the concentrations with it); false when the period has none.
bool ownLakes(const ZModflowLAKPackage& lak, int period, ZModflowLAKPackage::Lakes& lakes)
{
    lakes = lak.m_Lakes;
    ZModflowLAKPackage::SublakeSystems systems = lak.m_SublakeSystems;
    return period >= 0 && lak.readPeriodRecord(period, lakes, systems);
}

// The lakes in force in the period: its own record's, else those of the latest period before it
// with one; false when no period up to it has one.
bool lakesInForce(const ZModflowLAKPackage& lak, int period, ZModflowLAKPackage::Lakes& lakes)
{
    for (int p = period; p >= 0; --p)
        if (ownLakes(lak, p, lakes))
            return true;
    return false;
}

QString lktReadStatus(bool ok)
{
    return ok ? QStringLiteral("OK") : QStringLiteral("Failed");
}

// The stored settings, in written order.
const SettingTable<Mt3dLKTPackage>& lktSettings()
{
    static const SettingTable<Mt3dLKTPackage> table{
        {"ietlak", &Mt3dLKTPackage::ietlak},
        {"icbclk", &Mt3dLKTPackage::icbclk},
    };
    return table;
}

}  // namespace

Mt3dLKTPackage::Mt3dLKTPackage(const PackageParts& parts, ZMt3dData* transport)
    : Mt3dPackage(parts, transport, XEnum::MDT_MT3DLKT,
                  QStringLiteral("MT3D Lake Transport Package (LKT)"),
                  QStringLiteral("MT3D Lake Transport Package"))
{
    Active = false;
}

// The stream transport file is on unit 19 as well: when both are listed the lakes take 18, so
// that the engine does not read one file for the other.
QString Mt3dLKTPackage::GetNameFileEntry()
{
    if (!transport || !transport->appliesToEngine(this))
        return QString();
    QString entry = nameFileLine();
    if (writtenIcbclk() > 0)
        entry += ModflowFileModel::NameFileLine(QStringLiteral("DATA"), writtenIcbclk(), budgetFileName());
    return entry;
}

ZModflowLAKPackage* Mt3dLKTPackage::requiredLakes(QTextStream* log) const
{
    auto* lak = packageSet().packageAs<ZModflowLAKPackage>(PackageKind::LAK);
    if (!lak) {
        logText(log, tr("The required LAK package has not been defined.\r\n"));
        return nullptr;
    }
    if (!lak->Active) {
        logText(log, tr("The required LAK package must be activated.\r\n"));
        return nullptr;
    }
    return lak;
}

// ---- Boundary records ----

int Mt3dLKTPackage::GetNumberOfLakeBCs(int period)
{
    auto* lak = packageSet().packageAs<ZModflowLAKPackage>(PackageKind::LAK);
    ZModflowLAKPackage::Lakes lakes;
    if (!lak || !lakesInForce(*lak, period, lakes))
        return 0;
    const QList<species> active = transport ? transport->getActiveSpecies() : QList<species>();
    int count = 0;
    for (const ZModflowLAKLake& lake : qAsConst(lakes))
        for (ZModflowLAKLake::Concentration kind : kBoundaryKinds)
            count += isBoundary(lake, kind, active) ? 1 : 0;
    return count;
}

int Mt3dLKTPackage::GetMaxNumberOfLakeBCs()
{
    int largest = 0;
    for (int p = 0; transport && p < transport->transportPeriodCount(); ++p)
        largest = std::max(largest, GetNumberOfLakeBCs(p));
    return largest;
}

// ---- The input file ----

int Mt3dLKTPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    if (!rebuildWanted())
        return -1;
    auto* lak = packageSet().packageAs<ZModflowLAKPackage>(PackageKind::LAK);
    if (!lak || !lak->Active) {
        logText(log, tr("Build input file %1 for %2.\r\n").arg(m_qsOutputFileName, m_qsDescription));
        requiredLakes(log);
        return -1;
    }
    return buildInputFile(log, folder, [&](QTextStream& out) {
        lak->GetBasicSettingsXML();
        lak->LoadSettingsFromDatabaseXML();
        GetBasicSettingsXML();
        writeFile(out, *lak, log);
    });
}

// The initial concentrations are those of the first stress period with lake data: the period
// the import stores them with.
void Mt3dLKTPackage::writeFile(QTextStream& out, ZModflowLAKPackage& lak, QTextStream* log)
{
    const QList<species> active = transport ? transport->getActiveSpecies() : QList<species>();
    const int periods = transport ? transport->transportPeriodCount() : 0;
    const int lakes = lak.m_Lakes.size();
    out << QStringLiteral("%1 %2 %3 %4            -- 1. NLKINIT, MXLKBC, ICBCLK, IETLAK\r\n")
               .arg(lakes)
               .arg(GetMaxNumberOfLakeBCs())
               .arg(writtenIcbclk())
               .arg(ietlak);
    for (int p = 0; p < periods; ++p)
        if (lak.HasPeriodData(p) && lak.periodDataStatus().value(p).UseFlag > 0) {
            lak.LoadLakesFromDatabaseXML(p);
            break;
        }
    if (lakes == 0)
        logText(log, tr("...No lakes are defined: CINITLAK is not written.\r\n"));
    for (int n = 0; lakes > 0 && n < active.size(); ++n) {
        QList<double> initial;
        for (const ZModflowLAKLake& lake : qAsConst(lak.m_Lakes))
            initial << lake.concentration(ZModflowLAKLake::Cinit, active.at(n).index);
        const QString comment = QStringLiteral(" -- 2. CINITLAK for species %1").arg(n + 1);
        if (transport && transport->ModflowStyleArrays)
            ZModflowUtility::writeRealVector(engineFiles(), out, lakes, initial, false, comment);
        else
            Mt3dArrayRecords::writeVector(engineFiles(), out, lakes, initial, false, comment);
    }
    bool engineHoldsBoundaries = false;
    for (int p = 0; p < periods; ++p) {
        // A period without a lake record of its own keeps those of the period before (NTMP -1);
        // the lake package's use flags tell only the flow arrays' periods.
        ZModflowLAKPackage::Lakes own;
        if (!ownLakes(lak, p, own)) {
            out << QStringLiteral("%1 -- 3. ITMP for Period %2\r\n").arg(p == 0 ? 0 : -1, 10).arg(p + 1);
            continue;
        }
        lak.m_Lakes = own;
        const int count = GetNumberOfLakeBCs(p);
        if (count == 0 && engineHoldsBoundaries) {
            // The engine reads NTMP 0 as "keep the boundaries of the period before": one boundary
            // of no concentration replaces them and adds no mass.
            out << QStringLiteral("%1 -- 3. ITMP for Period %2\r\n").arg(1, 10).arg(p + 1);
            out << QStringLiteral("1 1 ");
            for (int n = 0; n < active.size(); ++n)
                out << ZModflowUtility::formatReal(0.0) << ' ';
            out << " -- 4. ILKBC, ILKBCTYP, (CBCLK(n), n=1, NCOMP): no boundaries in this period\r\n";
            engineHoldsBoundaries = false;
            continue;
        }
        engineHoldsBoundaries = count > 0;
        out << QStringLiteral("%1 -- 3. ITMP for Period %2\r\n").arg(count, 10).arg(p + 1);
        bool commented = false;
        for (ZModflowLAKLake::Concentration kind : kBoundaryKinds)
            for (int j = 0; j < lakes; ++j) {
                const ZModflowLAKLake lake = lak.m_Lakes.value(j);
                if (!isBoundary(lake, kind, active))
                    continue;
                out << QStringLiteral("%1 %2 ").arg(j + 1).arg(kind == ZModflowLAKLake::Cprecip ? 1 : 2);
                for (const species& s : active)
                    out << ZModflowUtility::formatReal(lake.concentration(kind, s.index)) << ' ';
                if (!commented)
                    out << " -- 4. ILKBC, ILKBCTYP, (CBCLK(n), n=1, NCOMP)";
                commented = true;
                out << "\r\n";
            }
    }
}

// ---- Check ----

bool Mt3dLKTPackage::CheckModelData(QTextStream* log)
{
    if (!log)
        return false;
    *log << m_qsDescription << "\r\n" << tr("- Check for the presence of the LAK Package: ");
    if (!Active)
        return true;
    const ZModflowPackage* lak = packageSet().typedPackage(PackageKind::LAK);
    if (lak && lak->Active) {
        *log << tr("[Passed]") << "\r\n" << tr("  - LAK package is required and is activated.\r\n");
        return true;
    }
    *log << tr("[Failed]") << "\r\n" << tr("  - LAK package is required, but is not activated.\r\n");
    return false;
}

// ---- Import ----

namespace {

// One record of item 4: a lake's precipitation or runoff concentrations of the active species.
struct LakeBoundary {
    int lake = 0;  // from 0
    ZModflowLAKLake::Concentration kind = ZModflowLAKLake::Cprecip;
    QList<double> values;
};

// An LKT file as the engine reads it, before anything of it is stored. A period whose NTMP is
// 0 or negative keeps the boundaries of the period before it (the engine reads no records and
// resets nothing).
struct LakeTransportFile {
    int icbclk = 0;
    int ietlak = 0;
    QList<QList<double>> initial;  // CINITLAK by active species
    QList<std::optional<QList<LakeBoundary>>> periods;
};

// Item 1, NLKINIT MXLKBC ICBCLK IETLAK (free format); NLKINIT must be the lake package's count.
void readFirstItem(ModflowInputReader& reader, int lakes, int& nlkinit, int& mxlkbc, LakeTransportFile& file)
{
    const QString what = QStringLiteral("1. NLKINIT, MXLKBC, ICBCLK, IETLAK");
    const QStringList fields = ModflowInputReader::freeFields(reader.required(what));
    if (fields.size() < 4)
        reader.refuse(QStringLiteral("the line holds fewer than the 4 values of %1").arg(what));
    nlkinit = reader.integer(fields.at(0), QStringLiteral("NLKINIT"));
    mxlkbc = reader.integer(fields.at(1), QStringLiteral("MXLKBC"));
    file.icbclk = reader.integer(fields.at(2), QStringLiteral("ICBCLK"));
    file.ietlak = reader.integer(fields.at(3), QStringLiteral("IETLAK"));
    if (nlkinit != lakes)
        reader.refuse(QStringLiteral("NLKINIT is %1, but the lake package (LAK) defines %2 lakes").arg(nlkinit).arg(lakes));
    if (nlkinit < 0 || mxlkbc < 0)
        reader.refuse(QStringLiteral("NLKINIT and MXLKBC must not be negative"));
    // A boundary's lake, type and concentration of each species, 4 bytes each (the species are
    // read later: one at least).
    const QString room = ModflowInputReader::roomProblem(
        QStringLiteral("MXLKBC"), mxlkbc, QStringLiteral("lake boundaries"), 12,
        QStringLiteral("ILKBC's, ILKBCTYP's and CBCLK's value of one species, 4 bytes each"));
    if (!room.isEmpty())
        reader.refuse(room);
}

// Item 4: ILKBC ILKBCTYP (CBCLK(n), n = 1, NCOMP), free format.
LakeBoundary readBoundary(ModflowInputReader& reader, int nlkinit, int components, int period)
{
    const QStringList record = ModflowInputReader::freeFields(
        reader.required(QStringLiteral("4. ILKBC, ILKBCTYP, (CBCLK(n), n=1, NCOMP) of stress period %1").arg(period + 1)));
    if (record.size() < components + 2)
        reader.refuse(QStringLiteral("the record holds fewer than the %1 values ILKBC, ILKBCTYP and CBCLK of %2 species")
                          .arg(components + 2)
                          .arg(components));
    const int lake = reader.integer(record.at(0), QStringLiteral("ILKBC"));
    if (lake < 1 || lake > nlkinit)
        reader.refuse(QStringLiteral("ILKBC %1 is not one of the %2 lakes").arg(lake).arg(nlkinit));
    const int type = reader.integer(record.at(1), QStringLiteral("ILKBCTYP"));
    if (type != 1 && type != 2)
        reader.refuse(QStringLiteral("ILKBCTYP is %1; the engine takes 1 (precipitation) or 2 (runoff)").arg(type));
    LakeBoundary boundary;
    boundary.lake = lake - 1;
    boundary.kind = type == 1 ? ZModflowLAKLake::Cprecip : ZModflowLAKLake::Crunoff;
    for (int n = 0; n < components; ++n)
        boundary.values << reader.real(record.at(n + 2), QStringLiteral("CBCLK"));
    return boundary;
}

// What the file gives, into the lake package's stored periods.
void storeFile(const LakeTransportFile& file, ZModflowLAKPackage& lak, const QList<species>& active)
{
    const int periods = file.periods.size();
    for (int p = 0; p < periods; ++p)
        if (lak.HasPeriodData(p)) {
            lak.LoadLakesFromDatabaseXML(p);
            for (int n = 0; n < file.initial.size(); ++n)
                for (int i = 0; i < file.initial.at(n).size(); ++i)
                    lak.m_Lakes[i].setConcentration(ZModflowLAKLake::Cinit, active.at(n).index, file.initial.at(n).at(i));
            lak.SaveLakesToDatabaseXML(p);
            break;
        }
    ZModflowLAKPackage::Lakes previous;
    for (int p = 0; p < periods; ++p) {
        if (!file.periods.at(p)) {
            // The boundaries of the period before hold on.
            if (ownLakes(lak, p, lak.m_Lakes)) {
                if (previous.size() == lak.m_Lakes.size())
                    for (auto it = lak.m_Lakes.begin(); it != lak.m_Lakes.end(); ++it)
                        it->m_Conc = previous.value(it.key()).m_Conc;
                lak.SaveLakesToDatabaseXML(p);
            }
            continue;
        }
        // A period without a lake record of its own gets one from the lakes in force, its flow
        // arrays and rates still those of the periods before.
        const bool own = ownLakes(lak, p, lak.m_Lakes);
        if (!own)
            lakesInForce(lak, p, lak.m_Lakes);
        // The engine starts each list from no boundaries: a lake the list leaves out has none.
        for (ZModflowLAKLake& lake : lak.m_Lakes)
            for (ZModflowLAKLake::Concentration kind : kBoundaryKinds)
                for (const species& s : active)
                    lake.setConcentration(kind, s.index, 0.0);
        for (const LakeBoundary& boundary : *file.periods.at(p))
            for (int n = 0; n < boundary.values.size(); ++n)
                lak.m_Lakes[boundary.lake].setConcentration(boundary.kind, active.at(n).index, boundary.values.at(n));
        if (own)
            lak.SaveLakesToDatabaseXML(p);
        else
            lak.SaveLakesToDatabaseXML(p, false);
        previous = lak.m_Lakes;
    }
}

}  // namespace

bool Mt3dLKTPackage::ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString&)
{
    ZModflowLAKPackage* lak = requiredLakes(log);
    if (!lak) {
        engineFiles().noteImportFailure(
            QStringLiteral("%1: the lake transport file needs the flow model's lake package (LAK), which is "
                           "not defined or not active")
                .arg(fileName.isEmpty() ? QStringLiteral("LKT") : fileName));
        return false;
    }
    lak->GetBasicSettingsXML();
    GetBasicSettingsXML();
    return importInputFile(log, fileName, true,
                           [&](QTextStream& in, int unit) { return readFile(in, unit, *lak, log); });
}

// The whole file is read before anything is stored: a refusal keeps nothing of it. The initial
// concentrations are stored with the first stress period that has lake data, where the writer
// takes them from.
bool Mt3dLKTPackage::readFile(QTextStream& in, int unit, ZModflowLAKPackage& lak, QTextStream* log)
{
    lak.LoadSettingsFromDatabaseXML();
    const int lakes = lak.m_Lakes.size();
    const QList<species> active = transport ? transport->getActiveSpecies() : QList<species>();
    const int components = active.size();
    const int periods = transport ? transport->transportPeriodCount() : 0;
    ModflowInputReader reader(in);
    LakeTransportFile file;
    int nlkinit = 0, mxlkbc = 0;
    readFirstItem(reader, lakes, nlkinit, mxlkbc, file);
    logText(log, QStringLiteral("....Read 1. NLKINIT, MXLKBC, ICBCLK, IETLAK...[%1]\r\n").arg(lktReadStatus(true)));
    for (const species& s : active) {
        file.initial << (nlkinit > 0
                             ? Mt3dArrayRecords::requireArray(engineFiles(), unit, in, nlkinit, 1,
                                                              QStringLiteral("CINITLAK of species %1").arg(s.index + 1), log)
                             : QList<double>());
        logText(log, QStringLiteral("....Read 2. CINITLAK(NLKINIT) for Species %1...[%2]\r\n")
                         .arg(s.index + 1)
                         .arg(lktReadStatus(true)));
    }
    for (int p = 0; p < periods; ++p) {
        const QString line = reader.required(QStringLiteral("3. NTMP of stress period %1").arg(p + 1));
        // The engine reads NTMP in the first ten columns (I10); blanks there read as 0.
        const QString field = line.left(10).trimmed();
        const int ntmp = field.isEmpty() ? 0 : reader.integer(field, QStringLiteral("NTMP"));
        if (p == 0 && ntmp < 0)
            reader.refuse(QStringLiteral("NTMP is %1; the engine takes no negative NTMP in the first stress period").arg(ntmp));
        if (ntmp > mxlkbc)
            reader.refuse(QStringLiteral("NTMP is %1, more than MXLKBC (%2)").arg(ntmp).arg(mxlkbc));
        logText(log, QStringLiteral("....Read 3. NTMP for Period [%2]...[%1]\r\n").arg(lktReadStatus(true)).arg(p + 1));
        if (ntmp <= 0) {
            file.periods.append(std::nullopt);
            continue;
        }
        if (!lak.HasPeriodData(p) && lak.GetEffectivePeriod(p) < 0)
            reader.refuse(QStringLiteral("the lake package (LAK) holds no data for stress period %1").arg(p + 1));
        QList<LakeBoundary> boundaries;
        for (int k = 0; k < ntmp; ++k)
            boundaries << readBoundary(reader, nlkinit, components, p);
        file.periods.append(boundaries);
        logText(log, QStringLiteral("....Read 4. ILKBC, ILKBCTYP, (CBCLK(n), n=1, NCOMP)...[OK]\r\n"));
    }
    ietlak = file.ietlak;
    icbclk = file.icbclk;
    storeFile(file, lak, active);
    return true;
}

// ---- Settings ----

void Mt3dLKTPackage::writeDetails(QXmlStreamWriter& writer) const
{
    lktSettings().write(writer, *this);
}

void Mt3dLKTPackage::readDetails(const QXmlStreamAttributes& attributes)
{
    lktSettings().read(attributes, *this);
}
