#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// PEST's estimates as the model's values take them (PackagePest::TakePestEstimates): per
// parameter the value PEST writes into the templates' markers (the estimate times SCALE plus
// OFFSET), for the model's active parameters only, their names compared as the templates compare
// them.
class PestEstimates
{
public:
    // What a package took: per parameter name the number of the package's values (cells,
    // records, reaches) that took its estimate, and whether a stored value changed.
    struct Taken {
        QMap<QString, int> uses;
        bool changed = false;

        void add(const QString& name, bool valueChanged);
        void add(const Taken& other);
        int valueCount() const;
    };

    // modelValues: by parameter name in upper case, as "pest.par" is read; activeNames: the
    // names of the model's active parameters.
    PestEstimates(const QMap<QString, double>& modelValues, const QStringList& activeNames);

    // The value a use of the parameter `name` takes; none when the parameter is not active or
    // PEST wrote no value for it.
    std::optional<double> valueOf(const QString& name) const;
    // Sets `value` to the estimate of `name` and notes the use in `taken`; false (value kept)
    // when there is none.
    bool take(const QString& name, double& value, Taken& taken) const;
    bool isEmpty() const { return m_values.isEmpty(); }

private:
    QMap<QString, double> m_values;  // by the active parameter's own name
};
