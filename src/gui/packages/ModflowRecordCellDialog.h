#pragma once

#include "dialogs/ConcentrationDialog.h"
#include "packages/ModflowListCellDialog.h"
#include "packages/RecordFieldTable.h"

#include <QLineEdit>
#include <QList>
#include <QSpinBox>

// A cell dialog over the records of one package: its own copies of the cell's instances, which
// the frame steps through, adds to, deletes and clears. Its value fields are bound to the
// record's fields (the record's RecordFieldTable): shown, written back and checked from there.
template <class Record>
class ModflowRecordCellDialog : public ModflowListCellDialog
{
public:
    ModflowRecordCellDialog(ZModflowData* model, const QList<Record>& instances, int layer, int row, int column,
                            QWidget* parent)
        : ModflowListCellDialog(model, layer, row, column, parent), m_instances(instances)
    {
    }

    // The line edit bound to a field of the record's table; null where the dialog shows none.
    QLineEdit* recordFieldEdit(const RecordField<Record>* field) const
    {
        for (const BoundField& bound : m_recordFields)
            if (bound.field == field)
                return bound.edit;
        return nullptr;
    }

protected:
    int instanceCount() const override { return m_instances.size(); }
    void removeInstance(int index) override { m_instances.removeAt(index); }
    void clearInstances() override { m_instances.clear(); }
    // The concentration editor on the concentrations of the shown instance.
    void editCurrentConcentrations()
    {
        if (hasCurrentInstance())
            ConcentrationDialog::editConcentrations(this, m_model, m_instances[m_index].conc);
    }

    // A line edit for the record's real field stored as `key`, or of value `valueIndex`.
    QLineEdit* createRecordField(const char* name, const char* key, const QString& tip = QString(),
                                 const QString& whatsThis = QString())
    {
        return bindRecordField(createField(name, tip, whatsThis), Record::fields().find(key));
    }
    QLineEdit* createRecordField(const char* name, int valueIndex, const QString& tip = QString(),
                                 const QString& whatsThis = QString())
    {
        return bindRecordField(createField(name, tip, whatsThis), Record::fields().valueField(valueIndex));
    }
    // The bound fields of an instance, with its parameter number where the dialog has the box.
    void showRecordFields(const Record& record)
    {
        for (const BoundField& bound : qAsConst(m_recordFields))
            showValue(bound.edit, record.*bound.field->realMember());
        if (sbParameterNumber)
            showParameter(record.parameterNumber);
    }
    // Writes back what a person changed.
    void saveRecordFields(Record& record) const
    {
        for (const BoundField& bound : m_recordFields)
            saveValue(bound.edit, record.*bound.field->realMember());
        if (sbParameterNumber)
            saveParameter(record.parameterNumber);
    }
    // A bound field whose text is no number of at least the field's lower bound: its message.
    bool checkRecordField(QLineEdit* edit)
    {
        for (const BoundField& bound : qAsConst(m_recordFields))
            if (bound.edit == edit)
                return checkValue(edit, bound.field->entryMinimum(), Record::fields().text(bound.field->entryMessage()));
        return true;
    }

    QList<Record> m_instances;

    // Copies of the instances that stay after the edit (the record's rule), placed at this cell.
    QList<Record> keptRecords() const
    {
        return placedRecords(m_instances, [](const Record& record) { return record.kept(); });
    }

private:
    QLineEdit* bindRecordField(QLineEdit* edit, const RecordField<Record>* field)
    {
        Q_ASSERT(field && field->realMember());
        m_recordFields.append({edit, field});
        return edit;
    }

    struct BoundField
    {
        QLineEdit* edit = nullptr;
        const RecordField<Record>* field = nullptr;
    };
    QList<BoundField> m_recordFields;
};
