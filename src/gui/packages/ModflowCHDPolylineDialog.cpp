/*
 * Gives the shared CHD shape form the vertex title and its own wording for the last conversion
 * option, which keeps the same position.
 */
#include "packages/ModflowCHDPolylineDialog.h"

ModflowCHDPolylineDialog::ModflowCHDPolylineDialog(ZModflowData* model, QWidget* parent) : ModflowCHDShapeDialog(model, Shape::Polyline, parent)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowCHDPolylineDialog");
    buildForm(QStringLiteral("Vertex Properties"), QStringLiteral("No conversion: Input head values are reference head. "), true);
}
