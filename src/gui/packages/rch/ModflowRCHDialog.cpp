/*
 * Edits one set of recharge values and returns it as a list, leaving it to the caller to store the
 * result. edit() opens the dialog on a request, runs it through runArealEditor() and replaces the
 * request's values from GetValues(). The value rows live in m_rows, and the public widget pointers
 * refer to widgets made there, while NRCHOP has its own combo box. The apply buttons take a
 * shorter path: applyRow() checks one row and hands its value straight to the package.
 */
#include "gui/packages/rch/ModflowRCHDialog.h"

#include "gui/forms/ModelUnitText.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "gui/packages/base/PackageDialogParts.h"
#include "gui/packages/areal/ArealDialogRows.h"
#include "gui/packages/areal/ArealFieldForms.h"
#include "gui/packages/areal/ArealPackageEditor.h"
#include "core/packages/rch/ZModflowRCHPackage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

ModflowRCHDialog::ModflowRCHDialog(ModelPackageSet* packages, const QList<double>& values, QWidget* parent,
                                   const QString& settingsFile)
    : XDialog(parent, settingsFile),
      m_package(packages ? packages->packageAs<ZModflowRCHPackage>(PackageKind::RCH) : nullptr)
{
    // Leaves all widget pointers and m_rows null. The other methods and edit() test for this
    // state, so buildForm() may rely on having a package.
    if (!m_package)
        return;
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowRCHDialog");
    m_bSilentClose = true;
    buildForm();
    connect(pbOK, &QPushButton::clicked, this, &ModflowRCHDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ModflowRCHDialog::reject);
    connect(cbConnectionOption, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ModflowRCHDialog::ConnectionOptionChanged);
    connect(pbApplyRECH, &QPushButton::clicked, this, &ModflowRCHDialog::ApplyRECHClicked);
    connect(pbApplyIRCH, &QPushButton::clicked, this, &ModflowRCHDialog::ApplyIRCHClicked);
    connect(pbApplyPN, &QPushButton::clicked, this, &ModflowRCHDialog::ApplyPNClicked);
    // The buttons start hidden; a caller that edits a shape has to ask for them.
    ShowApplyButtons(false);
    XDialog::restoreState();
    // Needs the finished form and comes last, as it also places the focus. Although SetValues() is
    // virtual, a call from this constructor runs this class's version, not an override.
    SetValues(values);
}

// Defined here because the header only forward-declares ArealDialogRows, and unique_ptr needs the
// complete type to delete it.
ModflowRCHDialog::~ModflowRCHDialog() = default;

void ModflowRCHDialog::buildForm()
{
    setWindowTitle(QStringLiteral("Recharge Package"));
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    resize(628, 260);

    auto* settings = new QGroupBox(QStringLiteral("Simulation Settings"));
    cbConnectionOption = new QComboBox;
    cbConnectionOption->setObjectName(QStringLiteral("cbConnectionOption"));
    // Positions are the 0-based NRCHOP values, and ConnectionOptionChanged() depends on the IRCH
    // entry being at position 1.
    cbConnectionOption->addItems({QStringLiteral("Recharge is only applied to the top layer"),
                                  QStringLiteral("Vertical distribution of recharge is specified in IRCH"),
                                  QStringLiteral("Recharge is applied to the highest variable-head cell in each "
                                                 "vertical column")});
    auto* optionRow = new QHBoxLayout(settings);
    optionRow->addWidget(new QLabel(QStringLiteral("Recharge Option (NRCHOP):")));
    optionRow->addWidget(cbConnectionOption);
    optionRow->addStretch();

    gbCellProperties = new QGroupBox(QStringLiteral("Cell Properties"));
    m_rows = std::make_unique<ArealDialogRows>(m_package->arealArrays(), ArealFieldForms::rch(),
                                               packageGridOf(m_package)->GetNumberOfLayers(),
                                               new QGridLayout(gbCellProperties), ArealFieldForms::rchWords(),
                                               packageUnitsOf(m_package));
    // These pointers are shortcuts to widgets made by m_rows, each looked up by its row constant,
    // so m_rows has to be built first.
    leRechargeFlux = m_rows->lineEdit(ZModflowRCHPackage::Flux);
    sbIRCH = m_rows->spinBox(ZModflowRCHPackage::Layer);
    sbParameterNumber = m_rows->spinBox(ZModflowRCHPackage::ParameterNumber);
    sbParameterNumber->setMinimumWidth(60);
    pbApplyRECH = m_rows->applyButton(ZModflowRCHPackage::Flux);
    pbApplyIRCH = m_rows->applyButton(ZModflowRCHPackage::Layer);
    pbApplyPN = m_rows->applyButton(ZModflowRCHPackage::ParameterNumber);

    label = new QLabel(QStringLiteral("Recharge"));
    label->setObjectName(QStringLiteral("label"));
    label->setToolTip(QStringLiteral("The location is given in [layer, row, column]."));
    pbOK = new QPushButton(QStringLiteral("&OK"));
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbOK->setDefault(true);
    pbCancel = new QPushButton(QStringLiteral("&Cancel"));
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(settings);
    layout->addWidget(gbCellProperties);
    layout->addWidget(label);
    layout->addItem(new QSpacerItem(20, 26, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addLayout(buttons);

    // Each call places the second widget right after the first, so the calls must follow the chain
    // from its start. They come after the layouts because Qt links only widgets of the same
    // window.
    setTabOrder(leRechargeFlux, pbApplyRECH);
    setTabOrder(pbApplyRECH, sbIRCH);
    setTabOrder(sbIRCH, pbApplyIRCH);
    setTabOrder(pbApplyIRCH, sbParameterNumber);
    setTabOrder(sbParameterNumber, pbApplyPN);
    setTabOrder(pbApplyPN, pbOK);
    setTabOrder(pbOK, pbCancel);
    setTabOrder(pbCancel, cbConnectionOption);
}

bool ModflowRCHDialog::SetValues(const QList<double>& values)
{
    if (!leRechargeFlux)
        return true;
    const ModelGrid* grid = packageGridOf(m_package);
    // Grid positions count from 0 and are shown from 1: row 4, column 9 reads [5, 10].
    label->setText(QStringLiteral("Cell [Row, Column] = [%1, %2]").arg(grid->currentRow + 1).arg(grid->currentColumn + 1));
    m_rows->show(values);
    // The option comes out of a list of doubles, so its fraction is cut off to get an item
    // position: 1.0 selects the IRCH entry.
    cbConnectionOption->setCurrentIndex(int(std::trunc(m_package->editValues(values).option(QStringLiteral("NRCHOP")))));
    // Called directly because the combo box signals only a change: for NRCHOP 0 on a new form the
    // index is already 0, and IRCH would otherwise stay enabled.
    ConnectionOptionChanged();
    leRechargeFlux->selectAll();
    leRechargeFlux->setFocus();
    return true;
}

QList<double> ModflowRCHDialog::GetValues() const
{
    if (!leRechargeFlux)
        return {};
    // Starts from the values of the rows and then sets NRCHOP by name, because its combo box is
    // not one of the rows. Without widgets the result is an empty list.
    ArealEditValues values = m_package->editValues(m_rows->values());
    values.setOption(QStringLiteral("NRCHOP"), double(cbConnectionOption->currentIndex()));
    return values.list();
}

void ModflowRCHDialog::ShowApplyButtons(bool visible)
{
    if (m_rows)
        m_rows->showApplyButtons(visible);
}

void ModflowRCHDialog::ConnectionOptionChanged()
{
    // The layer counts only when the vertical distribution is given in IRCH. A disabled box keeps
    // its number.
    if (sbIRCH)
        sbIRCH->setEnabled(cbConnectionOption->currentIndex() == 1);
}

bool ModflowRCHDialog::CheckInputData()
{
    // Only the flux is free text and needs a check; layer and parameter number come from spin
    // boxes, which keep to their ranges.
    return CheckRechargeFlux();
}

bool ModflowRCHDialog::CheckRechargeFlux()
{
    // A dialog without rows has nothing to refuse and passes.
    return !m_rows || m_rows->check(ZModflowRCHPackage::Flux, this);
}

void ModflowRCHDialog::accept()
{
    if (CheckInputData())
        XDialog::accept();
}

// A flux that is no number applies nothing (as OK refuses it).
void ModflowRCHDialog::ApplyRECHClicked()
{
    applyRow(ZModflowRCHPackage::Flux);
}

void ModflowRCHDialog::ApplyIRCHClicked()
{
    applyRow(ZModflowRCHPackage::Layer);
}

void ModflowRCHDialog::ApplyPNClicked()
{
    applyRow(ZModflowRCHPackage::ParameterNumber);
}

void ModflowRCHDialog::applyRow(int row)
{
    // The check comes before the value is read, so a refused entry changes no cell. An accepted
    // one goes to the package without waiting for OK.
    if (m_rows->check(row, this))
        ApplyShapeValue(m_package, row, m_rows->value(row));
}

bool ModflowRCHDialog::edit(ZModflowRCHPackage& package, ZModflowRCHPackage::EditRequest& request, QWidget* parent)
{
    ModflowRCHDialog dialog(packageSetOf(&package), request.values, parent, packageSettingsFile(&package));
    // The null test has to come first, since the group box and the flux field passed on exist only
    // when the form was built. On false, the assignment of new values below is skipped.
    if (!dialog.leRechargeFlux || !runArealEditor(dialog, dialog.gbCellProperties, dialog.leRechargeFlux, request))
        return false;
    request.values = dialog.GetValues();
    return true;
}
