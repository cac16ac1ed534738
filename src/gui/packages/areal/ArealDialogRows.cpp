#include "gui/packages/areal/ArealDialogRows.h"

#include "gui/widgets/MessageFunctions.h"
#include "gui/forms/RecordFieldForms.h"
#include "core/values/ValueFunctions.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "gui/packages/list/ModflowListCellDialog.h"
#include "gui/packages/res/RESDialogFields.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

const RecordFieldForm& wordsOf(const ArealFieldForm& form, const ZModflowArealPackage::ArealArray& array,
                               const RecordFieldForms& words)
{
    const RecordFieldForm* named = array.field ? words.form(array.field) : nullptr;
    if (!named || !named->label())
        throw std::logic_error(std::string("no words for the row ") + form.name);
    return *named;
}

void setTips(QWidget* widget, const QString& tip)
{
    using Rule = ModflowListCellDialog::WhatsThisRule;
    ModflowListCellDialog::setFormTips(widget, tip, ModflowListCellDialog::whatsThisOf(Rule::OneLine, tip));
}

}  // namespace

ArealDialogRows::ArealDialogRows(const QVector<ArealArray>& arrays, const QVector<ArealFieldForm>& forms,
                                 int layerCount, QGridLayout* grid, const RecordFieldForms& words,
                                 const ModelUnitText& units)
{
    // Every field first, then the rows: the fields keep their place in the focus chain.
    for (const ArealFieldForm& form : forms) {
        if (form.array < 0 || form.array >= arrays.size())
            throw std::logic_error(std::string("the areal package has no array ") + std::to_string(form.array) +
                                   " for the row " + form.name);
        const ArealArray& array = arrays.at(form.array);
        Row row;
        row.message = array.entryMessage;
        if (array.kind == ArealArray::Real || array.kind == ArealArray::Proportion) {
            row.line = new QLineEdit;
            row.line->setObjectName(QLatin1String(form.name));
        } else {
            row.spin = new QSpinBox;
            row.spin->setObjectName(QLatin1String(form.name));
            if (array.kind == ArealArray::ParameterNumber)
                row.spin->setRange(0, ZModflowUtility::parameterNumberLimit - 1);
            else
                row.spin->setRange(1, std::max(1, layerCount));
        }
        m_rows.append(row);
    }
    for (int i = 0; i < count(); ++i) {
        Row& row = m_rows[i];
        const RecordFieldForm& named = wordsOf(forms.at(i), arrays.at(forms.at(i).array), words);
        row.label = new QLabel(words.richFieldLabel(named, units) + QLatin1Char(':'));
        const QString tip = named.tip() ? words.text(named.tip()) : QString();
        setTips(row.label, tip);
        setTips(row.line ? static_cast<QWidget*>(row.line) : row.spin, tip);
        row.apply = RESDialogFields::applyButton(forms.at(i).applyName);
        grid->addWidget(row.label, i, 0);
        grid->addWidget(row.line ? static_cast<QWidget*>(row.line) : row.spin, i, 1);
        grid->addWidget(row.apply, i, 2);
    }
}

void ArealDialogRows::show(const QList<double>& values) const
{
    for (int i = 0; i < count(); ++i) {
        const Row& row = m_rows.at(i);
        if (row.line)
            row.line->setText(QString::number(values.value(i), 'G', 12));
        else
            row.spin->setValue(int(std::trunc(values.value(i))));
    }
}

QList<double> ArealDialogRows::values() const
{
    QList<double> values;
    for (int i = 0; i < count(); ++i)
        values << value(i);
    return values;
}

double ArealDialogRows::value(int row) const
{
    const Row& r = m_rows.at(row);
    return r.line ? toDoubleOrZero(r.line->text()) : double(r.spin->value());
}

bool ArealDialogRows::check(int row, QWidget* parent) const
{
    const Row& r = m_rows.at(row);
    if (!r.line)
        return true;
    const QString text = r.line->text().simplified();
    if (!text.isEmpty() && isValidDouble(text, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max()))
        return true;
    showMessageBox(r.message, parent);
    r.line->selectAll();
    r.line->setFocus();
    return false;
}

bool ArealDialogRows::checkAll(QWidget* parent) const
{
    for (int row = 0; row < count(); ++row)
        if (!check(row, parent))
            return false;
    return true;
}

void ArealDialogRows::showApplyButtons(bool visible) const
{
    for (const Row& row : m_rows)
        row.apply->setVisible(visible);
}
