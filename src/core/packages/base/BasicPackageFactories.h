#pragma once

#include "core/model/PackageKind.h"

// The classes the model makes its packages of, one row per kind (kClassRows): the factories of the
// package-kind table's rows (PackageKindTable::registerFactory). Every kind but the solvers is
// made with its class once the interface (or a test) registers them.
void registerBasicPackageFactories();
// The same for one kind of those rows (a test's model made of a few package classes).
void registerPackageFactory(PackageKind kind);

// The solver packages (DE4, GMG, NWT, PCGN, SIP) every model makes on use and the cell arrays
// that grid refinement rewrites stored arrays through. Registered when the model library loads.
void registerDefaultModelFactories();
