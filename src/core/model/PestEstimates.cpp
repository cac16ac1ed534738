/*
 * Matches PEST's values to the active parameters once, at construction, and then hands them out by
 * name. Packages call take for each value, and the Taken tallies they fill can be added together.
 */
#include "core/model/PestEstimates.h"

void PestEstimates::Taken::add(const QString& name, bool valueChanged)
{
    ++uses[name];
    changed = changed || valueChanged;
}

void PestEstimates::Taken::add(const Taken& other)
{
    for (auto it = other.uses.cbegin(); it != other.uses.cend(); ++it)
        uses[it.key()] += it.value();
    changed = changed || other.changed;
}

int PestEstimates::Taken::valueCount() const
{
    int count = 0;
    // The loop variable hides the member of the same name, hence this->.
    for (int uses : this->uses)
        count += uses;
    return count;
}

PestEstimates::PestEstimates(const QMap<QString, double>& modelValues, const QStringList& activeNames)
{
    for (const QString& name : activeNames) {
        // The search uses the normalised name but the value is kept under the original: "kh 1"
        // finds "KH 1", and valueOf later expects "kh 1" exactly.
        const auto found = modelValues.constFind(name.simplified().toUpper());
        if (found != modelValues.cend())
            m_values.insert(name, found.value());
    }
}

std::optional<double> PestEstimates::valueOf(const QString& name) const
{
    const auto found = m_values.constFind(name);
    if (found == m_values.cend())
        return std::nullopt;
    return found.value();
}

bool PestEstimates::take(const QString& name, double& value, Taken& taken) const
{
    const std::optional<double> estimate = valueOf(name);
    if (!estimate)
        return false;
    // Compared before the assignment below, which would make the two equal.
    taken.add(name, value != *estimate);
    value = *estimate;
    return true;
}
