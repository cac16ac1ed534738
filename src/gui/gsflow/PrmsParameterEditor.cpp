#include "gsflow/PrmsParameterEditor.h"

#include "app/XEnum.h"
#include "gsflow/GsflowData.h"
#include "gsflow/GsflowParameterDefaults.h"
#include "gsflow/GsflowSettings.h"
#include "gsflow/HRUDataSimple.h"
#include "gsflow/HRUMonthlyData.h"
#include "gsflow/MxNData.h"
#include "observations/ZObservation.h"

#include <QObject>

namespace {

const QString kNoStation = QStringLiteral("-999999999");

const QStringList& monthNames()
{
    static const QStringList names{QStringLiteral("JAN"), QStringLiteral("FEB"), QStringLiteral("MAR"),
                                   QStringLiteral("APR"), QStringLiteral("MAY"), QStringLiteral("JUN"),
                                   QStringLiteral("JUL"), QStringLiteral("AUG"), QStringLiteral("SEP"),
                                   QStringLiteral("OCT"), QStringLiteral("NOV"), QStringLiteral("DEC")};
    return names;
}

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

PrmsParameterEditor PrmsParameterEditor::stationMonths(int dataType, int stationType, QVariant minimum,
                                                       QVariant maximum)
{
    PrmsParameterEditor editor{dataType, Table, std::move(minimum), std::move(maximum), QString(), stationType};
    editor.tableRows = StationRows;
    return editor;
}

PrmsParameterEditor PrmsParameterEditor::directionMonths(int dataType, QVariant minimum, QVariant maximum)
{
    PrmsParameterEditor editor{dataType, Table, std::move(minimum), std::move(maximum), QString(), -1};
    editor.tableRows = DirectionRows;
    return editor;
}

PrmsParameterEditor PrmsParameterEditor::stationUse(int dataType, int stationType)
{
    PrmsParameterEditor editor{dataType, Table, 0, 1, QString(), stationType};
    editor.tableRows = StationRows;
    editor.monthColumns = false;
    editor.integerValues = true;
    return editor;
}

PrmsParameterEditor PrmsParameterEditor::monthValues(int dataType, QVariant minimum, QVariant maximum,
                                                     bool integerValues)
{
    PrmsParameterEditor editor{dataType, Table, std::move(minimum), std::move(maximum), QString(), -1};
    editor.tableRows = MonthRows;
    editor.monthColumns = false;
    editor.integerValues = integerValues;
    return editor;
}

double PrmsParameterEditor::defaultValue(const GsflowSettings* settings) const
{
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

void PrmsParameterEditor::open(QWidget* parent, ZModflowData* model, const GsflowSettings* settings,
                               const QString& bareName, const QString& labelText) const
{
    const QString dataName = modelDataTypeName(dataType);
    const QStringList columnLabels{QObject::tr("HRU Index"), columnLabel.isEmpty() ? bareName : columnLabel};
    switch (kind) {
    case PerHru:
        HRUDataSimple(model).EditRealData(parent, dataName, defaultValue(settings), {minimum, maximum}, columnLabels,
                                          labelText);
        break;
    case Monthly:
        HRUMonthlyData(model).EditRealData(parent, dataName, defaultValue(settings), {minimum, maximum}, labelText);
        break;
    case Station: {
        const QMap<QString, QString> stations = stationChoices(model, stationType);
        HRUDataSimple(model).EditStationData(parent, dataName, defaultStation(stations), stations, columnLabels,
                                             labelText);
        break;
    }
    case Table:
        openTable(parent, model, settings, bareName, labelText);
        break;
    }
}

void PrmsParameterEditor::openTable(QWidget* parent, ZModflowData* model, const GsflowSettings* settings,
                                    const QString& bareName, const QString& labelText) const
{
    MxNData::CallerRows rows;
    QString rowHeading;
    switch (tableRows) {
    case StationRows:
        rows = GsflowSettings::SortByValue(stationChoices(model, stationType));
        rowHeading = QObject::tr("Stations");
        break;
    case DirectionRows:
        rows = {{QStringLiteral("1"), QStringLiteral("X")},
                {QStringLiteral("2"), QStringLiteral("Y")},
                {QStringLiteral("3"), QStringLiteral("Z")}};
        rowHeading = QObject::tr("Directions");
        break;
    case MonthRows:
        for (int month = 0; month < 12; ++month)
            rows << qMakePair(QString::number(month + 1), monthNames().at(month));
        rowHeading = QObject::tr("Month");
        break;
    }
    QStringList columnLabels{QStringLiteral("key"), rowHeading};
    if (monthColumns)
        for (const QString& month : monthNames())
            columnLabels << QObject::tr(qPrintable(month));
    else
        columnLabels << bareName;
    const QString dataName = modelDataTypeName(dataType);
    if (integerValues)
        MxNData(model).EditIntegerData(parent, dataName, rows, int(defaultValue(settings)), {minimum, maximum},
                                       columnLabels, labelText);
    else
        MxNData(model).EditRealData(parent, dataName, rows, defaultValue(settings), {minimum, maximum}, columnLabels,
                                    labelText);
}

void PrmsParameterTab::openRow(int row, QWidget* parent, ZModflowData* model, const GsflowSettings* settings,
                               const QString& labelText) const
{
    if (row >= 0 && row < editors.size() && row < rows.size() && editors.at(row).dataType >= 0)
        editors.at(row).open(parent, model, settings, rows.at(row).name, labelText);
}
