#pragma once

#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

// One prior-information equation, the whole line as PEST reads it; its last word names the
// equation's observation group.
class PriorInformation
{
public:
    virtual ~PriorInformation() = default;

    bool readXML(QXmlStreamReader& reader, bool readNext);
    void writeXML(QXmlStreamWriter& writer) const;
    // The last blank-separated word of the equation.
    QString groupName() const;

    double dataVersion = 1.0;
    int isActive = 0;
    QString Equation;
};
