#pragma once

#include "core/values/ModflowCell.h"

#include <QList>

class QXmlStreamAttributes;
class XDataStream;
template <class Record>
class RecordFieldTable;

// One reservoir cell: the reservoir number at a grid column and row (0 or less: none), the land
// surface, the bed's vertical conductivity and thickness, the layer the cell is connected to when
// the package connects by IRESL (1-based), a PEST parameter number and the source fluid's
// concentration per species slot. Layer is the layer the cell is attributed to.
class ZModflowRESCell : public ModflowCell
{
public:
    ZModflowRESCell();
    ~ZModflowRESCell() override = default;
    ZModflowRESCell(const ZModflowRESCell&) = default;
    ZModflowRESCell& operator=(const ZModflowRESCell&) = default;

    qint32 IRES = 0;
    double BRES = 0.0;
    double HCRES = 0.0;
    double RBTHCK = 0.0;
    qint32 IRESL = 1;
    qint32 parameterNumber = 0;  // PEST parameter number, 0 none
    bool AutoLayerNumber = false;
    QList<double> conc;          // per species slot, NoValue where not given

    // The values the data tools address by index (the package's Variable), their variables, the
    // shapefile's columns and the property rows.
    static const RecordFieldTable<ZModflowRESCell>& fields();

    // The version 1.0 stored form (one XML element's attributes); a missing attribute leaves its
    // field unchanged. The concentrations are taken as stored.
    void readXML(const QXmlStreamAttributes& attributes);
};

// The stored form of one cell. A list is stored as XDataStream's lists are: a 32-bit count and
// the cells, a cell that does not decode emptying the list read.
XDataStream& operator<<(XDataStream& s, const ZModflowRESCell& cell);
XDataStream& operator>>(XDataStream& s, ZModflowRESCell& cell);
