#include "packages/ModflowWellPolygonDialog.h"

ModflowWellPolygonDialog::ModflowWellPolygonDialog(ZModflowData* model, const QList<double>& conc, double rate,
                                                     double density, int parameterNumber, QWidget* parent)
    : ModflowWellShapeDialog(model, conc, rate, density, parameterNumber, parent)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowWellPolygonDialog");
    buildForm(QStringLiteral("Polygon Properties"), QStringLiteral("<html><head/><body><p>Flow Rate per Unit Area [LT<span style=\" vertical-align:super;\">-1</span>]:</p></body></html>"), QStringLiteral("This is density of injected fluid. It is used by SEAWAT."));
}

void ModflowWellPolygonDialog::applyValue(int index, double value)
{
    XDialog::ApplyPolygonValue(m_model, m_package, m_pPolygon, index, value);
}

void ModflowWellPolygonDialog::applyConcentrations(const QList<double>& conc)
{
    XDialog::ApplyPolygonValues(m_model, m_package, m_pPolygon, conc, 3);
}
