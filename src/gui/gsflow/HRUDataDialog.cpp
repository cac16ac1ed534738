/*
 * Edits one value per key in a two-column table, with either a number editor or a list of choices,
 * and exchanges the rows with marked text files. m_values feeds each new table model and takes the
 * edited rows back when the dialog is accepted. A loaded file replaces m_values first, and the
 * base class then builds a fresh model from it. Saving reads the cells instead, so edits not yet
 * accepted reach the file too.
 */
#include "gui/gsflow/HRUDataDialog.h"

#include "gui/widgets/MessageFunctions.h"
#include "gui/gsflow/HRUDataModel.h"
#include "core/gsflow/PrmsTableText.h"

#include <utility>

HruTableDialog::Form HRUDataDialog::form()
{
    Form form;
    form.settingsGroup = QStringLiteral("Dialogs/HRUDataDialog");
    form.title = tr("HRU Data");
    form.size = QSize(650, 451);
    form.fileFilter = tr("HRU Data (*.txt)");
    form.keepsHeaderState = true;
    return form;
}

HRUDataDialog::HRUDataDialog(QWidget* parent, const HruModel& hru, QString settingsFile, int valueType,
                             const ValueList& values, const QPair<QVariant, QVariant>& range,
                             const QStringList& columnLabels)
    : HruTableDialog(parent, hru, std::move(settingsFile), form()), m_values(values), m_range(range),
      m_valueType(valueType), m_columnLabels(columnLabels)
{
    setObjectName(QStringLiteral("HRUDataDialog"));
    setTypeEditor({});
    // Runs here and not in the base constructor, because it calls the virtual makeTableModel,
    // which needs this class and its members in place.
    finishConstruction();
}

HRUDataDialog::HRUDataDialog(QWidget* parent, const HruModel& hru, QString settingsFile, const ValueList& values,
                             const QMap<QString, QString>& choices, const QStringList& columnLabels)
    : HruTableDialog(parent, hru, std::move(settingsFile), form()), m_values(values), m_choices(choices),
      m_columnLabels(columnLabels)
{
    setObjectName(QStringLiteral("HRUDataDialog"));
    setChoiceEditors(1, 1, choices);
    finishConstruction();
}

void HRUDataDialog::setTypeEditor(const QList<double>& exactValues)
{
    // Both range ends count towards the decimals, so the limits themselves can be typed exactly.
    const QList<double> values = QList<double>{m_range.first.toDouble(), m_range.second.toDouble()} + exactValues;
    setValueEditors(1, 1, m_valueType, m_range, editorDecimals(2, values));
}

void HRUDataDialog::setEditorDefault(double value)
{
    // Choices have no number editor and integers no decimals, so both keep the editor they have.
    // For real numbers a default of 0.12345678 raises the editor to 8 decimals.
    if (m_choices.isEmpty() && m_valueType != 2)
        setTypeEditor({value});
}

HruRowsModel* HRUDataDialog::makeTableModel()
{
    return new HRUDataModel(m_values, m_valueType, !m_choices.isEmpty(), m_columnLabels);
}

void HRUDataDialog::takeTableRows()
{
    // The cast holds because makeTableModel creates every model of this dialog.
    m_values = static_cast<HRUDataModel*>(m_tableModel)->getData();
}

bool HRUDataDialog::readRows(QIODevice& file)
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
    ValueList values;
    // A record counts only with its key and all the values the file announces. With one value per
    // record, a record holding just a key is skipped; further entries are ignored.
    for (const QStringList& record : read.records)
        if (record.size() > read.valuesPerRecord && record.size() >= 2)
            values << qMakePair(record.at(0), QVariant(record.at(1).toDouble()));
    // Replaced only after the checks above, so a refused file leaves the rows as they were.
    m_values = values;
    return true;
}

QByteArray HRUDataDialog::fileText() const
{
    const ValueList values = static_cast<HRUDataModel*>(m_tableModel)->getData();
    QList<QStringList> records;
    for (const auto& entry : values)
        records << QStringList{entry.first, PrmsTableText::number(entry.second.toDouble())};
    return PrmsTableText::compose({QStringLiteral("#HRUDATA"), QStringLiteral("1.0"), QStringLiteral("1"),
                                   QString::number(values.size())},
                                  records);
}
