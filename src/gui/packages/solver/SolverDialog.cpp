/*
 * Provides the form building and the OK sequence for the solver dialogs derived from it. A derived
 * constructor calls addGroup, then the methods that create a named field and place it through
 * addRow, and ends with finishForm. OK leads to accept, which asks the derived class to check its
 * fields and, if there is a package, to store them before the dialog closes.
 */
#include "gui/packages/solver/SolverDialog.h"

#include "gui/widgets/MessageFunctions.h"
#include "core/interaction/UserInteraction.h"
#include "core/packages/solver/ZModflowSolverPackage.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

SolverDialog::SolverDialog(QWidget* parent, const QString& name, const QString& title, const QString& settingsFile)
    : XDialog(parent, settingsFile)
{
    setObjectName(name);
    setWindowTitle(title);
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    // The name also selects the settings group: ModflowSIPDialog gives "Dialogs/ModflowSIPDialog",
    // so two dialogs must not share a name.
    m_SettingsGroup = QStringLiteral("Dialogs/") + name;
    m_groups = new QVBoxLayout(this);
}

QGroupBox* SolverDialog::addGroup(const QString& title)
{
    auto* group = new QGroupBox(title, this);
    auto* grid = new QGridLayout(group);
    grid->setSpacing(6);
    grid->setContentsMargins(9, 9, 9, 9);
    m_groups->addWidget(group);
    return group;
}

QLabel* SolverDialog::addRow(QGroupBox* group, const QString& label, QWidget* field)
{
    // The cast relies on the group coming from addGroup, which gives it a grid layout.
    auto* grid = static_cast<QGridLayout*>(group->layout());
    // An empty grid already reports one row, so the first field lands in row 1 and row 0 stays
    // empty.
    const int row = grid->rowCount();
    QLabel* text = nullptr;
    if (!label.isEmpty()) {
        text = new QLabel(label, group);
        grid->addWidget(text, row, 0);
    }
    // A field without a label starts in column 0 and spans both columns.
    grid->addWidget(field, row, label.isEmpty() ? 0 : 1, 1, label.isEmpty() ? 2 : 1);
    return text;
}

QSpinBox* SolverDialog::addSpinBox(QGroupBox* group, const QString& label, const QString& name, int minimum,
                                   int maximum, int step, int value)
{
    auto* box = new QSpinBox(group);
    box->setObjectName(name);
    // The range comes before the value: against the default range of 0 to 99 a start value of 200
    // would be cut to 99.
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    box->setValue(value);
    addRow(group, label, box);
    return box;
}

QDoubleSpinBox* SolverDialog::addDoubleSpinBox(QGroupBox* group, const QString& label, const QString& name,
                                               int decimals, double minimum, double maximum, double step, double value)
{
    auto* box = new QDoubleSpinBox(group);
    box->setObjectName(name);
    // Decimals come first, since range and value are rounded to them: with the default of two,
    // 0.001 would become 0.
    box->setDecimals(decimals);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    box->setValue(value);
    addRow(group, label, box);
    return box;
}

QLineEdit* SolverDialog::addLineEdit(QGroupBox* group, const QString& label, const QString& name, const QString& text)
{
    auto* edit = new QLineEdit(text, group);
    edit->setObjectName(name);
    edit->setMaximumWidth(100);
    addRow(group, label, edit);
    return edit;
}

QComboBox* SolverDialog::addComboBox(QGroupBox* group, const QString& label, const QString& name, const QStringList& items)
{
    auto* box = new QComboBox(group);
    box->setObjectName(name);
    box->addItems(items);
    addRow(group, label, box);
    return box;
}

QLabel* SolverDialog::labelOfField(QWidget* field)
{
    auto* grid = field && field->parentWidget() ? qobject_cast<QGridLayout*>(field->parentWidget()->layout()) : nullptr;
    const int index = grid ? grid->indexOf(field) : -1;
    if (index < 0)
        return nullptr;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    // A field in column 0 spans its row and has no label; the label of a field in column 1 is the
    // item at column 0 of the same row.
    QLayoutItem* label = column > 0 ? grid->itemAtPosition(row, 0) : nullptr;
    return label ? qobject_cast<QLabel*>(label->widget()) : nullptr;
}

void SolverDialog::finishForm()
{
    m_groups->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    pbOK = new QPushButton(tr("&OK"), this);
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbOK->setDefault(true);
    pbCancel = new QPushButton(tr("&Cancel"), this);
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);
    m_groups->addLayout(buttons);
    connect(pbOK, &QPushButton::clicked, this, &SolverDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &SolverDialog::reject);
    restoreState();
}

QString SolverDialog::criterionText(double value)
{
    // For example 0.01 stays "0.01" and 0.00001 becomes "1E-05"; the decimal sign is a point,
    // which isPositiveNumber can read back.
    return QString::number(value, 'G', 12);
}

bool SolverDialog::isPositiveNumber(QLineEdit* field, const QString& message)
{
    QDoubleValidator validator(0.0, std::numeric_limits<double>::max(), 99);
    validator.setLocale(QLocale::c());
    // A copy, because validate takes the text by reference and may change it.
    QString text = field->text();
    int position = 0;
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    // The validator's range includes 0, so "0" passes it and is refused only by the last
    // comparison.
    if (validator.validate(text, position) == QValidator::Acceptable && ok && value > 0.0)
        return true;
    UserInteraction::warning(message);
    field->selectAll();
    field->setFocus();
    return false;
}

void SolverDialog::accept()
{
    // A refusal leaves the dialog open with nothing stored.
    if (!fieldsAcceptable())
        return;
    if (ZModflowSolverPackage* solver = package()) {
        storeToPackage();
        // Called after storeToPackage, so that the package already holds the new values.
        solver->AcceptSettings();
    }
    XDialog::accept();
}
