/*
 * Fits one lake's concentrations to the general species table: the map is turned into one value
 * list per column for the base class, and after OK the columns are turned back into the map. The
 * list of columns fixes which keys are read and in what order.
 */
#include "gui/packages/lak/LAKConcentrationDialog.h"

#include "core/packages/lak/ZModflowLAKLake.h"

#include <utility>

namespace {

// Cinit is 2 in the enum; if the base class moved its first value column, the build would stop
// here.
static_assert(LAKConcentrationDialog::Cinit == SpeciesValuesDialog::kFirstValueColumn,
              "the concentrations follow the species columns");

SpeciesValuesDialog::Identity lakeIdentity()
{
    SpeciesValuesDialog::Identity identity;
    identity.name = QStringLiteral("LakeConcentrationDialog");
    identity.tableStateVersion = LAKConcentrationDialog::kTableStateVersion;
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

// A key the map lacks gives an empty list, so even an empty map yields three columns.
QList<QList<double>> columnsOf(const QMap<int, QList<double>>& concentrations)
{
    QList<QList<double>> columns;
    for (int key = 0; key < lakeColumns().size(); ++key)
        columns.append(concentrations.value(key));
    return columns;
}

}  // namespace

LAKConcentrationDialog::LAKConcentrationDialog(QWidget* parent, const QStringList& speciesNames,
                                                 const ModelChangeMark& changed,
                                                 const QMap<int, QList<double>>& concentrations, const QString& title,
                                                 QString settingsFile)
    : SpeciesValuesDialog(parent, speciesNames, changed, lakeIdentity(), title, lakeColumns(),
                          columnsOf(concentrations), ZModflowLAKLake::kSpeciesSlots, std::move(settingsFile)),
      m_concentrations(concentrations)
{
}

// The map is rebuilt from the columns, so other keys it came with are gone afterwards.
void LAKConcentrationDialog::valuesAccepted()
{
    m_concentrations.clear();
    const QList<QList<double>> edited = values();
    for (int key = 0; key < edited.size(); ++key)
        m_concentrations.insert(key, edited.at(key));
}
