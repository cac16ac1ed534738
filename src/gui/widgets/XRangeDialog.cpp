/*
 * Lets the user type two bounds and hands them back through m_Min and m_Max. The caller fills the
 * four numbers, calls setup to copy the current pair into the fields, runs the dialog and reads
 * the pair after acceptance. Typing and the Default button change just the texts; accept is where
 * checked values reach the members, so cancelling leaves them as they were.
 */
#include "gui/widgets/XRangeDialog.h"

#include "gui/widgets/MessageFunctions.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
QString rangeText(double value) { return QString::number(value, 'g', 6); }
}  // namespace

XRangeDialog::XRangeDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    setObjectName("XRangeDialog");
    resize(343, 168);
    QFont font = this->font();
    font.setPointSize(9);
    setFont(font);
    setSizeGripEnabled(true);

    auto* outer = new QGridLayout(this);
    outer->setObjectName("gridLayout_2");
    outer->setSpacing(6);
    outer->setContentsMargins(11, 11, 11, 11);
    auto* group = new QGroupBox(this);
    group->setObjectName("groupBox");
    auto* grid = new QGridLayout(group);
    grid->setObjectName("gridLayout");
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    // The two labels and the group box have no member; languageChange finds them by object name,
    // so a renamed one would give it a null pointer.
    auto* minLabel = new QLabel(group);
    minLabel->setObjectName("textLabel2_5");
    auto* maxLabel = new QLabel(group);
    maxLabel->setObjectName("textLabel2_5_2");
    for (QLabel* label : {minLabel, maxLabel}) {
        label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        label->setMinimumSize(0, 0);
    }
    leMin = new QLineEdit(group);
    leMin->setObjectName("leMin");
    leMax = new QLineEdit(group);
    leMax->setObjectName("leMax");
    useLogScale = new QCheckBox(group);
    useLogScale->setObjectName("useLogScale");
    grid->addWidget(minLabel, 0, 0);
    grid->addWidget(leMin, 0, 1);
    grid->addWidget(maxLabel, 1, 0);
    grid->addWidget(leMax, 1, 1);
    grid->addWidget(useLogScale, 2, 0, 1, 2);
    outer->addWidget(group, 0, 0);
    outer->addItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    auto* buttons = new QHBoxLayout();
    buttons->setObjectName("hboxLayout");
    buttons->setSpacing(6);
    pb_Default = new QPushButton(this);
    pb_Default->setObjectName("pb_Default");
    buttonOk = new QPushButton(this);
    buttonOk->setObjectName("buttonOk");
    buttonOk->setAutoDefault(true);
    buttonOk->setDefault(true);
    buttonCancel = new QPushButton(this);
    buttonCancel->setObjectName("buttonCancel");
    buttonCancel->setAutoDefault(true);
    buttons->addWidget(pb_Default);
    buttons->addItem(new QSpacerItem(45, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(buttonOk);
    buttons->addWidget(buttonCancel);
    outer->addLayout(buttons, 2, 0);
    // Sets the texts, and so has to follow the creation of all the widgets it touches.
    languageChange();

    connect(buttonOk, &QPushButton::clicked, this, &XRangeDialog::accept);
    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(pb_Default, &QPushButton::clicked, this, &XRangeDialog::defaultClicked);
    connect(leMin, &QLineEdit::textChanged, this, &XRangeDialog::MinMaxChanged);
    connect(leMax, &QLineEdit::textChanged, this, &XRangeDialog::MinMaxChanged);
}

void XRangeDialog::languageChange()
{
    setWindowTitle(tr("Range"));
    findChild<QGroupBox*>("groupBox")->setTitle(tr("Range"));
    findChild<QLabel*>("textLabel2_5")->setText(tr("Min:"));
    findChild<QLabel*>("textLabel2_5_2")->setText(tr("Max:"));
    useLogScale->setText(tr("Use Logarithmic Scale Between Min and Max Values"));
    pb_Default->setText(tr("&Default"));
    pb_Default->setShortcut(QKeySequence(tr("Alt+D")));
    buttonOk->setText(tr("&OK"));
    buttonCancel->setText(tr("&Cancel"));
}

void XRangeDialog::setup()
{
    leMin->setText(rangeText(m_Min));
    leMax->setText(rangeText(m_Max));
    // Each setText that changes a field runs MinMaxChanged, which judges that field alone. With -5
    // and 100 the second call would leave the box enabled, so both bounds are tested again here.
    if (m_Min <= 0 || m_Max <= 0)
        useLogScale->setEnabled(false);
}

// Goes through the fields, so MinMaxChanged runs and the pair can still be edited or cancelled.
void XRangeDialog::defaultClicked()
{
    leMin->setText(rangeText(m_DefaultMin));
    leMax->setText(rangeText(m_DefaultMax));
}

void XRangeDialog::MinMaxChanged(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Text that is not a number, such as an empty field, disables the option as a bound of 0 does.
    useLogScale->setEnabled(ok && value > 0);
}

void XRangeDialog::accept()
{
    const double min = leMin->text().toDouble();
    const double max = leMax->text().toDouble();
    // Equal bounds pass. Returning without QDialog::accept keeps the dialog open with the texts as
    // typed.
    if (min > max) {
        showMessageBox(QStringLiteral("Min must be <= Max.\n\n"), this);
        return;
    }
    // A logarithmic scale has no place for zero or negative bounds.
    if (useLogScale->isChecked() && (min <= 0 || max <= 0)) {
        showMessageBox(QStringLiteral("Min and Max must be > 0 for a logarithmic scale.\n\n"), this);
        return;
    }
    m_Min = leMin->text().toDouble();
    m_Max = leMax->text().toDouble();
    QDialog::accept();
}
