#pragma once

#include <gtest/gtest.h>

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class ZModflowData;
class ZModflowPackage;

// Copies of fixture models in which one input file is ours, run in the real MODFLOW-2005 and
// compared with the fixture's own outputs: every volumetric budget of the reference listing and
// every head file the reference run saved.
class SubstitutionRuns
{
public:
    // Writes the package's input file over the model's file of `fileType` in `folder`; a model
    // whose files are read in fixed columns also gets our FREE basic file there.
    static ::testing::AssertionResult writeInPlace(ZModflowData& model, ZModflowPackage& package,
                                                   const QString& fileType, const QString& folder);

    // Queues the copy `ours` of fixture `name`, whose reference files lie in `original`. The
    // copy's listing and binary outputs are removed, so that every compared file is one the run
    // wrote. `budgetLine` (a name-file line such as "DATA(BINARY)  308 gv_wel.cbc") is appended
    // when the name file has no entry of its unit; `excludedUnit` is never compared.
    ::testing::AssertionResult add(const QString& name, const QString& original, const QString& ours,
                                   const QString& budgetLine = {}, int excludedUnit = -1);

    // Runs every queued copy at once and compares; false when the build has no engine.
    bool runAndCompare();
    int comparedHeadFiles() const { return m_comparedHeads; }

private:
    QVector<QPair<QString, QString>> m_runs;  // folder, name file
    QVector<QStringList> m_headFiles;
    QStringList m_names;
    int m_comparedHeads = 0;
};
