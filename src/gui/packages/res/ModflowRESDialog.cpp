/*
 * Edits a list of reservoir cells one at a time, along with the package's layer option. The
 * navigator works through callbacks: they load a cell into the rows, save the rows back to m_cells
 * and check the input before it is accepted. The cells stay in the dialog's own list until edit()
 * fetches them with GetValidCells() after OK, whereas NRESOP is written directly to the package by
 * SaveInputData().
 */
#include "gui/packages/res/ModflowRESDialog.h"

#include "gui/forms/RecordInstanceNavigator.h"
#include "core/values/ValueFunctions.h"
#include "gui/dialogs/ConcentrationDialog.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "gui/packages/base/PackageDialogParts.h"
#include "core/model/ZModflowDiscretization.h"
#include "gui/packages/res/RESFieldForms.h"
#include "gui/packages/res/RESStageDialog.h"
#include "core/packages/res/ZModflowRESPackage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

ModflowRESDialog::ModflowRESDialog(ModelPackageSet* packages, const QList<ZModflowRESCell>& cells, QWidget* parent,
                                   const QString& settingsFile)
    : XDialog(parent, settingsFile)
{
    m_package = packages ? packages->packageAs<ZModflowRESPackage>(PackageKind::RES) : nullptr;
    // Returns before any widget is made; edit() recognises this by the null sbReservoirNumber.
    if (!m_package)
        return;
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowRESDialog");
    m_cells = cells;
    buildForm();
    connectCommonSlots(this);
    connect(leLandSurfaceElevation, &QLineEdit::editingFinished, this,
            &ModflowRESDialog::LandSurfaceElevationEditingFinished);
    // Set before the first cell is shown, because a spin box clamps a value to the range it has at
    // that moment. The lower limit of 1 keeps the range usable even for a layer count of 0.
    sbIRESL->setMaximum(std::max(1, packageGridOf(m_package)->GetNumberOfLayers()));
    // An NRESOP outside 0 to 2 has no matching item, so the combo box keeps its current choice.
    if (m_package->NRESOP >= 0 && m_package->NRESOP <= 2)
        cbConnectionOption->setCurrentIndex(m_package->NRESOP);
    ShowInstance(0);
    enableAutoForOption();
    AutoLayerNumberChanged();
    XDialog::restoreState();
}

void ModflowRESDialog::buildForm()
{
    setWindowTitle(QStringLiteral("Reservoir Package"));
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    resize(525, 387);
    buildFields(Rows::Form::Cell, packageUnitsOf(m_package));
    QGroupBox* settings = buildSettings(false);

    auto* properties = new QGroupBox(QStringLiteral("Cell Properties"));
    auto* grid = new QGridLayout(properties);
    // Rows that belong to the settings group are passed over here, so that they do not end up
    // among the cell properties too.
    for (const Rows::Row& row : rows->rows()) {
        if (RESFieldForms::isSettingRow(*row.place))
            continue;
        grid->addWidget(row.label, row.place->position(), 0);
        grid->addWidget(row.widget, row.place->position(), 2);
    }

    // The callbacks capture this and index into m_cells, so the list must keep its size and order
    // while the navigator is in use.
    RecordInstanceNavigator::Instances instances;
    instances.count = [this] { return int(m_cells.size()); };
    instances.show = [this](int index) { showCell(index); };
    instances.save = [this](int index) { rows->save(m_cells[index]); };
    instances.acceptable = [this] { return CheckInputData(this); };
    instances.cell = [this](int& layer, int& row, int& column) {
        const ModelGrid* grid = packageGridOf(m_package);
        layer = grid->currentLayer;
        row = grid->currentRow;
        column = grid->currentColumn;
    };
    navigator = new RecordInstanceNavigator(this, instances, false);
    label = navigator->label;
    QHBoxLayout* buttons = navigator->buttonRow({pbStage, pbOK, pbCancel});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(settings);
    layout->addWidget(properties);
    layout->addWidget(label);
    layout->addStretch();
    layout->addLayout(buttons);

    QWidget* order[] = {sbReservoirNumber, leLandSurfaceElevation, leConductivity, leThickness, sbParameterNumber,
                        pbConc, navigator->pbPrevious, navigator->pbNext, pbStage, pbOK, pbCancel, cbConnectionOption, sbIRESL, cbAutoLayerNumber};
    // Links neighbours in the array, starting at 1 because each step looks back one place: the 14
    // widgets give 13 links.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

bool ModflowRESDialog::ShowInstance(int index)
{
    // The navigator exists only if the form was built, so the package test guards the call.
    return m_package && navigator->show(index);
}

int ModflowRESDialog::currentInstance() const
{
    return navigator ? navigator->index() : 0;
}

void ModflowRESDialog::showCell(int index)
{
    // Taken by reference on purpose: the concentrations filled in below have to land in m_cells.
    ZModflowRESCell& cell = m_cells[index];
    rows->show(cell);
    // Each cell brings its own elevation, so the automatic layer has to be worked out again after
    // the rows are loaded.
    ConnectionOptionChanged();
    // Concentrations marked as missing become 0.0 in the list itself, so they are also returned as
    // 0.0 after OK.
    for (double& value : cell.conc)
        if (value == ModflowCell::NoValue)
            value = 0.0;
    sbReservoirNumber->selectAll();
    sbReservoirNumber->setFocus();
}

void ModflowRESDialog::ConnectionOptionChanged()
{
    enableAutoForOption();
    AutoLayerNumberChanged();
}

void ModflowRESDialog::AutoLayerNumberChanged()
{
    const bool autoLayer = cbAutoLayerNumber->isChecked();
    // The layer can be typed only for the third option, and only while it is not derived from the
    // elevation.
    sbIRESL->setEnabled(cbConnectionOption->currentIndex() == 2 && !autoLayer);
    const double largest = std::numeric_limits<double>::max();
    const ModelGrid* grid = packageGridOf(m_package);
    if (!autoLayer || !isValidDouble(leLandSurfaceElevation->text(), -largest, largest) || !grid->discretization)
        return;
    // Column comes before row in this call. The layer found counts from 0, so 2 is shown as 3; a
    // negative result means no layer was found, and the box keeps its number.
    const int layer = grid->discretization->GetLayerAtElevation(grid->currentColumn, grid->currentRow,
                                                                Rows::value(*rows->rowOf(leLandSurfaceElevation)));
    if (layer >= 0)
        sbIRESL->setValue(layer + 1);
}

void ModflowRESDialog::LandSurfaceElevationEditingFinished()
{
    AutoLayerNumberChanged();
}

void ModflowRESDialog::SaveInputData()
{
    // With no current cell nothing is stored, not even the layer option.
    if (!navigator->hasCurrent())
        return;
    navigator->saveCurrent();
    m_package->NRESOP = cbConnectionOption->currentIndex();
}

QList<ZModflowRESCell> ModflowRESDialog::GetValidCells() const
{
    QList<ZModflowRESCell> valid;
    if (!m_package)
        return valid;
    const int ncol = packageGridOf(m_package)->GetNumberOfColumns();
    const int nrow = packageGridOf(m_package)->GetNumberOfRows();
    // Iterates over copies, so the indexes are set in the result and m_cells stays as it was.
    // Cells with a reservoir number of 0 or less are left out.
    for (ZModflowRESCell cell : m_cells) {
        if (cell.IRES <= 0)
            continue;
        // With 10 columns and 5 rows, a cell at row 2, column 3, layer 1, all counted from 0, gets
        // 2 * 10 + 3 = 23 in the plane and 23 + 50 = 73 in the grid.
        cell.cellindex2D = cell.Row * ncol + cell.Column;
        cell.cellindex3D = cell.cellindex2D + ncol * nrow * cell.Layer;
        valid.append(cell);
    }
    return valid;
}

void ModflowRESDialog::accept()
{
    if (!CheckInputData(this))
        return;
    SaveInputData();
    saveState();
    // Calls QDialog directly, bypassing XDialog::accept(), so the state is saved explicitly just
    // before.
    QDialog::accept();
}

void ModflowRESDialog::reject()
{
    saveState();
    QDialog::reject();
}

void ModflowRESDialog::StageClicked()
{
    // Receives the package itself rather than the cell list, so stage edits do not pass through
    // m_cells.
    RESStageDialog dialog(this, m_package, settingsFilePath());
    dialog.exec();
}

void ModflowRESDialog::ConcClicked()
{
    if (!navigator->hasCurrent())
        return;
    ConcentrationDialog dialog(this, m_package, m_cells.at(currentInstance()).conc,
                               QCoreApplication::translate("ConcentrationDialog", "Concentration"), settingsFilePath());
    // The concentrations return to the current cell only if that dialog was accepted; a cancel
    // leaves them alone.
    if (dialog.exec() == QDialog::Accepted)
        m_cells[currentInstance()].conc = dialog.getConcentrations();
}

bool ModflowRESDialog::edit(ZModflowRESPackage& package, ZModflowRESPackage::CellEditRequest& request, QWidget* parent)
{
    ModflowRESDialog dialog(packageSetOf(&package), request.cells, parent, packageSettingsFile(&package));
    if (!dialog.sbReservoirNumber)
        return false;
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint);
    dialog.setModal(true);
    if (request.reset)
        dialog.setWindowTitle(QStringLiteral("Reset - ") + dialog.windowTitle());
    dialog.cbConc->setChecked(request.includeConcentrations);
    dialog.sbReservoirNumber->setFocus();
    // On cancel the request keeps its cells and its concentration flag.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    request.includeConcentrations = dialog.cbConc->isChecked();
    // The list can be empty, when no cell has a positive reservoir number, and the result is still
    // true.
    request.cells = dialog.GetValidCells();
    return true;
}
