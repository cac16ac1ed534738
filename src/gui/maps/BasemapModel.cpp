#include "gui/maps/BasemapModel.h"

#include "core/maps/BaseMapListFile.h"
#include "gui/app/OwnBaseMapList.h"
#include "core/values/GuidKey.h"
#include "gui/widgets/MessageFunctions.h"
#include "core/values/OSMData.h"
#include "core/interaction/UserInteraction.h"
#include "gui/maps/AddBaseMapDialog.h"
#include "core/maps/TileHostConsent.h"

#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextStream>
#include <QUuid>

#include <utility>

namespace {

// A field of the list file holds no TAB, CR or LF.
QString listFieldText(QString text)
{
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}


}  // namespace

BasemapModel::BasemapModel(QMap<QString, OSMData>& catalogue, QWidget* dialog, QString settingsFile)
    : XBaseTableModel(dialog), m_catalogue(catalogue), m_dialog(dialog), m_settingsFile(std::move(settingsFile))
{
    SetupModelData();
}

QString& BasemapModel::defaultTileServer()
{
    static QString server = QStringLiteral("https://tile.openstreetmap.org");
    return server;
}

void BasemapModel::SetColumnTypes()
{
    m_ColumnTypes = {0, 2, 2, 4, 4, 4, 4, 5, 2};
}

bool BasemapModel::SetupModelData()
{
    WaitScope wait;
    m_HeaderLabels = QStringList{"On", "Map Name", "URL", "Min Zoom Level", "Max Zoom Level", "Layer", "Opacity",
                                 "GUID", "Comments"};
    m_ColumnWidths = {24, 250, 200, 100, 100, 100, 100, 100, 100};
    SetColumnTypes();
    beginResetModel();
    m_Cells.clear();
    for (const OSMData& entry : m_catalogue)
        appendEntry(entry);
    if (m_Cells.isEmpty()) {
        OSMData road;
        road.checkState = 2;
        road.name = "OpenStreetMap (road)";
        road.serverURL = defaultTileServer() + "/[z]/[x]/[y].png";
        road.layer = 100;
        TileHostConsent::shared().allowChosenServer(road.serverURL);
        appendEntry(road);
    }
    endResetModel();
    m_bReady = true;
    return true;
}

void BasemapModel::appendEntry(const OSMData& e)
{
    m_Cells << 0 << e.checkState << e.name << e.serverURL << e.minZoomLevel << e.maxZoomLevel << e.layer
            << e.opacity << e.id << e.comments;
}

OSMData BasemapModel::entryAt(int row) const
{
    OSMData e;
    auto cell = [this, row](int column) { return m_Cells.value(cellPosition(row, column)); };
    e.checkState = cell(StateColumn).toInt();
    e.name = cell(NameColumn).toString();
    e.serverURL = cell(UrlColumn).toString();
    e.minZoomLevel = cell(MinZoomColumn).toInt();
    e.maxZoomLevel = cell(MaxZoomColumn).toInt();
    e.layer = cell(LayerColumn).toInt();
    e.opacity = cell(OpacityColumn).toInt();
    e.id = cell(GuidColumn).toString();
    e.comments = cell(CommentsColumn).toString();
    return e;
}

QVariant BasemapModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::ToolTipRole) {
        switch (index.column()) {
        case StateColumn: return "Check/uncheck the box to turn on/off the map";
        case NameColumn: return "Map Name is the name of the map displayed on the TOC";
        case UrlColumn: return "URL is the web address of a tiled-map service.";
        case MinZoomColumn:
        case MaxZoomColumn: return "Min/Max Zoom Levels define the available resolutions of a base map.";
        case LayerColumn: return "This is the display layer number of the base map.";
        case OpacityColumn: return "This defines the opacity of the base map.";
        default: return QVariant();
        }
    }
    if (role == Qt::CheckStateRole)
        return index.column() == StateColumn ? QVariant(getValue(index).toInt()) : QVariant();
    if (role == Qt::DisplayRole && index.column() == StateColumn)
        return QVariant();
    return XBaseTableModel::data(index, role);
}

bool BasemapModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole) {
        const bool set = XBaseTableModel::setData(index, value, role);
        if (set && index.column() == UrlColumn)
            TileHostConsent::shared().allowChosenServer(value.toString());  // typed by the person
        return set;
    }
    if (!index.isValid() || index.column() != StateColumn)
        return false;
    const int position = cellPosition(index.row(), index.column());
    m_Cells[position] = (m_Cells[position].toInt() + 1) % 3;
    markRowModified(index.row());
    emit dataChanged(index, index);
    emit headerDataChanged(Qt::Vertical, index.row(), index.row());
    return true;
}

QVariant BasemapModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section == StateColumn) {
        if (role == Qt::DisplayRole)
            return QString();
        if (role == Qt::DecorationRole)
            return QIcon(":/images/gv/power32.png");
    }
    return XBaseTableModel::headerData(section, orientation, role);
}

bool BasemapModel::RemoveRow(int row, const QModelIndex& parent)
{
    if (row < 0 || row >= rowCount())
        return false;
    beginRemoveRows(parent, row, row);
    const int first = statusPosition(row);
    for (int i = 0; i <= ColumnCount; ++i)
        m_Cells.removeAt(first);
    endRemoveRows();
    return true;
}

void BasemapModel::AddMap()
{
    AddBaseMapDialog dialog(m_dialog, m_settingsFile);
    if (dialog.exec() != QDialog::Accepted)
        return;
    OSMData e;
    e.checkState = 2;
    e.name = QString(dialog.leName->text()).replace('\t', ' ');
    e.serverURL = QString(dialog.leServer->text()).replace('\t', ' ');
    e.minZoomLevel = dialog.sbMinZoomLevel->value();
    e.maxZoomLevel = dialog.sbMaxZoomLevel->value();
    e.layer = dialog.sbLayer->value();
    e.opacity = dialog.sbOpacity->value();
    e.id = QUuid::createUuid().toString();
    e.comments = dialog.teComments->toPlainText();
    TileHostConsent::shared().allowChosenServer(e.serverURL);
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    appendEntry(e);
    endInsertRows();
}

void BasemapModel::ApplyToCatalogue()
{
    m_catalogue.clear();
    for (int row = 0; row < rowCount(); ++row) {
        const OSMData e = entryAt(row);
        m_catalogue.insert(e.id, e);
    }
}

bool BasemapModel::SaveAsDefault()
{
    QList<OSMData> rows;
    for (int row = 0; row < rowCount(); ++row) {
        OSMData e = entryAt(row);
        e.name = listFieldText(e.name);
        e.serverURL = listFieldText(e.serverURL);
        e.comments = listFieldText(e.comments);
        rows << e;
    }
    if (!writeBaseMapList(OwnBaseMapList::userPath(), commentLines, rows)) {
        showMessageBox(QStringLiteral("Failed to save the settings to the file:\n%1/basemaps.txt")
                           .arg(QFileInfo(OwnBaseMapList::userPath()).absolutePath()),
                       m_dialog);
        return false;
    }
    for (const OSMData& e : rows)
        TileHostConsent::shared().allowChosenServer(e.serverURL);  // the person's own list from now on
    showMessageBox("The settings have been saved and will be used as \ndefault settings for new sessions.",
                   m_dialog);
    return true;
}

void BasemapModel::LoadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    beginResetModel();
    m_Cells.clear();
    commentLines.clear();
    QStringList guids;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1Char('#'))) {
            commentLines << line;
            continue;
        }
        const QStringList parts = line.split(QLatin1Char('\t'));
        if (parts.size() < 9 || guids.contains(parts[7], Qt::CaseInsensitive))
            continue;
        guids << parts[7];
        m_Cells << 0 << parts[0] << parts[1] << parts[2] << parts[3].toInt() << parts[4].toInt() << parts[5].toInt()
                << parts[6].toInt() << parts[7] << parts[8];
    }
    endResetModel();
}
