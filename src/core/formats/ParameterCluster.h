#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One cluster line of a MODFLOW-2000 array parameter: Layer Mltarr Zonarr [IZ ...]. Packages
// whose cluster lines carry no layer put "       -1 " in front of the line.
class ParameterCluster
{
public:
    ParameterCluster() = default;
    ParameterCluster(const QString& line, bool freeFormat);
    virtual ~ParameterCluster() = default;
    ParameterCluster(const ParameterCluster&) = default;
    ParameterCluster& operator=(const ParameterCluster&) = default;

    bool valid = false;  // Layer converted
    int Layer = 0;
    QString Mltarr;      // multiplier array name, or "NONE"
    QString Zonarr;      // zone array name, or "ALL"
    QList<int> IZ;       // zone numbers; empty for "ALL"

    // The engine stops on a cluster of a zone array (not ALL) whose list gives no zone number;
    // empty when the list gives one.
    QString zoneListProblem() const;

    // The fields of a parameter file line: split at commas and white space, empty ones dropped.
    static QStringList splitFields(const QString& line);

private:
    void readZoneNumbers(const QStringList& fields, int first);
};
