/*
 * Builds and runs the form that the two evapotranspiration cell dialogs share. A derived dialog
 * calls buildDialog, which makes the option box and the value rows, lets the dialog add its own
 * widgets and then connects the slots. It then calls start, which fills the rows through the
 * derived SetValues. The rows live in m_rows, and the public line edits and spin box are pointers
 * into them, so both stay null until buildDialog has run. OK and the apply buttons pass through
 * the same row checks before a value is used.
 */
#include "gui/packages/areal/ModflowETDialog.h"

#include "gui/forms/ModelUnitText.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "gui/packages/base/PackageDialogParts.h"
#include "gui/packages/areal/ArealDialogRows.h"
#include "gui/packages/areal/ArealPackageEditor.h"
#include "core/packages/areal/ZModflowETPackage.h"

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

namespace {

// What's This reads a tip on one line.
QString oneLine(QString tip)
{
    // The order matters: a break that follows a space is replaced first, so "a \nb" becomes "a b"
    // with one space, where replacing the bare break first would leave two. The final trim drops a
    // break at either end of the tip.
    return tip.replace(QStringLiteral(" \n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed();
}

}  // namespace

ModflowETDialog::ModflowETDialog(ModelPackageSet* packages, PackageKind packageKind, const QString& settingsGroup,
                                 const QList<double>& values, QWidget* parent, const QString& settingsFile)
    : XDialog(parent, settingsFile),
      m_package(packages ? packages->packageAs<ZModflowETPackage>(packageKind) : nullptr),
      m_values(values)
{
    m_bSilentClose = true;
    m_SettingsGroup = settingsGroup;
}

// Defaulted here and not in the header, because the unique_ptr to ArealDialogRows needs the
// complete type to delete it and the header only declares the class.
ModflowETDialog::~ModflowETDialog() = default;

void ModflowETDialog::buildDialog(const Texts& texts,
                                  const std::function<void(QGridLayout& options, QGridLayout& values)>& addOwn)
{
    setWindowTitle(texts.title);
    resize(texts.size);
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    QGridLayout* optionGrid = buildOptionBox(texts);
    QGridLayout* valueGrid = buildValueBox(texts);
    // The dialog's own widgets go in once both grids and m_rows exist, so the callback may use the
    // shared rows. The connections come last because layOutForm makes pbOK and pbCancel.
    addOwn(*optionGrid, *valueGrid);
    layOutForm();
    connectSharedSlots();
}

QGridLayout* ModflowETDialog::buildOptionBox(const Texts& texts)
{
    groupBox_3 = new QGroupBox(QStringLiteral("Simulation Settings"));
    groupBox_3->setObjectName(QStringLiteral("groupBox_3"));
    groupBox_3->setToolTip(QStringLiteral("Simulation Settings apply to the entire simulation."));
    groupBox_3->setWhatsThis(QStringLiteral("Simulation Settings apply to the entire simulation."));
    cbConnectionOption = new QComboBox;
    cbConnectionOption->setObjectName(QStringLiteral("cbConnectionOption"));
    // The position of an item is the option's number, 0 to 2. ConnectionOptionChanged relies on
    // the layer choice standing at index 1, so the items can't be reordered alone.
    cbConnectionOption->addItems(
        {QStringLiteral("ET is calculated only for cells in the top grid layer."),
         QStringLiteral("ET is calculated for cells in the layers defined by %1.").arg(texts.layerIndicator),
         QStringLiteral("ET is calculated for the highest variable-head cell in each vertical column. ")});
    cbConnectionOption->setToolTip(texts.optionToolTip);
    cbConnectionOption->setWhatsThis(oneLine(texts.optionToolTip));
    auto* optionGrid = new QGridLayout(groupBox_3);
    auto* optionLabel = new QLabel(QStringLiteral("ET Option (%1) [-]:").arg(texts.optionName));
    optionLabel->setObjectName(QStringLiteral("Qlabel_4"));
    optionGrid->addWidget(optionLabel, 0, 0);
    return optionGrid;
}

QGridLayout* ModflowETDialog::buildValueBox(const Texts& texts)
{
    Values = new QGroupBox(QStringLiteral("Cell Properties "));
    Values->setObjectName(QStringLiteral("Values"));
    auto* valueGrid = new QGridLayout(Values);
    // The package and its grid are dereferenced here, so buildDialog may run only for a package
    // that belongs to a model. texts.rows must follow the ValueRow order, since the row indices
    // below pick the widgets.
    m_rows = std::make_unique<ArealDialogRows>(m_package->arealArrays(), texts.rows,
                                               packageGridOf(m_package)->GetNumberOfLayers(), valueGrid,
                                               *texts.words, packageUnitsOf(m_package));
    const char* labelNames[ValueRowCount] = {"Qlabel_2", "Qlabel_3", "Qlabel_5", "Plabel_2", "Plabel"};
    for (int row = 0; row < ValueRowCount; ++row)
        m_rows->label(row)->setObjectName(QLatin1String(labelNames[row]));
    leETRate = m_rows->lineEdit(RateRow);
    leETSurface = m_rows->lineEdit(SurfaceRow);
    leETDepth = m_rows->lineEdit(DepthRow);
    sbParameterNumber = m_rows->spinBox(ParameterRow);
    sbParameterNumber->setMinimumWidth(80);
    pbApplyPN = m_rows->applyButton(ParameterRow);
    return valueGrid;
}

void ModflowETDialog::layOutForm()
{
    auto* layout = new QVBoxLayout(this);
    // The boxes were made without a parent; adding them to the dialog's layout makes the dialog
    // their owner.
    layout->addWidget(groupBox_3);
    layout->addWidget(Values);
    label = new QLabel(QStringLiteral("ET"));
    label->setObjectName(QStringLiteral("label"));
    label->setToolTip(QStringLiteral("The location is given in [layer, row, column]."));
    pbOK = new QPushButton(QStringLiteral("&OK"));
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbCancel = new QPushButton(QStringLiteral("&Cancel"));
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);
    layout->addWidget(label);
    layout->addItem(new QSpacerItem(20, 26, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addLayout(buttons);
}

void ModflowETDialog::connectSharedSlots()
{
    connect(pbOK, &QPushButton::clicked, this, &ModflowETDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ModflowETDialog::reject);
    connect(cbConnectionOption, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ModflowETDialog::ConnectionOptionChanged);
    // The row is captured by value, since the loop variable is gone when a button is clicked. The
    // button of DepthRow, for example, keeps 2 and applies value 2.
    for (int row = RateRow; row < ValueRowCount; ++row)
        connect(applyButton(row), &QPushButton::clicked, this, [this, row] { applyCheckedField(row); });
}

void ModflowETDialog::start(const QList<double>& values)
{
    // The buttons start hidden, and runArealEditor shows them again for a polygon or a vertex.
    // SetValues is pure virtual in this class, so start must be called from the derived dialog and
    // not from this constructor.
    ShowApplyButtons(false);
    XDialog::restoreState();
    SetValues(values);
}

void ModflowETDialog::showValueRows(const QList<double>& values)
{
    const ModelGrid* grid = packageGridOf(m_package);
    // The grid counts from 0 and the line from 1: row 4, column 0 reads [5, 1].
    label->setText(QStringLiteral("Cell [Row, Column] = [%1, %2]").arg(grid->currentRow + 1).arg(grid->currentColumn + 1));
    m_rows->show(values);
}

void ModflowETDialog::showOption(double option)
{
    // An option stored as 1.0 or 1.9 selects index 1. The combo box signals only a changed index,
    // so the slot is called directly as well; otherwise an option equal to the index already shown
    // would leave the layer row's state as it was.
    cbConnectionOption->setCurrentIndex(int(std::trunc(option)));
    ConnectionOptionChanged();
    leETRate->setFocus();
    leETRate->selectAll();
}

QList<double> ModflowETDialog::valueRows() const
{
    return m_rows->values();
}

QSpinBox* ModflowETDialog::layerSpin() const
{
    return m_rows->spinBox(LayerRow);
}

QPushButton* ModflowETDialog::applyButton(int row) const
{
    return m_rows->applyButton(row);
}

void ModflowETDialog::ShowApplyButtons(bool visible)
{
    if (m_rows)
        m_rows->showApplyButtons(visible);
}

bool ModflowETDialog::runAsEditor(const ZModflowArealPackage::EditRequest& request)
{
    // leETRate is set by buildValueBox, so a dialog that built no widgets returns false here
    // without being run.
    return leETRate && runArealEditor(*this, Values, leETRate, request);
}

void ModflowETDialog::ConnectionOptionChanged()
{
    if (m_rows)
        layerSpin()->setEnabled(cbConnectionOption->currentIndex() == 1);
}

bool ModflowETDialog::CheckETRate()
{
    return m_rows->check(RateRow, this);
}

bool ModflowETDialog::CheckETSurface()
{
    return m_rows->check(SurfaceRow, this);
}

bool ModflowETDialog::CheckETDepth()
{
    return m_rows->check(DepthRow, this);
}

bool ModflowETDialog::IsInputValid()
{
    // The chain stops at the first check that fails, so the later fields are not checked in that
    // pass.
    return CheckETRate() && CheckETSurface() && CheckETDepth();
}

void ModflowETDialog::accept()
{
    if (IsInputValid())
        XDialog::accept();
}

// A number field that holds no number applies nothing, as OK refuses it.
void ModflowETDialog::applyCheckedField(int index)
{
    if (m_rows->check(index, this))
        ApplyShapeValue(m_package, index, m_rows->value(index));
}
