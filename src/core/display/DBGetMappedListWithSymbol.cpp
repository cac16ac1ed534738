/*
 * Builds three parallel lists of symbol images, names and index texts from one ordered list of
 * resource paths. A symbol's index is its position in that list, so the order of the paths fixes
 * the numbering.
 */
#include "core/display/DBGetMappedListWithSymbol.h"

namespace {
struct SymbolFamily {
    const char* name;
    int count;
};

// Circles take indexes 0 to 12 and diamonds 13 to 22; changing a count or the order renumbers
// every later symbol.
const SymbolFamily kFamilies[] = {
    {"circle", 13},     {"diamond", 10}, {"flag", 5},     {"rectangle", 8},
    {"rectangle_x", 7}, {"r_triangle", 5}, {"star", 4},   {"triangle", 5},
};
}  // namespace

QStringList DBGetMappedListWithSymbol::resourcePaths()
{
    QStringList paths;
    for (const SymbolFamily& family : kFamilies) {
        for (int i = 1; i <= family.count; ++i)
            paths.append(QStringLiteral(":images/symbols/%1%2.png").arg(QLatin1String(family.name)).arg(i));
    }
    paths.append(QStringLiteral(":images/symbols/waterlevel.png"));
    paths.append(QStringLiteral(":images/myplaces.png"));
    return paths;
}

DBGetMappedListWithSymbol::DBGetMappedListWithSymbol()
{
    const QStringList paths = resourcePaths();
    for (int index = 0; index < paths.size(); ++index) {
        QString name = paths[index];
        name.remove(QStringLiteral(":images/"));
        name.remove(QStringLiteral("symbols/"));
        name.remove(QStringLiteral(".png"));
        images.append(QImage(paths[index]));
        names.append(name);
        indexes.append(QString::number(index));
    }
}
