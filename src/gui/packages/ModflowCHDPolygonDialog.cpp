#include "packages/ModflowCHDPolygonDialog.h"

ModflowCHDPolygonDialog::ModflowCHDPolygonDialog(ZModflowData* model, QWidget* parent) : ModflowCHDShapeDialog(model, parent)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowCHDPolygonDialog");
    buildForm(QStringLiteral("Polygon Properties"), QStringLiteral("Input head values are reference head. No conversion."), false);
}

void ModflowCHDPolygonDialog::applyValue(int index, double value)
{
    XDialog::ApplyPolygonValue(m_model, m_package, m_pPolygon, index, value);
}
