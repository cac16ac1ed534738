#pragma once

// test1ss (MODFLOW-2005 fixture: 1 layer of 15 rows and 10 columns, free format) with its
// evapotranspiration given as segmented evapotranspiration (ETS) of two segments in the place of
// its EVT file: the same ET surface, maximum rate and extinction depth, and one point between the
// two ends of the curve, at half the extinction depth and 0.3 of the maximum rate. Its streams and
// gages are left out of the name file, as the import cases of its EVT file do. Cases of the
// list-directed flag record make their copies from it.
#include "support/TextEdits.h"

#include <QByteArray>
#include <QList>

#include <functional>

namespace etsfromtest1ss {

using Edit = std::function<QByteArray(const QByteArray&)>;

// Lines are numbered as the cases count them: the flag record on line 2, the SURF array on lines
// 3 to 18, ETSR on line 19, ETSX on 20, PXDP on 21 and PETM on 22.
inline QByteArray fromEvapotranspiration(const QByteArray& evt)
{
    const QList<QByteArray> lines = evt.split('\n');
    QByteArray text = "         1        59         0         2  NETSOP IETSCB NPETS NETSEG\n"
                      "         0         0         0         0         0  INETSS INETSR INETSX INIETS INSGDF\n";
    for (int line = 2; line < 18; ++line)  // SURF: its control record and 15 rows
        text += lines.at(line) + '\n';
    return text + "CONSTANT   9.5E-08  ETSR\n"
                  "CONSTANT      15.0  ETSX\n"
                  "CONSTANT       0.5  PXDP\n"
                  "CONSTANT       0.3  PETM\n";
}

// The EVT file of the copy (test1ss.evt, kept under its name) replaced by the segmented one, after
// `edit` where one is given.
inline Edit asSegmented(const Edit& edit = {})
{
    return [edit](const QByteArray& evt) {
        const QByteArray segmented = fromEvapotranspiration(evt);
        return edit ? edit(segmented) : segmented;
    };
}

// The name file without the streams and gages, its EVT entry read as ETS.
inline QByteArray nameFile(const QByteArray& nameFile)
{
    QList<QByteArray> kept;
    for (const QByteArray& line : testsupport::linesOf(nameFile)) {
        const QByteArray type = line.simplified().split(' ').value(0).toUpper();
        if (type != "SFR" && type != "GAGE")
            kept << (type == "EVT" ? QByteArray("ETS                  18 test1ss.evt") : line);
    }
    return testsupport::joined(kept);
}

}  // namespace etsfromtest1ss
