#pragma once

#include "support/EngineRun.h"

#include <QRegularExpression>
#include <QString>

// The stream leakage of a listing's budget, into the aquifer less out of it: false unless the
// budget lists both rates.
inline bool listedStreamLeakage(const QString& listing, double& net)
{
    double in = 0.0, out = 0.0;
    int found = 0;
    const QRegularExpression rates("\\| RATES (IN|OUT) \\| STREAM LEAKAGE$");
    for (const testsupport::BudgetEntry& entry : testsupport::listingBudgets(listing)) {
        const auto match = rates.match(entry.label);
        if (!match.hasMatch())
            continue;
        (match.captured(1) == "IN" ? in : out) = entry.value;
        ++found;
    }
    net = in - out;
    return found == 2;
}
