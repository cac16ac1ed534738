/*
 * Edits the multi-node well records of one cell together with settings that belong to the whole
 * MNW1 package. The constructor copies the package's wells and the cell's records, builds the two
 * halves of the form and lets finishForm show the first record. While the dialog is open, changes
 * gather in wells, deletedWellKeys and instances; accept checks the input, saves the shown record
 * and hands the wells and settings to the package, and GetResultCells gives the records to keep.
 * The chosen well, the CWC method and the loss type decide which loss fields are enabled and
 * checked.
 */
#include "packages/ModflowMNW1Dialog.h"

#include "common/MessageFunctions.h"
#include "dialogs/ConcentrationDialog.h"
#include "model/ZModflowData.h"
#include "packages/ListFieldCheck.h"
#include "packages/MNW1WellsDialog.h"
#include "packages/ZModflowMNW1Package.h"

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
constexpr double kAnyValue = ListFieldCheck::kLargest;

// The tips are copied when the label is made, so the field must have its own tips before this is
// called.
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
    // Takes up two columns, so pairs sharing a row start at columns 0, 2 and 4.
    grid->addWidget(labelFor(field, text, labelName), row, column);
    grid->addWidget(field, row, column + 1);
}

// Returns the pointer with its own type, so a widget can be created, named and assigned in one
// expression. The line breaks that fold the tool tip become spaces in the What's This text.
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

// Whole percentages from 0 to 100; showPercent and savePercent deal with stored values that have a
// fraction.
QSpinBox* percentBox(const char* name, const QString& tip)
{
    auto* box = namedWidget(new QSpinBox, name, tip);
    box->setRange(0, 100);
    box->setSingleStep(10);
    box->setSuffix(QStringLiteral("%"));
    return box;
}

// The range covers both signs because extraction rates are negative. The box rounds to two
// decimals, which saveFields allows for.
QDoubleSpinBox* rateBox(const char* name)
{
    auto* box = namedWidget(new QDoubleSpinBox, name);
    box->setRange(-1e22, 1e22);
    box->setDecimals(2);
    box->setValue(1);
    return box;
}

QGroupBox* flatGroup(const QString& title, const char* name, bool checkable)
{
    auto* group = namedWidget(new QGroupBox(title), name);
    group->setFlat(true);
    group->setCheckable(checkable);
    return group;
}

}  // namespace

// The order of the steps matters: the widgets are filled first and connected afterwards, so that
// no slot runs on a half-built form, and finishForm comes last because it already shows an
// instance.
ModflowMNW1Dialog::ModflowMNW1Dialog(ZModflowData* model, const QList<ZModflowMNW1Cell>& cells, int layer, int row,
                                     int column, QWidget* parent)
    : ModflowListCellDialog(model, layer, row, column, parent), instances(cells)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowMNW1Dialog");
    // Sends the base's accept and reject down the path that saves the state and calls QDialog
    // directly.
    m_closesQuietly = true;
    // Stays null without a model; the settings then keep their default contents and accept has no
    // package to write to.
    m_package = model ? model->packageAs<ZModflowMNW1Package>(PackageKind::MNW1) : nullptr;
    if (m_package)
        wells = m_package->wells;
    // finishForm shows instance 0, which would do nothing with an empty list.
    if (instances.isEmpty())
        appendNewInstance();
    QWidget* settings = buildSettings();
    buildCellForm();
    FillWellList();
    connect(cbWell, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ModflowMNW1Dialog::WellChanged);
    connect(pbEditWells, &QPushButton::clicked, this, &ModflowMNW1Dialog::EditWellsClicked);
    connect(cbCWCMethod, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ModflowMNW1Dialog::CWCMethodChanged);
    // The loss type shares the slot of the CWC method, since both decide which loss fields apply.
    connect(cbLosstype, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ModflowMNW1Dialog::CWCMethodChanged);
    connect(pbConc, &QPushButton::clicked, this, &ModflowMNW1Dialog::ConcClicked);
    connect(cbQCUTasPercent, &QCheckBox::stateChanged, this, &ModflowMNW1Dialog::QCutChanged);
    connect(gbRateLimit, &QGroupBox::toggled, this, &ModflowMNW1Dialog::QCutChanged);
    finishForm(QStringLiteral("Multi-Node Well Package"), 931, 898, settings);
    // Comes after finishForm because the tab order needs the widgets in one window. With false,
    // cbConc is left out of the chain.
    chainTabs({leQdes, leQWval, sbIqwgrp, pbConc, cbCWCMethod, leRW, leSkin, leB, leC, leCWC, gbRateLimit, sbQfrcmn,
               sbQfrcmx},
              false);
    // A combo box sends no signal when its index is set to the one it already has, so the enabled
    // states are worked out once here. The labels can be found by now, as finishForm has placed
    // them in the dialog.
    CWCMethodChanged();
    WellChanged();
}

// These settings apply to all MNW1 wells and not just to this cell. They are read from the package
// here and go back in accept.
QWidget* ModflowMNW1Dialog::buildSettings()
{
    auto* settings = new QWidget;
    auto* grid = new QGridLayout(settings);
    grid->setContentsMargins(0, 0, 0, 0);
    cbLosstype = namedWidget(new QComboBox, "cbLosstype",
                       QStringLiteral("This is the model for well loss. The same Loss Type applies to all MNW1 wells."));
    // The index is stored as lossType and compared with the package's constants, so the order of
    // the items must match them.
    cbLosstype->addItems({QStringLiteral("SKIN"), QStringLiteral("LINEAR"), QStringLiteral("NONLINEAR")});
    sbExponent = namedWidget(new QDoubleSpinBox, "sbExponent",
                       QStringLiteral("P is the power (exponent) of the nonlinear discharge component of well\nloss "
                                      "and is used only when Loss Type is Nonlinear. The same value of \nP applies "
                                      "to all MNW1 wells."));
    // Range and decimals are set before the stored exponent goes in, because the box rounds to the
    // decimals it has at that time: with Qt's default of two, 2.347 would become 2.35.
    sbExponent->setRange(0, 3.6);
    sbExponent->setDecimals(3);
    spinBox = namedWidget(new QSpinBox, "spinBox");
    // At least 1, so that the range stays valid without a model or stress periods. A stored period
    // beyond the last one is shown as the last one.
    spinBox->setRange(1, std::max(1, m_model ? m_model->GetNumberOfStressPeriods() : 1));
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
    // Each output file gets one row: its check box, a caption and the name field.
    for (const auto& file : {qMakePair(cbBynode, leBYNODE), qMakePair(cbQsum, leQSUM)}) {
        auto* caption = new QLabel(QStringLiteral("     File Name:"));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        filesGrid->addWidget(file.first, fileRow, 0);
        filesGrid->addWidget(caption, fileRow, 1);
        filesGrid->addWidget(file.second, fileRow, 2);
        ++fileRow;
    }
    grid->addWidget(files, 2, 0, 1, 5);

    // The limits of the boxes are already in place, so stored values outside them are cut to the
    // nearest end.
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

// Stacks four groups in propertiesGrid: well, head loss, rate limits and water level limits. Each
// field gets its tip before placePair, whose label copies it.
void ModflowMNW1Dialog::buildCellForm()
{
    QGridLayout* grid = propertiesGrid;
    auto* wellGroup = flatGroup(QStringLiteral("Well"), "groupBox_6", false);
    auto* wellGrid = new QGridLayout(wellGroup);
    cbWell = namedWidget(new QComboBox, "cbWell");
    pbEditWells = namedWidget(new QPushButton(QStringLiteral("Edit Wells...")), "pbEditWells");
    auto* wellLabel = new QLabel(QStringLiteral("Well Name (Site) [-]:"));
    wellLabel->setToolTip(QStringLiteral("Name of the well to which the well cell belongs"));
    leQdes = namedWidget(createField("leQdes"), "leQdes",
                   QStringLiteral("The desired injection or extraction rate of the well. Enter a \npositive value for "
                                  "injection; a negative value for extraction."));
    leQdes->setFixedWidth(80);
    leQWval = namedWidget(createField("leQWval"), "leQWval",
                    QStringLiteral("Water-quality value that is to be flow-rate averaged amongst wells in the same Iqwgrp."));
    leQWval->setFixedWidth(80);
    sbIqwgrp = namedWidget(new QSpinBox, "sbIqwgrp",
                     QStringLiteral("Water quality group identifier. Flow-rate averaged water-quality\nvalues are "
                                    "reported for wells within the same Iqwgrp."));
    sbIqwgrp->setRange(0, 99999);
    pbConc = namedWidget(new QPushButton(QStringLiteral("Edit...")), "pbConc",
                   QStringLiteral("Click to edit the concentration values for the SSM Package."));
    wellGrid->addWidget(wellLabel, 0, 0);
    wellGrid->addWidget(cbWell, 0, 1, 1, 4);
    wellGrid->addWidget(pbEditWells, 0, 5);
    placePair(wellGrid, leQdes, QStringLiteral("Desired Rate (Qdes) [L<sup>3</sup>T<sup>-1</sup>]:"), 1, 0);
    placePair(wellGrid, leQWval, QStringLiteral("   QWval [-]:"), 1, 2);
    placePair(wellGrid, sbIqwgrp, QStringLiteral("   Iqwgrp [-]:"), 1, 4);
    auto* concLabel = new QLabel(QStringLiteral("Concentration (MT3D/SEAWAT) [ML<sup>-3</sup>]:"));
    concLabel->setToolTip(QStringLiteral("These values are used by the SSM package of MT3D and SEAWAT."));
    wellGrid->addWidget(concLabel, 2, 0);
    wellGrid->addWidget(pbConc, 2, 1);
    grid->addWidget(wellGroup, 0, 0);

    auto* lossGroup = flatGroup(QStringLiteral("Head Loss"), "gbLoss", false);
    auto* lossGrid = new QGridLayout(lossGroup);
    cbCWCMethod = namedWidget(new QComboBox, "cbCWCMethod",
                        QStringLiteral("Specify how the value of Cell-to-Well Conductance (CWC) is determined. \nFor "
                                       "multi-node wells, CWC Method must be \"Cell-to-well conductance \nis calculated "
                                       "based on the parameters given below\". "));
    // The index is the stored CWCMethod and is compared with Node::FromRadius and
    // Node::UserSpecified, so the items can't be reordered on their own.
    cbCWCMethod->addItems({QStringLiteral("Cell-To-Well Conductance Is Calculated Based on the Parameters given Below"),
                           QStringLiteral("Cell-To-Well Conductance Is Assumed to Be 1000 X Transmissivity. No Well Loss."),
                           QStringLiteral("Cell-To-Well Conductance Is Specified in CWC Below")});
    leRW = namedWidget(createField("leRW"), "leRW",
                 QStringLiteral("Rw is the radius of the well; it is used to calculate the cell-to-well conductance."));
    leSkin = namedWidget(createField("leSkin"), "leSkin",
                   QStringLiteral("Skin defines the friction losses to the well owing to the screen \nand to formation "
                                  "damage. This value is used only if the Loss Type \nis Skin."));
    leB = namedWidget(createField("leB"), "leB",
                QStringLiteral("This is the coefficient B of the general well-loss equation and is used\nonly when the "
                               "Loss Type is Linear or Nonlinear. The coefficient B accounts \nfor head losses that "
                               "occur adjacent to and within the borehole and well."));
    leC = namedWidget(createField("leC"), "leC",
                QStringLiteral("This is the coefficient C accounting for the nonlinear well-loss due to \nturbulent "
                               "flow near the well. P is the power (exponent) of the nonlinear\ndischarge component of "
                               "well loss. The coefficient C is used only when \nthe Loss Type is Nonlinear."));
    leCWC = namedWidget(createField("leCWC"), "leCWC", QStringLiteral("This value is the specified cell-to-well conductance."));
    lossGrid->addWidget(labelFor(cbCWCMethod, QStringLiteral("CWC Method:")), 0, 0);
    lossGrid->addWidget(cbCWCMethod, 0, 1, 1, 3);
    // The label names are what CWCMethodChanged searches for; a name changed here and not there
    // would leave that label's enabled state behind its field's.
    const struct {
        QLineEdit* field;
        const char* label;
        const char* labelName;
        int row, column;
    } lossFields[] = {{leRW, "Radius of the Well (Rw) [L]:", "labelRW", 1, 0},
                      {leSkin, "Skin [-]:", "labelSkin", 1, 2},
                      {leB, "Coefficient B [TL<sup>-2</sup>]:", "labelB", 2, 0},
                      {leC, "Coefficient C [T<sup>P</sup>L<sup>(1-3P)</sup>]:", "labelC", 2, 2},
                      {leCWC, "CWC [L<sup>2</sup>T<sup>-1</sup>]:", "labelCWC", 3, 0}};
    for (const auto& f : lossFields)
        placePair(lossGrid, f.field, QString::fromLatin1(f.label), f.row, f.column, f.labelName);
    grid->addWidget(lossGroup, 1, 0);

    // A checkable group box disables its children while it is unchecked, so the limits can be
    // switched off as a whole.
    gbRateLimit = flatGroup(QStringLiteral("Pumping/Injection Limits"), "gbRateLimit", true);
    auto* rateGrid = new QGridLayout(gbRateLimit);
    cbQCUTasPercent = namedWidget(new QCheckBox(QStringLiteral("Pumping/injection rates are specified as a percentage of the "
                                                         "Desired Rate")),
                            "cbQCUTasPercent");
    sbQfrcmn = percentBox("sbQfrcmn", QStringLiteral("The minimum rate (as a percentage of Qdes) that a well must exceed "
                                                     "to remain active."));
    sbQfrcmx = percentBox("sbQfrcmx", QStringLiteral("The minimum potential rate (as a percentage of Qdes) that\nmust "
                                                     "be exceeded to reactivate a well."));
    // Percentages and absolute rates have separate boxes and separate members in the record, so
    // switching between the two ways keeps both sets of numbers.
    dsbQfrcmn = rateBox("dsbQfrcmn");
    dsbQfrcmx = rateBox("dsbQfrcmx");
    rateGrid->addWidget(cbQCUTasPercent, 0, 0, 1, 4);
    // QCutChanged finds these labels by name, the ones ending in D belonging to the absolute
    // rates.
    placePair(rateGrid, sbQfrcmn, QStringLiteral("Minimum Rate (Qfrcmn) [-]:"), 1, 0, "labelQfrcmn");
    placePair(rateGrid, sbQfrcmx, QStringLiteral("   Rate to Reactivate (Qfrcmx) [-]:"), 1, 2, "labelQfrcmx");
    placePair(rateGrid, dsbQfrcmn, QStringLiteral("Minimum Rate (Qfrcmn) [L^3/T]:"), 2, 0, "labelQfrcmnD");
    placePair(rateGrid, dsbQfrcmx, QStringLiteral("   Rate to Reactivate (Qfrcmx) [L^3/T]:"), 2, 2, "labelQfrcmxD");
    grid->addWidget(gbRateLimit, 2, 0);

    gbHeadLimit = flatGroup(QStringLiteral("Water Level Limits"), "gbHeadLimit", true);
    auto* headGrid = new QGridLayout(gbHeadLimit);
    leHlim = namedWidget(createField("leHlim"), "leHlim",
                   QStringLiteral("Hlim is a minimum water level for extraction wells and a maximum for injection wells."));
    leHref = namedWidget(createField("leHref"), "leHref", QStringLiteral("This is the reference elevation Href."));
    cbDD = namedWidget(new QCheckBox(QStringLiteral("DD: Limiting Water Level is a Drawdown or Build-up from the Reference "
                                              "Elevation")),
                 "cbDD",
                 QStringLiteral("If this box is checked, the following rules apply. \nFor Qdes < 0, final limiting "
                                "water level = Href - Hlim\nFor Qdes > 0, final limiting water level = Href + Hlim\n"));
    placePair(headGrid, leHlim, QStringLiteral("Limiting Water Level (Hlim) [L]:"), 0, 0);
    placePair(headGrid, leHref, QStringLiteral("   Reference Elevation (Href) [L]:"), 0, 2);
    headGrid->addWidget(cbDD, 1, 0, 1, 4);
    grid->addWidget(gbHeadLimit, 3, 0);
}

// ---- Wells ----

void ModflowMNW1Dialog::FillWellList()
{
    // Clearing and filling the box would otherwise run WellChanged for passing selections. Since
    // the signals are blocked, a caller that needs its effect calls WellChanged itself.
    const QSignalBlocker blocker(cbWell);
    cbWell->clear();
    for (const ZModflowMNW1Well& well : qAsConst(wells))
        cbWell->addItem(well.WellName, well.GUID);
    cbWell->setCurrentIndex(wells.isEmpty() ? -1 : 0);
}

// A key that is not in the list gives -1 from findData, which clears the selection.
void ModflowMNW1Dialog::selectWell(const QString& key)
{
    cbWell->setCurrentIndex(cbWell->findData(key));
}

// Gives an empty string when no well is selected.
QString ModflowMNW1Dialog::selectedWellKey() const
{
    return cbWell->currentIndex() < 0 ? QString() : cbWell->currentData().toString();
}

// Leaves the method box as it is when no well matches the selection. For a multi-node well the
// method is set and the box locked; for other wells the box is unlocked and keeps its method.
void ModflowMNW1Dialog::WellChanged()
{
    const QString key = selectedWellKey();
    for (const ZModflowMNW1Well& well : qAsConst(wells)) {
        if (well.GUID != key)
            continue;
        // A multi-node well's conductance is always calculated from its parameters.
        if (well.isMultiNode)
            cbCWCMethod->setCurrentIndex(Node::FromRadius);
        cbCWCMethod->setEnabled(!well.isMultiNode);
        return;
    }
}

void ModflowMNW1Dialog::EditWellsClicked()
{
    MNW1WellsDialog dialog(this, m_model);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Keys are added up, since the wells dialog can be opened several times before OK and accept
    // needs the deletions of all those rounds.
    deletedWellKeys += dialog.deletedWellKeys;
    wells = dialog.wells;
    // Read before the list is refilled, which resets the selection to the first well.
    const QString key = selectedWellKey();
    FillWellList();
    // If the selected well was deleted, the first remaining well stays selected, or none if the
    // list is empty.
    if (cbWell->findData(key) >= 0)
        selectWell(key);
    // Called directly because the refill was silent, and a well that kept its place may have
    // changed between single-node and multi-node.
    WellChanged();
}

// ---- Instances ----

void ModflowMNW1Dialog::showPercent(QSpinBox* box, double value)
{
    // Cuts the fraction off instead of rounding: 12.7 gives 12. The whole number is remembered per
    // box, so savePercent can tell whether the user changed it.
    const int shown = int(std::trunc(value));
    m_shownPercents.insert(box, shown);
    box->setValue(shown);
}

void ModflowMNW1Dialog::savePercent(const QSpinBox* box, double& target) const
{
    // A stored 12.7 shows as 12 and stays 12.7 unless the box is changed.
    if (box->value() != m_shownPercents.value(box))
        target = box->value();
}

// One table pairs each line edit with its member, so showFields and saveFields cover the same
// fields. A plain numeric field added to the record needs just one new entry here.
QList<QPair<QLineEdit*, double ZModflowMNW1Cell::*>> ModflowMNW1Dialog::valueFields() const
{
    return {{leQdes, &Node::Q},  {leQWval, &Node::QWval}, {leRW, &Node::Rw},     {leSkin, &Node::skin}, {leB, &Node::B},
            {leC, &Node::C},     {leCWC, &Node::CWC},     {leHlim, &Node::Hlim}, {leHref, &Node::Href}};
}

// Setting the widgets can run the connected slots partway through, so the dependent states are
// settled by direct calls at the end of their parts.
void ModflowMNW1Dialog::showFields(int index)
{
    const Node& node = instances.at(index);
    // May already run WellChanged, before the method of this record is shown.
    selectWell(node.WellGUID);
    for (const auto& field : valueFields())
        showValue(field.first, node.*field.second);
    sbIqwgrp->setValue(node.Iqwgrp);
    cbCWCMethod->setCurrentIndex(node.CWCMethod);
    gbRateLimit->setChecked(node.IsQLimitOn);
    cbQCUTasPercent->setChecked(node.UseQCutPercentage);
    showPercent(sbQfrcmn, node.Qfrcmn);
    showPercent(sbQfrcmx, node.Qfrcmx);
    dsbQfrcmn->setValue(node.QfrcmnD);
    dsbQfrcmx->setValue(node.QfrcmxD);
    // Needed when neither check box changed from the previous record, as then no signal has called
    // it.
    QCutChanged();
    gbHeadLimit->setChecked(node.IsHeadLimitOn);
    cbDD->setChecked(node.DD);
    // Has to come after the method is set: for a multi-node well whose record holds another
    // method, setCurrentIndex above has just shown that method, and this puts FromRadius back.
    WellChanged();
}

// Counterpart of showFields: values shown rounded or cut are written just when they were changed,
// the rest as the widgets have them.
void ModflowMNW1Dialog::saveFields(int index)
{
    Node& node = instances[index];
    // With no well selected this stores an empty key.
    node.WellGUID = selectedWellKey();
    for (const auto& field : valueFields())
        saveValue(field.first, node.*field.second);
    node.Iqwgrp = sbIqwgrp->value();
    node.CWCMethod = cbCWCMethod->currentIndex();
    node.IsQLimitOn = gbRateLimit->isChecked();
    node.UseQCutPercentage = cbQCUTasPercent->isChecked();
    savePercent(sbQfrcmn, node.Qfrcmn);
    savePercent(sbQfrcmx, node.Qfrcmx);
    // The stored rate is rounded the way the box does it before comparing. A stored 12.3456 shows
    // as 12.35, equals the box and stays 12.3456; typing 12.4 replaces it.
    if (dsbQfrcmn->value() != QString::number(node.QfrcmnD, 'f', 2).toDouble())
        node.QfrcmnD = dsbQfrcmn->value();
    if (dsbQfrcmx->value() != QString::number(node.QfrcmxD, 'f', 2).toDouble())
        node.QfrcmxD = dsbQfrcmx->value();
    node.IsHeadLimitOn = gbHeadLimit->isChecked();
    node.DD = cbDD->isChecked();
}

void ModflowMNW1Dialog::appendNewInstance()
{
    // The indices go in as layer, column, row, while this dialog's constructor takes layer, row,
    // column.
    instances.append(Node(m_layer, m_column, m_row));
}

QWidget* ModflowMNW1Dialog::firstField()
{
    return leQdes;
}

// A desired rate of 0 also drops a record, so setting Qdes to 0 removes it from the result. It
// reads instances, so text still in the fields counts after SaveInputData.
QList<ZModflowMNW1Cell> ModflowMNW1Dialog::GetResultCells() const
{
    // An instance left with a well deleted here would belong to no well.
    return placedRecords(instances, [this](const Node& node) {
        return node.Q != 0.0 && !deletedWellKeys.contains(node.WellGUID);
    });
}

// Works directly on the concentrations of the current record in instances; they don't pass through
// showFields and saveFields.
void ModflowMNW1Dialog::ConcClicked()
{
    if (hasCurrentInstance())
        ConcentrationDialog::editConcentrations(this, m_model, instances[m_index].conc);
}

// ---- Enabling and checks ----

void ModflowMNW1Dialog::CWCMethodChanged()
{
    // Calculating from the radius enables Rw, plus Skin for the skin loss, B for linear and B and
    // C for nonlinear. A specified conductance enables just CWC, and the 1000 x transmissivity
    // method none of them.
    const int method = cbCWCMethod->currentIndex();
    const int loss = cbLosstype->currentIndex();
    const bool fromRadius = method == Node::FromRadius;
    const auto enable = [this](QLineEdit* field, const char* labelName, bool on) {
        field->setEnabled(on);
        // The label is searched by name at each call, and a name that isn't found is passed over.
        if (auto* label = findChild<QLabel*>(QLatin1String(labelName)))
            label->setEnabled(on);
    };
    enable(leRW, "labelRW", fromRadius);
    enable(leSkin, "labelSkin", fromRadius && loss == ZModflowMNW1Package::Skin);
    enable(leB, "labelB", fromRadius && loss != ZModflowMNW1Package::Skin);
    enable(leC, "labelC", fromRadius && loss == ZModflowMNW1Package::Nonlinear);
    enable(leCWC, "labelCWC", method == Node::UserSpecified);
}

void ModflowMNW1Dialog::QCutChanged()
{
    // An unchecked group keeps its children disabled, and enabling some here would open them
    // again. Checking the group runs this slot once more through toggled.
    if (!gbRateLimit->isChecked())
        return;
    // Exactly one pair of boxes is enabled, with its labels: whole percentages or absolute rates.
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

// The reactivation percentage must be strictly larger: 10 and 20 pass, 10 and 10 are refused.
// Nothing is compared when limits are off or given as rates.
bool ModflowMNW1Dialog::checkPercentages()
{
    if (!gbRateLimit->isChecked() || !cbQCUTasPercent->isChecked() || sbQfrcmn->value() < sbQfrcmx->value())
        return true;
    showMessageBox(QStringLiteral("Qfrcmx must be greater then Qfrcmn to\navoid oscillating pumping rates."), this);
    sbQfrcmx->setFocus();
    return false;
}

// Dividing by Qdes makes the test work for both signs. For Qdes -500 with a minimum of -50 and a
// reactivation rate of -100 it compares 0.2 with 0.1 and passes, whereas comparing -100 with -50
// directly would refuse it.
bool ModflowMNW1Dialog::checkRates()
{
    if (!gbRateLimit->isChecked() || cbQCUTasPercent->isChecked())
        return true;
    const double rate = leQdes->text().simplified().toDouble();
    // A zero rate passes before the division is reached.
    if (rate == 0.0 || dsbQfrcmx->value() / rate > dsbQfrcmn->value() / rate)
        return true;
    showMessageBox(QStringLiteral("Qfrcmx/Qdes must be greater then Qfrcmn/Qdes to\navoid oscillating pumping rates."), this);
    dsbQfrcmx->setFocus();
    return false;
}

// The conditions mirror those of CWCMethodChanged, so a loss field that is disabled can't block
// OK. A change to one has to be made in the other.
bool ModflowMNW1Dialog::CheckInputData()
{
    const int method = cbCWCMethod->currentIndex();
    const int loss = cbLosstype->currentIndex();
    const bool fromRadius = method == Node::FromRadius;
    // The chain stops at the first failure. The limits come last, as checkRates reads Qdes from
    // its text and relies on that text having passed as a number.
    return checkValue(leQdes, -kAnyValue, QStringLiteral("Qdes must be a numeric value."))
           && checkValue(leHlim, -kAnyValue, QStringLiteral("Hlim must be a numeric value."))
           && checkValue(leHref, -kAnyValue, QStringLiteral("Href must be a numeric value."))
           && (!fromRadius || checkValue(leRW, 0.0, QStringLiteral("Rw must be >= 0.")))
           && checkValue(leQWval, -kAnyValue, QStringLiteral("QWval must be a numeric value."))
           && (!fromRadius || loss != ZModflowMNW1Package::Skin || checkValue(leSkin, 0.0, QStringLiteral("Skin must be >= 0.")))
           && (!fromRadius || loss == ZModflowMNW1Package::Skin
               || checkValue(leB, 0.0, QStringLiteral("Coefficient B must be >= 0.")))
           && (!fromRadius || loss != ZModflowMNW1Package::Nonlinear
               || checkValue(leC, 0.0, QStringLiteral("Coefficient C must be >= 0.")))
           && (method != Node::UserSpecified || checkValue(leCWC, 0.0, QStringLiteral("CWC must be >= 0.")))
           && checkPercentages() && checkRates();
}

// Everything is checked before the first write, so bad input leaves the package as it was. Cancel
// goes through reject, which doesn't write these settings.
void ModflowMNW1Dialog::accept()
{
    if (!CheckInputData())
        return;
    SaveInputData();
    if (m_package) {
        // Removes the package's cells of the deleted wells; this dialog's own records of those
        // wells are left out by GetResultCells.
        m_package->RemoveCellsOfWells(deletedWellKeys);
        m_package->BYNODE = leBYNODE->text();
        m_package->QSUM = leQSUM->text();
        m_package->lossType = cbLosstype->currentIndex();
        m_package->exponent = sbExponent->value();
        m_package->kspref = spinBox->value();
        m_package->IsBynodeChecked = cbBynode->isChecked();
        m_package->IsQsumChecked = cbQsum->isChecked();
        // Replaces the package's list with the working copy, including wells changed through Edit
        // Wells.
        m_package->wells = wells;
    }
    // The base validates and saves the shown record a second time; with the same texts this writes
    // the same values. It then saves the state and closes.
    ModflowListCellDialog::accept();
}
