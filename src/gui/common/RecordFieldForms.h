#pragma once

#include "common/ModelUnitText.h"
#include "common/RecordFieldForm.h"
#include "packages/RecordFieldTable.h"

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

    // The field's label with its unit in the model's units ("Flow Rate (Q) [m^3/d]"); empty for a
    // form without words.
    QString fieldLabel(const RecordFieldForm& form, const ModelUnitText& units) const;
    // What a dialog's place shows: its own label, else the field's label and a colon; its own tip,
    // else the field's, unless the place gives a tip of its label's own.
    QString placeLabel(const RecordFieldForm& form, const RecordFormPlace& place, const ModelUnitText& units) const;
    QString placeTip(const RecordFieldForm& form, const RecordFormPlace& place) const;
    // The field's label and tip where `key` has a form with words; false (and nothing set) where not.
    bool fieldWords(const char* key, const ModelUnitText& units, QString& label, QString& tip) const;
    // The setting table's highlight parameters, in value order: each value field the table marks
    // as one, named by its form's label (or, without words, by the field's own setting label).
    template <class Record>
    QStringList highlightLabels(const RecordFieldTable<Record>& table, const ModelUnitText& units) const
    {
        QStringList labels;
        for (int i = 0; i < table.valueCount(); ++i) {
            const RecordField<Record>& field = *table.valueField(i);
            if (!field.isSetting())
                continue;
            const RecordFieldForm* shown = form(field.key());
            labels << (shown && shown->label() ? fieldLabel(*shown, units) : table.text(field.settingLabel()));
        }
        return labels;
    }

    // The same for a package that highlights by property row: each row's field the table marks as
    // a parameter, in row order.
    template <class Record>
    QStringList rowHighlightLabels(const RecordFieldTable<Record>& table, const ModelUnitText& units) const
    {
        QStringList labels;
        for (const RecordField<Record>* field : table.rowFields()) {
            if (!field->isSetting())
                continue;
            const RecordFieldForm* shown = form(field->key());
            labels << (shown && shown->label() ? fieldLabel(*shown, units) : table.text(field->settingLabel()));
        }
        return labels;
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
    std::vector<const RecordFieldForm*> ordered(int (RecordFieldForm::*position)() const) const;
    [[noreturn]] void failLookup(const char* table, const char* key) const;

    const char* m_tableName;
    std::vector<RecordFieldForm> m_forms;
};
