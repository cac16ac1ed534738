/*
 * Lays out polygons as table rows and carries edited rows back into the model's own copy of the
 * list. The constructor fills the rows from that copy, and the package's list is not touched here.
 */
#include "gui/shapes/PolygonModel.h"

namespace {

ShapeTableColumns polygonColumns()
{
    ShapeTableColumns c;
    c.labels = QStringList{"On", "Vertex", "Hole", "Priority", "Name", "ID"};
    c.widths = {30, 80, 80, 80, 200, 200};
    c.cellToolTips = QStringList{
        "Check/uncheck boxes to turn on/off\nthe polygon", "Check/uncheck boxes to turn on/off\nthe display of the vertices.",
        "Check/uncheck boxes to set the state of the polygon.",
        "When applying overlapping ploygons to cells, the polygon with\nthe smallest priority number has the highest priority."};
    c.headerToolTips = QStringList{"Click to turn on/off all polygons",
                                   "Click to turn on/off the display\nof vertices of all polygons",
                                   "Check/uncheck boxes to set the state of all polygons."};
    // The first three labels are check boxes, so priority falls on column 3. This count must agree
    // with the labels and with the number of flags passed to appendRow().
    c.checkColumns = 3;
    return c;
}

}  // namespace

PolygonModel::PolygonModel(QObject* parent, const QList<ZPolygon2D>& polygons)
    : ShapeTableModel(parent, polygonColumns()), m_Polygons(polygons)
{
    SetupModelData();
}

bool PolygonModel::SetupModelData()
{
    startRows();
    for (const ZPolygon2D& p : m_Polygons)
        appendRow({p.isOn, p.showVertices, p.isHole}, p.priority, p.Name, p.m_id);
    finishRows();
    return true;
}

bool PolygonModel::UpdatePolygons()
{
    // The hole flag is the one check box that polylines do not have, so it is read here from
    // column 2 for each matched polygon.
    writeRowsInto(m_Polygons, [this](int row, ZPolygon2D& p) { p.isHole = checkedAt(row, 2); });
    return true;
}
