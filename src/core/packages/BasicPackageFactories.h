#pragma once

// Makes the model create its basic, output-control, gage, PCG and wetting packages with their own
// classes (ZModflowData::registerPackageFactory).
void registerBasicPackageFactories();
