#pragma once

#include <QDateTime>
#include <QString>

// The settings of one model that shape the engine input files and the runs: the headings and
// options of the basic package, the solver, the solver-failure switch and what the view shows
// around a run, all stored in the model's document, and the times of the last run.
struct ModflowRunSettings {
    int PrimaryFlowPackage = 0;  // 0 LPF, 1 BCF, 2 UPW, NoFlowPackage
    // An imported model whose flow package is one the program does not read (HUF2): it has no
    // flow package, and its input files are not built.
    static constexpr int NoFlowPackage = -1;
    bool hasFlowPackage() const { return PrimaryFlowPackage >= 0 && PrimaryFlowPackage <= 2; }
    bool UsesUPW() const { return PrimaryFlowPackage == 2; }
    QString Heading1;
    QString Heading2;
    double HDRY = -1e20;
    double HNOFLOW = -1e20;
    bool IPHDRY = true;
    int ModflowVersion = 1;  // 0 MODFLOW-96, 1 MODFLOW-2000
    bool freeFormatInput = false;
    bool XSectionInput = false;
    int SelectedModflowSolver = 4002;  // 4000 DE4, 4001 GMG, 4002 PCG, 4003 PCGN, 4004 SIP, 4005 NWT
    bool STOPERROR = true;
    double STOPER = 3.0;
    // The basic package's CHTOCH (flows between adjacent constant-head cells, which the budget
    // file then carries) and PRINTTIME (run times in the listing): an imported model keeps its
    // file's choice, a model made in the program computes those flows.
    bool CHTOCH = true;
    bool PRINTTIME = false;
    int DisplayModelBeforeSimulationStart = 1;
    int DisplayModelAfterSimulationEnd = 1;
    bool building = false;  // set while BuildInputFiles writes the package files
    bool stopRequested = false;  // the person stopped the build, inspection or run in progress
    // Start and end of the last MODFLOW run (invalid before the first).
    QDateTime runStartTime;
    QDateTime runEndTime;
};
