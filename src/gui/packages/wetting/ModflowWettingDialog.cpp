/*
 * Edits three model-wide rewetting settings and one wetting threshold, passed in and out as a list
 * of four numbers. The constructor builds the form, fills it through SetValues and restores the
 * stored dialog state; GetValues reads the widgets back. OK closes the dialog after the threshold
 * passes its check, while the optional Apply button hands a checked threshold to a bound function
 * and leaves the dialog open. With a null grid no form is built, and the widget pointers stay
 * null.
 */
#include "gui/packages/wetting/ModflowWettingDialog.h"

#include "gui/widgets/MessageFunctions.h"
#include "core/values/ValueFunctions.h"
#include "core/model/ModelGrid.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

ModflowWettingDialog::ModflowWettingDialog(const ModelGrid* grid, const QList<double>& values, QWidget* parent,
                                           const QString& settingsFile)
    : XDialog(parent, settingsFile), m_grid(grid), m_values(values)
{
    // Stops before any widget is made; the other methods recognise this state by their null widget
    // pointers.
    if (!grid)
        return;
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowWettingDialog");
    buildForm();
    // Stays hidden until bindApply supplies a function for it to call.
    pbApplyWettingThreshold->hide();
    connect(pbOK, &QPushButton::clicked, this, &ModflowWettingDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ModflowWettingDialog::reject);
    connect(pbApplyWettingThreshold, &QPushButton::clicked, this, &ModflowWettingDialog::ApplyWettingThresholdClicked);
    SetValues(values);
    // Comes last, so that the initial size set in buildForm does not override a stored one.
    XDialog::restoreState();
}

void ModflowWettingDialog::buildForm()
{
    resize(402, 258);
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    auto* settings = new QGroupBox(QStringLiteral("Simulation Settings"));
    settings->setToolTip(QStringLiteral("Simulation Settings apply to the entire simulation."));
    settings->setWhatsThis(settings->toolTip());
    sbIWETIT = new QSpinBox;
    sbIWETIT->setObjectName(QStringLiteral("sbIWETIT"));
    // The interval starts at 1; a smaller number given to SetValues is raised to 1 by the spin
    // box.
    sbIWETIT->setRange(1, 999999999);
    sbIWETIT->setToolTip(QStringLiteral("This is the iteration interval for attempting to wet cells. Wetting is \n"
                                        "attempted every IWETIT iteration. If the PCG solver is used, this \n"
                                        "applies to outer iterations, not inner iterations."));
    sbWETFCT = new QDoubleSpinBox;
    sbWETFCT->setObjectName(QStringLiteral("sbWETFCT"));
    // The decimals must be set before the range: a double spin box rounds its limits to its
    // decimals, and the default of two would turn the minimum 1e-05 into 0.
    sbWETFCT->setDecimals(5);
    sbWETFCT->setRange(1e-05, 1e9);
    sbWETFCT->setToolTip(QStringLiteral("This is used in the calculation of the initial head at \n"
                                        "a cell that is converted from dry to wet."));
    cbIHDWET = new QComboBox;
    cbIHDWET->setObjectName(QStringLiteral("cbIHDWET"));
    // The item index is the IHDWET value, so the order is fixed. With BOT 10, WETFCT 0.5, hn 14
    // and THRESH 1, index 0 gives 10 + 0.5 * 4 = 12 and index 1 gives 10 + 0.5 * 1 = 10.5.
    cbIHDWET->addItems({QStringLiteral("h = BOT + WETFCT * (hn - BOT)"), QStringLiteral("h = BOT + WETFCT * THRESH")});
    cbIHDWET->setToolTip(QStringLiteral("This determines which equation is used to define the initial head at \n"
                                        "cells that become wet, where BOT is the cell bottom elevation, hn is \n"
                                        "the head at the neighboring cell, and THRESH is the wettting threshold."));
    auto* settingsForm = new QFormLayout(settings);
    settingsForm->addRow(QStringLiteral("Interval (IWETIT):"), sbIWETIT);
    settingsForm->addRow(QStringLiteral("Factor (WETFCT):"), sbWETFCT);
    settingsForm->addRow(QStringLiteral("Initial Head at Rewetted Cells:"), cbIHDWET);

    auto* cell = new QGroupBox(QStringLiteral("Cell Properties "));
    leWettingThreshold = new QLineEdit;
    leWettingThreshold->setObjectName(QStringLiteral("leWettingThreshold"));
    leWettingThreshold->setToolTip(QStringLiteral("When the head at an adjacent cell equals or exceeds BOT + |THRESH| \n"
                                                  "of a dry cell, the dry cell is wetted."));
    pbApplyWettingThreshold = new QPushButton(QIcon(QStringLiteral(":/images/apply.png")), QString());
    pbApplyWettingThreshold->setObjectName(QStringLiteral("pbApplyWettingThreshold"));
    pbApplyWettingThreshold->setMaximumSize(24, 24);
    // Push buttons in a dialog are auto-default in Qt, so Return in the threshold field could
    // otherwise press Apply.
    pbApplyWettingThreshold->setAutoDefault(false);
    pbApplyWettingThreshold->setToolTip(QStringLiteral("Apply the value to the grid cells."));
    auto* cellRow = new QHBoxLayout(cell);
    cellRow->addWidget(new QLabel(QStringLiteral("Wetting Threshold (THRESH):")));
    cellRow->addWidget(leWettingThreshold);
    cellRow->addWidget(pbApplyWettingThreshold);

    label = new QLabel;
    label->setObjectName(QStringLiteral("label"));
    label->setToolTip(QStringLiteral("The location is given in [layer, row, column]."));
    comboBox = new QComboBox;
    comboBox->setObjectName(QStringLiteral("comboBox"));
    // The index tells the caller the scope, 0 for the current layer and 1 for the entire model;
    // nothing in this class acts on it.
    comboBox->addItems({QStringLiteral("Apply to Current Layer"), QStringLiteral("Apply to Entire Model")});
    comboBox->setToolTip(QStringLiteral("Determines whether the specified value is applied to the cells of the current "
                                        "layer or the entire model when OK is clicked."));
    pbOK = new QPushButton(QStringLiteral("&OK"));
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbCancel = new QPushButton(QStringLiteral("&Cancel"));
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(comboBox);
    buttons->addStretch();
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);

    // The widgets were created without a parent. Installing this layout on the dialog makes them
    // its children, so they are deleted with it.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(settings);
    layout->addWidget(cell);
    layout->addWidget(label);
    layout->addLayout(buttons);
}

// Fills the form from [IWETIT, WETFCT, IHDWET, threshold]. A list with fewer than four entries
// changes nothing.
void ModflowWettingDialog::SetValues(const QList<double>& values)
{
    // The form exists only if the constructor was given a grid, so passing this test also means
    // that m_grid is not null below.
    if (!sbIWETIT || values.size() < 4)
        return;
    const ModelGrid* grid = m_grid;
    // Grid indices count from 0 and the label from 1: layer 0, row 4, column 9 reads Cell [1, 5,
    // 10].
    label->setText(QStringLiteral("Cell [%1, %2, %3]")
                       .arg(grid->currentLayer + 1)
                       .arg(grid->currentRow + 1)
                       .arg(grid->currentColumn + 1));
    sbIWETIT->setValue(int(values.at(0)));
    sbWETFCT->setValue(values.at(1));
    cbIHDWET->setCurrentIndex(int(values.at(2)));
    // Twelve significant digits hide binary rounding, so 0.1 appears as 0.1 and not as
    // 0.10000000000000001.
    leWettingThreshold->setText(QString::number(values.at(3), 'G', 12));
    leWettingThreshold->setFocus();
    // With the text selected and focused, typing replaces the old threshold at once.
    leWettingThreshold->selectAll();
}

QList<double> ModflowWettingDialog::GetValues() const
{
    // Without a form the caller gets back the list it passed to the constructor.
    if (!sbIWETIT)
        return m_values;
    // Same order as SetValues takes. The threshold is converted without a check here, so
    // CheckThreshold has to come first.
    return {double(sbIWETIT->value()), sbWETFCT->value(), double(cbIHDWET->currentIndex()),
            toDoubleOrZero(leWettingThreshold->text())};
}

bool ModflowWettingDialog::CheckThreshold()
{
    const QString text = leWettingThreshold ? leWettingThreshold->text() : QString();
    // The lower limit is lowest(), since min() is the smallest positive double and would refuse
    // negative thresholds. The sign is allowed: with BOT 10, both 0.5 and -0.5 wet a dry cell once
    // a neighbouring head reaches 10.5.
    if (!text.trimmed().isEmpty() &&
        isValidDouble(text, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max()))
        return true;
    showMessageBox(QStringLiteral("Wetting Threshold must be a numeric value."), this);
    // The null test covers a dialog without a form, whose empty text also ends here.
    if (leWettingThreshold) {
        leWettingThreshold->selectAll();
        leWettingThreshold->setFocus();
    }
    return false;
}

void ModflowWettingDialog::accept()
{
    // CheckValues is virtual, so a subclass can add checks; on failure the dialog stays open with
    // the input intact.
    if (CheckValues())
        XDialog::accept();
}

void ModflowWettingDialog::bindApply(const std::function<void(double)>& apply)
{
    // An empty function unbinds and hides the button again.
    m_apply = apply;
    if (pbApplyWettingThreshold)
        pbApplyWettingThreshold->setVisible(bool(apply));
}

// The same check as OK: a text that is no number applies nothing.
void ModflowWettingDialog::ApplyWettingThresholdClicked()
{
    if (!CheckThreshold())
        return;
    // The slot is public and can be called while nothing is bound. Only the threshold is passed
    // on; the three model-wide settings leave through GetValues.
    if (m_apply)
        m_apply(toDoubleOrZero(leWettingThreshold->text()));
}
