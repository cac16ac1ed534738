#pragma once

// bcf2ss (MODFLOW-2005 fixture: 2 layers of 10 rows and 15 columns, 2 stress periods, fixed
// columns) with its river given as a stream (STR) in the place of its RIV file: the same ten
// cells of column 15 in layer 2, one segment of ten reaches whose stage, conductance and bed
// are the river's, fed by a flow that never runs dry, so that the engine's heads and leakage are
// the river's. Period 2 reuses period 1. The import's refusal and repair cases make their copies
// from it.
#include <QByteArray>

#include <functional>

namespace strfrombcf2ss {

using Edit = std::function<QByteArray(const QByteArray&)>;

// Lines are numbered as the cases count them: item 2 on line 2, the first period's ITMP on
// line 3, its reaches on lines 4 to 13.
inline QByteArray file()
{
    QByteArray text = "# bcf2ss's river as a stream\n"
                      "        10         1         0         0         0       1.0         0         0\n"
                      "        10         0         0\n";
    for (int row = 1; row <= 10; ++row)
        text += QByteArray("    2") + QByteArray::number(row).rightJustified(5) + "   15    1" +
                QByteArray::number(row).rightJustified(5) + (row == 1 ? "        1.0E+06" : "             0.") +
                "        0.    10000.       -5.        0.\n";
    return text + "        -1         0         0\n";
}

// The same ten cells as two segments of five reaches each whose stage the engine computes (ICALC
// 1: a wide, smooth channel, so that the stage stays near the streambed top, 0): segment 2 takes
// segment 1's outflow as its tributary (its first reach's flow -1). Item 2 on line 2, ITMP on
// line 3, the reaches on lines 4 to 13 (segment 2 from line 9), their channels on lines 14 to 23,
// the tributaries of segments 1 and 2 on lines 24 and 25.
inline QByteArray segmentsFile()
{
    QByteArray text = "# bcf2ss's river as two stream segments\n"
                      "        10         2         1         0         1       1.0         0         0\n"
                      "        10         0         0\n";
    for (int row = 1; row <= 10; ++row) {
        const int segment = row <= 5 ? 1 : 2;
        const int reach = row <= 5 ? row : row - 5;
        const QByteArray flow = row == 1 ? "1.0E+06" : row == 6 ? "-1." : "0.";
        text += QByteArray("    2") + QByteArray::number(row).rightJustified(5) + "   15" +
                QByteArray::number(segment).rightJustified(5) + QByteArray::number(reach).rightJustified(5) +
                flow.rightJustified(15) + "        0.    10000.       -5.        0.\n";
    }
    for (int row = 1; row <= 10; ++row)
        text += "     1000.     0.001     1E-06\n";
    return text + "    0\n    1\n        -1         0         0\n";
}

// The river file of the copy replaced by the two segments, after `edit`.
inline Edit asSegments(const Edit& edit)
{
    return [edit](const QByteArray&) { return edit(segmentsFile()); };
}

// The river file of the copy (bcf2ss.riv, kept under its name) replaced by the stream, after
// `edit` where one is given.
inline Edit asStream(const Edit& edit = {})
{
    return [edit](const QByteArray&) { return edit ? edit(file()) : file(); };
}

// The name file's RIV entry read as STR.
inline QByteArray riverEntryAsStream(const QByteArray& nameFile)
{
    QByteArray text = nameFile;
    return text.replace("RIV  14 bcf2ss.riv", "STR  14 bcf2ss.riv");
}

}  // namespace strfrombcf2ss
