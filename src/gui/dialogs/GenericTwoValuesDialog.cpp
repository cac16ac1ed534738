/*
 * Builds a small form with two number fields and runs it as a modal question. The constructor
 * leaves the field labels empty; askWellRateRange fills them in, shows the dialog and hands back
 * the two numbers.
 */
#include "gui/dialogs/GenericTwoValuesDialog.h"


#include <QDoubleValidator>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

#include <utility>

GenericTwoValuesDialog::GenericTwoValuesDialog(QWidget* parent, const QString& text, QString settingsFile)
    : XDialog(parent, std::move(settingsFile))
{
    m_SettingsGroup = QStringLiteral("Dialogs/GenericTwoValuesDialog");
    label = new QLabel(text);
    label->setWordWrap(true);
    label0 = new QLabel;
    label1 = new QLabel;
    le0 = new QLineEdit;
    le0->setObjectName(QStringLiteral("le0"));
    le1 = new QLineEdit;
    le1->setObjectName(QStringLiteral("le1"));
    // The range covers every finite double, so the validator restricts the form of the text rather
    // than the size of the number.
    const double largest = std::numeric_limits<double>::max();
    for (QLineEdit* edit : {le0, le1}) {
        // Owned by its field, so each validator is deleted along with the field it serves.
        auto* validator = new QDoubleValidator(-largest, largest, 1000, edit);
        validator->setNotation(QDoubleValidator::ScientificNotation);
        edit->setValidator(validator);
    }
    auto* grid = new QGridLayout;
    grid->addWidget(label0, 0, 0);
    grid->addWidget(le0, 0, 1);
    grid->addWidget(label1, 1, 0);
    grid->addWidget(le1, 1, 1);
    pbOK = new QPushButton(QStringLiteral("&OK"));
    pbOK->setDefault(true);
    pbCancel = new QPushButton(QStringLiteral("&Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    connect(pbOK, &QPushButton::clicked, this, &GenericTwoValuesDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &GenericTwoValuesDialog::reject);
    // Comes last, when the settings group is set and all widgets exist.
    restoreState();
}

// The dialog lives on the stack for one question. first and second are written only on OK; after
// Cancel or Escape the caller's values are unchanged.
bool GenericTwoValuesDialog::askWellRateRange(QWidget* parent, double& first, double& second,
                                              const QString& settingsFile)
{
    GenericTwoValuesDialog dialog(
        parent, QStringLiteral("Wells with flow rates between the following values will be removed."), settingsFile);
    dialog.setWindowTitle(QStringLiteral("Modify Pumping"));
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    dialog.setModal(true);
    dialog.label0->setText(QStringLiteral("Minimum Flow Rate [L^3/T]:"));
    dialog.label1->setText(QStringLiteral("Maximum Flow Rate [L^3/T]:"));
    dialog.le0->setText(QStringLiteral("0"));
    dialog.le1->setText(QStringLiteral("0"));
    // With the 0 selected, the first key typed replaces it.
    dialog.le0->selectAll();
    dialog.le0->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // An emptied field converts to 0.
    first = dialog.le0->text().toDouble();
    second = dialog.le1->text().toDouble();
    return true;
}
