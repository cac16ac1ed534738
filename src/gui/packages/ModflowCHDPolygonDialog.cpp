/*
 * Gives the shared CHD shape form the polygon's settings group and texts; the last conversion
 * option is worded as in the cell dialog.
 */
#include "packages/ModflowCHDPolygonDialog.h"

ModflowCHDPolygonDialog::ModflowCHDPolygonDialog(ZModflowData* model, QWidget* parent) : ModflowCHDShapeDialog(model, Shape::Polygon, parent)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowCHDPolygonDialog");
    buildForm(QStringLiteral("Polygon Properties"), QStringLiteral("Input head values are reference head. No conversion."), false);
}
