#include "dialogs/ConcentrationDialog.h"

#include "app/GAppData.h"
#include "app/ZAppContext.h"
#include "common/MessageFunctions.h"
#include "common/ModflowCell.h"
#include "common/ValueFunctions.h"
#include "common/XTableWidget.h"
#include "model/ModelParts.h"
#include "model/ZMt3dData.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <limits>

namespace {

constexpr int kTableStateVersion = 2;
constexpr double kLargestConcentration = std::numeric_limits<double>::max();

QString g15(double value)
{
    return QString::number(value, 'g', 15);
}

}  // namespace

ConcentrationDialog::ConcentrationDialog(QWidget* parent, ZModflowData* model, QList<double> values, QString text)
    : XDialog(parent), m_model(model), m_values(std::move(values)), m_text(std::move(text))
{
    const bool wait = setWaitCursor();
    m_SettingsGroup = QStringLiteral("Dialogs/ConcentrationDialog");
    buildForm();
    setWindowTitle(m_text);
    table->horizontalHeaderItem(Value)->setText(m_text);
    fillTable(model ? transportOf(model)->activeSpeciesNames() : QStringList());
    connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this, &ConcentrationDialog::HorizontalHeaderClicked);
    connect(table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_filling && item && item->column() == Value && item->row() < m_edited.size())
            m_edited[item->row()] = true;
    });
    restoreState();
    pbSetValue->setToolTip(QStringLiteral("Click to set a uniform value\nto all species."));
    connect(pbSetValue, &QPushButton::clicked, this, &ConcentrationDialog::setvalueClicked);
    connect(pbOK, &QPushButton::clicked, this, &ConcentrationDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ConcentrationDialog::reject);
    bool setByMe = wait;
    restoreWaitCursor(setByMe);
}

void ConcentrationDialog::buildForm()
{
    setObjectName(QStringLiteral("ConcentrationDialog"));
    resize(424, 347);
    table = new XTableWidget(this);
    table->setObjectName(QStringLiteral("table"));
    table->setColumnCount(3);
    table->setHorizontalHeaderLabels({QStringLiteral("Species #"), QStringLiteral("Species Name"), QStringLiteral("Concentration")});
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    pbSetValue = new QPushButton(QStringLiteral("&Set Value"));
    pbSetValue->setObjectName(QStringLiteral("pbSetValue"));
    pbOK = new QPushButton(QStringLiteral("&OK"));
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbOK->setDefault(true);
    pbCancel = new QPushButton(QStringLiteral("&Cancel"));
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {pbSetValue, pbOK, pbCancel}) {
        button->setFont(QFont(QStringLiteral("Segoe UI"), 9));
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addLayout(buttons);
    setTabOrder(pbSetValue, pbOK);
    setTabOrder(pbOK, pbCancel);
}

void ConcentrationDialog::fillTable(const QStringList& speciesNames)
{
    m_filling = true;
    table->setRowCount(m_values.size());
    for (int row = 0; row < m_values.size(); ++row) {
        auto* number = new QTableWidgetItem(QString::number(row + 1));
        number->setFlags(Qt::ItemIsEnabled);
        table->setItem(row, SpeciesNumber, number);
        auto* name = new QTableWidgetItem(speciesNames.value(row));
        name->setFlags(Qt::ItemIsEnabled);
        table->setItem(row, SpeciesName, name);
        const double value = m_values.at(row);
        setValueCell(row, value == ModflowCell::NoValue ? QStringLiteral("0") : g15(value));
        table->setRowHeight(row, 22);
        m_edited.append(false);
    }
    if (!m_values.isEmpty())
        table->setCurrentCell(0, 0);
    m_filling = false;
}

void ConcentrationDialog::setValueCell(int row, const QString& text)
{
    auto* value = new QTableWidgetItem(text);
    value->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable);
    table->setItem(row, Value, value);
}

bool ConcentrationDialog::askUniformValue(double& value)
{
    bool ok = false;
    value = QInputDialog::getDouble(this, m_text, QStringLiteral("Enter Value:"), 0.0, 0.0, kLargestConcentration, 12, &ok);
    return ok;
}

void ConcentrationDialog::setvalueClicked()
{
    double value = 0.0;
    if (!askUniformValue(value))
        return;
    m_filling = true;
    for (int row = 0; row < table->rowCount(); ++row) {
        setValueCell(row, g15(value));
        m_edited[row] = true;
    }
    m_filling = false;
}

void ConcentrationDialog::HorizontalHeaderClicked(int section)
{
    if (table->rowCount() > 0 && section == Value)
        setvalueClicked();
}

bool ConcentrationDialog::cellIsNumber(int row) const
{
    const QTableWidgetItem* cell = table->item(row, Value);
    return cell && isValidDouble(cell->text().trimmed(), -kLargestConcentration, kLargestConcentration);
}

void ConcentrationDialog::warnAbout(int row)
{
    showMessageBox(QStringLiteral("%1 must be a numeric value.\n\n").arg(m_text), this);
    table->setCurrentCell(row, Value);
}

void ConcentrationDialog::currentCellChanged(int, int, int previousRow, int previousColumn)
{
    if (previousRow < 0 || previousColumn < 0)
        return;
    disconnect(table, &QTableWidget::currentCellChanged, this, &ConcentrationDialog::currentCellChanged);
    if (previousColumn == Value && !cellIsNumber(previousRow))
        warnAbout(previousRow);
    connect(table, &QTableWidget::currentCellChanged, this, &ConcentrationDialog::currentCellChanged);
}

void ConcentrationDialog::accept()
{
    disconnect(table, &QTableWidget::currentCellChanged, this, &ConcentrationDialog::currentCellChanged);
    bool failed = false;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (!cellIsNumber(row)) {
            warnAbout(row);
            failed = true;
        }
    }
    connect(table, &QTableWidget::currentCellChanged, this, &ConcentrationDialog::currentCellChanged,
            Qt::UniqueConnection);
    if (failed)
        return;
    // A value nobody touched keeps what it was, the no-value mark included.
    for (int row = 0; row < table->rowCount() && row < m_values.size(); ++row)
        if (m_edited.at(row))
            m_values[row] = table->item(row, Value)->text().trimmed().toDouble();
    if (appContext())
        appContext()->modified = true;
    XDialog::accept();
}

void ConcentrationDialog::saveState()
{
    XDialog::saveState();
    QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
    settings.beginGroup(m_SettingsGroup);
    settings.setValue(QStringLiteral("TableStateVersion"), kTableStateVersion);
    settings.setValue(QStringLiteral("TableState"), table->horizontalHeader()->saveState());
    settings.endGroup();
}

void ConcentrationDialog::restoreState()
{
    XDialog::restoreState();
    QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
    settings.beginGroup(m_SettingsGroup);
    const QByteArray state = settings.value(QStringLiteral("TableState")).toByteArray();
    if (settings.value(QStringLiteral("TableStateVersion")).toInt() == kTableStateVersion && !state.isEmpty())
        table->horizontalHeader()->restoreState(state);
    settings.endGroup();
}

bool ConcentrationDialog::editConcentrations(QWidget* parent, ZModflowData* model, QList<double>& conc)
{
    const int species = model ? transportOf(model)->activeSpeciesNames().size() : 0;
    const int shownCount = species > 0 ? qMin(species, conc.size()) : conc.size();
    ConcentrationDialog dialog(parent, model, conc.mid(0, shownCount), QStringLiteral("Concentration"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QList<double> edited = dialog.getConcentrations();
    for (int i = 0; i < edited.size() && i < conc.size(); ++i)
        conc[i] = edited.at(i);
    return true;
}
