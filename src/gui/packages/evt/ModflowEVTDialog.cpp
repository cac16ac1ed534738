/*
 * Fills the shared ET form with the evapotranspiration package's words and passes six values
 * through it. The constructor builds the widgets before it hands over the values; edit() runs the
 * dialog and writes the list back only on acceptance. The ET option travels inside the list, so
 * GetValues() returns it together with the five others.
 */
#include "gui/packages/evt/ModflowEVTDialog.h"

#include "gui/packages/areal/ArealFieldForms.h"
#include "gui/packages/base/PackageDialogParts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <iterator>

ModflowEVTDialog::ModflowEVTDialog(ModelPackageSet* packages, const QList<double>& values, QWidget* parent,
                                   const QString& settingsFile)
    : ModflowETDialog(packages, PackageKind::EVT, QStringLiteral("Dialogs/ModflowEVTDialog"), values, parent,
                      settingsFile)
{
    // No package means no widgets; SetValues() and GetValues() recognise this by the null
    // leETRate.
    if (!m_package)
        return;
    buildForm();
    start(values);
}

void ModflowEVTDialog::buildForm()
{
    const QString optionHelp =
        QStringLiteral("ET is calculated for one cell in each vertical column. The options \n"
                       "determine the cell within a column for which ET will be calculated.\n"
                       "The ET Option Code applies to the entire ET packge.\n");
    buildDialog({QStringLiteral("Evapotranspiration Package"), QSize(592, 319), ArealFieldForms::evt(),
                 &ArealFieldForms::evtWords(), QStringLiteral("NEVTOP"), QStringLiteral("IEVT"), optionHelp},
                [this](QGridLayout& options, QGridLayout& values) {
                    options.addWidget(cbConnectionOption, 0, 1);
                    options.setColumnStretch(2, 1);
                    values.setColumnStretch(3, 1);
                });
    pbOK->setDefault(true);
    setTabOrder(cbConnectionOption, leETRate);
    // Each call links one neighbouring pair, so the 12 widgets need 11 calls. Tab thus goes from a
    // value to its own apply button and then to the next value.
    QWidget* order[] = {leETRate,      applyButton(RateRow),  leETSurface,       applyButton(SurfaceRow),
                        leETDepth,     applyButton(DepthRow), layerSpin(),       applyButton(LayerRow),
                        sbParameterNumber, pbApplyPN,         pbOK,              pbCancel};
    for (int i = 0; i + 1 < int(std::size(order)); ++i)
        setTabOrder(order[i], order[i + 1]);
}

bool ModflowEVTDialog::SetValues(const QList<double>& values)
{
    if (!leETRate)
        return true;
    showValueRows(values);
    // The package finds the option in the list by name, so its position is not repeated here.
    showOption(m_package->editValues(values).option(QStringLiteral("NEVTOP")));
    return true;
}

QList<double> ModflowEVTDialog::GetValues() const
{
    if (!leETRate)
        return {};
    // valueRows() knows nothing of the option, so the combo box's index is added by name: the
    // first choice is stored as 0, the second as 1.
    ArealEditValues values = m_package->editValues(valueRows());
    values.setOption(QStringLiteral("NEVTOP"), double(cbConnectionOption->currentIndex()));
    return values.list();
}

bool ModflowEVTDialog::edit(ZModflowEVTPackage& package, ZModflowEVTPackage::EditRequest& request, QWidget* parent)
{
    ModflowEVTDialog dialog(packageSetOf(&package), request.values, parent, packageSettingsFile(&package));
    if (!dialog.runAsEditor(request))
        return false;
    request.values = dialog.GetValues();
    return true;
}
