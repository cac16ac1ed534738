#pragma once

// l1a2k (MODFLOW-2005 fixture: one transient period of 100 steps) with a second period of one
// step of 1000 days in which the lake keeps its cells (ITMP -1) and is given new rates (item
// 9a, line 52 of the lake file: rain 0.02 where period 1 has 0.0116); recharge and
// evapotranspiration keep period 1's. The repair cases make their copies from it.
#include "support/TestSupport.h"

#include <QByteArray>
#include <QString>

namespace l1a2ktwoperiods {

// The lines after the file's last line that is not blank: a blank line is a record to the engine.
inline bool appendLines(const QString& path, const QByteArray& lines)
{
    QByteArray text = testsupport::readWholeFile(path);
    while (!text.isEmpty() && QByteArray(" \t\r\n").contains(text.back()))
        text.chop(1);
    return !text.isEmpty() && testsupport::writeWholeFile(path, text + '\n' + lines);
}

inline bool prepare(const QString& copy)
{
    const QString dis = copy + "/l1a2k.dis";
    QByteArray grid = testsupport::readWholeFile(dis);
    if (!grid.startsWith("    5   17   17    1"))
        return false;
    grid.replace(0, 20, "    5   17   17    2");
    return testsupport::writeWholeFile(dis, grid) && appendLines(dis, " 1.000E+03         1 1.000E+00  TR\n") &&
           appendLines(copy + "/l1a2k.rch", "        -1\n") &&
           appendLines(copy + "/l1a2k.evt", "        -1        -1        -1\n") &&
           appendLines(copy + "/l1a2k.oc", "         0         0         0         1    1\n"
                                           "         0         0         0         0\n") &&
           appendLines(copy + "/l1a2k.lak", "        -1         0         0\n"
                                            "    0.0200    0.0103       0.0       0.0\n");
}

}  // namespace l1a2ktwoperiods
