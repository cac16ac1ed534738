#pragma once

#include "core/values/ModflowCell.h"

#include <QList>
#include <QStringList>


class QXmlStreamReader;
class QXmlStreamWriter;

// One reach of the stream package (STR): a cell of a numbered segment with the segment's
// inflow (carried by reach 1 only), the stage and streambed, the channel for the calculated
// stage and the PEST parameter of its conductance.
template <class Record>
class RecordFieldTable;

class ZModflowSTRCell : public ModflowCell
{
public:
    // The reach values the data tools address by index, in the order of the package's
    // variable list.
    enum Field { Inflow, Stage, Conductance, StreambedTop, StreambedBottom, Width, Slope, Roughness, ParameterNumber };
    static constexpr int kFieldCount = 9;
    // The values a stream polyline's vertex carries, in their order (the table's shape values):
    // a reach along the polyline takes them interpolated, the conductance per unit length
    // times the reach's length.
    enum VertexValue {
        kVertexStage,
        kVertexConductancePerLength,
        kVertexStreambedTop,
        kVertexStreambedBottom,
        kVertexWidth,
        kVertexSlope,
        kVertexRoughness,
        kVertexParameterNumber,
        kVertexValueCount
    };
    // The reach's fields: the data tools' values and variables, the property-table rows, the
    // stored attributes, the reach-line and reach-file columns and the shapefile fields.
    static const RecordFieldTable<ZModflowSTRCell>& fields();

    ZModflowSTRCell();
    ZModflowSTRCell(int layer, int column, int row);
    ZModflowSTRCell(const ZModflowSTRCell&) = default;
    ZModflowSTRCell& operator=(const ZModflowSTRCell&) = default;
    ~ZModflowSTRCell() override = default;

    // Compares the stored fields (the aux fields of the base are not stored).
    bool operator==(const ZModflowSTRCell& other) const;

    // The value of a field (the parameter number as a real); 0 for an index outside the fields.
    double fieldValue(int field) const;
    // Sets a field; the parameter number takes the value truncated toward zero.
    void setFieldValue(int field, double value);

    // The ten values of a reach line (input items 4b and 6), read and checked by the import:
    // layer, row and column (1-based), then the table's list columns (segment, reach, inflow,
    // stage, conductance, streambed bottom and top; the whole ones whole numbers).
    void readReachValues(const QList<double>& values);

    // The "Cell" element of the period document: its attributes are the table's stored form.
    void writeXML(QXmlStreamWriter& writer) const;
    // Reads the attributes of the "Cell" element the reader stands on; absent ones keep the
    // record's values. The concentrations are padded to every species slot.
    void readXML(QXmlStreamReader& reader);

    // Whether the engine starts the segment's flow anew at the reach, with the inflow its line
    // gives: a reach numbered below 2 (a file may number the first 0).
    bool startsItsSegment() const { return reach < 2; }
    // The inflow the input file gives the reach: the segment's at its first reach, else 0.
    double writtenInflow() const { return startsItsSegment() ? inflow : 0.0; }

    int segment = 0;
    int reach = 0;
    double inflow = 0.0;  // only the first reach of a segment passes it to the file
    double stage = 0.0;
    double condfact = 0.0;  // conductance per unit of a list parameter's value (imports only)
    double sBottom = 0.0;
    double sTop = 0.0;
    double Cond = 0.0;
    double width = 0.0;
    double slope = 0.0;
    double rough = 0.0;
    int parameterNumber = 0;
    QList<double> conc;  // per species slot; NoValue where not given
};
