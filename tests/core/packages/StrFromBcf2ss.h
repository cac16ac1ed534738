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
