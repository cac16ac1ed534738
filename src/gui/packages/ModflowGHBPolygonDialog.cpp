/*
 * Sets up the GHB shape dialog for a polygon, handing Shape::Polygon to the base and supplying the
 * title, labels, tips and size, with the conductance entered per unit area.
 */
#include "packages/ModflowGHBPolygonDialog.h"

#include "packages/ZModflowGHBPackage.h"

ModflowGHBPolygonDialog::ModflowGHBPolygonDialog(ZModflowData* model, const QList<double>& conc, QWidget* parent)
    : ModflowGHBShapeDialog(model, Shape::Polygon, conc, parent)
{
    // A group of its own, apart from the one the polyline dialog names.
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowGHBPolygonDialog");
    ShapeTexts texts;
    texts.groupTitle = QStringLiteral("Polygon Properties");
    texts.conductanceLabel = QStringLiteral("<html><head/><body><p>Boundary Conductance per Unit Area [T<span style=\" "
                                            "vertical-align:super;\">-1</span>]:</p></body></html>");
    // The unit is 1/T because the area brings in the L2: 0.02 entered for a cell of 100 by 50
    // stands for 0.02 * 5000 = 100 [L2/T].
    texts.conductanceTip = QStringLiteral("The GHB hydraulic conductance of a cell within the polygon is \nobtained by multiplying "
                                          "this value with the area of the cell.");
    texts.autoLayerTip = QStringLiteral("When Auto Layer Number is checked, the layer numbers of the cells within the \npolygon "
                                        "are determined by comparing the value of hydraulic head on external \nsource with "
                                        "top/bottom elevations of model layers. Clear this box to assign \nthe current layer "
                                        "number to all cells within the polygon.");
    texts.width = 474;
    texts.height = 360;
    buildForm(texts, QStringLiteral("Hydraulic Head on Boundary  [L]:"));
}
