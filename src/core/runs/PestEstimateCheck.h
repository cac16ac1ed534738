#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The check of a calibration's estimates where agents that are not this program's own may have
// answered its runs: one run of the model on this machine at the estimates (PEST++ with NOPTMAX
// 0 in a folder of its own, PestData::BuildEstimateCheck) must give the values the master took for
// them, which its residuals file ("pest.rei") lists. It finds answers the model does not give at
// the estimates (a fake or broken agent's that became the best run), a missing or extra
// observation and a value that is not a number. It does not see a run of the way there (a
// derivative or an upgrade run) answered falsely by an agent that then left the last word to an
// honest one: such answers can lead the estimates astray, which only a port no one else reaches
// prevents.
class PestEstimateCheck
{
public:
    // The folder of the check's run, in the model folder.
    static constexpr const char* kFolder = "PestCheck";
    // The residuals file PEST++ writes beside its control file.
    static constexpr const char* kResidualsFile = "pest.rei";
    // Two values that differ by less than this, relative to the larger, are the same answer
    // (the same release of the engine on two machines may round its last digits differently).
    static constexpr double kRelativeTolerance = 1e-5;

    struct Value {
        QString name;
        double modelled = 0.0;
        bool number = false;
    };
    // The observations' modelled values of a residuals file, in its order; none when it cannot be
    // read.
    static QList<Value> readResiduals(const QString& path);
    // Why the master's values (masterResiduals) are not what this machine's run gave
    // (checkResiduals), one line each for at most a few observations; none when they are. The
    // control file's observations number observationCount.
    static QStringList differences(const QString& masterResiduals, const QString& checkResiduals, int observationCount);
    // What the console and the person are told when it found differences, naming the agents that
    // answered runs (PestRunRecord::answeredRunsText).
    static QString refusalText(const QStringList& differences, const QString& answeredRuns);
};
