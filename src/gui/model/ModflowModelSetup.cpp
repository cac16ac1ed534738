/*
 * Sets up a model from an existing MODFLOW name file, reusing the new-model dialog with the rows
 * the file decides hidden or disabled. The caller's model is handed over in initialize; choosing a
 * file empties that model, gives it an id, opens its import log and reads the basic files into it,
 * after which the fields show what was read. The path field is filled only by a successful import,
 * and OK depends on it. finalize then writes the remaining choices back into the model.
 */
#include "gui/model/ModflowModelSetup.h"

#include "gui/app/LastFolder.h"
#include "core/tree/ZItemLink.h"
#include "gui/widgets/MessageFunctions.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

const int kDefaultValuesTab = 2;

QString general6(double value)
{
    return QString::number(value, 'g', 6);
}

}  // namespace

ModflowModelSetup::ModflowModelSetup(QWidget* parent, bool geographic, Qt::WindowFlags flags)
    : NewModelDialog(parent, geographic, flags)
{
    setObjectName(QStringLiteral("ModflowModelSetup"));
    setWindowTitle(tr("Import Model"));
    resize(810, 604);

    auto* group = new QGroupBox(tr("Model Name File"), this);
    auto* row = new QHBoxLayout(group);
    leNameFile = new QLineEdit(group);
    leNameFile->setObjectName(QStringLiteral("leNameFile"));
    leNameFile->setReadOnly(true);
    leNameFile->setPlaceholderText(tr("Click [...] to select a name file"));
    leNameFile->setToolTip(tr("The Name File contains the names of most of the input and output files used in a model "
                              "simulation and controls\nwhether or not parts of the model program are active."));
    pbNameFile = new QPushButton(QStringLiteral("..."), group);
    pbNameFile->setObjectName(QStringLiteral("pbNameFile"));
    pbNameFile->setToolTip(tr("Click to select a Name File"));
    // An auto-default button in a dialog can be pressed by the Enter key, which would open the
    // file chooser unasked.
    pbNameFile->setAutoDefault(false);
    const int side = leNameFile->sizeHint().height();
    pbNameFile->setFixedSize(side, side);
    row->addWidget(leNameFile);
    row->addWidget(pbNameFile);
    if (auto* top = qobject_cast<QVBoxLayout*>(layout()))
        top->insertWidget(0, group);

    // What the name file decides is only shown.
    hideRow(cbPrimaryFlowPackage, QStringLiteral("Internal Flow Package:"));
    // Takes the place of the editable simulation length, which is hidden below; showReadValues
    // fills it from the imported discretization.
    labelLength = new QLabel(QStringLiteral("..."), leSimulationLength->parentWidget());
    labelLength->setObjectName(QStringLiteral("labelLength"));
    if (auto* grid = qobject_cast<QGridLayout*>(leSimulationLength->parentWidget()->layout()))
        grid->addWidget(labelLength, 1, 1);
    leSimulationLength->hide();
    hideRow(sbNumberStressPeriods, QStringLiteral("Number of Stress Periods:"));
    hideRow(dsbStressPeriodMultiplier, QStringLiteral("   Stress Period Length Multiplier:"));
    hideRow(sbNumberTimeSteps, QStringLiteral("Number of Time Steps:"));
    hideRow(dsbTimeStepMultiplier, QStringLiteral("   Time Step Length Multiplier:"));
    hideRow(dsbModelWidthLayers, QStringLiteral("   Total Thickness of Layers:"));
    hideRow(dsbModelTopElevation, QStringLiteral("Top Elevation of the Model Grid:"));
    pbFit->hide();
    cbTimeUnit->setEnabled(false);
    for (QAbstractSpinBox* box : std::initializer_list<QAbstractSpinBox*>{
             sbNumberOfLayers, sbNumberOfColumns, dsbModelWidthColumns, sbNumberOfRows, dsbModelWidthRows}) {
        box->setEnabled(false);
        box->setReadOnly(true);
    }
    // The retardation factor is the transport model's; an import shows it and keeps nothing.
    defaultValueEdit(NewModelValues::R)->setReadOnly(true);
    defaultValueEdit(NewModelValues::R)->setEnabled(false);
    dateEdit->setToolTip(tr("model start date (in year-month-day)"));

    connect(pbNameFile, &QPushButton::clicked, this, &ModflowModelSetup::pbNameFileClicked);
}

// The base dialog's labels are found by their exact text, leading spaces included. A text that
// matches no label hides the field alone and leaves its caption standing.
void ModflowModelSetup::hideRow(QWidget* field, const QString& labelText)
{
    field->hide();
    for (QLabel* label : findChildren<QLabel*>())
        if (label->text() == labelText)
            label->hide();
}

void ModflowModelSetup::initialize(ZModflowData* pData)
{
    // Kept even when null, in which case the name file button reports an error instead of
    // importing.
    m_model = pData;
    NewModelDialog::initialize(pData);
    if (!pData)
        return;
    cbGeoreferecingMethod->setCurrentIndex(0);
    defaultValueEdit(NewModelValues::HNOFLOW)->setText(general6(pData->runSettings().HNOFLOW));
    defaultValueEdit(NewModelValues::HDRY)->setText(general6(pData->runSettings().HDRY));
    dateEdit->setDate(pData->m_startDateTime.isValid() ? pData->m_startDateTime.date() : QDate::currentDate());
    timeEdit->setTime(QTime(0, 0, 0));
}

QString ModflowModelSetup::nameFileToOpen()
{
    return UserInteraction::current().openFileName(tr("Open Name File"), tr("Name Files (*.nam *.mfn);;All Files (*)"));
}

void ModflowModelSetup::pbNameFileClicked()
{
    if (!m_model) {
        UserInteraction::error(tr("Model data has not been initialized"));
        return;
    }
    const QString path = nameFileToOpen();
    // Cancelling the chooser returns before anything is cleared, so an earlier import stays
    // usable.
    if (path.isEmpty())
        return;
    // Whatever happens next, the model no longer holds what an earlier choice read.
    leNameFile->clear();
    m_model->RemoveModel();
    m_model->GetMt3dData();
    const QFileInfo nameFile(path);
    LastFolder(settingsFile()).remember(nameFile.absolutePath());

    // The id starts from the name up to its first dot, at most 50 characters: "basin.v2.nam" gives
    // "basin".
    const QString base = nameFile.fileName().section(QLatin1Char('.'), 0, 0).left(50);
    const QStringList taken = m_model->modelItem() ? m_model->modelItem()->siblingModelIds() : QStringList();
    const QString projectFolder = m_model->projectFolderPath();
    // The id has to be set before the log is opened, because the log's path is built from it.
    m_model->m_id = ZModflowData::chooseModelId(projectFolder, base, taken);
    m_model->OpenImportLog(projectFolder + QLatin1Char('/') + m_model->m_id);

    WaitScope wait;
    // On failure the path field stays empty, so pbOKClicked refuses until another file imports.
    if (!m_model->ImportBasicFiles(nameFile.absoluteFilePath(), m_model->importLog()))
        return;
    leNameFile->setText(m_model->importedNameFile());
    showReadValues();
}

// Runs only after a successful import.
void ModflowModelSetup::showReadValues()
{
    defaultValueEdit(NewModelValues::HNOFLOW)->setText(general6(m_model->runSettings().HNOFLOW));
    defaultValueEdit(NewModelValues::HDRY)->setText(general6(m_model->runSettings().HDRY));
    // The units go through the conversion of the default values, as a person's choice would;
    // one note says what both converted.
    setUnitsTogether(m_model->timeUnit, m_model->lengthUnit);
    // Without a discretization the size fields keep what they showed before, and pbOKClicked
    // refuses the model as well.
    ZModflowDiscretization* dis = m_model->grid().discretization;
    if (!dis)
        return;
    // Up to 15 significant digits, so long simulations aren't shortened to the default six.
    labelLength->setText(QString::number(dis->GetSimulationLength(), 'G', 15));
    // Disabled and read-only boxes still take values set from code; only the user's input is
    // blocked.
    sbNumberOfRows->setValue(dis->NROW);
    sbNumberOfColumns->setValue(dis->NCOL);
    sbNumberOfLayers->setValue(dis->NLAY);
    dsbModelWidthRows->setValue(dis->GetTotalRowWidth(true));
    dsbModelWidthColumns->setValue(dis->GetTotalColumnWidth(true));
}

void ModflowModelSetup::pbOKClicked()
{
    const QString name = leNameFile->text().simplified();
    // The file must still exist at this moment, not just when it was chosen. The model pointer is
    // tested before its grid is touched.
    if (name.isEmpty() || !QFileInfo(name).isFile() || !m_model || !m_model->grid().discretization) {
        showMessageBox(tr("Pleaes select a MODFLOW Name File"), this);
        return;
    }
    DefaultValueChanged();
    if (valuesAccepted())
        accept();
}

// Expects a model that has been through the import, since the display name comes from its imported
// name file.
void ModflowModelSetup::finalize(ZModflowData* pData)
{
    if (!pData)
        return;
    pData->m_startDateTime = QDateTime(dateEdit->date(), timeEdit->time());
    // The list position itself is stored as the unit, here and for the length unit, so the order
    // of the entries must match the model's unit numbers.
    pData->timeUnit = cbTimeUnit->currentIndex();
    georeferenceFields().writeTo(*pData, geographic());
    pData->lengthUnit = cbLengthUnit->currentIndex();
    // Cut at the first dot like the id, but without the 50-character limit.
    pData->m_qsDisplayName = QFileInfo(pData->importedNameFile()).fileName().section(QLatin1Char('.'), 0, 0);
    // Comes after the start date and time unit have been written to the model.
    if (pData->grid().discretization)
        pData->grid().discretization->UpdateTimeSteps();
    // The values are pulled field by field through the callback; text that isn't a number arrives
    // as 0.
    NewModelValues::applyTo(
        *pData, [this](NewModelValues::Field field) { return defaultValueEdit(field)->text().toDouble(); }, false);
}
