/*
 * Holds one cell array of a model, with its polygons and polylines, and moves it between memory
 * and the project database. An edit runs from StartEdit, which backs up the stored rows and loads
 * the current layer, to FinishEdit, which saves the data or restores the backup. Data in memory
 * are tagged with their period and layer, so LoadData can skip a read. Row and column sections are
 * separate buffers that share one list of edited layers. With automatic adjustment on, cell tops
 * and bottoms are linked, and a save of one also updates the other in the neighbouring layer.
 */
#include "packages/ZModflowAquiferProperty.h"

#include "model/ModelMessages.h"
#include "model/RecordXml.h"
#include "model/ZModflowData.h"
#include "model/ZModflowShapeRows.h"
#include "model/ZModflowUtility.h"
#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "app/XEnum.h"
#include "app/ZDatabase.h"
#include "common/GuidKey.h"
#include "common/MessageFunctions.h"
#include "shapes/VBaseline2D.h"
#include "shapes/VPolygon2D.h"
#include "tree/XItem.h"

#include <QApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>

namespace {

const QString kTable = QStringLiteral("ModelData");
const QString kSettingsSuffix = QStringLiteral("_BasicSettingsXML");
// An array named key has its values in the row key and its shapes in rows with these suffixes, all
// three under the same layer, period and species.
const QString kPolygonsSuffix = QStringLiteral("_polygonsXML");
const QString kPolylinesSuffix = QStringLiteral("_polylinesXML");

QMessageBox::StandardButton askWithMessageBox(const QString& text)
{
    QWidget* parent = gAppData ? gAppData->mainWidget() : nullptr;
    const QString title = gAppData && !gAppData->applicationName.isEmpty() ? gAppData->applicationName
                                                                            : QApplication::applicationName();
    // Yes is the default button, so pressing Enter saves.
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                 QMessageBox::Yes);
}

ZModflowAquiferProperty::SaveQuestion& saveQuestion()
{
    // A static inside the function is built on first use, so it does not depend on the order in
    // which globals are initialized. Returning a reference lets setSaveQuestion replace it.
    static ZModflowAquiferProperty::SaveQuestion question = askWithMessageBox;
    return question;
}

bool autoAdjust()
{
    // Without application data the adjustment counts as switched on.
    return !gAppData || gAppData->autoAdjustLayerElevation;
}

// A short-lived object of another array type, for the rows of the linked elevation array.
std::unique_ptr<ZModflowAquiferProperty> temporaryArray(int type, ZModflowData* model)
{
    // Building this object is not free of effects: its constructor writes a settings row for that
    // array type if none is stored. The null item means that no tree entry is touched.
    return std::make_unique<ZModflowAquiferProperty>(type, model, nullptr, QString(), QString(), 0.0, 1, -1e20,
                                                     1e20, QString(), true);
}

// Restores the wait cursor on every way out.
struct WaitCursor {
    // The guards can nest, as when StartEdit calls InitializeData, so each one hands the answer of
    // its own setWaitCursor call back to restoreWaitCursor.
    WaitCursor() : setByMe(setWaitCursor()) {}
    ~WaitCursor() { restoreWaitCursor(setByMe); }
    bool setByMe;
};

}  // namespace

// Returns the replaced question so that a caller can put it back later. An empty function brings
// back the message box.
ZModflowAquiferProperty::SaveQuestion ZModflowAquiferProperty::setSaveQuestion(SaveQuestion question)
{
    SaveQuestion previous = saveQuestion();
    saveQuestion() = question ? std::move(question) : SaveQuestion(askWithMessageBox);
    return previous;
}

ZModflowAquiferProperty::ZModflowAquiferProperty(int type, ZModflowData* owner, XItem* ownerItem,
    const QString& displayName, const QString& description, double defaultValueOfCells, int realValues,
    double minimum, double maximum, const QString& toolTip, bool zeroIsAllowed)
    : ZModflowPackage(owner, ownerItem, defaultValueOfCells, zeroIsAllowed, minimum, maximum, realValues)
    , dataType(type)
    , toolTipText(toolTip)
{
    m_Type = type;
    m_qsDisplayName = displayName;
    m_qsDescription = description;
    m_fOpacity = 60;
    shapeValueCount = 1;
    currentCellValue = defaultValue;
    rowSectionCellValue = defaultValue;
    // The key has to be set before the settings lookup below, because the row name is built from
    // it.
    key = modelDataTypeName(type);
    m_qsObjectType = key;
    // Inside a constructor these calls reach this class's versions, even for an object of a
    // derived class. A first use stores the initial settings at once.
    if (ZModflowUtility::modelDataExists(model, key + kSettingsSuffix, -1, -1, -1))
        GetBasicSettingsXML();
    else
        SetBasicSettingsXML();
    // Reading stored settings can leave the description empty; the constructor's text then takes
    // its place.
    if (m_qsDescription.isEmpty())
        m_qsDescription = description;
}

ZModflowAquiferProperty::~ZModflowAquiferProperty()
{
    UnloadData();
}

ZObjectData::KeyLabelList ZModflowAquiferProperty::getVariables(int, int, int)
{
    return KeyLabelList{{m_qsDescription, key}};
}

void ZModflowAquiferProperty::ClearCurrentData()
{
    currentValues.clear();
    // The value -2 matches neither a real index nor -1, which marks an index the row does not
    // depend on, so the next LoadData reads the values again. The marks for the shapes are left as
    // they are.
    loadedPeriod = loadedLayer = loadedSpecies = -2;
}

bool ZModflowAquiferProperty::SetBasicSettingsXML()
{
    const QByteArray bytes = composeDocument(true, [this](QXmlStreamWriter& w) {
        m_LogoData.writeXML(w);
        w.writeStartElement("Details");
        // The period status is kept with the settings, so a status change lasts only once this
        // method has run.
        RecordXml::write(w, "PeriodDataStatus", PeriodDataStatus);
        w.writeEndElement();
    });
    return ZModflowUtility::writeByteArray(modelId(), kTable, key + kSettingsSuffix, -1, -1, -1, bytes);
}

bool ZModflowAquiferProperty::GetBasicSettingsXML()
{
    QByteArray bytes;
    if (!ZModflowUtility::readByteArray(modelId(), kTable, key + kSettingsSuffix, -1, -1, -1, bytes))
        return false;
    QString error;
    // Each branch must consume its own element: LogoData through readXML, the others through
    // skipCurrentElement. The attributes of Details are read before the skip, because they are
    // gone once the reader has moved on.
    const bool read = parseDocument(bytes, [this](QXmlStreamReader& r) {
        if (r.name() == QLatin1String("LogoData")) {
            m_LogoData.readXML(r, false);
            return;
        }
        if (r.name() == QLatin1String("Details"))
            PeriodDataStatus = fromBase64Value(r.attributes().value("PeriodDataStatus").toString(),
                                               QMap<int, StatusNote>());
        r.skipCurrentElement();
    }, &error);
    // The tree entry is updated even when the document was broken, using whatever state the
    // members hold by then.
    if (item) {
        item->setExpanded(m_bXItemExpanded);
        item->setOn(m_bXItemOn);
    }
    if (!read) {
        ModelMessages::error(QStringLiteral("%1: %2").arg(QStringLiteral("ZModflowAquiferProperty::GetBasicSettingsXML"), error));
        return false;
    }
    return true;
}

int ZModflowAquiferProperty::cellCount() const
{
    // Without a discretization both counts are -1 and their product would be 1, so such a grid is
    // caught before multiplying.
    if (!model || model->GetNumberOfColumns() <= 0 || model->GetNumberOfRows() <= 0)
        return 0;
    return model->GetNumberOfColumns() * model->GetNumberOfRows();
}

bool ZModflowAquiferProperty::isElevation() const
{
    return dataType == XEnum::MDT_CellTop || dataType == XEnum::MDT_CellBottom;
}

// Names the array that shares a surface with this one, or -1 when there is none or automatic
// adjustment is off. Callers test for -1 before touching any linked row.
int ZModflowAquiferProperty::linkedElevationType() const
{
    if (!autoAdjust())
        return -1;
    if (dataType == XEnum::MDT_CellTop)
        return XEnum::MDT_CellBottom;
    if (dataType == XEnum::MDT_CellBottom)
        return XEnum::MDT_CellTop;
    return -1;
}

bool ZModflowAquiferProperty::settingsStored() const
{
    return ZModflowUtility::modelDataExists(model, key + kSettingsSuffix, -1, -1, -1);
}

int ZModflowAquiferProperty::currentPeriod() const
{
    return model ? model->currentStressPeriod : 0;
}

int ZModflowAquiferProperty::currentLayer() const
{
    return model ? model->currentLayer : 0;
}

int ZModflowAquiferProperty::currentSpecies() const
{
    return model ? model->currentSpeciesIndex : 0;
}

bool ZModflowAquiferProperty::SaveData(int period, int layer, int species)
{
    const int l = storedLayer(layer);
    const int p = storedPeriod(period);
    const int s = storedSpecies(species);
    if (periodDependent)
        SetPeriodStatus(period, 1, 1);
    const QString id = modelId();
    // The chain stops at the first failure, with the values written first. The linked array is
    // touched only after all three writes succeeded.
    const bool saved = ZModflowUtility::writeDoubleList(id, kTable, key, l, p, s, currentValues)
                       && ZModflowUtility::savePolygonsToDBXML(id, kTable, key + kPolygonsSuffix, l, p, s, polygons)
                       && ZModflowUtility::savePolylinesToDBXML(id, kTable, key + kPolylinesSuffix, l, p, s, polylines);
    // The neighbouring layer shares this surface: a top is the bottom of the layer above.
    const int layers = model ? model->GetNumberOfLayers() : 0;
    const int linked = linkedElevationType();
    // With three layers, saving the top of layer 1 also writes the bottom of layer 0, and saving
    // the bottom of layer 1 writes the top of layer 2. The top of layer 0 and the bottom of layer
    // 2 have no partner. Values are passed on, shapes are not.
    if (saved && linked == XEnum::MDT_CellBottom && l > 0)
        ZModflowUtility::writeDoubleList(id, kTable, modelDataTypeName(linked), l - 1, p, s, currentValues);
    if (saved && linked == XEnum::MDT_CellTop && l >= 0 && l < layers - 1)
        ZModflowUtility::writeDoubleList(id, kTable, modelDataTypeName(linked), l + 1, p, s, currentValues);
    if (modified && notifyCellDataChanged && model && model->m_pItem)
        announceCellDataChanged();
    return saved;
}

// Values come from the effective period, which can differ from the requested one. If period 5
// takes its data from period 3, the list is read from 3, saved under 5 and tagged as 5, so later
// edits do not alter period 3.
bool ZModflowAquiferProperty::LoadData(int period, int layer, int species, bool force, bool withShapes)
{
    const int s = storedSpecies(species);
    const int effectivePeriod = periodDependent ? GetEffectivePeriod(period) : -1;
    const int requestedPeriod = periodDependent ? period : -1;
    const int l = storedLayer(layer);
    const QString id = modelId();

    if (effectivePeriod != loadedPeriod || l != loadedLayer || force) {
        currentValues.clear();
        const int count = cellCount();
        // A missing row and a row of the wrong length are treated alike. A grid of 10 rows and 20
        // columns needs 200 values; any other count gives 200 defaults, and the array is flagged
        // as modified.
        if (!ZModflowUtility::readDoubleList(id, kTable, key, l, effectivePeriod, s, currentValues)
            || currentValues.size() != count) {
            currentValues.clear();
            currentValues.reserve(count);
            for (int i = 0; i < count; ++i)
                currentValues.append(defaultValue);
            setModifiedFlags();
        }
        if (periodDependent && requestedPeriod != effectivePeriod)
            SaveData(requestedPeriod, l, s);
        loadedPeriod = requestedPeriod;
        loadedLayer = l;
        loadedSpecies = s;
    }
    // Shapes have their own period and layer marks, because a load without shapes moves the value
    // marks on and leaves the shapes behind.
    if (withShapes && (effectivePeriod != shapesPeriod || l != shapesLayer || force)) {
        ZModflowUtility::getPolygonsFromDBXML(id, kTable, key + kPolygonsSuffix, l, effectivePeriod, s, polygons);
        ZModflowUtility::getPolylinesFromDBXML(id, kTable, key + kPolylinesSuffix, l, effectivePeriod, s, polylines, 1);
        // The selection is kept if it still exists and clamped otherwise: with two polygons left,
        // index 5 becomes 1. Without polygons it is -1.
        currentPolygon = polygons.isEmpty() ? -1 : qBound(-1, currentPolygon, polygons.size() - 1);
        currentPolyline = polylines.isEmpty() ? -1 : qBound(-1, currentPolyline, polylines.size() - 1);
        shapesLayer = l;
        shapesPeriod = requestedPeriod;
    }
    dataLoaded = true;
    // The result is true even when the values are defaults, so it does not tell whether a row was
    // found.
    return true;
}

void ZModflowAquiferProperty::InitializeData()
{
    // Rows already stored under this name, whatever their layer or period, mean there is nothing
    // to create.
    if (ZModflowUtility::modelDataExists(model, key, -1, -1, -1))
        return;
    // The loop below appends, so it relies on the list having been emptied here.
    UnloadData();
    const int count = cellCount();
    for (int i = 0; i < count; ++i)
        currentValues.append(defaultValue);
    const int period = periodDependent ? currentPeriod() : -1;
    const int species = speciesDependent ? currentSpecies() : -1;
    const QString id = modelId();
    if (twoDimensional) {
        SaveData(period, -1, species);
    } else {
        WaitCursor wait;
        // Layer 0 goes through SaveData and so becomes the source row that the statements below
        // select. It must be written before they run.
        SaveData(period, 0, species);
        // The other layers are copies of layer 0 made inside the database, so the list is
        // encoded and compressed once however many layers there are.
        const QString path = ZModflowUtility::workingDatabasePath();
        if (!path.isEmpty()) {
            ZDatabase::Batch batch(path);
            ZDatabase db(path);
            // This SQL bypasses the helpers that upper-case names, so it is done here; otherwise
            // the SELECT would not match the stored rows.
            const QStringList names{key.toUpper(), (key + kPolygonsSuffix).toUpper(), (key + kPolylinesSuffix).toUpper()};
            const int layers = model ? model->GetNumberOfLayers() : 0;
            // Each copy gets its own key and layer number. With three layers, layers 1 and 2 take
            // three names each, which makes six statements under one commit.
            for (int layer = 1; layer < layers; ++layer) {
                for (const QString& name : names) {
                    db.execute(QStringLiteral("INSERT OR REPLACE INTO ModelData (ModelDataID, ModelID, DataType, Name, "
                                              "Period, Layer, Species, Data) SELECT ?, ModelID, DataType, Name, Period, "
                                              "?, Species, Data FROM ModelData WHERE DataType = 'ByteArray' AND Name = ? "
                                              "AND ModelID = ? AND Period = ? AND Species = ? AND Layer = 0"),
                               QVariantList{createGuidKey(), layer, name, id, period, species});
                }
            }
            if (batch.isOpen())
                batch.commit();
        }
    }
    if (periodDependent)
        SetPeriodStatus(period, 1, 1);
    // Stored after SetPeriodStatus, since the settings document carries the period status.
    // Unloading then makes the next load start from the database.
    SetBasicSettingsXML();
    UnloadData();
}

bool ZModflowAquiferProperty::StartEdit()
{
    WaitCursor wait;
    // Reset before anything is loaded, so that a flag found further down comes from this start,
    // such as defaults put in for a missing row.
    modified = false;
    if (!ZModflowUtility::modelDataExists(model, key, -1, -1, -1)) {
        // A new array counts as modified from the start, so FinishEdit treats it as a change even
        // if no cell is touched.
        InitializeData();
        setModifiedFlags();
    } else {
        if (!settingsStored())
            SetBasicSettingsXML();
        // The backup has to come before LoadData, which can itself write rows when a period takes
        // its data from another one.
        BackupData();
    }
    const int linked = linkedElevationType();
    // A save also writes into the linked array, so that needs a backup too. The temporary object
    // is gone after this statement; FinishEdit restores through a new one.
    if (linked >= 0 && ZModflowUtility::modelDataExists(model, modelDataTypeName(linked), -1, -1, -1))
        temporaryArray(linked, model)->BackupData();
    LoadData(currentPeriod(), currentLayer(), currentSpecies(), true, true);
    DrawPolylines();
    DrawPolygons();
    const bool wasModified = modified;
    ZObjectData::StartEdit();
    // The flag is carried across the base call, so that whatever the base class does to it cannot
    // hide a change made while loading.
    modified = wasModified;
    return true;
}

// Cancel returns false before anything is saved, restored or deleted, so the edit goes on with its
// backup in place. Without askToSave, changes are saved unasked.
bool ZModflowAquiferProperty::FinishEdit(bool askToSave)
{
    const bool wasModified = modified || m_bChanged;
    if (wasModified) {
        QMessageBox::StandardButton answer = QMessageBox::Yes;
        if (askToSave) {
            const QString modelName = model ? model->m_qsDisplayName : QString();
            answer = saveQuestion()(QStringLiteral("Save the changes to %1 of the model '%2'?").arg(m_qsDisplayName, modelName));
        }
        if (answer == QMessageBox::Cancel)
            return false;
        WaitCursor wait;
        if (answer == QMessageBox::Yes) {
            ModifiedDateTime = QDateTime::currentDateTimeUtc();
            Status = 6;
            // SaveData can change the period status, so the settings are written after it.
            // Packages that depend on this data type are then marked, as their input is out of
            // date.
            SaveData(currentPeriod(), currentLayer(), currentSpecies());
            SetBasicSettingsXML();
            if (model)
                model->MarkPackagesModified(dataType);
        } else {
            // Section saves write to the database during the edit, so forgetting the values in
            // memory would not undo them. The linked array is restored for the same reason.
            RestoreBackup();
            const int linked = linkedElevationType();
            if (linked >= 0)
                temporaryArray(linked, model)->RestoreBackup();
            // What is in memory is the discarded edit: the next load reads the restored rows.
            UnloadData();
            // Those told of changes during the edit must hear that the values have gone back.
            if (model && model->m_pItem && cellDataChangedMark)
                announceCellDataChanged();
        }
        modified = false;
    }
    cellDataChangedMark = false;
    // This must follow the restore above. It also runs after a save and after an edit without
    // changes, so no backup outlives a finished edit.
    DeleteBackup();
    const int linked = linkedElevationType();
    if (linked >= 0)
        deleteBackupByType(modelId(), linked);
    if (gAppData && gAppData->mainRenderer) {
        polylineVisual->Hide(false);
        polygonVisual->Hide(false);
    }
    return ZObjectData::FinishEdit(askToSave);
}

QMap<QString, QList<double>> ZModflowAquiferProperty::GetDataMap() const
{
    return {{key, currentValues}};
}

QMap<QString, QList<double>> ZModflowAquiferProperty::GetValueRangeMap() const
{
    // Three numbers in fixed order: the minimum, the maximum, and 1 or 0 for whether zero is
    // accepted. A range of 0.1 to 5 with zero allowed gives 0.1, 5, 1.
    return {{key, {minimumValue, maximumValue, zeroAllowed ? 1.0 : 0.0}}};
}

void ZModflowAquiferProperty::SetDataMap(const QMap<QString, QList<double>>& map)
{
    const auto it = map.constFind(key);
    // Lists under other keys are ignored. The list should hold cellCount values, because LoadData
    // replaces a stored row of any other length with defaults.
    if (it != map.constEnd())
        currentValues = *it;
}

bool ZModflowAquiferProperty::CopyLayerData(int period, int species, int fromLayer, int toLayer)
{
    const int p = storedPeriod(period);
    const int s = storedSpecies(species);
    const QString id = modelId();
    bool arrayCopied = false;
    bool arrayFound = false;
    // The blobs are copied as stored, without decoding. A shape row missing in the source layer is
    // skipped and leaves the target's row alone. The values alone decide the result: false means
    // that they were not found or not written.
    for (const QString& name : {key + kPolygonsSuffix, key + kPolylinesSuffix, key}) {
        QByteArray bytes;
        if (!ZModflowUtility::readByteArray(id, kTable, name, fromLayer, p, s, bytes))
            continue;
        const bool written = ZModflowUtility::writeByteArray(id, kTable, name, toLayer, p, s, bytes);
        if (name == key) {
            arrayFound = true;
            arrayCopied = written;
        }
    }
    if (!arrayFound)
        return false;
    setModifiedFlags();
    if (notifyCellDataChanged && model && model->m_pItem)
        announceCellDataChanged();
    return arrayCopied;
}

void ZModflowAquiferProperty::LoadRowSection(int period, int species, int row)
{
    // The row already held is not read again, so its unsaved edits stay.
    if (row == sectionRow || !model)
        return;
    WaitCursor wait;
    const int p = periodDependent ? GetEffectivePeriod(period) : -1;
    const int s = storedSpecies(species);
    const int nlay = model->GetNumberOfLayers();
    const int ncol = model->GetNumberOfColumns();
    // The buffer holds one value per layer and column: 3 layers and 20 columns give 60.
    // SaveRowSection checks for this size.
    ZModflowUtility::readRowSection(modelId(), kTable, key, nlay, ncol, row, p, s, rowSectionValues, defaultValue);
    const int linked = linkedElevationType();
    if (linked >= 0)
        ZModflowUtility::readRowSection(modelId(), kTable, modelDataTypeName(linked), nlay, ncol, row, p, s,
                                        linkedRowSectionValues, 0.0);
    // The list of edited layers serves row and column sections alike, so save pending edits of
    // either before loading another section.
    sectionEditedLayers.clear();
    sectionRow = row;
}

void ZModflowAquiferProperty::LoadColumnSection(int period, int species, int column)
{
    if (column == sectionColumn || !model)
        return;
    WaitCursor wait;
    const int p = periodDependent ? GetEffectivePeriod(period) : -1;
    const int s = storedSpecies(species);
    const int nlay = model->GetNumberOfLayers();
    const int nrow = model->GetNumberOfRows();
    const int ncol = model->GetNumberOfColumns();
    // The column count is needed because cells are numbered along rows: with 20 columns, column 3
    // of row 2 is cell 43 of its layer. The buffer holds one value per layer and row.
    ZModflowUtility::readColumnSection(modelId(), kTable, key, nlay, nrow, ncol, column, p, s, columnSectionValues,
                                       defaultValue);
    const int linked = linkedElevationType();
    if (linked >= 0)
        ZModflowUtility::readColumnSection(modelId(), kTable, modelDataTypeName(linked), nlay, nrow, ncol, column, p,
                                           s, linkedColumnSectionValues, 0.0);
    sectionEditedLayers.clear();
    sectionColumn = column;
}

namespace {

// Gives 0, 1 and 2 for a count of 3, and an empty list for 0 or -1.
QList<int> everyLayer(int count)
{
    QList<int> layers;
    for (int i = 0; i < count; ++i)
        layers.append(i);
    return layers;
}

}  // namespace

void ZModflowAquiferProperty::SaveRowSection(int period, int species, int row, bool allLayers)
{
    if (!model)
        return;
    const int p = storedPeriod(period);
    const int s = storedSpecies(species);
    const int nlay = model->GetNumberOfLayers();
    const int ncol = model->GetNumberOfColumns();
    if (allLayers)
        sectionEditedLayers = everyLayer(nlay);
    // Writing needs this array to be the one in edit mode and the buffer to fit the grid; a
    // section that was not loaded fails the size test. Both cases return without a message.
    if (model->editingData != this || rowSectionValues.size() != nlay * ncol)
        return;
    WaitCursor wait;
    ZModflowUtility::writeRowSection(modelId(), kTable, key, nlay, ncol, row, p, s, rowSectionValues,
                                     sectionEditedLayers);
    const int linked = linkedElevationType();
    // The linked buffer has its own size test, since it is filled only if the arrays were linked
    // when the section was loaded. It goes out with the same list of layers.
    if (linked >= 0 && linkedRowSectionValues.size() == nlay * ncol)
        ZModflowUtility::writeRowSection(modelId(), kTable, modelDataTypeName(linked), nlay, ncol, row, p, s,
                                         linkedRowSectionValues, sectionEditedLayers);
    // Cleared once written, so a second save without new edits names no layers.
    sectionEditedLayers.clear();
}

void ZModflowAquiferProperty::SaveColumnSection(int period, int species, int column, bool allLayers)
{
    if (!model)
        return;
    const int p = storedPeriod(period);
    const int s = storedSpecies(species);
    const int nlay = model->GetNumberOfLayers();
    const int nrow = model->GetNumberOfRows();
    const int ncol = model->GetNumberOfColumns();
    if (allLayers)
        sectionEditedLayers = everyLayer(nlay);
    // Same conditions as for a row section, but the buffer is measured in layers times rows.
    if (model->editingData != this || columnSectionValues.size() != nlay * nrow)
        return;
    WaitCursor wait;
    ZModflowUtility::writeColumnSection(modelId(), kTable, key, nlay, nrow, ncol, column, p, s, columnSectionValues,
                                        sectionEditedLayers);
    const int linked = linkedElevationType();
    if (linked >= 0 && linkedColumnSectionValues.size() == nlay * nrow)
        ZModflowUtility::writeColumnSection(modelId(), kTable, modelDataTypeName(linked), nlay, nrow, ncol, column, p,
                                            s, linkedColumnSectionValues, sectionEditedLayers);
    sectionEditedLayers.clear();
}

void ZModflowAquiferProperty::CopyRowSection(int period, int species, int fromRow, int toRow)
{
    // Both calls write the one loaded buffer, so fromRow must be the row now held. Its pending
    // edits go first, because the second save replaces the list of edited layers with all layers
    // and then empties it.
    SaveRowSection(period, species, fromRow, false);
    SaveRowSection(period, species, toRow, true);
}

void ZModflowAquiferProperty::CopyColumnSection(int period, int species, int fromColumn, int toColumn)
{
    // As with rows, fromColumn must be the loaded column. Its edited layers are saved first, then
    // every layer goes to toColumn.
    SaveColumnSection(period, species, fromColumn, false);
    SaveColumnSection(period, species, toColumn, true);
}
