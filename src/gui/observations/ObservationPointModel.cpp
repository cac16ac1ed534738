/*
 * Keeps the observation points in two forms: a map by id, and a flat cell list that the table
 * shows and edits. SetupModelData fills the cells from the map, and UpdatePoints rebuilds the map
 * from the cells, so edits in cells reach GetPoints after UpdatePoints has run. AppendPoint and
 * RemoveRow change both forms together. Typed text is judged by IsValidValue, while setData and
 * SetLayer drop a row's computed flags when what they depend on changes.
 */
#include "gui/observations/ObservationPointModel.h"

#include "core/tree/ZObjectData.h"
#include "core/values/Base64ValueCodec.h"
#include "core/values/GuidKey.h"
#include "core/geometry/MapCoordinates.h"
#include "gui/widgets/MessageFunctions.h"
#include "core/values/ValueFunctions.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/observations/ZObservation.h"

#include <QLocale>

#include <limits>

namespace {

// Must equal the number of entries in the Column enum. A row takes one entry more in m_Cells, for
// the status that comes before its columns, so 13 in all.
constexpr int kPointColumns = 12;

// Indexed by column from Active to Y. The last two entries are null because the X and Y tips
// depend on m_geographic; data() answers those columns before it reads the array.
const char* const kCellTips[7] = {
    QT_TRANSLATE_NOOP("ObservationPointModel", "Check/uncheck the box to turn on/off the observation point."),
    QT_TRANSLATE_NOOP("ObservationPointModel", "Name of the observation point."),
    QT_TRANSLATE_NOOP("ObservationPointModel", "Label of the observation point.\nLable may be displayed on the map."),
    QT_TRANSLATE_NOOP("ObservationPointModel",
                      "This is the layer to which the observation point belongs. To assign\nlayers, double-click a "
                      "cell of the Layer column, or select rows and\nthen More Actions > Layer Proportion."),
    QT_TRANSLATE_NOOP("ObservationPointModel",
                      "Elevation of the observation point for GSFLOW \nexpressed in [elev_units] defined in GSFLOW > "
                      "Settings."),
    nullptr,
    nullptr,
};

const char* const kHeaderTips[7] = {
    QT_TRANSLATE_NOOP("ObservationPointModel", "Check/uncheck the box to turn on/off an observation point"),
    QT_TRANSLATE_NOOP("ObservationPointModel", "This column contains the observation point names."),
    QT_TRANSLATE_NOOP("ObservationPointModel", "This column contains the observation point labels."),
    QT_TRANSLATE_NOOP("ObservationPointModel",
                      "This column contains the layers to which observation points belong.\nTo assign layers, "
                      "double-click a cell of this column, or select\nrows and then More Actions > Layer Proportion."),
    QT_TRANSLATE_NOOP("ObservationPointModel",
                      "Elevation of the observation points for GSFLOW \nexpressed in [elev_units] defined in GSFLOW > "
                      "Settings."),
    nullptr,
    nullptr,
};

QString fixed6(const QVariant& value)
{
    return QString::number(value.toDouble(), 'f', 6);
}

// Reads in the C locale, so "12.5" means the same on any system. Blank or unreadable text gives 0,
// since no success flag is asked for.
double numberOf(const QVariant& value)
{
    return QLocale::c().toDouble(value.toString().simplified());
}

}  // namespace

ObservationPointModel::ObservationPointModel(const QMap<QString, ObservationPoint>& initial, const ModelGrid* grid,
                                             bool geographic)
    : XBaseTableModel(nullptr), points(initial), m_grid(grid), m_geographic(geographic)
{
    SetupModelData();
}

// Gives 0 without a grid and clamps a negative count to 0, so callers can loop up to it or append
// from it without a check of their own.
int ObservationPointModel::layerCount() const
{
    return m_grid ? std::max(0, m_grid->GetNumberOfLayers()) : 0;
}


// Rebuilds the table from the points map. Cell edits that UpdatePoints has not yet read back are
// replaced by the map's values.
bool ObservationPointModel::SetupModelData()
{
    bool waiting = setWaitCursor();
    const bool geo = m_geographic;
    m_HeaderLabels = QStringList{tr("Active"), tr("Name"), tr("Label"), tr("Layer"), tr("Elevation"),
        geo ? tr("Longitude") : QStringLiteral("X"), geo ? tr("Latitude") : QStringLiteral("Y"), tr("id"),
        tr("isHeadTimeSeriesValid"), tr("isDrawdownTimeSeriesValid"), tr("isConcentrationTimeSeriesValid"),
        tr("layerProportion")};
    m_ColumnWidths = {50, 80, 80, 60, 80, 80, 80, 120, 10, 10, 10, 10};
    // Active and Layer compare as integers of their display ("Multiple" as 0), the rest as text.
    m_SortTypes = {0, 3, 3, 0, 3, 3, 3, 3, 3, 3, 3, 3};
    // The list needs its full length before SetColumnTypes runs, because that method assigns by
    // index and adds nothing.
    m_ColumnTypes.clear();
    for (int i = 0; i < kPointColumns; ++i)
        m_ColumnTypes << 5;
    SetColumnTypes();
    // Views must not read cells while the list is emptied and refilled, so the whole refill stands
    // between the begin and end of the reset.
    beginResetModel();
    m_Cells.clear();
    for (const ObservationPoint& point : points)
        appendRow(point, 0);
    endResetModel();
    restoreWaitCursor(waiting);
    return true;
}

void ObservationPointModel::SetColumnTypes()
{
    m_ColumnTypes[ActiveColumn] = 0;
    for (int column : {NameColumn, LabelColumn, ElevationColumn, XColumn, YColumn})
        m_ColumnTypes[column] = 2;
}

// Writes one row as its status followed by the values in the order of the Column enum; a change to
// one order needs the same change in the other. The layer is stored 1-based, so Layer 0 becomes 1
// and Layer -1 becomes 0, which data() shows as "Multiple". Sends no signal: the caller brackets
// the call with a reset or a row insertion.
void ObservationPointModel::appendRow(const ObservationPoint& p, int status)
{
    m_Cells << status << QString(p.active ? "1" : "0") << p.name << p.label << p.Layer + 1 << p.elevation
            << p.geographic.x << p.geographic.y << p.id << p.headComputed << p.drawdownComputed
            << p.concentrationComputed << toBase64Value(p.TierBlend);
}

// Writes the value straight into the list, without validation, status change or signal. Callers
// mark the row and tell the views where that is needed.
void ObservationPointModel::setCell(int row, int column, const QVariant& value)
{
    m_Cells[cellPosition(row, column)] = value;
}

// Marks the row's head, drawdown and concentration series as out of date, so a caller uses it when
// the point's layer or position is no longer the one they were computed for.
void ObservationPointModel::clearComputedFlags(int row)
{
    for (int column : {HeadValidColumn, DrawdownValidColumn, ConcentrationValidColumn})
        setCell(row, column, false);
}

// Formats the display text here and leaves other roles, and columns such as Active, to the base
// class. The stored value is not altered, so the rounding to six decimals stays on screen.
QVariant ObservationPointModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int column = index.column();
    if (role == Qt::DisplayRole) {
        const QVariant value = getValue(index);
        switch (column) {
        case LayerColumn:
            // A blank or zero cell also counts as below 1 and shows as "Multiple".
            return value.toInt() < 1 ? tr("Multiple") : QString::number(value.toInt());
        case ElevationColumn:
        case XColumn:
        case YColumn:
            return fixed6(numberOf(value));
        case NameColumn:
        case LabelColumn:
        case IdColumn:
            return value.toString();
        default:
            break;
        }
    }
    // The upper limit at the Y column keeps the index inside the tip array; the hidden columns
    // beyond it get no tip from here.
    if ((role == Qt::ToolTipRole || role == Qt::WhatsThisRole) && column >= 0 && column <= YColumn) {
        if (column == XColumn)
            return m_geographic ? tr("Longitude (in WGS84) of the observation point.")
                                : tr("X coordinate of the observation point.");
        if (column == YColumn)
            return m_geographic ? tr("Latitude (in WGS84) of the observation point.")
                                : tr("Y coordinates of the observation point.");
        return tr(kCellTips[column]);
    }
    return XBaseTableModel::data(index, role);
}

QVariant ObservationPointModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (role == Qt::ToolTipRole || role == Qt::WhatsThisRole) && section >= 0
        && section <= YColumn) {
        if (section == XColumn)
            return m_geographic ? tr("Longitude (in WGS84) of the observation points.")
                                : tr("X coordinates of the observation points.");
        if (section == YColumn)
            return m_geographic ? tr("Latitude (in WGS84) of the observation points.")
                                : tr("Y coordinates of the observation points.");
        return tr(kHeaderTips[section]);
    }
    // The Active column shows an icon in place of its header text, so the display role gets an
    // empty value and the decoration role gets the picture.
    if (orientation == Qt::Horizontal && section == ActiveColumn && role == Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal && section == ActiveColumn && role == Qt::DecorationRole)
        return QIcon(QStringLiteral(":/images/gv/power32.png"));
    return XBaseTableModel::headerData(section, orientation, role);
}

// Returns false in every case, so a validation branch can show its message and refuse in one
// return statement.
bool ObservationPointModel::refuse(const char* message)
{
    showMessageBox(tr(message));
    return false;
}

// Compares without regard to case, so "Well1" clashes with "WELL1". The edited row is skipped,
// which lets a point keep its own name or change just its case.
bool ObservationPointModel::nameUsedElsewhere(int row, const QString& name) const
{
    for (int r = 0; r < rowCount(); ++r)
        if (r != row && getValue(index(r, NameColumn)).toString().toLower() == name.toLower())
            return true;
    return false;
}

// Shows the reason itself when it refuses, so the caller needs no message of its own. Blank text
// passes in all columns but Name: UpdatePoints later reads a blank number as 0 and a blank layer
// as -1.
bool ObservationPointModel::IsValidValue(const QModelIndex& index, const QVariant& value)
{
    const QString text = value.toString();
    const QString simple = text.simplified();
    const double largest = std::numeric_limits<double>::max();
    switch (index.column()) {
    case NameColumn:
        if (text.isEmpty())
            return refuse("Name is required.\n");
        if (nameUsedElsewhere(index.row(), text))
            return refuse("The observation point name is used.\nUnique name is required.\n");
        // An empty answer means the name is accepted; otherwise the text is shown to the user as
        // it is.
        if (const QString refused = ZObservation::pointNameProblem(text); !refused.isEmpty()) {
            showMessageBox(refused);
            return false;
        }
        return true;
    case LayerColumn:
        if (!simple.isEmpty() && !isValidInt(simple, 1, layerCount())) {
            showMessageBox(tr("Layer must be between 1 and %1.\n").arg(layerCount()));
            return false;
        }
        return true;
    case YColumn:
        // The limit applies to a geographic project, where this column holds a latitude. In a
        // Cartesian one it holds a Y coordinate, for which a range of degrees has no meaning.
        if (m_geographic && !simple.isEmpty() && !isValidDouble(simple, -85, 85))
            return refuse("Latitude must be between -85 and +85.\n");
        return true;
    case XColumn:
        if (m_geographic && !simple.isEmpty() && !isValidDouble(simple, -180, 180))
            return refuse("Longitude must be between -180 and +180.\n");
        return true;
    case ElevationColumn:
        if (!simple.isEmpty() && !isValidDouble(simple, -largest, largest))
            return refuse("Elevation must be a numberic value.\n");
        return true;
    default:
        return true;
    }
}

// Layer, X and Y edits get their own path because the computed series belong to the point's old
// place. Other columns go straight to the base class and leave the flags alone.
bool ObservationPointModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role == Qt::EditRole && index.isValid()
        && (index.column() == LayerColumn || index.column() == XColumn || index.column() == YColumn)) {
        // The comparison has to come before the base class stores the value, as afterwards the old
        // value is gone. Typing the same value again therefore keeps the flags.
        const bool changed = getValue(index) != value;
        if (!XBaseTableModel::setData(index, value, role))
            return false;
        if (changed)
            clearComputedFlags(index.row());
        return true;
    }
    return XBaseTableModel::setData(index, value, role);
}

// Rebuilds the map from the rows, undoing the encodings of appendRow. The old map is dropped
// first, so when an exception makes this return false the map holds just the rows read before it.
bool ObservationPointModel::UpdatePoints()
{
    points.clear();
    const bool geo = m_geographic;
    try {
        for (int row = 0; row < rowCount(); ++row) {
            auto cell = [&](int column) { return getValue(index(row, column)); };
            ObservationPoint p;
            // The cell may hold "1", as appendRow and setActive write it, or the text "True"; both
            // count as active.
            p.active = cell(ActiveColumn).toInt() == 1 || cell(ActiveColumn).toString() == QLatin1String("True");
            p.name = cell(NameColumn).toString();
            p.label = cell(LabelColumn).toString();
            // Back to the 0-based layer: a cell of 3 gives 2, and 0 ("Multiple") gives -1.
            p.Layer = cell(LayerColumn).toInt() - 1;
            p.elevation = numberOf(cell(ElevationColumn));
            p.geographic = ZPoint2D(numberOf(cell(XColumn)), numberOf(cell(YColumn)));
            p.id = cell(IdColumn).toString();
            p.headComputed = cell(HeadValidColumn).toBool();
            p.drawdownComputed = cell(DrawdownValidColumn).toBool();
            p.concentrationComputed = cell(ConcentrationValidColumn).toBool();
            p.TierBlend = fromBase64Value(cell(ProportionColumn).toString(), QList<double>());
            // In a Cartesian project the shown coordinates are already the map position. In a
            // geographic one they are converted, and the conversion takes the latitude, held in y,
            // before the longitude.
            p.mercator = p.geographic;
            if (geo)
                geodeticToMercator(p.geographic.y, p.geographic.x, QStringLiteral("WGE"), &p.mercator.x,
                                   &p.mercator.y, QStringLiteral("WGE"));
            // The id is the key, so if two rows shared an id the later one would replace the
            // earlier.
            points.insert(p.id, p);
        }
    } catch (...) {
        return false;
    }
    return true;
}

// A new point starts in the model, at the middle of its grid, not at the coordinates 0, 0 (in a
// geographic project the gulf of Guinea).
void ObservationPointModel::placeAtTheGridsMiddle(ObservationPoint& p) const
{
    // Without a grid, or with one that has no columns or rows, the point keeps the position it
    // came with.
    ZModflowDiscretization* dis = m_grid ? m_grid->discretization : nullptr;
    if (!dis || dis->NCOL <= 0 || dis->NROW <= 0)
        return;
    // The middle is counted in cells, not in length. With 5 columns the call gets column 2 and
    // fraction 0.5; with 10 columns it gets column 5 and fraction 0.
    p.mercator = dis->GetPointInCell(dis->NCOL / 2, dis->NROW / 2, dis->NCOL % 2 ? 0.5 : 0.0, dis->NROW % 2 ? 0.5 : 0.0);
    p.geographic = p.mercator;
    if (m_geographic) {
        double lat = 0.0, lng = 0.0;
        mercatorToGeodetic(p.mercator.x, p.mercator.y, QStringLiteral("WGE"), &lat, &lng, QStringLiteral("WGE"));
        p.geographic = ZPoint2D(lng, lat);
    }
}

// Adds the new point to the map and to the end of the table in one step, so the two stay equal in
// number and the point can be found before UpdatePoints runs.
void ObservationPointModel::AppendPoint()
{
    ObservationPoint p;
    auto taken = [&](const QString& name) {
        for (const ObservationPoint& other : points)
            if (other.name.toUpper() == name.toUpper())
                return true;
        return false;
    };
    // Draws names from fresh keys until one is free, ignoring case. The test reads the map, not
    // the cells.
    while (taken(p.name))
        p.name = ObservationPoint::nameFromKey(createGuidKey());
    placeAtTheGridsMiddle(p);
    const int layers = layerCount();
    const int current = m_grid ? m_grid->currentLayer : 0;
    // The point starts wholly in the current layer: with 3 layers and current layer 1 the
    // proportions are 0, 1, 0. Without a grid it gets Layer 0 and an empty list.
    p.Layer = current;
    for (int i = 0; i < layers; ++i)
        p.TierBlend.append(i == current ? 1.0 : 0.0);
    points.insert(p.id, p);
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    appendRow(p, RowNew);
    endInsertRows();
}

bool ObservationPointModel::RemoveRow(int row, const QModelIndex& parent)
{
    if (row < 0 || row >= rowCount())
        return false;
    // The id has to be read before the cells go, since the map entry is removed by it afterwards.
    const QString id = getValue(index(row, IdColumn)).toString();
    beginRemoveRows(parent, row, row);
    const int position = statusPosition(row);
    // Takes out the status and all the columns together; for row 2 those are entries 26 to 38.
    // Erasing fewer would shift the columns of the rows below.
    m_Cells.erase(m_Cells.begin() + position, m_Cells.begin() + position + kPointColumns + 1);
    endRemoveRows();
    points.remove(id);
    return true;
}

// Resets the model once for the whole batch in place of a signal per cell. Row numbers out of
// range are skipped, and views lose their selection with the reset.
bool ObservationPointModel::setActive(const QList<int>& rows, bool on)
{
    beginResetModel();
    for (int row : rows) {
        if (row < 0 || row >= rowCount())
            continue;
        setCell(row, ActiveColumn, QString(on ? "1" : "0"));
        markRowModified(row);
    }
    endResetModel();
    return true;
}

bool ObservationPointModel::ActivatePoints(const QList<int>& rows)
{
    return setActive(rows, true);
}

bool ObservationPointModel::DeactivatePoints(const QList<int>& rows)
{
    return setActive(rows, false);
}

// Gives all listed rows the same proportions, encoded as text so that the list fits in one cell.
// UpdatePoints decodes it into TierBlend.
bool ObservationPointModel::SetLayerProportions(const QList<int>& rows, const QList<double>& proportions)
{
    beginResetModel();
    for (int row : rows) {
        if (row < 0 || row >= rowCount())
            continue;
        setCell(row, ProportionColumn, toBase64Value(proportions));
        markRowModified(row);
    }
    endResetModel();
    return true;
}

// Finds the row by id, since row numbers shift when points are removed. ObservationValueModel uses
// it to clear a computed flag after an edit of the observed values. No signal is sent, and an
// unknown id gives false.
bool ObservationPointModel::SetPointValue(const QString& id, int column, const QVariant& value)
{
    for (int row = 0; row < rowCount(); ++row)
        if (getValue(index(row, IdColumn)).toString() == id) {
            setCell(row, column, value);
            return true;
        }
    return false;
}

// Decodes what SetLayerProportions or appendRow stored; a row out of range gives an empty list.
QList<double> ObservationPointModel::GetLayerProportions(int row)
{
    if (row < 0 || row >= rowCount())
        return {};
    markRowModified(row);
    return fromBase64Value(getValue(index(row, ProportionColumn)).toString(), QList<double>());
}

// Takes a 0-based layer and stores it 1-based, so layer 2 is written as 3.
bool ObservationPointModel::SetLayer(const QList<int>& rows, int layer)
{
    beginResetModel();
    for (int row : rows) {
        if (row < 0 || row >= rowCount())
            continue;
        // Tested before the cell is overwritten, so rows already in that layer keep their computed
        // flags.
        if (getValue(index(row, LayerColumn)).toInt() != layer + 1)
            clearComputedFlags(row);
        setCell(row, LayerColumn, layer + 1);
        markRowModified(row);
    }
    endResetModel();
    return true;
}
