#pragma once

#include "gui/dialogs/ConcentrationDialog.h"
#include "gui/packages/list/ModflowListCellDialog.h"
#include "gui/forms/RecordFieldForms.h"
#include "gui/forms/RecordFormWidget.h"
#include "core/packages/base/RecordFieldTable.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QSpinBox>

// A cell dialog over the records of one package: its own copies of the cell's instances, which
// the frame steps through, adds to, deletes and clears. Its form is built from the record's
// fields (the record's RecordFieldTable, buildRecordForm): shown, written back and checked from
// there. A package's dialog names its record and adds only what is beyond the fields.
template <class Record>
class ModflowRecordCellDialog : public ModflowListCellDialog
{
public:
    ModflowRecordCellDialog(ZModflowPackage* package, const QList<Record>& instances, int layer, int row, int column,
                            QWidget* parent, const QString& settingsFile)
        : ModflowListCellDialog(package, layer, row, column, parent, settingsFile), m_instances(instances)
    {
    }

    bool ValidateInput() override { return checkRecordFields(); }

    // The line edit bound to a field of the record's table; null where the dialog shows none.
    QLineEdit* recordFieldEdit(const RecordField<Record>* field) const
    {
        for (const BoundField& bound : m_recordFields)
            if (bound.field == field)
                return bound.edit;
        return nullptr;
    }

protected:
    using Field = RecordField<Record>;

    // The cell form of the record's table as `forms` shows it: one row per field with a
    // cell-dialog place, in their order, each field's widget as the form shows it (a line edit for
    // a real, the parameter box, a choice list, the concentration editor's button, the name) with
    // the row's names, label and tips; a tip not given as What's This text is read by `rule`.
    void buildRecordForm(const RecordFieldForms& forms, WhatsThisRule rule, bool richLabels = false)
    {
        m_forms = &forms;
        for (const RecordFieldForm* form : forms.cellForms()) {
            const Field& field = forms.fieldOf(Record::fields(), *form);
            const RecordFormPlace& place = form->cellPlace();
            QWidget* widget = createFormWidget(field, place);
            const QString tip = forms.placeTip(*form, place);
            setFormTips(widget, tip, place.whatsThis() ? formText(place.whatsThis()) : whatsThisOf(rule, tip));
            QLabel* shown =
                addFieldRow(place.labelName(), forms.placeLabel(*form, place, m_units), widget);
            const QString labelTip = place.labelTip() ? formText(place.labelTip()) : tip;
            setFormTips(shown, labelTip,
                        place.labelWhatsThis() ? formText(place.labelWhatsThis()) : whatsThisOf(rule, labelTip));
            if (richLabels)
                shown->setTextFormat(Qt::RichText);
            for (BoundField& bound : m_recordFields)
                if (bound.edit == widget)
                    bound.label = shown;
            m_formWidgets.append(widget);
        }
    }
    // The form's widget named `name`; null where there is none.
    template <class Widget>
    Widget* formWidget(const char* name) const
    {
        for (QWidget* widget : m_formWidgets)
            if (widget->objectName() == QLatin1String(name))
                return qobject_cast<Widget*>(widget);
        return nullptr;
    }
    // Lays out the frame and chains the tabs through the form's rows, the transport box last
    // where the record has concentrations.
    void finishRecordForm(const QString& title, int width, int height, QWidget* ownSettings = nullptr)
    {
        finishForm(title, width, height, ownSettings);
        chainTabs(m_formWidgets, RecordHasConcentrations<Record>::value);
    }
    // Whether the form uses a field now: one it does not use is neither checked nor written back
    // (and shown disabled by enableFieldsInUse).
    virtual bool fieldInUse(const Field&) const { return true; }
    void enableFieldsInUse()
    {
        for (const BoundField& bound : qAsConst(m_recordFields))
            for (QWidget* widget : {static_cast<QWidget*>(bound.edit), static_cast<QWidget*>(bound.label)})
                if (widget)
                    widget->setEnabled(fieldInUse(*bound.field));
    }
    // Every checked field of the form in its order; stops at the first refused one.
    bool checkRecordFields()
    {
        for (const BoundField& bound : qAsConst(m_recordFields))
            if (!checkRecordField(bound.edit))
                return false;
        return true;
    }

    void showFields(int index) override
    {
        const Record& record = m_instances.at(index);
        showRecordFields(record);
        for (const Choice& choice : qAsConst(m_choices))
            choice.box->setCurrentIndex(qBound(0, record.*choice.field->wholeMember(), choice.box->count() - 1));
        if (m_nameEdit) {
            m_shownName = record.name;
            m_nameEdit->setText(m_shownName);
        }
    }
    void saveFields(int index) override
    {
        Record& record = m_instances[index];
        saveRecordFields(record);
        for (const Choice& choice : qAsConst(m_choices))
            record.*choice.field->wholeMember() = choice.box->currentIndex();
        if (m_nameEdit && m_nameEdit->text() != m_shownName)
            record.name = m_nameEdit->text();
    }
    void appendNewInstance() override
    {
        Record record;
        record.Layer = m_layer;
        record.Row = m_row;
        record.Column = m_column;
        m_instances.append(record);
    }
    QWidget* firstField() override { return m_formWidgets.value(0); }

    int instanceCount() const override { return m_instances.size(); }
    void removeInstance(int index) override { m_instances.removeAt(index); }
    void clearInstances() override { m_instances.clear(); }
    // The concentration editor on the concentrations of the shown instance.
    void editCurrentConcentrations()
    {
        if constexpr (RecordHasConcentrations<Record>::value)
            if (hasCurrentInstance())
                ConcentrationDialog::editConcentrations(this, m_cellPackage, m_instances[currentIndex()].conc,
                                                       this->settingsFilePath());
    }

    // The bound fields of an instance, with its parameter number where the dialog has the box.
    void showRecordFields(const Record& record)
    {
        for (const BoundField& bound : qAsConst(m_recordFields))
            showValue(bound.edit, bound.field->get(record));
        if (sbParameterNumber)
            showParameter(record.parameterNumber);
    }
    // Writes back what a person changed.
    void saveRecordFields(Record& record) const
    {
        for (const BoundField& bound : m_recordFields) {
            if (!fieldInUse(*bound.field))
                continue;
            double value = bound.field->get(record);
            saveValue(bound.edit, value);
            bound.field->set(record, value);
        }
        if (sbParameterNumber)
            saveParameter(record.parameterNumber);
    }
    // A bound field in use whose text its entry rule refuses: the rule's message.
    bool checkRecordField(QLineEdit* edit)
    {
        for (const BoundField& bound : qAsConst(m_recordFields))
            if (bound.edit == edit)
                return !fieldInUse(*bound.field) || checkEntry(edit, bound.field->entryRule());
        return true;
    }
    bool checkEntry(QLineEdit* edit, const RecordEntryRule& rule)
    {
        return rule.accepts(edit->text()) || refuse(edit, rule.refusal(Record::fields().text(rule.message())));
    }

    QList<Record> m_instances;

    // Copies of the instances that stay after the edit (the record's rule), placed at this cell.
    QList<Record> keptRecords() const
    {
        return placedRecords(m_instances, [](const Record& record) { return record.kept(); });
    }

private:
    QString formText(const char* text) const { return text ? m_forms->text(text) : QString(); }
    // The field's widget (RecordFormWidget), taken by the dialog as what it binds: the
    // concentrations' button, the name edit, a bound line edit, the parameter box (a whole number
    // without choices) or a choice list.
    QWidget* createFormWidget(const Field& field, const RecordFormPlace& place)
    {
        QWidget* widget = RecordFormWidget<Record>(*m_forms).create(field, place);
        if (field.widget() == Field::Widget::Concentrations)
            QObject::connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, this,
                             [this] { editCurrentConcentrations(); });
        else if (field.widget() == Field::Widget::Name)
            takeNameEdit(qobject_cast<QLineEdit*>(widget), place);
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            bindRecordField(edit, &field);
        else if (auto* box = qobject_cast<QSpinBox*>(widget))
            takeParameterBox(box, int(field.upper()));
        else if (auto* choice = qobject_cast<QComboBox*>(widget))
            m_choices.append({choice, &field});
        return widget;
    }
    void takeNameEdit(QLineEdit* edit, const RecordFormPlace& place)
    {
        Q_ASSERT(edit);
        m_nameEdit = edit;
        m_nameEdit->setPlaceholderText(formText(place.tip()));
    }
    QLineEdit* bindRecordField(QLineEdit* edit, const RecordField<Record>* field)
    {
        Q_ASSERT(field && (field->realMember() || field->isWhole()));
        m_recordFields.append({edit, field});
        return edit;
    }

    struct BoundField
    {
        QLineEdit* edit = nullptr;
        const RecordField<Record>* field = nullptr;
        QLabel* label = nullptr;
    };
    QList<BoundField> m_recordFields;
    struct Choice
    {
        QComboBox* box = nullptr;
        const RecordField<Record>* field = nullptr;
    };
    QList<Choice> m_choices;
    QLineEdit* m_nameEdit = nullptr;
    QString m_shownName;  // to tell an edit from the shown name
    QList<QWidget*> m_formWidgets;
    const RecordFieldForms* m_forms = nullptr;
};
