/*
 * Builds a dialog with two labelled number fields and lets a value out only after its validator
 * accepts it. Both fields go through the same path: field picks the label, edit and validator by
 * index, checkValue reports a refused text, and then either applyField emits the number or accept
 * closes the dialog. The dialog itself changes no cells; whoever connects to applyToCells does
 * that. The form has to be built before anything else touches the public widget pointers, which
 * have no initial value.
 */
#include "gui/widgets/TwoValuesInputDialog.h"

#include "gui/widgets/ValueInputFields.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

TwoValuesInputDialog::TwoValuesInputDialog(QWidget* parent, QList<ZModflowAquiferProperty*> targets,
                                           QString settingsFile)
    : XDialog(parent, std::move(settingsFile)), m_pValidator0(new QDoubleValidator(this)), m_pValidator1(new QDoubleValidator(this)),
      m_Targets(targets)
{
    m_SettingsGroup = QStringLiteral("Dialogs/TwoValuesInputDialog");
    // Stays false while the form is built, the saved state restored and the optional widgets
    // hidden.
    m_bInitialized = false;
    buildForm();
    restoreState();
    // The validators check the values on OK and Apply (see ValueInputDialog).
    m_pValidator0->setRange(-1e20, 1e20, 1000);
    // Zero decimals admit whole numbers only: 25 passes, while 2.5 is refused until SetRange
    // allows decimals.
    m_pValidator1->setRange(0, 1000, 0);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TwoValuesInputDialog"));
    // The apply buttons stay hidden until ShowApplyButtons(true); the scope box below has no such
    // method and is shown through its public pointer.
    pbApply0->hide();
    pbApply1->hide();
    labelNotes->clear();
    comboBox->hide();
    m_bInitialized = true;
    // Found by type, so the form must hold a button box by now; a second one would make this
    // lookup ambiguous.
    auto* buttons = findChild<QDialogButtonBox*>();
    connect(buttons, &QDialogButtonBox::accepted, this, &TwoValuesInputDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TwoValuesInputDialog::reject);
    connect(pbApply0, &QPushButton::clicked, this, &TwoValuesInputDialog::Apply0Clicked);
    connect(pbApply1, &QPushButton::clicked, this, &TwoValuesInputDialog::Apply1Clicked);
}

TwoValuesInputDialog::~TwoValuesInputDialog() = default;

// Index 0 fills label0, le0 and pbApply0, any other index the second set, so buildForm has to call
// this once with 0 and once with 1. The index also ends the object names, as in "le0" and "le1".
// The caller places the returned group in its layout.
QGroupBox* TwoValuesInputDialog::buildGroup(const QString& title, const char* groupName,
                                            const char* layoutName, int index, int spacerWidth)
{
    auto* group = new QGroupBox(title, this);
    group->setObjectName(QLatin1String(groupName));
    group->setMinimumWidth(80);
    auto* row = new QHBoxLayout(group);
    row->setObjectName(QLatin1String(layoutName));
    auto* label = new QLabel(tr("TextLabel"), group);
    label->setObjectName(QStringLiteral("label%1").arg(index));
    label->setMaximumWidth(500);
    label->setWordWrap(false);
    auto* edit = new QLineEdit(group);
    edit->setObjectName(QStringLiteral("le%1").arg(index));
    edit->setMinimumWidth(120);
    edit->setMaximumWidth(200);
    QPushButton* apply = createApplyButton(group, index == 0 ? "pbApply0" : "pbApply1");
    row->addWidget(label);
    row->addWidget(edit);
    row->addWidget(apply);
    row->addItem(new QSpacerItem(spacerWidth, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    if (index == 0) {
        label0 = label;
        le0 = edit;
        pbApply0 = apply;
    } else {
        label1 = label;
        le1 = edit;
        pbApply1 = apply;
    }
    return group;
}

void TwoValuesInputDialog::buildForm()
{
    setObjectName(QStringLiteral("TwoValuesInputDialog"));
    resize(394, 241);
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    setWindowTitle(tr("Dialog"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    groupBox = buildGroup(tr("MODFLOW"), "groupBox", "horizontalLayout_2", 0, 268);
    groupBox_2 = buildGroup(tr("PEST"), "groupBox_2", "horizontalLayout_3", 1, 231);
    layout->addWidget(groupBox);
    layout->addWidget(groupBox_2);
    labelNotes = new QLabel(tr("TextLabel"), this);
    labelNotes->setObjectName(QStringLiteral("labelNotes"));
    layout->addWidget(labelNotes);
    layout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    comboBox = createApplyScopeBox(this, tr("Determines whether the specified values are applied to the "
                                            "cells of the current layer or the entire model when OK is "
                                            "clicked."));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    row->addWidget(comboBox);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(buttons);
    layout->addLayout(row);
}

// Replaces the limits without looking at text already typed; that text meets the new range at the
// next OK or Apply.
void TwoValuesInputDialog::SetRange(int which, double bottom, double top, int decimals)
{
    if (which == 0)
        m_pValidator0->setRange(bottom, top, decimals);
    else if (which == 1)
        m_pValidator1->setRange(bottom, top, decimals);
}

void TwoValuesInputDialog::ShowApplyButtons(bool show)
{
    pbApply0->setVisible(show);
    pbApply1->setVisible(show);
}

// Unlike SetRange, any index other than 0 gives the second field.
TwoValuesInputDialog::Field TwoValuesInputDialog::field(int which) const
{
    if (which == 0)
        return {label0, le0, m_pValidator0};
    return {label1, le1, m_pValidator1};
}

// arg replaces the lowest-numbered marker first, so fillRangeMessage uses up %1 and %2 for the
// bounds and the label then lands in %3. With the label "Rate" and the range 0 to 1000 the text
// reads "Value of Rate must be >= 0 and <= 1000". Inserting the label last also keeps a percent
// marker inside it from being taken for a bound.
bool TwoValuesInputDialog::checkValue(const Field& field)
{
    return checkValueField(this, field.edit, field.validator,
                           tr("Value of %1 must be a numeric value.").arg(field.label->text()),
                           fillRangeMessage(tr("Value of %3 must be >= %1 and <= %2 \n\n"), field.validator)
                               .arg(field.label->text()));
}

// The dialog stays open after the signal, so a value can be applied several times before OK or
// Cancel.
void TwoValuesInputDialog::applyField(int which)
{
    const Field chosen = field(which);
    if (checkValue(chosen))
        emit applyToCells(which, chosen.edit->text().simplified().toDouble());
}

void TwoValuesInputDialog::Apply0Clicked() { applyField(0); }

void TwoValuesInputDialog::Apply1Clicked() { applyField(1); }

void TwoValuesInputDialog::accept()
{
    // The second field is not checked when the first is refused, so the user sees one message at a
    // time and the focus stays with the field it concerns.
    if (!checkValue(field(0)) || !checkValue(field(1)))
        return;
    // Reached only with two valid values; a refused OK neither saves the state nor closes the
    // dialog.
    saveState();
    QDialog::accept();
}
