/*
 * Fills in the polyline side of the shared shape list dialog: priority editor, write-back, zoom
 * signal and header questions. Only the two shared check boxes exist here, so the base's empty
 * applyOtherCheck() is left as it is.
 */
#include "gui/shapes/PolylineDialog.h"

#include "gui/widgets/SpinBoxDelegate.h"
#include "gui/widgets/XTableView.h"
#include "gui/shapes/XPolylineProxyModel.h"

#include <utility>

PolylineDialog::PolylineDialog(QWidget* parent, ZShapeCollection* package, QString settingsFile)
    : ShapeListDialog(parent, package, &ZShapeCollection::polylines, &ZShapeCollection::currentPolyline,
                      QStringLiteral("PolylineDialog"), QSize(609, 329), tr("Click to zoom to the selected polyline."),
                      std::move(settingsFile))
{
    m_SettingsGroup = QStringLiteral("PolylinePropertyDialog");
    // With no hole column, the priority sits at column 2, one place earlier than for polygons.
    table->setItemDelegateForColumn(2, new SpinBoxDelegate(1, 100000, 1, this));
    initialise(new XPolylineProxyModel(this));
}

void PolylineDialog::writeBack()
{
    auto* polylines = static_cast<PolylineModel*>(m_Model);
    // Brings the model's list up to date with its cells; the next line would otherwise copy the
    // old values.
    polylines->UpdatePolylines();
    shapes() = polylines->m_Polylines;
}

void PolylineDialog::emitZoom(int row)
{
    emit zoomToPolylineSignal(row);
}

QString PolylineDialog::headerQuestion(int section) const
{
    switch (section) {
    case 0: return tr("Turn all polylines:");
    case 1: return tr("Turn the display of all vertices:");
    default: return QString();
    }
}
