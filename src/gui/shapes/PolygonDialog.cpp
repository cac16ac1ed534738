/*
 * Fills in what the shared shape list dialog leaves open for polygons: the hole check box, the
 * priority editor, the header questions and the zoom signal. The constructor sets up the table's
 * delegate and then calls initialise(), which builds the model.
 */
#include "gui/shapes/PolygonDialog.h"

#include "gui/widgets/SpinBoxDelegate.h"
#include "gui/widgets/XTableView.h"
#include "gui/shapes/XPolygonProxyModel.h"

#include <utility>

PolygonDialog::PolygonDialog(QWidget* parent, ZShapeCollection* package, QString settingsFile)
    : ShapeListDialog(parent, package, &ZShapeCollection::polygons, &ZShapeCollection::currentPolygon,
                      QStringLiteral("PolygonDialog"), QSize(615, 338), tr("Click to zoom to the selected polygon."),
                      std::move(settingsFile))
{
    m_SettingsGroup = QStringLiteral("PolygonPropertyDialog");
    // Column 3 is the priority; the editor's bounds match the 1 to 100000 that the model's
    // IsValidValue() accepts.
    table->setItemDelegateForColumn(3, new SpinBoxDelegate(1, 100000, 1, this));
    initialise(new XPolygonProxyModel(this));
}

void PolygonDialog::applyOtherCheck(ZPolygon2D& polygon, int, bool checked)
{
    polygon.isHole = checked;
}

void PolygonDialog::writeBack()
{
    auto* polygons = static_cast<PolygonModel*>(m_Model);
    // The model's own list lags behind its cells until this call, so it must come before the copy
    // into the package.
    polygons->UpdatePolygons();
    shapes() = polygons->m_Polygons;
}

void PolygonDialog::emitZoom(int row)
{
    emit zoomToPolygonSignal(row);
}

QString PolygonDialog::headerQuestion(int section) const
{
    switch (section) {
    case 0: return tr("Turn all polygons:");
    case 1: return tr("Turn the display of all vertices:");
    case 2: return tr("Set all polygons as hole:");
    default: return QString();
    }
}
