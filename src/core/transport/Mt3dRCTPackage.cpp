#include "transport/Mt3dRCTPackage.h"

#include "app/XEnum.h"
#include "values/SettingTable.h"
#include "formats/ModflowFileModel.h"
#include "formats/ModflowInputReader.h"
#include "formats/Mt3dArrayRecords.h"
#include "formats/Mt3dRecordReader.h"
#include "formats/ZModflowArrayRecords.h"
#include "model/ModelDataStore.h"
#include "model/ModelGrid.h"
#include "model/ModelParts.h"
#include "model/species.h"
#include "model/ZMt3dData.h"
#include "project/StoredFileNames.h"
#include "transport/TransportImportSteps.h"

#include <QCoreApplication>
#include <QTextStream>

using Mt3dArrayRecords::fixedField;
using Mt3dArrayRecords::integerField;

namespace {

const QString kBulkDensity = QStringLiteral("MDT_BulkDensity");
const QString kImmobilePorosity = QStringLiteral("MDT_MT3DRCT_PorosityIm");
const QString kSorbedStart = QStringLiteral("MDT_MT3DRCT_SrconcSorb");
const QString kImmobileStart = QStringLiteral("MDT_MT3DRCT_SrconcIm");

QString reactionText(const char* text)
{
    return QCoreApplication::translate("ZModflowPackage", text);
}

bool needsBulkDensity(int isothm, int ireaction)
{
    return isothm == 1 || isothm == 2 || isothm == 3 || isothm == 4 || isothm == 6 || isothm == -6 || ireaction == 2;
}

bool needsImmobilePorosity(int isothm)
{
    return isothm == 5 || isothm == 6 || isothm == -6;
}

bool hasSorption(int isothm)
{
    return (isothm >= 1 && isothm <= 6) || isothm == -6;
}

// The row of SP1 and its name in the comment; the dual-domain choice without sorption (5) keeps
// its distribution coefficient in Kd too.
QString firstSorptionName(int isothm)
{
    switch (isothm) {
    case 1: case 4: case 5: case 6: return QStringLiteral("Kd");
    case 2: return QStringLiteral("Kf");
    case 3: return QStringLiteral("Kl");
    case -6: return QStringLiteral("Kdm");
    default: return QString();
    }
}

struct SecondSorption
{
    QString row;  // empty: SP2 is read but not used
    QString what;
};

SecondSorption secondSorption(int isothm)
{
    switch (isothm) {
    case 2: return {QStringLiteral("MDT_MT3DRCT_FreundlichA"), QStringLiteral("Freundlich exponent A")};
    case 3: return {QStringLiteral("MDT_MT3DRCT_SorptionCapacity"), QStringLiteral("Sorption Capacity")};
    case 4:
        return {QStringLiteral("MDT_MT3DRCT_1stMTR_DS"),
                QStringLiteral("1st order mass transfer rate between sorbed and dissolved phases")};
    case 5: case 6: case -6:
        return {QStringLiteral("MDT_MT3DRCT_1stMTR_DD"),
                QStringLiteral("1st order mass transfer rate between mobile and immobile domains")};
    default: return {QString(), QStringLiteral("ISOTHM = 1, SP2 is read but not used.")};
    }
}

struct FirstRate
{
    QString row;  // empty: no record 5
    QString what;
};

FirstRate firstRate(int ireact)
{
    switch (ireact) {
    case 1: case 3: return {QStringLiteral("MDT_MT3DRCT_RC11"), QStringLiteral("1st-order reaction rate for the dissolved phase")};
    case 2:
        return {QStringLiteral("MDT_MT3DRCT_RC12"), QStringLiteral("microbial concentration * max. specific growth rate")};
    case 100: return {QStringLiteral("MDT_MT3DRCT_RC14"), QStringLiteral("zero-order reaction rate for the dissolved phase")};
    default: return {};
    }
}

struct SecondRate
{
    QString row;  // empty: a one-cell placeholder
    QString what;
};

SecondRate secondRate(int ireact)
{
    switch (ireact) {
    case 1: return {QStringLiteral("MDT_MT3DRCT_RC21"), QStringLiteral("1st-order reaction rate for the sorbed phase.")};
    case 100:
        return {QStringLiteral("MDT_MT3DRCT_RC24"), QStringLiteral("zero-order reaction rate coefficient for the sorbed phase.")};
    default: return {QString(), QStringLiteral("place holder and not used for")};
    }
}

bool hasCustomDonorAcceptor(int ireaction, int ireact)
{
    return ireaction == 1 || ireact == 90 || ireact == 91;
}

// The position of the last active species whose key is `id`; 0 when none is.
int positionOf(const QList<species>& active, const QString& id)
{
    int found = 0;
    for (int i = 0; i < active.size(); ++i)
        if (active.at(i).id == id)
            found = i;
    return found;
}

// The stored settings, in written order.
const SettingTable<Mt3dRCTPackage>& rctSettings()
{
    static const SettingTable<Mt3dRCTPackage> table{
        {"Isothm", &Mt3dRCTPackage::Isothm},
        {"Ireact", &Mt3dRCTPackage::Ireact},
        {"Igetsc", &Mt3dRCTPackage::Igetsc},
        {"Ireaction", &Mt3dRCTPackage::Ireaction},
        {"ED_ID", &Mt3dRCTPackage::ED_ID},
        {"EA_ID", &Mt3dRCTPackage::EA_ID},
        {"F", &Mt3dRCTPackage::F},
        {"Rec_Filename", &Mt3dRCTPackage::Rec_Filename},
    };
    return table;
}

// The reaction file's name, which the open check holds to the rule of a file name.
[[maybe_unused]] const bool kReactionFileNameRead = StoredFileNames::add(
    QStringLiteral("MDT_MT3DRCT_BasicSettingsXML"), StoredFileNames::attributes({{"Rec_Filename", "the reaction file of RCT"}}));

}  // namespace

Mt3dRCTPackage::Mt3dRCTPackage(ZModflowData* model, ZMt3dData* transport)
    : Mt3dPackage(model, transport, XEnum::MDT_MT3DRCT,
                  QStringLiteral("MT3D Reaction Package (RCT)"),
                  QStringLiteral("MT3D Reaction Package"))
{
    Active = false;
    speciesDependent = true;
}

QString Mt3dRCTPackage::GetNameFileEntry()
{
    return Active ? nameFileLine() : QString();
}

void Mt3dRCTPackage::writeDetails(QXmlStreamWriter& writer) const
{
    rctSettings().write(writer, *this);
}

void Mt3dRCTPackage::readDetails(const QXmlStreamAttributes& attributes)
{
    rctSettings().read(attributes, *this);
}

// ---- Input file ----

int Mt3dRCTPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    if (!model || !transport)
        return -1;
    return buildInputFile(log, folder, [this](QTextStream& out) {
        GetBasicSettingsXML();
        writeRecords(out);
    });
}

void Mt3dRCTPackage::writeLayerArrays(QTextStream& out, const QString& name, const QString& comment) const
{
    const ModelGrid* grid = gridOf(model);
    const int ncol = grid->GetNumberOfColumns();
    const int nrow = grid->GetNumberOfRows();
    for (int layer = 0; layer < grid->GetNumberOfLayers(); ++layer) {
        const QString text = comment.arg(layer + 1);
        if (transport->ModflowStyleArrays)
            ZModflowUtility::writeRealArrayFromDB(*fileModelOf(model), out, name, layer, -1, -1, ncol, nrow, 0.0, false,
                                                  text);
        else
            ZMt3dData::writeArrayFromModelData(model, out, name, layer, -1, -1, ncol, nrow, 0.0, text);
    }
}

// One array per species and layer, species outer; the comment takes the species' position and
// the layer, both from 1.
void Mt3dRCTPackage::writeSpeciesArrays(QTextStream& out, const QList<species>& active, const QString& name,
                                        const QString& comment) const
{
    const ModelGrid* grid = gridOf(model);
    const int ncol = grid->GetNumberOfColumns();
    const int nrow = grid->GetNumberOfRows();
    for (int position = 0; position < active.size(); ++position)
        for (int layer = 0; layer < grid->GetNumberOfLayers(); ++layer) {
            const QString text = comment.arg(position + 1).arg(layer + 1);
            const int index = active.at(position).index;
            if (transport->ModflowStyleArrays)
                ZModflowUtility::writeRealArrayFromDB(*fileModelOf(model), out, name, layer, -1, index, ncol, nrow, 0.0,
                                                      false, text);
            else
                ZMt3dData::writeArrayFromModelData(model, out, name, layer, -1, index, ncol, nrow, 0.0, text);
        }
}

void Mt3dRCTPackage::writePlaceholders(QTextStream& out, const QList<species>& active) const
{
    for (int position = 0; position < active.size(); ++position)
        for (int layer = 0; layer < gridOf(model)->GetNumberOfLayers(); ++layer) {
            const QString text = QStringLiteral("-- 6. RC2(NCOL, NROW) -- place holder and not used for Ireact = %1, Species = %2, Layer = %3")
                                     .arg(Ireact).arg(position + 1).arg(layer + 1);
            if (transport->ModflowStyleArrays)
                ZModflowUtility::writeRealArray(*fileModelOf(model), out, 1, 1, {0.0}, false, text);
            else
                ZMt3dData::writeArray(model, out, 1, 1, {0.0}, false, text);
        }
}

void Mt3dRCTPackage::writeCustomReaction(QTextStream& out, const QList<species>& active) const
{
    if (transport->TransportModel != ZMt3dData::MT3DUSGS)
        return;
    if (hasCustomDonorAcceptor(Ireaction, Ireact))
        out << integerField(positionOf(active, ED_ID)) << integerField(positionOf(active, EA_ID))
            << Mt3dArrayRecords::realField(F, 10) << " -- 9A. IED, IEA, F\r\n";
    if (Ireaction == 2)
        out << Rec_Filename << "\r\n";
}

void Mt3dRCTPackage::writeRecords(QTextStream& out) const
{
    const QList<species> active = transport->getActiveSpecies();
    out << integerField(Isothm) << integerField(Ireact) << integerField(Irctop) << integerField(Igetsc ? 1 : 0)
        << integerField(Ireaction) << "\r\n";
    if (needsBulkDensity(Isothm, Ireaction))
        writeLayerArrays(out, kBulkDensity, QStringLiteral("-- 2A. RHOB(NCOL, NROW) for Layer %1"));
    if (needsImmobilePorosity(Isothm))
        writeLayerArrays(out, kImmobilePorosity, QStringLiteral("-- 2B. PRSITY2(NCOL, NROW) for Layer %1"));
    if (Igetsc)
        writeSpeciesArrays(out, active, kSorbedStart, QStringLiteral("-- 2C. SRCONC(NCOL, NROW) for Species %1, Layer %2"));
    if (hasSorption(Isothm)) {
        const QString sp1 = firstSorptionName(Isothm);
        writeSpeciesArrays(out, active, QStringLiteral("MDT_MT3DRCT_") + sp1,
                           QStringLiteral("-- 3A. SP1(NCOL, NROW) -- %1 for Species %2, Layer %3").arg(sp1, QStringLiteral("%1"), QStringLiteral("%2")));
        if (Isothm == -6)
            writeSpeciesArrays(out, active, QStringLiteral("MDT_MT3DRCT_Kdim"),
                               QStringLiteral("-- 3B. SP1IM(NCOL, NROW) -- Kdim for Species %1, Layer %2"));
        const SecondSorption sp2 = secondSorption(Isothm);
        writeSpeciesArrays(out, active, sp2.row.isEmpty() ? QStringLiteral("MDT_NOTUSED") : sp2.row,
                           QStringLiteral("-- 4. SP2(NCOL, NROW) -- %1 for Species %2, Layer %3").arg(sp2.what, QStringLiteral("%1"), QStringLiteral("%2")));
    }
    if (Ireact > 0) {
        const FirstRate rc1 = firstRate(Ireact);
        if (!rc1.row.isEmpty())
            writeSpeciesArrays(out, active, rc1.row,
                               QStringLiteral("-- 5. RC1(NCOL, NROW) -- %1 for Species %2, Layer %3").arg(rc1.what, QStringLiteral("%1"), QStringLiteral("%2")));
        const SecondRate rc2 = secondRate(Ireact);
        if (rc2.row.isEmpty())
            writePlaceholders(out, active);
        else
            writeSpeciesArrays(out, active, rc2.row,
                               QStringLiteral("-- 6. RC2(NCOL, NROW) -- %1 Ireact = %2, Species = %3, Layer = %4")
                                   .arg(rc2.what).arg(Ireact).arg(QStringLiteral("%1"), QStringLiteral("%2")));
    }
    if (Ireact == 2)
        writeSpeciesArrays(out, active, QStringLiteral("MDT_MT3DRCT_Ks"),
                           QStringLiteral("-- 7. RC3(NCOL, NROW) -- Half-Saturation constant Ks for Monod kinetics for Species %1, Layer %2"));
    if (Ireact == 3)
        for (int position = 0; position + 1 < active.size(); ++position)
            out << QStringLiteral("%1 -- 8. YLD for Species %2 \r\n")
                       .arg(Mt3dArrayRecords::realField(active.at(position).Yield, 10))
                       .arg(active.at(position).index);
    writeCustomReaction(out, active);
}

// ---- Data check ----

bool Mt3dRCTPackage::CheckModelData(QTextStream* log)
{
    if (!log || !model || !transport)
        return false;
    if (StartCheckModelData(log))
        return false;
    *log << m_qsDescription << "\r\n";
    const QList<species> active = transport->getActiveSpecies();
    bool passed = true;
    const auto result = [&](bool found) {
        passed = passed && found;
        *log << (found ? reactionText("[Passed]") : reactionText("[Failed]")) << "\r\n";
    };
    const auto layerTest = [&](const QString& heading, const QString& row) {
        *log << heading;
        result(ModelDataStore::modelDataExists(model, row, -1, -1, -1));
    };
    const auto speciesTest = [&](const char* what, const QString& row) {
        *log << reactionText("- Check for the presence of the array for %1:").arg(reactionText(what)) << "\r\n";
        for (int position = 0; position < active.size(); ++position) {
            *log << QStringLiteral("  - Species %1 (%2): ").arg(position + 1).arg(active.at(position).displayName);
            result(ModelDataStore::modelDataExists(model, row, -1, -1, active.at(position).index));
        }
    };
    if (needsBulkDensity(Isothm, Ireaction))
        layerTest(reactionText("- Check for the presence of the bulk density array: ") +
                      reactionText("  (if ISOTHM=1, 2, 3, 4, 6, or -6; but not 5; or if IREACTION=2)"),
                  kBulkDensity);
    if (needsImmobilePorosity(Isothm))
        layerTest(reactionText("- Check for the presence of the array for porosity (immobile domain): ") +
                      reactionText("  (if ISOTHM = 5, 6, or -6)"),
                  kImmobilePorosity);
    if (Igetsc)
        speciesTest("initial concentration (sorbed phase)", kSorbedStart);
    switch (Isothm) {
    case 1: case 4: case 5: case 6: speciesTest("Distribution Coefficient", QStringLiteral("MDT_MT3DRCT_Kd")); break;
    case 2: speciesTest("Freundlich equilibrium constant", QStringLiteral("MDT_MT3DRCT_Kf")); break;
    case 3: speciesTest("Langmuir equilibrium constant", QStringLiteral("MDT_MT3DRCT_Kl")); break;
    case -6: speciesTest("Distribution Coefficient (Mobile Domain)", QStringLiteral("MDT_MT3DRCT_Kdm")); break;
    default: break;
    }
    switch (Ireact) {
    case 1:
        speciesTest("First-Order Reaction Rate (Dissolved Phase)", QStringLiteral("MDT_MT3DRCT_RC11"));
        speciesTest("First-Order Reaction Rate (Sorbed Phase)", QStringLiteral("MDT_MT3DRCT_RC21"));
        break;
    case 2:
        speciesTest("Bacterium Growth Rate (Monod kinetics)", QStringLiteral("MDT_MT3DRCT_RC12"));
        speciesTest("Half-Saturation constant Ks (Monod kinetics)", QStringLiteral("MDT_MT3DRCT_Ks"));
        break;
    case 3: speciesTest("First-Order Reaction Rate (Dissolved Phase)", QStringLiteral("MDT_MT3DRCT_RC11")); break;
    case 100:
        speciesTest("Zero-Order Reaction Rate (Dissolved Phase)", QStringLiteral("MDT_MT3DRCT_RC14"));
        speciesTest("Zero-Order Reaction Rate (Sorbed Phase)", QStringLiteral("MDT_MT3DRCT_RC24"));
        break;
    default: break;
    }
    return passed;
}

// ---- Import ----

bool Mt3dRCTPackage::ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString&)
{
    if (!model || !transport)
        return false;
    return importInputFile(log, fileName, true,
                           [&](QTextStream& in, int unit) { return readRecords(in, unit, log); });
}

bool Mt3dRCTPackage::readRecords(QTextStream& in, int unit, QTextStream* log)
{
    const ModelGrid* grid = gridOf(model);
    const int ncol = grid->GetNumberOfColumns();
    const int nrow = grid->GetNumberOfRows();
    const int nlay = grid->GetNumberOfLayers();
    const QList<species> active = transport->getActiveSpecies();
    if (!TransportImportSteps::speciesFitSlots(*transport, active, log))
        return false;

    Mt3dRecordReader records(in);
    const QString first = records.record(QStringLiteral("ISOTHM IREACT IRCTOP IGETSC IREACTION"));
    const auto fieldOr = [&](int index, int current, const char* name) {
        return fixedField(first, index).trimmed().isEmpty() ? current : records.integer(first, index, QLatin1String(name));
    };
    const int isothm = fieldOr(0, Isothm, "ISOTHM");
    const int ireact = fieldOr(1, Ireact, "IREACT");
    const int irctop = fieldOr(2, Irctop, "IRCTOP");
    const bool igetsc = fieldOr(3, Igetsc ? 1 : 0, "IGETSC") != 0;
    const int ireaction = fieldOr(4, Ireaction, "IREACTION");
    Isothm = isothm;
    Ireact = ireact;
    Igetsc = igetsc;
    Ireaction = ireaction;
    const bool accepted = irctop >= 2;
    logText(log, QStringLiteral("....Read 1. ISOTHM, IREACT, IRCTOP, IGETSC, IREACTION...[%1]\r\n")
                     .arg(reactionText(accepted ? "OK" : "Failed")));
    if (!accepted) {
        logText(log, QStringLiteral("    IRCTOP < 2 is not supported.\r\n"));
        return false;
    }
    Irctop = irctop;

    const auto readLayers = [&](const QString& row, const QString& line, const QString& what) {
        for (int layer = 0; layer < nlay; ++layer) {
            const QList<double> values =
                TransportImportSteps::readLoggedArray(*fileModelOf(model), unit, in, ncol, nrow, what, log, QString(),
                                                      line.arg(layer + 1).arg(QStringLiteral("%1")));
            fileModelOf(model)->writeStoredReals(row, layer, -1, -1, values);
        }
    };
    // Per species and layer; `rows` may be empty (read, not kept). The record 4 line names the
    // species' position, the others its slot.
    const auto readSpecies = [&](const QStringList& rows, const QString& line, const QString& what, bool byPosition) {
        for (int position = 0; position < active.size(); ++position)
            for (int layer = 0; layer < nlay; ++layer) {
                const int index = active.at(position).index;
                const QList<double> values = TransportImportSteps::readLoggedArray(
                    *fileModelOf(model), unit, in, ncol, nrow, what, log, QString(),
                    line.arg((byPosition ? position : index) + 1).arg(layer + 1).arg(QStringLiteral("%1")));
                for (const QString& row : rows)
                    fileModelOf(model)->writeStoredReals(row, layer, -1, index, values);
            }
    };
    const auto kept = [](const QString& row) { return row.isEmpty() ? QStringList() : QStringList{row}; };

    if (needsBulkDensity(Isothm, Ireaction))
        readLayers(kBulkDensity, QStringLiteral("....Read 2A. RHOB(NCOL,NROW) for Layer %1...[%2]\r\n"), QStringLiteral("RHOB"));
    if (needsImmobilePorosity(Isothm))
        readLayers(kImmobilePorosity, QStringLiteral("....Read 2B. PRSITY2(NCOL,NROW) for Layer %1...[%2]\r\n"),
                   QStringLiteral("PRSITY2"));
    if (Igetsc)
        readSpecies({kSorbedStart, kImmobileStart},
                    QStringLiteral("....Read 2C. SCONC(NCOL,NROW) for Species %1, Layer %2...[%3]\r\n"), QStringLiteral("SRCONC"), false);
    if (Isothm != 0) {
        const QString sp1 = firstSorptionName(Isothm);
        readSpecies(kept(sp1.isEmpty() ? QString() : QStringLiteral("MDT_MT3DRCT_") + sp1),
                    QStringLiteral("....Read 3A. SP1(NCOL, NROW) for Species %1, Layer %2...[%3]\r\n"), QStringLiteral("SP1"), false);
    }
    if (Isothm == -6)
        readSpecies({QStringLiteral("MDT_MT3DRCT_Kdim")},
                    QStringLiteral("....Read 3B. SP1IM(NCOL,NROW) for Species %1, Layer %2...[%3]\r\n"), QStringLiteral("SP1IM"), false);
    if (hasSorption(Isothm))
        readSpecies(kept(secondSorption(Isothm).row),
                    QStringLiteral("....Read 4. SP2(NCOL, NROW) for Species %1, Layer %2...[%3]\r\n"), QStringLiteral("SP2"), true);
    const FirstRate rc1 = firstRate(Ireact);
    if (Ireact > 0 && !rc1.row.isEmpty())
        readSpecies({rc1.row}, QStringLiteral("....Read 5. RC1(NCOL, NROW) for Species %1, Layer %2...[%3]\r\n"),
                    QStringLiteral("RC1"), false);
    if (Ireact > 0)
        readSpecies(kept(secondRate(Ireact).row),
                    QStringLiteral("....Read 6. RC2(NCOL, NROW) for Species %1, Layer %2...[%3]\r\n"), QStringLiteral("RC2"), false);
    if (Ireact == 2)
        readSpecies({QStringLiteral("MDT_MT3DRCT_Ks")},
                    QStringLiteral("....Read 7. RC3(NCOL, NROW) for Species %1, Layer %2...[%3]\r\n"), QStringLiteral("RC3"), false);
    if (Ireact == 3)
        for (int position = 0; position + 1 < active.size(); ++position) {
            const QString line = records.record(QStringLiteral("the yield of species %1 (record 8)").arg(position + 1));
            transport->speciesList.at(active.at(position).index)->Yield =
                !ModflowInputReader::givesColumns(line, 1, 10) ? 0.0 : records.real(line, 0, QStringLiteral("YLD"));
        }
    readCustomReaction(records, log, active);
    return true;
}

void Mt3dRCTPackage::readCustomReaction(Mt3dRecordReader& in, QTextStream* log, const QList<species>& active)
{
    if (hasCustomDonorAcceptor(Ireaction, Ireact)) {
        logText(log, QStringLiteral("....Read 9A. IED, IEA, F\r\n"));
        const QString line = in.record(QStringLiteral("IED IEA F"));
        const int ied = in.integer(line, 0, QStringLiteral("IED"));
        const int iea = in.integer(line, 1, QStringLiteral("IEA"));
        F = in.real(line, 2, QStringLiteral("F"));
        if (ied >= 0 && ied < active.size())
            ED_ID = active.at(ied).id;
        if (iea >= 0 && iea < active.size())
            EA_ID = active.at(iea).id;
    }
    if (Ireaction == 2) {
        logText(log, QStringLiteral("....Read 9B. Rec_Filename\r\n"));
        Rec_Filename = in.record(QStringLiteral("Rec_Filename")).simplified();
    }
}
