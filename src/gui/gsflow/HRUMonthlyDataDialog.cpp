/*
 * Shows a key and twelve monthly values per row, and reads and writes them as marked text files.
 * m_rows is the source of each new table model and receives the cells again on OK. A loaded file
 * replaces m_rows, after which the base class rebuilds the model. Saving works from the cells, so
 * it includes edits that have not been accepted yet.
 */
#include "gui/gsflow/HRUMonthlyDataDialog.h"

#include "gui/widgets/MessageFunctions.h"
#include "gui/gsflow/HRUMonthlyDataModel.h"
#include "core/gsflow/PrmsTableText.h"

#include <utility>

namespace {

// The texts are translated in the context of HruTableDialog, since a free function has no tr of
// its own.
HruTableDialog::Form monthlyForm()
{
    HruTableDialog::Form form;
    form.settingsGroup = QStringLiteral("Dialogs/HRUMonthlyDataDialog");
    form.title = HruTableDialog::tr("Monthly Values");
    form.size = QSize(815, 578);
    form.fileFilter = HruTableDialog::tr("HRU Data (*.txt)");
    form.widthLabel = HruTableDialog::tr("  Column Width:");
    form.keepsHeaderState = true;
    return form;
}

constexpr int kMonths = 12;

}  // namespace

HRUMonthlyDataDialog::HRUMonthlyDataDialog(QWidget* parent, const HruModel& hru, QString settingsFile, int valueType,
                                           const TableRows& rows, const QMap<QString, QString>& choices,
                                           const QPair<QVariant, QVariant>& range, double defaultValue)
    : HruTableDialog(parent, hru, std::move(settingsFile), monthlyForm()), m_rows(rows), m_valueType(valueType)
{
    setObjectName(QStringLiteral("HRUMonthlyDataDialog"));
    // The months take columns 1 to 12; column 0 is the key and gets no editor here.
    if (valueType == 1024)
        setChoiceEditors(1, kMonths, choices);
    else
        setValueEditors(1, kMonths, valueType, range,
                        editorDecimals(3, {range.first.toDouble(), range.second.toDouble(), defaultValue}));
    // Comes last because it calls makeTableModel, which passes on m_rows and m_valueType.
    finishConstruction();
}

HruRowsModel* HRUMonthlyDataDialog::makeTableModel()
{
    return new HRUMonthlyDataModel(m_rows, m_valueType);
}

void HRUMonthlyDataDialog::takeTableRows()
{
    m_rows = m_tableModel->getRows();
}

bool HRUMonthlyDataDialog::readRows(QIODevice& file)
{
    const PrmsTableText::LineFile read = PrmsTableText::readLineFile(file, QStringLiteral("#HRUDATA"));
    if (!read.marked) {
        showMessageBox(tr("The selected file does not contain valid data!"), this);
        return false;
    }
    if (!read.refusal.isEmpty()) {
        showMessageBox(read.refusal, this);
        return false;
    }
    // Files with one value per HRU carry the same marker, so only this count tells them apart from
    // monthly ones.
    if (read.valuesPerRecord < kMonths) {
        showMessageBox(tr("The selected file does not contain valid data.\nThe number of values per record is less than 12."),
                       this);
        return false;
    }
    TableRows rows;
    for (const QStringList& record : read.records) {
        // A full record has 13 entries, the key and twelve values. One with 12 is skipped, and
        // entries after the thirteenth are ignored.
        if (record.size() < kMonths + 1)
            continue;
        QList<QVariant> values;
        for (int month = 1; month <= kMonths; ++month)
            values << record.at(month).toDouble();
        rows << qMakePair(record.at(0), values);
    }
    // Assigned at the end, so each refusal above leaves the present rows untouched.
    m_rows = rows;
    return true;
}

QByteArray HRUMonthlyDataDialog::fileText() const
{
    const TableRows rows = m_tableModel->getRows();
    QList<QStringList> records;
    for (const auto& row : rows) {
        QStringList record{row.first};
        for (const QVariant& value : row.second)
            record << PrmsTableText::number(value.toDouble());
        records << record;
    }
    // The third header entry is the number of values per record, which keeps the file above the
    // limit that readRows checks.
    return PrmsTableText::compose({QStringLiteral("#HRUDATA"), QStringLiteral("1.0"), QString::number(kMonths),
                                   QString::number(rows.size())},
                                  records);
}
