#pragma once

#include "core/values/ModflowCell.h"

#include <QList>
#include <QString>

class QXmlStreamAttributes;
class XDataStream;
template <class Record>
class RecordFieldTable;

// One flow-and-head boundary cell: a specified flow (mBDType 2) or a specified head (1) at a grid
// cell, with one value per time of the package's own time list (var, by position) and the face
// the flow enters by. The cell's own key (FHBCellID) names its concentrations in the period data.
class ZModflowFHBCell : public ModflowCell
{
public:
    enum BoundaryType { SpecifiedHead = 1, SpecifiedFlow = 2 };
    // Face codes 0 to 6 are MODFLOW's IAUX; 7 is written as IAUX -1 (the lateral faces).
    static constexpr int kLateralFaces = 7;
    static constexpr double kRecordVersion = 3.0;

    ZModflowFHBCell();
    ZModflowFHBCell(int layer, int column, int row, int boundaryType);
    ~ZModflowFHBCell() override = default;
    ZModflowFHBCell(const ZModflowFHBCell&) = default;
    ZModflowFHBCell& operator=(const ZModflowFHBCell&) = default;

    QString FHBCellID;
    qint32 mBDType = 0;
    qint32 direction = 0;
    qint32 parameterNumber = 0;
    QList<double> var;
    QList<double> conc;

    // The input file's lists: the specified flows (item 5b) and the specified heads (7b), each
    // line the place, IAUX and the series (the table's list lines).
    enum List { FlowList = 0, HeadList = 1 };
    // The fields: their stored keys, property-table rows and list columns.
    static const RecordFieldTable<ZModflowFHBCell>& fields();
    // The keys of the series' property row of a specified-flow and of a specified-head cell.
    static constexpr const char* kFlowSeriesKey = "flowSeries";
    static constexpr const char* kHeadSeriesKey = "headSeries";

    // A stored or imported face code as the package keeps it: negative is the lateral faces,
    // beyond them the cell's interior.
    static int faceCode(int stored);
    // IAUX as the input file writes a face code.
    static int iauxOf(int face);
    // The 2-D and 3-D indices for a grid of ncol x nrow.
    void placeInGrid(int ncol, int nrow);

    // The version 1.0 stored form (one XML element's attributes); a missing attribute keeps the
    // field. The record becomes version 3.0.
    void readXML(const QXmlStreamAttributes& attributes);
};

// The stored form of one cell (version 3.0 written). Records of version 2.0 carry a map after
// the concentrations, dropped on reading; records before 3.0 carry no key and keep a new one.
XDataStream& operator<<(XDataStream& s, const ZModflowFHBCell& cell);
XDataStream& operator>>(XDataStream& s, ZModflowFHBCell& cell);
