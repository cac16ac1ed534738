#pragma once

#include <QString>

class QIODevice;

// The georeference file (first line "#Georeference") that the georeference dialog saves and
// loads: the method, the azimuth with the lower-left corner, and the four grid corners, every
// coordinate line giving Y (latitude) before X (longitude). Values are the texts as typed.
class GeoreferenceFile
{
public:
    struct Corner {
        QString latitude;   // Y in Cartesian mode
        QString longitude;  // X in Cartesian mode
    };
    // A null text is a field the file did not give.
    struct Fields {
        int method = 0;
        // From the version line: 1 geographic ("1.0"), 0 Cartesian ("2.0"), -1 not said.
        int geographic = -1;
        QString azimuth;
        Corner origin;
        Corner upperLeft;
        Corner upperRight;
        Corner lowerLeft;
        Corner lowerRight;
    };

    // The whole file, lines ending in CR LF; geographic writes version "1.0", else "2.0".
    static QByteArray compose(const Fields& fields, bool geographic);

    // False when the first line does not hold the marker (any case); the version line tells
    // which coordinates the file holds (fields.geographic).
    static bool read(QIODevice& device, Fields& fields);
};
