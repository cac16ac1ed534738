#pragma once

#include "gui/gsflow/PrmsModuleDialog.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class GsflowSettings;
class QWidget;
class ZModflowData;

// How a module dialog's "Edit..." row opens its table editor: one real value
// per HRU, twelve monthly values per HRU, one station per HRU, or a table of
// stations, directions or months by month or by one value. The default
// an HRU without a stored value gets is the one the input-file writer writes
// for it (GsflowParameterDefaults), in the settings' temperature unit; a
// station row defaults to its first station, else to "None".
struct PrmsParameterEditor
{
    enum Kind { PerHru, Monthly, Station, Table };
    // The rows of a table editor: the stations of stationType by name, the
    // directions X, Y and Z, or the twelve months.
    enum TableRows { StationRows, DirectionRows, MonthRows };

    int dataType = -1;
    Kind kind = PerHru;
    // A bound given as an int is passed as a whole number, as a double as a real
    // number.
    QVariant minimum;
    QVariant maximum;
    // The value column's label of the per-HRU and station editors (empty: the
    // bare name).
    QString columnLabel;
    // The observation type whose points a station row offers.
    int stationType = -1;
    TableRows tableRows = StationRows;
    // A table editor's value columns: the twelve months, or one headed by the
    // bare name.
    bool monthColumns = true;
    bool integerValues = false;

    static PrmsParameterEditor perHru(int dataType, QVariant minimum, QVariant maximum);
    static PrmsParameterEditor monthly(int dataType, QVariant minimum, QVariant maximum);
    static PrmsParameterEditor station(int dataType, int stationType, const QString& columnLabel = QString());
    static PrmsParameterEditor stationMonths(int dataType, int stationType, QVariant minimum, QVariant maximum);
    static PrmsParameterEditor directionMonths(int dataType, QVariant minimum, QVariant maximum);
    // One whole number (0 or 1: whether the station is used) per station.
    static PrmsParameterEditor stationUse(int dataType, int stationType);
    static PrmsParameterEditor monthValues(int dataType, QVariant minimum, QVariant maximum, bool integerValues = false);

    // The default under the model's stored GSFLOW settings (null: the defaults' own units).
    double defaultValue(const GsflowSettings* settings) const;
    // Runs the editor modally over the opener's dialog; it stores what its own OK accepts.
    void open(const PrmsEditorOpener& opener, const QString& bareName, const QString& labelText) const;

    // The model's points with observed values of the type, after the "None"
    // entry.
    static QMap<QString, QString> stationChoices(ZModflowData* model, int stationType);
    static QString defaultStation(const QMap<QString, QString>& stations);

private:
    void openTable(const PrmsEditorOpener& opener, const QString& bareName, const QString& labelText) const;
};

// A module tab: its rows with one editor each (a data type of -1 opens nothing) and the key its
// header layout is kept under (empty: not kept, or the dialog's main table).
struct PrmsParameterTab
{
    QString text;
    QString stateKey;
    QList<PrmsModuleDialog::ParameterRow> rows;
    QList<PrmsParameterEditor> editors;

    // Opens the row's editor, when the row has one.
    void openRow(int row, const PrmsEditorOpener& opener, const QString& labelText) const;
};
