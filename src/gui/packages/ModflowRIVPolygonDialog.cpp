#include "packages/ModflowRIVPolygonDialog.h"

#include "packages/ZModflowRIVPackage.h"

ModflowRIVPolygonDialog::ModflowRIVPolygonDialog(ZModflowData* model, const QList<double>& conc, QWidget* parent)
    : ModflowRIVShapeDialog(model, Shape::Polygon, conc, parent)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowRIVPolygonDialog");
    ShapeTexts texts;
    texts.groupTitle = QStringLiteral("Polygon Properties");
    texts.conductanceLabel = QStringLiteral("<html><head/><body><p>Riverbed Conductance per Unit Area [T<span style=\" "
                                            "vertical-align:super;\">-1</span>]:</p></body></html>");
    texts.conductanceTip = QStringLiteral("The hydraulic conductance of the riverbed of a cell within the polygon\n is "
                                          "obtained by multiplying this value with the area of the cell.");
    texts.conductanceLabelTip = texts.conductanceTip;
    texts.width = 509;
    texts.height = 385;
    buildForm(texts);
}
