#include "gui/packages/LakeConcentrationDialog.h"

#include "core/packages/ZModflowLake.h"

#include <utility>

namespace {

static_assert(LakeConcentrationDialog::Cinit == SpeciesValuesDialog::kFirstValueColumn,
              "the concentrations follow the species columns");

SpeciesValuesDialog::Identity lakeIdentity()
{
    SpeciesValuesDialog::Identity identity;
    identity.name = QStringLiteral("LakeConcentrationDialog");
    identity.tableStateVersion = LakeConcentrationDialog::kTableStateVersion;
    identity.silentClose = true;
    return identity;
}

const QList<SpeciesValuesDialog::ValueColumn>& lakeColumns()
{
    static const QList<SpeciesValuesDialog::ValueColumn> columns = {
        {QStringLiteral("Cinit"), QStringLiteral("Initial concentration in the lakes")},
        {QStringLiteral("Cprecip"), QStringLiteral("Concentration associated with the precipitation")},
        {QStringLiteral("Crunoff"), QStringLiteral("Concentration associated with runoff")},
    };
    return columns;
}

QList<QList<double>> columnsOf(const QMap<int, QList<double>>& concentrations)
{
    QList<QList<double>> columns;
    for (int key = 0; key < lakeColumns().size(); ++key)
        columns.append(concentrations.value(key));
    return columns;
}

}  // namespace

LakeConcentrationDialog::LakeConcentrationDialog(QWidget* parent, const QStringList& speciesNames,
                                                 const ModelChangeMark& changed,
                                                 const QMap<int, QList<double>>& concentrations, const QString& title,
                                                 QString settingsFile)
    : SpeciesValuesDialog(parent, speciesNames, changed, lakeIdentity(), title, lakeColumns(),
                          columnsOf(concentrations), ZModflowLake::kSpeciesSlots, std::move(settingsFile)),
      m_concentrations(concentrations)
{
}

void LakeConcentrationDialog::valuesAccepted()
{
    m_concentrations.clear();
    const QList<QList<double>> edited = values();
    for (int key = 0; key < edited.size(); ++key)
        m_concentrations.insert(key, edited.at(key));
}
