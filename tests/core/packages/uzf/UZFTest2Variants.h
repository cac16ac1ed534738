#pragma once

// UZFtest2 (MODFLOW-2005 fixture) as outside models give its unsaturated-zone file in other
// ways: with the options of an OPTIONS block (the land surface's conductivity SURFK and what it
// is used for, the square ET function, the net fluxes saved on two units of the name file), and
// with IUZFOPT 2 (the vertical conductivity taken from the flow package, no VKS array). The
// standing round trip and the package's engine-free checks make their copies from it.
#include "support/TestSupport.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace uzftest2variants {

// The smoothing factor of ETSQUARE, the land surface's conductivity (where it is not above 0
// the engine takes VKS) and the units of the net recharge and discharge files; 101 is above
// the units an outside model keeps in the program's files.
constexpr double kSmoothFactor = 0.5;
constexpr double kSurfaceConductivity = 5.0E-9;
constexpr int kNetRechargeUnit = 100;
constexpr int kNetDischargeUnit = 101;

inline QList<QByteArray> linesOf(const QString& path)
{
    return testsupport::readWholeFile(path).split('\n');
}

inline bool writeLines(const QString& path, const QList<QByteArray>& lines)
{
    return testsupport::writeWholeFile(path, lines.join('\n'));
}

// The index of the line that starts the array record whose comment ends in `name`.
inline int recordLine(const QList<QByteArray>& lines, const QByteArray& name)
{
    for (int i = 0; i < lines.size(); ++i)
        if (lines.at(i).startsWith("INTERNAL") && lines.at(i).trimmed().endsWith(name))
            return i;
    return -1;
}

// The OPTIONS block after the comment line, SURFK after VKS's fifteen rows, and the two binary
// files of NETFLUX in the name file.
inline bool withNwtOptions(const QString& folder)
{
    const QString uzf = folder + "/UZFtest2.uzf";
    QList<QByteArray> lines = linesOf(uzf);
    const int vks = recordLine(lines, "VKS");
    if (vks < 0)
        return false;
    lines.insert(vks + 16, "CONSTANT   " + QByteArray::number(kSurfaceConductivity) + "                  SURFK");
    const QList<QByteArray> block = {"OPTIONS", "specifysurfk", "REJECTSURFK", "SEEPSURFK",
                                     "ETSQUARE " + QByteArray::number(kSmoothFactor),
                                     "NETFLUX " + QByteArray::number(kNetRechargeUnit) + " " +
                                         QByteArray::number(kNetDischargeUnit),
                                     "END"};
    for (int i = 0; i < block.size(); ++i)
        lines.insert(1 + i, block.at(i));
    QByteArray names = testsupport::readWholeFile(folder + "/UZFtest2.nam");
    if (!names.endsWith('\n'))
        names += '\n';
    names += "DATA(BINARY)        " + QByteArray::number(kNetRechargeUnit) + " UZFtest2.netrch\n";
    names += "DATA(BINARY)        " + QByteArray::number(kNetDischargeUnit) + " UZFtest2.netdis\n";
    return writeLines(uzf, lines) && testsupport::writeWholeFile(folder + "/UZFtest2.nam", names);
}

// Item 1 with IUZFOPT 2 and no VKS record.
inline bool withUnsaturatedFlowOnTheFlowPackagesConductivity(const QString& folder)
{
    const QString uzf = folder + "/UZFtest2.uzf";
    QList<QByteArray> lines = linesOf(uzf);
    const int vks = recordLine(lines, "VKS");
    if (vks < 0 || !lines.value(1).trimmed().startsWith("1  1  1  1"))
        return false;
    for (int i = 0; i < 16; ++i)
        lines.removeAt(vks);
    lines[1].replace("1  1  1  1", "1  2  1  1");
    return writeLines(uzf, lines);
}

}  // namespace uzftest2variants
