#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// Running MODFLOW-2005 on a model folder and comparing what it wrote with a reference run.
namespace testsupport {

// One entry of a listing's volumetric budget: "STORAGE" in the "IN" column of the rates, ...
struct BudgetEntry {
    QString label;  // the step, the section and the term, e.g. "step 10 period 1 | RATES IN | STORAGE"
    double value = 0.0;
};

struct EngineRun {
    bool started = false;
    int exitCode = -1;
    QString output;  // standard output and error together
    bool normalTermination() const;
};

// The MODFLOW-2005 program the build made (beside the test programs); empty when there is none.
QString mf2005Path();

// Starts the engine on every (folder, name file) pair at once and waits for all of them.
QVector<EngineRun> runMf2005(const QVector<QPair<QString, QString>>& folderAndNameFile,
                             int timeoutMs = 600000);

// The files a name file lists, by file type ("LIST", "DATA(BINARY)", "BAS6" ...), in order.
QMap<QString, QStringList> nameFileEntries(const QString& nameFilePath);

// Every budget entry of every volumetric budget a listing prints, in order.
QVector<BudgetEntry> listingBudgets(const QString& listingPath);

// Compares two budgets entry by entry; returns an empty text when they agree within
// relativeTolerance (absoluteTolerance near zero), else the first difference.
QString compareBudgets(const QVector<BudgetEntry>& expected, const QVector<BudgetEntry>& actual,
                       double relativeTolerance = 1e-4, double absoluteTolerance = 1e-6);

// Compares two single-precision binary output files word by word: equal words agree, differing
// words must be close as floats. Returns an empty text when they agree, else the first difference.
QString compareBinaryOutputs(const QString& expectedPath, const QString& actualPath,
                             double relativeTolerance = 1e-4, double absoluteTolerance = 1e-6);

}  // namespace testsupport
