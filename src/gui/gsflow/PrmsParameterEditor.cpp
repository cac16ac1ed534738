/*
 * Describes how one parameter row is edited and opens the matching editor. The static functions
 * fill a descriptor with data type, kind, bounds and table shape; open() later turns it into a
 * data name, a default and column labels and passes them to the editor class for its kind. Table
 * kinds go on to openTable(), which builds the rows and columns first. PrmsParameterTab::openRow()
 * is the guarded way in from a dialog's table row.
 */
#include "gui/gsflow/PrmsParameterEditor.h"

#include "core/app/XEnum.h"
#include "core/gsflow/GsflowData.h"
#include "core/gsflow/GsflowParameterDefaults.h"
#include "core/gsflow/GsflowSettings.h"
#include "gui/gsflow/HRUDataSimple.h"
#include "gui/gsflow/HRUMonthlyData.h"
#include "gui/gsflow/MxNData.h"
#include "core/observations/ZObservation.h"

#include <QObject>

namespace {

// The key that stands for "None": offered when the model yields no observation points, and the
// default when a choice map is empty.
const QString kNoStation = QStringLiteral("-999999999");

const QStringList& monthNames()
{
    // Calendar order matters: openTable() uses the position plus one as the row key, so "JAN" gets
    // key 1 and "DEC" key 12.
    static const QStringList names{QStringLiteral("JAN"), QStringLiteral("FEB"), QStringLiteral("MAR"),
                                   QStringLiteral("APR"), QStringLiteral("MAY"), QStringLiteral("JUN"),
                                   QStringLiteral("JUL"), QStringLiteral("AUG"), QStringLiteral("SEP"),
                                   QStringLiteral("OCT"), QStringLiteral("NOV"), QStringLiteral("DEC")};
    return names;
}

}  // namespace

PrmsParameterEditor PrmsParameterEditor::perHru(int dataType, QVariant minimum, QVariant maximum)
{
    // The braces fill the struct by position: data type, kind, minimum, maximum, column label,
    // station type. Reordering those members would change what every factory here builds. The last
    // three members keep their declared defaults, and -1 means no station type.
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
    // The bounds are ints, so they reach the editor as whole numbers, in line with integerValues.
    // Without month columns the table has a single value column.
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
    // A QMap is ordered by its string keys, so the first key is not the first by name: "10" comes
    // before "2". If kNoStation is among numeric keys, it comes first, since '-' sorts before
    // digits.
    return stations.isEmpty() ? kNoStation : stations.firstKey();
}

void PrmsParameterEditor::open(const PrmsEditorOpener& opener, const QString& bareName, const QString& labelText) const
{
    const double fallback = defaultValue(opener.settings);
    const QString dataName = modelDataTypeName(dataType);
    // The value column falls back to the parameter's bare name when the descriptor has no label of
    // its own.
    const QStringList columnLabels{QObject::tr("HRU Index"), columnLabel.isEmpty() ? bareName : columnLabel};
    switch (kind) {
    case PerHru:
        HRUDataSimple(opener.hru, opener.settingsFile)
            .EditRealData(opener.parent, dataName, fallback, {minimum, maximum}, columnLabels, labelText);
        break;
    case Monthly:
        HRUMonthlyData(opener.hru, opener.settingsFile)
            .EditRealData(opener.parent, dataName, fallback, {minimum, maximum}, labelText);
        break;
    case Station: {
        // The map is fetched once so that the default and the offered choices come from the same
        // list.
        const QMap<QString, QString> stations = stationChoices(opener.model, stationType);
        HRUDataSimple(opener.hru, opener.settingsFile)
            .EditStationData(opener.parent, dataName, defaultStation(stations), stations, columnLabels, labelText);
        break;
    }
    case Table:
        openTable(opener, bareName, labelText);
        break;
    }
}

void PrmsParameterEditor::openTable(const PrmsEditorOpener& opener, const QString& bareName,
                                    const QString& labelText) const
{
    const double fallback = defaultValue(opener.settings);
    MxNData::CallerRows rows;
    QString rowHeading;
    switch (tableRows) {
    case StationRows:
        // The choices arrive ordered by key; sorting by value lists the stations by name instead.
        rows = GsflowSettings::SortByValue(stationChoices(opener.model, stationType));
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
    // The first two labels head the row key and the row text. Month columns bring the total to 14
    // labels; a single value column brings it to 3.
    QStringList columnLabels{QStringLiteral("key"), rowHeading};
    if (monthColumns)
        for (const QString& month : monthNames())
            columnLabels << QObject::tr(qPrintable(month));
    else
        columnLabels << bareName;
    const QString dataName = modelDataTypeName(dataType);
    MxNData editor(opener.hru, opener.settingsFile);
    if (integerValues)
        editor.EditIntegerData(opener.parent, dataName, rows, int(fallback), {minimum, maximum}, columnLabels,
                               labelText);
    else
        editor.EditRealData(opener.parent, dataName, rows, fallback, {minimum, maximum}, columnLabels, labelText);
}

void PrmsParameterTab::openRow(int row, const PrmsEditorOpener& opener, const QString& labelText) const
{
    // The rows and editors lists run in parallel. A row beyond the end of either list, or one
    // whose editor has data type -1, opens nothing, so callers may pass any row number.
    if (row >= 0 && row < editors.size() && row < rows.size() && editors.at(row).dataType >= 0)
        editors.at(row).open(opener, rows.at(row).name, labelText);
}
