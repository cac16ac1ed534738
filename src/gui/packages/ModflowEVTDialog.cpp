#include "gui/packages/ModflowEVTDialog.h"

#include "gui/packages/ArealFieldForms.h"
#include "gui/packages/PackageDialogParts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iterator>

ModflowEVTDialog::ModflowEVTDialog(ModelPackageSet* packages, const QList<double>& values, QWidget* parent,
                                   const QString& settingsFile)
    : ModflowETDialog(packages, PackageKind::EVT, values, parent, settingsFile)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowEVTDialog");
    if (!m_package)
        return;
    buildForm();
    connectSharedSlots();
    ShowApplyButtons(false);
    XDialog::restoreState();
    SetValues(values);
}

void ModflowEVTDialog::buildForm()
{
    Texts texts;
    texts.title = QStringLiteral("Evapotranspiration Package");
    texts.size = QSize(592, 319);
    texts.rows = ArealFieldForms::evt();
    texts.words = &ArealFieldForms::evtWords();
    texts.optionName = QStringLiteral("NEVTOP");
    texts.layerIndicator = QStringLiteral("IEVT");
    texts.optionToolTip =
        QStringLiteral("ET is calculated for one cell in each vertical column. The options \n"
                       "determine the cell within a column for which ET will be calculated.\n"
                       "The ET Option Code applies to the entire ET packge.\n");
    texts.optionWhatsThis =
        QStringLiteral("ET is calculated for one cell in each vertical column. The options determine the cell within "
                       "a column for which ET will be calculated. The ET Option Code applies to the entire ET packge.");

    QGridLayout* optionGrid = nullptr;
    QGridLayout* valueGrid = nullptr;
    buildSharedForm(texts, optionGrid, valueGrid);
    optionGrid->addWidget(cbConnectionOption, 0, 1);
    optionGrid->setColumnStretch(2, 1);
    valueGrid->setColumnStretch(3, 1);

    sbIEVT = layerSpin();
    pbApplyEVTR = applyButton(RateRow);
    pbApplySURF = applyButton(SurfaceRow);
    pbApplyEXDP = applyButton(DepthRow);
    pbApplyIEVT = applyButton(LayerRow);

    layOutForm();
    pbOK->setDefault(true);

    setTabOrder(cbConnectionOption, leETRate);
    QWidget* order[] = {leETRate,  pbApplyEVTR, leETSurface,       pbApplySURF, leETDepth, pbApplyEXDP,
                        sbIEVT,    pbApplyIEVT, sbParameterNumber, pbApplyPN,   pbOK,      pbCancel};
    for (int i = 0; i + 1 < int(std::size(order)); ++i)
        setTabOrder(order[i], order[i + 1]);
}

bool ModflowEVTDialog::SetValues(const QList<double>& values)
{
    if (!leETRate)
        return true;
    showValueRows(values);
    cbConnectionOption->setCurrentIndex(int(std::trunc(m_package->editValues(values).option(QStringLiteral("NEVTOP")))));
    focusFirstValue();
    return true;
}

QList<double> ModflowEVTDialog::GetValues() const
{
    if (!leETRate)
        return {};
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
