/*
 * Holds a model's transport settings, species and packages, and stores them as one XML row plus
 * what each package stores itself. Two setting tables tie attribute names to members, and writeXML
 * and readXML run through the same tables, so both directions stay in step. Lists are flattened
 * into numbers by paired helpers that must agree on the order of fields. A registered factory sets
 * up the packages during construction, so it has to be registered before the first object is made.
 * The other methods work on this state: they tell which packages a data change outdates, map
 * transport periods and keep default print times in line with the simulation length.
 */
#include "core/model/ZMt3dData.h"

#include "core/app/XEnum.h"
#include "core/values/GuidKey.h"
#include "core/values/RecordXml.h"
#include "core/values/SettingTable.h"
#include "core/interaction/UserInteraction.h"
#include "core/values/ValueFunctions.h"
#include "core/formats/Mt3dArrayRecords.h"
#include "core/model/ZFDModel.h"
#include "core/formats/ModflowFileModel.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelParts.h"
#include "core/model/PackageKindTable.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ModelDataStore.h"
#include "core/values/Utf8XmlDocument.h"
#include "core/project/StoredFileNames.h"
#include "core/text/TextFunctions.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QTextStream>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

const QString kModelDataTable = QStringLiteral("ModelData");

ZMt3dData::PackageSetFactory& packageSetFactory()
{
    // A static inside the function is built on first use, so a factory can be registered even
    // during static initialisation, whatever order the source files are initialised in.
    static ZMt3dData::PackageSetFactory factory;
    return factory;
}

using Setting = SettingTable<ZMt3dData>::Setting;

// A file's flag of each stress period (INDENSE, INVISC), blank-separated.
QString periodFlagsText(const QList<int>& flags)
{
    QStringList words;
    for (int flag : flags)
        words << QString::number(flag);
    return words.join(QLatin1Char(' '));
}

// Reverses periodFlagsText: "1 0 2" gives the flags 1, 0 and 2. A missing attribute gives an empty
// list, and a word that is no number counts as 0.
QList<int> periodFlagsOf(const QXmlStreamAttributes& attributes, const char* key)
{
    QList<int> flags;
    for (const QString& word : attributes.value(QLatin1String(key)).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        flags << word.toInt();
    return flags;
}

// The observation cells as one list of layer, row and column, each from 1.
QString observationCellsText(const QList<ZMt3dData::ObservationCell>& cells)
{
    QList<double> numbers;
    for (const ZMt3dData::ObservationCell& cell : cells)
        numbers << cell.layer << cell.row << cell.column;
    return toBase64Value(numbers);
}

void readObservationCells(const QXmlStreamAttributes& attributes, const char* key, QList<ZMt3dData::ObservationCell>& cells)
{
    QList<double> numbers;
    RecordXml::read(attributes, key, numbers);
    cells.clear();
    // Only whole triples are taken: seven numbers give two cells and the seventh is dropped.
    for (int i = 0; i + 2 < numbers.size(); i += 3)
        cells.append({int(numbers.at(i)), int(numbers.at(i + 1)), int(numbers.at(i + 2))});
}

// Each later transport period as PERLEN, NSTP, TSMULT, SSTATE, DT0, MXSTRN, TTSMULT and TTSMAX.
constexpr int kLaterPeriodFields = 8;

// readLaterTransportPeriods picks the fields by their position in this sequence. A field added
// here needs the same place there and a larger kLaterPeriodFields, or the periods after the first
// are read shifted.
QString laterTransportPeriodsText(const QList<StressPeriod>& periods)
{
    QList<double> numbers;
    for (const StressPeriod& period : periods)
        numbers << period.Length << period.nTimeSteps << period.TimeStepMultiplier << (period.SSFlag ? 1 : 0)
                << period.TransportStepSize << period.MaxNumberOfTransportSteps << period.TransportMultipiler
                << period.MaxTransportStepSize;
    return toBase64Value(numbers);
}

void readLaterTransportPeriods(const QXmlStreamAttributes& attributes, const char* key, QList<StressPeriod>& periods)
{
    QList<double> numbers;
    RecordXml::read(attributes, key, numbers);
    periods.clear();
    // A trailing partial group is ignored: 19 numbers give two periods and the last three are
    // dropped.
    for (int i = 0; i + kLaterPeriodFields <= numbers.size(); i += kLaterPeriodFields) {
        StressPeriod period;
        period.Length = numbers.at(i);
        period.nTimeSteps = int(numbers.at(i + 1));
        period.TimeStepMultiplier = numbers.at(i + 2);
        period.SSFlag = numbers.at(i + 3) != 0.0;
        period.TransportStepSize = numbers.at(i + 4);
        period.MaxNumberOfTransportSteps = int(numbers.at(i + 5));
        period.TransportMultipiler = numbers.at(i + 6);
        period.MaxTransportStepSize = numbers.at(i + 7);
        periods.append(period);
    }
}

// Each cell as period, ITYPE, layer, row, column, occurrence and the count of its slots with a
// value, then slot and value of each.
QString laterPeriodConcentrationsText(const QList<ZMt3dData::LaterPeriodConcentrations>& cells)
{
    QList<double> numbers;
    for (const ZMt3dData::LaterPeriodConcentrations& cell : cells) {
        QList<double> given;
        // Slots without a value are left out to keep the list short. A cell with 5.0 in slot 0 and
        // 1.5 in slot 3 gets the count 2, followed by 0, 5.0, 3, 1.5.
        for (int slot = 0; slot < cell.conc.size(); ++slot)
            if (cell.conc.at(slot) != ModflowCell::NoValue)
                given << slot << cell.conc.at(slot);
        numbers << cell.period << cell.itype << cell.layer << cell.row << cell.column << cell.occurrence
                << given.size() / 2 << given;
    }
    return toBase64Value(numbers);
}

// A stored list is read as far as it holds whole cells of slots in range.
void readLaterPeriodConcentrations(const QXmlStreamAttributes& attributes, const char* key,
                                   QList<ZMt3dData::LaterPeriodConcentrations>& cells)
{
    constexpr int kCellFields = 7;
    QList<double> numbers;
    RecordXml::read(attributes, key, numbers);
    cells.clear();
    // The loop header has no step because cells differ in length. The body moves past the seven
    // fixed fields and then past two numbers for each slot.
    for (int i = 0; i + kCellFields <= numbers.size();) {
        ZMt3dData::LaterPeriodConcentrations cell;
        cell.period = int(numbers.at(i));
        cell.itype = int(numbers.at(i + 1));
        cell.layer = int(numbers.at(i + 2));
        cell.row = int(numbers.at(i + 3));
        cell.column = int(numbers.at(i + 4));
        cell.occurrence = int(numbers.at(i + 5));
        const double givenSlots = numbers.at(i + 6);
        i += kCellFields;
        // The condition is a negated range so that NaN fails it too. With a count of 2 and only
        // three numbers left, 4 <= 3 is false and reading ends, keeping the cells appended so far.
        if (!(givenSlots >= 0.0 && givenSlots * 2 <= numbers.size() - i))
            return;
        // The list gets its full length with NoValue in each slot, so slots left out on writing
        // come back as having no value.
        cell.conc = QVector<double>(ModflowCell::MaximumSpecies, ModflowCell::NoValue).toList();
        for (int k = 0; k < int(givenSlots); ++k, i += 2) {
            const double slot = numbers.at(i);
            // The return comes before the append, so a cell with a slot out of range is dropped
            // whole and not kept half filled.
            if (!(slot >= 0.0 && slot < ModflowCell::MaximumSpecies))
                return;
            cell.conc[int(slot)] = numbers.at(i + 1);
        }
        cells.append(cell);
    }
}

bool hasLaterTransportPeriods(const ZMt3dData& transport)
{
    return transport.hasPeriodsPastTheFlowModel();
}

bool hasObservationCells(const ZMt3dData& transport)
{
    return !transport.observationCells.isEmpty();
}

// The stored settings, in written order.
const SettingTable<ZMt3dData>& transportSettings()
{
    // The attribute names are the stored format: under a changed name, values in existing projects
    // would no longer be found. NPROBS shares its condition with ObservationCells, so it is stored
    // only together with at least one observation cell.
    static const SettingTable<ZMt3dData> table{
        {"dataVersion", &ZMt3dData::dataVersion, 1.0},
        {"TransportModel", &ZMt3dData::TransportModel, int(ZMt3dData::MT3DMS)},
        {"DryCell", &ZMt3dData::DryCell, true},
        {"NoWetdryPrint", &ZMt3dData::NoWetdryPrint, true},
        {"OmitDryCellBudget", &ZMt3dData::OmitDryCellBudget, true},
        {"AltWTSORB", &ZMt3dData::AltWTSORB},
        {"CINACT", &ZMt3dData::CINACT},
        {"THKMIN", &ZMt3dData::THKMIN},
        {"CHKMAS", &ZMt3dData::CHKMAS},
        {"NPRMAS", &ZMt3dData::NPRMAS},
        {"NPRS", &ZMt3dData::NPRS},
        {"ModflowStyleArrays", &ZMt3dData::ModflowStyleArrays},
        {"OutputTimeStart", &ZMt3dData::OutputTimeStart},
        {"OutputTimeEnd", &ZMt3dData::OutputTimeEnd},
        {"OutputTimeInterval", &ZMt3dData::OutputTimeInterval},
        {"TIMPRS", &ZMt3dData::TIMPRS},
        {"IFMTCN", &ZMt3dData::IFMTCN, false},
        {"IFMTNP", &ZMt3dData::IFMTNP, false},
        {"IFMTRF", &ZMt3dData::IFMTRF, false},
        {"IFMTDP", &ZMt3dData::IFMTDP, false},
        {"SAVUCN", &ZMt3dData::SAVUCN, true},
        // What only an imported basic transport file sets, written where it differs from the
        // default.
        Setting{"Legacy99Storage", &ZMt3dData::Legacy99Storage, false}.omittedAtFallback(),
        Setting{"FtlPrint", &ZMt3dData::FtlPrint, false}.omittedAtFallback(),
        Setting{"FtlEntryPrint", &ZMt3dData::FtlEntryPrint, false}.omittedAtFallback(),
        Setting{"MCOMP", &ZMt3dData::MCOMP, 0}.omittedAtFallback(),
        Setting{"IATS", &ZMt3dData::IATS, 0}.omittedAtFallback(),
        Setting{"NPER", &ZMt3dData::NPER, 0}.omittedAtFallback(),
        Setting{"LaterTransportPeriods", &ZMt3dData::laterTransportPeriods, laterTransportPeriodsText,
                readLaterTransportPeriods}
            .writtenWhen(hasLaterTransportPeriods),
        Setting{"LaterPeriodConcentrations", &ZMt3dData::laterPeriodConcentrations, laterPeriodConcentrationsText,
                readLaterPeriodConcentrations}
            .writtenWhen([](const ZMt3dData& t) { return !t.laterPeriodConcentrations.isEmpty(); }),
        Setting{"TUNIT", &ZMt3dData::TUNIT, QString()}.omittedAtFallback(),
        Setting{"LUNIT", &ZMt3dData::LUNIT, QString()}.omittedAtFallback(),
        Setting{"MUNIT", &ZMt3dData::MUNIT, QString()}.omittedAtFallback(),
        Setting{"ObservationCells", &ZMt3dData::observationCells, observationCellsText, readObservationCells}
            .writtenWhen(hasObservationCells),
        Setting{"NPROBS", &ZMt3dData::NPROBS, 1}.writtenWhen(hasObservationCells),
    };
    return table;
}

// The unit rules are registered under this row name and enterUnit asks for them under it, so both
// have to use the same constant.
const char* const kUnitsRow = "MDT_MT3DControlData_BasicSettingsXML";

// The variable exists for the side effect of its initialiser, which registers unitProblem as the
// check for the three units while the program starts.
[[maybe_unused]] const bool kUnitsRead = StoredFileNames::add(
    kUnitsRow,
    StoredFileNames::attributes({{"TUNIT", "the transport model's time unit TUNIT", nullptr, ZMt3dData::unitProblem},
                                 {"LUNIT", "the transport model's length unit LUNIT", nullptr, ZMt3dData::unitProblem},
                                 {"MUNIT", "the transport model's mass unit MUNIT", nullptr, ZMt3dData::unitProblem}}));

}  // namespace

// Returns the reason a unit is refused, worded to complete the sentence built in enterUnit, or an
// empty string when it is accepted. "days" passes with four characters, "hours" fails with five,
// and an empty unit passes.
QString ZMt3dData::unitProblem(const QString& unit)
{
    if (std::any_of(unit.cbegin(), unit.cend(), breaksLine))
        return QStringLiteral("it holds a character that ends a line or another control character");
    if (unit.size() > 4)
        return QStringLiteral("the engine reads four characters there");
    return QString();
}

QString ZMt3dData::enterUnit(const char* key, const QString& unit)
{
    // The key has to be one of the three registered names, since whatever is neither TUNIT nor
    // LUNIT selects MUNIT.
    QString* member = qstrcmp(key, "TUNIT") == 0 ? &TUNIT : qstrcmp(key, "LUNIT") == 0 ? &LUNIT : &MUNIT;
    const QString problem = StoredFileNames::enter(kUnitsRow, key, unit, *member);
    // An empty result means the unit was accepted. Otherwise the caller gets a full message, for
    // example: TUNIT "hours" is not taken: the engine reads four characters there.
    return problem.isEmpty() ? QString() : QStringLiteral("%1 \"%2\" is not taken: %3.").arg(QLatin1String(key), unit, problem);
}

void ZMt3dData::registerPackageSetFactory(const PackageSetFactory& create)
{
    // Affects only objects constructed from now on, because the factory is called in the
    // constructor alone.
    packageSetFactory() = create;
}

ZMt3dData::ZMt3dData(ZModflowData* owner) : model(owner), id(createGuidKey())
{
    if (packageSetFactory())
        packageSetFactory()(*this);
    // Display names count from 1 and index from 0, so slot 0 is "species #1". Only that slot
    // starts active, which gives a new object one active species.
    for (int i = 0; i < kSpeciesSlots; ++i) {
        auto* slot = new species;
        slot->displayName = QStringLiteral("species #%1").arg(i + 1);
        slot->index = i;
        slot->isActive = i == 0;
        speciesList.append(slot);
    }
}

ZMt3dData::~ZMt3dData()
{
    // Packages are owned through this list and leave the model before they are deleted. The named
    // pointers adv to vsc are only reset below; a delete on them as well could free a package
    // twice.
    for (ZModflowPackage* package : packages) {
        package->leaveModel();
        delete package;
    }
    packages.clear();
    adv = nullptr;
    btn = nullptr;
    dsp = nullptr;
    rct = nullptr;
    ssm = nullptr;
    gcg = nullptr;
    sft = nullptr;
    lkt = nullptr;
    vdf = nullptr;
    vsc = nullptr;
    clearSpecies();
    qDeleteAll(inputFiles);
    inputFiles.clear();
}

void ZMt3dData::clearSpecies()
{
    // The list owns its slots, so pointers taken from speciesList are invalid after this call. The
    // copies handed out by getActiveSpecies are not affected.
    qDeleteAll(speciesList);
    speciesList.clear();
}

QString ZMt3dData::modelId() const
{
    return model ? modelObjectOf(model)->m_id : QString();
}

QString ZMt3dData::settingsRowName() const
{
    return typeName + QStringLiteral("_BasicSettingsXML");
}

bool ZMt3dData::packageActive(int place) const
{
    // value() gives null for a place outside the list, so a package that was not set up reads as
    // inactive. setPackageActive ignores such a place in the same way.
    const ZModflowPackage* package = packages.value(place);
    return package && package->Active;
}

void ZMt3dData::setPackageActive(int place, bool active)
{
    if (ZModflowPackage* package = packages.value(place))
        package->Active = active;
}

// The stored settings of the variable-density and viscosity options, with the two packages'
// switches, in written order.
const SettingTable<ZMt3dData>& ZMt3dData::seawatSettings()
{
    // VSCActive and VDFActive are kept in the packages and not in this object, so they go through
    // accessor functions. The packages must therefore exist before this table is read, or the two
    // switches are dropped. The period flags are written only when there are some.
    static const SettingTable<ZMt3dData> table{
        {"IWTABLE", &ZMt3dData::IWTABLE},
        {"MFNADVFD", &ZMt3dData::MFNADVFD},
        {"NSWTCPL", &ZMt3dData::NSWTCPL},
        {"DNSCRIT", &ZMt3dData::DNSCRIT},
        {"DENSEREF", &ZMt3dData::DENSEREF},
        {"DENSEMIN", &ZMt3dData::DENSEMIN},
        {"DENSEMAX", &ZMt3dData::DENSEMAX},
        {"DRHODPRHD", &ZMt3dData::DRHODPRHD},
        {"PRHDREF", &ZMt3dData::PRHDREF},
        {"FIRSTDT", &ZMt3dData::FIRSTDT},
        {"WELDENS", &ZMt3dData::WELDENS},
        {"RIVDEN", &ZMt3dData::RIVDEN},
        {"GHBDENS", &ZMt3dData::GHBDENS},
        {"DRNBELEV", &ZMt3dData::DRNBELEV},
        {"DRTBELEV", &ZMt3dData::DRTBELEV},
        {"GHBELEV", &ZMt3dData::GHBELEV},
        {"RBDTHK", &ZMt3dData::RBDTHK},
        {"MT3DRHOFLG", &ZMt3dData::MT3DRHOFLG},
        {"V_VISCMIN", &ZMt3dData::V_VISCMIN},
        {"V_VISCMAX", &ZMt3dData::V_VISCMAX},
        {"V_VISCREF", &ZMt3dData::V_VISCREF},
        {"V_MUTEMPOPT", &ZMt3dData::V_MUTEMPOPT},
        {"V_MTMUTEMPSPEC_ID", &ZMt3dData::V_MTMUTEMPSPEC_ID},
        {"V_A1", &ZMt3dData::V_A1},
        {"V_A2", &ZMt3dData::V_A2},
        {"V_A3", &ZMt3dData::V_A3},
        {"V_A4", &ZMt3dData::V_A4},
        {"V_A5", &ZMt3dData::V_A5},
        {"VSCActive", [](const ZMt3dData& d) { return d.packageActive(VSCPlace); },
         [](ZMt3dData& d, bool active) { d.setPackageActive(VSCPlace, active); }},
        {"VDFActive", [](const ZMt3dData& d) { return d.packageActive(VDFPlace); },
         [](ZMt3dData& d, bool active) { d.setPackageActive(VDFPlace, active); }},
        {"MT3DMUFLG", &ZMt3dData::MT3DMUFLG, 0},
        Setting("PrescribedDRHODC", &ZMt3dData::prescribedDRHODC, 0.0).omittedAtFallback(),
        Setting("PrescribedDMUDC", &ZMt3dData::prescribedDMUDC, 0.0).omittedAtFallback(),
        Setting("PrescribedCMUREF", &ZMt3dData::prescribedCMUREF, 0.0).omittedAtFallback(),
        Setting::encoded("INDENSE", [](const ZMt3dData& d) { return periodFlagsText(d.densityPeriodFlags); },
                         [](const QXmlStreamAttributes& a, const char* k, ZMt3dData& d) {
                             d.densityPeriodFlags = periodFlagsOf(a, k);
                         }).writtenWhen([](const ZMt3dData& d) { return !d.densityPeriodFlags.isEmpty(); }),
        Setting::encoded("INVISC", [](const ZMt3dData& d) { return periodFlagsText(d.viscosityPeriodFlags); },
                         [](const QXmlStreamAttributes& a, const char* k, ZMt3dData& d) {
                             d.viscosityPeriodFlags = periodFlagsOf(a, k);
                         }).writtenWhen([](const ZMt3dData& d) { return !d.viscosityPeriodFlags.isEmpty(); }),
    };
    return table;
}

// The object's own row goes first, then the settings of each package. The first failure ends the
// call, so true means that each step succeeded.
bool ZMt3dData::writeXML()
{
    Utf8XmlDocument document;
    QXmlStreamWriter& w = document.writer();
    w.writeStartElement(QStringLiteral("ObjectData"));
    w.writeStartElement(QStringLiteral("Details"));
    transportSettings().write(w, *this);
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("SEAWAT"));
    seawatSettings().write(w, *this);
    w.writeEndElement();
    // Slots are written in list order and readXML appends them in reading order, so a species
    // keeps its place across saving and loading.
    for (const species* slot : speciesList) {
        w.writeStartElement(QStringLiteral("Species"));
        slot->writeAttributes(w);
        w.writeEndElement();
    }
    w.writeEndElement();
    if (!ModelDataStore::writeByteArrayGlobal(modelId(), kModelDataTable, settingsRowName(), document.bytes()))
        return false;
    for (ZModflowPackage* package : packages)
        if (!package->SetBasicSettingsXML())
            return false;
    return true;
}

bool ZMt3dData::readXML()
{
    QByteArray bytes;
    if (!ModelDataStore::readByteArrayGlobal(modelId(), kModelDataTable, settingsRowName(), bytes) || bytes.isEmpty())
        return false;
    // The species are cleared only once stored bytes are at hand. With no row, or an empty one,
    // the call has already returned false and the slots made by the constructor remain.
    clearSpecies();
    QXmlStreamReader r(bytes);
    while (r.readNextStartElement()) {
        const QStringRef name = r.name();
        // The root is entered and not skipped, so that the next call of readNextStartElement
        // reaches its children.
        if (name == QLatin1String("ObjectData"))
            continue;
        if (name == QLatin1String("Details")) {
            transportSettings().read(r.attributes(), *this);
        } else if (name == QLatin1String("SEAWAT")) {
            seawatSettings().read(r.attributes(), *this);
        } else if (name == QLatin1String("Species")) {
            auto* slot = new species;
            slot->readAttributes(r.attributes());
            speciesList.append(slot);
        }
        // Moves to the end of the element just handled. Without this, readNextStartElement would
        // meet that end tag, return false and finish the loop after the first child. Elements with
        // unknown names are passed over the same way.
        r.skipCurrentElement();
    }
    // The loop also ends when the XML is malformed, so only this test tells a regular end from a
    // broken one. The packages are not asked for their settings after an error.
    if (r.hasError()) {
        UserInteraction::warning(QStringLiteral("%1: %2").arg(QStringLiteral("ZMt3dData::readXML"), r.errorString()));
        return false;
    }
    for (ZModflowPackage* package : packages)
        if (!package->GetBasicSettingsXML())
            return false;
    return true;
}

bool ZMt3dData::locateInputFile(QTextStream* log, QString& fileName, int& unit, const QString& fileType) const
{
    // This value remains when the caller already has a file name or when no entry is found. An
    // entry that is found replaces it with its unit number, or with 0 if the unit is not a number.
    unit = -4999;
    // A name made only of blanks counts as empty and is looked up.
    if (!fileName.simplified().isEmpty())
        return true;
    const Mt3dInputFile* entry = findInputFile(fileType);
    if (!entry) {
        if (log)
            *log << QCoreApplication::translate("ZMt3dData", "Failed: could not locate the input file") << "\r\n";
        return false;
    }
    fileName = entry->path;
    bool isNumber = false;
    unit = entry->unit.toInt(&isNumber);
    if (!isNumber)
        unit = 0;
    return true;
}

const Mt3dInputFile* ZMt3dData::findInputFile(const QString& fileType) const
{
    // Only the wanted type is lowered here, because setInputFiles stores the types in lower case
    // already. If a type is listed twice, the first entry wins.
    const QString wanted = fileType.toLower();
    for (const Mt3dInputFile* entry : inputFiles)
        if (entry->fileType == wanted)
            return entry;
    return nullptr;
}

void ZMt3dData::setInputFiles(const QList<Mt3dInputFile>& entries)
{
    // The old entries are deleted, so a pointer from findInputFile must not be kept across this
    // call. The list owns the copies made below.
    qDeleteAll(inputFiles);
    inputFiles.clear();
    for (const Mt3dInputFile& entry : entries) {
        auto* copy = new Mt3dInputFile(entry);
        copy->fileType = copy->fileType.toLower();
        copy->unit = copy->unit.toLower();
        inputFiles.append(copy);
    }
}

void ZMt3dData::markPackagesModified()
{
    for (ZModflowPackage* package : packages)
        package->setStatus(ZModflowPackage::DataChanged);
}

// Translates a kind of changed data into the places of the packages whose input depends on it. A
// type that no case covers gives an empty list.
QList<ZModflowPackage*> ZMt3dData::packagesOutdatedBy(int dataType) const
{
    QList<int> places;
    switch (dataType) {
    case XEnum::MDT_TIME:
        // A change of the time data outdates all packages, so the list is returned as it is.
        return packages;
    case XEnum::MDT_Grid: case XEnum::MDT_IBOUND: case XEnum::MDT_ICBOUND: case XEnum::MDT_CellTop:
    case XEnum::MDT_CellBottom: case XEnum::MDT_BulkDensity: case XEnum::MDT_Porosity: case XEnum::MDT_MT3DSCONC:
        places = {BTNPlace};
        break;
    case XEnum::MDT_LAYER_PROPERTIES:
        places = {BTNPlace, DSPPlace};
        break;
    case XEnum::MDT_MT3DDSP_AL: case XEnum::MDT_MT3DDSP_DMCOEF:
        places = {DSPPlace};
        break;
    case XEnum::MDT_MT3DSFT:
        places = {SFTPlace};
        break;
    default:
        // A type known to the package table is judged by its flags alone and may outdate both SSM
        // and SFT. The range tests apply only to other types and rest on the order of the enum: a
        // value inserted between the two ends is counted in.
        if (PackageKind kind; PackageKindTable::kindOfType(dataType, kind)) {
            const PackageKindInfo& info = PackageKindTable::info(kind);
            if (info.outdatesTransportMixing)
                places << SSMPlace;
            if (info.outdatesStreamTransport)
                places << SFTPlace;
        } else if (dataType >= XEnum::MDT_MT3DRCT && dataType <= XEnum::MDT_MT3DRCT_Ks)
            places = {RCTPlace};
        else if (dataType >= XEnum::MDT_MT3DSSM && dataType <= XEnum::MDT_MT3DSSM_MassLoading)
            places = {SSMPlace};
        break;
    }
    QList<ZModflowPackage*> outdated;
    // A place that has no package is left out, so the result holds no null pointers.
    for (int place : places)
        if (ZModflowPackage* package = packages.value(place))
            outdated.append(package);
    return outdated;
}

// Returns copies, so changing the result does not change the slots of this object.
QList<species> ZMt3dData::getActiveSpecies() const
{
    QList<species> active;
    for (const species* slot : speciesList)
        if (slot->isActive)
            active.append(*slot);
    return active;
}

int ZMt3dData::mobileSpeciesCount() const
{
    // A count given in MCOMP takes precedence over the slots: with MCOMP 2 and five active species
    // the result is 2, with MCOMP 0 it is 5.
    return MCOMP >= 1 ? MCOMP : int(getActiveSpecies().size());
}

int ZMt3dData::transportPeriodCount() const
{
    const int flowPeriods = model ? gridOf(model)->GetNumberOfStressPeriods() : 0;
    // The later periods count only beside a single flow period: one flow period and three later
    // ones give 4, whatever NPER says. Otherwise NPER can only shorten the run: with three flow
    // periods, NPER 2 gives 2, while NPER 5 and NPER 0 both give 3.
    if (flowPeriods == 1 && hasPeriodsPastTheFlowModel())
        return 1 + int(laterTransportPeriods.size());
    return NPER >= 1 ? std::min(NPER, flowPeriods) : flowPeriods;
}

// Periods count from 0 and p must lie below the number of flow and later periods together. With
// one flow period, p = 0 is that period and p = 1 is the first later one. The reference points
// into the list itself, so a change to a flow period changes the flow model's data, and the
// reference must not outlive a change to the list. A model has to be set.
StressPeriod& ZMt3dData::transportPeriod(int p)
{
    QList<StressPeriod>& flow = gridOf(model)->discretization->periods;
    return p < flow.size() ? flow[p] : laterTransportPeriods[p - int(flow.size())];
}

const StressPeriod& ZMt3dData::transportPeriod(int p) const
{
    const QList<StressPeriod>& flow = gridOf(model)->discretization->periods;
    return p < flow.size() ? flow.at(p) : laterTransportPeriods.at(p - int(flow.size()));
}

void ZMt3dData::takeLaterPeriodConcentrations(int period, QList<ss>& sources) const
{
    QMap<std::tuple<int, int, int, int>, int> before;  // sources at a place of a type so far
    for (ss& source : sources) {
        // Sources of the same type in the same cell are told apart by their order. The map starts
        // each place at 0, so the first gets occurrence 0 and the second 1. The caller must
        // therefore pass the sources in the order used when the occurrences were stored.
        const int occurrence = before[{source.ITYPE, source.Layer, source.Row, source.Column}]++;
        for (const LaterPeriodConcentrations& cell : laterPeriodConcentrations)
            if (cell.period == period && cell.itype == source.ITYPE && cell.layer == source.Layer &&
                cell.row == source.Row && cell.column == source.Column && cell.occurrence == occurrence) {
                // Replaces the whole list, including slots that hold no value. A source without a
                // matching stored cell keeps its own concentrations.
                source.conc = cell.conc;
                break;
            }
    }
}

QStringList ZMt3dData::activeSpeciesNames() const
{
    QStringList names;
    for (const species* slot : speciesList)
        if (slot->isActive)
            names.append(slot->displayName);
    return names;
}

ZModflowPackage* ZMt3dData::getPackageById(const QString& packageId) const
{
    for (ZModflowPackage* package : packages)
        if (package->m_id == packageId)
            return package;
    return nullptr;
}

namespace {

// Tenths of the simulation, the last its end. No time is 0: SEAWAT stops on a print time of 0
// where density is coupled, and the starting concentrations are no answer of the run. (A
// product of the interval may fall short of the end by a rounding: the last is the end itself.)
QList<double> tenthsOf(double simulationLength)
{
    QList<double> times;
    const double interval = simulationLength / 10.0;
    // A length of 100 gives 10, 20 and so on to 100. Zero, a negative length or NaN gives an empty
    // list, which the callers turn into NPRS 0.
    if (interval > 0.0)
        for (int step = 1; step <= 10; ++step)
            times.append(step == 10 ? simulationLength : step * interval);
    return times;
}

// Equal to the 15 digits the output control dialog shows and stores.
bool sameTime(double a, double b)
{
    // The tolerance grows with the values: near 1000 it is about 1e-9. The comparison is <= and
    // not <, so that two zeros count as equal.
    return std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b));
}

}  // namespace

void ZMt3dData::setDefaultOutputTimes(double simulationLength)
{
    // For a length of 365 the interval and the start become 36.5, the end 365 and the times 36.5
    // to 365. NPRS becomes 1 although the list holds ten times, and hasDefaultOutputTimes expects
    // exactly that.
    OutputTimeInterval = simulationLength / 10.0;
    OutputTimeStart = OutputTimeInterval;
    OutputTimeEnd = simulationLength;
    TIMPRS = tenthsOf(simulationLength);
    NPRS = TIMPRS.isEmpty() ? 0 : 1;
}

bool ZMt3dData::hasDefaultOutputTimes(double simulationLength) const
{
    const QList<double> tenths = tenthsOf(simulationLength);
    // The sizes are compared before the loop below, which indexes both lists with one counter. One
    // changed time is enough for the settings to count as the user's own.
    if (NPRS != (tenths.isEmpty() ? 0 : 1) || TIMPRS.size() != tenths.size()
        || !sameTime(OutputTimeInterval, simulationLength / 10.0) || !sameTime(OutputTimeStart, OutputTimeInterval)
        || !sameTime(OutputTimeEnd, simulationLength))
        return false;
    for (int i = 0; i < TIMPRS.size(); ++i)
        if (!sameTime(TIMPRS.at(i), tenths.at(i)))
            return false;
    return true;
}

bool ZMt3dData::followSimulationLength(double before, double after)
{
    // The test uses the old length, because the default times were built from it. Times that
    // differ from those defaults are left as they are.
    if (before == after || !hasDefaultOutputTimes(before))
        return false;
    setDefaultOutputTimes(after);
    // The basic transport file writes them.
    for (ZModflowPackage* package : packages)
        if (package->m_Type == XEnum::MDT_MT3DBTN) {
            package->setStatus(ZModflowPackage::DataChanged);
            package->setModifiedFlags();
        }
    // Storing comes last, so the row holds the new times. The result true says that the times were
    // changed.
    writeXML();
    return true;
}

// Passes the values on with the file model belonging to the model, as the three writers below do.
// Without a model nothing is written, not even a placeholder record.
void ZMt3dData::writeVector(const ZModflowData* model, QTextStream& out, int count, const QList<double>& values,
                            bool print, const QString& comment)
{
    if (model)
        Mt3dArrayRecords::writeVector(*fileModelOf(model), out, count, values, print, comment);
}

void ZMt3dData::writeArray(const ZModflowData* model, QTextStream& out, int ncol, int nrow,
                           const QList<double>& values, bool print, const QString& comment)
{
    if (model)
        Mt3dArrayRecords::writeArray(*fileModelOf(model), out, ncol, nrow, values, print, comment);
}

// The values come as doubles here too, so callers can pass the same kind of list as for
// writeArray.
void ZMt3dData::writeIntegerArray(const ZModflowData* model, QTextStream& out, int ncol, int nrow,
                                  const QList<double>& values, bool print, const QString& comment)
{
    if (model)
        Mt3dArrayRecords::writeIntegerArray(*fileModelOf(model), out, ncol, nrow, values, print, comment);
}

// Takes no values from the caller: the array is identified by name, layer, period and species, and
// defaultValue is passed along with them.
void ZMt3dData::writeArrayFromModelData(const ZModflowData* model, QTextStream& out, const QString& name, int layer,
                                        int period, int species, int ncol, int nrow, double defaultValue,
                                        const QString& comment)
{
    if (model)
        Mt3dArrayRecords::writeArrayFromModelData(*fileModelOf(model), out, name, layer, period, species, ncol, nrow, defaultValue,
                                                  comment);
}
