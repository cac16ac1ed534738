/*
 * Shows one array of a package at a time as an editable sheet with a statistics line. The
 * constructor copies the package's data map and value ranges; parameterChanged then swaps arrays
 * through a single MatrixModel, putting the sheet's values back into the copy under the old key
 * before it reads the new one. A cell edit reaches dataChangeSlot, which spreads the value over
 * the selection and refreshes the statistics. accept gathers the array still on show and runs
 * takeEdits only when the copy differs from the package's map.
 */
#include "gui/dialogs/MatrixDialog.h"

#include "core/model/PackageDataExchange.h"
#include "gui/forms/DataToolVariables.h"
#include "gui/app/InterfaceSettings.h"
#include "core/app/SettingsFile.h"
#include "core/app/Preferences.h"
#include "core/interaction/UserInteraction.h"
#include "gui/widgets/XTableView.h"
#include "gui/dialogs/MatrixModel.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowPackage.h"
#include "core/tree/ZItemLink.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The sums run over plain locals: summed in place, the compiler kept the running total in memory.
double sumOf(const std::vector<double>& values)
{
    double sum = 0.0;
    for (double v : values)
        sum += v;
    return sum;
}

double squaredDeviationsOf(const std::vector<double>& values, double average)
{
    double squares = 0.0;
    for (double v : values)
        squares += (v - average) * (v - average);
    return squares;
}

// Needs at least one value, and reorders the vector it is given.
double medianOf(std::vector<double>& values)
{
    const std::size_t middle = values.size() / 2;
    // Only the middle element is put in its sorted place, which costs less than a full sort. For
    // 4, 1, 3, 2 the middle is 2: values[2] becomes 3, while 1 and 2 stand before it in some
    // order, so the result is (2 + 3) / 2 = 2.5.
    std::nth_element(values.begin(), values.begin() + middle, values.end());
    const double upper = values[middle];
    if (values.size() % 2 == 1)
        return upper;
    // The lower middle is the largest value of the part before the upper one.
    const double lower = *std::max_element(values.begin(), values.begin() + middle);
    return (lower + upper) / 2.0;
}

}  // namespace

MatrixDialog::MatrixDialog(QWidget* parent, ZModflowPackage* edited, const ModelGrid* grid, ZModelTreeLink* modelItem,
                           const Preferences* preferences, QString settingsFile)
    : XDialog(parent, std::move(settingsFile)), m_grid(grid), m_modelItem(modelItem), m_preferences(preferences)
{
    WaitScope wait;
    m_SettingsGroup = QStringLiteral("Dialogs/MatrixDialog");
    buildForm();
    m_package = edited;
    if (m_package) {
        for (const auto& variable : DataToolVariables::of(m_package))
            cbParameter->addItem(variable.first, variable.second);
        m_dataMap = m_package->dataExchange()->GetDataMap();
        m_rangeMap = m_package->dataExchange()->GetValueRangeMap();
    }
    // The width is restored before parameterChanged, which creates the model and applies sbWidth
    // to its columns. The signals are connected last, so that filling the box and setting the
    // width do not run the slots early.
    restoreState();
    parameterChanged();
    connect(pbOK, &QPushButton::clicked, this, &MatrixDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &MatrixDialog::reject);
    connect(cbParameter, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MatrixDialog::parameterChanged);
    connect(sbWidth, QOverload<int>::of(&QSpinBox::valueChanged), this, &MatrixDialog::widthChanged);
}

void MatrixDialog::buildForm()
{
    setObjectName(QStringLiteral("MatrixDialog"));
    setWindowTitle(QStringLiteral("Matrix"));
    resize(915, 707);
    cbParameter = new QComboBox;
    cbParameter->setToolTip(QStringLiteral("Cell values of the selected parameter are displayed."));
    cbParameter->setWhatsThis(cbParameter->toolTip());
    sbWidth = new QSpinBox;
    sbWidth->setRange(20, 300);
    sbWidth->setSingleStep(10);
    sbWidth->setValue(80);
    sbWidth->setToolTip(QStringLiteral("Width of the columns of the table."));
    sbWidth->setWhatsThis(sbWidth->toolTip());
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Parameter:")));
    top->addWidget(cbParameter, 1);
    auto* cwlabel = new QLabel(QStringLiteral("  Column Width:"));
    cwlabel->setObjectName(QStringLiteral("cwlabel"));
    top->addWidget(cwlabel);
    top->addWidget(sbWidth);
    table = new XTableView;
    table->verticalHeader()->setVisible(true);
    table->verticalHeader()->setMinimumWidth(50);
    table->setAlternatingRowColors(true);
    table->setStyleSheet(QStringLiteral("QHeaderView::section { background-color:#ffeec1}"));
    // With fixed columns and no sorting, a cell's position in the sheet stays its position in the
    // grid.
    table->horizontalHeader()->setSectionsMovable(false);
    table->setSortingEnabled(false);
    label = new QLabel;
    pbOK = new QPushButton(QStringLiteral("&OK"));
    pbCancel = new QPushButton(QStringLiteral("&Cancel"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter pressed while
    // working in the table could then trigger one.
    pbOK->setAutoDefault(false);
    pbCancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(label, 1);
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(table, 1);
    layout->addLayout(buttons);
}

void MatrixDialog::connectModel()
{
    // The stored connection tells whether the slot is already hooked up; a second connection would
    // run it twice for each edit.
    if (m_matrix && !m_modelConnection)
        m_modelConnection = connect(m_matrix, &QAbstractItemModel::dataChanged, this, &MatrixDialog::dataChangeSlot);
}

void MatrixDialog::disconnectModel()
{
    if (m_modelConnection)
        disconnect(m_modelConnection);
    m_modelConnection = {};
}

void MatrixDialog::parameterChanged()
{
    // This must come before m_shownKey changes, or the edits would be filed under the wrong array.
    // getValues is empty when the list did not fit the grid, and the map entry then stays as it
    // came.
    if (m_matrix && !m_shownKey.isEmpty()) {
        const QList<double> values = m_matrix->getValues();
        if (!values.isEmpty())
            m_dataMap.insert(m_shownKey, values);
    }
    m_shownKey = cbParameter->currentData().toString();
    const QList<double> range = m_rangeMap.value(m_shownKey);
    // The range list holds the minimum, the maximum and a zero flag, in that order, with a default
    // for each missing entry. {0, 500, 0} means 0 to 500 without zero; {0} means 0 to 1e30 with
    // zero allowed.
    m_minimum = range.size() > 0 ? range.at(0) : -1e30;
    m_maximum = range.size() > 1 ? range.at(1) : 1e30;
    m_zeroAllowed = range.size() > 2 ? range.at(2) > 0 : true;
    const QList<double> values = m_dataMap.value(m_shownKey);
    if (m_matrix) {
        disconnectModel();
        m_matrix->loadValues(values);
        m_matrix->setValueRange(m_minimum, m_maximum, m_zeroAllowed);
    } else {
        // The model is created on the first call only, so the grid's size is read once; later
        // parameters are loaded into the same model.
        const int ncol = m_grid ? m_grid->GetNumberOfColumns() : 0;
        const int nrow = m_grid ? m_grid->GetNumberOfRows() : 0;
        m_matrix = new MatrixModel(values, ncol, nrow, m_minimum, m_maximum, m_zeroAllowed, this);
        if (const Preferences* preferences = m_preferences)
            m_matrix->displayPrecision = preferences->displayPrecision;
        table->setModel(m_matrix);
        widthChanged();
    }
    connectModel();
    updateStatistics();
}

void MatrixDialog::widthChanged()
{
    if (!m_matrix)
        return;
    for (int column = 0; column < m_matrix->columnCount(); ++column)
        table->setColumnWidth(column, sbWidth->value());
}

void MatrixDialog::dataChangeSlot(const QModelIndex& topLeft, const QModelIndex&)
{
    // setValueAt below emits dataChanged itself. Were the slot still connected, it would call
    // itself again and again while several cells are selected.
    disconnectModel();
    const double value = m_matrix->valueAt(topLeft);
    QModelIndexList selected = table->selectionModel() ? table->selectionModel()->selectedIndexes() : QModelIndexList();
    if (selected.size() > 1)
        m_matrix->setValueAt(selected, value);
    updateStatistics();
    connectModel();
}

QString MatrixDialog::statisticsText(const QList<double>& values, int precision)
{
    if (values.isEmpty())
        return QString();
    std::vector<double> sorted(values.cbegin(), values.cend());
    const double sum = sumOf(sorted);
    const double count = values.size();
    const double average = sum / count;
    // The divisor is count - 1: for 2, 4, 6 the average is 4, the squares add up to 8 and the
    // variance is 8 / 2 = 4.
    const double variance = squaredDeviationsOf(sorted, average) / (count - 1.0);
    const double median = medianOf(sorted);
    return QStringLiteral("Statistics: Sum = %1; Average = %2; Median = %3; Variance = %4")
        .arg(QString::number(sum, 'g', precision), QString::number(average, 'g', precision),
             QString::number(median, 'g', precision), QString::number(variance, 'g', precision));
}

void MatrixDialog::updateStatistics()
{
    const QList<double> values = m_matrix ? m_matrix->getValues() : QList<double>();
    label->setVisible(!values.isEmpty());
    if (!values.isEmpty())
        label->setText(statisticsText(values, m_matrix->displayPrecision));
}

void MatrixDialog::accept()
{
    // parameterChanged files an array only when another one is chosen, so the one still on show
    // has to be gathered here.
    if (m_matrix && !m_shownKey.isEmpty()) {
        const QList<double> values = m_matrix->getValues();
        if (!values.isEmpty())
            m_dataMap.insert(m_shownKey, values);
    }
    // The maps are compared by content: typing 5 over a 3 and then 3 again leaves them equal, and
    // nothing is handed over.
    if (m_package && m_dataMap != m_package->dataExchange()->GetDataMap())
        takeEdits();
    XDialog::accept();
}

// The edited arrays are the package's: its edit holds a change, as a cell's value entered holds
// one (the edit's end asks whether to keep it, the project is changed), and what the map draws of
// the arrays is drawn again.
void MatrixDialog::takeEdits()
{
    // The old arrays are copied before SetDataMap, since the loop below needs them to find out
    // which ones changed.
    const QMap<QString, QList<double>> before = m_package->dataExchange()->GetDataMap();
    m_package->dataExchange()->SetDataMap(m_dataMap);
    m_package->setModifiedFlags();
    m_package->announceCellDataChanged();
    ZModelTreeLink* modelItem = m_modelItem;
    for (auto it = m_dataMap.cbegin(); modelItem && it != m_dataMap.cend(); ++it)
        if (it.key() != m_package->key() && it.value() != before.value(it.key()))
            modelItem->EmitCellDataChanged(it.key());
}

void MatrixDialog::saveState()
{
    XDialog::saveState();
    if (!settingsFilePath().isEmpty())
        SettingsFile(settingsFilePath()).setValue(InterfaceSettings::cellWidth, sbWidth->value(), m_SettingsGroup);
}

void MatrixDialog::restoreState()
{
    XDialog::restoreState();
    // The spin box limits a stored width to its range of 20 to 300.
    if (!settingsFilePath().isEmpty())
        sbWidth->setValue(SettingsFile(settingsFilePath()).value(InterfaceSettings::cellWidth, m_SettingsGroup));
}
