#include "gsflow/PrmsParameterEditor.h"

#include "app/XEnum.h"
#include "gsflow/GsflowData.h"
#include "gsflow/GsflowParameterDefaults.h"
#include "gsflow/GsflowSettings.h"
#include "gsflow/HRUDataSimple.h"
#include "gsflow/HRUMonthlyData.h"
#include "model/ZModflowData.h"
#include "observations/ZObservation.h"

#include <QObject>

namespace {

const QString kNoStation = QStringLiteral("-999999999");

}  // namespace

PrmsParameterEditor PrmsParameterEditor::perHru(int dataType, QVariant minimum, QVariant maximum)
{
    return {dataType, PerHru, std::move(minimum), std::move(maximum), QString(), -1};
}

PrmsParameterEditor PrmsParameterEditor::monthly(int dataType, QVariant minimum, QVariant maximum)
{
    return {dataType, Monthly, std::move(minimum), std::move(maximum), QString(), -1};
}

PrmsParameterEditor PrmsParameterEditor::station(int dataType, int stationType, const QString& columnLabel)
{
    return {dataType, Station, QVariant(), QVariant(), columnLabel, stationType};
}

double PrmsParameterEditor::defaultValue(ZModflowData* model) const
{
    const GsflowSettings* settings = model && model->GetGsflowData() ? model->GetGsflowData()->GetSettings() : nullptr;
    return GsflowParameterDefaults::of(dataType, settings);
}

QMap<QString, QString> PrmsParameterEditor::stationChoices(ZModflowData* model, int stationType)
{
    ZObservation* points = ZObservation::ofModel(model);
    if (!points)
        return {{kNoStation, QObject::tr("None")}};
    return points->stationNames(stationType, true);
}

QString PrmsParameterEditor::defaultStation(const QMap<QString, QString>& stations)
{
    return stations.isEmpty() ? kNoStation : stations.firstKey();
}

void PrmsParameterEditor::open(QWidget* parent, ZModflowData* model, const QString& bareName,
                               const QString& labelText) const
{
    const QString dataName = modelDataTypeName(dataType);
    const QStringList columnLabels{QObject::tr("HRU Index"), columnLabel.isEmpty() ? bareName : columnLabel};
    switch (kind) {
    case PerHru:
        HRUDataSimple(model).EditRealData(parent, dataName, defaultValue(model), {minimum, maximum}, columnLabels,
                                          labelText);
        break;
    case Monthly:
        HRUMonthlyData(model).EditRealData(parent, dataName, defaultValue(model), {minimum, maximum}, labelText);
        break;
    case Station: {
        const QMap<QString, QString> stations = stationChoices(model, stationType);
        HRUDataSimple(model).EditStationData(parent, dataName, defaultStation(stations), stations, columnLabels,
                                             labelText);
        break;
    }
    }
}

void PrmsParameterTab::openRow(int row, QWidget* parent, ZModflowData* model, const QString& labelText) const
{
    if (row >= 0 && row < editors.size() && row < rows.size() && editors.at(row).dataType >= 0)
        editors.at(row).open(parent, model, rows.at(row).name, labelText);
}
