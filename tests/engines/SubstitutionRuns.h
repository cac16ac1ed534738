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
// every head file the reference run saved. A model read in fixed columns takes our file only
// beside our FREE basic file; its reference is then a run of its own files with only the basic
// options made FREE, and a model whose files cannot be read that way is reported as not
// substitutable and left out.
class SubstitutionRuns
{
public:
    // Writes the package's input file over the model's file of `fileType` in `folder`; a model
    // whose files are read in fixed columns also gets our FREE basic file there.
    static ::testing::AssertionResult writeInPlace(ZModflowData& model, ZModflowPackage& package,
                                                   const QString& fileType, const QString& folder);

    // Whether the basic file's options line (its first line that is not a comment) says FREE.
    static bool basicOptionsAreFree(const QString& basicFile);
    // Takes the outputs the name file (in folder) lists away, so that every compared file is one
    // the run wrote.
    static void removeOutputs(const QString& folder, const QString& nameFile);

    // Where the copy `ours` of the fixed-format fixture `name` reads our FREE basic file, makes
    // `reference`: a copy of the fixture's own files with only the basic options made FREE and
    // its outputs removed. `reference` stays empty where no such reference is needed.
    static ::testing::AssertionResult makeFreeReference(const QString& name, const QString& ours, QString& reference);
    static void reportNotSubstitutable(const QString& name);

    // Queues the copy `ours` of fixture `name`, whose reference files lie in `original`. The
    // copy's listing and binary outputs are removed, so that every compared file is one the run
    // wrote. `budgetLine` (a name-file line such as "DATA(BINARY)  508 gv_wel.cbc") is appended
    // when the name file has no entry of its unit; `excludedUnit` is never compared.
    ::testing::AssertionResult add(const QString& name, const QString& original, const QString& ours,
                                   const QString& budgetLine = {}, int excludedUnit = -1);

    // Runs every queued copy at once and compares; false when there is no engine.
    bool runAndCompare();
    int comparedHeadFiles() const { return m_comparedHeads; }

private:
    void compare(int run, const QString& reference);

    QVector<QPair<QString, QString>> m_runs;  // folder, name file
    QVector<QStringList> m_headFiles;
    QStringList m_names;
    QVector<int> m_freeReference;  // index into m_references, -1 for the fixture's own outputs
    QVector<QPair<QString, QString>> m_references;
    int m_comparedHeads = 0;
};
