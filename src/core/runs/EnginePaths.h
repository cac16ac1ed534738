#pragma once

#include <QString>

struct ModflowRunSettings;

// The engine and tool programs the runs start and the PEST files call, as the preferences name
// them: each a full path, or a bare name that a run looks up on PATH when it starts. The
// defaults are the programs' bare names, since the engines are separate programs the user
// installs. The shell keeps the person's copy in the settings file and hands it to each run.
struct EnginePaths {
    QString modflow2005 = QStringLiteral("mf2005");
    QString modflowNwt = QStringLiteral("mfnwt");
    QString mt3dUsgs = QStringLiteral("mt3dusgs");
    QString mt3dms = QStringLiteral("mt3dms");
    QString seawat = QStringLiteral("swt_v4");
    QString modpath = QStringLiteral("mp7");
    QString pest = QStringLiteral("pest");
    QString pestchek = QStringLiteral("pestchek");
    QString beopest = QStringLiteral("beopest");
    QString pestStop;  // PEST's stop program; empty: "pstop" beside BeoPEST
    QString zoneBudget = QStringLiteral("zonbud");
    QString gsflow = QStringLiteral("gsflow");
    // The desktop's own choice of program for a text file.
    QString textEditor = QStringLiteral("xdg-open");

    // A run still on after this many seconds is stopped (0: no limit).
    int timeoutSeconds = 0;

    // No program set: what code given no engine paths (outside the shell) has, so that a run is
    // refused and a text file goes to the desktop's own opener (TextEditorLauncher).
    static EnginePaths none();

    // The flow engine a model of those run settings runs on: MODFLOW-NWT when its flow package
    // is UPW, else MODFLOW-2005; its name as the messages give it, and its program.
    static QString flowEngineName(const ModflowRunSettings& runSettings);
    QString flowEngine(const ModflowRunSettings& runSettings) const;
    // The program of a transport engine of ZMt3dData::Engine (MT3D-USGS, SEAWAT, else MT3DMS).
    QString transportEngine(int engine) const;
    // The text editor as a program to start in a model folder: found by the engines' rule
    // (ModflowRunSteps::resolvedExecutable), so a relative path never names a file of that
    // folder; empty when it names none that runs.
    QString textEditorProgram() const;
};
