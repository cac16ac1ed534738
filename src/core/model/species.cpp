/*
 * Stores a species as XML attributes and restores it, both through one table that pairs each
 * attribute name with a member, so writing and reading use the same names.
 */
#include "core/model/species.h"

#include "core/values/GuidKey.h"
#include "core/values/SettingTable.h"

namespace {

// The stored attributes, in written order.
const SettingTable<species>& speciesSettings()
{
    // Built once, on the first call, and then shared; a new stored member needs just one entry
    // here.
    static const SettingTable<species> table{
        {"dataVersion", &species::dataVersion},
        {"m_qsDisplayName", &species::displayName, QStringLiteral("species")},
        {"m_id", &species::id, QString()},
        {"isActive", &species::isActive, true},
        {"Yield", &species::Yield, 0.0},
        {"densityOn", &species::densityOn, false},
        {"drhodc", &species::drhodc},
        {"crhoref", &species::crhoref},
        {"viscosityOn", &species::viscosityOn, false},
        {"dmudc", &species::dmudc},
        {"cmuref", &species::cmuref},
        {"index", &species::index, 0},
    };
    return table;
}

}  // namespace

// A copied species keeps the id of its source instead of drawing a new one.
species::species() : id(createGuidKey())
{
}

void species::writeAttributes(QXmlStreamWriter& writer) const
{
    speciesSettings().write(writer, *this);
}

void species::readAttributes(const QXmlStreamAttributes& attributes)
{
    speciesSettings().read(attributes, *this);
}
