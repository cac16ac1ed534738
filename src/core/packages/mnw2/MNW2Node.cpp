/*
 * Streams a node in a fixed order, with writer and reader sharing one value list so that the
 * doubles cannot drift apart.
 */
#include "core/packages/mnw2/MNW2Node.h"

#include "core/values/XDataStream.h"

XDataStream& operator<<(XDataStream& s, const MNW2Node& node)
{
    s << node.DataVersion << qint32(node.Layer) << qint32(node.Row) << qint32(node.Column);
    MNW2Node::visitValues([&s](double v) { s << v; }, node);
    s << qint32(node.Order);
    return s;
}

XDataStream& operator>>(XDataStream& s, MNW2Node& node)
{
    qint32 layer = 0, row = 0, column = 0;
    s >> node.DataVersion >> layer >> row >> column;
    node.Layer = layer;
    node.Row = row;
    node.Column = column;
    MNW2Node::visitValues([&s](double& v) { s >> v; }, node);
    // Versions are 1.0 or 1.1; the margin keeps a stored 1.1 from reading as just below it.
    if (node.DataVersion >= MNW2Node::CurrentVersion - 1e-9) {
        qint32 order = -1;
        s >> order;
        node.Order = order;
    }
    // The writer emits Order whatever the version, so a node read as 1.0 must become 1.1 here or
    // its next stored form would be misread.
    node.DataVersion = MNW2Node::CurrentVersion;
    return s;
}
