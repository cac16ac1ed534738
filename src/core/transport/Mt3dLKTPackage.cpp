#include "transport/Mt3dLKTPackage.h"

#include "app/XEnum.h"
#include "common/RecordXml.h"
#include "formats/ModflowInputReader.h"
#include "formats/ZModflowArrayRecords.h"
#include "model/ZModflowData.h"
#include "model/ZMt3dData.h"
#include "model/species.h"
#include "packages/ZModflowLAKPackage.h"
#include "transport/Mt3dSFTPackage.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>

namespace {

constexpr ZModflowLake::Concentration kBoundaryKinds[] = {ZModflowLake::Cprecip, ZModflowLake::Crunoff};

double lakeRate(const ZModflowLake& lake, ZModflowLake::Concentration kind)
{
    return kind == ZModflowLake::Cprecip ? lake.m_Precipitation : lake.m_Runoff;
}

bool hasPositiveConcentration(const ZModflowLake& lake, ZModflowLake::Concentration kind, const QList<species>& active)
{
    for (const species& s : active)
        if (lake.concentration(kind, s.index) > 0.0)
            return true;
    return false;
}

bool isBoundary(const ZModflowLake& lake, ZModflowLake::Concentration kind, const QList<species>& active)
{
    return lakeRate(lake, kind) > 0.0 && hasPositiveConcentration(lake, kind, active);
}

QString lktReadStatus(bool ok)
{
    return ok ? QStringLiteral("OK") : QStringLiteral("Failed");
}

bool isWholeNumber(const QString& field, bool signAllowed)
{
    static const QRegularExpression signedDigits(QStringLiteral("^[+-]?[0-9]+$"));
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return (signAllowed ? signedDigits : digits).match(field).hasMatch();
}

}  // namespace

Mt3dLKTPackage::Mt3dLKTPackage(ZModflowData* model, ZMt3dData* transport)
    : Mt3dPackage(model, transport, XEnum::MDT_MT3DLKT,
                  QCoreApplication::translate("Mt3dLKTPackage", "MT3D Lake Transport Package (LKT)"),
                  QCoreApplication::translate("Mt3dLKTPackage", "MT3D Lake Transport Package"), QStringLiteral("mt3d.lkt"))
{
    Active = false;
    templateFilename = QStringLiteral("pest.lkt");
}

// The stream transport file is on unit 19 as well: when both are listed the lakes take 18, so
// that the engine does not read one file for the other.
QString Mt3dLKTPackage::GetNameFileEntry()
{
    if (!transport || !transport->appliesToEngine(this))
        return QString();
    // MT3D-USGS reads the lake transport file from its own unit 18 whatever unit the name file
    // gives (and the stream transport file from 19): on any other unit the engine finds no data.
    return nameFileLine(QStringLiteral("LKT"), kEngineUnit);
}

ZModflowLAKPackage* Mt3dLKTPackage::requiredLakes(QTextStream* log) const
{
    auto* lak = model ? model->packageAs<ZModflowLAKPackage>(ZModflowData::PackageKind::LAK) : nullptr;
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
    auto* lak = model ? model->packageAs<ZModflowLAKPackage>(ZModflowData::PackageKind::LAK) : nullptr;
    const auto status = lak ? lak->PeriodDataStatus.constFind(period) : QMap<int, StatusNote>::const_iterator();
    if (!lak || status == lak->PeriodDataStatus.constEnd() || status->ExistenceFlag <= 0 || status->UseFlag <= 0)
        return 0;
    lak->LoadLakesFromDatabaseXML(period);
    const QList<species> active = transport ? transport->getActiveSpecies() : QList<species>();
    int count = 0;
    for (const ZModflowLake& lake : qAsConst(lak->m_Lakes))
        for (ZModflowLake::Concentration kind : kBoundaryKinds)
            count += isBoundary(lake, kind, active) ? 1 : 0;
    return count;
}

int Mt3dLKTPackage::GetMaxNumberOfLakeBCs()
{
    int largest = 0;
    for (int p = 0; model && p < model->GetNumberOfStressPeriods(); ++p)
        largest = std::max(largest, GetNumberOfLakeBCs(p));
    return largest;
}

// ---- The input file ----

int Mt3dLKTPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    if (!rebuildInputFile)
        return -1;
    auto* lak = model ? model->packageAs<ZModflowLAKPackage>(ZModflowData::PackageKind::LAK) : nullptr;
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
    const int periods = model ? model->GetNumberOfStressPeriods() : 0;
    const int lakes = lak.m_Lakes.size();
    out << QStringLiteral("%1 %2 %3 %4            -- 1. NLKINIT, MXLKBC, ICBCLK, IETLAK\r\n")
               .arg(lakes)
               .arg(GetMaxNumberOfLakeBCs())
               .arg(0)
               .arg(ietlak);
    for (int p = 0; p < periods; ++p)
        if (lak.HasPeriodData(p) && lak.PeriodDataStatus.value(p).UseFlag > 0) {
            lak.LoadLakesFromDatabaseXML(p);
            break;
        }
    if (lakes == 0)
        logText(log, tr("...No lakes are defined: CINITLAK is not written.\r\n"));
    for (int n = 0; lakes > 0 && n < active.size(); ++n) {
        QList<double> initial;
        for (const ZModflowLake& lake : qAsConst(lak.m_Lakes))
            initial << lake.concentration(ZModflowLake::Cinit, active.at(n).index);
        const QString comment = QStringLiteral(" -- 2. CINITLAK for species %1").arg(n + 1);
        if (transport && transport->ModflowStyleArrays)
            ZModflowUtility::writeRealVector(*model, out, lakes, initial, false, comment);
        else
            ZMt3dData::writeVector(model, out, lakes, initial, false, comment);
    }
    for (int p = 0; p < periods; ++p) {
        const auto status = lak.PeriodDataStatus.constFind(p);
        if (status == lak.PeriodDataStatus.constEnd() || status->ExistenceFlag <= 0 || status->UseFlag <= 0) {
            out << QStringLiteral("%1 -- 3. ITMP for Period %2\r\n").arg(p == 0 ? 0 : -1, 10).arg(p + 1);
            continue;
        }
        out << QStringLiteral("%1 -- 3. ITMP for Period %2\r\n").arg(GetNumberOfLakeBCs(p), 10).arg(p + 1);
        bool commented = false;
        for (ZModflowLake::Concentration kind : kBoundaryKinds)
            for (int j = 0; j < lakes; ++j) {
                const ZModflowLake lake = lak.m_Lakes.value(j);
                if (!isBoundary(lake, kind, active))
                    continue;
                out << QStringLiteral("%1 %2 ").arg(j + 1).arg(kind == ZModflowLake::Cprecip ? 1 : 2);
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
    const ZModflowPackage* lak = model ? model->typedPackage(ZModflowData::PackageKind::LAK) : nullptr;
    if (lak && lak->Active) {
        *log << tr("[Passed]") << "\r\n" << tr("  - LAK package is required and is activated.\r\n");
        return true;
    }
    *log << tr("[Failed]") << "\r\n" << tr("  - LAK package is required, but is not activated.\r\n");
    return false;
}

// ---- Import ----

bool Mt3dLKTPackage::ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString&)
{
    ZModflowLAKPackage* lak = requiredLakes(log);
    if (!lak)
        return true;
    lak->GetBasicSettingsXML();
    GetBasicSettingsXML();
    return importInputFile(log, fileName, QStringLiteral("lkt"), true,
                           [&](QTextStream& in, int unit) { return readFile(in, unit, *lak, log); });
}

// The initial concentrations are stored with the first stress period that has lake data, where
// the writer takes them from. A record that names a lake beyond NLKINIT ends the import: no lake
// is added to the lake package.
bool Mt3dLKTPackage::readFile(QTextStream& in, int unit, ZModflowLAKPackage& lak, QTextStream* log)
{
    lak.LoadSettingsFromDatabaseXML();
    const int lakes = lak.m_Lakes.size();
    const QList<species> active = transport ? transport->getActiveSpecies() : QList<species>();
    const int components = active.size();
    const int periods = model ? model->GetNumberOfStressPeriods() : 0;
    QString line;
    ModflowInputReader::nextLine(in, line);
    const QStringList first = ModflowInputReader::freeFields(line);
    const int nlkinit = first.value(0).toInt();
    ietlak = first.size() >= 4 ? first.at(3).toInt() : 0;
    logText(log, QStringLiteral("....Read 1. NLKINIT, MXLKBC, ICBCLK, IETLAK...[%1]\r\n").arg(lktReadStatus(nlkinit == lakes)));
    if (nlkinit != lakes) {
        logText(log, tr("    NLKINIT does not match the number of lakes defined in the LAK Package.\r\n"));
        return false;
    }

    QList<QList<double>> initial;  // by active species
    for (const species& s : active) {
        QList<double> values;
        bool read = true;
        if (nlkinit > 0)
            read = ZModflowUtility::readRealArray(*model, unit, in, values, nlkinit, true);
        if (!read || values.size() != nlkinit) {
            values.clear();
            for (int i = 0; i < nlkinit; ++i)
                values << 0.0;
        }
        logText(log, QStringLiteral("....Read 2. CINITLAK(NLKINIT) for Species %1...[%2]\r\n")
                         .arg(s.index + 1)
                         .arg(lktReadStatus(read)));
        initial << values;
    }
    for (int p = 0; p < periods; ++p)
        if (lak.HasPeriodData(p)) {
            lak.LoadLakesFromDatabaseXML(p);
            for (int n = 0; n < components; ++n)
                for (int i = 0; i < nlkinit; ++i)
                    lak.m_Lakes[i].setConcentration(ZModflowLake::Cinit, active.at(n).index, initial.at(n).at(i));
            lak.SaveLakesToDatabaseXML(p);
            break;
        }

    const QString boundaryFailed = QStringLiteral("....Read 4. ILKBC, ILKBCTYP, (CBCLK(n), n=1, NCOMP)...[Falied]\r\n");
    ZModflowLAKPackage::Lakes previous;
    for (int p = 0; p < periods; ++p) {
        ModflowInputReader::nextLine(in, line);
        const QStringList fields = ModflowInputReader::freeFields(line);
        const bool valid = !fields.isEmpty() && isWholeNumber(fields.at(0), true);
        logText(log, QStringLiteral("....Read 3. NTMP for Period [%2]...[%1]\r\n").arg(lktReadStatus(valid)).arg(p + 1));
        if (!valid)
            return false;
        const int ntmp = fields.at(0).toInt();
        if (ntmp < 0) {
            if (lak.HasPeriodData(p)) {
                lak.LoadLakesFromDatabaseXML(p);
                if (previous.size() == lak.m_Lakes.size())
                    for (auto it = lak.m_Lakes.begin(); it != lak.m_Lakes.end(); ++it)
                        it->m_Conc = previous.value(it.key()).m_Conc;
                lak.SaveLakesToDatabaseXML(p);
            }
            continue;
        }
        if (!lak.HasPeriodData(p)) {
            const int effective = lak.GetEffectivePeriod(p);
            if (effective >= 0)
                lak.CopyPeriodData(effective, p);
        }
        if (!lak.HasPeriodData(p)) {
            logText(log, boundaryFailed + tr("    Could not find flow data for the period [%1]\r\n").arg(p + 1));
            return false;
        }
        lak.LoadLakesFromDatabaseXML(p);
        for (int k = 0; k < ntmp; ++k) {
            ModflowInputReader::nextLine(in, line);
            const QStringList record = ModflowInputReader::freeFields(line);
            if (record.size() < components + 2) {
                logText(log, boundaryFailed +
                                 tr("    At leat %1 values are expected in the following line\r\n").arg(components + 2) +
                                 line + QStringLiteral("\r\n"));
                return false;
            }
            if (!isWholeNumber(record.at(0), false) || record.at(0).toInt() <= 0) {
                logText(log, boundaryFailed + tr("    ILKBC must be greater than zero\r\n%1\r\n").arg(line));
                return false;
            }
            const int lakeNumber = record.at(0).toInt();
            if (lakeNumber > nlkinit) {
                logText(log, boundaryFailed + tr("    ILKBC must not be greater than NLKINIT\r\n%1\r\n").arg(line));
                return false;
            }
            const int type = record.at(1).toInt();
            if (type != 1 && type != 2) {
                logText(log, boundaryFailed + tr("    ILKBCTYP must be equal to 1 or 2\r\n%1\r\n").arg(line));
                return false;
            }
            const ZModflowLake::Concentration kind = type == 1 ? ZModflowLake::Cprecip : ZModflowLake::Crunoff;
            for (int n = 0; n < components; ++n)
                lak.m_Lakes[lakeNumber - 1].setConcentration(kind, active.at(n).index, record.at(n + 2).toDouble());
        }
        lak.SaveLakesToDatabaseXML(p);
        previous = lak.m_Lakes;
        logText(log, QStringLiteral("....Read 4. ILKBC, ILKBCTYP, (CBCLK(n), n=1, NCOMP)...[OK]\r\n"));
    }
    return true;
}

// ---- Settings ----

void Mt3dLKTPackage::writeDetails(QXmlStreamWriter& writer) const
{
    RecordXml::write(writer, "ietlak", ietlak);
}

void Mt3dLKTPackage::readDetails(const QXmlStreamAttributes& attributes)
{
    const RecordXml::Reader visit{attributes};
    visit("ietlak", ietlak);
}
