#pragma once

#include <QDateTime>
#include <QString>

// The settings of one model that shape the engine input files and the runs: the headings and
// options of the basic package, the solver, the solver-failure switch and what the view shows
// around a run, all stored in the model's document, and the times of the last run.
struct ModflowRunSettings {
    // The model's flow package as the model document numbers it: the place of its kind among
    // the flow kinds of the package-kind table, from 0. NoFlowPackage marks an imported model
    // whose flow package the program does not read (HUF2): its input files are not built.
    enum FlowPackage : int { LpfFlowPackage = 0, BcfFlowPackage = 1, UpwFlowPackage = 2, NoFlowPackage = -1 };
    int PrimaryFlowPackage = LpfFlowPackage;  // a FlowPackage, or a number a document stored
    bool hasFlowPackage() const { return PrimaryFlowPackage >= LpfFlowPackage && PrimaryFlowPackage <= UpwFlowPackage; }
    // UPW runs under MODFLOW-NWT with its solver; the other flow packages under MODFLOW-2005.
    bool UsesUPW() const { return PrimaryFlowPackage == UpwFlowPackage; }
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
    // file then carries), PRINTTIME (run times in the listing) and SHOWPROGRESS (the solver's
    // progress on the console): an imported model keeps its file's choice, a model made in the
    // program computes those flows.
    bool CHTOCH = true;
    bool PRINTTIME = false;
    bool SHOWPROGRESS = false;
    int DisplayModelBeforeSimulationStart = 1;
    int DisplayModelAfterSimulationEnd = 1;
    bool building = false;  // set while BuildInputFiles writes the package files
    bool stopRequested = false;  // the person stopped the build, inspection or run in progress
    // Start and end of the last MODFLOW run (invalid before the first).
    QDateTime runStartTime;
    QDateTime runEndTime;
};
