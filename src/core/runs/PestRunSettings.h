#pragma once

#include "app/Preferences.h"

// How the person's preferences run PEST: the program (PEST, or BeoPEST with agents), the number
// of BeoPEST agents and the port their master listens on. The shell hands it to the PEST runs
// and to the writers of the files that start them.
struct PestRunSettings {
    static constexpr int kPest = 0;
    static constexpr int kBeopest = 1;

    int version = kPest;
    int agents = 1;
    int port = 4004;

    bool beopest() const { return version == kBeopest; }

    // The PEST runs the preferences choose.
    static PestRunSettings of(const Preferences& preferences)
    {
        PestRunSettings run;
        run.version = preferences.pestVersion;
        run.agents = preferences.numberOfAgents;
        run.port = preferences.beopestPort;
        return run;
    }
};
