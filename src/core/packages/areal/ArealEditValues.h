#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The values an areal package's editor shows and takes back (the edit request's list), read and
// written by name: first one per stored array, by the array's index (the package's variable),
// then the package's options, by their names in the input file ("NUZTOP", "SURFDEP"). A name the
// package has no option of is a fault of the program: it throws std::logic_error.
class ArealEditValues
{
public:
    ArealEditValues(int arrayCount, QStringList optionNames, QList<double> values = {});

    double array(int index) const { return m_values.value(index); }
    void setArray(int index, double value);
    double option(const QString& name) const { return m_values.at(optionIndex(name)); }
    void setOption(const QString& name, double value) { m_values[optionIndex(name)] = value; }
    // Every value in the request's order.
    const QList<double>& list() const { return m_values; }

private:
    int optionIndex(const QString& name) const;

    int m_arrayCount;
    QStringList m_optionNames;
    QList<double> m_values;
};
