#pragma once

#include "core/model/PackageKind.h"
#include "gui/model/PackageKindSeen.h"

#include <QList>
#include <QStringList>

// The interface's package-kind table: what a person sees of each kind (PackageKindSeen), its tree
// item's caption and its entry in the MODFLOW menu. A kind outside both sub-menus has an empty row.
class PackageKindSeenTable
{
public:
    static const PackageKindSeen& of(PackageKind kind);
    // The kinds of the "Packages" and of the "Solvers" sub-menu, in menu order (one per row).
    static QList<PackageKind> packagesMenu();
    static QList<PackageKind> solversMenu();
    // The kind's packages are package items of the model tree (it has a tree caption).
    static bool hasTreeItem(PackageKind kind);
    // The internal flow packages' names in the order of the model's PrimaryFlowPackage.
    static QStringList flowChoices();
    // The kinds with cell-by-cell flow terms, in the order the result maps list them.
    static QList<PackageKind> flowTermKinds();
};
