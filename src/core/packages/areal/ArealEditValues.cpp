#include "core/packages/areal/ArealEditValues.h"

#include <stdexcept>

ArealEditValues::ArealEditValues(int arrayCount, QStringList optionNames, QList<double> values)
    : m_arrayCount(arrayCount), m_optionNames(std::move(optionNames)), m_values(std::move(values))
{
    while (m_values.size() < m_arrayCount + m_optionNames.size())
        m_values << 0.0;
}

void ArealEditValues::setArray(int index, double value)
{
    if (index < 0 || index >= m_arrayCount)
        throw std::logic_error("the areal package has no array " + std::to_string(index));
    m_values[index] = value;
}

int ArealEditValues::optionIndex(const QString& name) const
{
    const int option = m_optionNames.indexOf(name);
    if (option < 0)
        throw std::logic_error("the areal package has no editor option " + name.toStdString());
    return m_arrayCount + option;
}
