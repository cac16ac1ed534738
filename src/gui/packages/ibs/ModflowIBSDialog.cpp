/*
 * Edits the five interbed-storage values of a cell and the package's optional output. edit() is
 * the way in: it builds the dialog from a request, has runArealEditor run it and copies the fields
 * back only on success. Values travel as a list in the order HC, Sfe, Sfv, Com, PN, which
 * setValues(), values() and the field rows share. Without an IBS package no form is built, and the
 * methods that can be reached in that state test lePreconsolidationHead or the widget they touch.
 */
#include "gui/packages/ibs/ModflowIBSDialog.h"

#include "gui/widgets/MessageFunctions.h"
#include "gui/forms/ModelUnitText.h"
#include "core/values/ValueFunctions.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "gui/packages/base/PackageDialogParts.h"
#include "gui/packages/areal/ArealPackageEditor.h"
#include "gui/packages/ibs/IBSWords.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

// The tool tip's text on one line: each line break, with the blank before it, one blank.
QString ibsWhatsThis(const QString& tip)
{
    QString text = tip;
    // The pair of blank and break has to go first: if single breaks were replaced before it,
    // "model \nmay" would end up with two blanks.
    text.replace(QStringLiteral(" \n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QPushButton* ibsApplyButton(const char* name)
{
    auto* button = new QPushButton(QIcon(QStringLiteral(":/images/apply.png")), QString());
    button->setObjectName(QLatin1String(name));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setMaximumSize(24, 24);
    // Keeps Enter in a field from pressing an apply button; it goes to OK, the default button.
    button->setAutoDefault(false);
    button->setFlat(false);
    button->setToolTip(ModflowIBSDialog::tr("Apply the value to the grid cells."));
    return button;
}

// The row of the field `key`, named by the package's words in the model's units.
void addFieldRow(QGridLayout* grid, int row, const char* key, const ModelUnitText& units, QWidget* field,
                 QPushButton* apply)
{
    const RecordFieldForms& words = IBSWords::values();
    // The key must be one of those in IBSWords, since the form found is used directly.
    const RecordFieldForm& form = *words.form(key);
    auto* label = new QLabel(words.richFieldLabel(form, units) + QLatin1Char(':'));
    const QString toolTip = words.text(form.tip());
    // Label and field get the same help, so it appears whichever of the two the mouse rests on.
    for (QWidget* widget : {static_cast<QWidget*>(label), field}) {
        widget->setToolTip(toolTip);
        widget->setWhatsThis(ibsWhatsThis(toolTip));
    }
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    grid->addWidget(apply, row, 2);
}

QLineEdit* ibsLineEdit(const char* name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    return edit;
}

}  // namespace

// Stops before building anything when the set is null or holds no IBS package; edit() notices this
// by the missing field. Otherwise the order matters: the form must exist before signals are
// connected and values filled in, and the apply buttons start hidden until
// setApplyButtonsVisible(true) is called.
ModflowIBSDialog::ModflowIBSDialog(ModelPackageSet* packages, const QList<double>& values, QWidget* parent,
                                   const QString& settingsFile)
    : XDialog(parent, settingsFile)
{
    m_package = packages ? packages->packageAs<ZModflowIBSPackage>(PackageKind::IBS) : nullptr;
    if (!m_package)
        return;
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowIBSDialog");
    m_bSilentClose = true;
    buildForm();
    connect(pbOK, &QPushButton::clicked, this, &ModflowIBSDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ModflowIBSDialog::reject);
    connect(pbApplyPreconsolidationHead, &QPushButton::clicked, this, &ModflowIBSDialog::ApplyPreconsolidationHeadClicked);
    connect(pbApplyElasticStorageFactor, &QPushButton::clicked, this, &ModflowIBSDialog::ApplyElasticStorageFactorClicked);
    connect(pbApplyInelasticStorageFactor, &QPushButton::clicked, this,
            &ModflowIBSDialog::ApplyInelasticStorageFactorClicked);
    connect(pbApplyStartingCompaction, &QPushButton::clicked, this, &ModflowIBSDialog::ApplyStartingCompactionClicked);
    connect(pbApplyPN, &QPushButton::clicked, this, &ModflowIBSDialog::ApplyPNClicked);
    setApplyButtonsVisible(false);
    setValues(values);
    XDialog::restoreState();
    sbParameterNumber->setMaximum(ZModflowUtility::parameterNumberLimit - 1);
}

void ModflowIBSDialog::buildForm()
{
    setObjectName(QStringLiteral("ModflowIBSDialog"));
    setWindowTitle(tr("Interbed Storage Package"));
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    resize(389, 309);

    tabWidget = new QTabWidget;
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->addTab(buildDataTab(), tr("Data"));
    tabWidget->addTab(buildOptionsTab(), tr("Options"));
    tabWidget->setCurrentIndex(0);

    comboBox = new QComboBox;
    comboBox->setObjectName(QStringLiteral("comboBox"));
    comboBox->addItems({tr("Apply to Current Layer"), tr("Apply to Entire Model")});
    const QString scopeTip = tr("Determines whether the specified values are applied to the cells of the current "
                                "layer or the entire model when OK is clicked.");
    comboBox->setToolTip(scopeTip);
    comboBox->setWhatsThis(scopeTip);
    pbOK = new QPushButton(tr("&OK"));
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbOK->setDefault(true);
    pbCancel = new QPushButton(tr("&Cancel"));
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(comboBox);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabWidget);
    layout->addLayout(buttons);

    // The keyboard order goes through each field and its apply button, then the scope and closing
    // buttons, then the tab bar and the output boxes. It is set only after the layouts have placed
    // the widgets in this dialog, because setTabOrder works on widgets of one window.
    QWidget* order[] = {lePreconsolidationHead, pbApplyPreconsolidationHead, leElasticStorageFactor,
                        pbApplyElasticStorageFactor, leInelasticStorageFactor, pbApplyInelasticStorageFactor,
                        leStartingCompaction, pbApplyStartingCompaction, sbParameterNumber, pbApplyPN, comboBox, pbOK,
                        pbCancel, tabWidget, cbSubsidence, cbCompaction, cbPreconsolidationHead};
    // Links neighbours in pairs and stops one short of the end: 17 widgets make 16 links.
    for (int i = 0; i + 1 < int(std::size(order)); ++i)
        setTabOrder(order[i], order[i + 1]);
}

QWidget* ModflowIBSDialog::buildDataTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("tab"));
    group = new QGroupBox(tr("Cell Properties"));
    group->setObjectName(QStringLiteral("group"));
    lePreconsolidationHead = ibsLineEdit("lePreconsolidationHead");
    leElasticStorageFactor = ibsLineEdit("leElasticStorageFactor");
    leInelasticStorageFactor = ibsLineEdit("leInelasticStorageFactor");
    leStartingCompaction = ibsLineEdit("leStartingCompaction");
    sbParameterNumber = new QSpinBox;
    sbParameterNumber->setObjectName(QStringLiteral("sbParameterNumber"));
    sbParameterNumber->setMinimumWidth(60);
    // The limit itself is excluded: a parameterNumberLimit of 500 would allow 0 to 499.
    sbParameterNumber->setRange(0, ZModflowUtility::parameterNumberLimit - 1);
    pbApplyPreconsolidationHead = ibsApplyButton("pbApplyPreconsolidationHead");
    pbApplyElasticStorageFactor = ibsApplyButton("pbApplyElasticStorageFactor");
    pbApplyInelasticStorageFactor = ibsApplyButton("pbApplyInelasticStorageFactor");
    pbApplyStartingCompaction = ibsApplyButton("pbApplyStartingCompaction");
    pbApplyPN = ibsApplyButton("pbApplyPN");
    auto* grid = new QGridLayout(group);
    // The units come from the package's model, so m_package must be set before the form is built.
    const ModelUnitText units = packageUnitsOf(m_package);
    // The rows follow the order of the value list. Each key must go with the field that values()
    // reads at the same position, or a label would name another array's number.
    addFieldRow(grid, 0, "HC", units, lePreconsolidationHead, pbApplyPreconsolidationHead);
    addFieldRow(grid, 1, "Sfe", units, leElasticStorageFactor, pbApplyElasticStorageFactor);
    addFieldRow(grid, 2, "Sfv", units, leInelasticStorageFactor, pbApplyInelasticStorageFactor);
    addFieldRow(grid, 3, "Com", units, leStartingCompaction, pbApplyStartingCompaction);
    addFieldRow(grid, 4, "PN", units, sbParameterNumber, pbApplyPN);

    label = new QLabel(tr("IBS"));
    label->setObjectName(QStringLiteral("label"));
    label->setToolTip(tr("The location is given in [layer, row, column]."));
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(group);
    layout->addWidget(label);
    // Takes up the spare height, so the group and the location stay at the top when the dialog
    // grows.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return tab;
}

QWidget* ModflowIBSDialog::buildOptionsTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("tab_2"));
    auto* box = new QGroupBox(tr("Optional Output"));
    box->setObjectName(QStringLiteral("groupBox_2"));
    cbSubsidence = new QCheckBox(tr("Subsidence"));
    cbSubsidence->setObjectName(QStringLiteral("cbSubsidence"));
    cbCompaction = new QCheckBox(tr("Compaction of Individual Layers"));
    cbCompaction->setObjectName(QStringLiteral("cbCompaction"));
    cbPreconsolidationHead = new QCheckBox(tr("Preconsolidation Heads"));
    cbPreconsolidationHead->setObjectName(QStringLiteral("cbPreconsolidationHead"));
    auto* checks = new QVBoxLayout(box);
    checks->addWidget(cbSubsidence);
    checks->addWidget(cbCompaction);
    checks->addWidget(cbPreconsolidationHead);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(box);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return tab;
}

// Reads the fields into the list order that setValues() expects: head, elastic factor, inelastic
// factor, compaction, parameter number. The number becomes a double to fit the list. Without a
// form the list is empty, so a caller can't count on five entries.
QList<double> ModflowIBSDialog::values() const
{
    if (!lePreconsolidationHead)
        return {};
    return {toDoubleOrZero(lePreconsolidationHead->text()), toDoubleOrZero(leElasticStorageFactor->text()),
            toDoubleOrZero(leInelasticStorageFactor->text()), toDoubleOrZero(leStartingCompaction->text()),
            double(sbParameterNumber->value())};
}

bool ModflowIBSDialog::setValues(const QList<double>& values)
{
    if (!lePreconsolidationHead)
        return true;
    const ModelGrid* grid = packageGridOf(m_package);
    // Grid positions count from zero and are shown from one: layer 0, row 4, column 6 reads "Cell
    // [1, 5, 7]".
    label->setText(QStringLiteral("Cell [%1, %2, %3]")
                       .arg(grid->currentLayer + 1)
                       .arg(grid->currentRow + 1)
                       .arg(grid->currentColumn + 1));
    QLineEdit* fields[] = {lePreconsolidationHead, leElasticStorageFactor, leInelasticStorageFactor,
                           leStartingCompaction};
    // A list that is too short is no error: value(i) gives 0 past its end. Numbers are shown with
    // up to 12 significant digits, and large or small ones with an exponent, such as 1.2345E-05
    // for 0.000012345.
    for (int i = 0; i < 4; ++i)
        fields[i]->setText(QString::number(values.value(i), 'G', 12));
    // The parameter number comes as a double and loses its fraction, so 3.9 becomes 3; the box
    // then limits it to its range, and -1 shows as 0.
    sbParameterNumber->setValue(int(std::trunc(values.value(4))));
    // The first field is selected and focused, so typing replaces its value at once.
    lePreconsolidationHead->selectAll();
    lePreconsolidationHead->setFocus();
    return true;
}

void ModflowIBSDialog::setApplyButtonsVisible(bool visible)
{
    // The buttons are null when no form was built, hence the test on each one.
    for (QPushButton* button : {pbApplyPreconsolidationHead, pbApplyElasticStorageFactor,
                                pbApplyInelasticStorageFactor, pbApplyStartingCompaction, pbApplyPN})
        if (button)
            button->setVisible(visible);
}

// Shows or hides the choice between current layer and entire model; edit() offers it only for a
// Reset request.
void ModflowIBSDialog::setApplyToVisible(bool visible)
{
    if (comboBox)
        comboBox->setVisible(visible);
}

// Shared check of the four numeric fields. Empty text is refused before the number test. On
// failure the message comes first, then the field is selected and focused, so the user returns to
// the entry to correct and the false result keeps the dialog open.
bool ModflowIBSDialog::validateField(QLineEdit* field, double minimum, const QString& message)
{
    const QString text = field->text().simplified();
    if (!text.isEmpty() && isValidDouble(text, minimum, std::numeric_limits<double>::max()))
        return true;
    showMessageBox(message, this);
    field->selectAll();
    field->setFocus();
    return false;
}

bool ModflowIBSDialog::validatePreconsolidationHead()
{
    // A head may be negative, so the limit is lowest(), the most negative double; min() would be
    // the smallest positive one and turn away 0 and everything below.
    return validateField(lePreconsolidationHead, std::numeric_limits<double>::lowest(),
                         tr("Preconsolidation head must be a numeric value."));
}

bool ModflowIBSDialog::validateElasticStorageFactor()
{
    return validateField(leElasticStorageFactor, 0.0, tr("Elastic storage factor must be >= 0."));
}

bool ModflowIBSDialog::validateInelasticStorageFactor()
{
    return validateField(leInelasticStorageFactor, 0.0, tr("Inelastic storage factor must be >= 0."));
}

bool ModflowIBSDialog::validateStartingCompaction()
{
    return validateField(leStartingCompaction, 0.0, tr("Starting compaction must be >= 0."));
}

bool ModflowIBSDialog::validate()
{
    // The && chain stops at the first failure, so the user gets one message at a time, in the
    // order of the rows. The test on the first field comes before the others because without a
    // form there is nothing to read, and the result is then false.
    return lePreconsolidationHead && validatePreconsolidationHead() && validateElasticStorageFactor()
           && validateInelasticStorageFactor() && validateStartingCompaction();
}

void ModflowIBSDialog::accept()
{
    // When a check fails the dialog stays open with its entries kept, and the caller sees no
    // acceptance.
    if (validate())
        XDialog::accept();
}

void ModflowIBSDialog::reject()
{
    XDialog::reject();
}

// Common step of the four apply buttons that have a line edit: hands the field's number to
// ApplyShapeValue under the index of its array. The index must belong to the same array as the
// field, or the value would go to another one.
void ModflowIBSDialog::applyField(QLineEdit* field, int index)
{
    ApplyShapeValue(m_package, index, toDoubleOrZero(field->text()));
}

void ModflowIBSDialog::ApplyPreconsolidationHeadClicked()
{
    applyField(lePreconsolidationHead, ZModflowIBSPackage::HC);
}

void ModflowIBSDialog::ApplyElasticStorageFactorClicked()
{
    applyField(leElasticStorageFactor, ZModflowIBSPackage::Sfe);
}

void ModflowIBSDialog::ApplyInelasticStorageFactorClicked()
{
    applyField(leInelasticStorageFactor, ZModflowIBSPackage::Sfv);
}

void ModflowIBSDialog::ApplyStartingCompactionClicked()
{
    applyField(leStartingCompaction, ZModflowIBSPackage::Com);
}

void ModflowIBSDialog::ApplyPNClicked()
{
    // The parameter number sits in a spin box, so it can't go through applyField, which reads a
    // line edit.
    ApplyShapeValue(m_package, ZModflowIBSPackage::PN, sbParameterNumber->value());
}

// Runs the dialog on a request and tells whether the request now holds new values. On false,
// whether from a missing package or from runArealEditor, the request is left as this method got
// it.
bool ModflowIBSDialog::edit(ZModflowIBSPackage& package, ZModflowIBSPackage::EditRequest& request, QWidget* parent)
{
    ModflowIBSDialog dialog(packageSetOf(&package), request.values, parent, packageSettingsFile(&package));
    if (!dialog.lePreconsolidationHead)
        return false;
    // Set after the constructor has run, so the request's output choices win over anything
    // restoreState() may have put there.
    dialog.cbSubsidence->setChecked(request.saveSubsidence);
    dialog.cbCompaction->setChecked(request.saveCompaction);
    dialog.cbPreconsolidationHead->setChecked(request.savePreconsolidationHead);
    // Only a Reset request lets the user choose between the current layer and the entire model;
    // for other roles the box is hidden.
    dialog.setApplyToVisible(request.role == ZModflowIBSPackage::EditRequest::Reset);
    if (!runArealEditor(dialog, dialog.group, dialog.lePreconsolidationHead, request))
        return false;
    request.values = dialog.values();
    request.saveSubsidence = dialog.cbSubsidence->isChecked();
    request.saveCompaction = dialog.cbCompaction->isChecked();
    request.savePreconsolidationHead = dialog.cbPreconsolidationHead->isChecked();
    // Index 1 is "Apply to Entire Model", the second entry added in buildForm(); a change of that
    // order must be made here too.
    request.wholeModel = dialog.comboBox->currentIndex() == 1;
    return true;
}
