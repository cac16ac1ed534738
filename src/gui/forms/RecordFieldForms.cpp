/*
 * Turns the field forms of one record table into the words and ordered lists that dialogs and
 * tables show. Label requests, plain or rich, meet in labelWithUnit, which translates the text,
 * resolves its script marks and appends number and unit; placeLabel and placeTip let a dialog's
 * own words win over the field's. Lookups by key scan the forms in order, and the row and column
 * lists come from one filter and sort over them.
 */
#include "gui/forms/RecordFieldForms.h"

#include <QCoreApplication>
#include <QLatin1String>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// Where `label` marks a sub- or superscript at `at` ("_{riv}"), the mark's closing brace; else -1.
int scriptEnd(const QString& label, int at)
{
    const QChar mark = label.at(at);
    // The length test comes before the look at the next character, so a mark that ends the label
    // is never read past.
    if ((mark != QLatin1Char('_') && mark != QLatin1Char('^')) || at + 1 >= label.size()
        || label.at(at + 1) != QLatin1Char('{'))
        return -1;
    // An unclosed "_{" also gives -1 here, so the caller keeps it as ordinary text.
    return label.indexOf(QLatin1Char('}'), at + 2);
}

// `label` with its marked scripts set as rich text, or with the marks dropped; a label without
// marks stays as it is.
QString withScripts(const QString& label, bool rich)
{
    QString shown;
    QString plainRun;
    bool marked = false;
    for (int i = 0; i < label.size(); ++i) {
        const int end = scriptEnd(label, i);
        if (end < 0) {
            plainRun += label.at(i);
            continue;
        }
        marked = true;
        const QString script = label.mid(i + 2, end - i - 2);
        // Text is escaped run by run, since escaping the finished string would also destroy the
        // sub and sup tags. For "River Stage (h_{riv})" the run "River Stage (h" is flushed here,
        // then "riv" is added.
        shown += rich ? plainRun.toHtmlEscaped() : plainRun;
        plainRun.clear();
        if (rich) {
            const QLatin1String tag(label.at(i) == QLatin1Char('_') ? "sub" : "sup");
            shown += QLatin1Char('<') + tag + QLatin1Char('>') + script.toHtmlEscaped() + QLatin1String("</") + tag
                     + QLatin1Char('>');
        } else {
            shown += script;
        }
        // Continue after the closing brace; the loop's own increment steps over it.
        i = end;
    }
    // Without marks the label comes back unescaped, even when rich text was asked for.
    if (!marked)
        return label;
    return shown + (rich ? plainRun.toHtmlEscaped() : plainRun);
}

}  // namespace

RecordFieldForms::RecordFieldForms(const char* tableName, std::initializer_list<RecordFieldForm> forms)
    : m_tableName(tableName), m_forms(forms)
{
}

RecordFieldForms::RecordFieldForms(const RecordFieldForms& first, const RecordFieldForms& second)
    : m_tableName(first.m_tableName), m_forms(first.m_forms)
{
    // The first group's forms stay in front, so its form wins in form() if both groups hold the
    // same key.
    m_forms.insert(m_forms.end(), second.m_forms.begin(), second.m_forms.end());
}

QString RecordFieldForms::text(const char* source) const
{
    return QCoreApplication::translate(m_tableName, source);
}

QString RecordFieldForms::fieldLabel(const RecordFieldForm& form, const ModelUnitText& units, int number) const
{
    return labelWithUnit(form, units, false, number);
}

QString RecordFieldForms::richFieldLabel(const RecordFieldForm& form, const ModelUnitText& units) const
{
    return labelWithUnit(form, units, true);
}

QString RecordFieldForms::labelWithUnit(const RecordFieldForm& form, const ModelUnitText& units, bool rich,
                                        int number) const
{
    if (!form.label())
        return QString();
    QString label = withScripts(text(form.label()), rich);
    // The number goes between label and unit, as in "ZETA (Surface 2) [m]"; 0 leaves it out even
    // for a numbered field.
    if (number > 0 && form.numbered())
        label += QStringLiteral(" (") + text(form.numbered()).arg(number) + QLatin1Char(')');
    return form.unit() ? label + QStringLiteral(" [") + units.shown(form.unit()) + QLatin1Char(']') : label;
}

QString RecordFieldForms::placeLabel(const RecordFieldForm& form, const RecordFormPlace& place,
                                     const ModelUnitText& units) const
{
    if (place.label() && place.unit())
        return withScripts(text(place.label()), true) + QStringLiteral(" [") + units.shown(place.unit()) + QStringLiteral("]:");
    // A place's own label without a unit is shown as translated: no colon is added and no marks
    // are resolved.
    if (place.label())
        return text(place.label());
    if (!form.label())
        return QString();
    const QString label = richFieldLabel(form, units) + QLatin1Char(':');
    return place.isIndented() ? QStringLiteral("   ") + label : label;
}

QString RecordFieldForms::placeTip(const RecordFieldForm& form, const RecordFormPlace& place) const
{
    if (place.tip())
        return text(place.tip());
    // A place with a label tip but no tip of its own yields an empty text, so the field's tip does
    // not appear on the widget.
    return form.tip() && !place.labelTip() ? text(form.tip()) : QString();
}

bool RecordFieldForms::fieldWords(const char* key, const ModelUnitText& units, QString& label, QString& tip,
                                  int number) const
{
    const RecordFieldForm* shown = key ? form(key) : nullptr;
    if (!shown || !shown->label())
        return false;
    label = fieldLabel(*shown, units, number);
    // Cleared when the form has no tip, so the caller's earlier text does not linger.
    tip = shown->tip() ? text(shown->tip()) : QString();
    return true;
}

bool RecordFieldForms::valueName(const char* key, int index, QString& name) const
{
    const RecordFieldForm* shown = key ? form(key) : nullptr;
    // With three names, indexes 0 to 2 pass; -1 and 3 are refused before the cast to size_t.
    if (!shown || index < 0 || index >= int(shown->valueNames().size()))
        return false;
    name = text(shown->valueNames()[size_t(index)]);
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
    // Positions default to -1, which keeps a form out of a dialog that gives it no place. The
    // collected pointers refer into m_forms and are valid as long as this object's list.
    for (const RecordFieldForm& form : m_forms)
        if ((form.*position)() >= 0)
            forms.push_back(&form);
    // Stable, so forms with equal positions, possible after joining two groups, keep their order
    // in m_forms.
    std::stable_sort(forms.begin(), forms.end(),
                     [position](const RecordFieldForm* a, const RecordFieldForm* b) { return (a->*position)() < (b->*position)(); });
    return forms;
}

void RecordFieldForms::failLookup(const char* table, const char* key) const
{
    // A null key means the table's name did not match. Both paths must throw, because fieldOf
    // dereferences its field right after the check.
    if (!key)
        throw std::logic_error(std::string("the forms of ") + m_tableName + " looked up in the record table " + table);
    throw std::logic_error(std::string("the record table ") + table + " has no field \"" + key + "\" for its form");
}
