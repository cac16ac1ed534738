#pragma once

// Makes the model create its basic, output-control, gage and PCG packages with their own
// classes (ZModflowData::registerPackageFactory).
void registerBasicPackageFactories();
