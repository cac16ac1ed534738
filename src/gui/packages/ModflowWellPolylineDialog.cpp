#include "packages/ModflowWellPolylineDialog.h"

ModflowWellPolylineDialog::ModflowWellPolylineDialog(ZModflowData* model, const QList<double>& conc, double rate,
                                                     double density, int parameterNumber, QWidget* parent)
    : ModflowWellShapeDialog(model, conc, rate, density, parameterNumber, parent)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowWellPolylineDialog");
    buildForm(QStringLiteral("Vertex Properties"), QStringLiteral("<html><head/><body><p>Flow Rate per Unit Length [L<span style=\" vertical-align:super;\">2</span>T<span style=\" vertical-align:super;\">-1</span>]:</p></body></html>"), QStringLiteral("Density of injected fluid. It is used by SEAWAT."));
}

void ModflowWellPolylineDialog::applyValue(int index, double value)
{
    XDialog::ApplyPolylineValue(m_model, m_package, m_pPolyline, m_nVertex, index, value);
}

void ModflowWellPolylineDialog::applyConcentrations(const QList<double>& conc)
{
    XDialog::ApplyPolylineValues(m_model, m_package, m_pPolyline, m_nVertex, conc, 3);
}
