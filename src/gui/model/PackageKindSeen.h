#pragma once

#include "gui/model/PackageEditTools.h"

#include <QList>
#include <QString>

// What a person sees of a package kind: one row of the interface's package-kind table
// (PackageKindSeenTable). The model's own columns of the kind are in PackageKindInfo.
struct PackageKindSeen {
    // The caption of the kind's tree item; a kind with one is a package item of the model tree
    // and has an entry in the MODFLOW menu's "Packages" sub-menu.
    QString treeCaption;
    // The kind's entry in "Packages" (or, for a solver, in "Solvers"): text, tool tip (the
    // solvers have none), place from 1 and a separator above.
    QString menuText;
    QString menuTip;
    int menuPlace = 0;
    bool menuSeparatorBefore = false;
    // An internal flow package's name in the flow choice ("Layer-Property Flow (LPF)").
    QString flowChoice;
    // What the tools offer while a "Packages" entry edits the kind's packages.
    PackageEditTools editTools;
    // The kind's cell-by-cell flow terms the result maps offer while its package is active: the
    // caption and the result map's id ("Drain (Cell-by-Cell Flow)", 6).
    struct FlowTerm {
        QString caption;
        int resultId = 0;
    };
    QList<FlowTerm> flowTerms;
};
