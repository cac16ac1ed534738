#pragma once

#include <QString>

// Data status of a package in one stress period; packages keep a QMap<int, StatusNote> keyed by
// the stress-period number.
class StatusNote
{
public:
    StatusNote() = default;
    StatusNote(const StatusNote&) = default;
    StatusNote& operator=(const StatusNote&) = default;
    virtual ~StatusNote() = default;

    bool operator==(const StatusNote& other) const
    {
        return dataVersion == other.dataVersion && ExistenceFlag == other.ExistenceFlag
               && UseFlag == other.UseFlag && notes == other.notes;
    }

    int dataVersion = 1;
    qint16 ExistenceFlag = 1;  // data exist for the period
    qint16 UseFlag = 1;        // the period's data are used
    QString notes;
};
