#pragma once

#include "core/pest/PestParameterGroup.h"

#include <QList>
#include <QString>

class PestData;
class QTextStream;

// The 500 parameter groups of the PEST set-up; group index k is "PG<k + 1>" in "pest.pst".
class PestParameterGroupData
{
public:
    static constexpr int kGroupCount = 500;

    explicit PestParameterGroupData(PestData* owner);
    virtual ~PestParameterGroupData() = default;

    // NPARGP: the number of existing groups the parameters name.
    int CountUsedGroups() const;
    // The "* parameter groups" section of the groups the parameters name, in order of first
    // use; without any, nothing is written and a warning says so.
    bool WriteParameterGroups(QTextStream* log, QTextStream& out);
    bool readXML();
    bool writeXML();

    PestData* owner;
    QString typeKey = QStringLiteral("MDT_PestParameterGroup");
    double dataVersion = 1.0;
    QList<PestParameterGroup> groups;
};
