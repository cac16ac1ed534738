#pragma once

// l1a2k (MODFLOW-2005 fixture: 5 layers of 17 rows and 17 columns, fixed columns) with its
// evapotranspiration given as segmented evapotranspiration (ETS) in the place of its EVT file:
// the same ET surface, maximum rate and extinction depth, and one point between the two ends of
// the curve, at half the extinction depth and 0.3 of the maximum rate. The import's refusal and
// repair cases make their copies from it.
#include <QByteArray>
#include <QList>

#include <functional>

namespace etsfroml1a2k {

using Edit = std::function<QByteArray(const QByteArray&)>;

// Lines are numbered as the cases count them: the SURF array on lines 4 to 21, ETSR on line 22,
// ETSX on 23, PXDP on 24 and PETM on 25.
inline QByteArray fromEvapotranspiration(const QByteArray& evt)
{
    const QList<QByteArray> lines = evt.split('\n');
    QByteArray text = "# l1a2k's evapotranspiration as segmented evapotranspiration\n"
                      "         3         0         0         2\n"
                      "         1         1         1         1\n";
    for (int line = 2; line < 20; ++line)  // SURF: its control record and 17 rows
        text += lines.at(line) + '\n';
    return text + "         0    0.0141\n"
                  "         0       15.\n"
                  "         0       0.5\n"
                  "         0       0.3\n";
}

// The EVT file of the copy (l1a2k.evt, kept under its name) replaced by the segmented one, after
// `edit` where one is given.
inline Edit asSegmented(const Edit& edit = {})
{
    return [edit](const QByteArray& evt) {
        const QByteArray segmented = fromEvapotranspiration(evt);
        return edit ? edit(segmented) : segmented;
    };
}

// The name file's EVT entry read as ETS.
inline QByteArray evapotranspirationEntryAsSegmented(const QByteArray& nameFile)
{
    QByteArray text = nameFile;
    return text.replace("EVT  11 l1a2k.evt", "ETS  11 l1a2k.evt");
}

}  // namespace etsfroml1a2k
