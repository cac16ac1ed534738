#include "packages/ModflowCHDPolylineDialog.h"

ModflowCHDPolylineDialog::ModflowCHDPolylineDialog(ZModflowData* model, QWidget* parent) : ModflowCHDShapeDialog(model, parent)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowCHDPolylineDialog");
    buildForm(QStringLiteral("Vertex Properties"), QStringLiteral("No conversion: Input head values are reference head. "), true);
}

void ModflowCHDPolylineDialog::applyValue(int index, double value)
{
    XDialog::ApplyPolylineValue(m_model, m_package, m_pPolyline, m_nVertex, index, value);
}
