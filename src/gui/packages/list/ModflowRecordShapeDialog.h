#pragma once

#include "core/values/ModflowCell.h"
#include "core/values/ValueFunctions.h"
#include "gui/packages/list/ModflowListShapeDialog.h"
#include "gui/forms/RecordFieldForms.h"
#include "gui/forms/RecordFormWidget.h"
#include "core/packages/list/ZModflowListPackage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <memory>
#include <vector>

// A list package's polygon and polyline-vertex dialogs over the shape dialog rows of its
// record's table: one row per field in the rows' order, each with its label, its widget as the
// form shows it (RecordFormWidget: a line edit for a real, the parameter box, a choice list, the
// concentration editor's button), the row's names and tips (the polyline form's texts where it has its own)
// and an apply button that applies the field's shape value at once. The checks are the
// field's bound and message. A package's dialog names its record, lays out the groups around
// the rows and adds what is beyond the fields.
template <class Record>
class ModflowRecordShapeDialog : public ModflowListShapeDialog
{
public:
    using Field = RecordField<Record>;
    using Request = typename ZModflowListPackage<Record>::ShapeEditRequest;

protected:
    // The rows as `forms` shows the record's fields.
    ModflowRecordShapeDialog(ZModflowPackage* package, Shape shape, const RecordFieldForms& forms,
                             const QList<double>& conc, QWidget* parent, const QString& settingsFile)
        : ModflowListShapeDialog(package, shape, valueSlots(forms), conc, parent, settingsFile), m_forms(forms)
    {
    }

    // The field rows, built in their order into the values group.
    void addRecordRows()
    {
        for (const RecordFieldForm* form : m_forms.shapeForms())
            addRecordRow(*form, m_forms.fieldOf(Record::fields(), *form), form->shapePlace(polygonForm()));
    }
    // The form's widget named `name` (a field or an apply button); null where there is none.
    template <class Widget>
    Widget* formWidget(const char* name) const
    {
        for (const Row& row : m_rows)
            for (QWidget* widget : {row.widget, static_cast<QWidget*>(row.apply)})
                if (widget && widget->objectName() == QLatin1String(name))
                    return qobject_cast<Widget*>(widget);
        return nullptr;
    }

    // The shape's values in the order SetValues takes them (the rows' `passed` places); false
    // with fewer than the form has fields.
    bool takeValues(const QList<double>& values)
    {
        if (values.size() < valueRowCount())
            return false;
        for (Row& row : m_rows)
            if (row.field->widget() == Field::Widget::Member)
                row.shown = values.at(row.passed);
        return true;
    }
    // Shows the taken values, the first field selected and focused.
    bool showTakenValues()
    {
        for (const Row& row : m_rows) {
            if (auto* edit = qobject_cast<QLineEdit*>(row.widget))
                edit->setText(shownText(row.shown));
            else if (auto* box = qobject_cast<QSpinBox*>(row.widget))
                box->setValue(shownParameterNumber(row.shown));
            else if (auto* choice = qobject_cast<QComboBox*>(row.widget))
                choice->setCurrentIndex(int(row.shown));
        }
        if (auto* first = m_rows.empty() ? nullptr : qobject_cast<QLineEdit*>(m_rows.front().widget)) {
            first->selectAll();
            first->setFocus();
        }
        return true;
    }
    // The shown values by the shape's value index. Where `keepUnchanged`, a value left as shown
    // keeps the stored one (`stored`, by value index) with every digit; otherwise each is read
    // from its text (no number as 0).
    QList<double> shownShapeValues(const QList<double>& stored, bool keepUnchanged) const
    {
        QList<double> values;
        for (int slot = 0; slot < valueRowCount(); ++slot)
            values << 0.0;
        for (const Row& row : m_rows) {
            const int slot = row.field->shapeSlot();
            if (slot < 0 || slot >= values.size())
                continue;
            const double kept = stored.value(slot, ModflowCell::NoValue);
            if (auto* edit = qobject_cast<QLineEdit*>(row.widget))
                values[slot] = keepUnchanged ? editedValue(edit->text(), kept) : edit->text().toDouble();
            else if (auto* box = qobject_cast<QSpinBox*>(row.widget))
                values[slot] = keepUnchanged && kept != ModflowCell::NoValue && box->value() == shownParameterNumber(kept)
                                   ? kept
                                   : double(box->value());
            else if (auto* choice = qobject_cast<QComboBox*>(row.widget))
                values[slot] = keepUnchanged && kept != ModflowCell::NoValue && int(kept) == choice->currentIndex()
                                   ? kept
                                   : double(choice->currentIndex());
        }
        return values;
    }

    // The field's check: its text a number of at least its lower bound (a whole number where
    // the form takes one), else its message.
    bool checkRecordField(QLineEdit* edit)
    {
        const Row* row = rowOf(edit);
        if (!row)
            return true;
        const QString message = Record::fields().text(row->field->entryMessage());
        if (row->place->takesWholeNumber())
            return isValidInt(edit->text().simplified(), -2147483647, 2147483647) || refuse(edit, message);
        return checkField(edit, row->field->entryMinimum(), message);
    }
    // Every checked field in the form's order; stops at the first refused one.
    bool checkRecordFields()
    {
        for (const Row& row : m_rows)
            if (auto* edit = qobject_cast<QLineEdit*>(row.widget))
                if (!checkRecordField(edit))
                    return false;
        return true;
    }
    // The check an apply button makes before it applies its field.
    virtual bool checkApplied(QLineEdit* edit) { return checkRecordField(edit); }
    // Applies the field of `edit` to the shape's cells when its check passes.
    void applyRecordField(QLineEdit* edit)
    {
        if (const Row* row = rowOf(edit))
            applyChecked(checkApplied(edit), row->field->shapeSlot(), edit);
    }

    // The package's shape editor: the polygon or the vertex dialog over `parent` on the request, shown the
    // request's values (SetValues) and run; after OK the shown values and the check boxes go
    // back into the request. The dialog after OK, null otherwise.
    template <class Dialog, class PolygonDialog, class PolylineDialog, class... Args>
    static std::unique_ptr<Dialog> editRequest(Request& request, QWidget* parent, const QString& settingsFile,
                                               bool keepUnchanged, const Args&... args)
    {
        auto dialog = dialogFor<Dialog, PolygonDialog, PolylineDialog>(request, parent, settingsFile, args...);
        if (!dialog)
            return nullptr;
        QList<double> passed;
        for (int i = 0; i < dialog->valueRowCount(); ++i)
            passed << 0.0;
        for (const Row& row : dialog->m_rows)
            if (row.field->widget() == Field::Widget::Member)
                passed[row.passed] = shownValue(request.values, row.field->shapeSlot());
        dialog->SetValues(passed);
        if (dialog->exec() != QDialog::Accepted)
            return nullptr;
        storeValues(request.values, dialog->shownShapeValues(request.values, keepUnchanged));
        dialog->storeSettings(request);
        return dialog;
    }

private:
    struct Row
    {
        const Field* field = nullptr;
        const RecordFormPlace* place = nullptr;
        QWidget* widget = nullptr;
        QPushButton* apply = nullptr;
        int passed = 0;
        double shown = 0.0;
    };

    static ValueSlots valueSlots(const RecordFieldForms& forms)
    {
        ValueSlots found;
        // A form may show the concentrations outside the rows (the drain return's).
        if (const Field* concentrations = Record::fields().shownField("conc"))
            found.concentrations = concentrations->shapeSlot();
        for (const RecordFieldForm* form : forms.shapeForms()) {
            const Field& field = forms.fieldOf(Record::fields(), *form);
            const RecordFormPlace& place = form->shapePlace(true);
            if (field.isWhole() && !place.takesWholeNumber() && place.choices().empty())
                found.parameterNumber = field.shapeSlot();
        }
        return found;
    }
    int valueRowCount() const
    {
        int count = 0;
        for (const Row& row : m_rows)
            count += row.field->widget() == Field::Widget::Member ? 1 : 0;
        return count;
    }
    const Row* rowOf(const QWidget* widget) const
    {
        for (const Row& row : m_rows)
            if (row.widget == widget)
                return &row;
        return nullptr;
    }
    QString formText(const char* text) const { return text ? m_forms.text(text) : QString(); }

    void addRecordRow(const RecordFieldForm& form, const Field& field, const RecordFormPlace& place)
    {
        const QString tip = m_forms.placeTip(form, place);
        const QString whatsThis = formText(place.whatsThis());
        QLabel* shown = label(m_forms.placeLabel(form, place, packageUnitsOf(m_package)),
                              place.labelTip() ? formText(place.labelTip()) : tip);
        if (!place.labelTip() && !whatsThis.isEmpty())
            shown->setWhatsThis(whatsThis);
        Row row{&field, &place, nullptr, nullptr, place.passed(), 0.0};
        QWidget* widget = RecordFormWidget<Record>(m_forms).create(field, place);
        if (field.widget() == Field::Widget::Concentrations) {
            addConcRow(shown, static_cast<QPushButton*>(widget));
            row.widget = pbConc;
            row.apply = pbApplyConc;
        } else if (auto* box = qobject_cast<QSpinBox*>(widget)) {
            row.widget = takeParameterBox(box, tip);
            addParameterRow(shown);
            row.apply = pbApplyPN;
        } else {
            if (!tip.isEmpty())
                setTip(widget, tip);
            row.widget = widget;
            const QString applyName = place.applyName() ? QString::fromLatin1(place.applyName())
                                                        : QStringLiteral("pbApply") + QLatin1String(place.name() + 2);
            row.apply = addRow(shown, row.widget, applyName.toLatin1().constData(),
                               &ModflowRecordShapeDialog::applyClicked);
        }
        if (!whatsThis.isEmpty())
            row.widget->setWhatsThis(whatsThis);
        m_rows.push_back(row);
    }
    // The apply button of a line edit or a choice list.
    void applyClicked()
    {
        for (const Row& row : m_rows) {
            if (row.apply != sender())
                continue;
            if (auto* edit = qobject_cast<QLineEdit*>(row.widget))
                applyRecordField(edit);
            else if (auto* choice = qobject_cast<QComboBox*>(row.widget))
                applyValue(row.field->shapeSlot(), double(choice->currentIndex()));
        }
    }

    const RecordFieldForms& m_forms;
    std::vector<Row> m_rows;
};
