/*
 * Shows the measured line and path lengths and converts them to the units chosen in two combo
 * boxes. Both tabs share the same code through a Measurement, which points to one tab's widgets
 * and stored values. Lengths come in through the setters, are stored in metres and formatted into
 * the label; a unit change starts again from the stored metres. initialize() has to run before
 * units are used, since it restores the choice. Closing stores the settings and takes the
 * highlight off the drawn measurements.
 */
#include "gui/canvas/RulerDialog.h"

#include "core/app/Preferences.h"
#include "core/project/ProjectSession.h"
#include "core/display/RulerMeasureDisplay.h"
#include "gui/widgets/StoredWindowGeometry.h"
#include "core/values/ValueFunctions.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <utility>

namespace {

// Yellow marks the measurement whose tab is open, white the other one.
const QColor kHighlighted(255, 255, 0);
const QColor kPlain(255, 255, 255);

QLabel* makeValueLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(QStringLiteral("0.00"), parent);
    label->setObjectName(QLatin1String(name));
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

}  // namespace

RulerDialog::RulerDialog(const ProjectSession& session, Preferences& preferences, QString settingsFile,
                         QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_session(session), m_preferences(preferences), m_settingsFile(std::move(settingsFile))
{
    buildForm();
    // Connected after the form is built, so adding the tabs does not call the slot.
    connect(tabWidget, &QTabWidget::currentChanged, this, &RulerDialog::tabSelected);
}

void RulerDialog::buildForm()
{
    setObjectName(QStringLiteral("RulerDialog"));
    resize(382, 148);
    setSizeGripEnabled(false);
    const QFont font(QStringLiteral("Segoe UI"), 9);

    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setSpacing(3);
    grid->setContentsMargins(6, 6, 6, 6);

    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    m_pLineTab = new QWidget;
    m_pLineTab->setObjectName(QStringLiteral("tab"));
    auto* lineLayout = new QGridLayout(m_pLineTab);
    lineLayout->setObjectName(QStringLiteral("gridLayout"));
    lineLayout->setSpacing(3);
    lineLayout->setContentsMargins(6, 6, 6, 6);
    m_pLineCaption = new QLabel(m_pLineTab);
    m_pLineCaption->setObjectName(QStringLiteral("textLabel1"));
    label1 = makeValueLabel(m_pLineTab, "label1");
    cbUnit1 = new QComboBox(m_pLineTab);
    cbUnit1->setObjectName(QStringLiteral("cbUnit1"));
    lineLayout->addWidget(m_pLineCaption, 0, 0);
    lineLayout->addWidget(label1, 0, 1);
    lineLayout->addWidget(cbUnit1, 0, 2);

    m_pPathTab = new QWidget;
    m_pPathTab->setObjectName(QStringLiteral("tab_2"));
    auto* pathLayout = new QHBoxLayout(m_pPathTab);
    pathLayout->setObjectName(QStringLiteral("hboxLayout"));
    pathLayout->setSpacing(3);
    pathLayout->setContentsMargins(6, 6, 6, 6);
    m_pPathCaption = new QLabel(m_pPathTab);
    m_pPathCaption->setObjectName(QStringLiteral("textLabel1_2"));
    label2 = makeValueLabel(m_pPathTab, "label2");
    cbUnit2 = new QComboBox(m_pPathTab);
    cbUnit2->setObjectName(QStringLiteral("cbUnit2"));
    pathLayout->addWidget(m_pPathCaption);
    pathLayout->addWidget(label2);
    pathLayout->addWidget(cbUnit2);

    // The titles stay empty until languageChange() fills in all texts below.
    tabWidget->addTab(m_pLineTab, QString());
    tabWidget->addTab(m_pPathTab, QString());
    tabWidget->setCurrentIndex(0);

    buttonClear = new QPushButton(this);
    buttonClear->setObjectName(QStringLiteral("buttonClear"));
    buttonClear->setAutoDefault(true);
    buttonClear->setDefault(true);
    pushButton = new QPushButton(this);
    pushButton->setObjectName(QStringLiteral("pushButton"));

    grid->addWidget(tabWidget, 0, 0, 1, 3);
    grid->addItem(new QSpacerItem(249, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    grid->addWidget(buttonClear, 1, 1);
    grid->addWidget(pushButton, 1, 2);
    // The tab pages are made without a parent and become descendants of the dialog through
    // addTab(), so this loop must follow it to reach their widgets.
    for (QWidget* widget : findChildren<QWidget*>())
        widget->setFont(font);

    languageChange();
    connect(buttonClear, &QPushButton::clicked, this, &RulerDialog::clearClicked);
    // activated is sent only when the user picks an entry, so setting the index from code does not
    // come back into these slots.
    connect(cbUnit1, QOverload<int>::of(&QComboBox::activated), this, &RulerDialog::LineUnitChanged);
    connect(cbUnit2, QOverload<int>::of(&QComboBox::activated), this, &RulerDialog::PathUnitChanged);
    connect(pushButton, &QPushButton::clicked, this, &RulerDialog::accept);
}

void RulerDialog::languageChange()
{
    setWindowTitle(tr("Ruler"));
    m_pLineCaption->setText(tr("Length:"));
    m_pPathCaption->setText(tr("Length:"));
    // The position in this list is passed to convertLengthUnit as the unit, so the order must
    // match its unit numbers.
    const QStringList units = {tr("Meters"), tr("Kilometers"), tr("Feet"), tr("Miles")};
    for (QComboBox* box : {cbUnit1, cbUnit2}) {
        // clear() loses the selection, so it is put back after refilling. On the first call the
        // box is empty and the index is -1, which leaves nothing selected until SetUnit() picks a
        // unit.
        const int current = box->currentIndex();
        box->clear();
        box->addItems(units);
        box->setCurrentIndex(current);
    }
    tabWidget->setTabText(0, tr("Line"));
    tabWidget->setTabText(1, tr("Path"));
    buttonClear->setText(tr("&Clear"));
    buttonClear->setShortcut(QKeySequence(tr("Alt+C")));
    pushButton->setText(tr("Close"));
}

QString RulerDialog::formatLength(double length)
{
    // Two decimals are always written: 1234.567 gives "1234.57" and 3 gives "3.00".
    return QStringLiteral("%1").arg(roundTo(length, 2), 0, 'f', 2);
}

// The pointers lead to this dialog's own members, so what is written through the returned value
// lands in the dialog.
RulerDialog::Measurement RulerDialog::line() { return {cbUnit1, label1, &m_nLineUnit, &m_dLineMetres}; }

RulerDialog::Measurement RulerDialog::path() { return {cbUnit2, label2, &m_nPathUnit, &m_dPathMetres}; }

void RulerDialog::showLength(const Measurement& measurement, double metres)
{
    *measurement.metres = metres;
    // Only a geographic project has units to choose; otherwise the metres are shown as they are.
    // With kilometres selected, 1500 shows as "1.50". If the conversion fails the label keeps its
    // old text, though the new length is already stored.
    if (!isGeographicProject()) {
        measurement.valueLabel->setText(formatLength(metres));
    } else {
        double value = metres;
        if (!convertLengthUnit(LengthMetres, measurement.unitBox->currentIndex(), value))
            return;
        measurement.valueLabel->setText(formatLength(value));
    }
    // repaint() draws the label at once instead of waiting for the event loop, so the number keeps
    // up with the measuring.
    measurement.valueLabel->repaint();
}

void RulerDialog::changeUnit(const Measurement& measurement, int index)
{
    double value = *measurement.metres;
    // The unit is recorded only once the conversion succeeds, so a refused choice can return the
    // box to the last unit that worked.
    if (convertLengthUnit(LengthMetres, index, value)) {
        measurement.valueLabel->setText(formatLength(value));
        *measurement.currentUnit = index;
    } else {
        measurement.unitBox->setCurrentIndex(*measurement.currentUnit);
    }
}

void RulerDialog::setLineLength(double length) { showLength(line(), length); }

void RulerDialog::setPathLength(double length) { showLength(path(), length); }

void RulerDialog::LineUnitChanged(int index) { changeUnit(line(), index); }

void RulerDialog::PathUnitChanged(int index) { changeUnit(path(), index); }

bool RulerDialog::isGeographicProject() const { return m_session.coordinateSystemId == 0; }

void RulerDialog::SetUnit()
{
    if (!isGeographicProject()) {
        cbUnit1->hide();
        cbUnit2->hide();
        return;
    }
    m_nLineUnit = m_preferences.lineUnit;
    m_nPathUnit = m_preferences.pathUnit;
    // The boxes are set before the lengths are shown, because showLength() reads the unit from the
    // box.
    cbUnit1->setCurrentIndex(m_nLineUnit);
    cbUnit2->setCurrentIndex(m_nPathUnit);
    cbUnit1->show();
    cbUnit2->show();
    // Lengths already shown follow the restored units.
    showLength(line(), m_dLineMetres);
    showLength(path(), m_dPathMetres);
}

void RulerDialog::clearClicked()
{
    // The stored metres are zeroed along with the labels, or the next unit change would bring the
    // old length back.
    m_dLineMetres = 0.0;
    m_dPathMetres = 0.0;
    label1->setText(QStringLiteral("0.00"));
    label2->setText(QStringLiteral("0.00"));
    if (m_pDisplay)
        m_pDisplay->clearMeasurements();
}

void RulerDialog::tabSelected()
{
    if (!m_pDisplay)
        return;
    const bool lineTab = tabWidget->currentIndex() == 0;
    // The first colour is the line's, the second the path's.
    m_pDisplay->setMeasureColors(lineTab ? kHighlighted : kPlain, lineTab ? kPlain : kHighlighted);
}

void RulerDialog::initialize()
{
    StoredWindowGeometry::ofDialog(m_settingsFile, "RulerDialog").restore(this);
    SetUnit();
}

void RulerDialog::saveSettings()
{
    StoredWindowGeometry::ofDialog(m_settingsFile, "RulerDialog").store(this);
    // In other projects the boxes are hidden and may have no selection, so storing their index
    // would overwrite the remembered units.
    if (isGeographicProject()) {
        m_preferences.lineUnit = cbUnit1->currentIndex();
        m_preferences.pathUnit = cbUnit2->currentIndex();
    }
    if (m_pDisplay)
        m_pDisplay->setMeasureColors(kPlain, kPlain);
}

void RulerDialog::showEvent(QShowEvent* event)
{
    // Closing turned both measurements plain, so the open tab's one is highlighted again each time
    // the dialog is shown.
    tabSelected();
    QDialog::showEvent(event);
}

// QDialog::accept() hides the dialog without passing through closeEvent(), so both ways of closing
// save and emit closed() themselves.
void RulerDialog::accept()
{
    saveSettings();
    emit closed();
    QDialog::accept();
}

void RulerDialog::closeEvent(QCloseEvent* event)
{
    saveSettings();
    emit closed();
    QDialog::closeEvent(event);
}
