#pragma once

// twrip (MODFLOW-2005 fixture, fixed columns) with its drains given as drain returns: the same
// nine drains (two of a parameter, seven plain), two of which send part of their water to a
// recipient cell. The import's refusal cases and the standing round trip make their copies
// from it.
#include <QByteArray>

#include <functional>

namespace twripdrainreturns {

using Edit = std::function<QByteArray(const QByteArray&)>;

inline QByteArray file()
{
    return "# twrip's drains as drain returns\n"
           "         9         0         1         2 RETURNFLOW\n"
           "DRT1  DRT  1.0   2\n"
           "         1         8         2        0.     1.E00         0         0         0        0.\n"
           "         1         8         3        0.     1.E00         2         8         3       0.5\n"
           "         7         1     ITMP,NP\n"
           "         1         8         4       10.     1.E00         2         9         4      0.25\n"
           "         1         8         5       20.     1.E00         0         0         0        0.\n"
           "         1         8         6       30.     1.E00         0         0         0        0.\n"
           "         1         8         7       50.     1.E00         0         0         0        0.\n"
           "         1         8         8       70.     1.E00         0         0         0        0.\n"
           "         1         8         9       90.     1.E00         0         0         0        0.\n"
           "         1         8        10      100.     1.E00         0         0         0        0.\n"
           "DRT1\n";
}

// The drain file of the copy (twrip.drn, kept under its name) replaced by the drain returns, after
// `edit` where one is given.
inline Edit asDrainReturns(const Edit& edit = {})
{
    return [edit](const QByteArray&) { return edit ? edit(file()) : file(); };
}

// The name file's DRN entry read as DRT.
inline QByteArray drainEntryAsDrainReturns(const QByteArray& nameFile)
{
    QByteArray text = nameFile;
    return text.replace("DRN   13 twrip.drn", "DRT   13 twrip.drn");
}

}  // namespace twripdrainreturns
