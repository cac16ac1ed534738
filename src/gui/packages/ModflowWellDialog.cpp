/*
 * Builds the form that edits the wells of one cell and moves values between its widgets and the
 * base dialog's m_instances. The constructor has buildFields create the widgets, then wires the
 * button, chains the tab order and sets the validators. showFields loads one well and saveFields
 * writes it back, both by index, with m_shownName linking the two. ValidateInput runs the two
 * numeric checks, and GetCells returns what keptRecords yields.
 */
#include "packages/ModflowWellDialog.h"

#include "model/ZModflowData.h"
#include "packages/ZModflowWELPackage.h"

#include <QDoubleValidator>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <limits>

namespace {

constexpr double kLargestWellValue = std::numeric_limits<double>::max();

// A space before a line break is folded together with it first, so "the flow \nrate Q" becomes
// "the flow rate Q". With the two replacements swapped, the same text would end up with two
// spaces.
QString oneLine(QString text)
{
    return text.replace(QStringLiteral(" \n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

}  // namespace

ModflowWellDialog::ModflowWellDialog(ZModflowData* model, const QList<ZModflowWell>& instances, int layer, int row,
                                     int column, QWidget* parent)
    : ModflowRecordCellDialog(model, instances, layer, row, column, parent)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowWellDialog");
    // The line edits and pbConc are null until buildFields has run, so the connection, the tab
    // chain and the validators must come after it.
    buildFields();
    connect(pbConc, &QPushButton::clicked, this, &ModflowWellDialog::ConcClicked);
    finishForm(QStringLiteral("Well Package"), 487, 303);
    chainTabs({leInjectionRate, sbParameterNumber, leFluidDensity, leWellName, pbConc}, true);
    // Density starts at 0, while the rate takes either sign because the sign tells injection from
    // extraction. Allowing 1000 decimals keeps the validators from limiting precision in practice.
    // Each validator is a child of its field and is deleted with it.
    leFluidDensity->setValidator(new QDoubleValidator(0.0, kLargestWellValue, 1000, leFluidDensity));
    leInjectionRate->setValidator(new QDoubleValidator(-kLargestWellValue, kLargestWellValue, 1000, leInjectionRate));
}

void ModflowWellDialog::buildFields()
{
    leInjectionRate = createRecordField(
        "leInjectionRate", "Q",
        QStringLiteral("Enter a positive value for injection rate. Enter a negative value for extraction rate."));
    createParameterBox(ZModflowWELPackage::kParameterLimit);
    sbParameterNumber->setToolTip(QStringLiteral("This is used to group cells, where the flow \nrate Q is to be estimated by PEST."));
    leFluidDensity = createRecordField("leFluidDensity", "density", QStringLiteral("This is density of injected fluid. It is used by SEAWAT."));
    leWellName = createField("leWellName", QStringLiteral("Optional text string to identify the well"));
    leWellName->setPlaceholderText(QStringLiteral("Optional text string to identify the well"));
    pbConc = new QPushButton(QStringLiteral("Edit..."));
    pbConc->setObjectName(QStringLiteral("pbConc"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a line edit
    // could then open the concentration editor.
    pbConc->setAutoDefault(false);

    // The field's own tip labels it; its What's This text is the tip on one line.
    auto row = [this](const QString& text, QWidget* field) {
        field->setWhatsThis(oneLine(field->toolTip()));
        addFieldRow(nullptr, text, field, field->toolTip(), oneLine(field->toolTip()))->setTextFormat(Qt::RichText);
    };
    // Each field needs its tool tip before its row is added, because the lambda reads the tip back
    // for the label and the What's This text.
    row(QStringLiteral("Flow Rate (Q) [L<sup>3</sup>T<sup>-1</sup>]:"), leInjectionRate);
    row(QStringLiteral("Parameter Number (PEST) [-]:"), sbParameterNumber);
    row(QStringLiteral("Water Density (SEAWAT) [ML<sup>-3</sup>]:"), leFluidDensity);
    row(QStringLiteral("Well Name"), leWellName);
    const QString concTip = QStringLiteral("These values are used by the SSM package of MT3D and SEAWAT.");
    addFieldRow(nullptr, QStringLiteral("Concentration (MT3D/SEAWAT) [ML<sup>-3</sup>]:"), pbConc, concTip, oneLine(concTip))
        ->setTextFormat(Qt::RichText);
}

QWidget* ModflowWellDialog::firstField()
{
    return leInjectionRate;
}

void ModflowWellDialog::showFields(int index)
{
    const ZModflowWell& well = m_instances.at(index);
    showRecordFields(well);
    m_shownName = well.name;
    leWellName->setText(m_shownName);
}

// Must run for the index last given to showFields, since m_shownName holds that well's name alone.
// If "W1" was shown and the text still reads "W1", well.name is not assigned.
void ModflowWellDialog::saveFields(int index)
{
    ZModflowWell& well = m_instances[index];
    saveRecordFields(well);
    if (leWellName->text() != m_shownName)
        well.name = leWellName->text();
}

void ModflowWellDialog::appendNewInstance()
{
    // The new well sits in the cell the dialog was opened for.
    ZModflowWell well(m_layer, m_row, m_column, 0.0, 0.0);
    m_instances.append(well);
}

bool ModflowWellDialog::CheckInjectionRate()
{
    return checkRecordField(leInjectionRate);
}

bool ModflowWellDialog::CheckFluidDensity()
{
    return checkRecordField(leFluidDensity);
}

// The density is not checked when the rate fails, so the user deals with one field at a time.
bool ModflowWellDialog::ValidateInput()
{
    return CheckInjectionRate() && CheckFluidDensity();
}

void ModflowWellDialog::ConcClicked()
{
    editCurrentConcentrations();
}

QList<ZModflowWell> ModflowWellDialog::GetCells() const
{
    return keptRecords();
}
