#pragma once

#include "core/app/Preferences.h"

// How the person's preferences run PEST: the program (PEST, or BeoPEST with agents), the number
// of BeoPEST agents and the port their master listens on. The shell hands it to the PEST runs
// and to the writers of the files that start them.
struct PestRunSettings {
    static constexpr int kPest = 0;
    static constexpr int kBeopest = 1;

    int version = kPest;
    int agents = 1;
    int port = 4004;
    // The master's host as the agents reach it.
    QString masterHost = QStringLiteral("127.0.0.1");

    bool beopest() const { return version == kBeopest; }
    // "<host>:<port>", as an agent is given it.
    QString masterAddress() const { return masterHost + QLatin1Char(':') + QString::number(port); }
    // Whether a host names the master as the agent programs and the shell read it: a name or an
    // IPv4 address of letters, digits, '.', '-' and '_', not led by '-'.
    static bool isMasterHost(const QString& host)
    {
        if (host.isEmpty() || host.size() > 253 || host.startsWith(QLatin1Char('-')))
            return false;
        for (const QChar c : host)
            if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('.') && c != QLatin1Char('-')
                && c != QLatin1Char('_'))
                return false;
        return true;
    }

    // The PEST runs the preferences choose.
    static PestRunSettings of(const Preferences& preferences)
    {
        PestRunSettings run;
        run.version = preferences.pestVersion;
        run.agents = preferences.numberOfAgents;
        run.port = preferences.beopestPort;
        if (isMasterHost(preferences.pestMasterHost))
            run.masterHost = preferences.pestMasterHost;
        return run;
    }
};
