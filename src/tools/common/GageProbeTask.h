#pragma once

#include "tools/common/GageRounds.h"
#include "tools/common/Task.h"

#include <QHash>
#include <QVector>

class InputFile;
class OutputFile;

// The run shared by the gage tools: observation points tied to weighted gaged features, the
// engine's gage output, and the observation times; one output line per name and time with the
// weighted mean of the features' simulated values.
class GageProbeTask : public Task
{
    Q_OBJECT

public:
    using Task::Task;

protected:
    void execute() override;

    virtual QString usage() const = 0;
    virtual QString defaultOutputName() const = 0;
    virtual void readObservationPoints(const QString& fileName) = 0;
    // Word that marks a gage header line of the engine's gage output ("stream", "lake").
    virtual QString gageHeaderWord() const = 0;
    // Each line of the gage output in lower case with its white space simplified.
    virtual void readGageHeader(const QString& line) = 0;
    virtual void readColumnHeader(const QString& line) = 0;
    virtual void readDataLine(InputFile& file, const QString& line) = 0;
    // The weighted mean at time over the name's features that have a value then; false when none
    // has.
    virtual bool observedValue(const QString& name, double time, double& value) const = 0;

    // Notes a name of the observation-point file; the output follows their first appearance.
    void addName(const QString& name);

    // Which gage each data line of the gage output belongs to; told of every header line.
    GageRounds& rounds() { return m_rounds; }
    // Finds the gage whose turn the data line at time is; false when no gage is known. Throws
    // when the line is out of step with the round of output it falls in.
    bool placeDataLine(const InputFile& file, double time, int& gage);

private:
    void readGages(const QString& fileName);
    void readObservationTimes(const QString& fileName);
    void writeOutput(OutputFile& output) const;

    GageRounds m_rounds;
    QStringList m_names;
    QHash<QString, QVector<double>> m_times;
};

// Sum of weight × value and of the weights that had a value.
class WeightedMean
{
public:
    void add(double weight, double value)
    {
        m_sum += weight * value;
        m_total += weight;
        m_hasValue = true;
    }
    // False when no feature had a value.
    bool result(double& value) const
    {
        value = m_total > 0.0 ? m_sum / m_total : 0.0;
        return m_hasValue;
    }

private:
    double m_sum = 0.0;
    double m_total = 0.0;
    bool m_hasValue = false;
};
