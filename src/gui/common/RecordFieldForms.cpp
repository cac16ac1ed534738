#include "common/RecordFieldForms.h"

#include <QCoreApplication>

#include <algorithm>
#include <stdexcept>
#include <string>

RecordFieldForms::RecordFieldForms(const char* tableName, std::initializer_list<RecordFieldForm> forms)
    : m_tableName(tableName), m_forms(forms)
{
}

QString RecordFieldForms::text(const char* source) const
{
    return QCoreApplication::translate(m_tableName, source);
}

QString RecordFieldForms::fieldLabel(const RecordFieldForm& form, const ModelUnitText& units) const
{
    if (!form.label())
        return QString();
    const QString label = text(form.label());
    return form.unit() ? label + QStringLiteral(" [") + units.shown(form.unit()) + QLatin1Char(']') : label;
}

QString RecordFieldForms::placeLabel(const RecordFieldForm& form, const RecordFormPlace& place,
                                     const ModelUnitText& units) const
{
    if (place.label())
        return text(place.label());
    if (!form.label())
        return QString();
    const QString label = fieldLabel(form, units) + QLatin1Char(':');
    return place.isIndented() ? QStringLiteral("   ") + label : label;
}

QString RecordFieldForms::placeTip(const RecordFieldForm& form, const RecordFormPlace& place) const
{
    if (place.tip())
        return text(place.tip());
    return form.tip() && !place.labelTip() ? text(form.tip()) : QString();
}

bool RecordFieldForms::fieldWords(const char* key, const ModelUnitText& units, QString& label, QString& tip) const
{
    const RecordFieldForm* shown = key ? form(key) : nullptr;
    if (!shown || !shown->label())
        return false;
    label = fieldLabel(*shown, units);
    tip = shown->tip() ? text(shown->tip()) : QString();
    return true;
}

const RecordFieldForm* RecordFieldForms::form(const char* key) const
{
    for (const RecordFieldForm& form : m_forms)
        if (qstrcmp(form.key(), key) == 0)
            return &form;
    return nullptr;
}

std::vector<const RecordFieldForm*> RecordFieldForms::ordered(int (RecordFieldForm::*position)() const) const
{
    std::vector<const RecordFieldForm*> forms;
    for (const RecordFieldForm& form : m_forms)
        if ((form.*position)() >= 0)
            forms.push_back(&form);
    std::stable_sort(forms.begin(), forms.end(),
                     [position](const RecordFieldForm* a, const RecordFieldForm* b) { return (a->*position)() < (b->*position)(); });
    return forms;
}

void RecordFieldForms::failLookup(const char* table, const char* key) const
{
    if (!key)
        throw std::logic_error(std::string("the forms of ") + m_tableName + " looked up in the record table " + table);
    throw std::logic_error(std::string("the record table ") + table + " has no field \"" + key + "\" for its form");
}
