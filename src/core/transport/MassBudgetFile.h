#pragma once

#include <QList>
#include <QString>

// The budget rows of a transport engine's mass budget file ("MT3D001.MAS", MT3DMS, MT3D-USGS and
// SEAWAT alike): per budget time, the cumulative masses in and out, from sources and sinks and
// from fluid storage, and the total mass in the aquifer. The heading lines, and a row the engine
// did not finish, are passed over.
class MassBudgetFile
{
public:
    struct Row
    {
        double time = 0.0;
        double totalIn = 0.0;
        double totalOut = 0.0;
        double sources = 0.0;
        double sinks = 0.0;
        double fluidStorage = 0.0;
        double massInAquifer = 0.0;
    };

    // Empty when the file is missing, unreadable or holds no budget row.
    static QList<Row> rows(const QString& path);
    // Why the file shows no budget ("... holds no budget row: ..."); empty when it holds one.
    static QString emptyReason(const QString& path);
};
