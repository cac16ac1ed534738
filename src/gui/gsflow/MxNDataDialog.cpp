/*
 * Edits rows of a hidden key, a label and N numbers, and exchanges them with marked text files.
 * The base class drives the work through four overrides: one builds the table model from m_rows,
 * one takes the edited rows back, and two read and write the file. m_rows therefore lags behind
 * the table while the user types, and the model holds the current values.
 */
#include "gui/gsflow/MxNDataDialog.h"

#include "gui/widgets/MessageFunctions.h"
#include "gui/gsflow/MxNDataModel.h"
#include "core/gsflow/PrmsTableText.h"

#include <QHash>

#include <utility>

namespace {

HruTableDialog::Form mxnForm()
{
    HruTableDialog::Form form;
    form.settingsGroup = QStringLiteral("Dialogs/MxNDataDialog");
    form.title = HruTableDialog::tr("Values");
    form.size = QSize(822, 578);
    form.fileFilter = HruTableDialog::tr("MxN Data (*.txt)");
    form.widthLabel = HruTableDialog::tr("   Column Width:");
    form.actionsFirst = true;
    form.hideKeyColumn = true;
    return form;
}

}  // namespace

MxNDataDialog::MxNDataDialog(QWidget* parent, const HruModel& hru, QString settingsFile, int valueType,
                             const TableRows& rows, const QPair<QVariant, QVariant>& range,
                             const QStringList& columnLabels, double defaultValue)
    : HruTableDialog(parent, hru, std::move(settingsFile), mxnForm()), m_rows(rows), m_valueType(valueType),
      m_columnLabels(columnLabels)
{
    setObjectName(QStringLiteral("MxNDataDialog"));
    // Columns 0 and 1 are the key and the label, so five column labels put the value editors in
    // columns 2 to 4.
    setValueEditors(2, columnLabels.size() - 1, valueType, range,
                    editorDecimals(3, {range.first.toDouble(), range.second.toDouble(), defaultValue}));
    // Must come last: it needs makeTableModel, which reads the members set above, and a virtual
    // call from the base constructor would not reach this override.
    finishConstruction();
}

HruRowsModel* MxNDataDialog::makeTableModel()
{
    return new MxNDataModel(m_rows, m_valueType, m_columnLabels);
}

void MxNDataDialog::takeTableRows()
{
    m_rows = static_cast<MxNDataModel*>(m_tableModel)->getData();
}

bool MxNDataDialog::readRows(QIODevice& file)
{
    const PrmsTableText::LineFile read = PrmsTableText::readLineFile(file, QStringLiteral("#MxNData"));
    if (!read.marked) {
        showMessageBox(tr("The selected file does not contain valid data!"), this);
        return false;
    }
    if (!read.refusal.isEmpty()) {
        showMessageBox(read.refusal, this);
        return false;
    }
    const int n = valueColumns();
    // The file's count covers the label and the values but not the key. For N = 3 it must be at
    // least 4, while a record itself has five fields.
    if (read.valuesPerRecord < n + 1) {
        showMessageBox(tr("The selected file does not contain valid data.\nThe number of values per record is less "
                          "than\nthe required number of %1")
                           .arg(n + 1),
                       this);
        return false;
    }
    QHash<QString, QVariant> labelOfKey;
    // Going backwards lets the first row win when a key occurs twice.
    for (auto row = m_rows.crbegin(); row != m_rows.crend(); ++row)
        labelOfKey.insert(row->first, row->second.value(0));
    TableRows rows;
    for (const QStringList& record : read.records) {
        // Short records and keys the dialog does not hold are skipped without a message.
        if (record.size() < n + 2 || !labelOfKey.contains(record.at(0)))
            continue;
        QList<QVariant> values{labelOfKey.value(record.at(0))};
        // Field 1, the label, is passed over because the dialog's own label is used; extra fields
        // are ignored, and text that is no number reads as 0.
        for (int i = 2; i < n + 2; ++i)
            values << record.at(i).toDouble();
        rows << qMakePair(record.at(0), values);
    }
    // Assigned only here, so a refused file leaves the rows as they were.
    m_rows = rows;
    return true;
}

QByteArray MxNDataDialog::fileText() const
{
    // Taken from the model, not m_rows, so that edits not yet confirmed with OK are saved too.
    const TableRows rows = static_cast<MxNDataModel*>(m_tableModel)->getData();
    QList<QStringList> records;
    for (const auto& row : rows) {
        QStringList record{row.first};
        for (const QVariant& value : row.second)
            record << PrmsTableText::number(value.toDouble());  // a label that is no number gives 0
        records << record;
    }
    return PrmsTableText::compose({QStringLiteral("#MxNData"), QStringLiteral("1.0"),
                                   QString::number(valueColumns() + 1), QString::number(rows.size())},
                                  records);
}
