/*
 * Edits copies of one grid cell's boundary instances and hands them back only on OK. edit builds
 * the dialog from the request, runs it and writes the results into the request. showFields and
 * saveFields move one instance between m_instances and the form rows, while the series and
 * concentration buttons change m_instances directly. The time list is the exception: its dialog
 * works on the package itself.
 */
#include "gui/packages/fhb/ModflowFHBDialog.h"

#include "gui/forms/ModelUnitText.h"

#include "gui/dialogs/ConcentrationDialog.h"
#include "gui/packages/base/PackageDialogParts.h"
#include "gui/packages/fhb/FHBTimeDialog.h"
#include "gui/packages/fhb/FHBTimeSeriesDialog.h"
#include "gui/packages/fhb/FHBFieldForms.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The button has no parent yet; the layout it is added to gives it one, and with it an owner.
QPushButton* editButton(const char* name, const QString& tip, const QString& whatsThis)
{
    auto* button = new QPushButton(QObject::tr("Edit..."));
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tip);
    button->setWhatsThis(whatsThis);
    button->setMinimumWidth(100);
    return button;
}

void setGroupTip(QWidget* group, const char* name, const QString& tip)
{
    group->setObjectName(QLatin1String(name));
    group->setToolTip(tip);
    group->setWhatsThis(tip);
}

}  // namespace

QString ModflowFHBDialog::timesLabelTip()
{
    return tr("BDTIM is an array of simulation times at which flow or head values are\nspecified for each of the "
              "specified-flow or specified-head cells.");
}

QString ModflowFHBDialog::timesButtonTip()
{
    return tr("Click this button to edit an array of simulation times at which \nflow or head values are specified "
              "for each of the specified-flow\nor specified-head cells. ");
}

ModflowFHBDialog::ModflowFHBDialog(ZModflowFHBPackage* package, const QList<ZModflowFHBCell>& instances, int layer,
                                   int row, int column, QWidget* parent, const QString& settingsFile)
    : ModflowListCellDialog(package, layer, row, column, parent, settingsFile),
      m_package(package),
      m_instances(instances),
      m_rows(FHBFieldForms::forms(), Rows::Form::Cell, m_units)
{
    setObjectName(QStringLiteral("ModflowFHBDialog"));
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowFHBDialog");
    m_closesQuietly = true;
    label->setText(tr("FHB Cell 1/1"));
    label->setToolTip(tr("The location is given in [layer, row, column]."));
    comboBox->setWhatsThis(comboBox->toolTip());
    const auto oneLine = [](const QString& tip) { return whatsThisOf(WhatsThisRule::OneLine, tip); };

    cbBoundary = m_rows.widget<QComboBox>("cbBoundary");
    cbFace = m_rows.widget<QComboBox>("cbFace");
    pbTimeSeries = m_rows.widget<QPushButton>("pbTimeSeries");
    label_TimeSeries = m_rows.rowOf(pbTimeSeries)->label;
    pbConc = m_rows.widget<QPushButton>("pbConc");
    for (QPushButton* button : {pbTimeSeries, pbConc}) {
        button->setAutoDefault(true);
        button->setMinimumWidth(100);
    }
    // The concentrations hold for the current stress period: a group of their own.
    auto* periodGroup = new QGroupBox(tr("Properties for Current Stress Period"));
    setGroupTip(periodGroup, "groupBox", tr("These properties are used for the current stress period"));
    auto* concRow = new QHBoxLayout(periodGroup);
    for (const Rows::Row& row : m_rows.rows()) {
        if (row.widget == pbConc) {
            concRow->addWidget(row.label);
            concRow->addWidget(row.widget);
        } else {
            propertiesGrid->addWidget(row.label, row.place->position(), 0);
            propertiesGrid->addWidget(row.widget, row.place->position(), 1);
        }
    }
    setGroupTip(gbCellProperties, "groupBox_3", tr("These properties are used for the entire simulation length"));

    pbBDTIM = editButton("pbBDTIM", timesButtonTip(), oneLine(timesButtonTip()));
    auto* times = new QWidget;
    auto* timesLayout = new QGridLayout(times);
    timesLayout->setContentsMargins(0, 0, 0, 0);
    auto* timesLabel = new QLabel(tr("Times of Specified Values (BDTIM):"));
    timesLabel->setObjectName(QStringLiteral("label_2"));
    timesLabel->setToolTip(timesLabelTip());
    timesLabel->setWhatsThis(oneLine(timesLabelTip()));
    timesLayout->addWidget(timesLabel, 0, 0);
    timesLayout->addWidget(pbBDTIM, 0, 1);

    connect(pbBDTIM, &QPushButton::clicked, this, &ModflowFHBDialog::BDTIMClicked);
    connect(pbTimeSeries, &QPushButton::clicked, this, &ModflowFHBDialog::TimeSeriesClicked);
    connect(pbConc, &QPushButton::clicked, this, &ModflowFHBDialog::ConcClicked);
    connect(cbBoundary, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ModflowFHBDialog::BoundaryTypeChanged);
    // Takes the times row as an argument, so that row is built first. The period group goes in
    // afterwards, one place behind gbCellProperties; were that box not in the layout, indexOf
    // would give -1 and the group would land on top.
    finishForm(tr("Flow and Head Boundary Package"), 594, 420, times);
    // The period's group stands below the cell's properties.
    if (auto* layout = qobject_cast<QVBoxLayout*>(this->layout()))
        layout->insertWidget(layout->indexOf(gbCellProperties) + 1, periodGroup);
    if (auto* settings = qobject_cast<QGroupBox*>(cbConc->parentWidget()))
        setGroupTip(settings, "groupBox_2", tr("Simulation Settings apply to the entire simulation."));
    chainTabs({pbBDTIM, cbConc, cbBoundary, cbFace, pbTimeSeries, pbConc}, false);
    // The signal comes only on a change of index, so the first state of the buttons and the label
    // has to be set by hand.
    BoundaryTypeChanged();
}

bool ModflowFHBDialog::edit(ZModflowFHBPackage& package, ZModflowFHBPackage::EditRequest& request, QWidget* parent)
{
    ModflowFHBDialog dialog(&package, request.cells, request.layer, request.row, request.column, parent,
                            packageSettingsFile(&package));
    dialog.cbConc->setChecked(request.includeConcentrations);
    if (request.role == ZModflowFHBPackage::EditRequest::Reset) {
        dialog.setWindowTitle(tr("Reset - ") + dialog.windowTitle());
        dialog.SetResetMode(true);
    }
    // On Cancel the request keeps its cells and flags as they came.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    request.cells = dialog.getInstances();
    request.includeConcentrations = dialog.cbConc->isChecked();
    request.wholeModel = dialog.comboBox->currentIndex() != 0;
    return true;
}

QList<ZModflowFHBCell> ModflowFHBDialog::getInstances() const
{
    // Only head and flow instances pass: of three with the types head, 0 and flow, two come back.
    // Setting the type to 0 thus takes an instance out on OK.
    return placedRecords(m_instances, [](const ZModflowFHBCell& c) {
        return c.mBDType == ZModflowFHBCell::SpecifiedHead || c.mBDType == ZModflowFHBCell::SpecifiedFlow;
    });
}

void ModflowFHBDialog::showFields(int index)
{
    m_rows.show(m_instances.at(index));
}

void ModflowFHBDialog::saveFields(int index)
{
    m_rows.save(m_instances[index]);
}

void ModflowFHBDialog::SaveInputData()
{
    ModflowListCellDialog::SaveInputData();
    // BDTIM is counted now and not at opening, because BDTIMClicked may have changed it meanwhile.
    // With four times, a series 5, 7 becomes 5, 7 and two NoValue marks; one of six values keeps
    // all six.
    const int times = package() ? package()->BDTIM.size() : 0;
    for (ZModflowFHBCell& c : m_instances) {
        while (c.var.size() < times)
            c.var << ModflowCell::NoValue;
        // The concentrations are filled up in the same way, but to the fixed species count,
        // whatever the number of times.
        while (c.conc.size() < ModflowCell::MaximumSpecies)
            c.conc << ModflowCell::NoValue;
    }
}

void ModflowFHBDialog::appendNewInstance()
{
    // The new instance takes the boundary type now in the box; its series and concentrations get
    // their full length in SaveInputData.
    m_instances << ZModflowFHBCell(m_layer, m_column, m_row, cbBoundary->currentIndex());
}

void ModflowFHBDialog::BDTIMClicked()
{
    // The time dialog writes BDTIM into the package on its own OK, so a later Cancel of this
    // dialog does not bring the old times back. Series already held keep their length until
    // SaveInputData or their next edit.
    FHBTimeDialog dialog(this, package(), settingsFilePath());
    dialog.exec();
}

void ModflowFHBDialog::TimeSeriesClicked()
{
    const int type = cbBoundary->currentIndex();
    // Type 0 has no series, and the editor needs both an instance to write to and the package's
    // times.
    if (type == 0 || !hasCurrentInstance() || !package())
        return;
    // The series is passed by reference: on OK it holds exactly one value per time, and it reaches
    // the caller only through getInstances.
    FHBTimeSeriesDialog::editSeries(this, type, package()->BDTIM, m_instances[currentIndex()].var,
                                   type == 1 ? tr("Head [L]") : tr("Flow Rate [L^3/T]"), settingsFilePath());
}

void ModflowFHBDialog::BoundaryTypeChanged()
{
    const int type = cbBoundary->currentIndex();
    pbTimeSeries->setEnabled(type > 0);
    pbConc->setEnabled(type > 0);
    const char* labels[] = {"Time Series", "Time Series of Specified-Head", "Time Series of Specified-Flow"};
    // labels has three entries and currentIndex is -1 when nothing is selected, so the index is
    // checked before the read; outside 0 to 2 the label keeps its text.
    if (type >= 0 && type <= 2)
        label_TimeSeries->setText(QLatin1String(labels[type]));
}

void ModflowFHBDialog::ConcClicked()
{
    if (!hasCurrentInstance())
        return;
    ConcentrationDialog dialog(this, m_cellPackage, m_instances.at(currentIndex()).conc, tr("Concentration"),
                               settingsFilePath());
    // Goes into the working copy; the request sees it only after this dialog's own OK.
    if (dialog.exec() == QDialog::Accepted)
        m_instances[currentIndex()].conc = dialog.getConcentrations();
}
