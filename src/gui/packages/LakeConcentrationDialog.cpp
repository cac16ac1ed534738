#include "packages/LakeConcentrationDialog.h"

#include "app/ZAppContext.h"
#include "common/MessageFunctions.h"
#include "common/ValueFunctions.h"
#include "common/XTableWidget.h"
#include "app/ZFDModel.h"
#include "model/ModelParts.h"
#include "model/ZMt3dData.h"
#include "packages/ZModflowLake.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace {

constexpr double kLargest = std::numeric_limits<double>::max();
const int kShownTextRole = Qt::UserRole + 1;
const int kGivenValueRole = Qt::UserRole + 2;

struct ConcentrationColumn {
    const char* header;
    const char* toolTip;
};

const ConcentrationColumn kConcentrationColumns[] = {
    {"Cinit", "Initial concentration in the lakes"},
    {"Cprecip", "Concentration associated with the precipitation"},
    {"Crunoff", "Concentration associated with runoff"},
};

bool isConcentrationColumn(int column)
{
    return column >= LakeConcentrationDialog::Cinit && column <= LakeConcentrationDialog::Crunoff;
}

}  // namespace

LakeConcentrationDialog::LakeConcentrationDialog(QWidget* parent, ZModflowData* model,
                                                 const QMap<int, QList<double>>& concentrations, const QString& title)
    : XTableStateDialog(parent, kTableStateVersion), m_model(model), m_concentrations(concentrations), m_title(title)
{
    const bool wait = setWaitCursor();
    m_SettingsGroup = QStringLiteral("Dialogs/LakeConcentrationDialog");
    m_bSilentClose = true;
    buildForm();
    setWindowTitle(m_title);
    const ZMt3dData* transport = transportOf(model);
    fillTable(transport ? transport->activeSpeciesNames() : QStringList());
    table->setCurrentCell(0, 0);
    connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &LakeConcentrationDialog::HorizontalHeaderClicked);
    m_stateTable = table;
    restoreState();
    connect(pbOK, &QPushButton::clicked, this, &LakeConcentrationDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &LakeConcentrationDialog::reject);
    bool setByMe = wait;
    restoreWaitCursor(setByMe);
}

void LakeConcentrationDialog::buildForm()
{
    setObjectName(QStringLiteral("LakeConcentrationDialog"));
    resize(424, 347);
    table = new XTableWidget(this);
    table->setObjectName(QStringLiteral("table"));
    table->setColumnCount(ColumnCount);
    table->setHorizontalHeaderItem(SpeciesNumber, new QTableWidgetItem(QStringLiteral("Species #")));
    table->setHorizontalHeaderItem(SpeciesName, new QTableWidgetItem(QStringLiteral("Species Name")));
    for (int column = Cinit; column <= Crunoff; ++column) {
        const ConcentrationColumn& text = kConcentrationColumns[column - Cinit];
        auto* header = new QTableWidgetItem(QString::fromLatin1(text.header));
        header->setToolTip(QString::fromLatin1(text.toolTip));
        header->setWhatsThis(QString::fromLatin1(text.toolTip));
        table->setHorizontalHeaderItem(column, header);
    }
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    pbOK = new QPushButton(QStringLiteral("&OK"));
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbOK->setDefault(true);
    pbCancel = new QPushButton(QStringLiteral("&Cancel"));
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {pbOK, pbCancel}) {
        button->setFont(QFont(QStringLiteral("Segoe UI"), 9));
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addLayout(buttons);
    setTabOrder(pbOK, pbCancel);
}

void LakeConcentrationDialog::setValueCell(int row, int column, double value)
{
    const QString text = QString::number(value, 'g', 15);
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable);
    item->setData(kShownTextRole, text);
    item->setData(kGivenValueRole, value);
    table->setItem(row, column, item);
}

void LakeConcentrationDialog::fillTable(const QStringList& speciesNames)
{
    table->setRowCount(ZModflowLake::kSpeciesSlots);
    for (int row = 0; row < ZModflowLake::kSpeciesSlots; ++row) {
        auto* number = new QTableWidgetItem(QString::number(row + 1));
        number->setFlags(Qt::ItemIsEnabled);
        table->setItem(row, SpeciesNumber, number);
        auto* name = new QTableWidgetItem(speciesNames.value(row));
        name->setFlags(Qt::ItemIsEnabled);
        table->setItem(row, SpeciesName, name);
        for (int column = Cinit; column <= Crunoff; ++column)
            setValueCell(row, column, m_concentrations.value(column - Cinit).value(row, 0.0));
        table->setRowHeight(row, 22);
    }
}

bool LakeConcentrationDialog::askColumnValue(double& value)
{
    bool ok = false;
    value = QInputDialog::getDouble(this, m_title, QStringLiteral("Enter Value:"), 0.0, 0.0, kLargest, 12, &ok);
    return ok;
}

void LakeConcentrationDialog::HorizontalHeaderClicked(int column)
{
    if (table->rowCount() == 0 || !isConcentrationColumn(column))
        return;
    double value = 0.0;
    if (!askColumnValue(value))
        return;
    for (int row = 0; row < table->rowCount(); ++row) {
        setValueCell(row, column, value);
        table->item(row, column)->setData(kShownTextRole, QVariant());  // typed, not given
    }
}

bool LakeConcentrationDialog::cellIsNumber(int row, int column) const
{
    const QTableWidgetItem* item = table->item(row, column);
    return item && isValidDouble(item->text().trimmed(), -kLargest, kLargest);
}

void LakeConcentrationDialog::warnAbout(int row, int column)
{
    showMessageBox(QStringLiteral("%1 must be a numeric value.\n\n").arg(m_title), this);
    table->setCurrentCell(row, column);
}

void LakeConcentrationDialog::currentCellChanged(int, int, int previousRow, int previousColumn)
{
    if (previousRow < 0 || !isConcentrationColumn(previousColumn))
        return;
    disconnect(table, &QTableWidget::currentCellChanged, this, &LakeConcentrationDialog::currentCellChanged);
    if (!cellIsNumber(previousRow, previousColumn))
        warnAbout(previousRow, previousColumn);
    connect(table, &QTableWidget::currentCellChanged, this, &LakeConcentrationDialog::currentCellChanged,
            Qt::UniqueConnection);
}

double LakeConcentrationDialog::cellValue(int row, int column) const
{
    const QTableWidgetItem* item = table->item(row, column);
    if (!item)
        return 0.0;
    if (item->text() == item->data(kShownTextRole).toString())
        return item->data(kGivenValueRole).toDouble();
    return item->text().trimmed().toDouble();
}

void LakeConcentrationDialog::accept()
{
    disconnect(table, &QTableWidget::currentCellChanged, this, &LakeConcentrationDialog::currentCellChanged);
    bool failed = false;
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = Cinit; column <= Crunoff; ++column)
            if (!cellIsNumber(row, column)) {
                warnAbout(row, column);
                failed = true;
            }
    connect(table, &QTableWidget::currentCellChanged, this, &LakeConcentrationDialog::currentCellChanged,
            Qt::UniqueConnection);
    if (failed)
        return;
    m_concentrations.clear();
    for (int column = Cinit; column <= Crunoff; ++column) {
        QList<double> values;
        for (int row = 0; row < table->rowCount(); ++row)
            values.append(cellValue(row, column));
        m_concentrations.insert(column - Cinit, values);
    }
    if (m_model)
        modelObjectOf(m_model)->m_bChanged = true;
    if (appContext())
        appContext()->modified = true;
    XTableStateDialog::accept();
}
