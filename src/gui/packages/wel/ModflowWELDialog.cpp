/*
 * Edits the wells of one model cell in a form generated from the WEL field descriptions. The base
 * builds the form and holds the records; this class picks out the well-specific widgets by object
 * name and limits what can be typed into them.
 */
#include "gui/packages/wel/ModflowWELDialog.h"

#include "gui/packages/wel/WELFieldForms.h"
#include <QDoubleValidator>

#include <limits>

ModflowWELDialog::ModflowWELDialog(ZModflowPackage* package, const QList<ZModflowWELCell>& instances, int layer, int row,
                                     int column, QWidget* parent, const QString& settingsFile)
    : ModflowRecordCellDialog(package, instances, layer, row, column, parent, settingsFile)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowWellDialog");
    buildRecordForm(WELFieldForms::forms(), WhatsThisRule::OneLine, true);
    // The widgets exist once buildRecordForm has run, and the names must match those given in
    // WELFieldForms.
    leInjectionRate = formWidget<QLineEdit>("leInjectionRate");
    leFluidDensity = formWidget<QLineEdit>("leFluidDensity");
    leWellName = formWidget<QLineEdit>("leWellName");
    pbConc = formWidget<QPushButton>("pbConc");
    finishRecordForm(QStringLiteral("Well Package"), 487, 303);
    constexpr double largest = std::numeric_limits<double>::max();
    // Density may not be negative, while the rate takes both signs because extraction is entered
    // as a negative value.
    leFluidDensity->setValidator(new QDoubleValidator(0.0, largest, 1000, leFluidDensity));
    leInjectionRate->setValidator(new QDoubleValidator(-largest, largest, 1000, leInjectionRate));
}
