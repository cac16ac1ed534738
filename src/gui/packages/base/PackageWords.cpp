/*
 * Fills in the labels, tips and value names that a package's property rows and data tool variables
 * come with empty. Both entry points look up the interface row by the package's m_Type and then
 * ask its field forms first and its value words second. Text the model has already set is kept. A
 * package type without an interface row leaves its input untouched.
 */
#include "gui/packages/base/PackageWords.h"

#include "gui/forms/DataToolVariables.h"
#include "gui/forms/ModelUnitText.h"
#include "gui/forms/RecordFieldForms.h"
#include "core/model/CellPropertyRow.h"
#include "core/model/ZModflowPackage.h"
#include "gui/packages/base/PackageInterfaces.h"

namespace {

// The words of `key` in the kind's field forms, else in its value words; false where neither
// has words for it.
bool wordsOf(const PackageInterfaces::Row& kind, const char* key, const ModelUnitText& units, QString& label,
             QString& tip, int number = 0)
{
    // A null key means the row or variable holds no named field, so neither table is asked.
    if (!key)
        return false;
    if (kind.fieldForms && kind.fieldForms().fieldWords(key, units, label, tip, number))
        return true;
    return kind.valueWords && kind.valueWords().fieldWords(key, units, label, tip, number);
}

// The name the kind's words give value `index` of the field `key`; false where they give none.
bool valueNameOf(const PackageInterfaces::Row& kind, const char* key, int index, QString& name)
{
    // Same order as in wordsOf: a name in the field forms hides one for the same key in the value
    // words.
    if (kind.fieldForms && kind.fieldForms().valueName(key, index, name))
        return true;
    return kind.valueWords && kind.valueWords().valueName(key, index, name);
}

}  // namespace

void PackageWords::nameVariables(ZObjectData* object, ZObjectData::KeyLabelList& variables)
{
    const ZModflowPackage* package = ZObjectData::packageOf(object);
    const PackageInterfaces::Row* kind = package ? PackageInterfaces::ofType(package->m_Type) : nullptr;
    if (!kind)
        return;
    const ModelUnitText units = ModelUnitText::of(package->modelServices().units());
    QString tip;
    // Only empty names are filled. The number tells apart the arrays that share one field key; the
    // tip is needed for the call but not used here.
    for (auto& variable : variables)
        if (variable.first.isEmpty())
            wordsOf(*kind, package->variableField(variable.second), units, variable.first, tip,
                    package->variableNumber(variable.second));
}

void PackageWords::nameRow(const ZModflowPackage& package, CellPropertyRow& row)
{
    const PackageInterfaces::Row* kind = PackageInterfaces::ofType(package.m_Type);
    if (!kind)
        return;
    // This comes before the label check because a row with its own label may still have an open
    // value. The index fills the placeholder in row.value: with "%1" and index 2 the value becomes
    // the name of 2, or "2" if the kind has none. Setting valueName to -1 marks it done, so a
    // second call doesn't substitute again.
    if (row.valueName >= 0) {
        QString name;
        const bool named = valueNameOf(*kind, row.fieldKey, row.valueName, name);
        row.value = row.value.arg(named ? name : QString::number(row.valueName));
        row.valueName = -1;
    }
    if (!row.label.isEmpty())
        return;
    // Header, instance and "None" rows have no field key to look up; their text comes from the
    // kind's captions.
    if (row.kind != CellPropertyRow::Member) {
        kind->propertyCaptions.name(row);
        return;
    }
    QString tip;
    if (wordsOf(*kind, row.fieldKey, ModelUnitText::of(package.modelServices().units()), row.label, tip) && row.toolTip.isEmpty())
        row.toolTip = tip;
    // The label's tip falls back to the label itself and the value's tip to the value. The label
    // goes first because it tests toolTip before the fallback fills it.
    if (row.tipOverBoth) {
        row.labelToolTip = row.toolTip.isEmpty() ? row.label : row.toolTip;
        if (row.toolTip.isEmpty())
            row.toolTip = row.value;
    }
}

void PackageWords::install()
{
    DataToolVariables::install(nameVariables);
}
