#pragma once

#include "gui/forms/RecordFieldForms.h"
#include "core/packages/base/RecordField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

// The widget that shows one field of a record in a dialog's form, by the form's place
// (RecordFormPlace) and else the field's kind, named after the place; the caller gives it its
// tips and its label and places it.
// - the concentrations and a series: an "Edit..." button, which Enter presses only where the
//   form makes it an auto-default button;
// - a flag: a check box with the label as its text, or where the form makes it a group a
//   checkable group box titled with the label (flat where the form says so);
// - a real: a spin box of whole steps or of decimals where the form says so, else a line edit;
// - a whole number: a line edit where the form takes it as typed text (a segment number), else a
//   choice list where the form gives choices, else a spin box (in the field's range where the
//   form says so).
template <class Record>
class RecordFormWidget
{
public:
    using Field = RecordField<Record>;

    explicit RecordFormWidget(const RecordFieldForms& forms) : m_forms(forms) {}

    QWidget* create(const Field& field, const RecordFormPlace& place) const
    {
        QWidget* widget = createByPlace(field, place);
        widget->setObjectName(QLatin1String(place.name()));
        return widget;
    }

private:
    QWidget* createByPlace(const Field& field, const RecordFormPlace& place) const
    {
        if (field.widget() == Field::Widget::Concentrations || field.isSeries())
            return editButton(place);
        if (field.isFlag() && place.isGroup())
            return group(place);
        if (field.isFlag())
            return new QCheckBox(text(place.label()));
        if (place.box() == RecordFormPlace::Box::WholeSteps)
            return wholeSteps(field, place);
        if (place.box() == RecordFormPlace::Box::Decimals)
            return decimals(place);
        if (!field.isWhole() || place.takesWholeNumber())
            return new QLineEdit;
        if (place.choices().empty())
            return wholeNumber(field, place);
        return choiceList(place);
    }

    static QPushButton* editButton(const RecordFormPlace& place)
    {
        auto* button = new QPushButton(QStringLiteral("Edit..."));
        if (!place.isAutoDefault())
            button->setAutoDefault(false);
        return button;
    }
    QGroupBox* group(const RecordFormPlace& place) const
    {
        auto* box = new QGroupBox(text(place.label()));
        box->setCheckable(true);
        box->setFlat(place.isFlat());
        return box;
    }
    QSpinBox* wholeSteps(const Field& field, const RecordFormPlace& place) const
    {
        auto* box = new QSpinBox;
        box->setRange(int(field.lower()), int(field.upper()));
        box->setSingleStep(place.step());
        box->setSuffix(text(place.suffix()));
        return box;
    }
    static QDoubleSpinBox* decimals(const RecordFormPlace& place)
    {
        auto* box = new QDoubleSpinBox;
        box->setRange(place.lower(), place.upper());
        box->setDecimals(place.decimalCount());
        return box;
    }
    static QSpinBox* wholeNumber(const Field& field, const RecordFormPlace& place)
    {
        auto* box = new QSpinBox;
        if (place.takesFieldRange())
            box->setRange(int(field.lower()), int(field.upper()));
        return box;
    }
    QComboBox* choiceList(const RecordFormPlace& place) const
    {
        auto* box = new QComboBox;
        for (const char* choice : place.choices())
            box->addItem(text(choice));
        return box;
    }
    QString text(const char* source) const { return source ? m_forms.text(source) : QString(); }

    const RecordFieldForms& m_forms;
};
