#pragma once

class XDataStream;

// One node of an MNW2 well: a cell ("By Node" wells) or a screened interval Ztop..Zbotm in a
// row and column ("Screen Interval" wells). Layer, row and column are 0-based.
class MNW2Node
{
public:
    MNW2Node() = default;
    virtual ~MNW2Node() = default;
    MNW2Node(const MNW2Node&) = default;
    MNW2Node& operator=(const MNW2Node&) = default;

    static constexpr double CurrentVersion = 1.1;

    double DataVersion = CurrentVersion;
    int Order = -1;  // 0-based top-to-bottom key of "By Node" nodes; -1 unset
    int Layer = 0;
    int Row = 0;
    int Column = 0;
    double Ztop = 0.0;
    double Zbotm = 0.0;
    double Rw = 0.2;
    double Rskin = 0.0;
    double Kskin = 0.0;
    double B = 0.0;
    double C = 0.0;
    double P = 0.0;
    double CWC = 0.0;
    double PP = 1.0;

    // The real-valued fields in stored order, after the cell numbers; one list serves the
    // stored form and the nodes file.
    template <class Visit, class Node>
    static void visitValues(Visit&& visit, Node& node)
    {
        visit(node.Ztop);
        visit(node.Zbotm);
        visit(node.Rw);
        visit(node.Rskin);
        visit(node.Kskin);
        visit(node.B);
        visit(node.C);
        visit(node.P);
        visit(node.CWC);
        visit(node.PP);
    }
};

// Stored form: version, layer, row, column, the values, then Order (versions from 1.1 on). A
// node read back is of the current version.
XDataStream& operator<<(XDataStream& s, const MNW2Node& node);
XDataStream& operator>>(XDataStream& s, MNW2Node& node);
