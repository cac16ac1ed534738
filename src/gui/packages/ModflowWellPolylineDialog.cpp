/*
 * Sets up the well form for a polyline vertex. The rate is entered per unit length, so its unit is
 * L3/T divided by L, which gives the L2/T in the label.
 */
#include "packages/ModflowWellPolylineDialog.h"

ModflowWellPolylineDialog::ModflowWellPolylineDialog(ZModflowData* model, const QList<double>& conc, double rate,
                                                     double density, int parameterNumber, QWidget* parent)
    : ModflowWellShapeDialog(model, Shape::Polyline, conc, rate, density, parameterNumber, parent)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowWellPolylineDialog");
    buildForm(QStringLiteral("Vertex Properties"), QStringLiteral("<html><head/><body><p>Flow Rate per Unit Length [L<span style=\" vertical-align:super;\">2</span>T<span style=\" vertical-align:super;\">-1</span>]:</p></body></html>"), QStringLiteral("Density of injected fluid. It is used by SEAWAT."));
}
