/*
 * Sets up the well form for a polygon. The rate is entered per unit area, so its unit is L3/T
 * divided by L2, which gives the L/T in the label.
 */
#include "packages/ModflowWellPolygonDialog.h"

ModflowWellPolygonDialog::ModflowWellPolygonDialog(ZModflowData* model, const QList<double>& conc, double rate,
                                                     double density, int parameterNumber, QWidget* parent)
    : ModflowWellShapeDialog(model, Shape::Polygon, conc, rate, density, parameterNumber, parent)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowWellPolygonDialog");
    buildForm(QStringLiteral("Polygon Properties"), QStringLiteral("<html><head/><body><p>Flow Rate per Unit Area [LT<span style=\" vertical-align:super;\">-1</span>]:</p></body></html>"), QStringLiteral("This is density of injected fluid. It is used by SEAWAT."));
}
