/*
 * Holds one model array, a value per cell, through storing, loading, editing, sections and grid
 * refinement. One layer at a time sits in m_currentValues under the period, layer and species it
 * was loaded for, while the ModelData table keeps the rows and per-layer binary files serve as
 * working copies. An edit runs from StartEdit, which backs up stored rows, to FinishEdit, which
 * saves or restores them and then rebuilds the working files. Row and column sections have their
 * own buffers across the layers, with marks for the edited layers that the section saves use. With
 * automatic elevation adjustment on, a changed cell top is also written as the bottom of the layer
 * above, and a bottom as the top of the layer below.
 */
#include "core/packages/flow/ZModflowAquiferProperty.h"
#include "core/packages/flow/ArrayEditFinish.h"

#include "core/packages/zonebudget/ZModflowZoneBudget.h"

#include "core/interaction/UserInteraction.h"
#include "core/values/SettingTable.h"
#include "core/formats/ModflowFileModel.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelNotices.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModelSessionLink.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowShapeRows.h"
#include "core/model/ModelDataStore.h"
#include "core/project/ProjectChangeKept.h"
#include "core/app/Preferences.h"
#include "core/tree/ZItemLink.h"
#include "core/app/XEnum.h"
#include "core/storage/ZDatabase.h"
#include "core/values/GuidKey.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ZModflowPackageDisplay.h"
#include "core/model/ShapeValueApplication.h"
#include "core/model/ZModflowShapeCells.h"
#include "core/model/cell.h"
#include "core/shapes/ShapeValues.h"

#include "core/interaction/ProgressSteps.h"
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <memory>
#include <typeinfo>

namespace {

// The values, settings and shapes of an array are separate rows of one table. The values are
// stored under the array's key, the others under the key plus a suffix.
const QString kTable = QStringLiteral("ModelData");
const QString kSettingsSuffix = QStringLiteral("_BasicSettingsXML");
const QString kPolygonsSuffix = QStringLiteral("_polygonsXML");
const QString kPolylinesSuffix = QStringLiteral("_polylinesXML");
// GetEffectivePeriod's answer when no period has data.
constexpr int kNoPeriodStored = -2;

// On without preferences.
bool autoAdjust(const ZModflowPackage& package)
{
    return Preferences::orDefaults(package.sessionLink()->preferences()).autoAdjustLayerElevation;
}

// A short-lived object of another array type, for the rows of the linked elevation array.
std::unique_ptr<ZModflowAquiferProperty> temporaryArray(int type, const PackageParts& parts)
{
    // Building one has an effect on the database: the constructor stores a settings row for the
    // type where there is none.
    return std::make_unique<ZModflowAquiferProperty>(type, parts, nullptr, QString(), QString(), 0.0, 1, -1e20,
                                                     1e20, QString(), true);
}

// Layers are counted from 0, so 3 gives 0, 1, 2. A count of zero or less gives an empty list.
QList<int> everyLayer(int count)
{
    QList<int> layers;
    for (int i = 0; i < count; ++i)
        layers.append(i);
    return layers;
}

}  // namespace

// The default value of the cells also starts the current-cell and row-section values, so a paste
// before any cell was picked up writes that default.
ZModflowAquiferProperty::ZModflowAquiferProperty(int type, const PackageParts& parts, ZItemLink* ownerItem,
    const QString& displayName, const QString& description, double defaultValueOfCells, int realValues,
    double minimum, double maximum, const QString& toolTip, bool zeroIsAllowed)
    : ZModflowPackage(parts, ownerItem, defaultValueOfCells, zeroIsAllowed, minimum, maximum, realValues),
      ArrayDataExchange(this)
    , dataType(type)
    , toolTipText(toolTip)
{
    m_Type = type;
    m_qsDisplayName = displayName;
    m_qsDescription = description;
    m_fOpacity = 60;
    setShapeValueCount(1);
    currentCellValue = defaultValue();
    rowSectionCellValue = defaultValue();
    // The key has to be set before the settings are looked for, since the names of the rows start
    // with it.
    setKey(modelDataTypeName(type));
    m_qsObjectType = key();
    // The settings row looked for and read (or written) on one connection.
    const ZDatabase::ReadScope rows(ModelDataStore::workingDatabasePath());
    // The first object of a type in a model stores its initial settings; later ones take theirs
    // from that row.
    if (ModelDataStore::modelDataExistsById(modelId(), key() + kSettingsSuffix, -1, -1, -1))
        GetBasicSettingsXML();
    else
        SetBasicSettingsXML();
    // If the description is empty at this point the caller's text is put back, because it labels
    // the value field and the variable list.
    if (m_qsDescription.isEmpty())
        m_qsDescription = description;
}

ZModflowAquiferProperty::~ZModflowAquiferProperty()
{
    UnloadData();
}

ZObjectData::KeyLabelList ZModflowAquiferProperty::getVariables(int, int, int)
{
    return KeyLabelList{{m_qsDescription, key()}};
}

void ZModflowAquiferProperty::ClearCurrentData()
{
    // The loaded key becomes -2 in all three places because -1 already means no layer, no period
    // or no species. The next LoadData therefore sees a different layer and reads again, even for
    // a two-dimensional array.
    m_currentValues.clear();
    setLoadedKey(-2, -2, -2);
}

// A document without the period status reads as no period stored.
const SettingTable<ZModflowAquiferProperty>& ZModflowAquiferProperty::detailsSettings()
{
    // The same table drives both the writing and the reading of the Details element, so a setting
    // added here is stored and read back together.
    static const SettingTable<ZModflowAquiferProperty> table{
        {"PeriodDataStatus", &ZModflowAquiferProperty::periodDataStatus, &ZModflowAquiferProperty::setPeriodDataStatus,
         QMap<int, StatusNote>()},
    };
    return table;
}

// Replaces the whole settings row. Anything in that row which this object does not hold itself has
// to be read first and written back, as is done for the composite zones.
bool ZModflowAquiferProperty::SetBasicSettingsXML()
{
    // The zone arrays share their settings row with the zone-budget object, whose composite
    // zones must survive a write of the array's own settings.
    QList<CompositeZone> compositeZones;
    if (dataType == XEnum::MDT_NumericZone || dataType == XEnum::MDT_ZoneBudget) {
        QByteArray stored;
        // When no row can be read the list stays empty and the document is written without
        // composite zones.
        if (ModelDataStore::readByteArray(modelId(), kTable, key() + kSettingsSuffix, -1, -1, -1, stored))
            compositeZones = ZModflowZoneBudget::readCompositeZones(stored);
    }
    const QByteArray bytes = composeDocument(true, [this, &compositeZones](QXmlStreamWriter& w) {
        m_LogoData.writeXML(w);
        m_Classification.writeXML(w);
        w.writeStartElement("Details");
        detailsSettings().write(w, *this);
        w.writeEndElement();
        // The zones come from the stored row and not from a member, so they go out just as they
        // were read.
        for (const CompositeZone& zone : qAsConst(compositeZones))
            zone.writeXML(w);
    });
    return ModelDataStore::writeByteArray(modelId(), kTable, key() + kSettingsSuffix, -1, -1, -1, bytes);
}

// Gives false both for a missing row and for a document that cannot be parsed, but shows an error
// just for the second.
bool ZModflowAquiferProperty::GetBasicSettingsXML()
{
    QByteArray bytes;
    if (!ModelDataStore::readByteArray(modelId(), kTable, key() + kSettingsSuffix, -1, -1, -1, bytes))
        return false;
    QString error;
    // Elements are told apart by name, so their order in the document does not matter. A branch
    // that hands the reader to a readXML leaves at once. Details gives its attributes and then
    // falls through to the skip, which takes the reader to its end tag, as for an unknown element.
    const bool read = parseDocument(bytes, [this](QXmlStreamReader& r) {
        if (r.name() == QLatin1String("LogoData")) {
            m_LogoData.readXML(r, false);
            return;
        }
        if (r.name() == QLatin1String("ClassificationParameters")) {
            m_Classification.readXML(r, false);
            return;
        }
        if (r.name() == QLatin1String("Details"))
            detailsSettings().read(r.attributes(), *this);
        r.skipCurrentElement();
    }, &error);
    // The tree item takes the expanded and on state before the result of the parse is looked at,
    // so it agrees with the members after a failed read as well. An array without an item, such as
    // a temporary one, skips this.
    if (item()) {
        item()->setExpanded(m_bXItemExpanded);
        item()->setOn(m_bXItemOn);
    }
    if (!read) {
        UserInteraction::error(QStringLiteral("%1: %2").arg(QStringLiteral("ZModflowAquiferProperty::GetBasicSettingsXML"), error));
        return false;
    }
    return true;
}

// Cells of one layer, not of the grid: 5 rows and 20 columns give 100. The sizes are tested one by
// one because two negative numbers would multiply to a positive count.
int ZModflowAquiferProperty::cellCount() const
{
    if (grid().GetNumberOfColumns() <= 0 || grid().GetNumberOfRows() <= 0)
        return 0;
    return grid().GetNumberOfColumns() * grid().GetNumberOfRows();
}

bool ZModflowAquiferProperty::ImportModflowFile(QTextStream& log, const QString& fileName, int, bool)
{
    // The two texts are passed in one arg call, which fills both %1 places and does not take a
    // percent sign inside a name for another place marker.
    log << QStringLiteral("Import %1\r\n....Failed: %2: the array %1 has no engine input file of its own to import\r\n")
               .arg(m_qsDescription.isEmpty() ? m_qsDisplayName : m_qsDescription, fileName);
    return false;
}

bool ZModflowAquiferProperty::isElevation() const
{
    return dataType == XEnum::MDT_CellTop || dataType == XEnum::MDT_CellBottom;
}

// The array type that shares a surface with this one, or -1 when there is none. With the
// adjustment preference off even tops and bottoms answer -1, so SaveData, the cell edits and the
// backups leave the neighbouring layers alone.
int ZModflowAquiferProperty::linkedElevationType() const
{
    if (!autoAdjust(*this))
        return -1;
    if (dataType == XEnum::MDT_CellTop)
        return XEnum::MDT_CellBottom;
    if (dataType == XEnum::MDT_CellBottom)
        return XEnum::MDT_CellTop;
    return -1;
}

// FinishEdit and rebuildWorkingFiles take a missing settings row as the sign that the array has no
// data, and drop its working files.
bool ZModflowAquiferProperty::settingsStored() const
{
    return ModelDataStore::modelDataExistsById(modelId(), key() + kSettingsSuffix, -1, -1, -1);
}

int ZModflowAquiferProperty::currentPeriod() const
{
    return grid().currentStressPeriod;
}

int ZModflowAquiferProperty::currentLayer() const
{
    return grid().currentLayer;
}

int ZModflowAquiferProperty::currentSpecies() const
{
    return grid().currentSpeciesIndex;
}

// Stores the values and shapes in memory under the given period, layer and species, which need not
// be the ones they were loaded for. LoadData uses this to copy a period, and RefineGridData to
// write one old layer as several new ones.
bool ZModflowAquiferProperty::SaveData(int period, int layer, int species)
{
    // The arguments are turned into the form the rows are kept under, so callers can pass the
    // current layer or period even to an array that has none.
    const int l = storedLayer(layer);
    const int p = storedPeriod(period);
    const int s = storedSpecies(species);
    if (isPeriodDependent())
        SetPeriodStatus(period, 1, 1);
    const QString id = modelId();
    // The writes stop at the first that fails: without the values no shapes are stored, and the
    // neighbouring surface is touched only after all three succeed.
    const bool saved = ModelDataStore::writeDoubleList(id, kTable, key(), l, p, s, m_currentValues) &&
                       ZModflowUtility::savePolygonsToDBXML(id, kTable, key() + kPolygonsSuffix, l, p, s, polygons) &&
                       ZModflowUtility::savePolylinesToDBXML(id, kTable, key() + kPolylinesSuffix, l, p, s, polylines);
    // The neighbouring layer shares this surface: a top is the bottom of the layer above.
    const int layers = grid().GetNumberOfLayers();
    const int linked = linkedElevationType();
    // Saving the top of layer 2 writes the same list as the bottom of layer 1. Layer 0 has nothing
    // above it, hence the test for l > 0.
    if (saved && linked == XEnum::MDT_CellBottom && l > 0)
        ModelDataStore::writeDoubleList(id, kTable, modelDataTypeName(linked), l - 1, p, s, m_currentValues);
    // Saving the bottom of layer 2 in a grid of 4 layers writes the top of layer 3; the bottom of
    // layer 3 is the base of the model and has no partner.
    if (saved && linked == XEnum::MDT_CellTop && l >= 0 && l < layers - 1)
        ModelDataStore::writeDoubleList(id, kTable, modelDataTypeName(linked), l + 1, p, s, m_currentValues);
    if (isModified() && notifiesCellDataChanged())
        announceCellDataChanged();
    return saved;
}

// Brings one layer into memory. It answers true even when nothing was stored, since the list is
// then filled with defaults; a caller that must know whether data exists has to ask the store
// first.
bool ZModflowAquiferProperty::LoadData(int period, int layer, int species, bool force, bool withShapes)
{
    const int s = storedSpecies(species);
    // The period whose rows apply to the requested one, which may be an earlier one. An array
    // without periods uses -1 for both.
    const int effectivePeriod = isPeriodDependent() ? GetEffectivePeriod(period) : -1;
    const int requestedPeriod = isPeriodDependent() ? period : -1;
    const int l = storedLayer(layer);
    const QString id = modelId();

    // The species counts too: another species' layer must never be stored under this one.
    if (effectivePeriod != loadedPeriod() || l != loadedLayer() || s != loadedSpecies() || force) {
        m_currentValues.clear();
        const int count = cellCount();
        const bool read = ModelDataStore::readDoubleList(id, kTable, key(), l, effectivePeriod, s, m_currentValues);
        // The list must have one value per cell, because the rest of the class indexes it by cell.
        // A list of another length is replaced as a whole and not padded.
        if (!read || m_currentValues.size() != count) {
            m_currentValues.clear();
            m_currentValues.reserve(count);
            for (int i = 0; i < count; ++i)
                m_currentValues.append(defaultValue());
            // The defaults are what an array holds where nothing is stored: no change of it. A
            // stored layer of another size, which they stand in for, is one.
            if (read)
                setModifiedFlags();
        }
        // A period that takes an earlier one's data gets a copy of its own; where no period has
        // any, the defaults are no data to copy.
        if (isPeriodDependent() && requestedPeriod != effectivePeriod && effectivePeriod != kNoPeriodStored)
            SaveData(requestedPeriod, l, s);
        // The requested period is recorded, not the effective one the values came from, so that
        // the loaded key names the period being worked on.
        setLoadedPeriod(requestedPeriod);
        setLoadedLayer(l);
        setLoadedSpecies(s);
    }
    // Shapes have a loaded key of their own, so values can be read without them and the shapes
    // fetched by a later call for the same layer.
    if (withShapes && (effectivePeriod != shapesPeriod() || l != shapesLayer() || force)) {
        ZModflowUtility::getPolygonsFromDBXML(id, kTable, key() + kPolygonsSuffix, l, effectivePeriod, s, polygons);
        ZModflowUtility::getPolylinesFromDBXML(id, kTable, key() + kPolylinesSuffix, l, effectivePeriod, s, polylines,
                                               1);
        // The picked shape is kept where the new list allows it: index 5 with 3 polygons becomes
        // 2, and an empty list gives -1.
        currentPolygon = polygons.isEmpty() ? -1 : qBound(-1, currentPolygon, polygons.size() - 1);
        currentPolyline = polylines.isEmpty() ? -1 : qBound(-1, currentPolyline, polylines.size() - 1);
        setShapesLayer(l);
        setShapesPeriod(requestedPeriod);
    }
    setDataLoaded(true);
    return true;
}

// Creates the rows of an array that has none, filled with the default value. Existing data is left
// untouched, and nothing stays loaded at the end.
void ZModflowAquiferProperty::InitializeData()
{
    if (ModelDataStore::modelDataExistsById(modelId(), key(), -1, -1, -1))
        return;
    // The list has to be empty here, because the loop below appends one value per cell to what is
    // there.
    UnloadData();
    const int count = cellCount();
    for (int i = 0; i < count; ++i)
        m_currentValues.append(defaultValue());
    const int period = isPeriodDependent() ? currentPeriod() : -1;
    const int species = isSpeciesDependent() ? currentSpecies() : -1;
    const QString id = modelId();
    if (isTwoDimensional()) {
        SaveData(period, -1, species);
    } else {
        WaitScope wait;
        // This row has to exist before the copies are made, as each of them selects its data from
        // the row with Layer = 0.
        SaveData(period, 0, species);
        // The other layers are copies of layer 0 made inside the database, so the list is
        // encoded and compressed once however many layers there are.
        const QString path = ModelDataStore::workingDatabasePath();
        if (!path.isEmpty()) {
            ZDatabase::Batch batch(path);
            ZDatabase db(path);
            // These statements go past ModelDataStore and compare Name themselves, so the names
            // are put in upper case here.
            const QStringList names{key().toUpper(), (key() + kPolygonsSuffix).toUpper(),
                                    (key() + kPolylinesSuffix).toUpper()};
            const int layers = grid().GetNumberOfLayers();
            for (int layer = 1; layer < layers; ++layer) {
                for (const QString& name : names) {
                    // The bound values fill the question marks from left to right: the key takes
                    // the first, in the text put in for %1, then layer, name, model, period and
                    // species. A select that finds no row for layer 0 inserts nothing, so missing
                    // shapes are no error.
                    db.execute(QStringLiteral("INSERT OR REPLACE INTO ModelData (ModelDataID, ModelID, DataType, Name, "
                                              "Period, Layer, Species, Data) SELECT %1, ModelID, DataType, Name, Period, "
                                              "?, Species, Data FROM ModelData WHERE DataType = 'ByteArray' AND Name = ? "
                                              "AND ModelID = ? AND Period = ? AND Species = ? AND Layer = 0")
                                   .arg(QLatin1String(ModelDataStore::kNewRowKeySql)),
                               QVariantList{createGuidKey(), layer, name, id, period, species});
                }
            }
            if (batch.isOpen())
                batch.commit();
        }
    }
    if (isPeriodDependent())
        SetPeriodStatus(period, 1, 1);
    SetBasicSettingsXML();
    // The list in memory belonged to layer 0 of the new rows; after this the next LoadData starts
    // from the store.
    UnloadData();
}

// Prepares the stored rows, then the working files, then the values in memory. The order matters:
// the backup has to be taken before any change reaches the rows, and the layer files can be made
// only once the rows exist.
bool ZModflowAquiferProperty::StartEdit()
{
    WaitScope wait;
    setModified(false);
    is2D = isTwoDimensional();
    isTimeDependent = isPeriodDependent();
    // An array without rows gets its defaults and no backup. If the user leaves it unchanged,
    // FinishEdit takes the new rows away again.
    if (!ModelDataStore::modelDataExistsById(modelId(), key(), -1, -1, -1)) {
        initializeForEdit();
    } else {
        if (!settingsStored())
            SetBasicSettingsXML();
        BackupData();
    }
    if (!isTwoDimensional())
        modelServices().createLayerFiles(key(), false, defaultValue());
    // An edit of a top also writes bottoms and the other way round, so the linked array gets
    // working files and a backup of its own. A linked array that has no rows is passed over.
    const int linked = linkedElevationType();
    if (linked >= 0 && ModelDataStore::modelDataExistsById(modelId(), modelDataTypeName(linked), -1, -1, -1)) {
        modelServices().createLayerFiles(modelDataTypeName(linked), false, 0.0);
        temporaryArray(linked, handedParts())->BackupData();
    }
    // Forced, since the rows may have just been created while the loaded key still matches the
    // current layer.
    LoadData(currentPeriod(), currentLayer(), currentSpecies(), true, true);
    // A two-dimensional array is stored without a layer; its one working file is layer 0's.
    if (isTwoDimensional())
        engineFiles().WriteLayerBinaryFile(key(), 0, m_currentValues);
    DrawPolylines();
    DrawPolygons();
    // The flag is carried across the base call. LoadData may have set it because a stored layer
    // had the wrong size, and that change has to be offered for saving.
    const bool wasModified = isModified();
    ZObjectData::StartEdit();
    setModified(wasModified);
    return true;
}

// Refreshes the loaded MNW2 data and its tree item after cell edits and after a discarded edit. A
// model without that package, or a package without layer data, is passed over.
void ZModflowAquiferProperty::reloadMnw2()
{
    ZModflowPackage* mnw2 = packageSet().typedPackage(PackageKind::MNW2);
    if (!mnw2)
        return;
    if (PackageLayerData* data = mnw2->layerData())
        data->LoadData(currentPeriod(), -1, -1, true, true);
    if (mnw2->item())
        mnw2->item()->updateObject(false);
}

// Makes the binary working files agree with the stored rows. Values that are still only in memory
// are not seen here, so they have to be saved before.
void ZModflowAquiferProperty::rebuildWorkingFiles()
{
    if (!settingsStored()) {
        dropLayerFiles(key());
        return;
    }
    // A two-dimensional array has a single row without a layer, and its file is written as that of
    // layer 0.
    if (isTwoDimensional()) {
        QList<double> values;
        ModelDataStore::readDoubleList(modelId(), kTable, key(), -1, -1, -1, values);
        // A missing or wrongly sized row becomes a full layer of defaults, the same substitute
        // LoadData uses, so the file has one value for each cell.
        if (values.size() != cellCount())
            values = QVector<double>(cellCount(), defaultValue()).toList();
        engineFiles().WriteLayerBinaryFile(key(), 0, values);
    } else {
        remakeLayerFiles(key(), defaultValue());
    }
    // The edit may have changed cells of the linked surface too, so its files are made again from
    // its rows.
    const int linked = linkedElevationType();
    if (linked >= 0
        && ModelDataStore::modelDataExistsById(modelId(), modelDataTypeName(linked) + kSettingsSuffix, -1, -1, -1))
        remakeLayerFiles(modelDataTypeName(linked), 0.0);
    modelServices().reloadIcboundBuffer();
    modelServices().reloadIboundBuffer();
}

// An empty text means that there is nothing to ask, because neither change flag is set.
QString ZModflowAquiferProperty::finishEditQuestion() const
{
    return isModified() || m_bChanged ? arrayEditQuestion(*this) : QString();
}

// Ends the edit by dropping, saving or restoring the array. On false the edit is still open: the
// change flags and the backup rows are left as they were, so it can be ended again.
bool ZModflowAquiferProperty::FinishEdit(EditEnd end)
{
    // Taken before anything else, because dropping the array or finishing the edit clears the
    // flags, while the rebuild near the end still has to know about the change.
    const bool wasModified = isModified() || m_bChanged;
    const bool dropped = !wasModified && dropIfMadeAndLeft();
    m_madeForEdit = MadeForEdit();
    // The steps are handed over as functions; finishArrayEdit decides which of them run from the
    // answer to keep or discard.
    ArrayEditSteps steps;
    steps.save = [this] { return SaveData(currentPeriod(), currentLayer(), currentSpecies()); };
    steps.saved = [this] {
        setModifiedDateTime(QDateTime::currentDateTimeUtc());
        setStatus(DataChanged);
        SetBasicSettingsXML();
        markModelDataChanged(dataType);
    };
    // The linked elevation array was backed up at the start, so it has to go back together with
    // this one, or the two surfaces would no longer meet. Without a link the first restore decides
    // alone.
    steps.restore = [this] {
        const int linked = linkedElevationType();
        return RestoreBackup() && (linked < 0 || temporaryArray(linked, handedParts())->RestoreBackup());
    };
    steps.discarded = [this] {
        reloadMnw2();
        // What is in memory is the discarded edit: the next load reads the restored rows.
        UnloadData();
        if (cellDataChangedMark())
            announceCellDataChanged();
    };
    if (!dropped && !finishArrayEdit(*this, wasModified, end == EditEnd::Keep, steps))
        return false;
    // From here on the edit is over. The flags and backups go together, so the next edit starts
    // from the rows as they now are.
    setModified(false);
    m_bChanged = false;
    setCellDataChangedMark(false);
    DeleteBackup();
    const int linked = linkedElevationType();
    if (linked >= 0)
        deleteBackupByType(modelId(), linked);
    // A dropped array has no settings row left, so its files go too. After a discard wasModified
    // is still true, and the files are made again from the restored rows.
    if (!settingsStored())
        dropLayerFiles(key());
    else if (wasModified)
        rebuildWorkingFiles();
    display().hideShapes();
    return ZObjectData::FinishEdit(end);
}

void ZModflowAquiferProperty::initializeForEdit()
{
    // For a linked elevation array the defaults also go into the neighbouring surface, so making
    // it counts as a real change. It is not noted in m_madeForEdit and is therefore not dropped at
    // the end.
    if (linkedElevationType() >= 0) {
        InitializeData();
        setModifiedFlags();
        return;
    }
    // Storing the defaults sets the period's status, which counts as a change.
    const ProjectChangeKept unchanged(sessionLink()->session());
    InitializeData();
    setModified(false);
    // Period and species are noted because the current ones can change during the edit, and the
    // check at its end has to look at the rows made here.
    m_madeForEdit = {true, isPeriodDependent() ? currentPeriod() : -1, isSpeciesDependent() ? currentSpecies() : -1};
}

// Tells whether the rows made by initializeForEdit are still as they were made. One drawn shape,
// one other value or one extra row is enough for false, which keeps the data.
bool ZModflowAquiferProperty::holdsOnlyItsDefaults() const
{
    const auto defaultsOnly = [this](const QList<double>& values) {
        return std::all_of(values.begin(), values.end(), [this](double value) { return value == defaultValue(); });
    };
    // Memory is looked at first: it costs no read, and it catches edits that are not stored yet.
    if (!defaultsOnly(m_currentValues) || !polygons.isEmpty() || !polylines.isEmpty())
        return false;
    const QString id = modelId();
    const QList<int> layers = isTwoDimensional() ? QList<int>{-1} : everyLayer(grid().GetNumberOfLayers());
    // There must be exactly one row per layer. With 3 layers that is 3, so a further period copied
    // during the edit brings the count above that and the array is kept.
    if (ModelDataStore::countModelData(id, key(), -1, -1, -1) != layers.size())
        return false;
    const int period = storedPeriod(m_madeForEdit.period);
    const int species = storedSpecies(m_madeForEdit.species);
    for (int layer : layers) {
        QList<double> values;
        QList<ZPolygon2D> shapesDrawn;
        QList<ZBaseline2D> linesDrawn;
        const bool read = ModelDataStore::readDoubleList(id, kTable, key(), layer, period, species, values);
        ZModflowUtility::getPolygonsFromDBXML(id, kTable, key() + kPolygonsSuffix, layer, period, species, shapesDrawn);
        ZModflowUtility::getPolylinesFromDBXML(id, kTable, key() + kPolylinesSuffix, layer, period, species, linesDrawn,
                                               1);
        const bool noShapes = shapesDrawn.isEmpty() && linesDrawn.isEmpty();
        // A row that cannot be read or has the wrong length counts as changed, so doubt leads to
        // keeping the array.
        if (!read || values.size() != cellCount() || !defaultsOnly(values) || !noShapes)
            return false;
    }
    return true;
}

bool ZModflowAquiferProperty::dropIfMadeAndLeft()
{
    // Arrays that had rows before the edit are not candidates, even if they hold nothing but
    // defaults.
    if (!m_madeForEdit.made || !holdsOnlyItsDefaults())
        return false;
    // Taking the rows away sets the periods' status again: no change either.
    const ProjectChangeKept unchanged(sessionLink()->session());
    // The rows go first, then the memory, so a later load cannot find the dropped values under the
    // old key. The flags are cleared last because removing rows can set them.
    clearData();
    UnloadData();
    setModified(false);
    m_bChanged = false;
    m_madeForEdit = MadeForEdit();
    return true;
}

QMap<QString, QList<double>> ZModflowAquiferProperty::GetDataMap() const
{
    return {{key(), m_currentValues}};
}

QMap<QString, QList<double>> ZModflowAquiferProperty::GetValueRangeMap() const
{
    // The third number is a flag, 1 when zero is allowed beside the range and 0 when not.
    return {{key(), ValueRange(minimumValue(), maximumValue(), isZeroAllowed())}};
}

// Takes this array's list from the map. A map without the key leaves the values as they are, but
// the working file of the current layer is written in either case.
void ZModflowAquiferProperty::SetDataMap(const QMap<QString, QList<double>>& map)
{
    const auto it = map.constFind(key());
    if (it != map.constEnd())
        m_currentValues = *it;
    UpdateBinaryFile(currentLayer());
}

// Copies a layer as stored bytes, so neither values nor shapes are decoded and edits held in
// memory are not included. The answer concerns the values: shapes alone, without a value row, give
// false.
bool ZModflowAquiferProperty::CopyLayerData(int period, int species, int fromLayer, int toLayer)
{
    const int p = storedPeriod(period);
    const int s = storedSpecies(species);
    const QString id = modelId();
    bool arrayCopied = false;
    bool arrayFound = false;
    // A source layer without shapes leaves the shapes of the target layer in place, as a missing
    // row is passed over.
    for (const QString& name : {key() + kPolygonsSuffix, key() + kPolylinesSuffix, key()}) {
        QByteArray bytes;
        if (!ModelDataStore::readByteArray(id, kTable, name, fromLayer, p, s, bytes))
            continue;
        const bool written = ModelDataStore::writeByteArray(id, kTable, name, toLayer, p, s, bytes);
        if (name == key()) {
            arrayFound = true;
            arrayCopied = written;
        }
    }
    if (!arrayFound)
        return false;
    // The target's working file is made from the row just copied, whatever layer is loaded.
    if (arrayCopied && !isPeriodDependent())
        remakeLayerFile(key(), toLayer, defaultValue());
    // Set as soon as a value row was found, also when writing it failed, because the shape rows
    // before it may have been replaced.
    setModifiedFlags();
    if (dataType == XEnum::MDT_IBOUND && grid().discretization)
        grid().discretization->ResetCachedValues();
    if (notifiesCellDataChanged())
        announceCellDataChanged();
    return arrayCopied;
}

void ZModflowAquiferProperty::ModifyArray(const QString& arrayKey, int field, int code, const QString& area,
    double value, double minimum, double maximum, int layer, int period, int species, bool, bool)
{
    // The change is made by the base class on the stored keys; the two flags of the caller are not
    // passed on.
    ZModflowPackage::ModifyData(arrayKey, field, code, area, value, minimum, maximum, storedLayer(layer),
        storedPeriod(period), storedSpecies(species), false, false);
    // Active-cell counts of the grid are cached from IBOUND.
    if (dataType == XEnum::MDT_IBOUND && grid().discretization && lastModifiedMarks().contains(1))
        grid().discretization->ResetCachedValues();
    // Other senders pass the 3-D index of a cell. Here -1 names no particular cell, as an area may
    // have changed.
    emit modelNotices().cellDataChanged(-1);
}

// Fills the section buffers with one row of cells through the layers. Asking for the row already
// held does nothing, so unsaved section edits survive a repeated call.
void ZModflowAquiferProperty::LoadRowSection(int period, int species, int row)
{
    if (row == sectionRow())
        return;
    WaitScope wait;
    // The effective period is used, so the section of a period without data of its own shows the
    // earlier values.
    const int p = isPeriodDependent() ? GetEffectivePeriod(period) : -1;
    const int s = storedSpecies(species);
    const int nlay = grid().GetNumberOfLayers();
    const int ncol = grid().GetNumberOfColumns();
    // The buffer holds the layers one after another, NCOL values each: with 10 columns, column 3
    // of layer 1 is at 13. Cells without stored data get the default value.
    ModelDataStore::readRowSection(modelId(), kTable, key(), nlay, ncol, row, p, s, m_rowSectionValues, defaultValue());
    const int linked = linkedElevationType();
    if (linked >= 0)
        ModelDataStore::readRowSection(modelId(), kTable, modelDataTypeName(linked), nlay, ncol, row, p, s,
                                        m_linkedRowSectionValues, 0.0);
    // The marks belong to the section held before. Left in place they would make the next save
    // write layers of the new section that nobody edited.
    m_sectionEditedLayers.clear();
    setSectionRow(row);
}

// The counterpart of LoadRowSection for one column. Here each layer has NROW values: with 5 rows,
// row 2 of layer 1 is at 7.
void ZModflowAquiferProperty::LoadColumnSection(int period, int species, int column)
{
    if (column == sectionColumn())
        return;
    WaitScope wait;
    const int p = isPeriodDependent() ? GetEffectivePeriod(period) : -1;
    const int s = storedSpecies(species);
    const int nlay = grid().GetNumberOfLayers();
    const int nrow = grid().GetNumberOfRows();
    const int ncol = grid().GetNumberOfColumns();
    ModelDataStore::readColumnSection(modelId(), kTable, key(), nlay, nrow, ncol, column, p, s, m_columnSectionValues,
                                       defaultValue());
    const int linked = linkedElevationType();
    if (linked >= 0)
        ModelDataStore::readColumnSection(modelId(), kTable, modelDataTypeName(linked), nlay, nrow, ncol, column, p,
                                           s, m_linkedColumnSectionValues, 0.0);
    // As for rows, the edited layers of the previous section mean nothing for the one just read.
    m_sectionEditedLayers.clear();
    setSectionColumn(column);
}


// Writes the marked layers of the row buffer into the stored layers. The row is an argument and
// not the loaded one, which lets CopyRowSection write the same buffer to another row.
void ZModflowAquiferProperty::SaveRowSection(int period, int species, int row, bool allLayers)
{
    const int p = storedPeriod(period);
    const int s = storedSpecies(species);
    const int nlay = grid().GetNumberOfLayers();
    const int ncol = grid().GetNumberOfColumns();
    // For a copy every layer of the target row is new, whatever was edited, so the marks are
    // replaced by the full list.
    if (allLayers)
        m_sectionEditedLayers = everyLayer(nlay);
    // Nothing is stored for an array that is not the one being edited, nor for a buffer that was
    // not read for the present grid size, whose positions would fall on wrong cells.
    if (packageSet().editingData != this || rowSectionValues().size() != nlay * ncol)
        return;
    WaitScope wait;
    ModelDataStore::writeRowSection(modelId(), kTable, key(), nlay, ncol, row, p, s, rowSectionValues(),
                                     m_sectionEditedLayers);
    const int linked = linkedElevationType();
    // The same marks serve both arrays, because an edit that reaches the linked surface also marks
    // the neighbouring layer.
    if (linked >= 0 && linkedRowSectionValues().size() == nlay * ncol)
        ModelDataStore::writeRowSection(modelId(), kTable, modelDataTypeName(linked), nlay, ncol, row, p, s,
                                         linkedRowSectionValues(), m_sectionEditedLayers);
    m_sectionEditedLayers.clear();
}

// Works as SaveRowSection does, with NROW values per layer in the buffer.
void ZModflowAquiferProperty::SaveColumnSection(int period, int species, int column, bool allLayers)
{
    const int p = storedPeriod(period);
    const int s = storedSpecies(species);
    const int nlay = grid().GetNumberOfLayers();
    const int nrow = grid().GetNumberOfRows();
    const int ncol = grid().GetNumberOfColumns();
    // CopyColumnSection relies on this: the target column takes all layers and not just the edited
    // ones.
    if (allLayers)
        m_sectionEditedLayers = everyLayer(nlay);
    if (packageSet().editingData != this || columnSectionValues().size() != nlay * nrow)
        return;
    WaitScope wait;
    ModelDataStore::writeColumnSection(modelId(), kTable, key(), nlay, nrow, ncol, column, p, s, columnSectionValues(),
                                        m_sectionEditedLayers);
    const int linked = linkedElevationType();
    // The linked buffer is tested separately, since it stays empty or old when the column was read
    // without a link.
    if (linked >= 0 && linkedColumnSectionValues().size() == nlay * nrow)
        ModelDataStore::writeColumnSection(modelId(), kTable, modelDataTypeName(linked), nlay, nrow, ncol, column, p,
                                            s, linkedColumnSectionValues(), m_sectionEditedLayers);
    m_sectionEditedLayers.clear();
}

// The section in memory has to be fromRow. The first call stores its pending edits, the second
// writes the same buffer to toRow; the other order would clear the edit marks before fromRow was
// stored.
void ZModflowAquiferProperty::CopyRowSection(int period, int species, int fromRow, int toRow)
{
    SaveRowSection(period, species, fromRow, false);
    SaveRowSection(period, species, toRow, true);
    dropLayerFiles(key());  // made again from the stored rows when next read
    reloadBoundCache();
}

// As CopyRowSection: fromColumn must be the loaded section, and its own edits are stored before
// the buffer goes to toColumn.
void ZModflowAquiferProperty::CopyColumnSection(int period, int species, int fromColumn, int toColumn)
{
    SaveColumnSection(period, species, fromColumn, false);
    SaveColumnSection(period, species, toColumn, true);
    dropLayerFiles(key());  // made again from the stored rows when next read
    reloadBoundCache();
}

// After the copy the buffer equals the target row or column, so the section number is moved to it
// without reading. A later load of that section then returns at once.
bool ZModflowAquiferProperty::CopySectionData(bool columns, int period, int species, int from, int to)
{
    if (columns) {
        CopyColumnSection(period, species, from, to);
        setSectionColumn(to);
    } else {
        CopyRowSection(period, species, from, to);
        setSectionRow(to);
    }
    return true;
}

// The grid keeps the IBOUND and ICBOUND values of its current layer in lists of its own. Other
// arrays get null, which callers have to test for.
QList<double>* ZModflowAquiferProperty::boundCache() const
{
    if (dataType == XEnum::MDT_IBOUND)
        return &grid().currentLayerIBOUND;
    if (dataType == XEnum::MDT_ICBOUND)
        return &grid().currentLayerICBOUND;
    return nullptr;
}

void ZModflowAquiferProperty::updateBoundCache(int index, double value)
{
    QList<double>* cache = boundCache();
    // The value is cut to a whole number towards zero: 1.9 becomes 1 and -0.5 becomes 0. An index
    // outside the list is ignored.
    if (cache && index >= 0 && index < cache->size())
        (*cache)[index] = int(value);
}

// Used after changes that may touch more than one cell, where updateBoundCache would not be
// enough.
void ZModflowAquiferProperty::reloadBoundCache()
{
    if (dataType == XEnum::MDT_IBOUND)
        modelServices().reloadIboundBuffer();
    else if (dataType == XEnum::MDT_ICBOUND)
        modelServices().reloadIcboundBuffer();
}

// ---------------------------------------------------------------------------------------------
// Single values

int ZModflowAquiferProperty::currentCellIndex2D() const
{
    // Cells run along the rows: with 10 columns, column 3 of row 2 is index 23. The result can lie
    // outside the loaded list, so the callers test it before use.
    return grid().currentColumn + grid().currentRow * qMax(0, grid().GetNumberOfColumns());
}

ArrayValueEdit ZModflowAquiferProperty::valueEdit(ArrayValueEdit::Target target, const QString& title,
                                                  double shown) const
{
    ArrayValueEdit::Field field;
    field.label = m_qsDescription;
    field.toolTip = toolTipText;
    field.minimum = minimumValue();
    field.maximum = maximumValue();
    field.realValued = isRealValued() != 0;
    // The starting value is kept beside the editable one, so that applySectionCell can later tell
    // whether the user changed it.
    field.shown = field.value = shown;
    ArrayValueEdit edit;
    edit.target = target;
    edit.title = title;
    edit.fields = {field};
    return edit;
}

// Has to be called before the new value is stored, as it compares the two. Entering an equal value
// does not take back an earlier change: once modified, the array stays so.
void ZModflowAquiferProperty::acceptValue(double oldValue, double value)
{
    setModified(isModified() || value != oldValue);
    if (isModified()) {
        m_bChanged = true;
        markProjectChanged();
    }
}

// Finds the layer and array on the other side of an elevation surface. The top of layer 2 gives
// the bottom of layer 1, the bottom of layer 2 the top of layer 3. An empty name means no
// neighbour; neighbourLayer is set even then, so the name has to be tested first.
QString ZModflowAquiferProperty::neighbourOf(int layer, int& neighbourLayer) const
{
    const int linked = linkedElevationType();
    const int layers = grid().GetNumberOfLayers();
    neighbourLayer = linked == XEnum::MDT_CellBottom ? layer - 1 : layer + 1;
    if (linked < 0 || layer < 0 || neighbourLayer < 0 || neighbourLayer >= layers)
        return QString();
    return modelDataTypeName(linked);
}

double ZModflowAquiferProperty::GetCurrentCellValue()
{
    // The loaded layer holds the edits that are not stored yet; other layers come from the rows.
    const int i = currentCellIndex2D();
    if (loadedLayer() == storedLayer(currentLayer()) && i >= 0 && i < m_currentValues.size()) {
        currentCellValue = m_currentValues.at(i);
    } else {
        const int layer = isTwoDimensional() ? 0 : currentLayer();
        // Takes the value of the effective period without giving the current period a copy, which
        // LoadData would do.
        const int period = isPeriodDependent() ? GetEffectivePeriod(currentPeriod()) : -1;
        currentCellValue = ModelDataStore::readDoubleValue(modelId(), kTable, key(), i, storedLayer(layer), period,
                                                            storedSpecies(currentSpecies()), defaultValue());
    }
    return currentCellValue;
}

// Pastes the value last picked up by GetCurrentCellValue into the current cell. False means that
// nothing changed: the cell is outside the loaded list or already has the value.
bool ZModflowAquiferProperty::SetCurrentCellValue()
{
    const int i = currentCellIndex2D();
    if (i < 0 || i >= m_currentValues.size() || m_currentValues.at(i) == currentCellValue)
        return false;
    m_currentValues[i] = currentCellValue;
    updateBoundCache(i, currentCellValue);
    // The neighbour's stored row is left alone here and just its working file is changed. SaveData
    // later writes the whole shared surface for the loaded layer.
    writeCell(i, currentCellValue, false);
    if (autoAdjust(*this))
        reloadMnw2();
    setModifiedFlags();
    return true;
}

// Describes the value field to show for a cell; nothing is changed until applyCellEdit gets the
// answer. Layer, row and column matter for the sections, while the other places use the grid's
// current cell.
std::optional<ArrayValueEdit> ZModflowAquiferProperty::cellEditRequest(CellEditPlace place, int layer, int row,
                                                                       int column)
{
    const int i = currentCellIndex2D();
    const bool inLayer = i >= 0 && i < m_currentValues.size();
    switch (place) {
    case CellEditPlace::CurrentCell:
        if (!inLayer)
            return std::nullopt;
        return valueEdit(ArrayValueEdit::Target::CurrentCell, m_qsDisplayName, m_currentValues.at(i));
    case CellEditPlace::Reset: {
        // A reset needs no loaded cell, as it fills whole layers, so without one the field starts
        // from the default value.
        ArrayValueEdit edit = valueEdit(ArrayValueEdit::Target::Reset, QStringLiteral("Reset - Aquifer Property"),
                                        inLayer ? m_currentValues.at(i) : defaultValue());
        // A choice between one layer and all makes sense only where the array has layers.
        edit.withScope = !isTwoDimensional();
        return edit;
    }
    case CellEditPlace::RowSection:
    case CellEditPlace::ColumnSection:
        return sectionEditRequest(place == CellEditPlace::RowSection, layer, row, column);
    }
    return std::nullopt;
}

bool ZModflowAquiferProperty::applyCellEdit(const ArrayValueEdit& edit)
{
    // The requests made by valueEdit carry one field, so an edit with another number of fields did
    // not come from here.
    if (edit.fields.size() != 1)
        return false;
    const double value = edit.fields.first().value;
    switch (edit.target) {
    case ArrayValueEdit::Target::CurrentCell:
        return applyCurrentCell(value);
    case ArrayValueEdit::Target::Reset:
        applyReset(value, edit.scope);
        return true;
    case ArrayValueEdit::Target::RowSection:
    case ArrayValueEdit::Target::ColumnSection:
        return applySectionCell(edit.target == ArrayValueEdit::Target::RowSection, edit.layer, edit.row, edit.column,
                                edit.fields.first());
    default:
        return false;
    }
}

bool ZModflowAquiferProperty::applyCurrentCell(double value)
{
    const int i = currentCellIndex2D();
    if (i < 0 || i >= m_currentValues.size())
        return false;
    // The old value is still in the list at this point; after the next line the comparison would
    // find no change.
    acceptValue(m_currentValues.at(i), value);
    m_currentValues[i] = value;
    currentCellValue = value;
    updateBoundCache(i, value);
    // Unlike the paste in SetCurrentCellValue, this also stores the neighbour's cell in its row at
    // once.
    writeCell(i, value, true);
    emit modelNotices().cellDataChanged(grid().GetCurrentCellIndex3D());
    if (isElevation())
        reloadMnw2();
    return true;
}

// Puts one cell into the working file and, for a linked elevation, the same value into the
// adjoining surface. The array's own stored row is not written here; that waits for SaveData.
void ZModflowAquiferProperty::writeCell(int index2D, double value, bool storeNeighbour)
{
    modelServices().setCellValue(index2D, isTwoDimensional() ? 0 : currentLayer(), value, key());
    int neighbour = -1;
    const QString neighbourName = neighbourOf(currentLayer(), neighbour);
    // Leaves here for arrays that are no linked elevation and for the outer surfaces: the top of
    // layer 0 and the bottom of the last layer.
    if (neighbourName.isEmpty())
        return;
    if (storeNeighbour)
        ModelDataStore::updateDoubleValue(modelId(), kTable, neighbourName, index2D, neighbour, -1, -1, value);
    modelServices().setCellValue(index2D, neighbour, value, neighbourName);
}

// Gives every cell of one or all layers the same value and stores it at once, in rows and working
// files. The backup made by StartEdit is what a discarded edit goes back to.
void ZModflowAquiferProperty::applyReset(double value, int scope)
{
    setModifiedFlags();
    currentCellValue = value;
    const int count = cellCount();
    m_currentValues.clear();
    for (int c = 0; c < count; ++c)
        m_currentValues.append(value);
    const int period = storedPeriod(currentPeriod());
    const int species = storedSpecies(currentSpecies());
    const QString id = modelId();
    const bool boundArray = dataType == XEnum::MDT_IBOUND || dataType == XEnum::MDT_ICBOUND;
    QList<int> layers;
    // The scope counts for layered arrays only: 0 is the current layer, another number all layers.
    // A two-dimensional array has its row under layer -1.
    if (isTwoDimensional())
        layers = {-1};
    else if (scope == 0)
        layers = {currentLayer()};
    else
        layers = everyLayer(grid().GetNumberOfLayers());
    WaitScope wait;
    for (int layer : layers) {
        ModelDataStore::writeDoubleList(id, kTable, key(), layer, period, species, m_currentValues);
        // Rows without a layer have -1, but their file is that of layer 0.
        engineFiles().WriteLayerBinaryFile(key(), qMax(layer, 0), m_currentValues);
        int neighbour = -1;
        // With 3 layers, a reset of all tops also writes the bottoms of layers 0 and 1; the bottom
        // of layer 2 has no top below it and keeps its values.
        const QString neighbourName = boundArray ? QString() : neighbourOf(layer, neighbour);
        if (!neighbourName.isEmpty()) {
            ModelDataStore::writeDoubleList(id, kTable, neighbourName, neighbour, period, species, m_currentValues);
            engineFiles().WriteLayerBinaryFile(neighbourName, neighbour, m_currentValues);
        }
    }
    // The grid's list for the current layer is filled anew, cut to whole numbers as in
    // updateBoundCache.
    if (QList<double>* cache = boundCache()) {
        cache->clear();
        for (int c = 0; c < count; ++c)
            cache->append(int(value));
    }
    if (notifiesCellDataChanged())
        announceCellDataChanged();
    emit modelNotices().cellDataChanged(grid().GetCurrentCellIndex3D());
}

// ---------------------------------------------------------------------------------------------
// Shape values

void ZModflowAquiferProperty::applyToPolygonCells(const ZPolygon2D& polygon, double value)
{
    if (!grid().discretization)
        return;
    // The value goes into a copy, so a preview changes the cells but not the value stored with the
    // polygon.
    ZPolygon2D withValue = polygon;
    withValue.values = {value};
    const QList<cell> records = ZModflowShapeCells(*grid().discretization).GetCellsInPolygon(withValue);
    // The records carry the cells found inside the polygon, and their values are put into the
    // loaded layer. Rows and working files are not written here.
    ShapeValueApplication::applyPolygonRecords(0, records, 0, m_currentValues);
    setModifiedFlags();
}

namespace {

// The value editor shows a shape without a value as 0.
double shownShapeValue(double stored)
{
    return stored == ShapeValues::noValue ? 0.0 : stored;
}

}  // namespace

// Describes the value field for the picked polygon or polyline vertex. Nothing is returned when
// the picked vertex belongs to no shape.
std::optional<ArrayValueEdit> ZModflowAquiferProperty::shapeEditRequest(bool polygon)
{
    int local = -1;
    if (polygon) {
        ZPolygon2D* picked = GetPolygonByVertex(pickedVertex(), local, true);
        if (!picked || local < 0 || local >= picked->points.size())
            return std::nullopt;
        // The shape gets a place for its value now, because editedShapeValues treats a shape with
        // an empty list as not editable.
        if (picked->values.isEmpty())
            picked->values.append(ShapeValues::noValue);
        ArrayValueEdit edit = valueEdit(ArrayValueEdit::Target::Polygon, QStringLiteral("Aquifer Property"),
                                        shownShapeValue(picked->values.first()));
        edit.shape = currentPolygon;
        // Polygons can be applied to cells before the edit is accepted, which previewShapeEdit
        // does; vertices have no such step.
        edit.withApply = true;
        return edit;
    }
    ZBaseline2D* picked = GetPolylineByVertex(pickedVertex(), local, true);
    if (!picked || local < 0 || local >= picked->vertices.size())
        return std::nullopt;
    ZVertex2D& vertex = picked->vertices[local];
    // As for polygons, the vertex needs an entry that applyShapeEdit can replace.
    if (vertex.values.isEmpty())
        vertex.values.append(ShapeValues::noValue);
    ArrayValueEdit edit = valueEdit(ArrayValueEdit::Target::Vertex, QStringLiteral("Aquifer Property"),
                                    shownShapeValue(vertex.values.first()));
    edit.shape = currentPolyline;
    edit.vertex = local;
    return edit;
}

void ZModflowAquiferProperty::previewShapeEdit(const ArrayValueEdit& edit, int /*field*/, double value)
{
    // The index comes from an earlier request and is tested against the present list. For a vertex
    // this does nothing.
    if (edit.target == ArrayValueEdit::Target::Polygon && edit.shape >= 0 && edit.shape < polygons.size())
        applyToPolygonCells(polygons.at(edit.shape), value);
}

// Stores the entered value with the shape. It does not fill the polygon's cells; that happens in
// previewShapeEdit.
void ZModflowAquiferProperty::applyShapeEdit(const ArrayValueEdit& edit)
{
    if (QList<double>* values = editedShapeValues(edit); values && edit.fields.size() == 1) {
        const double value = edit.fields.first().value;
        acceptValue(values->first(), value);
        (*values)[0] = value;
        if (edit.target == ArrayValueEdit::Target::Polygon && isModified() && notifiesCellDataChanged())
            announceCellDataChanged();
    }
    // Called after an accepted edit as well, since all it does is emit the signal that the shapes
    // changed.
    cancelShapeEdit(edit);
}

void ZModflowAquiferProperty::cancelShapeEdit(const ArrayValueEdit& edit)
{
    if (edit.target == ArrayValueEdit::Target::Polygon)
        emit PolygonChanged();
    else if (edit.target == ArrayValueEdit::Target::Vertex)
        emit PolylineChanged();
}

// Finds the values an edit refers to, or null when an index no longer fits the lists or the shape
// has no value entry. A pointer that is returned has a first element.
QList<double>* ZModflowAquiferProperty::editedShapeValues(const ArrayValueEdit& edit)
{
    QList<double>* values = nullptr;
    if (edit.target == ArrayValueEdit::Target::Polygon && edit.shape >= 0 && edit.shape < polygons.size())
        values = &polygons[edit.shape].values;
    else if (edit.target == ArrayValueEdit::Target::Vertex && edit.shape >= 0 && edit.shape < polylines.size()
             && edit.vertex >= 0 && edit.vertex < polylines[edit.shape].vertices.size())
        values = &polylines[edit.shape].vertices[edit.vertex].values;
    return values && !values->isEmpty() ? values : nullptr;
}

bool ZModflowAquiferProperty::offersCellStatistics() const
{
    // The exact class is compared, so an object of a derived class answers false.
    return typeid(*this) == typeid(ZModflowAquiferProperty);
}

void ZModflowAquiferProperty::DisplayPolygonStatistics()
{
    int local = -1;
    const ZPolygon2D* polygon = GetPolygonByVertex(pickedVertex(), local, true);
    if (!polygon || !grid().discretization)
        return;
    // The loaded values are used, so edits that are not stored yet count in the statistics.
    ShowPolygonStatistics(*polygon, m_currentValues);
}

// The grid must have its discretization, which DisplayPolygonStatistics tests before the call. The
// values belong to the current layer, whose stored IBOUND decides which cells are active.
void ZModflowAquiferProperty::ShowPolygonStatistics(const ZPolygon2D& polygon, const QList<double>& values)
{
    WaitScope wait;
    QList<double> ibound;
    ModelDataStore::readDoubleList(modelId(), kTable, modelDataTypeName(XEnum::MDT_IBOUND), currentLayer(), -1, -1,
                                    ibound);
    const QList<cell> cells = ZModflowShapeCells(*grid().discretization).GetCellsInPolygon(polygon);
    int active = 0;
    double sum = 0.0;
    // More cells than values means that the list does not fit the grid; the sums then stay 0 while
    // the number of cells is still shown.
    if (cells.size() <= values.size()) {
        for (const cell& c : cells) {
            if (c.index < 0 || c.index >= values.size())
                continue;
            // Without a stored IBOUND for the cell, the cell counts as active.
            if (c.index < ibound.size() && ibound.at(c.index) == 0.0)
                continue;
            ++active;
            sum += values.at(c.index);
        }
    }
    // For values 2, 4 and 6 with the third cell inactive the message gives 3 cells, 2 active, sum
    // 6 and average 3. Without an active cell the average is 0, which avoids a division by zero.
    const double average = active > 0 ? sum / active : 0.0;
    // The wait state ends before the message opens, so it does not last while the user reads.
    wait.end();
    UserInteraction::current().message(QStringLiteral("Number of cells = %1\nNumber of active cells = %2\nSum of active cell values = "
                                   "%3\nAverge active cell value = %4")
                        .arg(cells.size())
                        .arg(active)
                        .arg(QString::number(sum, 'g', 15))
                        .arg(QString::number(average, 'g')),
        UserInteraction::Kind::Information, QStringLiteral("Polygon Statistics"));
}

// ---------------------------------------------------------------------------------------------
// Grid refinement

namespace {

// The counts say how many new cells replace each old one, so {1, 3, 1} turns 3 columns into 5.
int sumOf(const QList<int>& counts)
{
    int total = 0;
    for (int c : counts)
        total += c;
    return total;
}

}  // namespace

// Refines the loaded layer while the grid still has its old size. The new counts start from the
// old sizes because RefineColumns needs the present number of rows and RefineRows the number of
// columns after the first step.
void ZModflowAquiferProperty::RefineLoadedLayerInPlane(const QList<int>& columnCounts, const QList<int>& rowCounts)
{
    newRowCount = grid().GetNumberOfRows();
    newColumnCount = grid().GetNumberOfColumns();
    RefineColumns(columnCounts);
    RefineRows(rowCounts);
}

int ZModflowAquiferProperty::RefineColumns(const QList<int>& counts)
{
    const int ncol = grid().GetNumberOfColumns();
    newColumnCount = sumOf(counts);
    // The list is left as it is when the total does not change, when there is not one count per
    // old column, or when fewer values are loaded than the grid has cells. The new count is
    // returned in each case.
    if (newColumnCount == ncol || counts.size() != ncol || m_currentValues.size() < newRowCount * ncol)
        return newColumnCount;
    // Mass loading is shared among the new columns so that its total stays: 12 in a column split
    // into 3 gives 4 in each. Other arrays repeat the value.
    m_currentValues = RepeatColumns(m_currentValues, counts, newRowCount, defaultValue(),
                                  dataType == XEnum::MDT_MT3DSSM_MassLoading);
    return newColumnCount;
}

// Has to follow RefineColumns, since the list already has rows of the new length and
// newColumnCount is used to find them.
int ZModflowAquiferProperty::RefineRows(const QList<int>& counts)
{
    const int nrow = grid().GetNumberOfRows();
    newRowCount = sumOf(counts);
    if (newRowCount == nrow || counts.size() != nrow || m_currentValues.size() < nrow * newColumnCount)
        return newRowCount;
    m_currentValues = RepeatRows(m_currentValues, counts, newColumnCount, defaultValue(),
                               dataType == XEnum::MDT_MT3DSSM_MassLoading);
    return newRowCount;
}

// Repeats each value along its row: 5, 6 with counts {2, 1} become 5, 5, 6. A count of 0 drops the
// column, and the division is then not reached.
QList<double> ZModflowAquiferProperty::RepeatColumns(const QList<double>& values, const QList<int>& counts, int rows,
    double fallback, bool divided)
{
    const int ncol = counts.size();
    QList<double> result;
    result.reserve(rows * sumOf(counts));
    for (int r = 0; r < rows; ++r) {
        for (int j = 0; j < ncol; ++j) {
            const int at = j + r * ncol;
            const double v = at < values.size() ? values.at(at) : fallback;
            for (int n = 0; n < counts.at(j); ++n)
                result.append(divided ? v / counts.at(j) : v);
        }
    }
    return result;
}

// Repeats whole rows: the rows 1, 2 and 3, 4 with counts {1, 2} become 1, 2, 3, 4, 3, 4. Positions
// beyond the list take the fallback.
QList<double> ZModflowAquiferProperty::RepeatRows(const QList<double>& values, const QList<int>& counts, int columns,
    double fallback, bool divided)
{
    QList<double> result;
    result.reserve(columns * sumOf(counts));
    for (int i = 0; i < counts.size(); ++i) {
        for (int n = 0; n < counts.at(i); ++n) {
            for (int k = 0; k < columns; ++k) {
                const int at = k + i * columns;
                const double v = at < values.size() ? values.at(at) : fallback;
                result.append(divided ? v / counts.at(i) : v);
            }
        }
    }
    return result;
}

QList<double> ZModflowAquiferProperty::ValueRange(double minimum, double maximum, bool zeroAllowed)
{
    return {minimum, maximum, zeroAllowed ? 1.0 : 0.0};
}

// Rewrites the stored layers for a refined grid. It has to run while the grid still reports the
// old sizes, because they tell how the loaded values are laid out.
void ZModflowAquiferProperty::RefineGridData(const QList<int>& columnCounts, const QList<int>& rowCounts,
    const QList<int>& layerCounts, ProgressSteps* progress, int period, int species)
{
    // Counted before the early returns, so that an array which needs no work still moves the
    // progress on.
    if (progress)
        progress->advance();
    if (isElevation())
        return;
    // The counts are set back to the old grid for each layer, since refining the layer before has
    // left the new sizes in them.
    const auto resample = [&] {
        newRowCount = grid().GetNumberOfRows();
        newColumnCount = grid().GetNumberOfColumns();
        RefineColumns(columnCounts);
        RefineRows(rowCounts);
    };
    if (isTwoDimensional()) {
        if (!ModelDataStore::modelDataExistsById(modelId(), key(), -1, storedPeriod(period), storedSpecies(species)))
            return;
        LoadData(period, -1, species, true, true);
        resample();
        SaveData(period, -1, species);
    } else {
        // The values of these arrays are divided among the new layers, so their sum over the old
        // layer stays: 12 in a layer split into 3 gives 4 in each. Mass loading was already
        // divided by columns and rows before this.
        const bool divided = dataType == XEnum::MDT_T || dataType == XEnum::MDT_S
                             || dataType == XEnum::MDT_MT3DSSM_MassLoading;
        int newIndex = sumOf(layerCounts);
        // Works from the lowest layer up, because new layers are written over old numbers. With
        // counts {1, 2, 1}, old layer 2 goes to 3, layer 1 to 2 and 1, layer 0 to 0. From the top
        // down, the second copy of layer 1 would overwrite layer 2 before it was read.
        for (int n = qMin(grid().GetNumberOfLayers(), layerCounts.size()) - 1; n >= 0; --n) {
            LoadData(period, n, species, true, true);
            if (m_currentValues.isEmpty())
                continue;
            resample();
            if (divided)
                for (double& v : m_currentValues)
                    v /= layerCounts.at(n);
            for (int c = 0; c < layerCounts.at(n); ++c)
                SaveData(period, --newIndex, species);
        }
    }
    if (grid().discretization)
        grid().discretization->ResetCachedValues();
    // The column and row range is set to the whole new grid, counted from 1 and not from 0.
    startColumn = 1;
    endColumn = newColumnCount;
    startRow = 1;
    endRow = newRowCount;
    SetBasicSettingsXML();
}

// ---------------------------------------------------------------------------------------------
// Section cells

namespace {

// Column, row and layer of a 3-D index (column + NCOL * (row + NROW * layer)).
bool splitIndex(const ModelGrid& grid, int index3D, int& column, int& row, int& layer)
{
    // With 10 columns and 5 rows, index 123 is column 3, row 2, layer 2. On false the three
    // results are not set. The layer is not tested against the grid, so callers check the position
    // they work out from it.
    const int ncol = grid.GetNumberOfColumns();
    const int nrow = grid.GetNumberOfRows();
    if (ncol <= 0 || nrow <= 0 || index3D < 0)
        return false;
    column = index3D % ncol;
    row = (index3D / ncol) % nrow;
    layer = index3D / (ncol * nrow);
    return true;
}

}  // namespace

// Picks up a cell of the loaded row section for a later paste. A cell outside the buffer leaves
// the picked-up value unchanged.
void ZModflowAquiferProperty::GetRowSectionCellValue(int index3D)
{
    int column, row, layer;
    if (!splitIndex(grid(), index3D, column, row, layer))
        return;
    const int s = layer * grid().GetNumberOfColumns() + column;
    if (s >= 0 && s < rowSectionValues().size())
        rowSectionCellValue = rowSectionValues().at(s);
}

void ZModflowAquiferProperty::GetColumnSectionCellValue(int index3D)
{
    int column, row, layer;
    if (!splitIndex(grid(), index3D, column, row, layer))
        return;
    // In a column section the layers follow each other by NROW values, so the row and not the
    // column gives the place within a layer.
    const int s = layer * grid().GetNumberOfRows() + row;
    if (s >= 0 && s < columnSectionValues().size())
        columnSectionCellValue = columnSectionValues().at(s);
}

namespace {

// What a paste needs for either kind of section. The two lists are references, so the paste
// changes the array's own buffers.
struct SectionEdit {
    QList<double>& section;
    QList<double>& linked;
    double value;
    int position;  // of the cell in the section
    int stride;    // section values per layer
};

// Pastes a value into a section buffer and what depends on it. The stored rows are not written;
// the marks tell SaveRowSection or SaveColumnSection which layers to write.
bool pasteIntoSection(ZModflowAquiferProperty& array, SectionEdit edit, int layer, int row, int column)
{
    // A cell that already has the value is not a change, so neither the mark nor the modified flag
    // is set.
    if (edit.position < 0 || edit.position >= edit.section.size() || edit.section.at(edit.position) == edit.value)
        return false;
    edit.section[edit.position] = edit.value;
    array.markSectionLayerEdited(layer);
    const ModelGrid& grid = array.grid();
    const int i = column + row * grid.GetNumberOfColumns();
    // The loaded layer is what the edit stores at its end: it must not undo the section's change.
    if (layer == grid.currentLayer && i < array.currentValues().size())
        array.setCurrentValue(i, edit.value);
    if (layer == grid.currentLayer)
        array.updateBoundCache(i, edit.value);
    array.setModifiedFlags();
    if (!autoAdjust(array))
        return true;
    const bool top = array.dataType == XEnum::MDT_CellTop;
    const bool bottom = array.dataType == XEnum::MDT_CellBottom;
    const int neighbour = top ? layer - 1 : layer + 1;
    // The same cell one layer up or down in the linked buffer. With 10 columns, a top at position
    // 23 (layer 2) goes to the bottom at 13, a bottom at 23 to the top at 33.
    const int linkedPosition = edit.position + (top ? -edit.stride : edit.stride);
    if ((top || bottom) && neighbour >= 0 && neighbour < grid.GetNumberOfLayers() && linkedPosition >= 0
        && linkedPosition < edit.linked.size()) {
        edit.linked[linkedPosition] = edit.value;
        // The neighbouring layer needs its own mark, or the save would write the linked buffer
        // without the layer just changed.
        array.markSectionLayerEdited(neighbour);
    }
    return true;
}

}  // namespace

bool ZModflowAquiferProperty::SetRowSectionCellValue(int layer, int row, int column)
{
    const int ncol = grid().GetNumberOfColumns();
    // The braces fill SectionEdit in the order of its members: buffer, linked buffer, value,
    // position, values per layer.
    return pasteIntoSection(
        *this, {m_rowSectionValues, m_linkedRowSectionValues, rowSectionCellValue, column + layer * ncol, ncol}, layer,
        row, column);
}

bool ZModflowAquiferProperty::SetColumnSectionCellValue(int layer, int row, int column)
{
    const int nrow = grid().GetNumberOfRows();
    // For a column section the position counts rows, and NROW is the number of values per layer.
    return pasteIntoSection(
        *this, {m_columnSectionValues, m_linkedColumnSectionValues, columnSectionCellValue, row + layer * nrow, nrow},
        layer, row, column);
}

// With 5 rows, row 2 of layer 3 in a column section is at 2 + 3 * 5 = 17. The result is not tested
// against the buffer.
int ZModflowAquiferProperty::sectionPosition(bool rowSection, int layer, int row, int column) const
{
    const int stride = rowSection ? grid().GetNumberOfColumns() : grid().GetNumberOfRows();
    return (rowSection ? column : row) + layer * stride;
}

std::optional<ArrayValueEdit> ZModflowAquiferProperty::sectionEditRequest(bool rowSection, int layer, int row,
                                                                          int column) const
{
    if (!grid().discretization)
        return std::nullopt;
    const QList<double>& section = rowSection ? rowSectionValues() : columnSectionValues();
    const int position = sectionPosition(rowSection, layer, row, column);
    // A per-species array has no working file, which would hold one species only: the section
    // shows the species' values and its row alone takes the edit.
    double old = 0.0;
    if (!isSpeciesDependent())
        old = grid().GetCellValue(grid().GetCellIndex3D(column, row, layer), key());
    else if (position >= 0 && position < section.size())
        old = section.at(position);
    else
        return std::nullopt;
    ArrayValueEdit edit = valueEdit(
        rowSection ? ArrayValueEdit::Target::RowSection : ArrayValueEdit::Target::ColumnSection, m_qsDisplayName, old);
    // The cell travels with the request, since applyCellEdit gets nothing but the edit back.
    edit.layer = layer;
    edit.row = row;
    edit.column = column;
    return edit;
}

// Writes one section cell to each place that holds it: loaded layer, stored row, working file,
// section buffer and bound cache, then the linked surface. Unlike a paste it stores the cell at
// once.
bool ZModflowAquiferProperty::applySectionCell(bool rowSection, int layer, int row, int column,
                                               const ArrayValueEdit::Field& field)
{
    if (!grid().discretization)
        return false;
    const double value = field.value;
    // The comparison is with the value shown to the user. In an array that was already modified,
    // an unchanged value still passes the test below and is written again.
    acceptValue(field.shown, value);
    if (!isModified())
        return false;
    const int i = grid().GetCellIndex2D(column, row);
    const int index3D = grid().GetCellIndex3D(column, row, layer);
    QList<double>& section = rowSection ? m_rowSectionValues : m_columnSectionValues;
    QList<double>& linked = rowSection ? m_linkedRowSectionValues : m_linkedColumnSectionValues;
    const int stride = rowSection ? grid().GetNumberOfColumns() : grid().GetNumberOfRows();
    const int position = sectionPosition(rowSection, layer, row, column);
    (rowSection ? rowSectionCellValue : columnSectionCellValue) = value;
    // FinishEdit saves the loaded layer as a whole, so without this it would put the old value
    // back over the row written below.
    if (layer == currentLayer() && i >= 0 && i < m_currentValues.size())
        m_currentValues[i] = value;
    markSectionLayerEdited(layer);
    const int period = isPeriodDependent() ? currentPeriod() : -1;
    const int species = isSpeciesDependent() ? currentSpecies() : -1;
    ModelDataStore::updateDoubleValue(modelId(), kTable, key(), i, storedLayer(layer), period, species, value);
    if (!isSpeciesDependent())
        modelServices().setCellValue(i, layer, value, key());
    if (position >= 0 && position < section.size())
        section[position] = value;
    if (layer == currentLayer())
        updateBoundCache(i, value);
    int neighbour = -1;
    const QString neighbourName = neighbourOf(layer, neighbour);
    if (!neighbourName.isEmpty()) {
        ModelDataStore::updateDoubleValue(modelId(), kTable, neighbourName, i, neighbour, -1, -1, value);
        modelServices().setCellValue(i, neighbour, value, neighbourName);
        // The neighbour above lies one layer's values before this cell in the buffer, the one
        // below as many after it.
        const int linkedPosition = position + (neighbour < layer ? -stride : stride);
        if (linkedPosition >= 0 && linkedPosition < linked.size())
            linked[linkedPosition] = value;
        markSectionLayerEdited(neighbour);
    }
    // The notice is for the grid's current cell, so an edit elsewhere in the section sends none.
    if (layer == currentLayer() && row == grid().currentRow && column == grid().currentColumn)
        emit modelNotices().cellDataChanged(index3D);
    return true;
}

// Makes the loaded values whole numbers and passes them to the grid's cache and the working file.
// False means that no values are loaded.
bool ZModflowAquiferProperty::roundReplacedBoundary()
{
    if (m_currentValues.isEmpty())
        return false;
    for (double& value : m_currentValues)
        if (value != ShapeValues::noValue)
            value = std::floor(value + 0.5);
    if (QList<double>* cache = boundCache(); cache && *cache != m_currentValues)
        *cache = m_currentValues;
    UpdateBinaryFile(currentLayer());
    return true;
}
