#pragma once

// Makes the model create its basic, output-control, gage, PCG, wetting and flow (BCF6, LPF, UPW)
// packages with their own classes (ZModflowData::registerPackageFactory).
void registerBasicPackageFactories();
