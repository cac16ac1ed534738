/*
 * Sets up the GHB shape dialog for the vertices of a polyline, handing Shape::Polyline to the base
 * and supplying the title, labels, tips and size, with the conductance entered per unit length.
 */
#include "packages/ModflowGHBPolylineDialog.h"

#include "packages/ZModflowGHBPackage.h"

ModflowGHBPolylineDialog::ModflowGHBPolylineDialog(ZModflowData* model, const QList<double>& conc, QWidget* parent)
    : ModflowGHBShapeDialog(model, Shape::Polyline, conc, parent)
{
    // A group of its own, apart from the one the polygon dialog names.
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowGHBPolylineDialog");
    ShapeTexts texts;
    texts.groupTitle = QStringLiteral("Vertex Properties");
    texts.conductanceLabel = QStringLiteral("<html><head/><body><p>Boundary Conductance per Unit Length [LT<span style=\" "
                                            "vertical-align:super;\">-1</span>]:</p></body></html>");
    // The unit is L/T because the length brings in the second L: 0.5 entered where 40 of the
    // polyline lie within a cell stands for 0.5 * 40 = 20 [L2/T].
    texts.conductanceTip = QStringLiteral("The GHB Hydraulic conductance of a cell along the polyline is obtained by multiplying "
                                          "\nthis value with the length of the polyline within the cell.");
    texts.autoLayerTip = QStringLiteral("When Auto Layer Number is checked, the layer numbers of the cells along the \npolyline "
                                        "are determined by comparing the value of hydraulic head on external \nsource with "
                                        "top/bottom elevations of model layers. Clear this box to assign \nthe current layer "
                                        "number to all cells along the polyline.");
    texts.width = 482;
    texts.height = 358;
    buildForm(texts, QStringLiteral("Hydraulic Head on Boundary [L]:"));
}
