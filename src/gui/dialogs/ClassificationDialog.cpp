/*
 * Asks for the number of classes, the value range and the scale from which classes are to be
 * computed, but computes none itself. The form is filled from a private copy of the parameters,
 * and that copy is written only in accept(), so the caller reads it back after acceptance. Changes
 * to the range fields lead to MinMaxChanged, which decides whether a logarithmic scale can be
 * chosen.
 */
#include "gui/dialogs/ClassificationDialog.h"

#include "core/interaction/UserInteraction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// Six significant digits, so 0.1234567 shows as 0.123457 and 1234567 as 1.23457e+06.
QString shortNumber(double value)
{
    return QString::number(value, 'g', 6);
}

// Parses with the C locale, so the decimal separator is a point whatever the system settings. Text
// that is not a number gives false, as do zero and negative values, which have no logarithm.
bool isPositiveNumber(const QString& text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && value > 0;
}

// Text that cannot be parsed, including an empty field, gives 0.
double numberOrZero(const QString& text)
{
    return QLocale::c().toDouble(text.trimmed());
}

}  // namespace

ClassificationDialog::ClassificationDialog(const ClassificationParameters& parameters, QWidget* parent,
                                           QString settingsFile)
    : XDialog(parent, std::move(settingsFile)), parameters(parameters)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ClassificationDialog");
    buildForm();
    languageChange();
    m_validator = new QDoubleValidator(-1e30, 1e30, 100, this);
    leMinValue->setValidator(m_validator);
    leMaxValue->setValidator(m_validator);
    showRange(parameters.nClasses, parameters.minValue, parameters.maxValue);
    cbUseLogScale->setChecked(parameters.useLogScale);
    // Called directly because setText() does not emit editingFinished, so filling the fields would
    // not update the check box.
    MinMaxChanged();
    connect(leMinValue, &QLineEdit::editingFinished, this, &ClassificationDialog::MinMaxChanged);
    connect(leMaxValue, &QLineEdit::editingFinished, this, &ClassificationDialog::MinMaxChanged);
    connect(pushButton, &QPushButton::clicked, this, &ClassificationDialog::DefaultClicked);
    connect(pbOK, &QPushButton::clicked, this, &ClassificationDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ClassificationDialog::reject);
}

void ClassificationDialog::buildForm()
{
    setObjectName(QStringLiteral("ClassificationDialog"));
    resize(379, 222);
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("groupBox"));
    auto* grid = new QGridLayout(group);
    cbClasses = new QComboBox(group);
    cbClasses->setObjectName(QStringLiteral("cbClasses"));
    // Offers 2 to 100 classes, so a count n sits at index n - 2.
    for (int n = 2; n <= 100; ++n)
        cbClasses->addItem(QString::number(n));
    leMinValue = new QLineEdit(group);
    leMinValue->setObjectName(QStringLiteral("leMinValue"));
    leMaxValue = new QLineEdit(group);
    leMaxValue->setObjectName(QStringLiteral("leMaxValue"));
    cbUseLogScale = new QCheckBox(group);
    cbUseLogScale->setObjectName(QStringLiteral("cbUseLogScale"));
    // The labels have no member pointers: languageChange looks them up by these object names and
    // uses the result unchecked, so a name must be changed in both places.
    auto label = [group](const char* name) {
        auto* l = new QLabel(group);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    grid->addWidget(label("label_2"), 0, 0);
    grid->addWidget(cbClasses, 0, 1);
    grid->addWidget(label("label_4"), 1, 0);
    grid->addWidget(leMinValue, 1, 1);
    grid->addWidget(label("label_3"), 2, 0);
    grid->addWidget(leMaxValue, 2, 1);
    grid->addWidget(cbUseLogScale, 3, 0, 1, 2);
    layout->addWidget(group);

    auto* buttons = new QHBoxLayout;
    pushButton = new QPushButton(this);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pbOK = new QPushButton(this);
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbCancel = new QPushButton(this);
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    buttons->addWidget(pushButton);
    buttons->addStretch();
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);
    layout->addLayout(buttons);
}

void ClassificationDialog::languageChange()
{
    setWindowTitle(QStringLiteral("Classify"));
    findChild<QGroupBox*>(QStringLiteral("groupBox"))->setTitle(QStringLiteral("Classes"));
    findChild<QLabel*>(QStringLiteral("label_2"))->setText(QStringLiteral("Number of Classes:"));
    findChild<QLabel*>(QStringLiteral("label_4"))->setText(QStringLiteral("Min. Value:"));
    findChild<QLabel*>(QStringLiteral("label_3"))->setText(QStringLiteral("Max. Value:"));
    cbUseLogScale->setText(QStringLiteral("Use logarithmic scale between Min and Max Values"));
    pushButton->setText(QStringLiteral("&Default"));
    pbOK->setText(QStringLiteral("&OK"));
    pbCancel->setText(QStringLiteral("&Cancel"));
}

void ClassificationDialog::showRange(int classes, double minimum, double maximum)
{
    // findText() gives -1 for a count that is not offered, such as 1 or 150, and the box then
    // shows no selection.
    cbClasses->setCurrentIndex(cbClasses->findText(QString::number(classes), Qt::MatchExactly));
    leMinValue->setText(shortNumber(minimum));
    leMaxValue->setText(shortNumber(maximum));
}

// Both ends must be positive for the logarithmic scale: a range from 0.1 to 100 enables the box,
// one from 0 to 100 disables it. Only the enabled state changes here, not the check mark.
void ClassificationDialog::MinMaxChanged()
{
    cbUseLogScale->setEnabled(isPositiveNumber(leMinValue->text()) && isPositiveNumber(leMaxValue->text()));
}

// Puts the default range and count carried by the parameters into the form. Nothing is stored
// until OK, so Cancel still discards it.
void ClassificationDialog::DefaultClicked()
{
    showRange(parameters.default_nClasses, parameters.default_minValue, parameters.default_maxValue);
    cbUseLogScale->setChecked(false);
    MinMaxChanged();
}

void ClassificationDialog::accept()
{
    const double minimum = numberOrZero(leMinValue->text());
    const double maximum = numberOrZero(leMaxValue->text());
    // A minimum above the maximum keeps the dialog open with the stored parameters untouched.
    if (minimum > maximum) {
        UserInteraction::warning(QStringLiteral("Max. Value must be greater than Min. Value!"));
        return;
    }
    parameters.minValue = minimum;
    parameters.maxValue = maximum;
    parameters.useLogScale = cbUseLogScale->isChecked();
    // With no entry selected the count is stored as 0.
    parameters.nClasses = cbClasses->currentIndex() < 0 ? 0 : cbClasses->currentText().toInt();
    // The classification dialog keeps no geometry: close without XDialog's state.
    QDialog::accept();
    emit closed(this);
}
