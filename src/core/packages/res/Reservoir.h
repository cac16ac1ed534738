#pragma once

#include <QString>

class QXmlStreamAttributes;
class QXmlStreamWriter;

// One reservoir of the reservoir package: its number (as typed, kept as text), its name and the
// key under which the package keeps its stage series.
class Reservoir
{
public:
    Reservoir();  // a new key, empty number and name

    double DataVersion = 1.0;
    QString ReservoirNumber;
    QString ReservoirName;
    QString m_id;

    // One "Reservoir" element of the package's settings row; a missing attribute leaves its field
    // unchanged.
    void readXML(const QXmlStreamAttributes& attributes);
    void writeXML(QXmlStreamWriter& writer) const;
};
