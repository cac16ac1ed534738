/*
 * Keeps the observation points of a model with their observed series, chart settings and display
 * settings. The settings document holds the points and settings and is written and read as one
 * stored row, while observed series are loaded separately by type through LoadObservedValues.
 * Reading the document fills the points first, then their grid flags and the name index. When the
 * grid changes, UpdatePointCells and RefineLayers place the points anew and clear the computed
 * flags, as the Invalidate methods do for one kind of value. Elevations come back later through a
 * slot that finds its point by id.
 */
#include "core/observations/ZObservation.h"

#include "core/app/UnitConversions.h"
#include "core/storage/ZDatabase.h"
#include "core/observations/ZElevation.h"
#include "core/tree/ZItemLink.h"
#include "core/values/RecordXml.h"
#include "core/text/XmlNesting.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ZMt3dData.h"
#include "core/formats/PestNames.h"
#include "core/project/StoredFileNames.h"

#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace {

const QString kSettingsRow = QStringLiteral("MDT_ObservationPoint_BasicSettingsXML");
const QString kModelData = QStringLiteral("ModelData");

// A point's name is written as one word of a line into the files of PEST's programs: a project
// that stores one that would end its line names it as it opens, and every way in refuses it.
[[maybe_unused]] const bool kPointNamesRead = StoredFileNames::add(
    kSettingsRow, StoredFileNames::attributes({{"name", "the name of an observation point", nullptr, PestNames::lineProblem}}));

}  // namespace

// Asks StoredFileNames with the same row and attribute that were registered above, so a typed name
// meets the rule that applies to a stored one. An empty result means the name is accepted.
QString ZObservation::pointNameProblem(const QString& name)
{
    const QString problem = StoredFileNames::entryProblem(kSettingsRow, "name", name);
    return problem.isEmpty() ? QString() : QStringLiteral("The observation point name \"%1\" is not taken: %2.").arg(name, problem);
}

// Renames the point only when the name is accepted; the returned text is empty then and holds the
// reason otherwise. The name maps are not touched here: RebuildNameIndex brings them up to date.
QString ZObservation::enterPointName(const QString& id, const QString& name)
{
    const auto point = points.find(id);
    if (point == points.end())
        return QStringLiteral("There is no observation point %1.").arg(id);
    const QString refused = pointNameProblem(name);
    if (refused.isEmpty())
        point->name = name;
    return refused;
}

namespace {

// One kind of observation: the key of its stored series, its display text, and the point's member
// that holds the series.
struct TypeRow
{
    const char* key;
    const char* text;
    // Null for concentration, whose series are held per species in a map and not in a single list.
    QList<TimeValue> ObservationPoint::*observed;
};

// The position of a row is its type number, used as an index by typeKey, typeText and
// observedSeries. Concentration has to stay at index 2, the row without a member, and new kinds
// belong at the end. Key and member can differ in name: runoffObservation fills
// streamflowObserved.
const TypeRow kTypes[ZObservation::kTypeCount] = {
    {"HeadObservation", "Hydraulic Head", &ObservationPoint::headObserved},
    {"DrawdownObservation", "Drawdown", &ObservationPoint::drawdownObserved},
    {"ConcentrationObservation", "Concentration", nullptr},
    {"tmaxObservation", "Maximum Air Temperature", &ObservationPoint::tmaxObserved},
    {"tminObservation", "Minimum Air Temperature", &ObservationPoint::tminObserved},
    {"precipObservation", "Precipitation", &ObservationPoint::precipObserved},
    {"humidityObservation", "Humidity", &ObservationPoint::humidityObserved},
    {"panevapObservation", "Pan Evaporation", &ObservationPoint::panevapObserved},
    {"potetObservation", "Potential ET", &ObservationPoint::potetObserved},
    {"windspeedObservation", "Wind Speed", &ObservationPoint::windspeedObserved},
    {"runoffObservation", "Streamflow", &ObservationPoint::streamflowObserved},
    {"snowdepthObservation", "Snow Depth", &ObservationPoint::snowdepthObserved},
    {"solradObservation", "Solar Radiation", &ObservationPoint::solradObserved},
    {"stageObservation", "Stage", &ObservationPoint::stageObserved},
};

// The climate and stage series an old document may carry inline, in the order the points list them.
const QStringList kOldSeriesKeys{"humidityObservation", "panevapObservation", "potetObservation",
    "precipObservation", "runoffObservation", "snowdepthObservation", "solradObservation", "tmaxObservation",
    "tminObservation", "windspeedObservation", "stageObservation"};

// The charts a document may lack, in the order they have at positions 6 to 9 of
// chartSettingsInOrder; readChartSettings relies on the two orders agreeing.
const char* const kOptionalChartElements[4] = {"streamflowLineChartSettings", "streamflowScatterChartSettings",
                                               "stageLineChartSettings", "stageScatterChartSettings"};

// The names of every element of a well-formed document; none of one that is not.
QSet<QString> elementNamesIn(const QByteArray& document)
{
    QSet<QString> names;
    QXmlStreamReader reader(document);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement)
            names.insert(reader.qualifiedName().toString());
    return reader.hasError() ? QSet<QString>() : names;
}

// A static inside the function is built at its first use, so the factory can be set or asked for
// at any moment of start-up.
ZObservation::ElevationFactory& elevationFactory()
{
    static ZObservation::ElevationFactory factory;
    return factory;
}

// Writing and reading share this list, so an attribute added here is both stored and restored
// under one name. The symbol sizes and AllName2ID stay outside; for the sizes, reading has to try
// an older form first.
template <typename Set, typename Visit>
void visitDetails(Set& s, const Visit& visit)
{
    visit("DataVersion", s.DataVersion);
    visit("currentType", s.currentType);
    visit("currentSpeciesID", s.currentSpeciesID);
    visit("ObservationPointLineWidth", s.ObservationPointLineWidth);
    visit("Draggable", s.Draggable);
    visit("LabelLineWidth", s.LabelLineWidth);
    visit("LabelVisible", s.LabelVisible);
    visit("LabelOpacity", s.LabelOpacity);
    visit("LabelColor", s.LabelColor);
}

}  // namespace

const QString ZObservation::kNoneKey = QStringLiteral("-999999999");

QString ZObservation::typeKey(int type)
{
    return type >= 0 && type < kTypeCount ? QString::fromLatin1(kTypes[type].key) : QString();
}

QString ZObservation::typeText(int type)
{
    return type >= 0 && type < kTypeCount ? QString::fromLatin1(kTypes[type].text) : QString();
}

// Gives null for an unknown type and for concentration. The pointer leads into the point itself,
// so it is good only as long as that point is neither removed nor moved.
QList<TimeValue>* ZObservation::observedSeries(ObservationPoint& point, int type)
{
    if (type < 0 || type >= kTypeCount || !kTypes[type].observed)
        return nullptr;
    return &(point.*kTypes[type].observed);
}

// Only sets created afterwards get a look-up from this factory, because the constructor is what
// calls it.
void ZObservation::setElevationFactory(const ElevationFactory& factory)
{
    elevationFactory() = factory;
}

ZObservation* ZObservation::ofModel(const ZModflowData* model)
{
    return model && model->observationSet() ? model->observationSet()->observations() : nullptr;
}

// A set without a model counts as Cartesian.
bool ZObservation::inCartesianProject() const
{
    return !model || !model->sessionLink().isGeographicProject();
}

ZFDModel* ZObservation::modelObject() const
{
    return model;
}

ModelGrid* ZObservation::grid() const
{
    return model ? &model->grid() : nullptr;
}

ZMt3dData* ZObservation::transport() const
{
    return model ? model->GetMt3dData() : nullptr;
}

ZObservation::ZObservation(ZModflowData* owner, ZItemLink* item) : ZObjectData(item), model(owner)
{
    m_qsObjectType = QStringLiteral("MDT_ObservationPoint");
    m_qsDisplayName = m_qsDescription = QStringLiteral("Observation Point");
    struct Named
    {
        ChartSettings* settings;
        const char* name;
        // The axis titles a new set stores (null: the record's default); the charts show the
        // stored titles, which a person may change.
        const char* xlabel;
        const char* ylabel;
    };
    const Named named[] = {
        {&headLineChartSettings, "headLineChartSettings", nullptr, "Hydraulic Head"},
        {&headScatterChartSettings, "headScatterChartSettings", "Observed Values", "Calculated Values"},
        {&drawdownLineChartSettings, "drawdownLineChartSettings", nullptr, "Drawdown"},
        {&drawdownScatterChartSettings, "drawdownScatterChartSettings", "Observed Values", "Calculated Values"},
        {&concentrationLineChartSettings, "concentrationLineChartSettings", nullptr,
         "Concentration"},
        {&concentrationScatterChartSettings, "concentrationScatterChartSettings", "Observed Values", "Calculated Values"},
        {&streamflowLineChartSettings, "streamflowLineChartSettings", nullptr,
         "Streamflow"},
        {&streamflowScatterChartSettings, "streamflowScatterChartSettings", "Observed Values", "Calculated Values"},
        {&stageLineChartSettings, "stageLineChartSettings", nullptr, "Stage"},
        {&stageScatterChartSettings, "stageScatterChartSettings", "Observed Values", "Calculated Values"},
    };
    for (const Named& n : named) {
        n.settings->name = QString::fromLatin1(n.name);
        // A null title leaves the one the chart settings were created with.
        if (n.xlabel)
            n.settings->xlabel = QString::fromLatin1(n.xlabel);
        n.settings->ylabel = QString::fromLatin1(n.ylabel);
    }
    // Works from the owner's grid as it is now; without a discretization both sizes start at 1.
    // ResetPointRadius and ResetLabelSize work them out again later.
    ObservationPointRadius = ObservationPointLabelSize = defaultSymbolSize();
    // Without a factory there is no look-up, and RequestPointElevation then does nothing.
    if (elevationFactory())
        m_elevationLookup = elevationFactory()();
}

ZObservation::~ZObservation()
{
    // The model is detached only if it still refers to this set: one that has been replaced must
    // not clear the pointer to its successor.
    if (model && model->observationSet() == this)
        model->setObservationSet(nullptr);
}

// This is also the order in the stored document. readChartSettings goes by position, so a new
// chart goes to the end and needs its own presence test for documents written without it.
QList<ChartSettings*> ZObservation::chartSettingsInOrder()
{
    return {&headLineChartSettings, &headScatterChartSettings, &drawdownLineChartSettings,
            &drawdownScatterChartSettings, &concentrationLineChartSettings, &concentrationScatterChartSettings,
            &streamflowLineChartSettings, &streamflowScatterChartSettings, &stageLineChartSettings,
            &stageScatterChartSettings};
}

// floor(diagonal / 300) of the grid, at least 1 so that points stay visible on small grids.
double ZObservation::defaultSymbolSize() const
{
    ZModflowDiscretization* dis = model ? model->grid().discretization : nullptr;
    if (!dis)
        return 1.0;
    const double w = dis->GetTotalColumnWidth(true);
    const double h = dis->GetTotalRowWidth(true);
    // A grid of 12000 by 9000 has a diagonal of 15000 and gives 50; one of 200 by 150 has 250,
    // which floors to 0 and is raised to 1.
    return std::max(1.0, std::floor(std::sqrt(w * w + h * h) / 300.0));
}

void ZObservation::ResetPointRadius()
{
    ObservationPointRadius = defaultSymbolSize();
}

void ZObservation::ResetLabelSize()
{
    ObservationPointLabelSize = defaultSymbolSize();
}

// Writes the details, the chart settings and then every point. The reader picks these sections by
// element name, so their order is free, but the order of the charts inside ChartSettings is not.
QByteArray ZObservation::composeSettingsDocument()
{
    return composeDocument(true, [this](QXmlStreamWriter& writer) {
        writer.writeStartElement(QStringLiteral("Details"));
        const RecordXml::Writer write{writer};
        visitDetails(*this, write);
        write("ObservationPointRadius", ObservationPointRadius);
        write("ObservationPointLabelSize", ObservationPointLabelSize);
        write("AllName2ID", AllName2ID);
        writer.writeEndElement();
        writer.writeStartElement(QStringLiteral("ChartSettings"));
        for (ChartSettings* settings : chartSettingsInOrder())
            settings->writeXML(writer);
        writer.writeEndElement();
        for (ObservationPoint& point : points)
            point.writeXML(writer);
    });
}

bool ZObservation::SaveBasicSettingsXML()
{
    if (!model)
        return false;
    return ModelDataStore::writeByteArrayGlobal(model->m_id, kModelData, kSettingsRow, composeSettingsDocument());
}

bool ZObservation::GetBasicSettingsXML()
{
    // Emptied before the row is looked up, so a model without stored settings ends with no points
    // instead of those of an earlier load.
    points.clear();
    QByteArray document;
    if (!model || !ModelDataStore::readByteArrayGlobal(model->m_id, kModelData, kSettingsRow, document))
        return false;
    return readSettingsDocument(document);
}

void ZObservation::readDetails(QXmlStreamReader& reader)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    const RecordXml::Reader read{attributes};
    visitDetails(*this, read);
    read("AllName2ID", AllName2ID);
    // Older documents size the symbols by a font size and two factors.
    double labelFontSize = -1.0;
    // Starts at -1, like the font size, so that an attribute the document lacks can be told from a
    // stored size.
    int pointSize = -1;
    int labelFactor = -1;
    read("LabelFontSize", labelFontSize);
    read("ObservationPointSize", pointSize);
    read("LabelFontSizeFactor", labelFactor);
    // Both sizes must be present and positive. A font size of 2.5, a point size of 4 and a factor
    // of 3 give a radius of 10 and a label size of 7.5.
    if (labelFontSize > 0 && pointSize > 0) {
        ObservationPointRadius = pointSize * labelFontSize;
        ObservationPointLabelSize = labelFactor * labelFontSize;
    }
    // Read after the older form, so that a document carrying both keeps these sizes.
    read("ObservationPointRadius", ObservationPointRadius);
    read("ObservationPointLabelSize", ObservationPointLabelSize);
    // Moves the reader to the end of Details, so the caller's loop goes on with the next section.
    reader.skipCurrentElement();
}

void ZObservation::readChartSettings(QXmlStreamReader& reader, const std::array<bool, 4>& present)
{
    QList<ChartSettings*> order = chartSettingsInOrder();
    for (int i = 0; i < order.size(); ++i) {
        // Charts 0 to 5 are expected in every document; from 6 on, present[i - 6] decides. Without
        // the two stage charts, entries 2 and 3 are false and positions 8 and 9 keep their
        // settings.
        if (i >= 6 && !present[size_t(i - 6)])
            continue;
        order[i]->readXML(reader);
    }
    RecordXml::skipToEndOf(reader, QStringLiteral("ChartSettings"));
}

// Goes through the document twice. The first pass collects element names, because reading a point
// needs to know which old series occur and reading the charts needs to know which ones are there;
// the second pass reads the content.
bool ZObservation::readSettingsDocument(const QByteArray& document)
{
    points.clear();
    oldSeriesKeys.clear();
    std::array<bool, 4> chartPresent{};
    // Checked ahead of both passes, so a document nested too deeply reaches neither of them.
    if (!XmlNesting::within(document)) {
        UserInteraction::warning(QStringLiteral("The observation settings document of model \"%1\" is not read: %2.")
                                     .arg(model ? model->m_qsDisplayName : QString(), XmlNesting::refusal()));
        return false;
    }
    const QSet<QString> names = elementNamesIn(document);
    // Runs over the fixed list and not over the set of names, so the keys found keep the order in
    // which points list their series.
    for (const QString& key : kOldSeriesKeys)
        if (names.contains(key))
            oldSeriesKeys.append(key);
    for (size_t i = 0; i < chartPresent.size(); ++i)
        chartPresent[i] = names.contains(QLatin1String(kOptionalChartElements[i]));
    QString error;
    const bool parsed = parseDocument(
        document,
        [&](QXmlStreamReader& reader) {
            const QStringRef name = reader.name();
            if (name == QLatin1String("Details")) {
                readDetails(reader);
            } else if (name == QLatin1String("ObservationPoint")) {
                ObservationPoint point;
                point.readXML(model, grid(), reader, false, oldSeriesKeys);
                // Points are keyed by id: if an id occurs twice, the later element replaces the
                // earlier one.
                points.insert(point.id, point);
            } else if (name == QLatin1String("ChartSettings")) {
                readChartSettings(reader, chartPresent);
            } else {
                reader.skipCurrentElement();
            }
        },
        &error);
    // Done before the result is tested, so the tree item takes over its state after a failed parse
    // too.
    if (ZItemLink* link = m_pItem) {
        link->setExpanded(m_bXItemExpanded);
        link->setOn(m_bXItemOn);
    }
    if (!parsed) {
        UserInteraction::current().message(QStringLiteral("%1: %2").arg("ZObservation::GetBasicSettingsXML", error),
                                           UserInteraction::Kind::Warning);
        return false;
    }
    // Both steps go over the points as a whole and therefore wait until the last one has been
    // read.
    UpdateInGridFlags();
    RebuildNameIndex();
    return true;
}

void ZObservation::UpdateInGridFlags()
{
    for (ObservationPoint& point : points)
        point.UpdateInGridFlag(grid());
}

void ZObservation::LoadObservedValues(int type)
{
    if (type == Concentration) {
        // Concentrations are read per active transport species.
        const QList<species> active = model ? model->GetMt3dData()->getActiveSpecies() : QList<species>();
        for (ObservationPoint& point : points) {
            // Emptied first, so that a species no longer active leaves no series behind.
            point.concentrationObserved.clear();
            for (const species& s : active)
                ObservationPoint::readTimeValuesFromDB(model, typeKey(type), &point.concentrationObserved[s.id],
                                                       point.id, s.id);
        }
        return;
    }
    if (type < 0 || type >= kTypeCount)
        return;
    // Concentration and unknown types have returned by now, and those are the only cases in which
    // observedSeries gives null.
    for (ObservationPoint& point : points)
        ObservationPoint::readTimeValuesFromDB(model, typeKey(type), observedSeries(point, type), point.id, QString());
}

// Finds each point's cell again from its map coordinates. A point outside the grid, or any point
// when there is no discretization, gets column and row -1 and a zero position in the cell.
void ZObservation::UpdatePointCells()
{
    ZModflowDiscretization* dis = model ? model->grid().discretization : nullptr;
    for (ObservationPoint& point : points) {
        int column = -1, row = -1;
        point.inGrid = dis && dis->GetColumnRow(point.mercator.x, point.mercator.y, column, row);
        point.col = point.inGrid ? column : -1;
        point.row = point.inGrid ? row : -1;
        point.local = point.inGrid ? dis->GetCellFraction(point.mercator.x, point.mercator.y) : ZPoint2D(0.0, 0.0);
        point.UpdateInterpolationWeights(grid());
        // Values calculated for the former cell no longer fit the point, so they are marked as not
        // computed.
        point.headComputed = point.drawdownComputed = point.concentrationComputed = false;
        point.concentrationComputedSpecies.clear();
        point.streamflowComputed = point.stageComputed = false;
    }
}

// Moves the points to a grid whose layers are split, with one count per old layer. The number of
// old layers is taken from the grid, so this has to run before the grid itself is refined.
void ZObservation::RefineLayers(const QList<int>& subLayerCounts)
{
    const int oldLayers = model ? model->grid().GetNumberOfLayers() : 0;
    QList<int> lastNewLayer;
    int next = 0;
    for (int count : subLayerCounts) {
        // A count below 1 is treated as 1. Counts of 1, 3 and 2 bring next to 1, 4 and 6, so the
        // last new layers are 0, 3 and 5.
        next += std::max(1, count);
        lastNewLayer.append(next - 1);
    }
    for (ObservationPoint& point : points) {
        // A point in old layer 1 moves to new layer 3 with those counts, the lowest part of its
        // layer. A negative layer is left alone, and one beyond the list becomes 0.
        if (point.Layer >= 0)
            point.Layer = lastNewLayer.value(point.Layer, 0);
        // Fills up a short list with zero shares, so that the loop below can index every old
        // layer.
        while (point.TierBlend.size() < oldLayers)
            point.TierBlend.append(0.0);
        QList<double> refined;
        int positive = 0;
        for (int i = 0; i < oldLayers; ++i) {
            const int count = std::max(1, subLayerCounts.value(i, 1));
            for (int k = 0; k < count; ++k) {
                // Each share is divided evenly, which keeps the sum: 0, 0.6 and 0.4 with counts 1,
                // 3 and 2 become 0, three times 0.2 and twice 0.2.
                const double share = point.TierBlend[i] / count;
                refined.append(share);
                if (share > 0)
                    ++positive;
            }
        }
        // A point with shares in several new layers has no single layer, marked by -1. This
        // overrides the layer set above: a share of 1 in one old layer split into three gives
        // three positive shares.
        if (positive > 1)
            point.Layer = -1;
        point.TierBlend = refined;
        point.headComputed = point.drawdownComputed = point.concentrationComputed = false;
        point.concentrationComputedSpecies.clear();
    }
}

// Deletes the model's binary series rows whose names match the pattern. Nothing happens without a
// model, without a working database, or when stored data are not to be removed along with their
// objects.
void ZObservation::DeleteStoredSeries(const QString& keyPattern)
{
    if (!model || !ModelDataStore::storedDataRemovedWithObjects())
        return;
    const QString path = ModelDataStore::workingDatabasePath();
    if (path.isEmpty())
        return;
    // The pattern's own wildcards stay; the literal part "_BIN_" is escaped.
    ZDatabase db(path);
    // In LIKE a bare underscore matches any character, hence the escapes. The pattern %Observation
    // finds names such as HeadObservation_BIN_ with any ending, while the settings row lacks that
    // part and stays. The model id keeps the rows of other models out.
    db.execute(QStringLiteral("DELETE FROM ModelData WHERE ModelID = ? AND Name LIKE ? ESCAPE '\\' AND Period = -1 "
                              "AND Layer = -1 AND Species = -1"),
               QVariantList{model->m_id, keyPattern + QStringLiteral("\\_BIN\\_%")});
}

// Removes observed and calculated series from storage, then the points. AllName2ID is kept, so the
// names of deleted points still lead to their former ids.
void ZObservation::DeleteAllPoints()
{
    DeleteStoredSeries(QStringLiteral("%Observation"));
    DeleteStoredSeries(QStringLiteral("%Result"));
    points.clear();
    Name2ID.clear();
}

// Name2ID is replaced and knows only the present names, while AllName2ID only gains or updates
// entries. After a point is renamed from A to B, the first holds B alone and the second leads from
// both to the same id. Of two points sharing a name, the one visited last is found.
QMap<QString, QString> ZObservation::RebuildNameIndex()
{
    QMap<QString, QString> names;
    for (const ObservationPoint& point : points)
        names.insert(point.name, point.id);
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        AllName2ID.insert(it.key(), it.value());
    Name2ID = names;
    return names;
}

bool ZObservation::HasHeadObservations()
{
    bool any = false;
    // Runs through all points without stopping at the first hit, because the loop also sets
    // hasHeadData for each of them.
    for (ObservationPoint& point : points) {
        point.hasHeadData = point.active && point.inGrid && TimeValue::holdsObservedValue(point.headObserved);
        any = any || point.hasHeadData;
    }
    return any;
}

bool ZObservation::HasDrawdownObservations()
{
    bool any = false;
    for (ObservationPoint& point : points) {
        point.hasDrawdownData = point.active && point.inGrid && TimeValue::holdsObservedValue(point.drawdownObserved);
        any = any || point.hasDrawdownData;
    }
    return any;
}

bool ZObservation::HasStageObservations()
{
    if (!model || !model->packageSet().typedPackage(PackageKind::LAK))
        return false;
    bool any = false;
    for (ObservationPoint& point : points) {
        if (!point.active)
            continue;
        // A stage series counts only where the point is the gage of a lake; its place in the grid
        // is not asked for, unlike for heads and drawdowns.
        point.hasStageData = model->FindGagedLake(point.id) > 0 && TimeValue::holdsObservedValue(point.stageObserved);
        any = any || point.hasStageData;
    }
    return any;
}

bool ZObservation::HasStreamflowObservations()
{
    if (!model || !model->packageSet().typedPackage(PackageKind::SFR2))
        return false;
    bool any = false;
    for (ObservationPoint& point : points) {
        if (!point.active)
            continue;
        // The same rule for streams: the point must be the gage of a reach and hold at least one
        // observed value.
        point.hasStreamflowData = model->FindGagedReach(point.id) && TimeValue::holdsObservedValue(point.streamflowObserved);
        any = any || point.hasStreamflowData;
    }
    return any;
}

// Shared by the Invalidate methods, which name the flag by a pointer to member. The per-pass mark
// is reset together with it.
void ZObservation::clearComputedFlag(bool ObservationPoint::*computed)
{
    for (ObservationPoint& point : points) {
        point.touchedInPass = false;
        point.*computed = false;
    }
}

void ZObservation::InvalidateHeadValues()
{
    clearComputedFlag(&ObservationPoint::headComputed);
}

void ZObservation::InvalidateDrawdownValues()
{
    clearComputedFlag(&ObservationPoint::drawdownComputed);
}

void ZObservation::InvalidateConcentrationValues()
{
    clearComputedFlag(&ObservationPoint::concentrationComputed);
    // Concentrations are also recorded as computed per species; clearing the common flag alone
    // would leave those records standing.
    for (ObservationPoint& point : points)
        point.concentrationComputedSpecies.clear();
}

void ZObservation::InvalidateStreamflowValues()
{
    clearComputedFlag(&ObservationPoint::streamflowComputed);
}

void ZObservation::InvalidateStageValues()
{
    clearComputedFlag(&ObservationPoint::stageComputed);
}

// Starts the look-up and returns; the answer comes later in ElevationReadySlot. No answer follows
// if the look-up is busy or does not accept the point.
void ZObservation::RequestPointElevation(const ObservationPoint& point)
{
    if (!m_elevationLookup)
        return;
    // Every request connects anew, so the former connection is dropped first; otherwise one answer
    // would run the slot once per request made so far.
    m_elevationLookup->disconnect(this);
    connect(m_elevationLookup.get(), &ZElevation::ElevationReady, this, &ZObservation::ElevationReadySlot);
    m_elevationLookup->requestElevationForPoint(point);
}

// The answer comes in the unit it was asked in (metres or feet) and is kept in the watershed
// model's elevation unit. Only the elevation of a point still in the set changes: the point may
// have been edited or deleted while the request was under way.
void ZObservation::ElevationReadySlot(ObservationPoint point)
{
    auto found = points.find(point.id);
    if (found == points.end())
        return;
    // Unit 1 stands for metres and 0 for feet.
    const int askedUnit = m_elevationLookup && m_elevationLookup->asksInMetres() ? 1 : 0;
    // The watershed model's settings (elev_units) are not kept yet: feet, as when they cannot be read.
    const int targetUnit = 0;
    found->elevation = point.elevation * lengthUnitFactor(askedUnit, targetUnit);
}
