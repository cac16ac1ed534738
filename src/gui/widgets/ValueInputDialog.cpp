/*
 * Builds a dialog with one number field and checks its text when OK or the apply button is
 * pressed, not while typing. Both routes pass through checkValue: a refused text brings a message
 * and leaves the dialog open, an accepted one is either emitted through applyToCells or closes the
 * dialog. The caller sets the label, range and visible extras through the public members after
 * construction, and reads the number from le0 after OK.
 */
#include "gui/widgets/ValueInputDialog.h"

#include "gui/widgets/ValueInputFields.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

ValueInputDialog::ValueInputDialog(QWidget* parent, ZModflowAquiferProperty* target, QString settingsFile)
    : XDialog(parent, std::move(settingsFile)), m_pTarget(target), m_pValidator(new QDoubleValidator(this))
{
    setUp();
}

// The order matters: buildForm creates the widgets that the later lines hide, clear and connect.
// The validator already exists, made in the constructor's initializer list.
void ValueInputDialog::setUp()
{
    m_SettingsGroup = QStringLiteral("Dialogs/ValueInputDialog");
    m_bInitialized = false;
    buildForm();
    restoreState();
    // The validator checks the value on OK and Apply; a field that took only what it allows
    // would drop a mistyped text without a word and keep the old value.
    m_pValidator->setRange(-1e20, 1e20, 1000);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ValueInputDialog"));
    // The form starts with the value field alone; ShowApplyButton brings back the button, and the
    // scope box is shown through its public pointer.
    pbApply0->hide();
    labelNotes->clear();
    comboBox->hide();
    m_bInitialized = true;
    connect(findChild<QDialogButtonBox*>(), &QDialogButtonBox::accepted, this, &ValueInputDialog::accept);
    connect(findChild<QDialogButtonBox*>(), &QDialogButtonBox::rejected, this, &ValueInputDialog::reject);
    connect(pbApply0, &QPushButton::clicked, this, &ValueInputDialog::Apply0Clicked);
}

ValueInputDialog::~ValueInputDialog() = default;

void ValueInputDialog::buildForm()
{
    setObjectName(QStringLiteral("ValueInputDialog"));
    resize(375, 168);
    setMinimumSize(300, 90);
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    setWindowTitle(tr("Dialog"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));

    groupBox = new QGroupBox(this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setMinimumWidth(80);
    auto* grid = new QGridLayout(groupBox);
    grid->setObjectName(QStringLiteral("gridLayout"));
    // Fixes the left, top and right margins and keeps the bottom one the layout already had.
    grid->setContentsMargins(3, 11, 3, grid->contentsMargins().bottom());
    label0 = new QLabel(tr("TextLabel"), groupBox);
    label0->setObjectName(QStringLiteral("label0"));
    label0->setMaximumWidth(500);
    label0->setWordWrap(false);
    le0 = new QLineEdit(groupBox);
    le0->setObjectName(QStringLiteral("le0"));
    le0->setMinimumWidth(120);
    le0->setMaximumWidth(200);
    pbApply0 = createApplyButton(groupBox, "pbApply0");
    grid->addWidget(label0, 0, 0);
    grid->addWidget(le0, 0, 1);
    grid->addWidget(pbApply0, 0, 2);
    // The stretching spacer in the last column takes the spare width, which keeps label, field and
    // button together on the left.
    grid->addItem(new QSpacerItem(268, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    layout->addWidget(groupBox);

    labelNotes = new QLabel(tr("notes"), this);
    labelNotes->setObjectName(QStringLiteral("labelNotes"));
    labelNotes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labelNotes->setWordWrap(true);
    layout->addWidget(labelNotes);
    layout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    comboBox = createApplyScopeBox(this, tr("Determines whether the specified value is applied to the "
                                            "cells of the current layer or the entire model when OK is "
                                            "clicked."));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    row->addWidget(comboBox);
    row->addWidget(buttons);
    layout->addLayout(row);
    // Each call links one pair, and together they form the chain field, apply button, scope box,
    // OK and Cancel. A widget added to the form needs its own link here to get a defined place.
    setTabOrder(le0, pbApply0);
    setTabOrder(pbApply0, comboBox);
    setTabOrder(comboBox, buttons);
}

// The cast drops any fraction of the decimals count, so 3.9 allows 3 decimals.
void ValueInputDialog::SetRange(double bottom, double top, double decimals)
{
    m_pValidator->setRange(bottom, top, static_cast<int>(decimals));
}

void ValueInputDialog::ShowApplyButton(bool show) { pbApply0->setVisible(show); }

// With a range of 0 to 10, "abc" brings the numeric message, while "12" or an empty field brings
// the range message.
bool ValueInputDialog::checkValue()
{
    return checkValueField(this, le0, m_pValidator, tr("Value must be a numeric value."),
                           fillRangeMessage(tr("Value must be >= %1 and <= %2 \n\n"), m_pValidator));
}

// The index is 0 because target answers with the object for that index only.
void ValueInputDialog::Apply0Clicked()
{
    if (checkValue())
        emit applyToCells(0, le0->text().simplified().toDouble());
}

void ValueInputDialog::accept()
{
    if (!checkValue())
        return;
    // Runs only after a valid value; Cancel goes to reject and does not pass here.
    saveState();
    QDialog::accept();
}
