#pragma once

// Makes the model create its basic, output-control, gage, PCG, wetting and flow (BCF6, LPF, UPW)
// packages with their own classes (PackageKindTable::registerFactory).
void registerBasicPackageFactories();

// The solver packages (DE4, GMG, NWT, PCGN, SIP) every model makes on use and the cell arrays
// that grid refinement rewrites stored arrays through. Registered when the model library loads.
void registerDefaultModelFactories();
