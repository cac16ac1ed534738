#pragma once

// l1a2k (MODFLOW-2005 fixture, one lake) with the lake gages an outside model asks for: three
// gages of its lake on units of their own, two with OUTTYPE (after a negative unit) and one
// without, on a unit above the units an outside model keeps in the program's files. The
// standing round trip and the gage package's engine-free checks make their copies from it.
#include "support/TestSupport.h"

#include <QByteArray>
#include <QString>

namespace l1a2kgagevariants {

inline QByteArray gageFile()
{
    return "    3        NUMGAGE\n"
           "   -1  -37   3\n"
           "   -1  -38   2\n"
           "   -1  139\n";
}

inline bool withGagesOfTheirOwn(const QString& folder)
{
    QByteArray names = testsupport::readWholeFile(folder + "/l1a2k.nam");
    if (!names.contains("DATA 37 l1a2k.got"))
        return false;
    if (!names.endsWith('\n'))
        names += '\n';
    names += "DATA 38 l1a2k.go2\nDATA 139 l1a2k.go3\n";
    return testsupport::writeWholeFile(folder + "/l1a2k.gag", gageFile()) &&
           testsupport::writeWholeFile(folder + "/l1a2k.nam", names);
}

}  // namespace l1a2kgagevariants
