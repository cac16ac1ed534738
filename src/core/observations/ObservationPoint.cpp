#include "core/observations/ObservationPoint.h"

#include "core/model/ZFDModel.h"
#include "core/values/GuidKey.h"
#include "core/values/RecordXml.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

namespace {

const QString kConcentrationObservation = QStringLiteral("ConcentrationObservation");
const QString kConcentrationResult = QStringLiteral("ConcentrationResult");

bool isSpeciesKey(const QString& key)
{
    return key == kConcentrationObservation || key == kConcentrationResult;
}

// The attributes of "MetaData" in written order; the last group is written only and recomputed
// on reading.
template <typename Visit>
void visitStoredFields(ObservationPoint& p, const Visit& visit)
{
    visit("DataVersion", p.DataVersion);
    visit("active", p.active);
    visit("name", p.name);
    visit("label", p.label);
    visit("m_id", p.id);
    visit("notes", p.notes);
    visit("PointID", p.PointID);
    visit("color", p.color);
    visit("Layer", p.Layer);
    visit("LineSymbolID", p.LineSymbolID);
    visit("LineSymbolSize", p.LineSymbolSize);
    visit("ScatterSymbolID", p.ScatterSymbolID);
    visit("ScatterSymbolSize", p.ScatterSymbolSize);
    visit("plotHead", p.plotHead);
    visit("plotDrawdown", p.plotDrawdown);
    visit("plotConcentration", p.plotConcentration);
    visit("plotStreamflow", p.plotStreamflow);
    visit("plotStage", p.plotStage);
    visit("mercator", p.mercator);
    visit("geographic", p.geographic);
    visit("GSFLOWDataDefined", p.GSFLOWDataDefined);
    visit("TierBlend", p.TierBlend);
    visit("DoSpatialInterpolation", p.DoSpatialInterpolation);
}

template <typename Visit>
void visitDerivedFields(ObservationPoint& p, const Visit& visit)
{
    visit("a1", p.a1);
    visit("a2", p.a2);
    visit("a3", p.a3);
    visit("a4", p.a4);
    visit("col", p.col);
    visit("row", p.row);
    visit("local", p.local);
}

// One value element of the old inline form.
TimeValue readOldValue(QXmlStreamReader& reader)
{
    TimeValue v;
    const QXmlStreamAttributes a = reader.attributes();
    RecordXml::read(a, "DataVersion", v.DataVersion);
    RecordXml::read(a, "active", v.active);
    RecordXml::read(a, "elapsedTime", v.elapsedTime);
    RecordXml::read(a, "observedValue", v.observedValue);
    RecordXml::read(a, "weight", v.weight);
    RecordXml::read(a, "calculatedValue", v.calculatedValue);
    reader.skipCurrentElement();
    return v;
}

QList<TimeValue> readOldValues(QXmlStreamReader& reader, int count)
{
    QList<TimeValue> values;
    for (int i = 0; i < count && reader.readNextStartElement(); ++i)
        values.append(readOldValue(reader));
    return values;
}

// A simple series element, the reader on its start; its values move to stored rows.
void moveOldSeries(const ZFDModel* model, QXmlStreamReader& reader, const QString& key, const QString& pointId,
                   double pointVersion)
{
    const QString element = reader.name().toString();
    const QXmlStreamAttributes a = reader.attributes();
    double version = pointVersion;
    int count = 0;
    RecordXml::read(a, "DataVersion", version);
    RecordXml::read(a, "NumberofValues", count);
    if (version == 1.0)
        ObservationPoint::writeTimeValuesToDB(model, key, readOldValues(reader, count), pointId, QString());
    RecordXml::skipToEndOf(reader, element);
}

void moveOldSpeciesSeries(const ZFDModel* model, QXmlStreamReader& reader, const QString& key,
                          const QString& pointId, double pointVersion)
{
    const QString element = reader.name().toString();
    const QXmlStreamAttributes a = reader.attributes();
    double version = pointVersion;
    int speciesCount = 0;
    RecordXml::read(a, "DataVersion", version);
    RecordXml::read(a, "NumberOfSpecies", speciesCount);
    if (version == 1.0) {
        for (int s = 0; s < speciesCount && reader.readNextStartElement(); ++s) {
            const QString speciesElement = reader.name().toString();
            QString speciesId;
            int count = 0;
            RecordXml::read(reader.attributes(), "SpeciesID", speciesId);
            RecordXml::read(reader.attributes(), "NumberofValues", count);
            const QList<TimeValue> values = readOldValues(reader, count);
            RecordXml::skipToEndOf(reader, speciesElement);
            // Without a species id the rows would be those of no species at all.
            if (!speciesId.isEmpty())
                ObservationPoint::writeTimeValuesToDB(model, key, values, pointId, speciesId);
        }
    }
    RecordXml::skipToEndOf(reader, element);
}

QList<double> edgesOf(const QList<double>& widths)
{
    QList<double> edges{0.0};
    for (double w : widths)
        edges.append(edges.last() + w);
    return edges;
}

}  // namespace

ObservationPoint::ObservationPoint() : id(createGuidKey())
{
    name = nameFromKey(id);
    label = name;
}

QString ObservationPoint::nameFromKey(const QString& key)
{
    return key.left(5).toUpper().replace(QLatin1Char('_'), QLatin1Char('X')).replace(QLatin1Char('-'), QLatin1Char('Y'));
}

const QStringList& ObservationPoint::storedSeriesKeys()
{
    static const QStringList keys{"HeadObservation", "HeadResult", "DrawdownObservation", "DrawdownResult",
        "ConcentrationObservation", "ConcentrationResult", "humidityObservation", "panevapObservation",
        "potetObservation", "precipObservation", "runoffObservation", "snowdepthObservation", "solradObservation",
        "tmaxObservation", "tminObservation", "windspeedObservation", "stageObservation"};
    return keys;
}

void ObservationPoint::readTimeValuesFromDB(const ZFDModel* model, const QString& key, QList<TimeValue>* values,
                                            const QString& pointId, const QString& speciesId)
{
    values->clear();
    if (!model || (isSpeciesKey(key) && speciesId.isEmpty()))
        return;
    *values = ObservationSeriesRows(model->m_id, key, pointId, speciesId).read();
}

bool ObservationPoint::writeTimeValuesToDB(const ZFDModel* model, const QString& key,
                                           const QList<TimeValue>& values, const QString& pointId,
                                           const QString& speciesId)
{
    if (!model || (isSpeciesKey(key) && speciesId.isEmpty()))
        return false;
    return ObservationSeriesRows(model->m_id, key, pointId, speciesId).write(values);
}

void ObservationPoint::deleteTimeValuesFromDB(const ZFDModel* model, const QString& key) const
{
    if (!model || !ModelDataStore::storedDataRemovedWithObjects())
        return;
    ObservationSeriesRows(model->m_id, key, id, QString()).remove(isSpeciesKey(key));
}

void ObservationPoint::deleteAllTimeValuesFromDB(const ZFDModel* model) const
{
    for (const QString& key : storedSeriesKeys())
        deleteTimeValuesFromDB(model, key);
}

bool ObservationPoint::writeXML(QXmlStreamWriter& writer)
{
    GSFLOWDataDefined = true;
    writer.writeStartElement(QStringLiteral("ObservationPoint"));
    writer.writeStartElement(QStringLiteral("MetaData"));
    const RecordXml::Writer write{writer};
    visitStoredFields(*this, write);
    visitDerivedFields(*this, write);
    write("elevation", elevation);
    writer.writeEndElement();
    writer.writeEndElement();
    return true;
}

bool ObservationPoint::readXML(const ZFDModel* model, const ModelGrid* grid, QXmlStreamReader& reader, bool readNext,
                               const QStringList& oldSeriesKeys)
{
    if (readNext)
        reader.readNextStartElement();
    const QString element = reader.name().toString();
    while (!reader.atEnd() && !(reader.isStartElement() && reader.name() == QLatin1String("MetaData"))) {
        if (reader.isEndElement() && reader.name() == element)
            break;
        reader.readNext();
    }
    if (reader.isStartElement() && reader.name() == QLatin1String("MetaData")) {
        const RecordXml::Reader read{reader.attributes()};
        visitStoredFields(*this, read);
        read("elevation", elevation);
        reader.skipCurrentElement();
    }
    if (label.isEmpty())
        label = name;
    ZModflowDiscretization* dis = grid ? grid->discretization : nullptr;
    if (dis)
        local = dis->GetCellFraction(mercator.x, mercator.y);
    UpdateInterpolationWeights(grid);

    if (DataVersion <= 1.0) {
        const QStringList simple{"HeadObservation", "HeadResult", "DrawdownObservation", "DrawdownResult"};
        QStringList order = simple;
        order << kConcentrationObservation << kConcentrationResult;
        for (const QString& key : storedSeriesKeys().mid(6))
            if (oldSeriesKeys.contains(key))
                order << key;
        for (const QString& key : order) {
            if (!reader.readNextStartElement())
                break;
            if (isSpeciesKey(key))
                moveOldSpeciesSeries(model, reader, key, id, DataVersion);
            else
                moveOldSeries(model, reader, key, id, DataVersion);
        }
    }
    if (!(reader.isEndElement() && reader.name() == element))
        RecordXml::skipToEndOf(reader, element);
    if (DataVersion < 2.1) {
        DataVersion = 2.1;
        if (dis)
            local = dis->GetCellFraction(mercator.x, mercator.y);
    }
    return true;
}

void ObservationPoint::UpdateInterpolationWeights(const ModelGrid* grid)
{
    a1 = a2 = a3 = a4 = -1.0f;
    ZModflowDiscretization* dis = grid ? grid->discretization : nullptr;
    if (!dis || !dis->GetColumnRow(mercator.x, mercator.y, col, row) || col < 0 || row < 0
        || col >= dis->DELR.size() || row >= dis->DELC.size()) {
        col = row = -1;
        return;
    }
    const QList<double>& delr = dis->DELR;
    const QList<double>& delc = dis->DELC;
    const QList<double> X = edgesOf(delr);
    const QList<double> Y = edgesOf(delc);
    const int ncol = delr.size(), nrow = delc.size();
    auto columnCentre = [&](int i) { return X[i] + delr[i] / 2.0; };
    auto rowCentre = [&](int j) { return Y[j] + delc[j] / 2.0; };

    const double fx = local.x, fy = local.y;
    const double x = fx * delr[col] + X[col];
    const double y = (1.0 - fy) * delc[row] + Y[row];
    const int e = fx > 0.5 ? col + 1 : col;
    const int f = e - 1;
    const double xL = f < 0 ? -1.0 : columnCentre(f);
    const double xR = e == ncol ? X[ncol] + 1.0 : columnCentre(e);
    const int l = fy > 0.5 ? row - 1 : row;
    const int u = l + 1;
    const double yA = l < 0 ? -1.0 : rowCentre(l);
    const double yB = u == nrow ? Y[nrow] + 1.0 : rowCentre(u);
    const double H = std::abs(xR - x), K = std::abs(xL - x), J = std::abs(yB - y), L = std::abs(yA - y);
    a1 = float(H * J);
    a2 = float(K * J);
    a3 = float(L * K);
    a4 = float(L * H);
}

bool ObservationPoint::UpdateInGridFlag(const ModelGrid* grid)
{
    int c = -1, r = -1;
    ZModflowDiscretization* dis = grid ? grid->discretization : nullptr;
    inGrid = dis && dis->GetColumnRow(mercator.x, mercator.y, c, r);
    return inGrid;
}
