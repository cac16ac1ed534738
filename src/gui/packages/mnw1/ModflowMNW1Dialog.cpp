/*
 * Edits the well nodes of one grid cell together with the package's wells and settings. Wells and
 * instances are working copies, and accept writes the settings and wells to the package once the
 * checks pass. buildFieldForms turns the MNW1FieldForms table into widgets and records them with
 * their fields in m_formFields, the list that layout, loading, saving and entry checks go through.
 * showFields loads one instance into the widgets and saveFields writes them back to it.
 * WellChanged, CWCMethodChanged and QCutChanged keep the enabled widgets in step with the choices.
 */
#include "gui/packages/mnw1/ModflowMNW1Dialog.h"

#include "gui/widgets/MessageFunctions.h"
#include "gui/forms/ModelUnitText.h"
#include "gui/forms/RecordFormWidget.h"
#include "gui/dialogs/ConcentrationDialog.h"
#include "core/model/ModelGrid.h"
#include "gui/packages/mnw1/MNW1FieldForms.h"
#include "gui/packages/mnw1/MNW1WellsDialog.h"
#include "core/packages/mnw1/ZModflowMNW1Package.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>

namespace {

using Node = ZModflowMNW1Cell;

// Copies the field's tips as they are at this moment, so they must be set on the field first. The
// label has no parent until a layout takes it.
QLabel* labelFor(QWidget* field, const QString& text, const char* name = nullptr)
{
    auto* label = new QLabel(text);
    if (name)
        label->setObjectName(QLatin1String(name));
    label->setToolTip(field->toolTip());
    label->setWhatsThis(field->whatsThis());
    return label;
}

// A field and its label in one row of a grid: the label at `column`, the field after it.
void placePair(QGridLayout* grid, QWidget* field, const QString& text, int row, int column, const char* labelName = nullptr)
{
    grid->addWidget(labelFor(field, text, labelName), row, column);
    grid->addWidget(field, row, column + 1);
}

// Returns the widget with its own type, so the call can wrap a new expression. The What's This
// text is the tip with its line breaks turned into blanks, so that it can wrap freely; an empty
// tip leaves both texts unset.
template <class Widget>
Widget* namedWidget(Widget* widget, const char* name, const QString& tip = QString())
{
    widget->setObjectName(QLatin1String(name));
    if (!tip.isEmpty()) {
        widget->setToolTip(tip);
        widget->setWhatsThis(QString(tip).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    return widget;
}

QGroupBox* flatGroup(const QString& title, const char* name)
{
    auto* group = namedWidget(new QGroupBox(title), name);
    group->setFlat(true);
    return group;
}

// Check boxes and group boxes carry their text themselves. buildFieldForms makes no label for
// them, and placeField then starts the widget in the column where a label would stand.
bool showsOwnLabel(const QWidget* widget)
{
    return qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QGroupBox*>(widget);
}

// A form's label, its unit in `units`, with the tips of its widget unless the form gives the
// label a tip of its own.
QLabel* formLabel(const RecordFieldForm& form, const RecordFormPlace& place, QWidget* widget, const ModelUnitText& units)
{
    const RecordFieldForms& forms = MNW1FieldForms::forms();
    QLabel* label = labelFor(widget, forms.placeLabel(form, place, units), place.labelName());
    // A tip of the label's own replaces the one copied by labelFor. The copied What's This text is
    // cleared too, as it would still give the widget's tip.
    if (place.labelTip()) {
        label->setToolTip(forms.text(place.labelTip()));
        label->setWhatsThis(QString());
    }
    return label;
}

}  // namespace

ModflowMNW1Dialog::ModflowMNW1Dialog(ZModflowPackage* package, const QList<ZModflowMNW1Cell>& cells, int layer,
                                     int row, int column, QWidget* parent, const QString& settingsFile)
    : ModflowListCellDialog(package, layer, row, column, parent, settingsFile), instances(cells)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowMNW1Dialog");
    m_closesQuietly = true;
    // The cast gives null for a package of another type; the later uses of m_package test for
    // that, and the well list then stays empty.
    m_package = dynamic_cast<ZModflowMNW1Package*>(package);
    if (m_package)
        wells = m_package->wells;
    // From here on there is at least one instance, so a cell without nodes still has one to show
    // and edit.
    if (instances.isEmpty())
        appendNewInstance();
    QWidget* settings = buildSettings();
    buildCellForm();
    FillWellList();
    connect(cbWell, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ModflowMNW1Dialog::WellChanged);
    connect(pbEditWells, &QPushButton::clicked, this, &ModflowMNW1Dialog::EditWellsClicked);
    connect(cbCWCMethod, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ModflowMNW1Dialog::CWCMethodChanged);
    // The loss type shares the slot of the CWC method, because which loss fields apply depends on
    // both. Qt drops the index argument; the slot reads the two boxes itself.
    connect(cbLosstype, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ModflowMNW1Dialog::CWCMethodChanged);
    connect(pbConc, &QPushButton::clicked, this, &ModflowMNW1Dialog::ConcClicked);
    connect(cbQCUTasPercent, &QCheckBox::stateChanged, this, &ModflowMNW1Dialog::QCutChanged);
    connect(gbRateLimit, &QGroupBox::toggled, this, &ModflowMNW1Dialog::QCutChanged);
    finishForm(QStringLiteral("Multi-Node Well Package"), 931, 898, settings);
    chainTabs({leQdes, leQWval, sbIqwgrp, pbConc, cbCWCMethod, leRW, leSkin, leB, leC, leCWC, gbRateLimit, sbQfrcmn,
               sbQfrcmx},
              false);
    // The first enabled state is set by hand: a combo box signals only a change of index, so a
    // choice that already matches would leave the fields as they were created.
    CWCMethodChanged();
    WellChanged();
}

QWidget* ModflowMNW1Dialog::buildSettings()
{
    auto* settings = new QWidget;
    auto* grid = new QGridLayout(settings);
    grid->setContentsMargins(0, 0, 0, 0);
    cbLosstype = namedWidget(new QComboBox, "cbLosstype",
                       QStringLiteral("This is the model for well loss. The same Loss Type applies to all MNW1 wells."));
    // The index of a line is the value stored in the package and compared with
    // ZModflowMNW1Package::Skin and Nonlinear, so the lines must keep the order of those values.
    cbLosstype->addItems({QStringLiteral("SKIN"), QStringLiteral("LINEAR"), QStringLiteral("NONLINEAR")});
    sbExponent = namedWidget(new QDoubleSpinBox, "sbExponent",
                       QStringLiteral("P is the power (exponent) of the nonlinear discharge component of well\nloss "
                                      "and is used only when Loss Type is Nonlinear. The same value of \nP applies "
                                      "to all MNW1 wells."));
    sbExponent->setRange(0, 3.6);
    sbExponent->setDecimals(3);
    spinBox = namedWidget(new QSpinBox, "spinBox");
    // Without a grid, or with a grid of no stress periods, the range is 1 to 1, so the upper end
    // never falls below the lower.
    spinBox->setRange(1, std::max(1, m_grid ? m_grid->GetNumberOfStressPeriods() : 1));
    placePair(grid, cbLosstype, QStringLiteral("Well Loss Type [-]:"), 0, 0);
    placePair(grid, sbExponent, QStringLiteral("   Exponent P [-]:"), 0, 2);
    placePair(grid, spinBox, QStringLiteral("Reference Stress Period: "), 1, 0);

    auto* files = namedWidget(new QGroupBox(QStringLiteral("Optional Output Files")), "groupBox_2");
    auto* filesGrid = new QGridLayout(files);
    cbBynode = namedWidget(new QCheckBox(QStringLiteral("BYNODE")), "cbBynode");
    leBYNODE = namedWidget(new QLineEdit, "leBYNODE");
    cbQsum = namedWidget(new QCheckBox(QStringLiteral("QSUM")), "cbQsum");
    leQSUM = namedWidget(new QLineEdit, "leQSUM");
    int fileRow = 0;
    for (const auto& file : {qMakePair(cbBynode, leBYNODE), qMakePair(cbQsum, leQSUM)}) {
        auto* caption = new QLabel(QStringLiteral("     File Name:"));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        filesGrid->addWidget(file.first, fileRow, 0);
        filesGrid->addWidget(caption, fileRow, 1);
        filesGrid->addWidget(file.second, fileRow, 2);
        ++fileRow;
    }
    grid->addWidget(files, 2, 0, 1, 5);

    // Values go in after the ranges and decimals are set, because a spin box clamps and rounds on
    // setValue. With Qt's defaults, up to 99 and two decimals, a reference period of 120 would
    // show as 99 and an exponent of 1.125 would lose its third decimal.
    if (m_package) {
        cbLosstype->setCurrentIndex(m_package->lossType);
        sbExponent->setValue(m_package->exponent);
        spinBox->setValue(m_package->kspref);
        leBYNODE->setText(m_package->BYNODE);
        leQSUM->setText(m_package->QSUM);
        cbBynode->setChecked(m_package->IsBynodeChecked);
        cbQsum->setChecked(m_package->IsQsumChecked);
    }
    return settings;
}

// Fills m_formFields in the order of the form table, which is then also the order of loading and
// saving. The widget gets its tip before formLabel copies it. The entries hold pointers into the
// field and form tables, so those tables have to outlive the dialog.
void ModflowMNW1Dialog::buildFieldForms()
{
    const RecordFieldForms& forms = MNW1FieldForms::forms();
    const ModelUnitText units = m_units;
    const RecordFormWidget<Node> widgets(forms);
    for (const RecordFieldForm* form : forms.cellForms()) {
        const RecordField<Node>& field = forms.fieldOf(Node::fields(), *form);
        const RecordFormPlace& place = form->cellPlace();
        QWidget* widget = namedWidget(widgets.create(field, place), place.name(), forms.placeTip(*form, place));
        QLabel* label = showsOwnLabel(widget) ? nullptr : formLabel(*form, place, widget, units);
        m_formFields.append({form->key(), &field, &place, widget, label});
    }
}

// Compares the text of the keys, not their addresses, and gives null for a key without an entry.
// placeField and checkFormField use the result directly, so they must be called with a key of the
// form table.
const ModflowMNW1Dialog::FormField* ModflowMNW1Dialog::formField(const char* key) const
{
    for (const FormField& shown : m_formFields)
        if (qstrcmp(shown.key, key) == 0)
            return &shown;
    return nullptr;
}

// The span counts for the widget alone; a label takes one more column before it. CWCMethod at
// column 0 with span 3 has its label in column 0 and its box in 1 to 3, while UseQCutPercentage,
// without a label, needs span 4 to cover the same four columns.
void ModflowMNW1Dialog::placeField(QGridLayout* grid, const char* key, int row, int column, int columnSpan)
{
    const FormField* shown = formField(key);
    if (!shown->label) {
        grid->addWidget(shown->widget, row, column, 1, columnSpan);
        return;
    }
    grid->addWidget(shown->label, row, column);
    grid->addWidget(shown->widget, row, column + 1, 1, columnSpan);
}

void ModflowMNW1Dialog::buildCellForm()
{
    // Has to come first, since the lines below fetch the widgets it creates by their names. The
    // members are typed shortcuts to widgets of m_formFields, not second widgets, and the enabling
    // and check methods use them.
    buildFieldForms();
    leQdes = formWidget<QLineEdit>("leQdes");
    leQWval = formWidget<QLineEdit>("leQWval");
    sbIqwgrp = formWidget<QSpinBox>("sbIqwgrp");
    pbConc = formWidget<QPushButton>("pbConc");
    cbCWCMethod = formWidget<QComboBox>("cbCWCMethod");
    leRW = formWidget<QLineEdit>("leRW");
    leSkin = formWidget<QLineEdit>("leSkin");
    leB = formWidget<QLineEdit>("leB");
    leC = formWidget<QLineEdit>("leC");
    leCWC = formWidget<QLineEdit>("leCWC");
    leHlim = formWidget<QLineEdit>("leHlim");
    leHref = formWidget<QLineEdit>("leHref");
    gbRateLimit = formWidget<QGroupBox>("gbRateLimit");
    cbQCUTasPercent = formWidget<QCheckBox>("cbQCUTasPercent");
    sbQfrcmn = formWidget<QSpinBox>("sbQfrcmn");
    sbQfrcmx = formWidget<QSpinBox>("sbQfrcmx");
    dsbQfrcmn = formWidget<QDoubleSpinBox>("dsbQfrcmn");
    dsbQfrcmx = formWidget<QDoubleSpinBox>("dsbQfrcmx");
    gbHeadLimit = formWidget<QGroupBox>("gbHeadLimit");
    cbDD = formWidget<QCheckBox>("cbDD");

    QGridLayout* grid = propertiesGrid;
    auto* wellGroup = flatGroup(QStringLiteral("Well"), "groupBox_6");
    auto* wellGrid = new QGridLayout(wellGroup);
    cbWell = namedWidget(new QComboBox, "cbWell");
    pbEditWells = namedWidget(new QPushButton(QStringLiteral("Edit Wells...")), "pbEditWells");
    auto* wellLabel = new QLabel(QStringLiteral("Well Name (Site) [-]:"));
    wellLabel->setToolTip(QStringLiteral("Name of the well to which the well cell belongs"));
    leQdes->setFixedWidth(80);
    leQWval->setFixedWidth(80);
    wellGrid->addWidget(wellLabel, 0, 0);
    wellGrid->addWidget(cbWell, 0, 1, 1, 4);
    wellGrid->addWidget(pbEditWells, 0, 5);
    placeField(wellGrid, "Q", 1, 0);
    placeField(wellGrid, "QWval", 1, 2);
    placeField(wellGrid, "Iqwgrp", 1, 4);
    placeField(wellGrid, "conc", 2, 0);
    grid->addWidget(wellGroup, 0, 0);

    auto* lossGroup = flatGroup(QStringLiteral("Head Loss"), "gbLoss");
    auto* lossGrid = new QGridLayout(lossGroup);
    placeField(lossGrid, "CWCMethod", 0, 0, 3);
    placeField(lossGrid, "Rw", 1, 0);
    placeField(lossGrid, "skin", 1, 2);
    placeField(lossGrid, "B", 2, 0);
    placeField(lossGrid, "C", 2, 2);
    placeField(lossGrid, "CWC", 3, 0);
    grid->addWidget(lossGroup, 1, 0);

    // This group box is a form field itself, already created by buildFieldForms. It gets its grid
    // here and goes into the form directly, as does gbHeadLimit below; the fields inside are
    // placed by key like the others.
    auto* rateGrid = new QGridLayout(gbRateLimit);
    placeField(rateGrid, "UseQCutPercentage", 0, 0, 4);
    placeField(rateGrid, "Qfrcmn", 1, 0);
    placeField(rateGrid, "Qfrcmx", 1, 2);
    placeField(rateGrid, "QfrcmnD", 2, 0);
    placeField(rateGrid, "QfrcmxD", 2, 2);
    grid->addWidget(gbRateLimit, 2, 0);

    auto* headGrid = new QGridLayout(gbHeadLimit);
    placeField(headGrid, "Hlim", 0, 0);
    placeField(headGrid, "Href", 0, 2);
    placeField(headGrid, "DD", 1, 0, 4);
    grid->addWidget(gbHeadLimit, 3, 0);
}

// ---- Wells ----

void ModflowMNW1Dialog::FillWellList()
{
    // Clearing the box and adding the first item both change its index, which would run
    // WellChanged on a half-filled list. Since the refill is silent, a caller has to run
    // WellChanged afterwards.
    const QSignalBlocker blocker(cbWell);
    cbWell->clear();
    // The key travels as item data, so a well is found by its key even after it was renamed.
    for (const ZModflowMNW1Well& well : qAsConst(wells))
        cbWell->addItem(well.WellName, well.GUID);
    cbWell->setCurrentIndex(wells.isEmpty() ? -1 : 0);
}

void ModflowMNW1Dialog::selectWell(const QString& key)
{
    // findData gives -1 for a key that no well has, which leaves the box without a selection and
    // makes selectedWellKey return an empty string.
    cbWell->setCurrentIndex(cbWell->findData(key));
}

QString ModflowMNW1Dialog::selectedWellKey() const
{
    return cbWell->currentIndex() < 0 ? QString() : cbWell->currentData().toString();
}

void ModflowMNW1Dialog::WellChanged()
{
    const QString key = selectedWellKey();
    for (const ZModflowMNW1Well& well : qAsConst(wells)) {
        if (well.GUID != key)
            continue;
        // A multi-node well's conductance is always calculated from its parameters.
        if (well.isMultiNode)
            cbCWCMethod->setCurrentIndex(Node::FromRadius);
        // The method box is locked for a multi-node well and freed again for a single-node one. If
        // setCurrentIndex above changes the method, its signal runs CWCMethodChanged, which
        // updates the loss fields.
        cbCWCMethod->setEnabled(!well.isMultiNode);
        return;
    }
}

void ModflowMNW1Dialog::EditWellsClicked()
{
    MNW1WellsDialog dialog(this, settingsFilePath());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Appended, not assigned: the wells dialog can run several times before this dialog closes,
    // and each run knows only its own deletions. A cancelled run has returned above and adds
    // nothing.
    deletedWellKeys += dialog.deletedWellKeys;
    wells = dialog.wells;
    const QString key = selectedWellKey();
    FillWellList();
    // FillWellList has selected the first well. The former choice comes back if its key still
    // exists; otherwise the first well stays selected.
    if (cbWell->findData(key) >= 0)
        selectWell(key);
    // Needed even when the selection is the same well as before, because its multi-node flag may
    // have been changed in the wells dialog.
    WellChanged();
}

// ---- Instances ----

void ModflowMNW1Dialog::showWholeSteps(QSpinBox* box, double value)
{
    // Truncation goes toward zero, so 12.7 shows as 12. The shown number is noted for each box so
    // that saveWholeSteps can tell an edited box from an untouched one; showing another instance
    // replaces the note.
    const int shown = int(std::trunc(value));
    m_shownWholeSteps.insert(box, shown);
    box->setValue(shown);
}

void ModflowMNW1Dialog::saveWholeSteps(const QSpinBox* box, double& target) const
{
    // A stored 12.7 shows as 12 and stays 12.7 unless the box is changed.
    if (box->value() != m_shownWholeSteps.value(box))
        target = box->value();
}

// The widget's class decides how the value is shown. The spin box branch with the isWhole test
// must stay ahead of the plain one, or a real value would skip showWholeSteps and its fraction
// would be lost on saving. The concentration button matches no branch; ConcClicked handles that
// field.
void ModflowMNW1Dialog::showFormFields(const ZModflowMNW1Cell& node)
{
    for (const FormField& shown : qAsConst(m_formFields)) {
        const double value = shown.field->get(node);
        if (auto* edit = qobject_cast<QLineEdit*>(shown.widget))
            showValue(edit, value);
        else if (auto* steps = qobject_cast<QSpinBox*>(shown.widget); steps && !shown.field->isWhole())
            showWholeSteps(steps, value);
        else if (auto* box = qobject_cast<QSpinBox*>(shown.widget))
            box->setValue(int(value));
        else if (auto* decimals = qobject_cast<QDoubleSpinBox*>(shown.widget))
            decimals->setValue(value);
        else if (auto* choice = qobject_cast<QComboBox*>(shown.widget))
            choice->setCurrentIndex(int(value));
        else if (auto* check = qobject_cast<QCheckBox*>(shown.widget))
            check->setChecked(value != 0.0);
        else if (auto* group = qobject_cast<QGroupBox*>(shown.widget))
            group->setChecked(value != 0.0);
    }
}

// Mirrors showFormFields branch by branch, so a new kind of widget needs a branch in both. The
// node must still hold the values that were shown, because the two kinds of spin box compare with
// them or with what was noted from them before overwriting.
void ModflowMNW1Dialog::saveFormFields(ZModflowMNW1Cell& node) const
{
    for (const FormField& shown : m_formFields) {
        const RecordField<Node>& field = *shown.field;
        if (auto* edit = qobject_cast<QLineEdit*>(shown.widget))
            saveValue(edit, node.*field.realMember());
        else if (auto* steps = qobject_cast<QSpinBox*>(shown.widget); steps && !field.isWhole())
            saveWholeSteps(steps, node.*field.realMember());
        else if (auto* box = qobject_cast<QSpinBox*>(shown.widget))
            field.set(node, box->value());
        else if (auto* decimals = qobject_cast<QDoubleSpinBox*>(shown.widget)) {
            // A stored rate of more decimals than the box shows stays as it is unless the box is changed.
            const double stored = field.get(node);
            // Rounds the stored value the way the box did, then compares. With two decimals a
            // stored 12.3456 shows as 12.35; if the box still reads 12.35, the node keeps 12.3456,
            // and if it reads 12.4, the node gets 12.4.
            if (decimals->value() != QString::number(stored, 'f', shown.place->decimalCount()).toDouble())
                field.set(node, decimals->value());
        } else if (auto* choice = qobject_cast<QComboBox*>(shown.widget))
            field.set(node, choice->currentIndex());
        else if (auto* check = qobject_cast<QCheckBox*>(shown.widget))
            field.set(node, check->isChecked());
        else if (auto* group = qobject_cast<QGroupBox*>(shown.widget))
            field.set(node, group->isChecked());
    }
}

void ModflowMNW1Dialog::showFields(int index)
{
    const Node& node = instances.at(index);
    // Selecting the well can already run WellChanged, while the other widgets still show the node
    // before. showFormFields then sets the CWC method from this node, so WellChanged has to run
    // once more at the end to apply the multi-node rule. QCutChanged is called outright because
    // the check boxes signal only when their state changes.
    selectWell(node.WellGUID);
    showFormFields(node);
    QCutChanged();
    WellChanged();
}

// The index must be that of the instance last shown, or the entries of one node would land in
// another. The write goes to the dialog's own list.
void ModflowMNW1Dialog::saveFields(int index)
{
    Node& node = instances[index];
    node.WellGUID = selectedWellKey();
    saveFormFields(node);
}

void ModflowMNW1Dialog::appendNewInstance()
{
    instances.append(Node(m_layer, m_column, m_row));
}

QWidget* ModflowMNW1Dialog::firstField()
{
    return leQdes;
}

QList<ZModflowMNW1Cell> ModflowMNW1Dialog::GetResultCells() const
{
    // An instance left with a well deleted here would belong to no well.
    return placedRecords(instances, [this](const Node& node) {
        // A desired rate of exactly zero takes an instance out of the result: of three instances
        // with rates -500, 0 and 200, the second fails this test. An instance of a deleted well
        // fails it whatever its rate.
        return node.Q != 0.0 && !deletedWellKeys.contains(node.WellGUID);
    });
}

void ModflowMNW1Dialog::ConcClicked()
{
    // Works on the current instance's conc directly, past the form widgets, so saveFields has
    // nothing to store for it. The test guards the index used to reach the instance.
    if (hasCurrentInstance())
        ConcentrationDialog::editConcentrations(this, m_cellPackage, instances[currentIndex()].conc,
                                                settingsFilePath());
}

// ---- Enabling and checks ----

void ModflowMNW1Dialog::CWCMethodChanged()
{
    const int method = cbCWCMethod->currentIndex();
    const int loss = cbLosstype->currentIndex();
    const bool fromRadius = method == Node::FromRadius;
    // The label is found by the name its form gives it in MNW1FieldForms; a label that is not
    // found is passed over and the field is still switched.
    const auto enable = [this](QLineEdit* field, const char* labelName, bool on) {
        field->setEnabled(on);
        if (auto* label = findChild<QLabel*>(QLatin1String(labelName)))
            label->setEnabled(on);
    };
    // With the conductance calculated, Rw is open for every loss type, joined by the skin for
    // Skin, by B for Linear, and by B and C for Nonlinear. With a user-specified conductance only
    // CWC is open, and with the remaining method none of the five. CheckInputData repeats these
    // conditions and has to change along with them.
    enable(leRW, "labelRW", fromRadius);
    enable(leSkin, "labelSkin", fromRadius && loss == ZModflowMNW1Package::Skin);
    enable(leB, "labelB", fromRadius && loss != ZModflowMNW1Package::Skin);
    enable(leC, "labelC", fromRadius && loss == ZModflowMNW1Package::Nonlinear);
    enable(leCWC, "labelCWC", method == Node::UserSpecified);
}

void ModflowMNW1Dialog::QCutChanged()
{
    // An unchecked group box keeps its children disabled, and enabling some of them here would
    // open fields of a limit that is off. Checking the box runs this slot again through its
    // toggled signal, which then picks the right pair.
    if (!gbRateLimit->isChecked())
        return;
    // Exactly one pair is open at a time: the whole percentages or the rates with decimals. The
    // closed pair keeps its values, and saveFormFields still goes through it.
    const bool percent = cbQCUTasPercent->isChecked();
    for (QWidget* widget : {static_cast<QWidget*>(sbQfrcmn), static_cast<QWidget*>(sbQfrcmx)})
        widget->setEnabled(percent);
    for (QWidget* widget : {static_cast<QWidget*>(dsbQfrcmn), static_cast<QWidget*>(dsbQfrcmx)})
        widget->setEnabled(!percent);
    for (const char* name : {"labelQfrcmn", "labelQfrcmx"})
        if (auto* label = findChild<QLabel*>(QLatin1String(name)))
            label->setEnabled(percent);
    for (const char* name : {"labelQfrcmnD", "labelQfrcmxD"})
        if (auto* label = findChild<QLabel*>(QLatin1String(name)))
            label->setEnabled(!percent);
}

bool ModflowMNW1Dialog::checkPercentages()
{
    // Tested only while the limit is on and given in percent. The reactivation rate must be
    // strictly higher: 20 and 30 pass, 20 and 20 are refused.
    if (!gbRateLimit->isChecked() || !cbQCUTasPercent->isChecked() || sbQfrcmn->value() < sbQfrcmx->value())
        return true;
    showMessageBox(QStringLiteral("Qfrcmx must be greater then Qfrcmn to\navoid oscillating pumping rates."), this);
    sbQfrcmx->setFocus();
    return false;
}

bool ModflowMNW1Dialog::checkRates()
{
    if (!gbRateLimit->isChecked() || cbQCUTasPercent->isChecked())
        return true;
    const double rate = leQdes->text().simplified().toDouble();
    // Dividing by the desired rate makes one rule serve both signs. For Qdes -100, a Qfrcmx of -50
    // and a Qfrcmn of -20 give 0.5 > 0.2 and pass, although -50 is the smaller number; swapped,
    // they are refused. A desired rate of zero is let through before the division.
    if (rate == 0.0 || dsbQfrcmx->value() / rate > dsbQfrcmn->value() / rate)
        return true;
    showMessageBox(QStringLiteral("Qfrcmx/Qdes must be greater then Qfrcmn/Qdes to\navoid oscillating pumping rates."), this);
    dsbQfrcmx->setFocus();
    return false;
}

// The key has to belong to a field shown in a line edit, as the cast gives null for other widgets.
// The lowest value and the message come from the node's field table, so a limit is changed there
// and not here.
bool ModflowMNW1Dialog::checkFormField(const char* key)
{
    const FormField* shown = formField(key);
    return checkValue(qobject_cast<QLineEdit*>(shown->widget), shown->field->entryMinimum(),
                      Node::fields().text(shown->field->entryMessage()));
}

bool ModflowMNW1Dialog::CheckInputData()
{
    const int method = cbCWCMethod->currentIndex();
    const int loss = cbLosstype->currentIndex();
    const bool fromRadius = method == Node::FromRadius;
    // The chain stops at the first check that fails, so the order decides which message the user
    // sees. Fields that the chosen method and loss type leave disabled are skipped, because the
    // user could not correct them. The limit checks come last and read a desired rate that has
    // already been checked.
    return checkFormField("Q") && checkFormField("Hlim") && checkFormField("Href")
           && (!fromRadius || checkFormField("Rw")) && checkFormField("QWval")
           && (!fromRadius || loss != ZModflowMNW1Package::Skin || checkFormField("skin"))
           && (!fromRadius || loss == ZModflowMNW1Package::Skin || checkFormField("B"))
           && (!fromRadius || loss != ZModflowMNW1Package::Nonlinear || checkFormField("C"))
           && (method != Node::UserSpecified || checkFormField("CWC")) && checkPercentages() && checkRates();
}

void ModflowMNW1Dialog::accept()
{
    if (!CheckInputData())
        return;
    // A name the project would not open with is refused here, with the reason; the dialog stays.
    if (m_package) {
        // Blanks around a name are no part of it: the engine reads the name of a FILE: record up to a blank.
        if (const QString refused = m_package->enterOutputFiles(leBYNODE->text().trimmed(), leQSUM->text().trimmed());
            !refused.isEmpty()) {
            showMessageBox(refused, this);
            return;
        }
    }
    // Nothing after this point refuses the input, so the settings below are written together, only
    // once the entries and file names have passed.
    SaveInputData();
    if (m_package) {
        // These are the keys gathered from every accepted run of the wells dialog. GetResultCells
        // leaves out the same wells' instances in this cell, and the list assigned below no longer
        // holds those wells.
        m_package->RemoveCellsOfWells(deletedWellKeys);
        m_package->lossType = cbLosstype->currentIndex();
        m_package->exponent = sbExponent->value();
        m_package->kspref = spinBox->value();
        m_package->IsBynodeChecked = cbBynode->isChecked();
        m_package->IsQsumChecked = cbQsum->isChecked();
        m_package->wells = wells;
    }
    ModflowListCellDialog::accept();
}
