#pragma once

class QXmlStreamReader;

// The flow of one cell, computed from the cell-by-cell budget. A plain record: a build holds
// one per cell in a contiguous array.
class FlowVector
{
public:

    bool operator==(const FlowVector& other) const;

    // Reads one "FlowVector" element of the older storage form (attributes in base64 stream
    // form; an absent one leaves the field as it is), then skips to the element's end. With
    // readNext, first moves to the next start element. Always true.
    bool readXML(QXmlStreamReader& reader, bool readNext);

    double vx = 0.0;
    double vy = 0.0;
    double vz = 0.0;
    double vm = 0.0;  // magnitude
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    int cellIndex3D = -1;  // -1: none
    int cellIndex2D = -1;
    double dataVersion = 1.0;  // carried in the binary form, never interpreted
};
