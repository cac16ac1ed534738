/*
 * Lays out polylines as table rows and carries edited rows back into the model's own copy of the
 * list. The constructor fills the rows at once, so the model is usable as soon as it exists.
 */
#include "gui/shapes/PolylineModel.h"

namespace {

ShapeTableColumns polylineColumns()
{
    ShapeTableColumns c;
    c.labels = QStringList{"On", "Vertex", "Priority", "Name", "ID"};
    c.widths = {27, 80, 80, 200, 200};
    c.cellToolTips = QStringList{
        "Check/uncheck boxes to turn on/off\nthe polyline", "Check/uncheck boxes to turn on/off\nthe display of the vertices",
        "When applying overlapping polylines to cells, the polyline with\nthe smallest priority number has the highest priority."};
    c.headerToolTips =
        QStringList{"Click to turn on/off all polylines", "Click to turn on/off the display\nof vertices of all polylines"};
    // Two check boxes put priority at column 2 and name at column 3; the flags given to
    // appendRow() must stay two as well.
    c.checkColumns = 2;
    c.checkColumnsShowText = true;  // the proxy sorts them by what they display
    return c;
}

}  // namespace

PolylineModel::PolylineModel(QObject* parent, const QList<ZBaseline2D>& polylines)
    : ShapeTableModel(parent, polylineColumns()), m_Polylines(polylines)
{
    SetupModelData();
}

bool PolylineModel::SetupModelData()
{
    startRows();
    for (const ZBaseline2D& p : m_Polylines)
        appendRow({p.isOn, p.showVertices}, p.priority, p.Name, p.m_id);
    finishRows();
    return true;
}

bool PolylineModel::UpdatePolylines()
{
    // The callback is empty because polylines have no check box beyond the two that both tables
    // share.
    writeRowsInto(m_Polylines, [](int, ZBaseline2D&) {});
    return true;
}
