#pragma once

#include "gui/forms/ListFieldCheck.h"
#include "gui/forms/RecordFieldForms.h"
#include "gui/forms/RecordFormWidget.h"
#include "core/packages/base/RecordFieldTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QSpinBox>

#include <vector>

// The rows of a dialog that lays its fields out itself (the reservoir and flow-and-head boundary
// dialogs, the streamflow-routing options): per form of the record's forms (RecordFieldForms)
// with a place in that dialog, in the places' order, the label and the field's widget
// (RecordFormWidget). Each widget carries the form's names and tips (a label's own tip is its
// What's This text on one line unless the form gives the label's What's This). The rows show a
// record's fields, write them back and check them by the fields' entry rules; the dialog places
// them and adds what is beyond the fields.
template <class Record>
class RecordFormRows
{
public:
    using Field = RecordField<Record>;
    enum class Form { Cell, Polygon, Polyline };
    struct Row
    {
        const Field* field = nullptr;
        const RecordFormPlace* place = nullptr;
        QLabel* label = nullptr;  // null for a check box, which shows its label itself
        QWidget* widget = nullptr;
    };

    // A place without a label of its own shows its form's label, the unit in `units`.
    RecordFormRows(const RecordFieldForms& forms, Form form, const ModelUnitText& units = {}) : m_forms(forms)
    {
        const bool cell = form == Form::Cell;
        for (const RecordFieldForm* shown : cell ? forms.cellForms() : forms.shapeForms()) {
            const RecordFormPlace& place = cell ? shown->cellPlace() : shown->shapePlace(form == Form::Polygon);
            m_rows.push_back(createRow(*shown, forms.fieldOf(Record::fields(), *shown), place, units));
        }
    }

    const std::vector<Row>& rows() const { return m_rows; }
    const Row* rowOf(const QWidget* widget) const
    {
        for (const Row& row : m_rows)
            if (row.widget == widget)
                return &row;
        return nullptr;
    }
    // The widget named `name`; null where there is none.
    template <class Widget>
    Widget* widget(const char* name) const
    {
        for (const Row& row : m_rows)
            if (row.widget->objectName() == QLatin1String(name))
                return qobject_cast<Widget*>(row.widget);
        return nullptr;
    }

    // ---- Values ----
    // The record's fields into the member rows, in the rows' order.
    void show(const Record& record) const
    {
        for (const Row& row : m_rows)
            if (isMemberRow(row))
                showValue(row, row.field->get(record));
    }
    // Every member row back into the record.
    void save(Record& record) const
    {
        for (const Row& row : m_rows)
            if (isMemberRow(row))
                row.field->set(record, value(row));
    }
    // A value as the row shows it: a real 'G' with 12 significant digits, a whole number
    // truncated toward zero, a flag checked when not 0.
    static void showValue(const Row& row, double v)
    {
        if (auto* edit = qobject_cast<QLineEdit*>(row.widget))
            edit->setText(QString::number(v, 'G', 12));
        else if (auto* spin = qobject_cast<QSpinBox*>(row.widget))
            spin->setValue(int(v));
        else if (auto* choice = qobject_cast<QComboBox*>(row.widget))
            choice->setCurrentIndex(int(v));
        else if (auto* box = qobject_cast<QCheckBox*>(row.widget))
            box->setChecked(v != 0.0);
        else if (auto* group = qobject_cast<QGroupBox*>(row.widget))
            group->setChecked(v != 0.0);
    }
    // The row's value: a text's number (0 where it is none), a box's value or index, a flag 1 or 0.
    static double value(const Row& row)
    {
        if (auto* edit = qobject_cast<QLineEdit*>(row.widget))
            return QLocale().toDouble(edit->text().simplified());
        if (auto* spin = qobject_cast<QSpinBox*>(row.widget))
            return spin->value();
        if (auto* choice = qobject_cast<QComboBox*>(row.widget))
            return choice->currentIndex();
        if (auto* box = qobject_cast<QCheckBox*>(row.widget))
            return box->isChecked() ? 1.0 : 0.0;
        if (auto* group = qobject_cast<QGroupBox*>(row.widget))
            return group->isChecked() ? 1.0 : 0.0;
        return 0.0;
    }
    static bool isMemberRow(const Row& row) { return row.field->key() && !row.field->isSeries() && !row.field->isText(); }

    // ---- Checks ----
    // A line edit whose field has an entry rule: a text that is no number of at least the
    // field's minimum shows the field's message over `dialog`.
    bool check(QWidget* dialog, const QWidget* widget) const
    {
        const Row* row = rowOf(widget);
        auto* edit = row ? qobject_cast<QLineEdit*>(row->widget) : nullptr;
        if (!edit || !row->field->entryMessage())
            return true;
        return ListFieldCheck::inRange(dialog, edit, row->field->entryMinimum(),
                                       Record::fields().text(row->field->entryMessage()));
    }
    // Every row's check in the rows' order, stopping at the first refused one.
    bool checkAll(QWidget* dialog) const
    {
        for (const Row& row : m_rows)
            if (!check(dialog, row.widget))
                return false;
        return true;
    }

private:
    QString text(const char* source) const { return source ? m_forms.text(source) : QString(); }

    Row createRow(const RecordFieldForm& form, const Field& field, const RecordFormPlace& place,
                  const ModelUnitText& units) const
    {
        Row row{&field, &place, nullptr, RecordFormWidget<Record>(m_forms).create(field, place)};
        const QString tip = m_forms.placeTip(form, place);
        const QString whatsThis = place.whatsThis() ? text(place.whatsThis()) : tip;
        setTips(row.widget, tip, whatsThis);
        if (!qobject_cast<QCheckBox*>(row.widget) && !qobject_cast<QGroupBox*>(row.widget)) {
            row.label = new QLabel(m_forms.placeLabel(form, place, units));
            if (place.labelName())
                row.label->setObjectName(QLatin1String(place.labelName()));
            if (place.labelTip())
                setTips(row.label, text(place.labelTip()),
                        place.labelWhatsThis() ? text(place.labelWhatsThis()) : oneLine(text(place.labelTip())));
            else
                setTips(row.label, tip, whatsThis);
        }
        return row;
    }
    // A label's own tip, read as its What's This text: one paragraph, each line break with the
    // blanks around it one blank.
    static QString oneLine(QString tip)
    {
        static const QRegularExpression lineBreak(QStringLiteral("\\s*\\n\\s*"));
        return tip.replace(lineBreak, QStringLiteral(" "));
    }
    static void setTips(QWidget* widget, const QString& tip, const QString& whatsThis)
    {
        if (!tip.isEmpty())
            widget->setToolTip(tip);
        if (!whatsThis.isEmpty())
            widget->setWhatsThis(whatsThis);
    }

    const RecordFieldForms& m_forms;
    std::vector<Row> m_rows;
};
