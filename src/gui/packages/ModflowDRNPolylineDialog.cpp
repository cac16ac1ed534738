#include "packages/ModflowDRNPolylineDialog.h"

#include "packages/ZModflowDRNPackage.h"

ModflowDRNPolylineDialog::ModflowDRNPolylineDialog(ZModflowData* model, QWidget* parent)
    : ModflowDRNShapeDialog(model, Shape::Polyline, parent)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowDRNPolylineDialog");
    ShapeTexts texts;
    texts.groupTitle = QStringLiteral("Vertex Properties");
    texts.conductanceLabel = QStringLiteral("<html><head/><body><p>Drain Conductance per Unit Length [LT<span style=\" "
                                            "vertical-align:super;\">-1</span>]:</p></body></html>");
    texts.conductanceTip = QStringLiteral("This value is interpolated to the cells along the polyline. \nFor each of "
                                          "those cells, the interpolated cell value is \nmultiplied with the length of "
                                          "the drain within the cell \nto obtain the drain conductance. ");
    texts.conductanceWhatsThis = QStringLiteral("This value is interpolated to the cells along the polyline. For each of "
                                                "those cells, the interpolated cell value is multiplied with the length "
                                                "of the drain within the cell to obtain the drain conductance.");
    texts.autoLayerTip = QStringLiteral("When Auto Layer Number is checked, the layer numbers of the cells along the "
                                        "\npolyline are determined by comparing the drain elevation with top/bottom "
                                        "\nelevations of model layers. Clear this box to assign the current layer "
                                        "\nnumber to cells along the polyline.");
    texts.width = 470;
    texts.height = 274;
    buildForm(texts);
}
