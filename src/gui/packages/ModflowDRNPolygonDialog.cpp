#include "packages/ModflowDRNPolygonDialog.h"

#include "packages/ZModflowDRNPackage.h"

ModflowDRNPolygonDialog::ModflowDRNPolygonDialog(ZModflowData* model, QWidget* parent) : ModflowDRNShapeDialog(model, Shape::Polygon, parent)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowDRNPolygonDialog");
    ShapeTexts texts;
    texts.groupTitle = QStringLiteral("Polygon Properties");
    texts.conductanceLabel = QStringLiteral("<html><head/><body><p>Drain Conductance per Unit Area [T<span style=\" "
                                            "vertical-align:super;\">-1</span>]:</p></body></html>");
    texts.conductanceTip = QStringLiteral("Hydraulic conductance of a cell within the polygon is obtained by "
                                          "multiplying \nthis value with the area of the cell.");
    texts.autoLayerTip = QStringLiteral("When Auto Layer Number is checked, the layer numbers of the cells within the "
                                        "\npolygon are determined by comparing the drain elevation with top/bottom "
                                        "\nelevations of model layers. Clear this box to assign the current layer "
                                        "\nnumber to all cells within the polygon.");
    texts.autoLayerWhatsThis = QStringLiteral("When Auto Layer Number is checked, the layer numbers of the cells along "
                                              "the polygon are determined by comparing the drain elevation with "
                                              "top/bottom elevations of model layers. Clear this box to assign the "
                                              "current layer number to all cells within the polygon.");
    texts.width = 482;
    texts.height = 237;
    buildForm(texts);
}
