/*
 * Collects a value, an operation and filters for a cell-by-cell change of one package array, and
 * passes them to the package's ModifyData. Choosing a parameter runs setValue, which fills the
 * value and both search limits with the current cell's number. accept checks the entries in turn
 * and keeps the dialog open at the first bad one. It then either leaves layers and periods to a
 * package that has ownModify set, or walks through the layers itself, loading each before changing
 * it.
 */
#include "gui/dialogs/ModifyDataDialog.h"

#include "gui/forms/DataToolVariables.h"
#include "core/app/XEnum.h"
#include "core/interaction/UserInteraction.h"
#include "core/values/ValueFunctions.h"
#include "gui/dialogs/DataToolDialogs.h"
#include "core/model/PackageLayerData.h"
#include "core/model/ModelGrid.h"
#include "core/model/PackageKindTable.h"
#include "core/model/ZModflowPackage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

#include <utility>

namespace {

// The largest finite double; with its negative it stands for an unlimited search range when "All"
// is checked.
const double kModifyLargest = std::numeric_limits<double>::max();

// Blanks around the number are accepted, and numberOf strips them in the same way before it
// converts the text.
bool holdsNumber(const QLineEdit* edit)
{
    return isValidDouble(edit->text().simplified(), -kModifyLargest, kModifyLargest);
}

bool offersPeriodChoice(int type)
{
    PackageKind kind;
    // kind is set by kindOfType, so it may be read only after that call has succeeded; a type
    // without a kind offers no period choice.
    return PackageKindTable::kindOfType(type, kind) && PackageKindTable::info(kind).modifyOffersPeriod;
}

QString modifyOperationsTip()
{
    // Each row begins inside the bold span that the loop below opens, which is why it closes a tag
    // it does not open itself.
    const QStringList rows{
        QStringLiteral("Replace</span>: [Value]"),
        QStringLiteral("Add</span>: [Original Matrix] + [Value]"),
        QStringLiteral("Subtract</span>: [Original Matrix] - [Value]"),
        QStringLiteral("Multiply</span>: [Original Matrix] x [Value]"),
        QStringLiteral("Divide</span>: [Original Matrix] / [Value] if Value is not Zero"),
        QStringLiteral("Minimum</span>: min([Original Matrix], [Value]). "),
        QStringLiteral("Maximum</span>: max([Original Matrix], [Value]). . "),
        QStringLiteral("Average</span>: ([Original Matrix] + [Value]) / 2. "),
        QStringLiteral("Power</span>: [Original Matrix] ^ [Value]."),
    };
    QString tip = QStringLiteral("<html><head/><body><p>The final matrix is obtained by cell-by-cell calculation "
                                 "according to the selected option:</p>");
    for (const QString& row : rows)
        tip += QStringLiteral("<p><span style=\" font-weight:600;\">") + row + QStringLiteral("</p>");
    return tip + QStringLiteral("</body></html>");
}

}  // namespace

ModifyDataDialog::ModifyDataDialog(QWidget* parent, ZModflowPackage* edited, const ModelGrid* grid,
                                   QString settingsFile)
    : XDialog(parent, std::move(settingsFile)), m_grid(grid)
{
    WaitScope wait;
    m_SettingsGroup = QStringLiteral("Dialogs/ModifyDataDialog");
    buildForm();
    restoreState();
    m_package = edited;
    if (m_package)
        for (const auto& variable : DataToolVariables::of(m_package))
            cbParameter->addItem(variable.first, variable.second);
    DataToolDialogs::fillAreas(cbArea, m_package, QStringLiteral("Model Extent"), QStringLiteral("all"));
    // accept reads "All Layers" only from an enabled box, so disabling it here also keeps a
    // two-dimensional package to the current layer.
    cbLayer->setEnabled(m_package && !m_package->isTwoDimensional());
    // Starts on the last entry, "None (display only)", so that a manipulation has to be chosen on
    // purpose.
    cbManipulation->setCurrentIndex(cbManipulation->count() - 1);
    // The signals are not connected yet, so the fields for the first parameter are filled by a
    // direct call.
    setValue(0);
    connect(cbParameter, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ModifyDataDialog::setValue);
    connect(cbAll, &QCheckBox::stateChanged, this, &ModifyDataDialog::cbAllClicked);
    connect(pbOK, &QPushButton::clicked, this, &ModifyDataDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ModifyDataDialog::reject);
    const bool periods = m_package && offersPeriodChoice(m_package->getType());
    labelPeriod->setEnabled(periods);
    cbPeriod->setEnabled(periods);
}

void ModifyDataDialog::buildForm()
{
    setObjectName(QStringLiteral("ModifyDataDialog"));
    setWindowTitle(QStringLiteral("Modify Data"));
    resize(607, 431);
    cbParameter = new QComboBox;
    cbParameter->setMaxVisibleItems(20);
    cbParameter->setToolTip(QStringLiteral("Modification operation applies to the selected parameter"));
    cbParameter->setWhatsThis(cbParameter->toolTip());
    auto* parameterRow = new QHBoxLayout;
    parameterRow->setContentsMargins(0, 3, 0, 3);
    parameterRow->addWidget(new QLabel(QStringLiteral("Parameter:")));
    parameterRow->addWidget(cbParameter, 1);

    const QString rangeTip = QStringLiteral("The Min/Max value pair defines the search range.");
    leMin = new QLineEdit;
    leMax = new QLineEdit;
    for (QLineEdit* edit : {leMin, leMax}) {
        edit->setMinimumWidth(100);
        edit->setToolTip(rangeTip);
        edit->setWhatsThis(rangeTip);
    }
    cbAll = new QCheckBox(QStringLiteral("All"));
    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel(QStringLiteral("Min:")));
    range->addWidget(leMin);
    range->addWidget(new QLabel(QStringLiteral("  Max:")));
    range->addWidget(leMax);
    range->addWidget(cbAll);
    range->addStretch();
    cbArea = new QComboBox;
    cbArea->setMaxVisibleItems(20);
    cbArea->setToolTip(QStringLiteral("Modification operation applies to cell within the selected area."));
    cbArea->setWhatsThis(cbArea->toolTip() + QLatin1Char(' '));
    const QString layerTip = QStringLiteral("Modification operation applies to cell within the selected layer.");
    cbLayer = new QComboBox;
    // accept tells the choices apart by position, here and in the period box: index 1 means all.
    // The order of the entries must stay.
    cbLayer->addItems({QStringLiteral("Current Layer"), QStringLiteral("All Layers")});
    cbPeriod = new QComboBox;
    cbPeriod->addItems({QStringLiteral("Current Period"), QStringLiteral("All Periods")});
    for (QComboBox* box : {cbLayer, cbPeriod}) {
        box->setToolTip(layerTip);
        box->setWhatsThis(layerTip);
    }
    labelPeriod = new QLabel(QStringLiteral("Period:"));
    auto* filters = new QGroupBox(QStringLiteral("Filters"));
    filters->setFlat(true);
    auto* filterGrid = new QGridLayout(filters);
    filterGrid->addWidget(new QLabel(QStringLiteral("Search Range:")), 0, 0);
    filterGrid->addLayout(range, 0, 2);
    filterGrid->addWidget(new QLabel(QStringLiteral("Area:")), 1, 0);
    filterGrid->addWidget(cbArea, 1, 2);
    filterGrid->addWidget(new QLabel(QStringLiteral("Layer:")), 2, 0);
    filterGrid->addWidget(cbLayer, 2, 2);
    filterGrid->addWidget(labelPeriod, 3, 0);
    filterGrid->addWidget(cbPeriod, 3, 2);
    // Column 1 holds no widget and only makes a gap between the labels and the fields.
    filterGrid->setColumnMinimumWidth(1, 6);

    leValue = new QLineEdit;
    leValue->setToolTip(QStringLiteral("This value is used to modify the cell values."));
    leValue->setWhatsThis(leValue->toolTip());
    cbManipulation = new QComboBox;
    // The position in this list is the operation code given to ModifyData: Replace is 0, Add 1,
    // Divide 4 and the display entry 9. Inserting or moving an entry would change what the later
    // codes mean.
    cbManipulation->addItems({QStringLiteral("Replace"), QStringLiteral("Add"), QStringLiteral("Substract"),
                              QStringLiteral("Multiply"), QStringLiteral("Divide"), QStringLiteral("Minimum"),
                              QStringLiteral("Maximum"), QStringLiteral("Average"), QStringLiteral("Power"),
                              QStringLiteral("None (display only)")});
    cbManipulation->setToolTip(modifyOperationsTip());
    cbManipulation->setWhatsThis(cbManipulation->toolTip());
    auto* dataGroup = new QGroupBox(QStringLiteral("Data"));
    dataGroup->setFlat(true);
    auto* dataGrid = new QGridLayout(dataGroup);
    dataGrid->addWidget(new QLabel(QStringLiteral("Value:")), 0, 0);
    dataGrid->addWidget(leValue, 0, 1);
    dataGrid->addWidget(new QLabel(QStringLiteral("Manipulation:")), 1, 0);
    dataGrid->addWidget(cbManipulation, 1, 1);
    // The empty third column takes up the spare width, so the two fields are not stretched across
    // the dialog.
    dataGrid->setColumnStretch(2, 1);

    const DataToolDialogs::ButtonRow row = DataToolDialogs::buttonRow(false);
    pbOK = row.ok;
    pbCancel = row.cancel;
    pbOK->setAutoDefault(false);
    QHBoxLayout* buttons = row.layout;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(parameterRow);
    layout->addWidget(filters);
    layout->addWidget(dataGroup);
    layout->addStretch();
    layout->addLayout(buttons);
    // setTabOrder needs both widgets in the same window, so the chain is set after the layouts
    // have given the widgets to the dialog.
    setTabOrder(cbParameter, leMin);
    setTabOrder(leMin, leMax);
    setTabOrder(leMax, cbAll);
    setTabOrder(cbAll, cbArea);
    setTabOrder(cbArea, cbLayer);
    setTabOrder(cbLayer, cbPeriod);
    setTabOrder(cbPeriod, leValue);
    setTabOrder(leValue, cbManipulation);
    setTabOrder(cbManipulation, pbOK);
    setTabOrder(pbOK, pbCancel);
}

// index is the position in cbParameter and serves as the parameter number for GetCellValue, so the
// box must list the variables in the package's own order. Without a package or grid the fields
// show 0.
void ModifyDataDialog::setValue(int index)
{
    const double value =
        m_package && m_grid ? m_package->GetCellValue(m_grid->GetCurrentCellIndex3D(), index) : 0.0;
    // The text has at most 12 digits, so the exact number is kept beside it for numberOf.
    m_shown = {QString::number(value, 'G', 12), value};
    for (QLineEdit* edit : {leValue, leMin, leMax})
        edit->setText(m_shown.text);
}

void ModifyDataDialog::cbAllClicked(int state)
{
    // A state of 0 is unchecked. The limits keep their text while disabled and count again once
    // "All" is cleared.
    leMin->setEnabled(state == 0);
    leMax->setEnabled(state == 0);
}

// Text left as setValue wrote it gives back the exact number instead of the rounded one. A cell of
// 1/3 is shown as 0.333333333333; read from the text, that maximum would lie just below the cell's
// own value.
double ModifyDataDialog::numberOf(const QLineEdit* edit, const ShownNumber& shown) const
{
    return edit->text() == shown.text ? shown.value : edit->text().simplified().toDouble();
}

// Selects the bad text and puts the cursor there, so that typing replaces it at once.
bool ModifyDataDialog::refuse(QLineEdit* edit, const QString& message)
{
    UserInteraction::warning(message);
    edit->selectAll();
    edit->setFocus();
    return false;
}

void ModifyDataDialog::accept()
{
    const bool all = cbAll->isChecked();
    // The value is checked first and must be a number for each operation, even the display entry.
    if (!holdsNumber(leValue)) {
        refuse(leValue, QStringLiteral("Specified Value must be a numeric value."));
        return;
    }
    // With "All" checked the limits are not used, so whatever text they hold is accepted.
    if (!all && !holdsNumber(leMin)) {
        refuse(leMin, QStringLiteral("Min must be a numeric value."));
        return;
    }
    if (!all && !holdsNumber(leMax)) {
        refuse(leMax, QStringLiteral("Max must be a numeric value."));
        return;
    }
    const double minimum = all ? -kModifyLargest : numberOf(leMin, m_shown);
    const double maximum = all ? kModifyLargest : numberOf(leMax, m_shown);
    // Equal limits are allowed, and they are what setValue fills in: unchanged, they search for
    // the current cell's own value.
    if (!all && minimum > maximum) {
        refuse(leMin, QStringLiteral("Max must be greater or equal to Min."));
        return;
    }
    if (m_package && m_grid) {
        const QString key = cbParameter->currentData().toString();
        const int parameter = cbParameter->currentIndex();
        const int code = cbManipulation->currentIndex();
        const QString area = cbArea->currentData().toString();
        const double value = numberOf(leValue, m_shown);
        const int period = m_grid->currentStressPeriod;
        const int species = m_grid->currentSpeciesIndex;
        const bool allLayers = cbLayer->isEnabled() && cbLayer->currentIndex() == 1;
        // Such a package gets the whole job in one call, with the layer and period choices as
        // flags. The period box is read on this path only.
        if (m_package->ownModify) {
            const bool allPeriods = cbPeriod->isEnabled() && cbPeriod->currentIndex() == 1;
            m_package->ModifyData(key, parameter, code, area, value, minimum, maximum, m_grid->currentLayer, period,
                                  species, allLayers, allPeriods);
        } else if (allLayers) {
            // The layer's data is loaded before ModifyData changes it. A package without layer
            // data skips the loading but is still called once for each layer.
            for (int layer = 0; layer < m_grid->GetNumberOfLayers(); ++layer) {
                if (PackageLayerData* data = m_package->layerData())
                    data->LoadData(period, layer, species, true, false);
                m_package->ModifyData(key, parameter, code, area, value, minimum, maximum, layer, period, species,
                                      false, false);
            }
            // The loop leaves the last layer loaded, so the current one is loaded again. With
            // three layers and layer 1 current, the order is 0, 1, 2 and then 1.
            if (PackageLayerData* data = m_package->layerData())
                data->LoadData(period, m_grid->currentLayer, species, true, true);
        } else {
            m_package->ModifyData(key, parameter, code, area, value, minimum, maximum, m_grid->currentLayer, period,
                                  species, false, false);
        }
    }
    // Without a package or grid the dialog still closes as accepted, with nothing changed.
    XDialog::accept();
}
