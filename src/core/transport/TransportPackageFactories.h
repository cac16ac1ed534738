#pragma once

// Installs the factory that gives every new transport model (ZMt3dData) its ten packages. It is
// in place once the model library is loaded.
void registerTransportPackageFactory();
