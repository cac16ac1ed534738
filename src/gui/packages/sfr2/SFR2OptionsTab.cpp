/*
 * Lays out the tab from the ready-made rows of SFR2FieldForms::options() and moves values between
 * those rows and an Options record. The constructor builds m_rows first; the three group builders
 * then pick widgets out of it by name and place its rows by position. showOptions and shownOptions
 * run over the same rows, so no option needs code of its own there, and storeOptions writes into
 * the package what shownOptions reads.
 */
#include "gui/packages/sfr2/SFR2OptionsTab.h"

#include "core/values/ValueFunctions.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "gui/packages/sfr2/SFR2FieldForms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Fifteen significant digits give short decimals back as typed: 0.1 shows as 0.1, where seventeen
// would show 0.10000000000000001. Very small values turn to exponent form, 0.00001 to 1e-05.
QString optionNumber(double value)
{
    return QStringLiteral("%1").arg(value, 0, 'g', 15);
}

const int kOptionSpinBoxWidth = 60;
const int kOptionLineEditWidth = 100;

}  // namespace

SFR2OptionsTab::SFR2OptionsTab(QWidget* parent)
    : QWidget(parent), m_rows(SFR2FieldForms::options(), Rows::Form::Cell)
{
    setObjectName(QStringLiteral("tab_options"));
    setToolTip(tr("additional options"));
    for (const Rows::Row& row : m_rows.rows()) {
        if (auto* spin = qobject_cast<QSpinBox*>(row.widget))
            spin->setMinimumWidth(kOptionSpinBoxWidth);
        else if (auto* edit = qobject_cast<QLineEdit*>(row.widget))
            edit->setMinimumWidth(kOptionLineEditWidth);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(simulationGroup());
    layout->addWidget(transrouteGroup());
    layout->addWidget(unsaturatedGroup());
    layout->addStretch();
}

void SFR2OptionsTab::addRows(QFormLayout* form, int first, int last) const
{
    for (int position = first; position <= last; ++position) {
        const Rows::Row& row = m_rows.rows().at(position);
        if (row.label) {
            row.label->setBuddy(row.widget);
            form->addRow(row.label, row.widget);
        } else
            form->addRow(row.widget);
    }
}

QGroupBox* SFR2OptionsTab::simulationGroup()
{
    auto* group = new QGroupBox(tr("Simulation Settings"), this);
    group->setToolTip(tr("Simulation Settings apply to the entire simulation."));
    cbISFROPT = m_rows.widget<QComboBox>("cbISFROPT");
    cbConc = m_rows.widget<QCheckBox>("cbConc");
    addRows(new QFormLayout(group), 0, 1);
    return group;
}

QGroupBox* SFR2OptionsTab::transrouteGroup()
{
    cbTransroute = m_rows.widget<QGroupBox>("cbTransroute");
    cbTransroute->setParent(this);
    sbNumtim = m_rows.widget<QSpinBox>("sbNumtim");
    leWeight = m_rows.widget<QLineEdit>("leWeight");
    leFlwtol = m_rows.widget<QLineEdit>("leFlwtol");
    // The positions are fixed numbers and must follow the order of SFR2FieldForms::options(): a
    // row inserted there shifts the later ranges. Position 2 is in none of the three ranges; the
    // group box filled here is itself a row's widget.
    addRows(new QFormLayout(cbTransroute), 3, 5);
    return cbTransroute;
}

QGroupBox* SFR2OptionsTab::unsaturatedGroup()
{
    gbUnsatOpt = new QGroupBox(tr("Unsaturated Flow Options"), this);
    gbUnsatOpt->setObjectName(QStringLiteral("gbUnsatOpt"));
    sbNstrail = m_rows.widget<QSpinBox>("sbNstrail");
    sbIsuzn = m_rows.widget<QSpinBox>("sbIsuzn");
    sbNsfrsets = m_rows.widget<QSpinBox>("sbNsfrsets");
    addRows(new QFormLayout(gbUnsatOpt), 6, 8);
    return gbUnsatOpt;
}

void SFR2OptionsTab::showOptions(const ZModflowSFR2Package& p)
{
    const Options o = packageOptions(p);
    for (const Rows::Row& row : m_rows.rows()) {
        if (auto* edit = qobject_cast<QLineEdit*>(row.widget))
            edit->setText(optionNumber(row.field->get(o)));
        else
            Rows::showValue(row, row.field->get(o));
    }
}

SFR2OptionsTab::Options SFR2OptionsTab::shownOptions() const
{
    // Starts from a default record and overwrites the fields that have a row; a field without one
    // would keep its default here, not the package's value.
    Options o;
    for (const Rows::Row& row : m_rows.rows()) {
        if (auto* edit = qobject_cast<QLineEdit*>(row.widget))
            row.field->set(o, toDoubleOrZero(edit->text()));
        else
            row.field->set(o, Rows::value(row));
    }
    return o;
}

void SFR2OptionsTab::storeOptions(ZModflowSFR2Package& p) const
{
    shownOptions().storeInto(p);
}
