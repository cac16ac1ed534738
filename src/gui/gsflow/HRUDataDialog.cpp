#include "gsflow/HRUDataDialog.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The value column's editor: a spin box of the dialog's value type over its range.
class HRUValueDelegate : public QStyledItemDelegate
{
public:
    HRUValueDelegate(QObject* parent, bool integers, double minimum, double maximum)
        : QStyledItemDelegate(parent), m_integers(integers), m_minimum(minimum), m_maximum(maximum)
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        if (m_integers) {
            auto* box = new QSpinBox(parent);
            box->setRange(int(std::max(m_minimum, double(INT_MIN))), int(std::min(m_maximum, double(INT_MAX))));
            box->setSingleStep(1);
            return box;
        }
        auto* box = new QDoubleSpinBox(parent);
        box->setDecimals(2);
        box->setRange(m_minimum, m_maximum);
        box->setSingleStep(0.1);
        return box;
    }

private:
    bool m_integers;
    double m_minimum;
    double m_maximum;
};

}  // namespace

HRUDataDialog::HRUDataDialog(QWidget* parent, ZModflowData* model, int valueType, const QList<Row>& rows,
                             const QPair<QVariant, QVariant>& range, const QStringList& columnTitles)
    : XDialog(parent), m_model(model), m_valueType(valueType)
{
    setObjectName(QStringLiteral("HRUDataDialog"));
    m_SettingsGroup = QStringLiteral("Dialogs/HRUDataDialog");
    auto* layout = new QVBoxLayout(this);
    m_table = new QTableWidget(rows.size(), 2, this);
    m_table->setHorizontalHeaderLabels(columnTitles);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setItemDelegateForColumn(
        1, new HRUValueDelegate(m_table, valueType == 2, range.first.toDouble(), range.second.toDouble()));
    for (int i = 0; i < rows.size(); ++i) {
        auto* label = new QTableWidgetItem(rows[i].first);
        label->setFlags(Qt::ItemIsEnabled);
        m_table->setItem(i, 0, label);
        auto* value = new QTableWidgetItem();
        value->setData(Qt::EditRole, valueType == 2 ? QVariant(rows[i].second.toInt()) : QVariant(rows[i].second.toDouble()));
        m_table->setItem(i, 1, value);
    }
    layout->addWidget(m_table);
    noteLabel = new QLabel(this);
    layout->addWidget(noteLabel);
    auto* buttons = new QHBoxLayout();
    pbActions = new QPushButton(tr("More Actions"), this);
    buttons->addWidget(pbActions);
    buttons->addStretch();
    auto* ok = new QPushButton(tr("&OK"), this);
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &HRUDataDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &HRUDataDialog::reject);
    restoreState();
}

QList<HRUDataDialog::Row> HRUDataDialog::getData() const
{
    QList<Row> rows;
    for (int i = 0; i < m_table->rowCount(); ++i)
        rows << Row(m_table->item(i, 0)->text(), m_table->item(i, 1)->data(Qt::EditRole));
    return rows;
}
