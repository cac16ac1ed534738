#pragma once

#include <QColor>
#include <QVector>

#include <cstdint>
#include <vector>

// One contour level to trace, with the look of its lines and labels.
struct ContourLevel
{
    QColor colour;
    double value = 0.0;
    double labelHeight = 0.0;   // text height of labels, map units
    double labelSpacing = 0.0;  // distance between labels along a line, map units
    unsigned int lineWidth = 1;
    bool labelled = false;
};

// A traced contour line (or a piece of one between two labels).
struct ContourPolyline
{
    QColor colour;
    double value = 0.0;
    double labelHeight = 0.0;
    double labelSpacing = 0.0;
    QVector<double> x, y, z;
    unsigned int lineWidth = 1;
    bool labelled = false;
    // Which side the higher values lie on; the label text is drawn flipped when true.
    bool orientation = false;
};

// Where a label interrupts a line: the gap runs straight from start to end.
struct ContourLabel
{
    QColor colour;
    double value = 0.0;
    double height = 0.0;
    double startX = 0.0, startY = 0.0, endX = 0.0, endY = 0.0;
    double angle = 0.0;  // degrees, direction from start to end
    unsigned int lineWidth = 1;
    bool orientation = false;
};

// Traces contour polylines through the node values of a structured (possibly irregular) grid
// and cuts gaps for the labels. Node (i, j) is at index i + j * ncol; a value above 1e25 (or NaN)
// means no data. Fill it, call CreateContours once, read polylines() and labels().
class ContourLines
{
public:
    enum LabelFormat { FixedFormat = 0, ScientificFormat = 1, GeneralFormat = 2 };

    ContourLines(int ncol, int nrow, const QVector<double>& x, const QVector<double>& y,
                 const QVector<double>& values, const QVector<ContourLevel>& levels,
                 int labelFormat, int labelPrecision, int invertOrientation);

    void CreateContours();

    const QVector<ContourPolyline>& polylines() const { return m_final; }
    const QVector<ContourLabel>& labels() const { return m_labels; }
    // The node values after tracing: nodes equal to a level are nudged off it.
    const QVector<double>& values() const { return m_values; }

    QString labelText(double value) const;
    static double DirectionAngle(double xP, double yP, double xQ, double yQ);

private:
    enum EdgeKind { Horizontal = 1, Vertical = 2 };
    struct Edge
    {
        int i = 0, j = 0, kind = Horizontal;
        bool operator==(const Edge& o) const { return i == o.i && j == o.j && kind == o.kind; }
    };
    struct Candidate
    {
        Edge edge;
        int side;
    };

    void TraceLevel(const ContourLevel& level);
    void PrepareBlocks();
    void WidenBlock(int bi, int bj, double low, double high);
    bool BlockHoldsLevel(int bi, int bj, double level) const;
    bool RowSegmentRead(int bi, int j, double level) const;
    void SideNodesOfLevel(double level);
    void NudgeTies(int j, int first, int last, double level, double nudged);
    template <typename Visit>
    void ScanCrossings(double level, Visit visitNode);
    void MarkNoDataEdges();
    void TraceLine(const Edge& start, const ContourLevel& level);
    bool SearchCell(const Edge& current, int cellSide, const Edge& start, double level,
                    Edge* next, int* nextSide, bool* closes) const;
    void EdgeCrossing(const Edge& e, double level, double* px, double* py) const;
    bool IsCrossed(const Edge& e, double level) const;
    bool IsUsed(const Edge& e) const;
    void MarkUsed(const Edge& e);
    int otherNode(const Edge& e) const;
    void BuildLabels();
    void LabelPolyline(const ContourPolyline& line);
    bool FindLabelEnd(const ContourPolyline& line, int* k, double sx, double sy, double acc,
                      double next, double labelLength, double* ex, double* ey) const;

    int m_ncol;
    int m_nrow;
    QVector<double> m_x, m_y, m_values;
    QVector<ContourLevel> m_levels;
    int m_labelFormat;
    int m_labelPrecision;
    int m_invertOrientation;
    const double* m_xp = nullptr;
    const double* m_yp = nullptr;
    double* m_vp = nullptr;
    std::vector<std::uint8_t> m_used;
    std::vector<int> m_noDataNodes;
    // Value range of each block of nodes (with its right and upper neighbours), so a level's scan
    // can pass over blocks it cannot cross.
    int m_blockColumns = 0;
    std::vector<double> m_blockMin, m_blockMax;
    // Per row and block, bit k for the block's node k (and bit 32 for the next block's first):
    // the nodes above the level being traced and those below it.
    std::vector<std::uint64_t> m_above, m_below;
    QVector<ContourPolyline> m_traced;
    QVector<ContourPolyline> m_final;
    QVector<ContourLabel> m_labels;
};
