/*
 * Presents one point's observations as rows of time, value and weight, and checks what is typed
 * into them. SetTimeValues loads the rows, and UpdateTimeValues turns them back into the sorted
 * list that GetTimeValues returns, so it has to run before edits show there. Changes to times,
 * values or the set of rows also clear the matching computed flag in the point model, once
 * SetPointModel and SetType have linked the two.
 */
#include "gui/observations/ObservationValueModel.h"

#include "gui/widgets/MessageFunctions.h"
#include "gui/observations/ObservationPointModel.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The visible columns; in m_Cells a row has one entry more, the status in front, which is why
// sizes below use this number plus 1.
constexpr int kValueColumns = 3;

const char* const kToolTips[kValueColumns] = {
    QT_TRANSLATE_NOOP("ObservationValueModel",
                      "Observation time, expressed in the simulation time (in the \nmodel time unit) since the start "
                      "of the simulation."),
    QT_TRANSLATE_NOOP("ObservationValueModel", "Observed value"),
    QT_TRANSLATE_NOOP("ObservationValueModel",
                      "The Weight of an observation gives a relative confidence \nlevel of the observed value."),
};
const char* const kHeaderWhatsThis[kValueColumns] = {
    QT_TRANSLATE_NOOP("ObservationValueModel",
                      "Observation time, expressed in the simulation time (in the model time unit) since the start of "
                      "the simulation."),
    QT_TRANSLATE_NOOP("ObservationValueModel", "Observed value of the selected type."),
    QT_TRANSLATE_NOOP("ObservationValueModel",
                      "The Weight of an observation gives a relative confidence level of the observed value."),
};

// The text as a finite number, or nothing.
bool finiteNumber(const QString& text, double* value)
{
    bool ok = false;
    *value = QLocale::c().toDouble(text, &ok);
    return ok && std::isfinite(*value);
}

}  // namespace

ObservationValueModel::ObservationValueModel(const QString& id, const QList<TimeValue>& values)
    : XBaseTableModel(nullptr), pointId(id), timeValues(values)
{
    SetupModelData();
}

ObservationValueModel::~ObservationValueModel() = default;

// Sets up headers and column settings and reloads the rows from timeValues, so edits not yet taken
// over by UpdateTimeValues are lost.
bool ObservationValueModel::SetupModelData()
{
    bool waiting = setWaitCursor();
    m_HeaderLabels = QStringList{timeUnit.isEmpty() ? QStringLiteral("Time") : QStringLiteral("Time [%1]").arg(timeUnit),
                                 QStringLiteral("Value"), QStringLiteral("Weight")};
    m_ColumnWidths = {120, 120, 120};
    m_SortTypes = {1, 1, 1};
    m_ColumnTypes = {5, 5, 5};
    SetColumnTypes();
    SetTimeValues(pointId, timeValues);
    restoreWaitCursor(waiting);
    return true;
}

void ObservationValueModel::SetColumnTypes()
{
    m_ColumnTypes = {2, 2, 2};
}

// Replaces the rows and the point they belong to, but leaves timeValues as it is until
// UpdateTimeValues refills it. The id matters too: InvalidateTimeSeries uses it to find the row in
// the point model.
void ObservationValueModel::SetTimeValues(const QString& id, const QList<TimeValue>& values)
{
    pointId = id;
    beginResetModel();
    m_Cells.clear();
    m_Cells.reserve(values.size() * (kValueColumns + 1));
    for (const TimeValue& v : values)
        m_Cells << 0 << v.elapsedTime << v.observedValue << v.weight;
    endResetModel();
}

// Gives blank cells and cells of spaces alike as empty text, so callers can test for a missing
// entry with isEmpty.
QString ObservationValueModel::cellText(int row, int column) const
{
    return getValue(index(row, column)).toString().simplified();
}

QString ObservationValueModel::displayNumber(double value)
{
    QString text = QString::number(value, 'g', 12).toUpper();
    // Two exponent digits at least, as "1E-07".
    const int e = text.indexOf(QLatin1Char('E'));
    // A length of 3 from the E on means a sign and a single digit: "1E-7" has its E at 1 and 4
    // characters, so a 0 goes in at 3 and gives "1E-07". Longer exponents are left alone.
    if (e >= 0 && text.size() - e == 3)
        text.insert(e + 2, QLatin1Char('0'));
    return text;
}

QVariant ObservationValueModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int column = index.column();
    if (role == Qt::DisplayRole) {
        const QString text = cellText(index.row(), column);
        // An empty cell stays empty on screen; without this test it would be shown as 0.
        return text.isEmpty() ? QString() : displayNumber(QLocale::c().toDouble(text));
    }
    // The long description of the Value column speaks of the selected type and is kept for the
    // header, so a cell of that column uses its short tip for both roles.
    if ((role == Qt::ToolTipRole || role == Qt::WhatsThisRole) && column >= 0 && column < kValueColumns)
        return tr(role == Qt::ToolTipRole || column == ValueColumn ? kToolTips[column] : kHeaderWhatsThis[column]);
    return XBaseTableModel::data(index, role);
}

QVariant ObservationValueModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < kValueColumns) {
        if (role == Qt::ToolTipRole)
            return tr(kToolTips[section]);
        if (role == Qt::WhatsThisRole)
            return tr(kHeaderWhatsThis[section]);
    }
    return XBaseTableModel::headerData(section, orientation, role);
}

// The unit is also kept in timeUnit, because SetupModelData builds the header labels anew and
// refusalOf names the unit in its messages.
void ObservationValueModel::SetTimeUnit(const QString& unit)
{
    timeUnit = unit;
    m_HeaderLabels[TimeColumn] = unit.isEmpty() ? QStringLiteral("Time") : QStringLiteral("Time [%1]").arg(unit);
    emit headerDataChanged(Qt::Horizontal, TimeColumn, TimeColumn);
}

// Blank text and unknown columns are accepted, as are finite numbers, with the further rule that a
// time is not negative. So "-1" is fine as a value but refused as a time.
QString ObservationValueModel::refusalOf(int column, const QString& typed) const
{
    const QString text = typed.simplified();
    double value = 0;
    if (text.isEmpty() || column < 0 || column >= kValueColumns || (finiteNumber(text, &value) && (column != TimeColumn || value >= 0)))
        return QString();
    if (column != TimeColumn)
        return tr("\"%1\" is not a number.\n%2 must be a numerical value.\n")
            .arg(text, column == ValueColumn ? tr("Value") : tr("Weight"));
    const QString unit = timeUnit.isEmpty() ? tr("the model time unit") : timeUnit;
    const QString takes = tr("A Time is the simulation time in %1 since the start of the simulation, a number from 0 up; "
                             "a date or a word is not taken.").arg(unit);
    // Getting here with a finite number means a negative time, which has its own message; text
    // that is no number falls through to the last one.
    if (finiteNumber(text, &value))
        return tr("Time must be >= 0.\n%1\n").arg(takes);
    return tr("\"%1\" is not a time.\n%2\n").arg(text, takes);
}

// Accepting a time or a value also clears the point's computed flag, so a call has an effect
// beyond the answer. A weight does not, as the flag is left alone for that column.
bool ObservationValueModel::IsValidValue(const QModelIndex& index, const QVariant& value)
{
    const int column = index.column();
    if (column < 0 || column >= kValueColumns)
        return true;
    const QString refusal = refusalOf(column, value.toString());
    if (!refusal.isEmpty()) {
        showMessageBox(refusal);
        return false;
    }
    if (column != WeightColumn)
        InvalidateTimeSeries();
    return true;
}

// Clears the old list first, so a false return leaves it incomplete. Unreadable text counts as 0.
bool ObservationValueModel::UpdateTimeValues()
{
    timeValues.clear();
    try {
        const QLocale c = QLocale::c();
        for (int row = 0; row < rowCount(); ++row) {
            const QString time = cellText(row, TimeColumn);
            const QString value = cellText(row, ValueColumn);
            const QString weight = cellText(row, WeightColumn);
            // A row without time and value is no observation, whatever its weight (a new row
            // starts with weight 1).
            if (time.isEmpty() && value.isEmpty())
                continue;
            // Starts from the defaults of TimeValue and overwrites just the cells that are filled.
            TimeValue v;
            if (!time.isEmpty())
                v.elapsedTime = c.toDouble(time);
            if (!value.isEmpty())
                v.observedValue = c.toDouble(value);
            if (!weight.isEmpty())
                v.weight = c.toDouble(weight);
            timeValues.append(v);
        }
        // Rows may stand in any order in the table: times 10, blank and 5 come out as 0, 5, 10.
        // The sort is not stable, so rows with equal times have no guaranteed order among
        // themselves.
        std::sort(timeValues.begin(), timeValues.end(),
                  [](const TimeValue& a, const TimeValue& b) { return a.elapsedTime < b.elapsedTime; });
    } catch (...) {
        return false;
    }
    return true;
}

void ObservationValueModel::AppendRows(int count)
{
    const int n = count > 0 ? count : 1;
    const int first = rowCount();
    // The range names the first and last new row, both included: adding 2 rows to 3 announces rows
    // 3 to 4.
    beginInsertRows(QModelIndex(), first, first + n - 1);
    for (int i = 0; i < n; ++i)
        m_Cells << int(RowNew) << QString() << QString() << QStringLiteral("1");
    endInsertRows();
    InvalidateTimeSeries();
}

// A row out of range counts as done and gives true, with no change and no flag cleared.
bool ObservationValueModel::RemoveRow(int row, const QModelIndex& parent)
{
    if (row < 0 || row >= rowCount())
        return true;
    beginRemoveRows(parent, row, row);
    const int position = statusPosition(row);
    m_Cells.erase(m_Cells.begin() + position, m_Cells.begin() + position + kValueColumns + 1);
    endRemoveRows();
    InvalidateTimeSeries();
    return true;
}

void ObservationValueModel::ClearData()
{
    beginResetModel();
    m_Cells.clear();
    endResetModel();
    InvalidateTimeSeries();
}

// The observation type picks the flag: 0 head, 1 drawdown, 2 concentration. With no point model,
// or with the initial type of -1, nothing happens.
void ObservationValueModel::InvalidateTimeSeries()
{
    const int columns[3] = {ObservationPointModel::HeadValidColumn, ObservationPointModel::DrawdownValidColumn,
                            ObservationPointModel::ConcentrationValidColumn};
    if (pointModel && type >= 0 && type < 3)
        pointModel->SetPointValue(pointId, columns[type], false);
}
