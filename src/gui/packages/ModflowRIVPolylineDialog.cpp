#include "packages/ModflowRIVPolylineDialog.h"

#include "packages/ZModflowRIVPackage.h"

ModflowRIVPolylineDialog::ModflowRIVPolylineDialog(ZModflowData* model, const QList<double>& conc, QWidget* parent)
    : ModflowRIVShapeDialog(model, Shape::Polyline, conc, parent)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowRIVPolylineDialog");
    ShapeTexts texts;
    texts.groupTitle = QStringLiteral("Vertex Properties");
    texts.conductanceLabel = QStringLiteral("Riverbed Conductance per Unit Length [L/T]:");
    texts.conductanceLabelTip = QStringLiteral("Hydraulic conductance of a cell along the polyline is obtained by "
                                               "multiplying \nthis value with the length of the polyline within the cell.");
    texts.conductanceTip = QStringLiteral("The hydraulic conductance of a cell along the polyline is obtained by "
                                          "multiplying \nthis value with the length of the polyline within the cell.");
    texts.autoLayerTip = QStringLiteral("When Auto Layer Number is checked, the layer numbers of the cells along the "
                                        "\npolyline are determined by comparing the elevation of the riverbed with "
                                        "top/bottom \nelevations of model layers. Clear this box to assign the current "
                                        "layer \nnumber to cells along the polyline.");
    texts.concBoxInTabOrder = true;
    texts.width = 500;
    texts.height = 392;
    buildForm(texts);
}
