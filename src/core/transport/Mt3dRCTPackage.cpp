#include "core/transport/Mt3dRCTPackage.h"

#include "core/app/XEnum.h"
#include "core/files/FileFunctions.h"
#include "core/files/ProjectPaths.h"
#include "core/values/SettingTable.h"
#include "core/formats/ModflowFileModel.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/Mt3dArrayRecords.h"
#include "core/formats/Mt3dRecordReader.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModelGrid.h"
#include "core/model/species.h"
#include "core/model/ZMt3dData.h"
#include "core/project/StoredFileNames.h"
#include "core/transport/TransportImportSteps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <QVector>

#include <algorithm>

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

// An ISOTHM above 6 is no kind of sorption the engines compute, but they read its arrays as
// those of a sorption: RHOB, then SP1 and SP2 of every species.
bool isSorptionOfNoKind(int isothm)
{
    return isothm > 6;
}

bool needsBulkDensity(int isothm, int ireaction)
{
    return isothm == 1 || isothm == 2 || isothm == 3 || isothm == 4 || isothm == 6 || isothm == -6 ||
           isSorptionOfNoKind(isothm) || ireaction == 2;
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

// How many of the first `count` fixed fields convert under the engine's I edit (a blank one reads
// 0), counted from the first.
int fieldsConverting(const QString& line, int count)
{
    for (int index = 0; index < count; ++index) {
        const QString text = fixedField(line, index);
        int value = 0;
        if (!ModflowInputReader::isBlankField(text) && !(ModflowInputReader::isWholeNumberText(text) && ModflowInputReader::toInteger(text, value)))
            return index;
    }
    return count;
}

// The reactions the engines read rate constants for (MT3D-USGS; MT3DMS and SEAWAT those of 1 and
// 100): of another IREACT they read no record 5 to 7 and compute no reaction.
bool readsRates(int ireact)
{
    return ireact == 1 || ireact == 2 || ireact == 3 || ireact == 100;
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

// The reaction file the model carries, stored as base64; stored text of more than the most a
// reaction file may hold is taken as none.
QString reactionFileText(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

void readReactionFile(const QXmlStreamAttributes& attributes, const char* key, QByteArray& bytes)
{
    const QStringView text = attributes.value(QLatin1String(key));
    bytes.clear();
    if (text.size() <= (Mt3dRCTPackage::kMostReactionFileBytes + 2) / 3 * 4)
        bytes = QByteArray::fromBase64(text.toLatin1());
    if (bytes.size() > Mt3dRCTPackage::kMostReactionFileBytes)
        bytes.clear();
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
        SettingTable<Mt3dRCTPackage>::Setting{"ReactionFile", &Mt3dRCTPackage::reactionFile, reactionFileText,
                                              readReactionFile}
            .writtenWhen([](const Mt3dRCTPackage& p) { return !p.reactionFile.isEmpty(); }),
        SettingTable<Mt3dRCTPackage>::Setting{"Irctop", &Mt3dRCTPackage::Irctop, 2}.omittedAtFallback(),
    };
    return table;
}

const char* const kReactionSettingsRow = "MDT_MT3DRCT_BasicSettingsXML";

// The reaction file's name, which the open check holds to the rule of a file name.
[[maybe_unused]] const bool kReactionFileNameRead =
    StoredFileNames::add(kReactionSettingsRow, StoredFileNames::attributes({{"Rec_Filename", "the reaction file of RCT"}}));

}  // namespace

Mt3dRCTPackage::Mt3dRCTPackage(const PackageParts& parts, ZMt3dData* transport)
    : Mt3dPackage(parts, transport, XEnum::MDT_MT3DRCT,
                  QStringLiteral("MT3D Reaction Package (RCT)"),
                  QStringLiteral("MT3D Reaction Package"))
{
    Active = false;
    setSpeciesDependent(true);
}

QString Mt3dRCTPackage::reactionFileProblem(const QString& name)
{
    const QString problem = StoredFileNames::entryProblem(kReactionSettingsRow, "Rec_Filename", name);
    return problem.isEmpty() ? QString()
                             : QStringLiteral("The reaction file \"%1\" is not taken: %2.").arg(name, problem);
}

QString Mt3dRCTPackage::enterReactionFile(const QString& name)
{
    const QString refused = reactionFileProblem(name);
    if (refused.isEmpty())
        Rec_Filename = name;
    return refused;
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
    if (!transport)
        return -1;
    const int built = buildInputFile(log, folder, [this](QTextStream& out) {
        GetBasicSettingsXML();
        writeRecords(out);
    });
    writeReactionFile(log, folder);
    return built;
}

// The reaction file the model carries, written into the model folder under the name of record
// 9B, where MT3D-USGS reads it: a file of its own, made anew.
void Mt3dRCTPackage::writeReactionFile(QTextStream* log, const QString& folder) const
{
    const QStringList names = engineReadFiles();
    if (names.isEmpty() || reactionFile.isEmpty() || !ProjectPaths::fileNameProblem(names.first()).isEmpty())
        return;
    const QString path = QDir(folder).filePath(names.first());
    if (!writeFileWhole(path, reactionFile))
        logText(log, QStringLiteral("...Could not write the reaction file of record 9B.\r\n   %1\r\n").arg(path));
}

// The arrays of the file in its order: each the model's row (empty: the placeholder of 0s the
// engine reads and does not use) of a species' slot or of none (-1), and its comment, whose %1 is
// the layer.
QList<Mt3dRCTPackage::FileArray> Mt3dRCTPackage::fileArrays(const QList<species>& active) const
{
    QList<FileArray> arrays;
    const auto layered = [&](const QString& row, const QString& comment) { arrays.append({row, -1, comment}); };
    // `comment`'s %1 is the species' position, %2 the layer.
    const auto bySpecies = [&](const QString& row, const QString& comment) {
        for (int position = 0; position < active.size(); ++position)
            arrays.append({row, active.at(position).index, comment.arg(position + 1).arg(QStringLiteral("%1"))});
    };
    if (needsBulkDensity(Isothm, Ireaction))
        layered(kBulkDensity, QStringLiteral("-- 2A. RHOB(NCOL, NROW) for Layer %1"));
    if (needsImmobilePorosity(Isothm))
        layered(kImmobilePorosity, QStringLiteral("-- 2B. PRSITY2(NCOL, NROW) for Layer %1"));
    if (Igetsc)
        bySpecies(kSorbedStart, QStringLiteral("-- 2C. SRCONC(NCOL, NROW) for Species %1, Layer %2"));
    if (isSorptionOfNoKind(Isothm)) {
        bySpecies(QString(), QStringLiteral("-- 3A. SP1(NCOL, NROW) for Species %1, Layer %2 (read, not used)"));
        bySpecies(QString(), QStringLiteral("-- 4. SP2(NCOL, NROW) for Species %1, Layer %2 (read, not used)"));
    }
    if (hasSorption(Isothm)) {
        const QString sp1 = firstSorptionName(Isothm);
        bySpecies(QStringLiteral("MDT_MT3DRCT_") + sp1,
                  QStringLiteral("-- 3A. SP1(NCOL, NROW) -- %1 for Species %2, Layer %3").arg(sp1, QStringLiteral("%1"), QStringLiteral("%2")));
        if (Isothm == -6)
            bySpecies(QStringLiteral("MDT_MT3DRCT_Kdim"), QStringLiteral("-- 3B. SP1IM(NCOL, NROW) -- Kdim for Species %1, Layer %2"));
        const SecondSorption sp2 = secondSorption(Isothm);
        bySpecies(sp2.row.isEmpty() ? QStringLiteral("MDT_NOTUSED") : sp2.row,
                  QStringLiteral("-- 4. SP2(NCOL, NROW) -- %1 for Species %2, Layer %3").arg(sp2.what, QStringLiteral("%1"), QStringLiteral("%2")));
    }
    if (readsRates(Ireact)) {
        const FirstRate rc1 = firstRate(Ireact);
        if (!rc1.row.isEmpty())
            bySpecies(rc1.row, QStringLiteral("-- 5. RC1(NCOL, NROW) -- %1 for Species %2, Layer %3").arg(rc1.what, QStringLiteral("%1"), QStringLiteral("%2")));
        const SecondRate rc2 = secondRate(Ireact);
        if (rc2.row.isEmpty())
            bySpecies(QString(), QStringLiteral("-- 6. RC2(NCOL, NROW) -- place holder and not used for Ireact = %1, Species = %2, Layer = %3")
                                     .arg(Ireact).arg(QStringLiteral("%1"), QStringLiteral("%2")));
        else
            bySpecies(rc2.row, QStringLiteral("-- 6. RC2(NCOL, NROW) -- %1 Ireact = %2, Species = %3, Layer = %4")
                                   .arg(rc2.what).arg(Ireact).arg(QStringLiteral("%1"), QStringLiteral("%2")));
    }
    if (Ireact == 2)
        bySpecies(QStringLiteral("MDT_MT3DRCT_Ks"),
                  QStringLiteral("-- 7. RC3(NCOL, NROW) -- Half-Saturation constant Ks for Monod kinetics for Species %1, Layer %2"));
    return arrays;
}

// A layer's stored values, or the 0s the writer writes without them.
QList<double> Mt3dRCTPackage::layerValues(const FileArray& array, int layer) const
{
    const ModelGrid* modelGrid = &grid();
    const int count = modelGrid->GetNumberOfColumns() * modelGrid->GetNumberOfRows();
    QList<double> values;
    if (array.row.isEmpty() || !engineFiles().readStoredReals(array.row, layer, -1, array.species, values) ||
        values.size() != count)
        values = QVector<double>(count, 0.0).toList();
    return values;
}

// Whether every array holds one value in each layer, as a file of one value per layer (IRCTOP
// below 2) gives them.
bool Mt3dRCTPackage::givenPerLayer(const QList<FileArray>& arrays) const
{
    for (const FileArray& array : arrays)
        for (int layer = 0; layer < grid().GetNumberOfLayers(); ++layer) {
            const QList<double> values = layerValues(array, layer);
            if (std::any_of(values.begin(), values.end(), [&](double v) { return v != values.first(); }))
                return false;
        }
    return true;
}

void Mt3dRCTPackage::writeArray(QTextStream& out, int ncol, int nrow, const QList<double>& values,
                                const QString& comment) const
{
    if (transport->ModflowStyleArrays)
        ZModflowUtility::writeRealArray(engineFiles(), out, ncol, nrow, values, false, comment);
    else
        Mt3dArrayRecords::writeArray(engineFiles(), out, ncol, nrow, values, false, comment);
}

// Cell by cell (IRCTOP 2): an array of the grid's cells for each layer; a placeholder is one value.
void Mt3dRCTPackage::writeCellArrays(QTextStream& out, const FileArray& array) const
{
    const ModelGrid* modelGrid = &grid();
    for (int layer = 0; layer < modelGrid->GetNumberOfLayers(); ++layer) {
        const QString comment = array.comment.arg(layer + 1);
        const int ncol = modelGrid->GetNumberOfColumns(), nrow = modelGrid->GetNumberOfRows();
        if (array.row.isEmpty())
            writeArray(out, 1, 1, {0.0}, comment);
        else if (transport->ModflowStyleArrays)
            ZModflowUtility::writeRealArrayFromDB(engineFiles(), out, array.row, layer, -1, array.species, ncol,
                                                  nrow, 0.0, false, comment);
        else
            Mt3dArrayRecords::writeArrayFromModelData(engineFiles(), out, array.row, layer, -1, array.species, ncol, nrow, 0.0, comment);
    }
}

// One value per layer (IRCTOP below 2): one array of NLAY values.
void Mt3dRCTPackage::writeLayerValues(QTextStream& out, const FileArray& array) const
{
    const int nlay = grid().GetNumberOfLayers();
    QList<double> values;
    for (int layer = 0; layer < nlay; ++layer)
        values << layerValues(array, layer).value(0);
    QString comment = array.comment;
    comment.replace(QStringLiteral("(NCOL, NROW)"), QStringLiteral("(NLAY)"));
    writeArray(out, nlay, 1, values, comment.arg(QStringLiteral("1 to %1").arg(nlay)));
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

// MT3D-USGS reads record 9B as (A1000) and opens the name without its trailing blanks.
QStringList Mt3dRCTPackage::engineReadFiles() const
{
    if (!Active || !transport || transport->TransportModel != ZMt3dData::MT3DUSGS || Ireaction != 2)
        return {};
    QString name = Rec_Filename.left(1000);
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name.isEmpty() ? QStringList() : QStringList{name};
}

// A file read with one value per layer is written so again while every array holds one value in
// each layer: MT3D-USGS reads the two forms differently (see readRecords), and the same form gives
// its answer again. An array that varies within a layer is written cell by cell (IRCTOP 2).
void Mt3dRCTPackage::writeRecords(QTextStream& out) const
{
    const QList<species> active = transport->getActiveSpecies();
    const QList<FileArray> arrays = fileArrays(active);
    const bool perLayer = Irctop < 2 && givenPerLayer(arrays);
    out << integerField(Isothm) << integerField(Ireact) << integerField(perLayer || Irctop >= 2 ? Irctop : 2)
        << integerField(Igetsc ? 1 : 0) << integerField(Ireaction) << "\r\n";
    for (const FileArray& array : arrays) {
        if (perLayer)
            writeLayerValues(out, array);
        else
            writeCellArrays(out, array);
    }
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
    if (!log || !transport)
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
        result(ModelDataStore::modelDataExistsById(modelId(), row, -1, -1, -1));
    };
    const auto speciesTest = [&](const char* what, const QString& row) {
        *log << reactionText("- Check for the presence of the array for %1:").arg(reactionText(what)) << "\r\n";
        for (int position = 0; position < active.size(); ++position) {
            *log << QStringLiteral("  - Species %1 (%2): ").arg(position + 1).arg(active.at(position).displayName);
            result(ModelDataStore::modelDataExistsById(modelId(), row, -1, -1, active.at(position).index));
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
    if (!transport)
        return false;
    return importInputFile(log, fileName, true,
                           [&](QTextStream& in, int unit) { return readRecords(in, unit, log); });
}

// Record 1 as the engine reads it, (6I10): a blank field, or one the line does not reach, is 0.
// IRCTOP below 2 gives every array as one value per layer (an array of NLAY values), which the
// model keeps as each layer's cells' value. MT3D-USGS 1.1.0 reads RHOB, PRSITY2, SP1, SP1IM, SP2
// and RC3 of that form into the start of a work array and then takes each layer's value from the
// place of the layer's first cell there: layer 1 is given the file's first value, a later layer
// what the array holds at that place (on a grid of more than one cell a value of the link file's
// first record or of an array of this file read before). The import keeps the file's values, says so, and the writer writes the
// same form again, which the engine reads to the same answer.
bool Mt3dRCTPackage::readRecords(QTextStream& in, int unit, QTextStream* log)
{
    const ModelGrid* modelGrid = &grid();
    const int ncol = modelGrid->GetNumberOfColumns();
    const int nrow = modelGrid->GetNumberOfRows();
    const int nlay = modelGrid->GetNumberOfLayers();
    const QList<species> active = transport->getActiveSpecies();
    if (!TransportImportSteps::speciesFitSlots(*transport, active, log))
        return false;

    Mt3dRecordReader records(in);
    const QString first = records.record(QStringLiteral("ISOTHM IREACT IRCTOP IGETSC IREACTION"));
    // Where a field does not convert the engine reads the record again as (4I10), IREACTION 0,
    // and else as (2I10), IRCTOP 1 and IGETSC 0.
    const int fields = fieldsConverting(first, 5) == 5 ? 5 : fieldsConverting(first, 4) == 4 ? 4 : 2;
    const auto field = [&](int index, const char* name, int otherwise) {
        return index < fields ? records.integer(first, index, QLatin1String(name)) : otherwise;
    };
    Isothm = field(0, "ISOTHM", 0);
    Ireact = field(1, "IREACT", 0);
    Irctop = field(2, "IRCTOP", 1);
    Igetsc = field(3, "IGETSC", 0) != 0;
    Ireaction = field(4, "IREACTION", 0);
    const bool perLayer = Irctop < 2;
    logText(log, QStringLiteral("....Read 1. ISOTHM, IREACT, IRCTOP, IGETSC, IREACTION...[OK]\r\n"));
    if (perLayer)
        logText(log, QStringLiteral("    IRCTOP %1: each array is one value per layer.\r\n").arg(Irctop));

    // One array of the file in its form, kept under `rows` (none: read, not kept) for the species'
    // slot `index` (-1: none); `record` names it in the log ("2A. RHOB") and `of` its species.
    QStringList takenFromLayerOne;
    QString firstTakenAt;
    const auto readArray = [&](const QStringList& rows, int index, const QString& record, const QString& of,
                               const QString& what) {
        const auto keep = [&](int layer, const QList<double>& values) {
            for (const QString& row : rows)
                engineFiles().writeStoredReals(row, layer, -1, index, values);
        };
        if (!perLayer) {
            for (int layer = 0; layer < nlay; ++layer)
                keep(layer, TransportImportSteps::readLoggedArray(
                                engineFiles(), unit, in, ncol, nrow, what, log, QString(),
                                QStringLiteral("....Read %1(NCOL,NROW) for %2Layer %3...[%4]\r\n")
                                    .arg(record, of.isEmpty() ? QString() : of + QStringLiteral(", "),
                                         QString::number(layer + 1), QStringLiteral("%1"))));
            return;
        }
        const QList<double> values = TransportImportSteps::readLoggedArray(
            engineFiles(), unit, in, nlay, 1, what, log, QString(),
            QStringLiteral("....Read %1(NLAY)%2, one value per layer...[%3]\r\n")
                .arg(record, of.isEmpty() ? QString() : QStringLiteral(" for ") + of, QStringLiteral("%1")));
        for (int layer = 0; layer < nlay; ++layer)
            keep(layer, QVector<double>(ncol * nrow, values.at(layer)).toList());
        static const QStringList kTakenFromLayerOne{"RHOB", "PRSITY2", "SP1", "SP1IM", "SP2", "RC3"};
        if (nlay > 1 && ncol * nrow > 1 && !rows.isEmpty() && kTakenFromLayerOne.contains(what) &&
            !takenFromLayerOne.contains(what)) {
            if (takenFromLayerOne.isEmpty())
                firstTakenAt = ModflowInputReader::locationAt(in);
            takenFromLayerOne << what;
        }
    };
    const auto readLayers = [&](const QString& row, const QString& record, const QString& what) {
        readArray({row}, -1, record, QString(), what);
    };
    // Per species; `rows` may be empty (read, not kept). Record 4's log names the species'
    // position, the others its slot.
    const auto readSpecies = [&](const QStringList& rows, const QString& record, const QString& what, bool byPosition) {
        for (int position = 0; position < active.size(); ++position) {
            const int index = active.at(position).index;
            readArray(rows, index, record, QStringLiteral("Species %1").arg((byPosition ? position : index) + 1), what);
        }
    };
    const auto kept = [](const QString& row) { return row.isEmpty() ? QStringList() : QStringList{row}; };

    if (needsBulkDensity(Isothm, Ireaction))
        readLayers(kBulkDensity, QStringLiteral("2A. RHOB"), QStringLiteral("RHOB"));
    if (needsImmobilePorosity(Isothm))
        readLayers(kImmobilePorosity, QStringLiteral("2B. PRSITY2"), QStringLiteral("PRSITY2"));
    if (Igetsc)
        readSpecies({kSorbedStart, kImmobileStart}, QStringLiteral("2C. SCONC"), QStringLiteral("SRCONC"), false);
    if (Isothm != 0) {
        const QString sp1 = firstSorptionName(Isothm);
        readSpecies(kept(sp1.isEmpty() ? QString() : QStringLiteral("MDT_MT3DRCT_") + sp1), QStringLiteral("3A. SP1"),
                    QStringLiteral("SP1"), false);
    }
    if (Isothm == -6)
        readSpecies({QStringLiteral("MDT_MT3DRCT_Kdim")}, QStringLiteral("3B. SP1IM"), QStringLiteral("SP1IM"), false);
    if (hasSorption(Isothm) || isSorptionOfNoKind(Isothm))
        readSpecies(kept(hasSorption(Isothm) ? secondSorption(Isothm).row : QString()), QStringLiteral("4. SP2"),
                    QStringLiteral("SP2"), true);
    const FirstRate rc1 = firstRate(Ireact);
    if (Ireact > 0 && !rc1.row.isEmpty())
        readSpecies({rc1.row}, QStringLiteral("5. RC1"), QStringLiteral("RC1"), false);
    if (readsRates(Ireact))
        readSpecies(kept(secondRate(Ireact).row), QStringLiteral("6. RC2"), QStringLiteral("RC2"), false);
    if (Ireact == 2)
        readSpecies({QStringLiteral("MDT_MT3DRCT_Ks")}, QStringLiteral("7. RC3"), QStringLiteral("RC3"), false);
    if (Ireact == 3)
        for (int position = 0; position + 1 < active.size(); ++position) {
            const QString line = records.record(QStringLiteral("the yield of species %1 (record 8)").arg(position + 1));
            transport->speciesList.at(active.at(position).index)->Yield =
                !ModflowInputReader::givesColumns(line, 1, 10) ? 0.0 : records.real(line, 0, QStringLiteral("YLD"));
        }
    readCustomReaction(records, log, active);
    if (!takenFromLayerOne.isEmpty() && log)
        *log << ModflowInputReader::warningLine(
            QStringLiteral("%1: IRCTOP is %2 (one value per layer): MT3D-USGS 1.1.0 gives the file's value of %3 to "
                           "layer 1 alone, and layers 2 to %4 other values (what its work array holds at their first "
                           "cell); the file's values are kept and written in this form again, which the engine reads "
                           "to the same answer")
                .arg(firstTakenAt)
                .arg(Irctop)
                .arg(takenFromLayerOne.join(QStringLiteral(", ")))
                .arg(nlay));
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
    reactionFile.clear();
    if (Ireaction == 2) {
        logText(log, QStringLiteral("....Read 9B. Rec_Filename\r\n"));
        Rec_Filename = in.record(QStringLiteral("Rec_Filename")).simplified();
        reactionFile = carriedReactionFile(in);
    }
}

// The reaction file of record 9B, which MT3D-USGS reads from the folder it runs in (the RCT file's
// here), carried into the model as the model's own: its name one the model folder may hold, the
// file a plain file of someone else's (no link, no pipe or device) of at most
// kMostReactionFileBytes; anything else is refused, as is a file that is not there (the engine
// stops: "FILE ... DOES NOT EXIST").
QByteArray Mt3dRCTPackage::carriedReactionFile(Mt3dRecordReader& in) const
{
    const QString name = Rec_Filename;
    const auto refuse = [&](const QString& why) {
        in.refuse(QStringLiteral("IREACTION 2 names the reaction file \"%1\", which MT3D-USGS reads from the folder it "
                                 "runs in; %2")
                      .arg(name, why));
    };
    if (const QString problem = ProjectPaths::fileNameProblem(name); !problem.isEmpty())
        refuse(QStringLiteral("the program cannot carry it into the model folder under that name: %1").arg(problem));
    const QString path = QFileInfo(ModflowInputReader::fileNameAt(in.stream())).dir().filePath(name);
    if (isLinkAt(path))
        refuse(QStringLiteral("it is a link (to %1), and the program carries no file of someone else's through a link")
                   .arg(QFileInfo(path).symLinkTarget()));
    const QFileInfo file(path);
    if (!file.exists())
        refuse(QStringLiteral("there is no such file beside the RCT file, and the engine stops: \"FILE %1 DOES NOT "
                              "EXIST\"")
                   .arg(name));
    if (!file.isFile())
        refuse(QStringLiteral("it is no plain file, and the program carries only a plain file into the model folder"));
    if (file.size() > kMostReactionFileBytes)
        refuse(QStringLiteral("it holds %1 bytes, more than the %2 a reaction file the program carries may hold")
                   .arg(file.size())
                   .arg(kMostReactionFileBytes));
    QByteArray bytes;
    if (!readRegularFile(path, bytes) || bytes.size() > kMostReactionFileBytes)
        refuse(QStringLiteral("the file cannot be read whole"));
    return bytes;
}
