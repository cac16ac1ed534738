/*
 * Edits the drain-return records of one cell in widgets that come partly from the field table and
 * partly from code here. The constructor has the base class build the table's rows, then adds the
 * return-flow group and the package option, and ends with the tab order. From then on showFields
 * copies a record of m_instances into the boxes and saveFields copies the boxes back, each after
 * its base version. Recipient indices are 0-based in the record and 1-based on screen.
 */
#include "gui/packages/drt/ModflowDRTDialog.h"

#include "core/model/ModelGrid.h"
#include "gui/packages/drt/DRTFieldForms.h"
#include "gui/packages/drt/DRTFieldForms.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

ModflowDRTDialog::ModflowDRTDialog(ZModflowPackage* package, const QList<ZModflowDRTCell>& instances, int layer,
                                   int row, int column, QWidget* parent, const QString& settingsFile)
    : ModflowRecordCellDialog(package, instances, layer, row, column, parent, settingsFile)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowDRTDialog");
    m_closesQuietly = true;
    label->setText(tr("Drain Cell 1/1"));
    label->setToolTip(tr("The location is given in [layer, row, column]."));
    buildRecordForm(DRTFieldForms::forms(), WhatsThisRule::None);
    // buildRecordForm must have run: formWidget looks the widgets up by the object names given in
    // DRTFieldForms.
    leCd = formWidget<QLineEdit>("leCd");
    leElevation = formWidget<QLineEdit>("leElevation");
    leBottomElevation = formWidget<QLineEdit>("leBottomElevation");
    pbConc = formWidget<QPushButton>("pbConc");
    sbParameterNumber->setMinimumWidth(60);
    propertiesGrid->addWidget(createReturnFlowGroup(), propertiesGrid->rowCount(), 0, 1, 2);

    cbActivateReturnFlow = new QCheckBox(tr("Activates the Return-flow Option of the Drain Return Package"));
    cbActivateReturnFlow->setObjectName(QStringLiteral("cbActivateReturnFlow"));
    cbActivateReturnFlow->setToolTip(tr("This option applies to the entire pacakge."));
    packageOptionBox = cbActivateReturnFlow;
    connect(cbActivateReturnFlow, &QCheckBox::stateChanged, this, &ModflowDRTDialog::ActivateReturnFlowStateChanged);

    finishRecordForm(tr("Drain Return Package"), 507, 424);
    // Relies on cbConc sitting directly in a group box with a vertical layout; the option then
    // goes in above it at index 0.
    auto* settings = qobject_cast<QGroupBox*>(cbConc->parentWidget());
    settings->setObjectName(QStringLiteral("groupBox_6"));
    settings->setToolTip(tr("Simulation Settings apply to the entire simulation."));
    static_cast<QVBoxLayout*>(settings->layout())->insertWidget(0, cbActivateReturnFlow);
    gbCellProperties->setObjectName(QStringLiteral("groupBox_5"));
    // Tabs go from the parameter number through the return flow to the concentrations.
    QWidget* previous = sbParameterNumber;
    for (QWidget* next : returnFlowFields() + QList<QWidget*>{pbConc}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

QList<QWidget*> ModflowDRTDialog::returnFlowFields() const
{
    return {cbIsReturnFlowOn, sbLayer, sbRow, sbColumn, sbFactor};
}

// The boxes and labels have no parent yet; they get one when the caller puts the line into the
// layout of a widget. Without a grid each count stays 1, so the boxes accept just 1.
ModflowDRTDialog::RecipientLine ModflowDRTDialog::createRecipientLine(
    const ModelGrid* grid, const std::function<const RecordFormPlace&(const RecordFieldForm&)>& placeOf)
{
    int ncol = 1, nrow = 1, nlay = 1;
    if (grid)
        grid->GetModelSize(ncol, nrow, nlay);
    const RecordFieldForms& forms = DRTFieldForms::forms();
    RecipientLine shown;
    shown.line = new QHBoxLayout;
    // The key must exist in DRTFieldForms, since its entry is dereferenced at once.
    const auto place = [&](const char* key, QWidget* box) {
        const RecordFormPlace& form = placeOf(*forms.form(key));
        box->setObjectName(QLatin1String(form.name()));
        box->setToolTip(forms.text(form.tip()));
        shown.line->addWidget(new QLabel(forms.text(form.label())));
        shown.line->addWidget(box);
    };
    const auto recipientBox = [](int count) {
        auto* box = new QSpinBox;
        box->setMinimumWidth(60);
        // A count of 3 gives 1 to 3; a count of 0 still gives the valid range 1 to 1.
        box->setRange(1, std::max(1, count));
        return box;
    };
    shown.layer = recipientBox(nlay);
    shown.row = recipientBox(nrow);
    shown.column = recipientBox(ncol);
    shown.proportion = new QDoubleSpinBox;
    const RecordField<ZModflowDRTCell>* proportion = ZModflowDRTCell::fields().find("ReturnFlowProportion");
    shown.proportion->setRange(proportion->lower(), proportion->upper());
    shown.proportion->setDecimals(3);
    shown.proportion->setSingleStep(0.1);
    place("LayerReturn", shown.layer);
    place("RowReturn", shown.row);
    place("ColumnReturn", shown.column);
    place("ReturnFlowProportion", shown.proportion);
    return shown;
}

QGroupBox* ModflowDRTDialog::createReturnFlowGroup()
{
    groupBox_4 = new QGroupBox(tr("Return Flow"));
    groupBox_4->setObjectName(QStringLiteral("groupBox_4"));
    groupBox_4->setFlat(true);
    cbIsReturnFlowOn = new QCheckBox(tr("Activate the Return-flow for the current Instance"));
    cbIsReturnFlowOn->setObjectName(QStringLiteral("cbIsReturnFlowOn"));
    cbIsReturnFlowOn->setToolTip(tr("Check this box to activate the return-flow for the current drain instance."));
    // The spelled-out return type keeps the place a reference; a by-value result would leave
    // createRecipientLine holding a reference to a destroyed copy.
    const RecipientLine recipient =
        createRecipientLine(m_grid, [](const RecordFieldForm& form) -> const RecordFormPlace& { return form.cellPlace(); });
    sbLayer = recipient.layer;
    sbRow = recipient.row;
    sbColumn = recipient.column;
    sbFactor = recipient.proportion;
    auto* layout = new QVBoxLayout(groupBox_4);
    layout->addWidget(cbIsReturnFlowOn);
    layout->addLayout(recipient.line);
    return groupBox_4;
}

void ModflowDRTDialog::ActivateReturnFlowStateChanged(int state)
{
    // The drain's own switch is among these fields, so it is disabled too, but its check mark and
    // the box values stay and are still saved.
    for (QWidget* widget : returnFlowFields())
        widget->setEnabled(state == Qt::Checked);
}

void ModflowDRTDialog::showFields(int index)
{
    ModflowRecordCellDialog::showFields(index);
    const ZModflowDRTCell& cell = m_instances.at(index);
    // The spin box limits what it is given: with 10 columns a stored index of 4 shows as 5, while
    // one of 12 shows as 10 and is saved back as 9.
    sbColumn->setValue(cell.ColumnReturn + 1);
    sbRow->setValue(cell.RowReturn + 1);
    sbLayer->setValue(cell.LayerReturn + 1);
    sbFactor->setValue(cell.ReturnFlowProportion);
    cbIsReturnFlowOn->setChecked(cell.IsReturnFlowOn);
}

void ModflowDRTDialog::saveFields(int index)
{
    ModflowRecordCellDialog::saveFields(index);
    ZModflowDRTCell& cell = m_instances[index];
    cell.ColumnReturn = sbColumn->value() - 1;
    cell.RowReturn = sbRow->value() - 1;
    cell.LayerReturn = sbLayer->value() - 1;
    cell.ReturnFlowProportion = sbFactor->value();
    cell.IsReturnFlowOn = cbIsReturnFlowOn->isChecked();
}
