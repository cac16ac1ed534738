#pragma once

#include "gui/forms/ModelUnitText.h"
#include "gui/forms/RecordFieldForm.h"
#include "core/packages/base/RecordFieldTable.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

// The interface's side of one record table (RecordFieldTable): how its cell dialog, shape
// dialogs and table dialogs show each field, keyed by the table's name and the fields' keys. The
// model's table says what a field is; this one holds the widgets' names, the labels, the tips
// and the choices.
// A widget a form does not name follows the field's kind. A form whose table or key the model
// does not know is a fault of the program: the lookup throws std::logic_error naming it.
class RecordFieldForms
{
public:
    RecordFieldForms(const char* tableName, std::initializer_list<RecordFieldForm> forms);
    // The forms of two groups of one record table together, for the places that name a field of
    // either (the property table, the highlight list); each form keeps its group's positions.
    RecordFieldForms(const RecordFieldForms& first, const RecordFieldForms& second);

    const char* tableName() const { return m_tableName; }
    // A text of the forms, translated where the record table's own texts are.
    QString text(const char* source) const;
    // The forms with a row in the cell dialog, and those with rows in the shape dialogs, each in
    // their rows' order.
    std::vector<const RecordFieldForm*> cellForms() const { return ordered(&RecordFieldForm::cellPosition); }
    std::vector<const RecordFieldForm*> shapeForms() const { return ordered(&RecordFieldForm::shapePosition); }
    // The forms with a column in a table dialog, in the columns' order.
    std::vector<const RecordFieldForm*> columnForms() const { return ordered(&RecordFieldForm::columnPosition); }
    // The form of the field `key`, also one a dialog shows outside its rows; null when none.
    const RecordFieldForm* form(const char* key) const;

    // The field's label with its unit in the model's units ("Flow Rate (Q) [m^3/d]"), as plain
    // text; empty for a form without words. A label may mark a symbol's subscript "_{...}" or
    // superscript "^{...}" ("River Stage (h_{riv})"): plain text drops the marks ("hriv"), the
    // dialogs' rich text sets the part lowered or raised ("h<sub>riv</sub>").
    // `number` (from 1) names which one of a numbered field's arrays the label is of; 0 for none.
    QString fieldLabel(const RecordFieldForm& form, const ModelUnitText& units, int number = 0) const;
    QString richFieldLabel(const RecordFieldForm& form, const ModelUnitText& units) const;
    // What a dialog's place shows: its own label (with its own unit where it gives one), else the
    // field's rich label and a colon; its own tip,
    // else the field's, unless the place gives a tip of its label's own.
    QString placeLabel(const RecordFieldForm& form, const RecordFormPlace& place, const ModelUnitText& units) const;
    QString placeTip(const RecordFieldForm& form, const RecordFormPlace& place) const;
    // The field's label and tip where `key` has a form with words; false (and nothing set) where not.
    bool fieldWords(const char* key, const ModelUnitText& units, QString& label, QString& tip, int number = 0) const;
    // The name of value `index` of the field `key` (RecordFieldForm::valueNames); false (and
    // nothing set) where the field's form names no such value.
    bool valueName(const char* key, int index, QString& name) const;
    // The setting table's highlight parameters, in value order: each value field the table marks
    // as one, named by its form's label (or, without words, by the field's own setting label).
    template <class Record>
    QStringList highlightLabels(const RecordFieldTable<Record>& table, const ModelUnitText& units) const
    {
        QList<const RecordField<Record>*> fields;
        for (int i = 0; i < table.valueCount(); ++i)
            fields << table.valueField(i);
        return settingLabels(table, fields, units);
    }
    // The same for a package that highlights by property row, in row order.
    template <class Record>
    QStringList rowHighlightLabels(const RecordFieldTable<Record>& table, const ModelUnitText& units) const
    {
        return settingLabels(table, table.rowFields(), units);
    }

    // The field of `table` that `form` shows.
    template <class Record>
    const RecordField<Record>& fieldOf(const RecordFieldTable<Record>& table, const RecordFieldForm& form) const
    {
        if (qstrcmp(table.name(), m_tableName) != 0)
            failLookup(table.name(), nullptr);
        const RecordField<Record>* field = table.shownField(form.key());
        if (!field)
            failLookup(m_tableName, form.key());
        return *field;
    }
    // Every form's field looked up in `table` (throws on the first the table does not know).
    template <class Record>
    void checkAgainst(const RecordFieldTable<Record>& table) const
    {
        for (const RecordFieldForm& form : m_forms)
            fieldOf(table, form);
    }

private:
    template <class Record>
    QStringList settingLabels(const RecordFieldTable<Record>& table, const QList<const RecordField<Record>*>& fields,
                              const ModelUnitText& units) const
    {
        QStringList labels;
        for (const RecordField<Record>* field : fields) {
            if (!field->isSetting())
                continue;
            const RecordFieldForm* shown = form(field->key());
            labels << (shown && shown->label() ? fieldLabel(*shown, units) : table.text(field->settingLabel()));
        }
        return labels;
    }
    QString labelWithUnit(const RecordFieldForm& form, const ModelUnitText& units, bool rich, int number = 0) const;
    std::vector<const RecordFieldForm*> ordered(int (RecordFieldForm::*position)() const) const;
    [[noreturn]] void failLookup(const char* table, const char* key) const;

    const char* m_tableName;
    std::vector<RecordFieldForm> m_forms;
};
